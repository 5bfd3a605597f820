#!/usr/bin/env python3
"""Checks the gallery's TAPPI T 494 report: under the column titles one row per curve (the
unticked C2 included), in curve order, each with A 0.50 J, TEA 333.33 J/m² and St 66.67 kN/m.
Usage: check_tappi.py <report-gallery> <out-folder>"""
import os
import re
import subprocess
import sys

tool, out = sys.argv[1], sys.argv[2]
env = dict(os.environ, LANG="C.UTF-8", LC_ALL="C.UTF-8", QT_QPA_PLATFORM="offscreen")
subprocess.run([tool, out, "tappi"], check=True, env=env)
text = subprocess.run(["pdftotext", "-layout", os.path.join(out, "tappi.pdf"), "-"],
                      check=True, capture_output=True, text=True).stdout
titles = re.search(r"Name\s+A, \|J\|\s+TEA, \|J/m²\|\s+St, \|kN/m\|", text)
if not titles:
    sys.exit(f"the column titles are missing:\n{text}")
rows = re.findall(r"^\s*(\S+)\s+(0\.50\s+333\.33\s+66\.67)\s*$", text[titles.end():], re.M)
if [name for name, _ in rows] != ["C1", "C2", "C3"]:
    sys.exit(f"expected the rows of C1, C2, C3 with 0.50 333.33 66.67:\n{text}")
for want in ("Method:", "Tester:", "Customer:", "Sample description", "Width |mm|", "Length |mm|",
             "Results"):
    if want not in text:
        sys.exit(f"{want!r} is missing:\n{text}")
print("tappi report: " + "; ".join(" ".join(r) for r in rows))
