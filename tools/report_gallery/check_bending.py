#!/usr/bin/env python3
"""Checks the gallery's bending and flexure reports: each lists the ticked copies C1 and C3 of
its synthetic curve with the values worked out by hand from the calculators' formulas, and
never the unticked C2.
Usage: check_bending.py <report-gallery> <out-folder>"""
import os
import re
import subprocess
import sys

tool, out = sys.argv[1], sys.argv[2]
env = dict(os.environ, LANG="C.UTF-8", LC_ALL="C.UTF-8", QT_QPA_PLATFORM="offscreen")
items = ["iso5628", "en12089", "iso14125", "iso178"]
subprocess.run([tool, out] + items, check=True, env=env)

# ISO 5628: F = 0.2 N/mm · δ up to δ = 10 mm, L 50, b 38: Sb = 0.2 · 50³ / (3 · 38) = 219.3 N·mm,
# force 2.0 N and deflection 10.0 mm at the break point.
# EN 12089 family: 100 N at most, L 64, b 10, d 2: σ = 3000 · 100 · 64 / (2 · 10 · 2²) kPa.
rows = {"iso5628": ["2.0", "10.0", "219.3"],
        "en12089": ["100.0", "4.0", "240000.0"],
        "iso14125": ["100.0", "4.0", "240000.0"],
        "iso178": ["100.0", "4.0", "240000.0"]}
for item, values in rows.items():
    text = subprocess.run(["pdftotext", "-layout", os.path.join(out, item + ".pdf"), "-"],
                          check=True, capture_output=True, text=True).stdout
    result = values[-1]
    found = [line.split() for line in text.splitlines() if re.search(r"(^|\s)" + re.escape(result) + r"(\s|$)", line)]
    if sorted(row[0] for row in found) != ["C1", "C3"]:
        sys.exit(f"{item}.pdf: rows with {result} are {found}, not exactly C1 and C3:\n{text}")
    for row in found:
        if row[1:] != values:
            sys.exit(f"{item}.pdf: row {row} does not show {values}")
    if re.search(r"(^|\s)C2(\s|$)", text):
        sys.exit(f"{item}.pdf shows the unticked C2:\n{text}")
print("bending reports: " + ", ".join(f"{item} {values[-1]}" for item, values in rows.items()))
