/*
 * Implements the chart on QCustomPlot. PlotSeries draws one series as three curves on the plot's
 * axes (the line, characteristic marks and markers) and feeds the line from a CurveThinner.
 * PlotChartView owns the plot and adds vertical cursors, point cursors, free lines, a title and a
 * frame-rate label. It also turns mouse presses, moves, releases and wheel turns into zoom, pan,
 * cursor drags and line drawing. Qt dynamic properties tag series lines and point cursors among
 * the plottables, so nextColor, seriesCount and removeAllSeries can tell them apart. Most changes
 * queue a replot, and beforeReplot rescales (when autoscale is on) and updates the fps text on
 * each one.
 */
#include "platform/widgets/PlotChartView.h"

#include <QCoreApplication>

#include "platform/CurveThinner.h"

#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QPointer>
#include <QSaveFile>
#include <QTemporaryFile>
#include <QVBoxLayout>
#include <qcustomplot.h>

#include <cmath>

namespace {

// Marks our curve lines among the plottables (marks and lines are all QCPCurve).
const char* const kLineProperty = "utmSeriesLine";
// Marks the point cursors, which removeAllSeries leaves in place.
const char* const kPointCursorProperty = "utmPointCursor";
// A drag shorter than this is a click: no zoom and no drawn line.
constexpr int kZoomMinPixels = 5;
// Range factor per 120-unit wheel notch: one notch forward scales both ranges by 0.85 (zoom in),
// one notch back by 1/0.85, about 1.18.
constexpr double kWheelZoomStep = 0.85;
// Created above the "main" layer, so cursors, lines, the zoom rectangle and the fps text draw over
// the curves.
const char* const kCursorLayer = "cursors";
// cursorNear compares against this plus 0.5, so a press exactly 4 pixels from a cursor still grabs
// it.
constexpr int kCursorGrabPixels = 4;

// Any value not among the cases falls through to the diamond.
QCPScatterStyle::ScatterShape shapeOf(ChartPointerStyle style)
{
    switch (style) {
    case ChartPointerStyle::Diamond:
        return QCPScatterStyle::ssDiamond;
    case ChartPointerStyle::DiagonalCross:
        return QCPScatterStyle::ssCross;
    case ChartPointerStyle::Cross:
        return QCPScatterStyle::ssPlus;
    }
    return QCPScatterStyle::ssDiamond;
}

// The point's index becomes the curve's sort key t, so the plot keeps points in source order and
// the series can cut or read its data by index. The reserve clamps from to the size, so a start
// past the end reserves nothing instead of wrapping.
QVector<QCPCurveData> toCurveData(const std::vector<CurveThinner::Point>& points, std::size_t from)
{
    QVector<QCPCurveData> data;
    data.reserve(qsizetype(points.size() - std::min(from, points.size())));
    for (std::size_t i = from; i < points.size(); ++i)
        data.append(QCPCurveData(double(points[i].index), points[i].x, points[i].y));
    return data;
}

// The plot owns all three curves; QPointer turns each one null when the plot deletes it (as
// removeAllSeries does), and every method then skips the missing curve.
class PlotSeries : public ChartSeriesView {
public:
    PlotSeries(QCustomPlot* plot, const QColor& color) : FPlot(plot), FColor(color)
    {
        // The line alone carries kLineProperty, which nextColor and seriesCount look for.
        FLine = new QCPCurve(plot->xAxis, plot->yAxis);
        FLine->setProperty(kLineProperty, true);
        FLine->setLineStyle(QCPCurve::lsLine);
        FLine->setScatterSkip(0);
        // The marks are made after the line, so they are drawn over it.
        FCharacteristic = makeMarks(plot);
        FMarkers = makeMarks(plot);
        applyPen();
    }
    ~PlotSeries() override { removeFromChart(); }

    // The plot's data is the one display copy: the thinner hands its finished points over
    // and takes them back from the plot only when it merges buckets.
    void setPoints(std::span<const double> x, std::span<const double> y) override
    {
        // A full replacement is setFirstPoints starting from index zero with a total of 0.
        setFirstPoints(x, y, 0);
    }

    void setFirstPoints(std::span<const double> x, std::span<const double> y,
                        std::size_t total) override
    {
        // The thinner is fed even without a line, so pointCount stays right after the plot has
        // dropped the curve.
        FThinner.assign(x, y, total);
        if (!FLine)
            return;
        FLine->data()->set(toCurveData(FThinner.display(), 0), true);
        // The returned points are dropped: display() has just put them on the plot, which now
        // holds the only copy.
        FThinner.takeFinished();
        changed();
    }

    void appendPoints(std::span<const double> x, std::span<const double> y) override
    {
        if (!FLine) {
            FThinner.append(x, y);
            return;
        }
        // When coarsensOn says that this batch changes the bucketing, the thinner first gets back
        // the finished points from the plot, since it no longer has them itself.
        if (FThinner.coarsensOn(std::min(x.size(), y.size())))
            FThinner.restoreFinished(finishedOnPlot());
        const std::size_t oldOpenStart = FThinner.openBucketStart();
        const std::size_t oldBucket = FThinner.bucketSize();
        FThinner.append(x, y);
        // A new bucket size rebuilds every display point, so the plot's data is replaced whole
        // rather than patched.
        if (FThinner.bucketSize() != oldBucket) {
            FLine->data()->set(toCurveData(FThinner.display(), 0), true);
            FThinner.takeFinished();
        } else {
            // Only the old open bucket and what follows it changed: the finished points
            // before it are already on the plot.
            FLine->data()->removeAfter(double(oldOpenStart) - 0.5);
            // The newly finished points are extended by appendOpenBucket and added in ascending
            // index order, so the plot also shows the points that the next append may replace.
            std::vector<CurveThinner::Point> fresh = FThinner.takeFinished();
            FThinner.appendOpenBucket(fresh);
            FLine->data()->add(toCurveData(fresh, 0), true);
        }
        changed();
    }

    // Goes through setFirstPoints with empty spans, so the thinner and the plot are both emptied.
    void clearPoints() override { setPoints({}, {}); }
    // Counts the source points given to the thinner, not the thinned points on the plot.
    std::size_t pointCount() const override { return FThinner.sourceCount(); }

    void setColor(const QColor& color) override
    {
        FColor = color;
        applyPen();
        changed();
    }
    QColor color() const override { return FColor; }

    void setLineWidth(int width) override
    {
        // Negative widths become 0, which QPen draws as a cosmetic one-pixel line.
        FWidth = std::max(0, width);
        applyPen();
        changed();
    }
    int lineWidth() const override { return FWidth; }

    void setVisible(bool visible) override
    {
        FVisible = visible;
        // Both kinds of mark follow the line's visibility.
        for (QCPCurve* c : {FLine.data(), FCharacteristic.data(), FMarkers.data()})
            if (c)
                c->setVisible(visible);
        // A hidden curve leaves the legend too (it comes back at the end).
        if (FLine && visible)
            FLine->addToLegend();
        else if (FLine)
            FLine->removeFromLegend();
        changed();
    }
    bool isVisible() const override { return FVisible; }

    void setTitle(const QString& title) override
    {
        FTitle = title;
        // The name is what the legend shows for this line.
        if (FLine)
            FLine->setName(title);
        changed();
    }
    QString title() const override { return FTitle; }

    void setCharacteristicPoints(const std::vector<ChartPoint>& points,
                                 const ChartMarkStyle& style) override
    {
        // The counts are kept apart from the curves, so they still answer after the plot has
        // deleted the marks.
        FCharacteristicCount = points.size();
        setMarks(FCharacteristic, points, style);
    }
    void setMarkerPoints(const std::vector<ChartPoint>& points, const ChartMarkStyle& style) override
    {
        FMarkerCount = points.size();
        setMarks(FMarkers, points, style);
    }
    std::size_t characteristicPointCount() const override { return FCharacteristicCount; }
    std::size_t markerPointCount() const override { return FMarkerCount; }

    // FPlot is cleared last, so a second call (such as the destructor after an explicit removal)
    // returns at once. changed() runs before it, while a plot is still there to replot.
    void removeFromChart() override
    {
        if (!FPlot)
            return;
        for (QCPCurve* c : {FLine.data(), FCharacteristic.data(), FMarkers.data()})
            if (c)
                FPlot->removePlottable(c);
        changed();
        FPlot = nullptr;
    }
    // False once removeFromChart has run or the plot has deleted the line.
    bool isOnChart() const override { return FPlot && FLine; }

private:
    // Scatter-only and out of the legend, with no kLineProperty, so marks never count as series or
    // use up palette colours.
    static QCPCurve* makeMarks(QCustomPlot* plot)
    {
        auto* marks = new QCPCurve(plot->xAxis, plot->yAxis);
        marks->setLineStyle(QCPCurve::lsNone);
        marks->removeFromLegend();
        return marks;
    }

    void applyPen()
    {
        if (FLine)
            FLine->setPen(QPen(FColor, FWidth));
    }

    // Marks are keyed by their position in the list, so they keep the caller's order. Colours the
    // style leaves invalid fall back to the series colour.
    void setMarks(QPointer<QCPCurve>& marks, const std::vector<ChartPoint>& points,
                  const ChartMarkStyle& style)
    {
        if (!marks)
            return;
        const QColor pen = style.penColor.isValid() ? style.penColor : FColor;
        const QColor fill = style.fillColor.isValid() ? style.fillColor : FColor;
        marks->setScatterStyle(QCPScatterStyle(shapeOf(style.pointer), QPen(pen, style.penWidth),
                                               QBrush(fill), style.size));
        QVector<QCPCurveData> data;
        data.reserve(qsizetype(points.size()));
        for (std::size_t i = 0; i < points.size(); ++i)
            data.append(QCPCurveData(double(i), points[i].x, points[i].y));
        marks->data()->set(data, true);
        changed();
    }

    // The finished buckets' points as the plot holds them (its key is the point's index).
    std::vector<CurveThinner::Point> finishedOnPlot() const
    {
        std::vector<CurveThinner::Point> out;
        const double openStart = double(FThinner.openBucketStart());
        out.reserve(std::size_t(FLine->data()->size()));
        // Reads the plot data in key order and stops at the open bucket, rebuilding each Point
        // from key t, x and y. With an open bucket starting at 40, the points keyed 0 to 39 come
        // back.
        for (auto it = FLine->data()->constBegin(); it != FLine->data()->constEnd() && it->t < openStart; ++it)
            out.push_back({std::size_t(it->t), it->key, it->value});
        return out;
    }

    void changed()
    {
        // Queued replots are merged, so a burst of changes redraws once.
        if (FPlot)
            FPlot->replot(QCustomPlot::rpQueuedReplot);
    }

    // Null after removeFromChart or once the plot is destroyed; every method that uses the plot
    // checks it.
    QPointer<QCustomPlot> FPlot;
    QPointer<QCPCurve> FLine;
    QPointer<QCPCurve> FCharacteristic;
    QPointer<QCPCurve> FMarkers;
    CurveThinner FThinner;
    QColor FColor;
    int FWidth = 1;
    bool FVisible = true;
    QString FTitle;
    std::size_t FCharacteristicCount = 0;
    std::size_t FMarkerCount = 0;
};

}  // namespace

// The plot is a child of this widget and fills it through a zero-margin layout.
PlotChartView::PlotChartView(QWidget* parent)
    : QWidget(parent), FPlot(new QCustomPlot(this)),
      // The program's curve colours, in turn: red, navy, teal, blue, green, maroon, purple, olive.
      FPalette({QColor(0xFF0000), QColor(0x000080), QColor(0x008080), QColor(0x0000FF),
                QColor(0x008000), QColor(0x800000), QColor(0x800080), QColor(0x808000)})
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FPlot);
    resize(640, 480);

    // Must exist before the items below are put on it.
    FPlot->addLayer(kCursorLayer, FPlot->layer("main"), QCustomPlot::limAbove);
    FPlot->legend->setVisible(false);
    FPlot->setNoAntialiasingOnDrag(true);

    // Ratio coordinates (1, 0) pin the text to the top-right corner of the axis rect whatever the
    // ranges are. It stays hidden until setFrameRateVisible.
    FFrameRate = new QCPItemText(FPlot);
    FFrameRate->setLayer(kCursorLayer);
    FFrameRate->position->setType(QCPItemPosition::ptAxisRectRatio);
    FFrameRate->position->setCoords(1.0, 0.0);
    FFrameRate->setPositionAlignment(Qt::AlignRight | Qt::AlignTop);
    FFrameRate->setVisible(false);

    // Hooking beforeReplot makes autoscale and the fps text apply on every replot, queued or
    // immediate.
    connect(FPlot, &QCustomPlot::beforeReplot, this, [this] { beforeReplot(); });
    connect(FPlot, &QCustomPlot::mousePress, this, [this](QMouseEvent* e) { onMousePress(e); });
    connect(FPlot, &QCustomPlot::mouseMove, this, [this](QMouseEvent* e) { onMouseMove(e); });
    connect(FPlot, &QCustomPlot::mouseRelease, this, [this](QMouseEvent* e) { onMouseRelease(e); });
    connect(FPlot, &QCustomPlot::mouseDoubleClick, this, [this](QMouseEvent* e) { onDoubleClick(e); });
    connect(FPlot, &QCustomPlot::mouseWheel, this, [this](QWheelEvent* e) { onWheel(e); });
}

PlotChartView::~PlotChartView() = default;

std::unique_ptr<ChartSeriesView> PlotChartView::createSeries()
{
    // The colour is chosen before the curves exist, so the new line does not count itself as a
    // used colour.
    return std::make_unique<PlotSeries>(FPlot, nextColor());
}

// Returns the first palette colour that no line's pen uses, counting colours changed by setColor.
// When all are taken, it cycles by line count: with 8 colours and 9 lines, 9 % 8 gives the second
// colour.
QColor PlotChartView::nextColor() const
{
    if (FPalette.isEmpty())
        return Qt::black;
    QList<QColor> used;
    for (int i = 0; i < FPlot->plottableCount(); ++i) {
        QCPAbstractPlottable* p = FPlot->plottable(i);
        if (p->property(kLineProperty).toBool())
            used.append(p->pen().color());
    }
    for (const QColor& c : FPalette)
        if (!used.contains(c))
            return c;
    return FPalette.at(used.size() % FPalette.size());
}

void PlotChartView::removeAllSeries()
{
    // Walks backward so the indices still to visit stay valid as plottables go. Everything but
    // point cursors is removed, marks included; QCustomPlot deletes them, so the PlotSeries
    // pointers go null.
    for (int i = FPlot->plottableCount() - 1; i >= 0; --i)
        if (!FPlot->plottable(i)->property(kPointCursorProperty).toBool())
            FPlot->removePlottable(i);
    FPlot->replot(QCustomPlot::rpQueuedReplot);
}

int PlotChartView::seriesCount() const
{
    // Counts tagged lines whether they are visible or not.
    int count = 0;
    for (int i = 0; i < FPlot->plottableCount(); ++i)
        if (FPlot->plottable(i)->property(kLineProperty).toBool())
            ++count;
    return count;
}

void PlotChartView::setPalette(const QList<QColor>& colors)
{
    // Only later createSeries calls see the new palette; existing lines keep their colours. An
    // empty palette makes nextColor return black.
    FPalette = colors;
}

void PlotChartView::setBottomAxisTitle(const QString& title)
{
    // Replots only when the label really changes.
    if (FPlot->xAxis->label() != title) {
        FPlot->xAxis->setLabel(title);
        FPlot->replot(QCustomPlot::rpQueuedReplot);
    }
}

QString PlotChartView::bottomAxisTitle() const
{
    return FPlot->xAxis->label();
}

void PlotChartView::setLeftAxisTitle(const QString& title)
{
    if (FPlot->yAxis->label() != title) {
        FPlot->yAxis->setLabel(title);
        FPlot->replot(QCustomPlot::rpQueuedReplot);
    }
}

QString PlotChartView::leftAxisTitle() const
{
    return FPlot->yAxis->label();
}

void PlotChartView::setAutoScale(bool on)
{
    FAutoScale = on;
    // The queued replot runs beforeReplot, so switching autoscale on rescales at once.
    FPlot->replot(QCustomPlot::rpQueuedReplot);
}

void PlotChartView::setBottomAxisRange(double lower, double upper)
{
    // Autoscale stays as it is; while it is on, the next replot rescales over this range.
    FPlot->xAxis->setRange(lower, upper);
    FPlot->replot(QCustomPlot::rpQueuedReplot);
}

void PlotChartView::setLeftAxisRange(double lower, double upper)
{
    FPlot->yAxis->setRange(lower, upper);
    FPlot->replot(QCustomPlot::rpQueuedReplot);
}

void PlotChartView::bottomAxisRange(double& lower, double& upper) const
{
    lower = FPlot->xAxis->range().lower;
    upper = FPlot->xAxis->range().upper;
}

void PlotChartView::leftAxisRange(double& lower, double& upper) const
{
    lower = FPlot->yAxis->range().lower;
    upper = FPlot->yAxis->range().upper;
}

void PlotChartView::rescale()
{
    // Only visible plottables count, point cursors included.
    FPlot->rescaleAxes(true);
    FPlot->replot(QCustomPlot::rpQueuedReplot);
}

void PlotChartView::setLegendVisible(bool visible)
{
    if (FPlot->legend->visible() != visible) {
        FPlot->legend->setVisible(visible);
        FPlot->replot(QCustomPlot::rpQueuedReplot);
    }
}

bool PlotChartView::legendVisible() const
{
    return FPlot->legend->visible();
}

void PlotChartView::setFrameRateVisible(bool visible)
{
    if (FFrameRate->visible() != visible) {
        FFrameRate->setVisible(visible);
        FPlot->replot(QCustomPlot::rpQueuedReplot);
    }
}

bool PlotChartView::frameRateVisible() const
{
    return FFrameRate->visible();
}

void PlotChartView::setCursorCount(int count)
{
    // Rebuilds all cursors from scratch: earlier positions and visibility are lost, and every new
    // cursor starts visible at x = 0. FDragged is cleared because the grabbed index may no longer
    // exist.
    for (QCPItemStraightLine* c : FCursors)
        FPlot->removeItem(c);
    FCursors.clear();
    FCursorX.clear();
    FDragged = -1;
    for (int i = 0; i < count; ++i) {
        auto* line = new QCPItemStraightLine(FPlot);
        line->setLayer(kCursorLayer);
        line->setPen(QPen(QColor(0, 0, 255), 1, Qt::DashLine));
        line->setSelectable(false);
        line->point1->setCoords(0, 0);
        // A straight line through (x, 0) and (x, 1) is vertical and spans the whole axis rect.
        line->point2->setCoords(0, 1);
        FCursors.push_back(line);
        FCursorX.push_back(0);
    }
    FPlot->replot(QCustomPlot::rpQueuedReplot);
}

bool PlotChartView::setCursorX(int index, double x)
{
    // Bad indices and NaN or infinite positions are refused and leave the cursor as it was.
    if (index < 0 || index >= cursorCount() || !std::isfinite(x))
        return false;
    FCursorX[std::size_t(index)] = x;
    FCursors[std::size_t(index)]->point1->setCoords(x, 0);
    FCursors[std::size_t(index)]->point2->setCoords(x, 1);
    FPlot->replot(QCustomPlot::rpQueuedReplot);
    return true;
}

double PlotChartView::cursorX(int index) const
{
    // A bad index reads as 0, the same as an unmoved cursor.
    if (index < 0 || index >= cursorCount())
        return 0;
    return FCursorX[std::size_t(index)];
}

bool PlotChartView::setCursorVisible(int index, bool visible)
{
    if (index < 0 || index >= cursorCount())
        return false;
    FCursors[std::size_t(index)]->setVisible(visible);
    FPlot->replot(QCustomPlot::rpQueuedReplot);
    return true;
}

bool PlotChartView::cursorVisible(int index) const
{
    return index >= 0 && index < cursorCount() && FCursors[std::size_t(index)]->visible();
}

// Returns the nearest visible cursor within reach of a point inside the axis rect, or -1. With
// cursors at pixels 100 and 103 and the mouse at 102, the distances are 2 and 1, so index 1 wins;
// on a tie the strict comparison keeps the lower index.
int PlotChartView::cursorNear(const QPoint& pos) const
{
    if (!FPlot->axisRect()->rect().contains(pos))
        return -1;
    int best = -1;
    double bestDistance = kCursorGrabPixels + 0.5;
    for (int i = 0; i < cursorCount(); ++i) {
        if (!FCursors[std::size_t(i)]->visible())
            continue;
        const double d = std::abs(FPlot->xAxis->coordToPixel(FCursorX[std::size_t(i)]) - pos.x());
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

void PlotChartView::onMousePress(QMouseEvent* event)
{
    // Only the left button grabs a cursor; other buttons leave FDragged at -1.
    if (event->button() == Qt::LeftButton)
        FDragged = cursorNear(event->pos());
    FGesture = Gesture::None;
    FDrawnLine = -1;
    const bool inPlot = FPlot->axisRect()->rect().contains(event->pos());
    // The draw-line button is checked first, so it wins even over a grabbed cursor; the move
    // handler then draws, and the release drops the grab.
    if (FLineDrawButton != Qt::NoButton && event->button() == FLineDrawButton && inPlot) {
        FGesture = Gesture::DrawLine;
        FGestureStart = event->pos();
    } else if (FZoomPan && FDragged < 0 && inPlot) {
        if (event->button() == Qt::LeftButton)
            FGesture = Gesture::Zoom;
        else if (event->button() == Qt::RightButton)
            FGesture = Gesture::Pan;
        FGestureStart = event->pos();
        FPanX[0] = FPlot->xAxis->range().lower;
        FPanX[1] = FPlot->xAxis->range().upper;
        FPanY[0] = FPlot->yAxis->range().lower;
        FPanY[1] = FPlot->yAxis->range().upper;
    }
    // The callback fires for every press, whether or not a gesture started.
    if (OnMousePressed)
        OnMousePressed(event->button());
}

void PlotChartView::onMouseMove(QMouseEvent* event)
{
    if (FGesture == Gesture::DrawLine) {
        drawLineTo(event->pos());
        return;
    }
    if (FGesture == Gesture::Zoom) {
        // The rectangle is made on the first zoom drag and reused after that. Absolute coordinates
        // let it follow the mouse in pixels.
        if (!FZoomRect) {
            FZoomRect = new QCPItemRect(FPlot);
            FZoomRect->setLayer(kCursorLayer);
            FZoomRect->setPen(QPen(Qt::gray, 1, Qt::DotLine));
            FZoomRect->topLeft->setType(QCPItemPosition::ptAbsolute);
            FZoomRect->bottomRight->setType(QCPItemPosition::ptAbsolute);
        }
        FZoomRect->topLeft->setCoords(FGestureStart);
        FZoomRect->bottomRight->setCoords(event->pos());
        FZoomRect->setVisible(true);
        FPlot->replot(QCustomPlot::rpQueuedReplot);
        return;
    }
    if (FGesture == Gesture::Pan) {
        // Shift the ranges the press saw by the distance dragged, in axis units.
        const double dx = FPlot->xAxis->pixelToCoord(FGestureStart.x()) - FPlot->xAxis->pixelToCoord(event->pos().x());
        const double dy = FPlot->yAxis->pixelToCoord(FGestureStart.y()) - FPlot->yAxis->pixelToCoord(event->pos().y());
        // Panning turns autoscale off, or the next replot would rescale the pan away.
        FAutoScale = false;
        FPlot->xAxis->setRange(FPanX[0] + dx, FPanX[1] + dx);
        FPlot->yAxis->setRange(FPanY[0] + dy, FPanY[1] + dy);
        // The start moves with the mouse, so each move shifts only by its own step, and
        // FPanX/FPanY track the ranges just set.
        FGestureStart = event->pos();
        FPanX[0] += dx;
        FPanX[1] += dx;
        FPanY[0] += dy;
        FPanY[1] += dy;
        FPlot->replot(QCustomPlot::rpQueuedReplot);
        return;
    }
    // With no cursor held by the left button, this is hover feedback: the resize shape near a
    // cursor, or the user's shape elsewhere. A grab whose button was let go outside the plot ends
    // here too.
    if (FDragged < 0 || !(event->buttons() & Qt::LeftButton)) {
        FDragged = -1;
        FPlot->setCursor(cursorNear(event->pos()) >= 0 ? Qt::SizeHorCursor : FMouseShape);
        return;
    }
    // The cursor follows the mouse x, even past the visible range.
    const double x = FPlot->xAxis->pixelToCoord(event->pos().x());
    setCursorX(FDragged, x);
    if (OnCursorMoved)
        OnCursorMoved(FDragged, x);
}

void PlotChartView::onMouseRelease(QMouseEvent* event)
{
    FDragged = -1;
    // The gesture is cleared before the callbacks below, so they see no gesture in progress.
    const Gesture gesture = FGesture;
    FGesture = Gesture::None;
    if (FZoomRect)
        FZoomRect->setVisible(false);
    if (gesture == Gesture::DrawLine) {
        drawLineTo(event->pos());
        FDrawnLine = -1;
    } else if (gesture == Gesture::Zoom) {
        const QPoint end = event->pos();
        // Both sides must reach 5 pixels: a 200 by 3 drag counts as a click, and only replots to
        // hide the rectangle.
        if (std::abs(end.x() - FGestureStart.x()) >= kZoomMinPixels
            && std::abs(end.y() - FGestureStart.y()) >= kZoomMinPixels) {
            const double x1 = FPlot->xAxis->pixelToCoord(FGestureStart.x());
            const double x2 = FPlot->xAxis->pixelToCoord(end.x());
            const double y1 = FPlot->yAxis->pixelToCoord(FGestureStart.y());
            const double y2 = FPlot->yAxis->pixelToCoord(end.y());
            FAutoScale = false;
            // min and max order the ends, since pixel y grows downward and the drag may go either
            // way.
            FPlot->xAxis->setRange(std::min(x1, x2), std::max(x1, x2));
            FPlot->yAxis->setRange(std::min(y1, y2), std::max(y1, y2));
            FPlot->replot(QCustomPlot::rpQueuedReplot);
            userZoomed();
        } else {
            FPlot->replot(QCustomPlot::rpQueuedReplot);
        }
    } else if (gesture == Gesture::Pan && !FAutoScale) {
        userZoomed();
    }
    if (OnMouseReleased)
        OnMouseReleased(event->button());
}

void PlotChartView::drawLineTo(const QPoint& end)
{
    // A line starts only once the drag is longer than a click.
    if (FDrawnLine < 0) {
        // Unlike zoom, either side reaching 5 pixels starts the line: a 10-pixel horizontal drag
        // draws one.
        if (std::abs(end.x() - FGestureStart.x()) < kZoomMinPixels
            && std::abs(end.y() - FGestureStart.y()) < kZoomMinPixels)
            return;
        // The drawn line is an ordinary entry in FLines, so line() and lineCount() include it.
        FDrawnLine = addLine(FLineDrawColor);
    }
    setLine(FDrawnLine,
            {FPlot->xAxis->pixelToCoord(FGestureStart.x()), FPlot->yAxis->pixelToCoord(FGestureStart.y())},
            {FPlot->xAxis->pixelToCoord(end.x()), FPlot->yAxis->pixelToCoord(end.y())});
}

void PlotChartView::setLineDrawing(Qt::MouseButton button, const QColor& color)
{
    FLineDrawButton = button;
    // NoButton turns the tool off; an invalid colour falls back to black.
    FLineDrawColor = color.isValid() ? color : QColor(Qt::black);
    // A draw in progress is dropped, and its partly drawn line stays as it is.
    if (FGesture == Gesture::DrawLine)
        FGesture = Gesture::None;
    FDrawnLine = -1;
}

void PlotChartView::onDoubleClick(QMouseEvent*)
{
    // Cancels any gesture the press of the double click began.
    FGesture = Gesture::None;
    if (OnDoubleClicked)
        OnDoubleClicked();
}

void PlotChartView::onWheel(QWheelEvent* event)
{
    // Needs zoom and pan enabled; a purely horizontal wheel is ignored.
    if (!FZoomPan || event->angleDelta().y() == 0)
        return;
    // Each notch narrows (or widens) both ranges about the point under the mouse.
    const double factor = std::pow(kWheelZoomStep, event->angleDelta().y() / 120.0);
    const QPointF pos = event->position();
    FAutoScale = false;
    FPlot->xAxis->scaleRange(factor, FPlot->xAxis->pixelToCoord(pos.x()));
    FPlot->yAxis->scaleRange(factor, FPlot->yAxis->pixelToCoord(pos.y()));
    FPlot->replot(QCustomPlot::rpQueuedReplot);
    userZoomed();
}

void PlotChartView::userZoomed()
{
    if (OnUserZoomed)
        OnUserZoomed();
}

void PlotChartView::setMouseShape(Qt::CursorShape shape)
{
    // Remembered so hovering restores it after showing the cursor-resize shape.
    FMouseShape = shape;
    FPlot->setCursor(shape);
}

void PlotChartView::setTitle(const QString& title)
{
    // An empty title removes the title element, and simplify drops the empty row it leaves.
    if (title.isEmpty()) {
        if (FTitle) {
            FPlot->plotLayout()->remove(FTitle);
            FPlot->plotLayout()->simplify();
            FTitle = nullptr;
        }
    } else if (!FTitle) {
        // The first title inserts row 0 above the axis rect, in the widget's font one point larger
        // and bold.
        FPlot->plotLayout()->insertRow(0);
        FTitle = new QCPTextElement(FPlot, title, QFont(font().family(), font().pointSize() + 1, QFont::Bold));
        FPlot->plotLayout()->addElement(0, 0, FTitle);
    } else {
        FTitle->setText(title);
    }
    FPlot->replot(QCustomPlot::rpQueuedReplot);
}

QString PlotChartView::title() const
{
    return FTitle ? FTitle->text() : QString();
}

// Returns the new cursor's index; none is ever removed, so indices stay valid. The property keeps
// it through removeAllSeries, and having no kLineProperty keeps it out of nextColor and
// seriesCount.
int PlotChartView::addPointCursor(const ChartMarkStyle& style)
{
    auto* mark = new QCPCurve(FPlot->xAxis, FPlot->yAxis);
    mark->setProperty(kPointCursorProperty, true);
    mark->setLayer(kCursorLayer);
    mark->setLineStyle(QCPCurve::lsNone);
    mark->removeFromLegend();
    // An invalid pen colour falls back to black, and an invalid fill to no fill.
    const QColor pen = style.penColor.isValid() ? style.penColor : QColor(Qt::black);
    mark->setScatterStyle(QCPScatterStyle(shapeOf(style.pointer), QPen(pen, style.penWidth),
                                          style.fillColor.isValid() ? QBrush(style.fillColor) : QBrush(),
                                          style.size));
    // Starts visible with its one point at the origin.
    mark->data()->set({QCPCurveData(0, 0, 0)}, true);
    FPointCursors.push_back(mark);
    FPlot->replot(QCustomPlot::rpQueuedReplot);
    return int(FPointCursors.size()) - 1;
}

bool PlotChartView::setPointCursor(int index, const ChartPoint& at)
{
    if (index < 0 || index >= pointCursorCount() || !std::isfinite(at.x) || !std::isfinite(at.y))
        return false;
    // Replaces the single point, always keyed 0.
    FPointCursors[std::size_t(index)]->data()->set({QCPCurveData(0, at.x, at.y)}, true);
    FPlot->replot(QCustomPlot::rpQueuedReplot);
    return true;
}

ChartPoint PlotChartView::pointCursor(int index) const
{
    // A bad index or an empty curve gives a default ChartPoint.
    if (index < 0 || index >= pointCursorCount() || FPointCursors[std::size_t(index)]->data()->isEmpty())
        return {};
    const QCPCurveData& d = *FPointCursors[std::size_t(index)]->data()->constBegin();
    return {d.key, d.value};
}

bool PlotChartView::setPointCursorVisible(int index, bool visible)
{
    if (index < 0 || index >= pointCursorCount())
        return false;
    FPointCursors[std::size_t(index)]->setVisible(visible);
    FPlot->replot(QCustomPlot::rpQueuedReplot);
    return true;
}

bool PlotChartView::pointCursorVisible(int index) const
{
    return index >= 0 && index < pointCursorCount() && FPointCursors[std::size_t(index)]->visible();
}

int PlotChartView::addLine(const QColor& color, int width)
{
    // Width is at least 1. The line starts as a zero-length segment at the origin until setLine
    // places it.
    auto* line = new QCPItemLine(FPlot);
    line->setLayer(kCursorLayer);
    line->setPen(QPen(color, std::max(1, width)));
    line->setSelectable(false);
    line->start->setCoords(0, 0);
    line->end->setCoords(0, 0);
    FLines.push_back(line);
    FPlot->replot(QCustomPlot::rpQueuedReplot);
    return int(FLines.size()) - 1;
}

bool PlotChartView::setLine(int index, const ChartPoint& from, const ChartPoint& to)
{
    // Any NaN or infinite end refuses the update and keeps the old segment.
    if (index < 0 || index >= lineCount() || !std::isfinite(from.x) || !std::isfinite(from.y)
        || !std::isfinite(to.x) || !std::isfinite(to.y))
        return false;
    FLines[std::size_t(index)]->start->setCoords(from.x, from.y);
    FLines[std::size_t(index)]->end->setCoords(to.x, to.y);
    FPlot->replot(QCustomPlot::rpQueuedReplot);
    return true;
}

bool PlotChartView::line(int index, ChartPoint& from, ChartPoint& to) const
{
    if (index < 0 || index >= lineCount())
        return false;
    from = {FLines[std::size_t(index)]->start->coords().x(), FLines[std::size_t(index)]->start->coords().y()};
    to = {FLines[std::size_t(index)]->end->coords().x(), FLines[std::size_t(index)]->end->coords().y()};
    return true;
}

void PlotChartView::beforeReplot()
{
    // Runs before every replot, so autoscale tracks data as it arrives.
    if (FAutoScale)
        FPlot->rescaleAxes(true);
    if (FFrameRate->visible()) {
        // replotTime(true) is averaged over recent replots, so the text shows the rate of earlier
        // frames: 20 ms gives "50 fps", and no timing yet gives empty text.
        const double ms = FPlot->replotTime(true);
        FFrameRate->setText(ms > 0 ? QString::number(1000.0 / ms, 'f', 0) + QStringLiteral(" fps")
                                   : QString());
    }
}

void PlotChartView::replot()
{
    // Draws at once, skipping the queue the other setters use.
    FPlot->replot(QCustomPlot::rpImmediateRefresh);
}

QImage PlotChartView::renderImage(int width, int height)
{
    // Drawing to a picture does not pass through replot, so scale here as replot would.
    if (FAutoScale)
        FPlot->rescaleAxes(true);
    // A width or height of 0 makes QCustomPlot use the widget's current size.
    return FPlot->toPixmap(width, height).toImage();
}

bool PlotChartView::saveToFile(const QString& path, int width, int height)
{
    // The error text is cleared first and set on each failure path, so errorString describes only
    // the latest call.
    FError.clear();
    // The format comes from the path's suffix, in any letter case.
    const QString suffix = QFileInfo(path).suffix().toLower();
    QByteArray bytes;
    if (suffix == QLatin1String("pdf")) {
        // QCustomPlot writes PDF to a named file only: write it beside the target first, so
        // that the target itself is replaced in one step below.
        QTemporaryFile tmp(QFileInfo(path).absolutePath() + QStringLiteral("/chart-XXXXXX.pdf"));
        if (!tmp.open()) {
            FError = tmp.errorString();
            return false;
        }
        // Closed so that savePdf can open the file by name. The temporary file is removed when tmp
        // goes out of scope.
        tmp.close();
        if (!FPlot->savePdf(tmp.fileName(), width, height)) {
            FError = QCoreApplication::translate("PlotChartView", "Cannot write the PDF file.");
            return false;
        }
        QFile in(tmp.fileName());
        if (!in.open(QIODevice::ReadOnly)) {
            FError = in.errorString();
            return false;
        }
        bytes = in.readAll();
    }
    const char* format = nullptr;
    if (suffix == QLatin1String("png"))
        format = "PNG";
    else if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg"))
        format = "JPEG";
    else if (suffix == QLatin1String("bmp"))
        format = "BMP";
    else if (suffix != QLatin1String("pdf")) {
        FError = QCoreApplication::translate("PlotChartView", "Unknown picture type: %1").arg(path);
        return false;
    }

    // QSaveFile writes beside the target and replaces it only on commit.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly)) {
        FError = out.errorString();
        return false;
    }
    bool written = false;
    if (format) {
        const QImage image = renderImage(width, height);
        // A null image counts as a failed write.
        written = !image.isNull() && image.save(&out, format);
    } else {
        // Written only if every PDF byte went out.
        written = out.write(bytes) == bytes.size();
    }
    if (!written) {
        // Drops the partial file and leaves an existing target as it was.
        out.cancelWriting();
        FError = QCoreApplication::translate("PlotChartView", "Cannot write %1").arg(path);
        return false;
    }
    if (!out.commit()) {
        FError = out.errorString();
        return false;
    }
    return true;
}
