#!/usr/bin/env python3
"""Checks the gallery's template item with a template made here, outside the project's data:
openpyxl reads template_out.xlsx with the per-curve row expanded to the eight ticked curves in
list order, each F-MAX text that curve's maximum force from its measured file ("%8.3f"), the
mean row below them.
Usage: check_template.py <report-gallery> <out-folder> <s355-folder>"""
import csv
import os
import subprocess
import sys

from openpyxl import Workbook, load_workbook

tool, out, data = sys.argv[1], sys.argv[2], sys.argv[3]
os.makedirs(out, exist_ok=True)
template = os.path.join(out, "outside_template.xlsx")
wb = Workbook()
ws = wb.active
ws["A1"] = "S355 tensile tests"
ws["A2"] = "[SERIES.NAME.#]"
ws["B2"] = "[SERIES.F-MAX.#]"
ws["A3"] = "Mean"
ws["B3"] = "[SERIES.F-MAX.MEAN]"
ws["A5"] = "[PIC]"
wb.save(template)

env = dict(os.environ, LANG="C.UTF-8", LC_ALL="C.UTF-8", QT_QPA_PLATFORM="offscreen")
subprocess.run([tool, out, "template=" + template], check=True, env=env)

ticked = ["Zd2", "Zd3", "Zx1", "Zx3", "Zx4", "Zy1", "Zy3", "Zy4"]
fmax = {}
for name in ticked:
    with open(os.path.join(data, name + ".csv"), encoding="latin-1") as f:
        rows = list(csv.reader(f, delimiter=";"))[2:]
    fmax[name] = max(abs(float(r[2].replace(",", "."))) for r in rows if len(r) > 2 and r[2]) * 1000.0

book = load_workbook(os.path.join(out, "template_out.xlsx"))
sheet = book.worksheets[0]
names = [sheet.cell(row=2 + i, column=1).value for i in range(8)]
if names != ticked:
    sys.exit(f"template_out.xlsx names: {names}")
for i, name in enumerate(ticked):
    got = sheet.cell(row=2 + i, column=2).value
    if got != "%8.3f" % fmax[name]:
        sys.exit(f"{name}: F-MAX {got!r}, expected {'%8.3f' % fmax[name]!r}")
if sheet["A10"].value != "Mean" or sheet["A1"].value != "S355 tensile tests":
    sys.exit(f"template_out.xlsx: A1 {sheet['A1'].value!r}, A10 {sheet['A10'].value!r}")
if not os.path.exists(os.path.join(out, "xlsx_dialog.png")):
    sys.exit("no xlsx_dialog.png")
print("template: 8 expanded rows, the ticked curves in list order with their maximum forces")
