#!/usr/bin/env python3
"""Checks the gallery's exports: stats.csv parses with the csv module into 13 rows (the heading
and the twelve curves, the odd name whole), stats.txt has its heading, rule and twelve lines,
stats.xlsx opens, and curves.xlsx has twelve sheets with names unique without regard to case,
each with its point count in B2 and that many point rows.
Usage: check_exports.py <report-gallery> <out-folder>"""
import csv
import os
import subprocess
import sys

from openpyxl import load_workbook

tool, out = sys.argv[1], sys.argv[2]
env = dict(os.environ, LANG="C.UTF-8", LC_ALL="C.UTF-8", QT_QPA_PLATFORM="offscreen")
subprocess.run([tool, out, "exports"], check=True, env=env)

odd = 'Q;"x"@[1]/2:3*?' + "a" * 30
names = ["Zd2", "Zd3", "Zx1", "Zx2", "Zx3", "Zx4", "Zy1", "Zy2", "Zy3", "Zy4", "Zd2", odd]

with open(os.path.join(out, "stats.csv"), newline="", encoding="cp1252") as f:
    rows = list(csv.reader(f, delimiter=";"))
if len(rows) != 13:
    sys.exit(f"stats.csv has {len(rows)} rows, not 13: {rows}")
if [r[0] for r in rows[1:]] != names:
    sys.exit(f"stats.csv names: {[r[0] for r in rows[1:]]}")
if any(len(r) != 6 for r in rows):
    sys.exit(f"stats.csv rows of other than six fields: {rows}")

with open(os.path.join(out, "stats.txt"), "rb") as f:
    lines = f.read().split(b"\r\n")
if len(lines) != 15 or lines[-1] != b"" or lines[1] != b"-" * 60:
    sys.exit(f"stats.txt: {lines}")

stats = load_workbook(os.path.join(out, "stats.xlsx"))
if [c.value for c in stats["Stats"]["B"]][1:] != names:
    sys.exit("stats.xlsx names differ")

book = load_workbook(os.path.join(out, "curves.xlsx"), read_only=True)
titles = [ws.title for ws in book.worksheets]
if len(titles) != 12 or len({t.casefold() for t in titles}) != 12:
    sys.exit(f"curves.xlsx sheets: {titles}")
for ws, name in zip(book.worksheets, names):
    head = list(ws.iter_rows(max_row=2, values_only=True))
    count = head[1][1]
    if head[0][1] != name or not isinstance(count, int) or count < 1000 or ws.max_row != count + 3:
        sys.exit(f"sheet {ws.title}: name {head[0][1]!r}, B2 {count!r}, rows {ws.max_row}")
print("exports: stats.csv 13 rows with the odd name whole; curves.xlsx 12 unique sheets, B2 = points")
