#!/usr/bin/env python3
"""Checks the gallery's text export: export.csv parses with the csv module into, per curve, a
statistics row (the odd customer whole, Fmax as the curve's), the point heading and one row per
point, every row ending in the empty field after its last separator; export.txt has its
heading and CR LF lines; split/ holds one file per curve.
Usage: check_text.py <report-gallery> <out-folder>"""
import csv
import json
import os
import subprocess
import sys

tool, out = sys.argv[1], sys.argv[2]
env = dict(os.environ, LANG="C.UTF-8", LC_ALL="C.UTF-8", QT_QPA_PLATFORM="offscreen")
subprocess.run([tool, out, "text"], check=True, env=env)

with open(os.path.join(out, "text_expected.json"), encoding="utf-8") as f:
    expected = json.load(f)
stats, curves = expected["stats"], expected["curves"]
values = ["point index", "Force", "X-axis meas", "Y-axis meas"]

with open(os.path.join(out, "export.csv"), newline="", encoding="cp1252") as f:
    rows = list(csv.reader(f, delimiter=","))
if rows[0] != stats + [""]:
    sys.exit(f"export.csv heading: {rows[0]}")
at = 1
for i, curve in enumerate(curves):
    row = rows[at]
    if len(row) != len(stats) + 1 or row[-1] != "":
        sys.exit(f"curve {i}: statistics row {row}")
    if row[stats.index("customer")] != curve["customer"]:
        sys.exit(f"curve {i}: customer {row[stats.index('customer')]!r} != {curve['customer']!r}")
    if float(row[stats.index("Fmax")]) != float(f"{curve['fmax']:.15g}"):  # 15 significant digits
        sys.exit(f"curve {i}: Fmax {row[stats.index('Fmax')]} != {curve['fmax']}")
    if rows[at + 1] != values + [""]:
        sys.exit(f"curve {i}: point heading {rows[at + 1]}")
    points = rows[at + 2: at + 2 + curve["points"]]
    for k, p in enumerate(points):
        if len(p) != 5 or p[-1] != "" or int(p[0]) != k:
            sys.exit(f"curve {i}: point row {k}: {p}")
        [float(v) for v in p[1:4]]
    at += 2 + curve["points"]
if at != len(rows):
    sys.exit(f"export.csv: {len(rows) - at} rows after the last curve")

with open(os.path.join(out, "export.txt"), "rb") as f:
    data = f.read()
lines = data.split(b"\r\n")
if lines[0] != b"Fmax;Xmax;" or lines[-1] != b"" or b"\n" in data.replace(b"\r\n", b""):
    sys.exit(f"export.txt: {lines[:3]}")

split = sorted(os.listdir(os.path.join(out, "split")))
if len(split) != len(curves) or len({s.casefold() for s in split}) != len(curves):
    sys.exit(f"split: {split}")
print(f"text: export.csv reads back field for field for {len(curves)} curves; split has {len(split)} files")
