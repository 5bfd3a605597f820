#!/usr/bin/env python3
"""Checks the gallery's modulus evaluation reports: each PDF shows its mode's key result and
the window's picture is written.
Usage: check_modulus.py <report-gallery> <out-folder>"""
import os
import subprocess
import sys

tool, out = sys.argv[1], sys.argv[2]
env = dict(os.environ, LANG="C.UTF-8", LC_ALL="C.UTF-8", QT_QPA_PLATFORM="offscreen")
subprocess.run([tool, out, "modulus_tensile", "modulus_en826", "modulus_iso178"], check=True, env=env)
expected = {"modulus_iso178.pdf": "Ef = 5120 MPa",
            "modulus_en826.pdf": "E =  500 kPa",
            "modulus_tensile.pdf": "Rm = 308.5 MPa"}
# The result texts are set in DejaVu Sans Mono 9 pt, whose characters advance 5.42 pt: at that
# pitch pdftotext keeps every blank of a label ("E =  " has two).
for name, want in expected.items():
    text = subprocess.run(["pdftotext", "-fixed", "5.42", os.path.join(out, name), "-"],
                          check=True, capture_output=True, text=True).stdout
    if want not in text:
        sys.exit(f"{name} lacks {want!r}:\n{text}")
picture = os.path.join(out, "modulus_window.png")
if not os.path.isfile(picture) or not os.path.getsize(picture):
    sys.exit(f"{picture} is missing or empty")
print("modulus reports: " + ", ".join(expected.values()))
