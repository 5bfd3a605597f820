#!/usr/bin/env python3
"""Writes report_limits.xlsx part by part, as a spreadsheet program stores a template whose
formulas read a second sheet (neither openpyxl nor libxlsxwriter writes shared formulas).

Sheet "Report": A1 a title, G1 the sum of column C from row 4 to the sheet's last row; row 3
the headings; row 4 the per-curve row: name and maximum force of curve "#", C4 =Limits!A4 and
D4:D5 a shared formula Limits!B4*2; A5 a text; B7:C8 a shared formula Limits!B3*2 below the
block; an auto-filter over A3:D4 (with the hidden name a spreadsheet program keeps for it).
Sheet "Limits": a limit and a factor in columns A and B of rows 1 to 10.
Usage: make_limits.py <out.xlsx>"""
import sys
import zipfile

MAIN = "http://schemas.openxmlformats.org/spreadsheetml/2006/main"
REL = "http://schemas.openxmlformats.org/officeDocument/2006/relationships"
PKG = "http://schemas.openxmlformats.org/package/2006/relationships"
CT = "application/vnd.openxmlformats-officedocument.spreadsheetml."
HEAD = '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'

strings = ["Limits report", "Total limit", "Name", "Fmax", "Limit", "Twice", "[SERIES.NAME.#]",
           "[SERIES.F-MAX.#]", "Reserve", "Doubled", "Factor"]


def s(ref, text):
    return f'<c r="{ref}" t="s"><v>{strings.index(text)}</v></c>'


def n(ref, value):
    return f'<c r="{ref}"><v>{value}</v></c>'


def f(ref, formula, extra="", value=0):
    return f'<c r="{ref}"><f{extra}>{formula}</f><v>{value}</v></c>'


report = (
    HEAD + f'<worksheet xmlns="{MAIN}" xmlns:r="{REL}"><dimension ref="A1:G8"/><sheetData>'
    f'<row r="1">{s("A1", "Limits report")}{s("F1", "Total limit")}{f("G1", "SUM(C4:C1048576)")}</row>'
    f'<row r="3">{s("A3", "Name")}{s("B3", "Fmax")}{s("C3", "Limit")}{s("D3", "Twice")}</row>'
    f'<row r="4">{s("A4", "[SERIES.NAME.#]")}{s("B4", "[SERIES.F-MAX.#]")}{f("C4", "Limits!A4")}'
    + f("D4", "Limits!B4*2", ' t="shared" ref="D4:D5" si="0"') + '</row>'
    f'<row r="5">{s("A5", "Reserve")}<c r="D5"><f t="shared" si="0"/><v>0</v></c></row>'
    f'<row r="7">{s("A7", "Doubled")}' + f("B7", "Limits!B3*2", ' t="shared" ref="B7:C8" si="1"') +
    '<c r="C7"><f t="shared" si="1"/><v>0</v></c></row>'
    '<row r="8"><c r="B8"><f t="shared" si="1"/><v>0</v></c><c r="C8"><f t="shared" si="1"/><v>0</v></c></row>'
    '</sheetData><autoFilter ref="A3:D4"/></worksheet>')

limits_rows = "".join(
    f'<row r="{r}">{s(f"A{r}", "Limit") if r == 1 else n(f"A{r}", 100 + 10 * r)}'
    f'{s(f"B{r}", "Factor") if r == 1 else n(f"B{r}", r)}</row>' for r in range(1, 11))
limits = HEAD + f'<worksheet xmlns="{MAIN}"><dimension ref="A1:B10"/><sheetData>{limits_rows}</sheetData></worksheet>'

shared = (HEAD + f'<sst xmlns="{MAIN}" count="{len(strings)}" uniqueCount="{len(strings)}">' +
          "".join(f"<si><t>{t}</t></si>" for t in strings) + "</sst>")

parts = {
    "[Content_Types].xml": HEAD +
    '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
    '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
    '<Default Extension="xml" ContentType="application/xml"/>'
    f'<Override PartName="/xl/workbook.xml" ContentType="{CT}sheet.main+xml"/>'
    f'<Override PartName="/xl/worksheets/sheet1.xml" ContentType="{CT}worksheet+xml"/>'
    f'<Override PartName="/xl/worksheets/sheet2.xml" ContentType="{CT}worksheet+xml"/>'
    f'<Override PartName="/xl/sharedStrings.xml" ContentType="{CT}sharedStrings+xml"/>'
    f'<Override PartName="/xl/styles.xml" ContentType="{CT}styles+xml"/></Types>',
    "_rels/.rels": HEAD + f'<Relationships xmlns="{PKG}">'
    f'<Relationship Id="rId1" Type="{REL}/officeDocument" Target="xl/workbook.xml"/></Relationships>',
    "xl/workbook.xml": HEAD + f'<workbook xmlns="{MAIN}" xmlns:r="{REL}"><sheets>'
    '<sheet name="Report" sheetId="1" r:id="rId1"/><sheet name="Limits" sheetId="2" r:id="rId2"/></sheets>'
    '<definedNames><definedName name="_xlnm._FilterDatabase" localSheetId="0" hidden="1">'
    'Report!$A$3:$D$4</definedName></definedNames><calcPr calcId="191029"/></workbook>',
    "xl/_rels/workbook.xml.rels": HEAD + f'<Relationships xmlns="{PKG}">'
    f'<Relationship Id="rId1" Type="{REL}/worksheet" Target="worksheets/sheet1.xml"/>'
    f'<Relationship Id="rId2" Type="{REL}/worksheet" Target="worksheets/sheet2.xml"/>'
    f'<Relationship Id="rId3" Type="{REL}/sharedStrings" Target="sharedStrings.xml"/>'
    f'<Relationship Id="rId4" Type="{REL}/styles" Target="styles.xml"/></Relationships>',
    "xl/styles.xml": HEAD + f'<styleSheet xmlns="{MAIN}">'
    '<fonts count="1"><font><sz val="11"/><name val="Calibri"/></font></fonts>'
    '<fills count="2"><fill><patternFill patternType="none"/></fill><fill><patternFill patternType="gray125"/></fill></fills>'
    '<borders count="1"><border><left/><right/><top/><bottom/><diagonal/></border></borders>'
    '<cellStyleXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0"/></cellStyleXfs>'
    '<cellXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0" xfId="0"/></cellXfs>'
    '<cellStyles count="1"><cellStyle name="Normal" xfId="0" builtinId="0"/></cellStyles></styleSheet>',
    "xl/sharedStrings.xml": shared,
    "xl/worksheets/sheet1.xml": report,
    "xl/worksheets/sheet2.xml": limits,
}

with zipfile.ZipFile(sys.argv[1], "w", zipfile.ZIP_DEFLATED) as z:
    for name, xml in parts.items():
        # A fixed date keeps the file the same on every run.
        z.writestr(zipfile.ZipInfo(name, (2024, 1, 1, 0, 0, 0)), xml, zipfile.ZIP_DEFLATED)
