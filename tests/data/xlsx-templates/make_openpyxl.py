#!/usr/bin/env python3
"""Writes report_openpyxl.xlsx, the spreadsheet report template of the tests, with openpyxl:
A1 "Report" and B1 42 above a heading row; row 4 the per-curve row (name and maximum force of
curve "#", a text "plain #" without brackets); row 5 the mean of the maximum force; A7:B7
merged; A8 "[PIC]"; A10 a lower-case "#" placeholder in another row with the number 7 below
it in A11; A12 the general date; A13 the heading "Force [N]".
Usage: make_openpyxl.py <out.xlsx>"""
import sys

from openpyxl import Workbook

wb = Workbook()
ws = wb.active
ws.title = "Report"
ws["A1"] = "Report"
ws["B1"] = 42
ws["A3"] = "Name"
ws["B3"] = "F-MAX"
ws["A4"] = "[SERIES.NAME.#]"
ws["B4"] = "[SERIES.F-MAX.#]"
ws["C4"] = "plain #"
ws.row_dimensions[4].height = 30
ws["A5"] = "Mean"
ws["B5"] = "[SERIES.F-MAX.MEAN]"
ws["A7"] = "merged below"
ws.merge_cells("A7:B7")
ws["A8"] = "[PIC]"
ws["A10"] = "[series.name.#]"
ws["A11"] = 7
ws["A12"] = "[GENERAL.DATE]"
ws["A13"] = "Force [N]"
ws2 = wb.create_sheet("Second")
ws2["A1"] = "[SERIES.NAME.#]"
wb.save(sys.argv[1])
