#include "FakeChart.h"

#include "model/TLineSeriesEXT.h"
#include "model/TSample.h"
#include "model/TZTestingSettings.h"
#include "model/calculators/TISO5628.h"
#include "platform/widgets/PlotChartView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace {

struct Reading {
    double force, position, time, extens = 0;
};

void addAll(TLineSeriesEXT& curve, const std::vector<Reading>& readings)
{
    for (const Reading& r : readings)
        curve.Add_FPT(r.force, r.position, r.time, 0, r.extens);
}

void setSample(TLineSeriesEXT& curve, int type, double width, double thickness, double length,
               double diameter = 0)
{
    TSample* s = curve.InfoCenter()->Sample();
    s->setSampleType(type);
    s->setWidth(width);
    s->setThickness(thickness);
    s->setLength(length);
    s->setDiameter(diameter);
}

// Forces rising to a peak of 50 N at 2 mm, then settling at 20 N: positions 0..n-1 mm.
void addPeakThenPlateau(TLineSeriesEXT& curve, int from, int to)
{
    for (int i = from; i < to; ++i)
        curve.Add_FPT(i == 2 ? 50.0 : 20.0 + 0.1 * i, double(i), 0.1 * i, 0, 0);
}

} // namespace

// ---------------------------------------------------------------------------------------
// Axis keys

TEST(LineSeriesDisplay, DerivedKeysByHand)
{
    //  point     0     1     2     3
    //  F [N]     0    10    30    30
    //  x [mm]    0     1     2     4
    //  t [s]     0   0.5     1     1   (point 3: no time has passed)
    const std::vector<Reading> readings{{0, 0, 0}, {10, 1, 0.5}, {30, 2, 1.0}, {30, 4, 1.0}};
    const double pi = std::numbers::pi;
    struct Case {
        const char* key;
        int sampleType;
        double width, thickness, length, diameter, hardness;
        int index;
        double expected;
    };
    const Case cases[] = {
        {"[N/sec]", 0, 10, 2, 50, 0, 4, 2, 40.0},            // (30-10)/(1-0.5)
        {"[N/sec]", 0, 10, 2, 50, 0, 4, 3, 0.0},             // no time passed
        {"[N/sec]", 0, 10, 2, 50, 0, 4, 0, 0.0},             // first point
        {"[mm/sec]", 0, 10, 2, 50, 0, 4, 2, 2.0},            // (2-1)/0.5
        {"[N/min]", 0, 10, 2, 50, 0, 4, 2, 1800.0},          // (30-0)/(1-0)*60
        {"[N/min]", 0, 10, 2, 50, 0, 4, 3, 1800.0},          // against the first point
        {"[Joule]", 0, 10, 2, 50, 0, 4, 2, 0.025},           // (5 + 20) N*mm
        {"[Joule]", 0, 10, 2, 50, 0, 4, 3, 0.085},           // + 30*2 N*mm
        {"[COF]", 0, 10, 2, 50, 0, 4, 2, 7.5},               // 30/4
        {"[COFF]", 0, 10, 2, 50, 0, 4, 2, 7.5},
        {"[COF]", 0, 10, 2, 50, 0, 0, 2, 30.0},              // no normal force: the force
        {"[MPa_]", 0, 10, 2, 50, 0, 4, 2, 56.25},            // 3*30*50/(2*10*2^2)
        {"[MPa_]", 1, 10, 2, 50, 4, 4, 2, 8 * 30 * 50 / (pi * 64)}, // round: 8FL/(pi d^3)
        {"[MPa_]", 0, 0, 2, 50, 0, 4, 2, 0.0},               // no width
        {"[MPa_]", 1, 10, 2, 50, 0, 4, 2, 0.0},              // no diameter
        {"[mm/mm]", 0, 10, 2, 50, 0, 4, 2, 0.0096},          // 6*2*2/50^2
        {"[mm/mm]", 0, 10, 2, 0, 0, 4, 2, 0.0},              // no span
        {"[N/mm]", 0, 10, 2, 50, 0, 4, 2, 3.0},              // 30/10
        {"[N/mm]", 0, 0, 2, 50, 0, 4, 2, 30.0},              // no width: the force
        {"[kN/m]", 0, 10, 2, 50, 0, 4, 2, 0.6},              // 30/50
        {"[kN/m]", 0, 10, 2, 0, 0, 4, 2, 30.0},
    };
    for (const Case& c : cases) {
        TLineSeriesEXT curve;
        addAll(curve, readings);
        setSample(curve, c.sampleType, c.width, c.thickness, c.length, c.diameter);
        curve.InfoCenter()->TestingSettings()->setHardness(c.hardness);
        curve.RedrawXY(QStringLiteral("Position [mm]"), QStringLiteral("Value ") + c.key, false,
                       false);
        ASSERT_EQ(curve.DrawnY().size(), readings.size()) << c.key;
        EXPECT_NEAR(curve.DrawnY()[std::size_t(c.index)], c.expected, 1e-12)
            << c.key << " at " << c.index << " type " << c.sampleType;
        EXPECT_EQ(curve.LeftAxsUnits(), QString::fromLatin1(c.key));
    }
}

// "[N*mm]": the bending stiffness of each point by the ISO 5628 calculator, worked out by hand
// on span L = 50 mm, width w = 10 mm, distance D = 4 mm (the sample's diameter):
//   type 0  F/δ · L³/(3·w) = F/δ · 125000/30      type 1  F/δ · (L/8) · D²/w = F/δ · 10
TEST(LineSeriesDisplay, BendingStiffnessKeyFromTheBendingCalculator)
{
    FakeChart chart;
    TLineSeriesEXT curve(&chart);
    addAll(curve, {{0, 0, 0}, {10, 1, 0.5}, {30, 2, 1.0}, {30, 4, 1.0}});
    setSample(curve, TSample::kWidthByLength, 10, 2, 50, 4);  // a profile with both w and D
    const QString x = QStringLiteral("Deflection [mm]");
    const QString y = QStringLiteral("Stiffness [N*mm]");

    curve.RedrawXY(x, y, false, false);
    const double perN = 125000.0 / 30.0;
    std::vector<double> expected{0.0, 10 * perN, 15 * perN, 7.5 * perN};  // δ = 0: 0
    ASSERT_EQ(curve.DrawnY().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(curve.DrawnY()[i], expected[i], 1e-9) << i;
    EXPECT_EQ(chart.Last->Y, curve.DrawnY());
    EXPECT_EQ(curve.LeftAxsUnits(), QStringLiteral("[N*mm]"));

    // A live point is appended with its own value.
    curve.Add_FPT(50, 5, 1.5, 0, 0);
    curve.RedrawXY(x, y, false, false);
    ASSERT_EQ(curve.DrawnY().size(), 5u);
    EXPECT_NEAR(curve.DrawnY()[4], 10 * perN, 1e-9);
    EXPECT_EQ(chart.Last->appendCalls, 1);

    // Another calculation type redraws with the four-point formula; inversion negates.
    curve.ISO5628()->setCalcType(1);
    curve.RedrawXY(x, y, false, true);
    EXPECT_NEAR(curve.DrawnY()[2], -15 * 10.0, 1e-9);
    EXPECT_NEAR(curve.DrawnY()[3], -7.5 * 10.0, 1e-9);
    EXPECT_EQ(chart.Last->Y, curve.DrawnY());
}

TEST(LineSeriesDisplay, ConverterKeysAndUnknownKeys)
{
    TLineSeriesEXT curve;
    addAll(curve, {{0, 0, 0, 25}, {1000, 5, 1, 25.5}, {-400, 12.5, 2, 26}});
    setSample(curve, 0, 4, 5, 50);
    curve.UC->updateValues();
    for (const QString& key : curve.UC->Keys()) {
        curve.RedrawXY(QStringLiteral("X ") + key, QStringLiteral("Force [N]"), false, false);
        ASSERT_EQ(curve.DrawnX().size(), 3u) << key.toStdString();
        for (int i = 0; i < 3; ++i) {
            double expected = 0;
            curve.UC->getValue(expected, curve.getPoint(i), key);
            EXPECT_NEAR(curve.DrawnX()[std::size_t(i)], expected, 1e-12 * std::max(1.0, std::fabs(expected)))
                << key.toStdString() << " at " << i;
        }
    }

    // Unknown keys draw nothing.
    for (const char* key : {"[furlong]", "[n]"}) {
        FakeChart chart;
        TLineSeriesEXT drawn(&chart);
        addAll(drawn, {{0, 0, 0}, {10, 1, 1}, {20, 2, 2}});
        drawn.RedrawXY(QStringLiteral("Position [mm]"), QString::fromLatin1(key), false, false);
        EXPECT_TRUE(drawn.DrawnY().empty()) << key;
        EXPECT_EQ(chart.Last->pointCount(), 0u) << key;
        double y = 1, x = 1;
        drawn.GetYmax(y, x);
        EXPECT_EQ(y, 0.0);
    }

    // Captions without a key: positions in mm over forces in N.
    TLineSeriesEXT plain;
    addAll(plain, {{0, 0, 0}, {10, 1, 1}});
    plain.RedrawXY(QStringLiteral("Position"), QStringLiteral("Force"), false, false);
    EXPECT_EQ(plain.DrawnX(), (std::vector<double>{0, 1}));
    EXPECT_EQ(plain.DrawnY(), (std::vector<double>{0, 10}));
    EXPECT_EQ(TLineSeriesEXT::GetDataType(QStringLiteral("Stress [MPa] (x)")), QStringLiteral("[MPa]"));
    EXPECT_EQ(TLineSeriesEXT::GetDataType(QStringLiteral("a] b [c")), QString());
}

// ---------------------------------------------------------------------------------------
// Redrawing on a chart

TEST(LineSeriesDisplay, RedrawSkipsAppendsAndRedoes)
{
    FakeChart chart;
    TLineSeriesEXT curve(&chart);
    FakeSeries& s = *chart.Last;
    EXPECT_EQ(curve.Color(), s.Color); // the chart's colour for the curve
    addPeakThenPlateau(curve, 0, 10);
    const QString pos = QStringLiteral("Position [mm]");
    const QString force = QStringLiteral("Force [N]");

    curve.RedrawXY(pos, force, false, false);
    EXPECT_EQ(s.setCalls, 1);
    EXPECT_EQ(s.X.size(), 10u);
    // Fmax (point 2) and the break point (point 9).
    ASSERT_EQ(s.Characteristic.size(), 2u);
    EXPECT_EQ(s.Characteristic[0].y, 50.0);
    EXPECT_EQ(s.Characteristic[1].x, 9.0);
    EXPECT_EQ(s.CharacteristicStyle.pointer, ChartPointerStyle::Diamond);

    // Nothing changed: nothing is done.
    curve.RedrawXY(pos, force, false, false);
    EXPECT_EQ(s.setCalls, 1);
    EXPECT_EQ(s.appendCalls, 0);

    // One more point: only it is handed to the chart.
    curve.Add_FPT(99, 10, 1.0, 0, 0);
    curve.RedrawXY(pos, force, false, false);
    EXPECT_EQ(s.setCalls, 1);
    EXPECT_EQ(s.appendCalls, 1);
    EXPECT_EQ(s.X.size(), 11u);
    EXPECT_EQ(s.Characteristic[0].y, 99.0); // the marks follow

    // A signalled redraw re-places the marks; the line stays as drawn.
    curve.setDrawOptions(TDrawOptions{false, false, true, false, false});
    EXPECT_TRUE(curve.UpdatePending());
    curve.RedrawXY(pos, force, false, false);
    EXPECT_FALSE(curve.UpdatePending());
    ASSERT_EQ(s.Characteristic.size(), 1u);
    EXPECT_EQ(s.Characteristic[0].y, 20.0); // Fmin: the first point

    // Other units, inversion or sample sizes redraw the whole line.
    curve.RedrawXY(QStringLiteral("Strain [%]"), force, false, false);
    EXPECT_EQ(s.setCalls, 2);
    curve.RedrawXY(QStringLiteral("Strain [%]"), force, false, true);
    EXPECT_EQ(s.setCalls, 3);
    curve.InfoCenter()->Sample()->setLength(20);
    curve.RedrawXY(QStringLiteral("Strain [%]"), force, false, true);
    EXPECT_EQ(s.setCalls, 4);
    EXPECT_DOUBLE_EQ(s.X[10], 50.0); // 10 mm of 20 mm

    // A hidden curve hides its series and draws nothing.
    curve.setActive(false);
    curve.Add_FPT(5, 11, 1.1, 0, 0);
    curve.RedrawXY(pos, force, false, false);
    EXPECT_FALSE(s.Visible);
    EXPECT_EQ(s.setCalls, 4);
    curve.setActive(true);
    curve.RedrawXY(pos, force, false, false);
    EXPECT_TRUE(s.Visible);
    EXPECT_EQ(s.X.size(), 12u);
}

TEST(LineSeriesDisplay, GrowingCurveDrawsAsAFullRedraw)
{
    // Appended pieces equal one full drawing, also for keys that look back (rates, work).
    for (const char* key : {"[N/sec]", "[Joule]", "[N/min]", "[%*]", "[MPa]"}) {
        FakeChart chart;
        TLineSeriesEXT live(&chart);
        TLineSeriesEXT whole;
        for (TLineSeriesEXT* c : {&live, &whole})
            setSample(*c, 0, 4, 5, 50);
        const QString x = QStringLiteral("Time [sec]");
        const QString y = QStringLiteral("Y ") + QString::fromLatin1(key);
        for (int step = 0; step < 5; ++step) {
            for (int i = step * 7; i < step * 7 + 7; ++i) {
                const double f = 100 * std::sin(i / 5.0) + i;
                live.Add_FPT(f, 0.1 * i, 0.05 * i, 0, 25 + 0.01 * i);
                whole.Add_FPT(f, 0.1 * i, 0.05 * i, 0, 25 + 0.01 * i);
            }
            live.RedrawXY(x, y, true, true);
        }
        whole.RedrawXY(x, y, true, true);
        EXPECT_EQ(chart.Last->setCalls, 1) << key;
        EXPECT_EQ(chart.Last->appendCalls, 4) << key;
        ASSERT_EQ(chart.Last->Y.size(), whole.DrawnY().size()) << key;
        for (std::size_t i = 0; i < whole.DrawnY().size(); ++i) {
            EXPECT_NEAR(chart.Last->Y[i], whole.DrawnY()[i], 1e-9) << key << " at " << i;
            EXPECT_EQ(chart.Last->X[i], whole.DrawnX()[i]); // time never inverted
        }
    }
}

TEST(LineSeriesDisplay, InversionTimeAxisAndMarks)
{
    FakeChart chart;
    TLineSeriesEXT curve(&chart);
    FakeSeries& s = *chart.Last;
    addAll(curve, {{0, 0, 0}, {5, 1, 1}});
    curve.RedrawXY(QStringLiteral("Time [sec]"), QStringLiteral("Force [N]"), true, true);
    EXPECT_EQ(s.X, (std::vector<double>{0, 1}));  // time is never inverted
    EXPECT_EQ(s.Y, (std::vector<double>{0, -5})); // force negated
    EXPECT_TRUE(curve.IsXinv());
    EXPECT_TRUE(s.Characteristic.empty()); // two points: no characteristic points

    addAll(curve, {{20, 2, 2}, {10, 3, 3}, {15, 4, 4}});
    // Position markers as diagonal crosses, at their points' drawn values.
    curve.genPeaksList(2, 0);
    curve.RedrawXY(QStringLiteral("Time [sec]"), QStringLiteral("Force [N]"), true, true);
    ASSERT_EQ(s.Markers.size(), 2u); // peak at 2, valley at 3
    EXPECT_EQ(s.Markers[0].y, -20.0);
    EXPECT_EQ(s.MarkerStyle.pointer, ChartPointerStyle::DiagonalCross);
    EXPECT_EQ(s.MarkerStyle.size, 5);

    // Named markers take their place, as crosses of size 10.
    curve.addNamedMarkerbyIdx(QStringLiteral("A"), 4, QStringLiteral("[mm]"));
    curve.RedrawXY(QStringLiteral("Time [sec]"), QStringLiteral("Force [N]"), true, true);
    ASSERT_EQ(s.Markers.size(), 1u);
    EXPECT_EQ(s.Markers[0].x, 4.0);
    EXPECT_EQ(s.MarkerStyle.pointer, ChartPointerStyle::Cross);
    EXPECT_EQ(s.MarkerStyle.size, 10);

    // Colour, width and title reach the chart.
    curve.setColor(Qt::blue);
    curve.setPenwidth(3);
    curve.setSeriesName(QStringLiteral("S1"));
    EXPECT_EQ(s.Color, QColor(Qt::blue));
    EXPECT_EQ(s.Width, 3);
    EXPECT_EQ(s.Title, QStringLiteral("S1"));
}

TEST(LineSeriesDisplay, DrawsOnThePlotChart)
{
    PlotChartView view;
    TLineSeriesEXT curve(&view);
    addPeakThenPlateau(curve, 0, 20);
    curve.RedrawXY(QStringLiteral("Position [mm]"), QStringLiteral("Force [N]"), false, false);
    addPeakThenPlateau(curve, 20, 40);
    curve.RedrawXY(QStringLiteral("Position [mm]"), QStringLiteral("Force [N]"), false, false);
    ASSERT_NE(curve.SeriesView(), nullptr);
    EXPECT_EQ(curve.SeriesView()->pointCount(), 40u);
    EXPECT_EQ(curve.SeriesView()->characteristicPointCount(), 2u);
    EXPECT_EQ(view.seriesCount(), 1);
}

// Scan limits set before the curve reaches their start: the range holds no point yet, so the
// maximum and break marks wait for it rather than standing on point 0. On the recording chart
// and on the real one.
TEST(LineSeriesScanLimits, NoRangeMarksUntilTheRangeHasAPoint)
{
    FakeChart fake;
    PlotChartView plot;
    for (ChartView* chart : {static_cast<ChartView*>(&fake), static_cast<ChartView*>(&plot)}) {
        TLineSeriesEXT curve(chart);
        curve.setScanLimits(5, 20, 0, "mm");
        addPeakThenPlateau(curve, 0, 4);
        curve.RedrawXY(QStringLiteral("x [mm]"), QStringLiteral("F [N]"), false, false);
        ASSERT_NE(curve.SeriesView(), nullptr);
        EXPECT_EQ(curve.SeriesView()->pointCount(), 4u);
        EXPECT_EQ(curve.SeriesView()->characteristicPointCount(), 0u);

        // The largest absolute force ignores the range: its mark stands.
        TDrawOptions options = curve.DrawOptions();
        options.FShowFmaxAbs = true;
        curve.setDrawOptions(options);
        curve.RedrawXY(QStringLiteral("x [mm]"), QStringLiteral("F [N]"), false, false);
        EXPECT_EQ(curve.SeriesView()->characteristicPointCount(), 1u);

        addPeakThenPlateau(curve, 4, 12);
        curve.RedrawXY(QStringLiteral("x [mm]"), QStringLiteral("F [N]"), false, false);
        EXPECT_EQ(curve.SeriesView()->characteristicPointCount(), 3u);
        if (chart != &fake)
            continue;
        // Where the marks stand: the range's maximum and its end both at the last point
        // (11 mm) until the range ends, the peak of the whole curve at 2 mm.
        const auto& marks = fake.Last->Characteristic;
        ASSERT_EQ(marks.size(), 3u);
        EXPECT_DOUBLE_EQ(marks[0].x, 11.0);
        EXPECT_DOUBLE_EQ(marks[1].x, 2.0);
        EXPECT_DOUBLE_EQ(marks[2].x, 11.0);
    }
}

// ---------------------------------------------------------------------------------------
// Display values

TEST(LineSeriesDisplay, DisplayValues)
{
    TLineSeriesEXT curve;
    double y = 7, x = 7;
    curve.GetYmax(y, x);
    EXPECT_EQ(y, 0.0);
    EXPECT_EQ(curve.GetYmean(), 0.0);

    //                 0        1          2        3       4
    addAll(curve, {{1.25, 0, 0}, {-8.125, 1, 1}, {6.004, 2, 2}, {3.05, 3, 3}, {2.5, 4.125, 4}});
    curve.RedrawXY(QStringLiteral("x [mm]"), QStringLiteral("y [N]"), false, false);
    curve.GetYmax(y, x);
    EXPECT_DOUBLE_EQ(y, 6.0); // largest signed Y
    EXPECT_DOUBLE_EQ(x, 2.0);
    curve.GetYmin(y, x);
    EXPECT_DOUBLE_EQ(y, 1.2); // least |Y|, 1 decimal, half to even
    EXPECT_DOUBLE_EQ(x, 0.0);
    curve.GetYStart(y, x);
    EXPECT_DOUBLE_EQ(y, 1.2);
    curve.GetYbreak(y, x);
    EXPECT_DOUBLE_EQ(y, 2.5);
    EXPECT_DOUBLE_EQ(x, 4.12); // half to even
    EXPECT_DOUBLE_EQ(curve.GetYmean(), std::nearbyint((1.25 - 8.125 + 6.004 + 3.05 + 2.5) / 5 * 100) / 100);

    // Scan limits 1..3 mm: largest |Y| of the range, its start and end.
    curve.setScanLimits(1, 3, 0, "mm");
    curve.GetYmax(y, x);
    EXPECT_DOUBLE_EQ(y, -8.12); // largest |Y|, half to even
    EXPECT_DOUBLE_EQ(x, 1.0);
    curve.GetYStart(y, x);
    EXPECT_DOUBLE_EQ(x, 1.0);
    curve.GetYbreak(y, x);
    EXPECT_DOUBLE_EQ(x, 3.0);
    EXPECT_DOUBLE_EQ(curve.GetYmean(), std::nearbyint((-8.125 + 6.004 + 3.05) / 3 * 100) / 100);
    // A range of two values: the series' largest Y.
    curve.setScanLimits(3, 4, 0, "mm");
    EXPECT_DOUBLE_EQ(curve.GetYmean(), 6.0);
}

// ---------------------------------------------------------------------------------------
// Scan limits

TEST(LineSeriesScanLimits, FollowAGrowingCurve)
{
    // Set before any point: nothing qualifies until the start is reached, never point 0.
    TLineSeriesEXT before;
    before.setScanLimits(5, 20, 0, "mm");
    EXPECT_TRUE(before.ALimits());
    addPeakThenPlateau(before, 0, 4);
    EXPECT_EQ(before.GetFmaxPoint(), TTestPoint{}); // the 50 N at 2 mm lies before the range
    EXPECT_EQ(before.GetStartPoint(), TTestPoint{});
    EXPECT_EQ(before.GetFmean(), 0.0);
    addPeakThenPlateau(before, 4, 12);
    EXPECT_EQ(before.GetStartPoint().id, 5);
    EXPECT_EQ(before.GetBreakPoint().id, 11); // the end not reached yet: up to the last point
    EXPECT_EQ(before.GetFmaxPoint().id, 11);
    EXPECT_DOUBLE_EQ(before.x1(), 5.0);
    addPeakThenPlateau(before, 12, 30);
    EXPECT_EQ(before.GetBreakPoint().id, 20);
    EXPECT_DOUBLE_EQ(before.x2(), 20.0);
    EXPECT_EQ(before.EndScanPoint().id, 20);

    // Set while growing, then repeated: the same call on more points locates again.
    TLineSeriesEXT during;
    addPeakThenPlateau(during, 0, 8);
    during.setScanLimits(5, 20, 0, "[mm]");
    EXPECT_EQ(during.GetBreakPoint().id, 7);
    addPeakThenPlateau(during, 8, 30);
    during.setScanLimits(5, 20, 0, "[mm]");
    EXPECT_EQ(during.EndScanPoint().id, 20);
    EXPECT_EQ(during.GetBreakPoint().id, 20);

    // Set after: the same call again changes nothing.
    TLineSeriesEXT after;
    addPeakThenPlateau(after, 0, 30);
    after.RedrawXY(QString(), QString(), false, false);
    after.setScanLimits(5, 20, 0, "mm");
    after.RedrawXY(QString(), QString(), false, false);
    after.setScanLimits(5, 20, 0, "mm");
    EXPECT_FALSE(after.UpdatePending());
    EXPECT_EQ(after.GetStartPoint().id, 5);
    EXPECT_EQ(after.GetBreakPoint().id, 20);
    // x1 + len.
    after.setScanLimits(5, 0, 10, "mm");
    EXPECT_EQ(after.GetBreakPoint().id, 15);
    // Off with three zeros, on again with the earlier limits.
    after.setScanLimits(0, 0, 0, "mm");
    EXPECT_FALSE(after.ALimits());
    EXPECT_EQ(after.GetBreakPoint().id, 29);
    after.setScanLimits(5, 20, 0, "mm");
    EXPECT_TRUE(after.ALimits());
    EXPECT_EQ(after.GetBreakPoint().id, 20);
    // An end before the start: up to the last point.
    after.setScanLimits(20, 5, 0, "mm");
    EXPECT_EQ(after.GetStartPoint().id, 20);
    EXPECT_EQ(after.GetBreakPoint().id, 29);
    // In percent of the sample length.
    setSample(after, 0, 10, 1, 50);
    after.setScanLimits(10, 20, 0, "%");
    EXPECT_EQ(after.GetStartPoint().id, 5);
    EXPECT_EQ(after.GetBreakPoint().id, 10);
    EXPECT_DOUBLE_EQ(after.x2(), 10.0);

    // Writing x1 and x2 locates by position in mm; the same value does nothing.
    after.RedrawXY(QString(), QString(), false, false);
    after.setx1(after.x1());
    EXPECT_FALSE(after.UpdatePending());
    after.setx1(3);
    after.setx2(7.5);
    EXPECT_TRUE(after.UpdatePending());
    EXPECT_EQ(after.GetStartPoint().id, 3);
    EXPECT_EQ(after.GetBreakPoint().id, 8);
    EXPECT_DOUBLE_EQ(after.x2(), 7.5);
    // ... and a later setScanLimits with the earlier limits applies them again.
    after.setScanLimits(10, 20, 0, "%");
    EXPECT_EQ(after.GetStartPoint().id, 5);
}

// ---------------------------------------------------------------------------------------
// Drawn values computed without drawing (exports of hidden curves)

TEST(LineSeriesDisplay, ComputedDrawnValuesEqualTheDrawingInBlocksAndLeaveItAlone)
{
    TLineSeriesEXT curve;
    setSample(curve, 0, 10, 2, 50);
    for (int i = 0; i < 11; ++i)
        curve.Add_FPT(100.0 * i - 3.0 * i * i, 0.5 * i, 0.2 * i, 0, 0.01 * i);
    curve.RedrawXY(QStringLiteral("Position [mm]"), QStringLiteral("Force [N]"), false, false);
    const std::vector<double> drawnX = curve.DrawnX();

    // Work continues from block to block; time is never inverted; unknown keys give nothing.
    const char* captions[][2] = {{"Work [Joule]", "Stress [MPa]"}, {"Time [sec]", "Force [kN]"},
                                 {"Strain [%]", "F/width [N/mm]"}};
    for (const auto& [x, y] : captions) {
        std::vector<double> xs, ys;
        int expectedFirst = 0;
        ASSERT_TRUE(curve.ComputeDrawnValues(
            QString::fromLatin1(x), QString::fromLatin1(y), true, true,
            [&](int first, std::span<const double> bx, std::span<const double> by) {
                EXPECT_EQ(first, expectedFirst);
                EXPECT_LE(bx.size(), 4u);
                expectedFirst += int(bx.size());
                xs.insert(xs.end(), bx.begin(), bx.end());
                ys.insert(ys.end(), by.begin(), by.end());
            },
            4));
        TLineSeriesEXT twin;
        setSample(twin, 0, 10, 2, 50);
        for (int i = 0; i < curve.PointsCount(); ++i)
            twin.AddStoredPoint(curve.getPoint(i));
        twin.RedrawXY(QString::fromLatin1(x), QString::fromLatin1(y), true, true);
        EXPECT_EQ(xs, twin.DrawnX()) << x;
        EXPECT_EQ(ys, twin.DrawnY()) << y;
    }
    EXPECT_EQ(curve.DrawnX(), drawnX);
    EXPECT_EQ(curve.BottomAxsUnits(), QStringLiteral("[mm]"));

    int calls = 0;
    EXPECT_FALSE(curve.ComputeDrawnValues(QStringLiteral("x [nonsense]"), QString(), false, false,
                                          [&](int, std::span<const double>, std::span<const double>) { ++calls; }));
    EXPECT_EQ(calls, 0);
}

// ---------------------------------------------------------------------------------------
// Display values and drawn values of a growing curve

namespace {

// The display values as a plain scan of the drawn values finds them: the range of the scan
// limits (or all drawn points), the first point of equal values; a range of two points or
// fewer shows the largest Y of all as its mean. (The scan limits of these tests never start at
// point 0, so a start at point 0 is one not reached yet.)
struct ShownValues {
    double maxY = 0, maxX = 0, minY = 0, minX = 0, startY = 0, startX = 0, breakY = 0,
           breakX = 0, mean = 0;
    bool operator==(const ShownValues&) const = default;
};

void PrintTo(const ShownValues& v, std::ostream* os)
{
    *os << "max " << v.maxY << " @" << v.maxX << ", min " << v.minY << " @" << v.minX
        << ", start " << v.startY << " @" << v.startX << ", break " << v.breakY << " @"
        << v.breakX << ", mean " << v.mean;
}

ShownValues shown(const TLineSeriesEXT& curve)
{
    ShownValues v;
    curve.GetYmax(v.maxY, v.maxX);
    curve.GetYmin(v.minY, v.minX);
    curve.GetYStart(v.startY, v.startX);
    curve.GetYbreak(v.breakY, v.breakX);
    v.mean = curve.GetYmean();
    return v;
}

ShownValues scanned(const TLineSeriesEXT& curve)
{
    const std::vector<double> xs = curve.DrawnX();
    const std::vector<double> ys = curve.DrawnY();
    auto r2 = [](double v) { return std::nearbyint(v * 100) / 100; };
    auto r1 = [](double v) { return std::nearbyint(v * 10) / 10; };
    int first = 0, last = int(ys.size()) - 1;
    ShownValues v;
    if (curve.ALimits()) {
        first = curve.GetStartPoint().id;
        last = curve.GetBreakPoint().id;
        if (last - first < 2)
            v.mean = r2(*std::max_element(ys.begin(), ys.end()));
        if (first == 0)
            return v;
    }
    int max = first, min = first;
    double sum = 0;
    for (int i = first; i <= last; ++i) {
        const bool larger = curve.ALimits() || curve.MaxByMagnitude() ? std::fabs(ys[i]) > std::fabs(ys[max])
                                                                      : ys[i] > ys[max];
        if (larger)
            max = i;
        if (std::fabs(ys[i]) < std::fabs(ys[min]))
            min = i;
        sum += ys[i];
    }
    v = {r2(ys[max]), r2(xs[max]), r1(ys[min]), r2(xs[min]), r1(ys[first]), r2(xs[first]),
         r2(ys[last]), r2(xs[last]), last - first < 2 ? v.mean : r2(sum / (last - first + 1))};
    return v;
}

} // namespace

// Shown at every refresh of a live test: each refresh reads only the points drawn since the
// last one, and answers as a scan over all drawn points would, whatever happened between
// (growth across blocks of points, a range that starts or ends meanwhile, new sample sizes,
// other captions or inversion).
TEST(LineSeriesDisplay, DisplayValuesOfAGrowingCurveFollowEveryChange)
{
    struct Case {
        const char* x;
        const char* y;
        bool inverted;
        double scanFrom, scanTo; // mm; 0, 0: no scan limits
        bool maxByMagnitude = false;
    };
    const Case cases[] = {
        {"Position [mm]", "Force [N]", false, 0, 0},
        {"Strain [%]", "Stress [MPa]", true, 0, 0},
        {"Time [sec]", "Work [Joule]", false, 0, 0},
        {"Position [mm]", "Rate [N/sec]", true, 0, 0},
        {"Position [mm]", "Force [N]", false, 3, 16},  // start, then end, reached while growing
        {"Work [Joule]", "Stress [MPa]", true, 9, 0},  // the end never reached
        {"Position [mm]", "Force [N]", true, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.x) + " / " + c.y);
        TLineSeriesEXT curve;
        setSample(curve, 0, 10, 2, 50);
        curve.setMaxByMagnitude(c.maxByMagnitude);
        if (c.scanFrom != 0)
            curve.setScanLimits(c.scanFrom, c.scanTo, 0, "mm");
        const QString x = QString::fromLatin1(c.x);
        const QString y = QString::fromLatin1(c.y);
        for (int step = 0; step < 8; ++step) {
            // 700 points a step: the steps end inside blocks of points, and cross them.
            for (int i = step * 700; i < (step + 1) * 700; ++i)
                curve.Add_FPT(400 * std::sin(i / 900.0) + 3 * std::sin(i * 0.7), 0.004 * i,
                              0.01 * i, 0, 0.002 * i);
            curve.RedrawXY(x, y, c.inverted, c.inverted);
            EXPECT_EQ(shown(curve), scanned(curve)) << "step " << step;
            if (step == 3) {
                // New sizes before the next drawing: shown at once, for every point.
                curve.InfoCenter()->Sample()->setWidth(12.5);
                EXPECT_EQ(shown(curve), scanned(curve)) << "new sizes";
            }
            if (step == 5) {
                // Other captions and inversion, then back at the next step.
                curve.RedrawXY(QStringLiteral("Time [sec]"), QStringLiteral("Force [kN]"), !c.inverted, false);
                EXPECT_EQ(shown(curve), scanned(curve)) << "other captions";
            }
        }
        // A shorter range from the same start.
        if (c.scanFrom != 0) {
            curve.setScanLimits(c.scanFrom, c.scanFrom + 2, 0, "mm");
            EXPECT_EQ(shown(curve), scanned(curve)) << "shorter range";
        }
    }
}

// A live curve's new points drawn on their own carry on the work and the rates exactly where
// the points before them left off, however far into the curve they are.
TEST(LineSeriesDisplay, DrawnValuesLateInALongCurveEqualThoseOfTheWholeDrawing)
{
    FakeChart chart;
    TLineSeriesEXT live(&chart);
    setSample(live, 0, 10, 2, 50);
    for (int step = 0; step < 6; ++step) {
        for (int i = step * 613; i < (step + 1) * 613; ++i)
            live.Add_FPT(250 * std::sin(i / 300.0) + 0.37 * i, 0.0031 * i, 0.002 * i, 0, 0);
        live.RedrawXY(QStringLiteral("Work [Joule]"), QStringLiteral("Rate [N/sec]"), false, true);
    }
    EXPECT_EQ(chart.Last->setCalls, 1);
    EXPECT_EQ(chart.Last->X, live.DrawnX());
    EXPECT_EQ(chart.Last->Y, live.DrawnY());
    for (int i : {0, 255, 256, 257, 1000, 3677}) {
        double x = 0, y = 0;
        ASSERT_TRUE(live.DrawnPoint(i, x, y));
        EXPECT_EQ(x, live.DrawnX()[std::size_t(i)]) << i;
        EXPECT_EQ(y, live.DrawnY()[std::size_t(i)]) << i;
    }
    // The work of the whole curve, as the curve sums it.
    EXPECT_DOUBLE_EQ(live.DrawnX().back(), live.GetWork(0));
}
