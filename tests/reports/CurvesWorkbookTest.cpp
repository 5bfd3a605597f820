// The curve export: one sheet per curve, ticked or not, read back by an independent reader;
// the chart's values of hidden curves computed from their points; sheet names that Excel
// takes; long and empty curves; failures that leave the previous file whole.
#include "ExportFixture.h"
#include "support/FileLimit.h"

#include "platform/XlsxWorkbook.h"
#include "reports/CurvesXlsxExport.h"

#include <QDir>
#include <QTemporaryDir>

#include <cmath>

namespace {

// Fixed clock handed to every exporter through Now, so the G1 cell of each sheet reads back as one
// known timestamp and not as the moment the test happens to run.
const QDateTime kExportTime(QDate(2024, 3, 5), QTime(15, 30, 45));

// Each test starts with an empty curve manager and its own temporary folder. Exporters are built
// over that manager, so the curves added before write() are the ones exported.
class CurvesWorkbook : public ::testing::Test {
protected:
    // Asserting here stops the test before any write when no temporary folder could be made, so
    // path() never yields a name inside a missing folder.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    // An empty ChartAxes leaves the exporter's default captions. The comma-locale test relies on
    // them to put the force in newtons into column G.
    CurvesXlsxExport exporter(const ChartAxes& axes = {})
    {
        CurvesXlsxExport e(series);
        // The axes are captured by value because the default argument is gone once exporter()
        // returns, while write() calls Axes later.
        e.Axes = [axes] { return axes; };
        e.Now = [] { return kExportTime; };
        return e;
    }

    // Names come back in workbook order. When the reader failed, the book holds only "error", the
    // list is empty, and the caller's comparison fails with the JSON printed beside it.
    QStringList sheetNames(const QJsonObject& book) const
    {
        QStringList names;
        for (const QJsonValue& s : sheetsOf(book))
            names << s.toObject().value(QStringLiteral("name")).toString();
        return names;
    }

    QTemporaryDir dir;
    TSeriesManagerExt series;
};

// Meant for string and date cells. A missing cell or a numeric value gives an empty QString,
// because QJsonValue::toString returns its default for anything that is not a string.
QString text(const QJsonObject& sheet, const char* ref)
{
    return cellOf(sheet, ref).value(QStringLiteral("v")).toString();
}

// Checks the cell type first, so a number written as text fails here. A missing cell returns NaN,
// which compares equal to nothing, so the caller's check fails as well.
double number(const QJsonObject& sheet, const QString& ref)
{
    const QJsonObject c = sheet.value(QStringLiteral("cells")).toObject().value(ref).toObject();
    EXPECT_EQ(c.value(QStringLiteral("t")).toString(), QStringLiteral("n")) << ref.toStdString();
    return c.value(QStringLiteral("v")).toDouble(std::nan(""));
}

TEST_F(CurvesWorkbook, EveryCurveHasItsSheetWithStoredValuesAndTheValuesTheChartShows)
{
    // The pairs are (force, position). With a length of 60, point 1 of this curve stands at 500 N
    // and 0.6 mm.
    TLineSeriesEXT* first = addCurve(series, QStringLiteral("Zx1"), {{0, 0}, {500, 0.6}, {1500, 1.2}});
    first->InfoCenter()->Sample()->setLength(60.0);
    // The last force falls from 1200 to 900 N while the position still grows, so the force is not
    // monotonic along the curve.
    TLineSeriesEXT* hidden =
        addCurve(series, QStringLiteral("Zx2"), {{10, 0.1}, {800, 3.0}, {1200, 6.0}, {900, 7.5}});
    hidden->InfoCenter()->Sample()->setLength(50.0);
    // Drawn once in other units, then unticked: its last drawing is stale.
    hidden->RedrawXY(QStringLiteral("Position [mm]"), QStringLiteral("Force [N]"), false, false);
    // Unticking after that drawing leaves its stale millimetre and newton values in place. Columns
    // F and G must therefore come from the stored points, not from the last drawing.
    hidden->setActive(false);
    series.UpdateActiveList();

    // The bottom caption, the left caption, then whether the X and Y axes are inverted; both are
    // inverted here.
    const ChartAxes axes{QStringLiteral("Strain [%]"), QStringLiteral("Force [kN]"), true, true};
    // write() returns an empty string on success and the error text otherwise.
    ASSERT_EQ(exporter(axes).write(path("c.xlsx")), QString());
    const QJsonObject book = readWorkbook(path("c.xlsx"));
    // The unticked curve still gets its sheet, in the manager's order.
    ASSERT_EQ(sheetNames(book), QStringList({QStringLiteral("Zx1"), QStringLiteral("Zx2")}))
        << QJsonDocument(book).toJson().toStdString();

    for (int c = 0; c < 2; ++c) {
        TLineSeriesEXT& curve = *series.getExtSeries(c);
        const QJsonObject sheet = sheetsOf(book).at(c).toObject();
        const char* texts[][2] = {{"A1", "Curve Name"}, {"D1", "Lo"},    {"F1", "Date/Time"},
                                  {"A2", "Points Count:"}, {"A3", "Index"}, {"B3", "Pos."},
                                  {"C3", "Force"},      {"D3", "Time."}, {"E3", "Extensiometer"},
                                  {"F3", "Strain [%]"}, {"G3", "Force [kN]"}};
        for (const auto& [ref, t] : texts)
            EXPECT_EQ(text(sheet, ref), QString::fromLatin1(t)) << ref;
        EXPECT_EQ(text(sheet, "B1"), curve.SeriesName());
        EXPECT_EQ(number(sheet, QStringLiteral("E1")), c == 0 ? 60.0 : 50.0);
        EXPECT_EQ(cellOf(sheet, "G1").value(QStringLiteral("t")).toString(), QStringLiteral("d"));
        EXPECT_EQ(text(sheet, "G1"), QStringLiteral("2024-03-05T15:30:45"));
        EXPECT_EQ(number(sheet, QStringLiteral("B2")), curve.PointsCount());
        // Three header rows come first, then one row per point: 6 rows for the first curve and 7
        // for the second.
        EXPECT_EQ(sheet.value(QStringLiteral("max_row")).toInt(), 3 + curve.PointsCount());

        // What the chart draws for these captions once the curve is ticked.
        curve.setActive(true);
        // The reference values are drawn only after the file has been read back, so the sheet's
        // values cannot stem from this drawing.
        curve.RedrawXY(axes.Bottom, axes.Left, axes.XInverted, axes.YInverted);
        ASSERT_EQ(int(curve.DrawnX().size()), curve.PointsCount());
        for (int i = 0; i < curve.PointsCount(); ++i) {
            const TTestPoint p = curve.getPoint(i);
            // Point i goes to row 4 + i, which puts point 0 right under the captions of row 3.
            const QString row = QString::number(4 + i);
            EXPECT_EQ(number(sheet, u'A' + row), i);
            EXPECT_EQ(number(sheet, u'B' + row), p.Position);
            EXPECT_EQ(number(sheet, u'C' + row), p.Force);
            // Time is relative to the first point. addCurve stamps 10 + 0.5·i s, so column D reads
            // 0, 0.5, 1.0 and so on, within the rounding of the subtraction.
            EXPECT_NEAR(number(sheet, u'D' + row), p.Time - curve.getPoint(0).Time, 1e-12);
            EXPECT_EQ(number(sheet, u'E' + row), p.Extens);
            EXPECT_DOUBLE_EQ(number(sheet, u'F' + row), curve.DrawnX()[std::size_t(i)]) << c << " row " << i;
            EXPECT_DOUBLE_EQ(number(sheet, u'G' + row), curve.DrawnY()[std::size_t(i)]) << c << " row " << i;
        }
        // The time column carries a three-decimal number format, checked on its second data row.
        EXPECT_EQ(cellOf(sheet, "D5").value(QStringLiteral("f")).toString(), QStringLiteral("0.000"));
    }
    // Inverted: the strain and the kN read negative.
    const QJsonObject second = sheetsOf(book).at(1).toObject();
    // Point 1 of the second curve lies at position 3.0 over a length of 50, which gives 6 %; the
    // inverted axis negates it to -6.
    EXPECT_DOUBLE_EQ(number(second, QStringLiteral("F5")), -3.0 / 50.0 * 100.0);
    // Its force of 800 N is 0.8 kN in the left caption's unit, negated for the same reason.
    EXPECT_DOUBLE_EQ(number(second, QStringLiteral("G5")), -0.8);
}

TEST_F(CurvesWorkbook, SheetNamesAreValidUniqueWithoutRegardToCaseAndAtMost31Characters)
{
    // Fifteen characters with those a sheet name may not hold, then thirty more letters.
    // Replacement and cutting to 31 characters then both show: 15 + 16 characters survive.
    const QString odd = QStringLiteral("Q;\"x\"@[1]/2:3*?") + QString(30, u'a');
    const QString longName(300, u'x');
    // The name given to each curve and the sheet name expected for it, in the order the curves are
    // added. Case-only duplicates get " (2)" and " (3)", a second 300-character name is cut to 27
    // characters to make room for its suffix, the empty name becomes "Sheet", and "History" gets a
    // suffix as a taken name does.
    const struct {
        QString name;
        QString sheet;
    } cases[] = {
        {QStringLiteral("Zd2"), QStringLiteral("Zd2")},
        {QStringLiteral("zD2"), QStringLiteral("zD2 (2)")},
        {QStringLiteral("ZD2"), QStringLiteral("ZD2 (3)")},
        {odd, QStringLiteral("Q;\"x\"@_1__2_3__aaaaaaaaaaaaaaaa")},
        {QStringLiteral("a[b]c:d*e?f/g\\h\ti"), QStringLiteral("a_b_c_d_e_f_g_h_i")},
        {longName, QString(31, u'x')},
        {longName, QString(27, u'x') + QStringLiteral(" (2)")},
        {QStringLiteral("'quoted'"), QStringLiteral("_quoted_")},
        {QString(), QStringLiteral("Sheet")},
        {QStringLiteral("History"), QStringLiteral("History (2)")},
        {QStringLiteral("Ärger über Öl ß"), QStringLiteral("Ärger über Öl ß")},
    };
    QStringList expected;
    for (const auto& c : cases) {
        // Two points each, so every sheet has data rows and only its name differs.
        addCurve(series, c.name, {{1, 1}, {2, 2}});
        expected << c.sheet;
    }
    ASSERT_EQ(exporter().write(path("names.xlsx")), QString());
    const QJsonObject book = readWorkbook(path("names.xlsx"));
    EXPECT_EQ(sheetNames(book), expected) << QJsonDocument(book).toJson().toStdString();
    // The sheet's name may be shortened; the curve's stays whole in B1.
    for (int i = 0; i < sheetsOf(book).size(); ++i)
        EXPECT_EQ(text(sheetsOf(book).at(i).toObject(), "B1"), cases[i].name) << i;
}

TEST_F(CurvesWorkbook, EmptySeriesEmptyCurveAndAMillionPoints)
{
    // With no curves the workbook still gets one sheet, and A1 of that sheet carries the notice.
    ASSERT_EQ(exporter().write(path("none.xlsx")), QString());
    const QJsonArray none = sheetsOf(readWorkbook(path("none.xlsx")));
    ASSERT_EQ(none.size(), 1);
    EXPECT_EQ(text(none.at(0).toObject(), "A1"), QStringLiteral("Chart is empty"));

    // No points: B2 reads 0, and the sheet ends after its three header rows.
    addCurve(series, QStringLiteral("empty"), {});
    std::vector<std::pair<double, double>> many(1000000);
    for (std::size_t i = 0; i < many.size(); ++i)
        many[i] = {std::sin(i * 1e-5) * 1000.0, i * 1e-4};
    addCurve(series, QStringLiteral("long"), many);
    ASSERT_EQ(exporter().write(path("c.xlsx")), QString());
    // Only the first five rows are read back, which keeps the reader's JSON small; max_row still
    // counts every row.
    const QJsonArray sheets = sheetsOf(readWorkbook(path("c.xlsx"), 5));
    ASSERT_EQ(sheets.size(), 2);
    const QJsonObject empty = sheets.at(0).toObject();
    EXPECT_EQ(number(empty, QStringLiteral("B2")), 0);
    EXPECT_EQ(empty.value(QStringLiteral("max_row")).toInt(), 3);
    const QJsonObject longSheet = sheets.at(1).toObject();
    EXPECT_EQ(number(longSheet, QStringLiteral("B2")), 1000000);
    EXPECT_EQ(longSheet.value(QStringLiteral("max_row")).toInt(), 1000003);
    // Row 5 holds point 1, and its force is in column C.
    EXPECT_EQ(number(longSheet, QStringLiteral("C5")), many[1].first);
}

TEST_F(CurvesWorkbook, NumbersStayNumbersUnderACommaDecimalLocale)
{
    // A decimal-comma locale lasts for the whole test. Numbers formatted through it would come
    // back as text and fail number()'s type check.
    ScopedLocale comma(decimalCommaLocale());
    addCurve(series, QStringLiteral("P"), {{0.5, 0.25}, {1234.5, 1.75}});
    ASSERT_EQ(exporter().write(path("c.xlsx")), QString());
    const QJsonObject sheet = sheetsOf(readWorkbook(path("c.xlsx"))).at(0).toObject();
    EXPECT_EQ(number(sheet, QStringLiteral("C5")), 1234.5);
    EXPECT_EQ(number(sheet, QStringLiteral("B5")), 1.75);
    EXPECT_EQ(number(sheet, QStringLiteral("G5")), 1234.5);  // default caption: force in N
}

TEST_F(CurvesWorkbook, FailuresNameTheFileAndLeaveTheOldOneWhole)
{
    addCurve(series, QStringLiteral("P"), {{1, 1}, {2, 2}});
    const QString target = path("c.xlsx");
    ASSERT_EQ(exporter().write(target), QString());
    // Byte snapshot of the good file, which every failure below must leave as it is.
    const QByteArray good = readFile(target);

    // Each failure must name the target with native separators, keep its bytes, and leave no other
    // file in the folder, hidden ones included.
    auto expectUntouched = [&](const QString& error, const char* what) {
        EXPECT_TRUE(error.contains(QDir::toNativeSeparators(target))) << what << ": " << error.toStdString();
        EXPECT_EQ(readFile(target), good) << what;
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList(QStringLiteral("c.xlsx")))
            << what << ": no temporary file left";
    };

    // A full disk.
    std::vector<std::pair<double, double>> points(20000, {1.5, 2.5});
    // 20000 points make a file far larger than the size limit set below.
    addCurve(series, QStringLiteral("Q"), points);
    {
        // The limit lasts only for this block, so the writes after it run without it.
        ScopedFileSizeLimit full(2000);
        expectUntouched(exporter().write(target), "full disk");
    }
    // A curve with more points than a sheet has rows: refused, nothing cut off silently.
    points.assign(std::size_t(CurvesXlsxExport::MaxPoints) + 1, {1.0, 1.0});
    // The 20000-point curve stays in the manager. This one, one point over MaxPoints, is what
    // makes the write fail.
    addCurve(series, QStringLiteral("too long"), points);
    expectUntouched(exporter().write(target), "too many points");

    // A folder that cannot exist: a file stands in its place.
    const QString blocked = target + QStringLiteral("/c.xlsx");
    // target is an existing file, so no folder can be made under it, and the error must name the
    // full path.
    const QString error = exporter().write(blocked);
    EXPECT_TRUE(error.contains(QDir::toNativeSeparators(blocked))) << error.toStdString();
}

}  // namespace
