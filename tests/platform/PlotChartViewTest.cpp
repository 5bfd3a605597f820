/*
 * Exercises PlotChartView, a chart widget built on QCustomPlot, through its own API and by
 * inspecting the inner plot and the rendered pixels. Each fixture test gets a fresh 800 by 600
 * chart that is shown, with pending events processed, before it runs. Helpers build synthetic
 * tensile curves and count pixels close to a colour. Series come back as owned views whose
 * lifetime is tested apart from the chart's. Mouse and wheel events go straight to the inner plot
 * widget, so the chart reacts as it would to a user.
 */
#include "platform/widgets/PlotChartView.h"

#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <qcustomplot.h>

#include <cmath>

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;

// A synthetic tensile curve: position in mm, force in N, time in s.
struct Curve {
    std::vector<double> position, force, time;
};

// Spreads n samples evenly over 0 to 20 mm, so n must be at least 2, or the first position is 0/0.
// Force rises as strength·(1 − e^(−s/3)) and from 18 mm falls linearly to zero at 20. For strength
// 1000, s = 3 gives about 632 N and s = 19 about 499 N. Time is s / 0.5, so it runs from 0 to 40
// s.
Curve tensileCurve(double strength, std::size_t n)
{
    Curve c;
    for (std::size_t i = 0; i < n; ++i) {
        const double s = 20.0 * double(i) / double(n - 1);
        c.position.push_back(s);
        c.force.push_back(strength * (1 - std::exp(-s / 3)) * (s < 18 ? 1 : (20 - s) / 2));
        c.time.push_back(s / 0.5);
    }
    return c;
}

// Sum of the absolute red, green and blue differences, from 0 to 765; alpha is ignored.
int distance(QRgb a, const QColor& b)
{
    return std::abs(qRed(a) - b.red()) + std::abs(qGreen(a) - b.green()) + std::abs(qBlue(a) - b.blue());
}

// Visits every pixel. The default tolerance of 60 lets antialiased edges of a line still count as
// its colour.
int pixelsNear(const QImage& image, const QColor& color, int tolerance = 60)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (distance(image.pixel(x, y), color) <= tolerance)
                ++count;
    return count;
}

// Samples every second pixel in both directions, a quarter of the image, which is enough to tell a
// picture with content from a flat one.
int colourCount(const QImage& image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            colours.insert(image.pixel(x, y));
    return int(colours.size());
}

class ChartFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        chart.resize(kWidth, kHeight);
        chart.show();
        // Processes the pending show and resize events before any test maps plot coordinates to
        // pixels or renders.
        QApplication::processEvents();
    }
    PlotChartView chart;
};

}  // namespace

TEST_F(ChartFixture, ThreeCurvesInTwoUnitChoicesAreSavedAsPng)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Three curves of very different lengths, 5000, 30000 and 200000 points, share one chart.
    const std::vector<Curve> curves = {tensileCurve(1000, 5000), tensileCurve(1400, 30000),
                                       tensileCurve(800, 200000)};
    // Each view is owned here; the palette test below shows that freeing a view takes its series
    // off the chart, so these must live until the pictures are checked.
    std::vector<std::unique_ptr<ChartSeriesView>> series;
    for (std::size_t i = 0; i < curves.size(); ++i) {
        series.push_back(chart.createSeries());
        series.back()->setTitle(QStringLiteral("Sample %1").arg(i + 1));
        series.back()->setLineWidth(2);
    }
    chart.setLegendVisible(true);

    // First unit choice: force over position.
    chart.setBottomAxisTitle(QStringLiteral("Position [mm]"));
    chart.setLeftAxisTitle(QStringLiteral("Force [N]"));
    for (std::size_t i = 0; i < curves.size(); ++i) {
        series[i]->setPoints(curves[i].position, curves[i].force);
        const auto top = std::max_element(curves[i].force.begin(), curves[i].force.end());
        const std::size_t at = std::size_t(top - curves[i].force.begin());
        // Marks the force maximum and the end point (20, 0) of each curve.
        series[i]->setCharacteristicPoints({{curves[i].position[at], *top}, {20, 0}}, ChartMarkStyle{});
    }
    const QString first = dir.filePath(QStringLiteral("units-a.png"));
    ASSERT_TRUE(chart.saveToFile(first)) << chart.errorString().toStdString();

    // Second unit choice: stress over time (area 20 mm²), so other titles and other values.
    chart.setBottomAxisTitle(QStringLiteral("Time [sec]"));
    chart.setLeftAxisTitle(QStringLiteral("Stress [MPa]"));
    for (std::size_t i = 0; i < curves.size(); ++i) {
        std::vector<double> stress;
        for (double f : curves[i].force)
            stress.push_back(f / 20);
        series[i]->setPoints(curves[i].time, stress);
        // An empty list clears the marks set for the first unit choice.
        series[i]->setCharacteristicPoints({}, ChartMarkStyle{});
    }
    const QString second = dir.filePath(QStringLiteral("units-b.png"));
    ASSERT_TRUE(chart.saveToFile(second));

    double lower = 0, upper = 0;
    // Time runs to 40 s in the second choice against 20 mm in the first, so an upper bound of 39
    // to 45 shows that the range followed the new values.
    chart.bottomAxisRange(lower, upper);
    EXPECT_GE(upper, 39.0) << "auto scale follows the new unit's values";
    EXPECT_LE(upper, 45.0);

    QImage images[2];
    for (int k = 0; k < 2; ++k) {
        ASSERT_TRUE(images[k].load(k == 0 ? first : second));
        EXPECT_EQ(images[k].size(), QSize(kWidth, kHeight));
        // More than three colours rules out a blank or flat picture.
        EXPECT_GT(colourCount(images[k]), 3);
        // Each series must leave more than 100 pixels of its own colour in both pictures.
        for (std::size_t i = 0; i < series.size(); ++i)
            EXPECT_GT(pixelsNear(images[k], series[i]->color()), 100)
                << "curve " << i << " in picture " << k;
    }
    EXPECT_NE(images[0], images[1]);
}

TEST_F(ChartFixture, SavesJpegAndPdfAndRefusesWhatItCannotWrite)
{
    auto s = chart.createSeries();
    const Curve c = tensileCurve(500, 1000);
    s->setPoints(c.position, c.force);
    QTemporaryDir dir;

    const QString jpeg = dir.filePath(QStringLiteral("chart.jpg"));
    // The explicit 400 by 300 size overrides the widget's 800 by 600.
    ASSERT_TRUE(chart.saveToFile(jpeg, 400, 300));
    QImage image(jpeg);
    EXPECT_EQ(image.size(), QSize(400, 300));

    const QString pdf = dir.filePath(QStringLiteral("chart.pdf"));
    ASSERT_TRUE(chart.saveToFile(pdf)) << chart.errorString().toStdString();
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // A PDF file starts with the bytes "%PDF".
    EXPECT_TRUE(file.read(5).startsWith("%PDF"));
    file.close();
    // Only chart.jpg and chart.pdf may remain, so the writer must leave no intermediate file
    // behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2) << "no temporary file left";

    // A failed write leaves the old picture whole.
    const QString keep = dir.filePath(QStringLiteral("keep.wmf"));
    {
        QFile old(keep);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    // The .wmf target is refused with an error text, and the file already there keeps its three
    // bytes.
    EXPECT_FALSE(chart.saveToFile(keep));
    EXPECT_FALSE(chart.errorString().isEmpty());
    QFile old(keep);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("old"));
    // A path into a directory that does not exist also fails.
    EXPECT_FALSE(chart.saveToFile(dir.filePath(QStringLiteral("missing/chart.png"))));
}

TEST_F(ChartFixture, SeriesTakeFreePaletteColoursAndLeaveTheChartWithTheirView)
{
    auto a = chart.createSeries();
    auto b = chart.createSeries();
    auto c = chart.createSeries();
    // The first three series take the first palette colours in order.
    EXPECT_EQ(a->color(), QColor(0xFF0000));
    EXPECT_EQ(b->color(), QColor(0x000080));
    EXPECT_EQ(c->color(), QColor(0x008080));
    EXPECT_EQ(chart.seriesCount(), 3);

    // Freeing the view takes the series off the chart and frees its colour. The next series then
    // gets that colour back rather than the fourth one.
    b.reset();  // the curve is freed: its series leaves the chart and its colour is free again
    EXPECT_EQ(chart.seriesCount(), 2);
    auto d = chart.createSeries();
    EXPECT_EQ(d->color(), QColor(0x000080));

    // Removing all series detaches the views, but a stays a valid object.
    chart.removeAllSeries();
    EXPECT_EQ(chart.seriesCount(), 0);
    EXPECT_FALSE(a->isOnChart());
    // Views of removed series stay usable and do nothing on the chart.
    a->setPoints(std::vector<double>{1, 2}, std::vector<double>{3, 4});
    a->appendPoints(std::vector<double>{3}, std::vector<double>{5});
    a->setMarkerPoints({{1, 3}}, ChartMarkStyle{ChartPointerStyle::Cross, 10});
    a->setVisible(false);
    a->removeFromChart();
    // The view keeps its own data after removal: two points set plus one appended give 3.
    EXPECT_EQ(a->pointCount(), 3u);
    // None of the calls above added anything to the plot.
    EXPECT_EQ(chart.plot()->plottableCount(), 0);
}

TEST(PlotChartView, SeriesOutliveTheirChart)
{
    std::unique_ptr<ChartSeriesView> orphan;
    {
        // The chart is destroyed inside this block while the view outlives it; later calls on the
        // view must not reach the chart.
        PlotChartView chart;
        orphan = chart.createSeries();
        orphan->setPoints(std::vector<double>{1, 2}, std::vector<double>{3, 4});
    }
    EXPECT_FALSE(orphan->isOnChart());
    orphan->setTitle(QStringLiteral("after"));
    orphan->appendPoints(std::vector<double>{3}, std::vector<double>{5});
}

TEST_F(ChartFixture, LiveAppendsDrawTheSameCopyAsOneFullSet)
{
    const std::size_t n = 120000;
    std::vector<double> x(n), y(n);
    for (std::size_t i = 0; i < n; ++i) {
        // The sine term makes x run back and forth, so keys are not monotonic, and the ramp makes
        // the path differ on each pass.
        x[i] = std::sin(double(i) / 5000) * 3 + double(i) / n;
        y[i] = std::cos(double(i) / 700) * 50;
    }
    // Small live steps; a set of a first part followed by large blocks, without and with the
    // total told (a full redraw handed over block by block); one set of everything.
    auto live = chart.createSeries();
    auto blocks = chart.createSeries();
    auto parts = chart.createSeries();
    auto whole = chart.createSeries();
    // Live mode: 120 appends of 1000 points each.
    for (std::size_t at = 0; at < n; at += 1000)
        live->appendPoints(std::span(x).subspan(at, 1000), std::span(y).subspan(at, 1000));
    // First 9000 points, then blocks of 50000 starting at 9000, 59000 and 109000; the last block
    // is clipped to 11000, for 120000 in all.
    blocks->setPoints(std::span(x).first(9000), std::span(y).first(9000));
    for (std::size_t at = 9000; at < n; at += 50000) {
        const std::size_t count = std::min<std::size_t>(50000, n - at);
        blocks->appendPoints(std::span(x).subspan(at, count), std::span(y).subspan(at, count));
    }
    // Same first part, but the total n is given up front, followed by one append of the remaining
    // 111000 points.
    parts->setFirstPoints(std::span(x).first(9000), std::span(y).first(9000), n);
    parts->appendPoints(std::span(x).subspan(9000), std::span(y).subspan(9000));
    whole->setPoints(x, y);
    EXPECT_EQ(live->pointCount(), n);
    EXPECT_EQ(blocks->pointCount(), n);
    EXPECT_EQ(parts->pointCount(), n);

    // Each series is a line and two sets of marks.
    auto* b = qobject_cast<QCPCurve*>(chart.plot()->plottable(9));
    ASSERT_TRUE(b);
    // The drawn line holds fewer than a quarter of the points, so the chart draws a reduced copy.
    EXPECT_LT(b->data()->size(), int(n / 4));
    for (int plottable : {0, 3, 6}) {
        SCOPED_TRACE(plottable);
        auto* a = qobject_cast<QCPCurve*>(chart.plot()->plottable(plottable));
        ASSERT_TRUE(a);
        ASSERT_EQ(a->data()->size(), b->data()->size());
        for (int i = 0; i < a->data()->size(); ++i) {
            const QCPCurveData& p = *(a->data()->constBegin() + i);
            const QCPCurveData& q = *(b->data()->constBegin() + i);
            // Every point, including its curve parameter t, must match the full set's copy. Any
            // order of appends must therefore reduce the data the same way.
            ASSERT_TRUE(p.t == q.t && p.key == q.key && p.value == q.value) << i;
        }
    }
}

TEST_F(ChartFixture, MarksAndLegendFollowTheSeries)
{
    auto s = chart.createSeries();
    s->setTitle(QStringLiteral("Sample 1"));
    s->setPoints(std::vector<double>{0, 1, 2, 3}, std::vector<double>{0, 5, 3, 8});
    s->setCharacteristicPoints({{3, 8}}, ChartMarkStyle{});
    s->setMarkerPoints({{1, 5}, {2, 3}}, ChartMarkStyle{ChartPointerStyle::DiagonalCross, 5});
    EXPECT_EQ(s->characteristicPointCount(), 1u);
    EXPECT_EQ(s->markerPointCount(), 2u);

    chart.setLegendVisible(true);
    EXPECT_TRUE(chart.legendVisible());
    // Three plottables exist, yet only the line has a legend entry.
    ASSERT_EQ(chart.plot()->legend->itemCount(), 1) << "marks stay out of the legend";
    // Hiding a series removes it from the legend, and showing it puts it back.
    s->setVisible(false);
    EXPECT_EQ(chart.plot()->legend->itemCount(), 0);
    s->setVisible(true);
    EXPECT_EQ(chart.plot()->legend->itemCount(), 1);

    const QImage withMarks = chart.renderImage();
    s->setMarkerPoints({}, ChartMarkStyle{});
    EXPECT_EQ(s->markerPointCount(), 0u);
    // Clearing the markers changes the rendered picture, so they had been drawn.
    EXPECT_NE(chart.renderImage(), withMarks);
}

TEST_F(ChartFixture, ScanCursorsAreShownMovedHiddenAndDragged)
{
    auto s = chart.createSeries();
    s->setPoints(std::vector<double>{0, 10}, std::vector<double>{0, 100});
    chart.setCursorCount(2);
    ASSERT_EQ(chart.cursorCount(), 2);
    EXPECT_TRUE(chart.setCursorX(0, 2.5));
    EXPECT_TRUE(chart.setCursorX(1, 7.5));
    // Index 2 is past the two cursors and -1 is negative; both are refused, as is index 5 for
    // visibility.
    EXPECT_FALSE(chart.setCursorX(2, 1.0));
    EXPECT_FALSE(chart.setCursorX(-1, 1.0));
    EXPECT_FALSE(chart.setCursorVisible(5, true));
    EXPECT_DOUBLE_EQ(chart.cursorX(1), 7.5);
    // Reading an invalid cursor index gives 0.0.
    EXPECT_EQ(chart.cursorX(9), 0.0);

    // The dashes are antialiased: count clearly blue pixels, not exact ones.
    auto isBlue = [](QRgb p) { return qBlue(p) > 180 && qRed(p) < 170 && qGreen(p) < 170; };
    auto blueInColumn = [&](const QImage& image, double x) {
        // Checks a three-pixel band around the cursor's column, since a dashed, antialiased line
        // may land on either side of the exact pixel.
        const int column = int(std::lround(chart.plot()->xAxis->coordToPixel(x)));
        int count = 0;
        for (int dx = -1; dx <= 1; ++dx)
            for (int y = 0; y < image.height(); ++y)
                if (isBlue(image.pixel(column + dx, y)))
                    ++count;
        return count;
    };
    chart.replot();
    QImage image = chart.renderImage();
    EXPECT_GT(blueInColumn(image, 2.5), 100);
    EXPECT_GT(blueInColumn(image, 7.5), 100);
    // Halfway between the cursors no blue should appear.
    EXPECT_EQ(blueInColumn(image, 5.0), 0);

    ASSERT_TRUE(chart.setCursorVisible(1, false));
    EXPECT_FALSE(chart.cursorVisible(1));
    chart.replot();
    image = chart.renderImage();
    EXPECT_EQ(blueInColumn(image, 7.5), 0);
    EXPECT_GT(blueInColumn(image, 2.5), 100);

    // Dragging cursor 0 with the mouse reports the new position.
    int movedIndex = -1;
    double movedX = 0;
    chart.OnCursorMoved = [&](int index, double x) {
        movedIndex = index;
        movedX = x;
    };
    QCustomPlot* plot = chart.plot();
    // Press two pixels right of cursor 0, inside the plot's middle row, so the press grabs that
    // cursor rather than starting anything else.
    const QPointF from(plot->xAxis->coordToPixel(2.5) + 2, plot->axisRect()->center().y());
    const QPointF to(plot->xAxis->coordToPixel(5.0), from.y());
    QMouseEvent press(QEvent::MouseButtonPress, from, plot->mapToGlobal(from), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent move(QEvent::MouseMove, to, plot->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, to, plot->mapToGlobal(to), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(plot, &press);
    QApplication::sendEvent(plot, &move);
    QApplication::sendEvent(plot, &release);
    EXPECT_EQ(movedIndex, 0);
    EXPECT_NEAR(movedX, 5.0, 0.1);
    // The stored position follows the drag as well as the callback.
    EXPECT_NEAR(chart.cursorX(0), 5.0, 0.1);

    chart.setCursorCount(0);
    EXPECT_EQ(chart.cursorCount(), 0);
    chart.setCursorCount(2);
    // Setting the same count twice must not add cursors; the plot then holds exactly three items.
    chart.setCursorCount(2);
    EXPECT_EQ(chart.cursorCount(), 2);
    EXPECT_EQ(chart.plot()->itemCount(), 3) << "two cursors and the frame-rate read-out";
}

TEST_F(ChartFixture, FixedRangesStayWhenAutoScaleIsOff)
{
    auto s = chart.createSeries();
    s->setPoints(std::vector<double>{0, 10}, std::vector<double>{0, 100});
    chart.setAutoScale(false);
    chart.setBottomAxisRange(-5, 50);
    // With auto scale off, the fixed ranges hold across the replot.
    chart.setLeftAxisRange(0, 1000);
    chart.replot();
    double lower = 0, upper = 0;
    chart.bottomAxisRange(lower, upper);
    EXPECT_DOUBLE_EQ(lower, -5);
    EXPECT_DOUBLE_EQ(upper, 50);
    // An explicit rescale still fits the data: the left axis ends at exactly 100, the largest y.
    chart.rescale();
    chart.leftAxisRange(lower, upper);
    EXPECT_DOUBLE_EQ(upper, 100);
}

TEST_F(ChartFixture, TitlePointCursorsAndLinesAreDrawnAndOutliveTheSeries)
{
    auto s = chart.createSeries();
    s->setColor(Qt::black);
    s->setPoints(std::vector<double>{0, 10}, std::vector<double>{0, 100});
    chart.setTitle(QStringLiteral("Stress-strain diagram"));
    EXPECT_EQ(chart.title(), QStringLiteral("Stress-strain diagram"));
    const int mark = chart.addPointCursor(ChartMarkStyle(ChartPointerStyle::Diamond, 9, 1, Qt::green, Qt::green));
    const int line = chart.addLine(Qt::red, 2);
    // Point cursors and lines are numbered separately, each from 0.
    EXPECT_EQ(mark, 0);
    EXPECT_EQ(line, 0);
    ASSERT_TRUE(chart.setPointCursor(mark, {5, 50}));
    ASSERT_TRUE(chart.setLine(line, {0, 80}, {10, 80}));
    // Out of range or not finite: refused, nothing changes.
    EXPECT_FALSE(chart.setPointCursor(1, {1, 1}));
    // A NaN coordinate is refused and leaves the earlier point (5, 50) in place.
    EXPECT_FALSE(chart.setPointCursor(mark, {std::nan(""), 1}));
    EXPECT_FALSE(chart.setLine(-1, {0, 0}, {1, 1}));
    EXPECT_EQ(chart.pointCursor(mark).x, 5.0);
    ChartPoint from, to;
    ASSERT_TRUE(chart.line(line, from, to));
    EXPECT_EQ(from.y, 80.0);
    EXPECT_EQ(to.x, 10.0);
    // The cursors are not series.
    EXPECT_EQ(chart.seriesCount(), 1);

    chart.replot();
    QImage image = chart.renderImage();
    // The green diamond gives more than 10 near-green pixels; the red line at y = 80 across the
    // plot gives more than 100 red ones.
    EXPECT_GT(pixelsNear(image, Qt::green, 30), 10);
    EXPECT_GT(pixelsNear(image, Qt::red, 30), 100);
    // The title takes a row above the plot.
    const int topWithTitle = chart.plot()->axisRect()->top();
    chart.setTitle(QString());
    EXPECT_TRUE(chart.title().isEmpty());
    chart.replot();
    // Without a title the axis rect starts more than 5 pixels higher.
    EXPECT_LT(chart.plot()->axisRect()->top(), topWithTitle - 5);

    chart.removeAllSeries();
    EXPECT_EQ(chart.seriesCount(), 0);
    // Point cursors survive removing every series.
    ASSERT_TRUE(chart.setPointCursor(mark, {2, 20}));
    ASSERT_TRUE(chart.setPointCursorVisible(mark, false));
    EXPECT_FALSE(chart.pointCursorVisible(mark));
}

TEST_F(ChartFixture, UserZoomsWithTheWheelAndARectanglePansWithTheRightButtonAndDoubleClicks)
{
    auto s = chart.createSeries();
    s->setPoints(std::vector<double>{0, 10}, std::vector<double>{0, 100});
    chart.replot();
    QCustomPlot* plot = chart.plot();
    int zoomed = 0, doubleClicks = 0;
    std::vector<Qt::MouseButton> pressed, released;
    chart.OnUserZoomed = [&] { ++zoomed; };
    chart.OnDoubleClicked = [&] { ++doubleClicks; };
    chart.OnMousePressed = [&](Qt::MouseButton b) { pressed.push_back(b); };
    chart.OnMouseReleased = [&](Qt::MouseButton b) { released.push_back(b); };
    const QPointF centre = plot->axisRect()->center();
    // Sends a mouse event directly to the inner plot; `held` is the button state after the event.
    const auto send = [plot](QEvent::Type type, const QPointF& at, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent e(type, at, plot->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(plot, &e);
    };
    // A drag is a press, one move to the end point, and a release.
    const auto drag = [&send](const QPointF& from, const QPointF& to, Qt::MouseButton button) {
        send(QEvent::MouseButtonPress, from, button, button);
        send(QEvent::MouseMove, to, Qt::NoButton, button);
        send(QEvent::MouseButtonRelease, to, button, Qt::NoButton);
    };
    const auto wheel = [plot, centre](int delta) {
        // A vertical delta of 120 is one wheel step in Qt.
        QWheelEvent e(centre, plot->mapToGlobal(centre), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(plot, &e);
    };
    double lo = 0, hi = 0;

    // Off by default: the wheel changes nothing.
    wheel(120);
    EXPECT_EQ(zoomed, 0);
    EXPECT_TRUE(chart.autoScale());

    chart.setZoomPanEnabled(true);
    chart.bottomAxisRange(lo, hi);
    const double width = hi - lo;
    // One wheel step narrows the bottom range below 90% of its width, counts as a user zoom and
    // switches auto scale off.
    wheel(120);
    EXPECT_EQ(zoomed, 1);
    EXPECT_FALSE(chart.autoScale());
    chart.bottomAxisRange(lo, hi);
    EXPECT_LT(hi - lo, width * 0.9);

    // A left drag zooms into the rectangle.
    const QPointF a(plot->xAxis->coordToPixel(2), plot->yAxis->coordToPixel(60));
    const QPointF b(plot->xAxis->coordToPixel(4), plot->yAxis->coordToPixel(20));
    // A left drag from (2, 60) to (4, 20) zooms to exactly that rectangle; the tolerances allow
    // for pixel rounding.
    drag(a, b, Qt::LeftButton);
    EXPECT_EQ(zoomed, 2);
    chart.bottomAxisRange(lo, hi);
    EXPECT_NEAR(lo, 2, 0.05);
    EXPECT_NEAR(hi, 4, 0.05);
    chart.leftAxisRange(lo, hi);
    EXPECT_NEAR(lo, 20, 0.5);
    EXPECT_NEAR(hi, 60, 0.5);

    // A click is no zoom.
    send(QEvent::MouseButtonPress, centre, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, centre, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(zoomed, 2);

    // A right drag pans by the distance dragged.
    const QPointF c(plot->xAxis->coordToPixel(3), centre.y());
    const QPointF d(plot->xAxis->coordToPixel(3.5), centre.y());
    // Dragging right to left by 0.5 moves the view 0.5 to the right: 2 to 4 becomes 2.5 to 4.5.
    drag(d, c, Qt::RightButton);
    EXPECT_EQ(zoomed, 3);
    chart.bottomAxisRange(lo, hi);
    EXPECT_NEAR(lo, 2.5, 0.05);
    EXPECT_NEAR(hi, 4.5, 0.05);
    // Presses and releases are reported for the left drag, the click and the right drag; the wheel
    // reports none.
    EXPECT_EQ(pressed, (std::vector<Qt::MouseButton>{Qt::LeftButton, Qt::LeftButton, Qt::RightButton}));
    EXPECT_EQ(released, pressed);

    send(QEvent::MouseButtonDblClick, centre, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(doubleClicks, 1);
    // Auto scale brings the whole curve back.
    chart.setAutoScale(true);
    chart.replot();
    chart.bottomAxisRange(lo, hi);
    EXPECT_LE(lo, 0.0);
    EXPECT_GE(hi, 10.0);
}

TEST_F(ChartFixture, TheDrawLineToolAddsAStraightLinePerDragWithItsButtonOnly)
{
    auto s = chart.createSeries();
    s->setPoints(std::vector<double>{0, 10}, std::vector<double>{0, 100});
    chart.setZoomPanEnabled(true);
    chart.addLine(Qt::red);
    chart.replot();
    QCustomPlot* plot = chart.plot();
    const auto pixel = [plot](double x, double y) {
        return QPointF(plot->xAxis->coordToPixel(x), plot->yAxis->coordToPixel(y));
    };
    // This drag moves through the midpoint before the end point, so the line tool sees more than
    // one move.
    const auto drag = [plot](const QPointF& from, const QPointF& to, Qt::MouseButton button) {
        const auto send = [plot](QEvent::Type type, const QPointF& at, Qt::MouseButton b, Qt::MouseButtons held) {
            QMouseEvent e(type, at, plot->mapToGlobal(at), b, held, Qt::NoModifier);
            QApplication::sendEvent(plot, &e);
        };
        send(QEvent::MouseButtonPress, from, button, button);
        send(QEvent::MouseMove, (from + to) / 2, Qt::NoButton, button);
        send(QEvent::MouseMove, to, Qt::NoButton, button);
        send(QEvent::MouseButtonRelease, to, button, Qt::NoButton);
    };

    // Off by default: a middle drag draws nothing.
    EXPECT_EQ(chart.lineDrawingButton(), Qt::NoButton);
    drag(pixel(1, 10), pixel(8, 90), Qt::MiddleButton);
    EXPECT_EQ(chart.lineCount(), 1);

    chart.setLineDrawing(Qt::MiddleButton, Qt::blue);
    drag(pixel(1, 10), pixel(8, 90), Qt::MiddleButton);
    drag(pixel(2, 80), pixel(9, 20), Qt::MiddleButton);
    ASSERT_EQ(chart.lineCount(), 3);
    ChartPoint from, to;
    ASSERT_TRUE(chart.line(1, from, to));
    EXPECT_NEAR(from.x, 1, 0.05);
    EXPECT_NEAR(from.y, 10, 0.5);
    EXPECT_NEAR(to.x, 8, 0.05);
    EXPECT_NEAR(to.y, 90, 0.5);
    ASSERT_TRUE(chart.line(2, from, to));
    EXPECT_NEAR(to.x, 9, 0.05);
    EXPECT_NEAR(to.y, 20, 0.5);
    chart.replot();
    EXPECT_GT(pixelsNear(chart.renderImage(), Qt::blue, 30), 100);
    // The other buttons keep their zoom; the axes did not move while drawing.
    EXPECT_TRUE(chart.autoScale());
    // The left button still zooms while the middle button draws; auto scale was still on before
    // this, so drawing did not move the axes.
    drag(pixel(2, 60), pixel(4, 20), Qt::LeftButton);
    EXPECT_EQ(chart.lineCount(), 3);
    EXPECT_FALSE(chart.autoScale());
}
