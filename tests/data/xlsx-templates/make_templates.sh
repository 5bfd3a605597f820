#!/usr/bin/env bash
# Makes the report templates of the tests in this folder: report_openpyxl.xlsx with openpyxl,
# report_xlsxwriter.xlsx with libxlsxwriter (same cells, see the two sources), and
# report_limits.xlsx, whose formulas read a second sheet, part by part (make_limits.py).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
/usr/bin/python3 "$here/make_openpyxl.py" "$here/report_openpyxl.xlsx"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
cc "$here/make_xlsxwriter.c" -lxlsxwriter -o "$tmp/make_xlsxwriter"
"$tmp/make_xlsxwriter" "$here/report_xlsxwriter.xlsx"
/usr/bin/python3 "$here/make_limits.py" "$here/report_limits.xlsx"
