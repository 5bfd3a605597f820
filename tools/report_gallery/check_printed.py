#!/usr/bin/env python3
"""Checks the gallery's printed tensile report: after "Results:" the rows of the ten ticked
curves in list order (Zx2 and Zy2 unticked), then MAX, MIN, MEAN, STDDEV.
Usage: check_printed.py <report-gallery> <out-folder>"""
import os
import re
import subprocess
import sys

tool, out = sys.argv[1], sys.argv[2]
env = dict(os.environ, LANG="C.UTF-8", LC_ALL="C.UTF-8", QT_QPA_PLATFORM="offscreen")
subprocess.run([tool, out, "printed"], check=True, env=env)
for name in ("report_Tensile.pdf", "report_Tensile.png", "report_Tensile.jpg",
             "report_Tensile.html", "report_Compression.pdf", "report_window.png"):
    path = os.path.join(out, name)
    if not os.path.getsize(path):
        sys.exit(f"{path} is empty")
text = subprocess.run(["pdftotext", "-layout", os.path.join(out, "report_Tensile.pdf"), "-"],
                      check=True, capture_output=True, text=True).stdout
body = text[text.index("Results:"):]
words = re.findall(r"\S+", body)
expected = ["Zd2", "Zd3", "Zx1", "Zx3", "Zx4", "Zy1", "Zy3", "Zy4", "Zd2", 'Q;"x"@[1]/2:3*?',
            "MAX", "MIN", "MEAN", "STDDEV"]
at = 0
for want in expected:
    try:
        at = words.index(want, at) + 1
    except ValueError:
        sys.exit(f"{want} missing (in order) from the results:\n{body}")
for unticked in ("Zx2", "Zy2"):
    if unticked in words:
        sys.exit(f"{unticked} is unticked but printed:\n{body}")
print("printed report: ten ticked curves, then MAX, MIN, MEAN, STDDEV")
