#!/usr/bin/env python3
"""Checks the gallery's peel and tear reports: peel.pdf has a row for each ticked curve (C1, C3)
with 7.0000, 3.0000 and 5.0000 and none for the unticked C2; iso4674.pdf lists all three curves
with their values.
Usage: check_peel.py <report-gallery> <out-folder>"""
import os
import re
import subprocess
import sys

tool, out = sys.argv[1], sys.argv[2]
env = dict(os.environ, LANG="C.UTF-8", LC_ALL="C.UTF-8", QT_QPA_PLATFORM="offscreen")
subprocess.run([tool, out, "peel", "iso4674"], check=True, env=env)


def rows(name):
    text = subprocess.run(["pdftotext", "-layout", os.path.join(out, name), "-"],
                          check=True, capture_output=True, text=True).stdout
    found = {}
    for line in text.splitlines():
        words = line.split()
        if words and re.fullmatch(r"C\d", words[0]):
            found[words[0]] = words[1:]
    return text, found


text, found = rows("peel.pdf")
if sorted(found) != ["C1", "C3"] or re.search(r"\bC2\b", text):
    sys.exit(f"peel.pdf should list C1 and C3 only, lists {sorted(found)}:\n{text}")
for curve, values in found.items():
    for want in ("5.0000", "7.0000", "3.0000"):
        if want not in values:
            sys.exit(f"peel.pdf: {curve} lacks {want}: {values}")

text, found = rows("iso4674.pdf")
if sorted(found) != ["C1", "C2", "C3"]:
    sys.exit(f"iso4674.pdf should list C1, C2 and C3, lists {sorted(found)}:\n{text}")
for curve, values in found.items():
    if values != ["7.00", "7.00", "7.00"]:
        sys.exit(f"iso4674.pdf: {curve} has {values}, expected 7.00 three times")
if "Mean Force, N" not in text:
    sys.exit("iso4674.pdf lacks its header Mean Force, N")
print("peel reports: C1 and C3 with 5.0000, 7.0000, 3.0000; tear: C1, C2, C3 with 7.00")
