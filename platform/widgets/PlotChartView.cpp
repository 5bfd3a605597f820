#include "platform/widgets/PlotChartView.h"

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
const char* const kCursorLayer = "cursors";
constexpr int kCursorGrabPixels = 4;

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

QVector<QCPCurveData> toCurveData(const std::vector<CurveThinner::Point>& points, std::size_t from)
{
    QVector<QCPCurveData> data;
    data.reserve(qsizetype(points.size() - std::min(from, points.size())));
    for (std::size_t i = from; i < points.size(); ++i)
        data.append(QCPCurveData(double(points[i].index), points[i].x, points[i].y));
    return data;
}

class PlotSeries : public ChartSeriesView {
public:
    PlotSeries(QCustomPlot* plot, const QColor& color) : FPlot(plot), FColor(color)
    {
        FLine = new QCPCurve(plot->xAxis, plot->yAxis);
        FLine->setProperty(kLineProperty, true);
        FLine->setLineStyle(QCPCurve::lsLine);
        FLine->setScatterSkip(0);
        FCharacteristic = makeMarks(plot);
        FMarkers = makeMarks(plot);
        applyPen();
    }
    ~PlotSeries() override { removeFromChart(); }

    void setPoints(std::span<const double> x, std::span<const double> y) override
    {
        FThinner.assign(x, y);
        if (!FLine)
            return;
        FLine->data()->set(toCurveData(FThinner.display(), 0), true);
        changed();
    }

    void appendPoints(std::span<const double> x, std::span<const double> y) override
    {
        const std::size_t oldFinished = FThinner.finished().size();
        const std::size_t oldOpenStart = FThinner.openBucketStart();
        const std::size_t oldBucket = FThinner.bucketSize();
        FThinner.append(x, y);
        if (!FLine)
            return;
        if (FThinner.bucketSize() != oldBucket) {
            FLine->data()->set(toCurveData(FThinner.display(), 0), true);
        } else {
            // Only the old open bucket and what follows it changed: the finished points
            // before it are already on the plot.
            FLine->data()->removeAfter(double(oldOpenStart) - 0.5);
            std::vector<CurveThinner::Point> fresh(FThinner.finished().begin() + qsizetype(oldFinished),
                                                   FThinner.finished().end());
            FThinner.appendOpenBucket(fresh);
            FLine->data()->add(toCurveData(fresh, 0), true);
        }
        changed();
    }

    void clearPoints() override { setPoints({}, {}); }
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
        FWidth = std::max(0, width);
        applyPen();
        changed();
    }
    int lineWidth() const override { return FWidth; }

    void setVisible(bool visible) override
    {
        FVisible = visible;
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
        if (FLine)
            FLine->setName(title);
        changed();
    }
    QString title() const override { return FTitle; }

    void setCharacteristicPoints(const std::vector<ChartPoint>& points,
                                 const ChartMarkStyle& style) override
    {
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
    bool isOnChart() const override { return FPlot && FLine; }

private:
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

    void changed()
    {
        if (FPlot)
            FPlot->replot(QCustomPlot::rpQueuedReplot);
    }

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

    FPlot->addLayer(kCursorLayer, FPlot->layer("main"), QCustomPlot::limAbove);
    FPlot->legend->setVisible(false);
    FPlot->setNoAntialiasingOnDrag(true);

    FFrameRate = new QCPItemText(FPlot);
    FFrameRate->setLayer(kCursorLayer);
    FFrameRate->position->setType(QCPItemPosition::ptAxisRectRatio);
    FFrameRate->position->setCoords(1.0, 0.0);
    FFrameRate->setPositionAlignment(Qt::AlignRight | Qt::AlignTop);
    FFrameRate->setVisible(false);

    connect(FPlot, &QCustomPlot::beforeReplot, this, [this] { beforeReplot(); });
    connect(FPlot, &QCustomPlot::mousePress, this, [this](QMouseEvent* e) { onMousePress(e); });
    connect(FPlot, &QCustomPlot::mouseMove, this, [this](QMouseEvent* e) { onMouseMove(e); });
    connect(FPlot, &QCustomPlot::mouseRelease, this, [this](QMouseEvent* e) { onMouseRelease(e); });
}

PlotChartView::~PlotChartView() = default;

std::unique_ptr<ChartSeriesView> PlotChartView::createSeries()
{
    return std::make_unique<PlotSeries>(FPlot, nextColor());
}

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
    FPlot->clearPlottables();
    FPlot->replot(QCustomPlot::rpQueuedReplot);
}

int PlotChartView::seriesCount() const
{
    int count = 0;
    for (int i = 0; i < FPlot->plottableCount(); ++i)
        if (FPlot->plottable(i)->property(kLineProperty).toBool())
            ++count;
    return count;
}

void PlotChartView::setPalette(const QList<QColor>& colors)
{
    FPalette = colors;
}

void PlotChartView::setBottomAxisTitle(const QString& title)
{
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
    FPlot->replot(QCustomPlot::rpQueuedReplot);
}

void PlotChartView::setBottomAxisRange(double lower, double upper)
{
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
        line->point2->setCoords(0, 1);
        FCursors.push_back(line);
        FCursorX.push_back(0);
    }
    FPlot->replot(QCustomPlot::rpQueuedReplot);
}

bool PlotChartView::setCursorX(int index, double x)
{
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
    if (event->button() == Qt::LeftButton)
        FDragged = cursorNear(event->pos());
}

void PlotChartView::onMouseMove(QMouseEvent* event)
{
    if (FDragged < 0 || !(event->buttons() & Qt::LeftButton)) {
        FDragged = -1;
        FPlot->setCursor(cursorNear(event->pos()) >= 0 ? Qt::SizeHorCursor : Qt::ArrowCursor);
        return;
    }
    const double x = FPlot->xAxis->pixelToCoord(event->pos().x());
    setCursorX(FDragged, x);
    if (OnCursorMoved)
        OnCursorMoved(FDragged, x);
}

void PlotChartView::onMouseRelease(QMouseEvent*)
{
    FDragged = -1;
}

void PlotChartView::beforeReplot()
{
    if (FAutoScale)
        FPlot->rescaleAxes(true);
    if (FFrameRate->visible()) {
        const double ms = FPlot->replotTime(true);
        FFrameRate->setText(ms > 0 ? QString::number(1000.0 / ms, 'f', 0) + QStringLiteral(" fps")
                                   : QString());
    }
}

void PlotChartView::replot()
{
    FPlot->replot(QCustomPlot::rpImmediateRefresh);
}

QImage PlotChartView::renderImage(int width, int height)
{
    // Drawing to a picture does not pass through replot, so scale here as replot would.
    if (FAutoScale)
        FPlot->rescaleAxes(true);
    return FPlot->toPixmap(width, height).toImage();
}

bool PlotChartView::saveToFile(const QString& path, int width, int height)
{
    FError.clear();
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
        tmp.close();
        if (!FPlot->savePdf(tmp.fileName(), width, height)) {
            FError = QStringLiteral("Cannot write the PDF file.");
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
        FError = QStringLiteral("Unknown picture type: %1").arg(path);
        return false;
    }

    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly)) {
        FError = out.errorString();
        return false;
    }
    bool written = false;
    if (format) {
        const QImage image = renderImage(width, height);
        written = !image.isNull() && image.save(&out, format);
    } else {
        written = out.write(bytes) == bytes.size();
    }
    if (!written) {
        out.cancelWriting();
        FError = QStringLiteral("Cannot write %1").arg(path);
        return false;
    }
    if (!out.commit()) {
        FError = out.errorString();
        return false;
    }
    return true;
}
