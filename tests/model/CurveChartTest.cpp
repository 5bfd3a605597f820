// Curves drawn by their own RedrawXY on the real chart (offscreen), through the curve manager:
// unit choices, line weight and ticks as the user sees them in the picture.
#include "model/TLineSeriesEXT.h"
#include "model/TSample.h"
#include "model/TSeriesManagerExt.h"
#include "platform/widgets/PlotChartView.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>
#include <qcustomplot.h>

#include <cmath>

namespace {

// Size of the shown chart; the saved PNG must come back at exactly this size.
constexpr int kWidth = 800;
constexpr int kHeight = 600;
// With 4001 points over 20 mm the step is 20/4000 = 0.005 mm, so point 1000 sits at 5 mm.
constexpr int kPoints = 4001;

// Sum of the absolute red, green and blue differences, ignoring alpha: equal colours give 0, pure
// red against black gives 255.
int distance(QRgb a, const QColor& b)
{
    return std::abs(qRed(a) - b.red()) + std::abs(qGreen(a) - b.green())
           + std::abs(qBlue(a) - b.blue());
}

// Counts every pixel within the tolerance of the colour; the default 60 lets anti-aliased line
// edges count as well, and the tests need more than 100 such pixels as proof a curve was drawn.
int pixelsNear(const QImage& image, const QColor& color, int tolerance = 60)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (distance(image.pixel(x, y), color) <= tolerance)
                ++count;
    return count;
}

// Samples every second pixel in both directions (a quarter of the image) and counts distinct RGB
// values; more than 3 means the picture is not blank.
int colourCount(const QImage& image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            colours.insert(image.pixel(x, y));
    return int(colours.size());
}

// A tensile-like curve over 0..20 mm at 0.5 mm/s on a 10 mm x 2 mm bar (20 mm²).
void fillTensile(TLineSeriesEXT& curve, double strength)
{
    TSample* sample = curve.InfoCenter()->Sample();
    sample->setSampleType(TSample::kRectangular);
    sample->setWidth(10.0);
    sample->setThickness(2.0);
    sample->setLength(50.0);
    for (int i = 0; i < kPoints; ++i) {
        // Runs from 0 at i = 0 to exactly 20 at the last point.
        const double s = 20.0 * i / (kPoints - 1);
        // Force rises as 1 - exp(-s/3) up to 18 mm, then falls linearly to 0 at 20 mm; at 5 mm it
        // is strength·(1 - e^(-5/3)).
        const double f = strength * (1 - std::exp(-s / 3)) * (s < 18 ? 1 : (20 - s) / 2);
        // Time is position / 0.5 mm/s, so the last point is at 40 s, the xLast of the time axis
        // choice.
        curve.Add_FPT(f, s, s / 0.5, 0, 0);
    }
}

// The QCustomPlot line that draws a curve (found by the curve's colour).
QCPCurve* lineOf(const PlotChartView& chart, const TLineSeriesEXT& curve)
{
    // Returns the first line-style plottable whose pen has the curve's colour, skipping plottables
    // of other styles; this only finds the right one while curves have distinct colours, which the
    // line-weight test asserts first.
    for (int i = 0; i < chart.plot()->plottableCount(); ++i) {
        auto* c = qobject_cast<QCPCurve*>(chart.plot()->plottable(i));
        if (c && c->lineStyle() == QCPCurve::lsLine && c->pen().color() == curve.Color())
            return c;
    }
    return nullptr;
}

class CurveChart : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The chart must be shown and events processed so the widget has its real size before
        // anything is drawn or rendered.
        chart.resize(kWidth, kHeight);
        chart.show();
        QApplication::processEvents();
    }

    void redrawAll(const QString& bottom, const QString& left)
    {
        // SetChartTitles takes the left title first, the reverse of RedrawXY's bottom-then-left
        // order.
        manager.SetChartTitles(left, bottom);
        for (int i = 0; i < manager.SeriesCount(); ++i)
            manager.getExtSeries(i)->RedrawXY(bottom, left, false, false);
    }

    // Declared first: the chart outlives the manager and its curves.
    PlotChartView chart;
    // The manager gets the chart so that the curves it creates draw on it.
    TSeriesManagerExt manager{&chart};
};

} // namespace

TEST_F(CurveChart, ThreeCurvesInTwoUnitChoicesAreSavedAsPng)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    manager.SetLineWeight(2);
    const double strengths[] = {1000, 1400, 800};
    for (double strength : strengths) {
        manager.CreateSeries(QStringLiteral("S %1").arg(strength), 0);
        fillTensile(*manager.LastExtSeries(), strength);
    }
    chart.setLegendVisible(true);

    struct Choice {
        QString bottom, left, file;
        double xLast;     // drawn X of the last point
        // Stress in MPa is force over the 20 mm² cross-section, hence 1/20 per newton.
        double yScale;    // drawn Y per newton
    };
    const Choice choices[] = {
        {"Position [mm]", "Force [N]", "force-position.png", 20.0, 1.0},
        {"Time [sec]", "Stress [MPa]", "stress-time.png", 40.0, 1.0 / 20.0},
    };
    QImage images[2];
    for (int k = 0; k < 2; ++k) {
        const Choice& c = choices[k];
        redrawAll(c.bottom, c.left);
        EXPECT_EQ(chart.bottomAxisTitle(), c.bottom);
        EXPECT_EQ(chart.leftAxisTitle(), c.left);
        for (int i = 0; i < 3; ++i) {
            const TLineSeriesEXT& curve = *manager.getExtSeries(i);
            // Every point must reach the view, not a thinned subset.
            ASSERT_EQ(curve.SeriesView()->pointCount(), std::size_t(kPoints));
            EXPECT_NEAR(curve.DrawnX().back(), c.xLast, 1e-9);
            // Point 1000 (5 mm) checks that the drawn Y is the force scaled for the chosen unit.
            EXPECT_NEAR(curve.DrawnY()[1000], curve.GetForceValue(1000) * c.yScale, 1e-9);
        }
        const QString path = dir.filePath(c.file);
        ASSERT_TRUE(chart.saveToFile(path)) << chart.errorString().toStdString();
        double lower = 0, upper = 0;
        chart.bottomAxisRange(lower, upper);
        // The upper bound must lie within 98 % to 120 % of the last drawn X, e.g. 19.6 to 24 for
        // 20 mm.
        EXPECT_GE(upper, c.xLast * 0.98) << "the axis follows the unit's values";
        EXPECT_LE(upper, c.xLast * 1.2);
        ASSERT_TRUE(images[k].load(path));
        EXPECT_EQ(images[k].size(), QSize(kWidth, kHeight));
        EXPECT_GT(colourCount(images[k]), 3) << "not a blank picture";
        for (int i = 0; i < 3; ++i)
            EXPECT_GT(pixelsNear(images[k], manager.getExtSeries(i)->Color()), 100)
                << "curve " << i << " in " << c.file.toStdString();
    }
    // The two unit choices must give different pictures.
    EXPECT_NE(images[0], images[1]);
}

TEST_F(CurveChart, LineWeightAndTicksReachTheChart)
{
    manager.SetLineWeight(3);
    manager.CreateSeries(QStringLiteral("a"), 0);
    manager.CreateSeries(QStringLiteral("b"), 0);
    TLineSeriesEXT& a = *manager.getExtSeries(0);
    TLineSeriesEXT& b = *manager.getExtSeries(1);
    fillTensile(a, 1000);
    fillTensile(b, 600);
    ASSERT_NE(a.Color(), b.Color());
    for (TLineSeriesEXT* curve : {&a, &b}) {
        EXPECT_EQ(curve->SeriesView()->lineWidth(), 3);
        ASSERT_NE(lineOf(chart, *curve), nullptr);
        EXPECT_EQ(lineOf(chart, *curve)->pen().width(), 3);
    }
    // A new weight reaches existing curves' pens at once, with no redraw in between.
    manager.SetLineWeight(5);
    for (TLineSeriesEXT* curve : {&a, &b})
        EXPECT_EQ(lineOf(chart, *curve)->pen().width(), 5);

    const QString bottom = QStringLiteral("Position [mm]");
    const QString left = QStringLiteral("Force [N]");
    redrawAll(bottom, left);
    QImage image = chart.renderImage();
    // Baseline for the hidden check below.
    const int aShown = pixelsNear(image, a.Color());
    ASSERT_GT(aShown, 100);
    ASSERT_GT(pixelsNear(image, b.Color()), 100);

    // Unticked: gone from the picture after the next redraw, the other curve stays.
    manager.checkItem(0, false);
    redrawAll(bottom, left);
    EXPECT_FALSE(a.SeriesView()->isVisible());
    EXPECT_FALSE(lineOf(chart, a)->visible());
    image = chart.renderImage();
    // Under a tenth of the baseline, allowing for stray pixels of other curves that fall within
    // tolerance.
    EXPECT_LT(pixelsNear(image, a.Color()), aShown / 10);
    EXPECT_GT(pixelsNear(image, b.Color()), 100);

    // Ticked again: back, with points added while it was hidden.
    a.Add_FPT(1200, 21, 42, 0, 0);
    manager.checkItem(0, true);
    redrawAll(bottom, left);
    EXPECT_TRUE(a.SeriesView()->isVisible());
    EXPECT_TRUE(lineOf(chart, a)->visible());
    EXPECT_EQ(a.SeriesView()->pointCount(), std::size_t(kPoints + 1));
    EXPECT_GT(pixelsNear(chart.renderImage(), a.Color()), 100);
}
