// The report of the bending and flexure windows on synthetic curves whose results are known by
// hand: one row per ticked curve with that curve's name, colour and values (equal to the
// calculators'), the sample block of the chosen method, zero sizes and curves too short for a
// result, and the chart drawn into its picture.
#include <QLineEdit>

#include "WindowFixture.h"

#include "support/BendingCurves.h"
#include "model/TInfoCenter.h"
#include "model/TLineSeriesEXT.h"
#include "model/TSample.h"
#include "model/calculators/TEN12089.h"
#include "model/calculators/TISO5628.h"
#include "platform/report/ReportDocument.h"
#include "platform/widgets/PlotChartView.h"
#include "testtypes/bending/BendingReport.h"
#include "testtypes/bending/TBendingTestForm.h"

#include <QComboBox>
#include <gtest/gtest.h>

#include <cmath>

namespace {

using Fixture = WindowFixture<TBendingTestForm>;

QString cell(double value)
{
    return QString::asprintf("%8.1f", value);
}

struct ReportCase {
    TTestType type;
    std::unique_ptr<TLineSeriesEXT> (*curve)();
    const char* force;
    const char* deflection;
    const char* result;
};

const ReportCase kCases[] = {
    {kBend1, iso5628Curve, "     2.0", "    10.0", "   219.3"},
    {kEN12089, en12089Curve, "   100.0", "     4.0", "240000.0"},
    {kISO14125, en12089Curve, "   100.0", "     4.0", "240000.0"},
    {kISO178, en12089Curve, "   100.0", "     4.0", "240000.0"},
};

// Test names show the case by its type's number.
[[maybe_unused]] void PrintTo(const ReportCase& c, std::ostream* os)
{
    *os << int(c.type);
}

class BendingReports : public testing::TestWithParam<ReportCase> {
protected:
    BendingReports() : f(GetParam().type) {}
    TBendingTestForm& w() { return *f.window; }
    QString dataSet() { return w().Variant().DataSet; }
    // Three copies C1, C2, C3 of the case's curve in their own colours, C2 unticked.
    void addThreeCopies(std::unique_ptr<TLineSeriesEXT> (*make)())
    {
        const QColor colours[] = {Qt::red, Qt::green, Qt::blue};
        for (int i = 0; i < 3; ++i) {
            auto curve = make();
            curve->setSeriesName(QStringLiteral("C%1").arg(i + 1));
            curve->setColor(colours[i]);
            f.series.AddSeries(std::move(curve), true);
        }
        f.series.checkItem(1, false);
    }
    ReportDocument prepare()
    {
        ReportDocument doc;
        EXPECT_TRUE(w().PrepareReport(doc));
        return doc;
    }
    Fixture f;
};

}  // namespace

TEST_P(BendingReports, RowsAreTheTickedCurvesWithTheirOwnNamesColoursAndValues)
{
    const ReportCase& c = GetParam();
    addThreeCopies(c.curve);
    const ReportDocument doc = prepare();
    EXPECT_EQ(doc.bandCount(QStringLiteral("MasterData1")), 2);
    EXPECT_EQ(doc.textsOf(QString::fromLatin1(kBendingNameCell)), (QStringList{"C1", "C3"}));
    EXPECT_EQ(doc.textsOf(dataSet() + "Force"), (QStringList{c.force, c.force}));
    EXPECT_EQ(doc.textsOf(dataSet() + "Deflection"), (QStringList{c.deflection, c.deflection}));
    EXPECT_EQ(doc.textsOf(dataSet() + "Sb"), (QStringList{c.result, c.result}));

    // The same numbers as the calculators give for the curve.
    TLineSeriesEXT* c3 = f.series.getExtSeries(2);
    double result = 0;
    if (c.type == kBend1) {
        c3->ISO5628()->Calc(0);
        result = c3->ISO5628()->Sb();
    } else {
        result = c3->EN12089()->σ();
    }
    EXPECT_EQ(doc.textsOf(dataSet() + "Sb").last(), cell(std::fabs(result)));

    // Names take their curve's colour in the ISO 5628 and EN 12089 reports only.
    const auto names = doc.itemsOf(QString::fromLatin1(kBendingNameCell));
    ASSERT_EQ(names.size(), 2u);
    const bool coloured = c.type == kBend1 || c.type == kEN12089;
    EXPECT_EQ(names[0]->color == QColor(Qt::red), coloured);
    EXPECT_EQ(names[1]->color == QColor(Qt::blue), coloured);

    EXPECT_EQ(doc.textsOf("ReportHeading"), (QStringList{"Report ____"}));
    EXPECT_EQ(doc.textsOf("Column1"), (QStringList{"Name"}));
    EXPECT_EQ(doc.textsOf("Column4"), (QStringList{w().Variant().Columns.last()}));
}

// Span, width or thickness 0 give 0.0, as do curves of no point or one; nothing fails.
TEST_P(BendingReports, ZeroSizesAndCurvesOfNoneOrOnePointGiveZero)
{
    const ReportCase& c = GetParam();
    auto zero = c.curve();
    zero->InfoCenter()->Sample()->setWidth(0);
    f.series.AddSeries(std::move(zero), true);
    auto span = c.curve();
    span->InfoCenter()->Sample()->setLength(0);
    f.series.AddSeries(std::move(span), true);
    f.series.AddSeries(en12089ShortCurve(0), true);
    f.series.AddSeries(en12089ShortCurve(1), true);
    const ReportDocument doc = prepare();
    const QString zeroCell = cell(0);
    EXPECT_EQ(doc.textsOf(dataSet() + "Sb"), (QStringList{zeroCell, zeroCell, zeroCell, zeroCell}));
    EXPECT_EQ(doc.textsOf(dataSet() + "Force").mid(2), (QStringList{zeroCell, zeroCell}));
    EXPECT_EQ(doc.textsOf(dataSet() + "Deflection").mid(2), (QStringList{zeroCell, zeroCell}));
}

INSTANTIATE_TEST_SUITE_P(Bend, BendingReports, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<ReportCase>& info) {
                             QString name = BuildTestTypeTable().Find(info.param.type)->SessionPrefix;
                             name.remove(QLatin1Char('_'));
                             return name.toStdString();
                         });

// The sample block shows the sizes of the chosen method: ISO 5628 L for two-/three-point
// bending, L1 and L2 for four-point (and the four-point stiffness 13.2); EN 12089 and ISO
// 14125's three-point arrangement L and a, ISO 14125's four-point neither; ISO 178 always both.
TEST(BendReport, TheSampleBlockFollowsTheMethod)
{
    const struct {
        TTestType type;
        int method;
        const char* L;
        const char* L1;
        const char* L2;
    } cases[] = {
        {kBend1, 0, "50.0", "", ""},       {kBend1, 1, "", "50.0", "20.0"},  {kEN12089, 0, "64.0", "20.0", ""},
        {kISO14125, 0, "64.0", "20.0", ""}, {kISO14125, 1, "", "", ""},       {kISO178, -1, "64.0", "20.0", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(int(c.type)) + "/" + std::to_string(c.method));
        Fixture f(c.type);
        TBendingTestForm& w = *f.window;
        f.series.AddSeries(c.type == kBend1 ? iso5628Curve() : en12089Curve(), true);
        if (w.eCalc)
            w.eCalc->setCurrentIndex(c.method);
        ReportDocument doc;
        ASSERT_TRUE(w.PrepareReport(doc));
        EXPECT_EQ(doc.textsOf("SampleL"), (QStringList{c.L}));
        EXPECT_EQ(doc.textsOf("SampleL1"), (QStringList{c.L1}));
        // Only ISO 5628 has a second length.
        EXPECT_EQ(doc.textsOf("SampleL2"), c.type == kBend1 ? QStringList{c.L2} : QStringList{});
        EXPECT_EQ(doc.textsOf("SampleB"), (QStringList{c.type == kBend1 ? "38.0" : "10.0"}));
        if (c.type == kBend1 && c.method == 1) {
            EXPECT_EQ(doc.textsOf(w.Variant().DataSet + "Sb"), (QStringList{"    13.2"}));
        }
    }
}

// The four-point method without L2 (or with L2 0) has no stiffness: 0.0, as the calculator says.
TEST(BendReport, FourPointBendingWithoutL2GivesZero)
{
    Fixture f(kBend1);
    auto curve = iso5628Curve();
    curve->InfoCenter()->Sample()->setDiameter(0);
    f.series.AddSeries(std::move(curve), true);
    f.window->eCalc->setCurrentIndex(1);
    ReportDocument doc;
    ASSERT_TRUE(f.window->PrepareReport(doc));
    EXPECT_EQ(doc.textsOf(f.window->Variant().DataSet + "Sb"), (QStringList{cell(0)}));
    EXPECT_EQ(doc.textsOf("SampleL2"), (QStringList{" 0.0"}));
}

// With the main chart there, the chart is drawn into the report at 750 × 480 pixels; without
// curves nothing is prepared.
TEST(BendReport, TheChartIsDrawnIntoThePictureAndNothingWithoutCurves)
{
    Fixture f(kBend1);
    TBendingTestForm& w = *f.window;
    ReportDocument doc;
    EXPECT_FALSE(w.PrepareReport(doc));

    PlotChartView chart;
    TSeriesManagerExt series(&chart);
    TestWindowContext context = f.context;
    context.Series = &series;
    TBendingTestForm window(context);
    series.AddSeries(iso5628Curve(), false);
    window.RedrawChart();
    ASSERT_TRUE(window.PrepareReport(doc));
    const auto pictures = doc.itemsOf("ZPic");
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0]->image.size(), QSize(kBendingChartWidth, kBendingChartHeight));
    EXPECT_EQ(doc.textsOf(w.Variant().DataSet + "Sb"), (QStringList{"   219.3"}));
    window.CloseTest();
    series.DeleteAll();
}
