// Spreadsheet template reports: the committed templates (one written by openpyxl, one by
// libxlsxwriter, one part by part whose formulas read a second sheet) filled for three and for
// one ticked curve and read back by openpyxl; bad templates and outputs; the "Excel report"
// dialog.
#include "ExportFixture.h"
#include "XlsxTemplateReader.h"

#include "app/TSoftwareOptions.h"
#include "model/TSTats.h"
#include "platform/XlsxTemplate.h"
#include "reports/TXLSXReport.h"
#include "reports/TXlsxTemplates.h"
#include "support/ScriptedPrompts.h"
#include "ui_TXlsxTemplates.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTimer>

#include <zip.h>

namespace {

// A copy of a template whose part (by default the first sheet) has every `from` replaced by `to`.
bool rewriteSheet(const QString& source, const QString& target, const QString& from, const QString& to,
                  const QString& part = QStringLiteral("xl/worksheets/sheet1.xml"))
{
    static const char* script = R"PY(
import sys, zipfile
src, dst, a, b, part = sys.argv[1:6]
with zipfile.ZipFile(src) as zin, zipfile.ZipFile(dst, "w") as zout:
    for item in zin.infolist():
        data = zin.read(item.filename)
        if item.filename == part:
            data = data.decode().replace(a, b).encode()
        zout.writestr(item, data)
)PY";
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"), QString::fromUtf8(script), source, target, from, to, part});
    return python.waitForFinished(60000) && python.exitCode() == 0;
}

QString kind(const QJsonObject& report, const char* ref)
{
    return report[QStringLiteral("cells")].toObject()[QString::fromLatin1(ref)].toObject()[QStringLiteral("t")].toString();
}

// A template written part by part, as a spreadsheet program stores one (neither openpyxl nor
// libxlsxwriter writes a calculation chain). Sheet "Report": B1 the date, bold with a thin
// border (A1 shares its style); B2 a factor; row 3 the headings of the table "Curves" (A3:B4);
// row 4 the per-curve row: name, maximum force, formulas with relative and "$" rows, a shared
// formula E4:F4, a merge G4:H4, an array formula in I4 and a conditional format on C4; J1:J3 a
// shared formula whose last cell reads a row below row 4; below: C6 reads B7, C7 the maximum
// of C3:C5, D7 an array formula, A8:A9 a shared formula; a calculation chain over them all.
bool writeFormulaTemplate(const QString& path)
{
    auto inl = [](const char* ref, const char* text, const char* style = "") {
        return std::string("<c r=\"") + ref + "\"" + style + " t=\"inlineStr\"><is><t>" + text + "</t></is></c>";
    };
    const std::string main = "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"";
    const std::string rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
    const std::string pkg = "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"";
    const std::string ct = "application/vnd.openxmlformats-officedocument.spreadsheetml.";
    const std::vector<std::pair<std::string, std::string>> parts = {
        {"[Content_Types].xml",
         "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
         "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
         "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
         "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
         "<Override PartName=\"/xl/workbook.xml\" ContentType=\"" + ct + "sheet.main+xml\"/>"
         "<Override PartName=\"/xl/worksheets/sheet1.xml\" ContentType=\"" + ct + "worksheet+xml\"/>"
         "<Override PartName=\"/xl/styles.xml\" ContentType=\"" + ct + "styles+xml\"/>"
         "<Override PartName=\"/xl/tables/table1.xml\" ContentType=\"" + ct + "table+xml\"/>"
         "<Override PartName=\"/xl/calcChain.xml\" ContentType=\"" + ct + "calcChain+xml\"/></Types>"},
        {"_rels/.rels", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships " + pkg +
                            "><Relationship Id=\"rId1\" Type=\"" + rel + "/officeDocument\" Target=\"xl/workbook.xml\"/>"
                            "</Relationships>"},
        {"xl/workbook.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><workbook " + main + " xmlns:r=\"" + rel +
                                "\"><sheets><sheet name=\"Report\" sheetId=\"1\" r:id=\"rId1\"/></sheets>"
                                "<calcPr calcId=\"191029\"/></workbook>"},
        {"xl/_rels/workbook.xml.rels",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships " + pkg + ">"
         "<Relationship Id=\"rId1\" Type=\"" + rel + "/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
         "<Relationship Id=\"rId2\" Type=\"" + rel + "/styles\" Target=\"styles.xml\"/>"
         "<Relationship Id=\"rId3\" Type=\"" + rel + "/calcChain\" Target=\"calcChain.xml\"/></Relationships>"},
        {"xl/styles.xml",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><styleSheet " + main + ">"
         "<fonts count=\"2\"><font><sz val=\"11\"/><name val=\"Calibri\"/></font>"
         "<font><b/><sz val=\"11\"/><name val=\"Calibri\"/></font></fonts>"
         "<fills count=\"2\"><fill><patternFill patternType=\"none\"/></fill><fill><patternFill patternType=\"gray125\"/></fill></fills>"
         "<borders count=\"2\"><border><left/><right/><top/><bottom/><diagonal/></border>"
         "<border><left style=\"thin\"/><right style=\"thin\"/><top style=\"thin\"/><bottom style=\"thin\"/><diagonal/></border></borders>"
         "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/></cellStyleXfs>"
         "<cellXfs count=\"2\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/>"
         "<xf numFmtId=\"0\" fontId=\"1\" fillId=\"0\" borderId=\"1\" xfId=\"0\" applyFont=\"1\" applyBorder=\"1\"/></cellXfs>"
         "<cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/></cellStyles>"
         "<dxfs count=\"1\"><dxf><font><b/></font></dxf></dxfs></styleSheet>"},
        {"xl/worksheets/sheet1.xml",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><worksheet " + main + " xmlns:r=\"" + rel + "\">"
         "<dimension ref=\"A1:J9\"/><sheetData>"
         "<row r=\"1\">" + inl("A1", "Date", " s=\"1\"") + inl("B1", "[GENERAL.DATE]", " s=\"1\"") +
         "<c r=\"J1\"><f t=\"shared\" ref=\"J1:J3\" si=\"2\">K3</f><v>0</v></c></row>"
         "<row r=\"2\">" + inl("A2", "Factor") + "<c r=\"B2\"><v>2</v></c><c r=\"J2\"><f t=\"shared\" si=\"2\"/><v>0</v></c></row>"
         "<row r=\"3\">" + inl("A3", "Name") + inl("B3", "Fmax") + "<c r=\"J3\"><f t=\"shared\" si=\"2\"/><v>0</v></c></row>"
         "<row r=\"4\">" + inl("A4", "[SERIES.NAME.#]") + inl("B4", "[SERIES.F-MAX.#]") +
         "<c r=\"C4\"><f>VALUE(B4)*$B$2</f><v>0</v></c><c r=\"D4\"><f>C4/C$7+Report!$B$7</f><v>0</v></c>"
         "<c r=\"E4\"><f t=\"shared\" ref=\"E4:F4\" si=\"0\">C4+1</f><v>1</v></c><c r=\"F4\"><f t=\"shared\" si=\"0\"/><v>1</v></c>" +
         inl("G4", "wide") + "<c r=\"I4\"><f t=\"array\" ref=\"I4\">LEN(A4:B4)</f><v>0</v></c></row>"
         "<row r=\"6\">" + inl("A6", "Twice the limit") + "<c r=\"C6\"><f>B7*2</f><v>200</v></c></row>"
         "<row r=\"7\">" + inl("A7", "Limit") + "<c r=\"B7\"><v>100</v></c><c r=\"C7\"><f>MAX(C3:C5)</f><v>0</v></c>"
         "<c r=\"D7\"><f t=\"array\" ref=\"D7\">SUM(C3:C5*2)</f><v>0</v></c></row>"
         "<row r=\"8\"><c r=\"A8\"><f t=\"shared\" ref=\"A8:A9\" si=\"1\">B7+1</f><v>101</v></c></row>"
         "<row r=\"9\"><c r=\"A9\"><f t=\"shared\" si=\"1\"/><v>1</v></c></row>"
         "</sheetData><mergeCells count=\"1\"><mergeCell ref=\"G4:H4\"/></mergeCells>"
         "<conditionalFormatting sqref=\"C4\"><cfRule type=\"expression\" dxfId=\"0\" priority=\"1\">"
         "<formula>C4&gt;$B$7</formula></cfRule></conditionalFormatting>"
         "<tableParts count=\"1\"><tablePart r:id=\"rId1\"/></tableParts></worksheet>"},
        {"xl/worksheets/_rels/sheet1.xml.rels",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships " + pkg +
             "><Relationship Id=\"rId1\" Type=\"" + rel + "/table\" Target=\"../tables/table1.xml\"/></Relationships>"},
        {"xl/tables/table1.xml",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><table " + main +
             " id=\"1\" name=\"Curves\" displayName=\"Curves\" ref=\"A3:B4\"><autoFilter ref=\"A3:B4\"/>"
             "<tableColumns count=\"2\"><tableColumn id=\"1\" name=\"Name\"/><tableColumn id=\"2\" name=\"Fmax\"/>"
             "</tableColumns><tableStyleInfo name=\"TableStyleMedium2\" showRowStripes=\"1\"/></table>"},
        {"xl/calcChain.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><calcChain " + main +
                                 "><c r=\"J1\" i=\"1\"/><c r=\"J2\"/><c r=\"J3\"/><c r=\"C4\"/><c r=\"D4\"/><c r=\"E4\"/>"
                                 "<c r=\"F4\"/><c r=\"I4\"/><c r=\"C6\"/><c r=\"C7\"/><c r=\"D7\"/><c r=\"A8\"/>"
                                 "<c r=\"A9\"/></calcChain>"},
    };
    int error = 0;
    zip_t* zip = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!zip)
        return false;
    for (const auto& [name, xml] : parts) {
        zip_source_t* source = zip_source_buffer(zip, xml.data(), xml.size(), 0);
        if (!source || zip_file_add(zip, name.c_str(), source, ZIP_FL_OVERWRITE) < 0) {
            zip_source_free(source);
            zip_discard(zip);
            return false;
        }
    }
    return zip_close(zip) == 0;
}

// What openpyxl reads of a filled formula template, with the package parts the checks name:
// {"formulas": {"C4": "=..."}, "text": {"A4": ...}, "merged": [...], "date": {...}, "plain":
// <A1's number format>, "fullCalc", "tables": {"Curves": [ref, filter]}, "formats": [[sqref,
// [formulas]]], "parts": [...], "types", "bookRels", "sheet": <the sheet's XML>}.
QJsonObject readFormulaReport(const QString& path)
{
    static const char* script = R"PY(
import json, re, sys, zipfile
from openpyxl import load_workbook
wb = load_workbook(sys.argv[1])
ws = wb["Report"]
out = {"formulas": {}, "text": {}, "merged": sorted(str(r) for r in ws.merged_cells.ranges)}
for row in ws.iter_rows():
    for c in row:
        v = c.value
        v = getattr(v, "text", v)
        if isinstance(v, str) and v.startswith("="):
            out["formulas"][c.coordinate] = v
        elif isinstance(v, str):
            out["text"][c.coordinate] = v
b1 = ws["B1"]
out["date"] = {"bold": bool(b1.font.b), "border": b1.border.left.style, "isDate": b1.is_date}
out["plain"] = ws["A1"].number_format
out["plainBold"] = bool(ws["A1"].font.b)
out["tables"] = {t.name: [t.ref, t.autoFilter.ref] for t in ws.tables.values()}
out["formats"] = [[str(f.sqref), [x for r in f.rules for x in r.formula]] for f in ws.conditional_formatting]
z = zipfile.ZipFile(sys.argv[1])
out["parts"] = z.namelist()
out["types"] = z.read("[Content_Types].xml").decode()
out["bookRels"] = z.read("xl/_rels/workbook.xml.rels").decode()
out["sheet"] = z.read("xl/worksheets/sheet1.xml").decode()
# openpyxl takes a missing fullCalcOnLoad as set: read the workbook's own attribute.
out["fullCalc"] = re.search(r'<calcPr[^>]*fullCalcOnLoad="(1|true)"', z.read("xl/workbook.xml").decode()) is not None
print(json.dumps(out))
)PY";
    return runReader(script, path);
}

// The two sheets of a workbook made from report_limits.xlsx as openpyxl reads them, formulas
// as their text: {"Report": {"A1": ...}, "Limits": {...}, "filter": <the first sheet's filter>,
// "shared": [the ranges of the shared formulas left in the first sheet's XML], "filterName":
// <the hidden name of that filter in workbook.xml>}.
QJsonObject readLimitsReport(const QString& path)
{
    static const char* script = R"PY(
import json, re, sys, zipfile
from openpyxl import load_workbook
wb = load_workbook(sys.argv[1])
out = {}
for ws in wb.worksheets:
    out[ws.title] = {c.coordinate: str(c.value) for row in ws.iter_rows() for c in row if c.value is not None}
out["filter"] = wb.worksheets[0].auto_filter.ref
z = zipfile.ZipFile(sys.argv[1])
out["shared"] = re.findall(r't="shared" ref="([^"]+)"', z.read("xl/worksheets/sheet1.xml").decode())
name = re.search(r'<definedName name="_xlnm._FilterDatabase"[^>]*>([^<]*)<', z.read("xl/workbook.xml").decode())
out["filterName"] = name.group(1) if name else None
print(json.dumps(out))
)PY";
    return runReader(script, path);
}

class XlsxTemplateReport : public ::testing::Test {
protected:
    XlsxTemplateReport() : locale(QLocale::c())
    {
        series.setStats(std::make_unique<TSTats>(&series));
        series.setOptionsFolder(dir.path());
        options.setXRScale(0.5);
        report.ShowProgressWindow = false;
        report.OnProgress = [this](int bar, const QString& caption) {
            steps << QString::number(bar) + u' ' + caption;
        };
        report.OpenFile = [this](const QString& path) { opened << path; };
        report.ChartPicture = [] {
            QImage picture(40, 30, QImage::Format_RGB32);
            picture.fill(Qt::blue);
            return picture;
        };
    }

    // Curves of the given maximum forces, ticked, and an unticked one of 99 N at the end.
    void addCurves(const std::vector<double>& forces)
    {
        const char* names[] = {"a", "b", "c", "d"};
        for (std::size_t i = 0; i < forces.size(); ++i)
            addCurve(series, QString::fromLatin1(names[i]), {{0, 0}, {forces[i], 1}, {forces[i] / 2, 2}});
        addCurve(series, QStringLiteral("u"), {{0, 0}, {99, 1}})->setActive(false);
        series.UpdateActiveList();
        series.Stats()->update();
    }

    QString fill(const QString& templateFile)
    {
        report.FTemplateFile = templateFile;
        report.FOutputFile = dir.filePath(QStringLiteral("out.xlsx"));
        return report.ParceTemplate(templateFile);
    }

    ScopedLocale locale;
    QTemporaryDir dir;
    TSeriesManagerExt series;
    TSoftwareOptions options{dir.filePath(QStringLiteral("options")), dir.path()};
    ScriptedPrompts prompts;
    TXLSXReport report{series, options, prompts};
    QStringList steps;
    QStringList opened;
};

TEST_F(XlsxTemplateReport, ThreeTickedCurvesRepeatTheCurveRowAndMoveTheRestDownTwoRows)
{
    addCurves({10, 20, 30});
    for (const char* name : {"report_openpyxl.xlsx", "report_xlsxwriter.xlsx"}) {
        SCOPED_TRACE(name);
        const QByteArray before = readFile(templatePath(name));
        steps.clear();
        ASSERT_EQ(fill(templatePath(name)), QString());
        EXPECT_EQ(readFile(templatePath(name)), before) << "the template is never written";
        EXPECT_EQ(steps, (QStringList{"0 [starting data export...]",
                                      "10 [read " + templatePath(name) + " template...]",
                                      "20 [insert new rows...]", "30 [replace rows...]",
                                      "40 [place values...]", "80 [prepare file to save...]", "100 [ready!]"}));

        const QJsonObject out = readReport(dir.filePath(QStringLiteral("out.xlsx")));
        ASSERT_FALSE(out.contains(QStringLiteral("error"))) << out[QStringLiteral("error")].toString().toStdString();
        EXPECT_EQ(text(out, "A1"), QStringLiteral("Report"));
        EXPECT_EQ(kind(out, "B1"), QStringLiteral("n"));
        EXPECT_EQ(text(out, "B1"), QStringLiteral("42"));
        EXPECT_EQ(text(out, "B3"), QStringLiteral("F-MAX"));
        const std::pair<const char*, const char*> rows[] = {{"A4", "a"}, {"A5", "b"}, {"A6", "c"},
                                                            {"B4", "  10.000"}, {"B5", "  20.000"}, {"B6", "  30.000"},
                                                            {"C4", "plain #"}, {"C5", "plain #"}, {"C6", "plain #"},
                                                            {"A7", "Mean"}, {"B7", "  20.000"}};
        for (const auto& [ref, value] : rows) {
            EXPECT_EQ(text(out, ref), QString::fromLatin1(value)) << ref;
            EXPECT_EQ(kind(out, ref), QStringLiteral("s")) << ref;
        }
        // Row heights are copied with the row.
        const QJsonObject heights = out[QStringLiteral("heights")].toObject();
        for (const char* row : {"4", "5", "6"})
            EXPECT_EQ(heights[QString::fromLatin1(row)].toDouble(), 30.0) << row;
        EXPECT_EQ(out[QStringLiteral("merged")].toArray(), QJsonArray{QStringLiteral("A9:B9")});
        EXPECT_EQ(text(out, "A9"), QStringLiteral("merged below"));
        // "[PIC]" (A8, now A10): its text "0" under the picture.
        EXPECT_EQ(text(out, "A10"), QStringLiteral("0"));
        EXPECT_EQ(out[QStringLiteral("media")].toArray(), QJsonArray{QStringLiteral("xl/media/image1.png")});
        EXPECT_EQ(out[QStringLiteral("anchors")].toArray(), (QJsonArray{QJsonArray{0, 9}}));
        // A "#" placeholder of another row, in lower case: curve 0, the number below it kept.
        EXPECT_EQ(text(out, "A12"), QStringLiteral("a"));
        EXPECT_EQ(kind(out, "A13"), QStringLiteral("n"));
        EXPECT_EQ(text(out, "A13"), QStringLiteral("7"));
        EXPECT_EQ(kind(out, "A14"), QStringLiteral("d"));
        EXPECT_EQ(text(out, "A15"), QStringLiteral("0")) << "a heading with brackets";
        EXPECT_EQ(out[QStringLiteral("second")].toString(), QStringLiteral("[SERIES.NAME.#]"));
    }
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("tmp/tmp.png"))));
}

// A template as a lab writes one, filled for three curves: what a spreadsheet program does
// when it inserts the rows and copies the per-curve row into them, and a file it opens without
// a repair (no calculation chain left behind, calculated on load).
TEST_F(XlsxTemplateReport, FormulasMergesTablesAndTheDateStyleFollowTheInsertedRows)
{
    addCurves({10, 20, 30});
    const QString path = dir.filePath(QStringLiteral("formulas.xlsx"));
    ASSERT_TRUE(writeFormulaTemplate(path));
    ASSERT_EQ(fill(path), QString());
    const QJsonObject out = readFormulaReport(dir.filePath(QStringLiteral("out.xlsx")));
    ASSERT_FALSE(out.contains(QStringLiteral("error"))) << out[QStringLiteral("error")].toString().toStdString();

    const std::pair<const char*, const char*> formulas[] = {
        // Each copy reads its own row; "$" rows stay; the rows below moved down by two.
        {"C4", "=VALUE(B4)*$B$2"}, {"C5", "=VALUE(B5)*$B$2"}, {"C6", "=VALUE(B6)*$B$2"},
        {"D4", "=C4/C$9+Report!$B$9"}, {"D5", "=C5/C$9+Report!$B$9"}, {"D6", "=C6/C$9+Report!$B$9"},
        // The shared formula E4:F4, written out before the row was copied; the array formula.
        {"E4", "=C4+1"}, {"F4", "=D4+1"}, {"E5", "=C5+1"}, {"F5", "=D5+1"}, {"E6", "=C6+1"}, {"F6", "=D6+1"},
        {"I4", "=LEN(A4:B4)"}, {"I5", "=LEN(A5:B5)"}, {"I6", "=LEN(A6:B6)"},
        // Below the block the formulas read their moved rows.
        {"C8", "=B9*2"}, {"C9", "=MAX(C3:C7)"}, {"D9", "=SUM(C3:C7*2)"}, {"A10", "=B9+1"}, {"A11", "=B10+1"},
        // Above it, a shared formula whose last cell read a row that moved.
        {"J1", "=K3"}, {"J2", "=K4"}, {"J3", "=K7"},
    };
    const QJsonObject read = out[QStringLiteral("formulas")].toObject();
    for (const auto& [ref, formula] : formulas)
        EXPECT_EQ(read[QString::fromLatin1(ref)].toString(), QString::fromLatin1(formula)) << ref;
    EXPECT_EQ(read.size(), qsizetype(std::size(formulas))) << QJsonDocument(read).toJson().toStdString();
    const QJsonObject texts = out[QStringLiteral("text")].toObject();
    for (const auto& [ref, value] : std::initializer_list<std::pair<const char*, const char*>>{
             {"A4", "a"}, {"A5", "b"}, {"A6", "c"}, {"G5", "wide"}, {"A8", "Twice the limit"}, {"A9", "Limit"}})
        EXPECT_EQ(texts[QString::fromLatin1(ref)].toString(), QString::fromLatin1(value)) << ref;
    const QString sheet = out[QStringLiteral("sheet")].toString();
    for (const char* range : {"t=\"shared\" ref=\"A10:A11\"", "t=\"array\" ref=\"D9\"", "t=\"array\" ref=\"I5\"",
                              "<dimension ref=\"A1:J11\"/>"})
        EXPECT_TRUE(sheet.contains(QString::fromLatin1(range))) << range;

    EXPECT_EQ(out[QStringLiteral("merged")].toArray(),
              (QJsonArray{QStringLiteral("G4:H4"), QStringLiteral("G5:H5"), QStringLiteral("G6:H6")}));
    EXPECT_EQ(out[QStringLiteral("tables")].toObject()[QStringLiteral("Curves")].toArray(),
              (QJsonArray{QStringLiteral("A3:B6"), QStringLiteral("A3:B6")}));
    EXPECT_EQ(out[QStringLiteral("formats")].toArray(),
              (QJsonArray{QJsonArray{QStringLiteral("C4:C6"), QJsonArray{QStringLiteral("C4>$B$9")}}}));

    // No calculation chain, nor its relationship or content type; calculated on load.
    EXPECT_FALSE(out[QStringLiteral("parts")].toArray().contains(QStringLiteral("xl/calcChain.xml")));
    EXPECT_FALSE(out[QStringLiteral("types")].toString().contains(QStringLiteral("calcChain")));
    EXPECT_FALSE(out[QStringLiteral("bookRels")].toString().contains(QStringLiteral("calcChain")));
    EXPECT_TRUE(out[QStringLiteral("fullCalc")].toBool());

    // The date cell keeps its bold font and border and shows a date; A1, of the same style, is
    // left as it was.
    const QJsonObject date = out[QStringLiteral("date")].toObject();
    EXPECT_TRUE(date[QStringLiteral("bold")].toBool());
    EXPECT_EQ(date[QStringLiteral("border")].toString(), QStringLiteral("thin"));
    EXPECT_TRUE(date[QStringLiteral("isDate")].toBool());
    EXPECT_EQ(out[QStringLiteral("plain")].toString(), QStringLiteral("General"));
    EXPECT_TRUE(out[QStringLiteral("plainBold")].toBool());
}

// A template whose formulas read its second sheet "Limits", filled for three curves: each copy
// of the per-curve row reads its own row of "Limits"; the shared formula that the insertion
// splits is written out with each cell reading its own row, while the one below the block moves
// whole and still reads what it read; the sum down to the sheet's last row keeps to it; the
// sheet's own filter (and its hidden name) grows over the copies. "Limits" is left as it was.
TEST_F(XlsxTemplateReport, FormulasReadingASecondSheetFollowTheirCellsAsInASpreadsheetProgram)
{
    addCurves({10, 20, 30});
    const QString path = templatePath("report_limits.xlsx");
    ASSERT_EQ(fill(path), QString());
    const QJsonObject before = readLimitsReport(path);
    const QJsonObject out = readLimitsReport(dir.filePath(QStringLiteral("out.xlsx")));
    ASSERT_FALSE(out.contains(QStringLiteral("error"))) << out[QStringLiteral("error")].toString().toStdString();

    QJsonObject expected;
    for (const auto& [ref, value] : std::initializer_list<std::pair<const char*, const char*>>{
             {"A1", "Limits report"}, {"F1", "Total limit"}, {"G1", "=SUM(C4:C1048576)"},
             {"A3", "Name"}, {"B3", "Fmax"}, {"C3", "Limit"}, {"D3", "Twice"},
             {"A4", "a"}, {"B4", "  10.000"}, {"C4", "=Limits!A4"}, {"D4", "=Limits!B4*2"},
             {"A5", "b"}, {"B5", "  20.000"}, {"C5", "=Limits!A5"}, {"D5", "=Limits!B5*2"},
             {"A6", "c"}, {"B6", "  30.000"}, {"C6", "=Limits!A6"}, {"D6", "=Limits!B6*2"},
             {"A7", "Reserve"}, {"D7", "=Limits!B5*2"},
             {"A9", "Doubled"}, {"B9", "=Limits!B3*2"}, {"C9", "=Limits!C3*2"},
             {"B10", "=Limits!B4*2"}, {"C10", "=Limits!C4*2"}})
        expected[QString::fromLatin1(ref)] = QString::fromLatin1(value);
    EXPECT_EQ(out[QStringLiteral("Report")].toObject(), expected)
        << QJsonDocument(out[QStringLiteral("Report")].toObject()).toJson().toStdString();
    EXPECT_EQ(out[QStringLiteral("shared")].toArray(), QJsonArray{QStringLiteral("B9:C10")});
    EXPECT_EQ(out[QStringLiteral("filter")].toString().toStdString(), "A3:D6");
    EXPECT_EQ(out[QStringLiteral("filterName")].toString().toStdString(), "Report!$A$3:$D$6");
    EXPECT_EQ(out[QStringLiteral("Limits")].toObject(), before[QStringLiteral("Limits")].toObject());
    EXPECT_EQ(before[QStringLiteral("Limits")].toObject().size(), 20);
}

// The same template with chained ranges (three parts or more) in its formulas: above the block,
// in the per-curve row's shared formula and in the shared formula below. Filled for three
// curves, the chains on "Limits" keep every part where it was on insertion and each copy reads
// its own rows; only the chain on the report sheet itself moves.
TEST_F(XlsxTemplateReport, ChainedRangesOnASecondSheetStayOnItWhenTheReportSheetGrows)
{
    addCurves({10, 20, 30});
    const QString step = dir.filePath(QStringLiteral("step.xlsx"));
    const QString step2 = dir.filePath(QStringLiteral("step2.xlsx"));
    const QString path = dir.filePath(QStringLiteral("chained.xlsx"));
    ASSERT_TRUE(rewriteSheet(templatePath("report_limits.xlsx"), step, QStringLiteral("<f>SUM(C4:C1048576)</f>"),
                             QStringLiteral("<f>SUM(Limits!A1:B2:A7)+SUM('Limits'!$A$1:B2:A7:B8)+"
                                            "SUM(Limits!A1:Limits!B2:A7)+SUM(Report!A1:B2:C7)</f>")));
    ASSERT_TRUE(rewriteSheet(step, step2, QStringLiteral(">Limits!B4*2<"), QStringLiteral(">SUM(Limits!A4:B4:B5)<")));
    ASSERT_TRUE(rewriteSheet(step2, path, QStringLiteral(">Limits!B3*2<"), QStringLiteral(">SUM(Limits!B3:C3:B5)<")));
    ASSERT_EQ(fill(path), QString());
    const QJsonObject out = readLimitsReport(dir.filePath(QStringLiteral("out.xlsx")));
    ASSERT_FALSE(out.contains(QStringLiteral("error"))) << out[QStringLiteral("error")].toString().toStdString();

    const QJsonObject report = out[QStringLiteral("Report")].toObject();
    for (const auto& [ref, formula] : std::initializer_list<std::pair<const char*, const char*>>{
             {"G1", "=SUM(Limits!A1:B2:A7)+SUM('Limits'!$A$1:B2:A7:B8)+SUM(Limits!A1:Limits!B2:A7)+SUM(Report!A1:B2:C9)"},
             {"D4", "=SUM(Limits!A4:B4:B5)"}, {"D5", "=SUM(Limits!A5:B5:B6)"}, {"D6", "=SUM(Limits!A6:B6:B7)"},
             {"D7", "=SUM(Limits!A5:B5:B6)"},
             {"B9", "=SUM(Limits!B3:C3:B5)"}, {"C9", "=SUM(Limits!C3:D3:C5)"},
             {"B10", "=SUM(Limits!B4:C4:B6)"}, {"C10", "=SUM(Limits!C4:D4:C6)"}})
        EXPECT_EQ(report[QString::fromLatin1(ref)].toString().toStdString(), formula) << ref;
}

// The calculation chain goes only when a formula moved or was overwritten.
TEST_F(XlsxTemplateReport, TheCalculationChainStaysUntilAFormulaIsOverwritten)
{
    const QString path = dir.filePath(QStringLiteral("formulas.xlsx"));
    const QString output = dir.filePath(QStringLiteral("out.xlsx"));
    ASSERT_TRUE(writeFormulaTemplate(path));
    XlsxTemplate book;
    ASSERT_EQ(book.open(path), QString());
    book.writeText(2, 1, QStringLiteral("Factor 2"));
    book.writeNumber(8, 2, 5);
    ASSERT_EQ(book.save(output), QString());
    QJsonObject out = readFormulaReport(output);
    EXPECT_TRUE(out[QStringLiteral("parts")].toArray().contains(QStringLiteral("xl/calcChain.xml")));
    EXPECT_FALSE(out[QStringLiteral("fullCalc")].toBool());

    book.writeNumber(6, 3, 5);  // C6 held a formula
    ASSERT_EQ(book.save(output), QString());
    out = readFormulaReport(output);
    EXPECT_FALSE(out[QStringLiteral("parts")].toArray().contains(QStringLiteral("xl/calcChain.xml")));
    EXPECT_FALSE(out[QStringLiteral("types")].toString().contains(QStringLiteral("calcChain")));
    EXPECT_TRUE(out[QStringLiteral("fullCalc")].toBool());
}

TEST_F(XlsxTemplateReport, OneTickedCurveInsertsNoRowAndOpensTheFileWhenAsked)
{
    addCurves({10});
    options.setShowXLSReport(true);
    ASSERT_EQ(fill(templatePath("report_xlsxwriter.xlsx")), QString());
    const QJsonObject out = readReport(dir.filePath(QStringLiteral("out.xlsx")));
    EXPECT_EQ(text(out, "A4"), QStringLiteral("a"));
    EXPECT_EQ(text(out, "B4"), QStringLiteral("  10.000"));
    EXPECT_EQ(text(out, "A5"), QStringLiteral("Mean"));
    EXPECT_EQ(text(out, "B5"), QStringLiteral("  10.000"));
    EXPECT_EQ(out[QStringLiteral("merged")].toArray(), QJsonArray{QStringLiteral("A7:B7")});
    EXPECT_EQ(out[QStringLiteral("anchors")].toArray(), (QJsonArray{QJsonArray{0, 7}}));
    EXPECT_EQ(opened, QStringList{dir.filePath(QStringLiteral("out.xlsx"))});

    // No ticked curve: nothing is done.
    QFile::remove(dir.filePath(QStringLiteral("out.xlsx")));
    series.checkItem(0, false);
    series.UpdateActiveList();
    EXPECT_EQ(fill(templatePath("report_xlsxwriter.xlsx")), QString());
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("out.xlsx"))));
}

TEST_F(XlsxTemplateReport, BadTemplatesAndOutputsAreRefusedWithAMessageAndNoOutput)
{
    addCurves({10, 20, 30});
    const QString good = templatePath("report_openpyxl.xlsx");
    const QString notZip = dir.filePath(QStringLiteral("text.xlsx"));
    QFile f(notZip);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("no zip at all");
    f.close();
    struct Bad {
        const char* name;
        const char* from;
        const char* to;
        const char* part;
        const char* says;
    };
    const char* sheet = "xl/worksheets/sheet1.xml";
    const Bad bad[] = {
        {"no first sheet", "sheet", "notsheet", "xl/workbook.xml", "has no first sheet"},
        {"rows out of order", "<row r=\"3\">", "<row r=\"30\">", sheet, "out of order"},
        {"reference beyond the sheet", "r=\"A1\"", "r=\"XFE1\"", sheet, "beyond XFD1048576"},
        {"cell outside its row", "r=\"B1\"", "r=\"B2\"", sheet, "not in its row"},
        {"insertion past the last row", "<row r=\"13\"><c r=\"A13\"", "<row r=\"1048575\"><c r=\"A1048575\"",
         sheet, "would pass the sheet's last row"},
    };
    QStringList files = {notZip};
    QStringList says = {QStringLiteral("is no workbook")};
    for (const Bad& b : bad) {
        const QString path = dir.filePath(QString::fromLatin1(b.name) + QStringLiteral(".xlsx"));
        ASSERT_TRUE(rewriteSheet(good, path, QString::fromLatin1(b.from), QString::fromLatin1(b.to),
                                 QString::fromLatin1(b.part)))
            << b.name;
        files << path;
        says << QString::fromLatin1(b.says);
    }
    for (qsizetype k = 0; k < files.size(); ++k) {
        const QString& file = files[k];
        const QString error = fill(file);
        EXPECT_TRUE(error.contains(says[k])) << file.toStdString() << ": " << error.toStdString();
        EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("out.xlsx")))) << file.toStdString();
    }

    // ProcessReport: a missing template, the template as the output, an unwritable output.
    report.FTemplateFile = dir.filePath(QStringLiteral("missing.xlsx"));
    report.FOutputFile = dir.filePath(QStringLiteral("out.xlsx"));
    report.ProcessReport();
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, QStringLiteral("Error: File does not exists!"));
    QFile::copy(good, dir.filePath(QStringLiteral("mine.xlsx")));
    report.FTemplateFile = dir.filePath(QStringLiteral("mine.xlsx"));
    report.FOutputFile = dir.filePath(QStringLiteral("./mine.xlsx"));
    report.ProcessReport();
    ASSERT_EQ(prompts.messages.size(), 2u);
    EXPECT_EQ(readFile(report.FTemplateFile), readFile(good));
    report.FOutputFile = dir.filePath(QStringLiteral("no/such/folder/out.xlsx"));
    report.ProcessReport();
    ASSERT_EQ(prompts.messages.size(), 3u);
    EXPECT_TRUE(prompts.messages[2].text.contains(QDir::toNativeSeparators(report.FOutputFile)))
        << prompts.messages[2].text.toStdString();
}

TEST(XlsxTemplateCells, ReferencesReadAndWriteBothWays)
{
    const std::pair<const char*, XlsxTemplate::CellRef> refs[] = {
        {"A1", {1, 1}}, {"Z9", {9, 26}}, {"AA10", {10, 27}}, {"XFD1048576", {1048576, 16384}},
        {"XFE1", {0, 0}}, {"A1048577", {0, 0}}, {"A0", {0, 0}}, {"1A", {0, 0}}, {"A", {0, 0}}};
    for (const auto& [text, ref] : refs) {
        const XlsxTemplate::CellRef got = XlsxTemplate::parseRef(QString::fromLatin1(text));
        EXPECT_EQ(got.Row, ref.Row) << text;
        EXPECT_EQ(got.Column, ref.Column) << text;
        if (ref.Row) {
            EXPECT_EQ(XlsxTemplate::refText(ref.Row, ref.Column), QString::fromLatin1(text));
        }
    }
}

TEST(XlsxTemplateDialog, FillsFromTheOptionsAndOkStoresThem)
{
    QTemporaryDir dir;
    TSoftwareOptions options{dir.filePath(QStringLiteral("options")), dir.path()};
    {
        TXlsxTemplates none(options);
        none.FormCreate(0);
        EXPECT_EQ(none.ui()->bOk->text(), QStringLiteral("No data found"));
        EXPECT_FALSE(none.ui()->bOk->isEnabled());
    }
    TXlsxTemplates dialog(options);
    Ui::TXlsxTemplates& ui = *dialog.ui();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Excel report"));
    EXPECT_EQ(ui.lTemplate->text(), QStringLiteral("Template path (*.xlsx)"));
    EXPECT_EQ(ui.lOutput->text(), QStringLiteral("Output  path (*.xlsx)"));
    EXPECT_EQ(ui.cbAutoOpen->text(), QStringLiteral("Automatically open output file"));
    EXPECT_EQ(ui.lScale->text(), QStringLiteral("Output picture scale"));
    EXPECT_EQ(ui.eScale->decimals(), 2);
    dialog.DocumentsFolder = [&dir] { return dir.path(); };
    options.setXLSXTemplatePath(QStringLiteral("/t/template.xlsx"));
    options.setXRScale(1.25);
    options.setShowXLSReport(true);
    dialog.FormCreate(2);
    EXPECT_TRUE(ui.bOk->isEnabled());
    EXPECT_EQ(ui.eTemplate->text(), QStringLiteral("/t/template.xlsx"));
    EXPECT_EQ(ui.eOutput->text(), dir.filePath(QStringLiteral("report.xlsx")));
    EXPECT_TRUE(ui.cbAutoOpen->isChecked());
    EXPECT_DOUBLE_EQ(ui.eScale->value(), 1.25);

    QStringList asked;
    dialog.ChooseOpenFile = [&asked](const QString& title, const QString&, const QString& filter) {
        asked << title << filter;
        return QStringLiteral("/t/other.xlsx");
    };
    dialog.ChooseSaveFile = [&asked](const QString& title, const QString&, const QString& filter) {
        asked << title << filter;
        return QString();  // cancelled: the edit keeps its text
    };
    ui.bTemplate->click();
    ui.bOutput->click();
    EXPECT_EQ(asked, (QStringList{"Select template file", "xlsx files (*.xlsx)", "output file path",
                                  "xlsx files (*.xlsx)"}));
    EXPECT_EQ(ui.eTemplate->text(), QStringLiteral("/t/other.xlsx"));
    EXPECT_EQ(ui.eOutput->text(), dir.filePath(QStringLiteral("report.xlsx")));
    ui.cbAutoOpen->setChecked(false);
    ui.eScale->setValue(0.75);
    ui.bOk->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(options.XLSXTemplatePath(), QStringLiteral("/t/other.xlsx"));
    EXPECT_EQ(options.XLSXOutPath(), dir.filePath(QStringLiteral("report.xlsx")));
    EXPECT_FALSE(options.ShowXLSReport());
    EXPECT_DOUBLE_EQ(options.XRScale(), 0.75);
}

}  // namespace
