#pragma once

#include "platform/ChartView.h"

#include <QWidget>

class QCustomPlot;
class QCPCurve;
class QCPItemLine;
class QCPItemRect;
class QCPItemStraightLine;
class QCPItemText;
class QCPTextElement;
class QWheelEvent;
class QMouseEvent;

// The chart on QCustomPlot. Curves are QCPCurve plottables (they keep point order) fed with
// a thinned display copy (CurveThinner), held once: in the plottable's data; the curve itself
// keeps every point.
class PlotChartView : public QWidget, public ChartView {
public:
    explicit PlotChartView(QWidget* parent = nullptr);
    ~PlotChartView() override;

    std::unique_ptr<ChartSeriesView> createSeries() override;
    void removeAllSeries() override;
    int seriesCount() const override;
    void setPalette(const QList<QColor>& colors) override;

    void setBottomAxisTitle(const QString& title) override;
    QString bottomAxisTitle() const override;
    void setLeftAxisTitle(const QString& title) override;
    QString leftAxisTitle() const override;

    void setAutoScale(bool on) override;
    bool autoScale() const override { return FAutoScale; }
    void setBottomAxisRange(double lower, double upper) override;
    void setLeftAxisRange(double lower, double upper) override;
    void bottomAxisRange(double& lower, double& upper) const override;
    void leftAxisRange(double& lower, double& upper) const override;
    void rescale() override;

    void setLegendVisible(bool visible) override;
    bool legendVisible() const override;
    void setFrameRateVisible(bool visible) override;
    bool frameRateVisible() const override;

    void setCursorCount(int count) override;
    int cursorCount() const override { return int(FCursors.size()); }
    bool setCursorX(int index, double x) override;
    double cursorX(int index) const override;
    bool setCursorVisible(int index, bool visible) override;
    bool cursorVisible(int index) const override;

    void setTitle(const QString& title) override;
    QString title() const override;

    int addPointCursor(const ChartMarkStyle& style) override;
    int pointCursorCount() const override { return int(FPointCursors.size()); }
    bool setPointCursor(int index, const ChartPoint& at) override;
    ChartPoint pointCursor(int index) const override;
    bool setPointCursorVisible(int index, bool visible) override;
    bool pointCursorVisible(int index) const override;

    int addLine(const QColor& color, int width = 1) override;
    int lineCount() const override { return int(FLines.size()); }
    bool setLine(int index, const ChartPoint& from, const ChartPoint& to) override;
    bool line(int index, ChartPoint& from, ChartPoint& to) const override;

    void setZoomPanEnabled(bool on) override { FZoomPan = on; }
    bool zoomPanEnabled() const override { return FZoomPan; }
    void setLineDrawing(Qt::MouseButton button, const QColor& color) override;
    Qt::MouseButton lineDrawingButton() const override { return FLineDrawButton; }
    void setMouseShape(Qt::CursorShape shape) override;

    void replot() override;
    QImage renderImage(int width = 0, int height = 0) override;
    bool saveToFile(const QString& path, int width = 0, int height = 0) override;
    QString errorString() const override { return FError; }

    QWidget* widget() override { return this; }

    // The plot itself, for callers above platform/ that need more than the interface.
    QCustomPlot* plot() const { return FPlot; }

private:
    QColor nextColor() const;
    int cursorNear(const QPoint& pos) const;
    void onMousePress(QMouseEvent* event);
    void onMouseMove(QMouseEvent* event);
    void onMouseRelease(QMouseEvent* event);
    void onDoubleClick(QMouseEvent* event);
    void onWheel(QWheelEvent* event);
    void userZoomed();
    void drawLineTo(const QPoint& end);
    void beforeReplot();

    QCustomPlot* FPlot;
    QList<QColor> FPalette;
    std::vector<QCPItemStraightLine*> FCursors;
    std::vector<double> FCursorX;
    QCPItemText* FFrameRate = nullptr;
    QCPTextElement* FTitle = nullptr;
    // A point cursor is a one-point curve drawn with its mark only.
    std::vector<QCPCurve*> FPointCursors;
    std::vector<QCPItemLine*> FLines;
    QCPItemRect* FZoomRect = nullptr;
    bool FAutoScale = true;
    bool FZoomPan = false;
    Qt::CursorShape FMouseShape = Qt::ArrowCursor;
    int FDragged = -1;
    // The user's zoom or pan in progress: where the button went down, and the ranges then.
    enum class Gesture { None, Zoom, Pan, DrawLine } FGesture = Gesture::None;
    QPoint FGestureStart;
    double FPanX[2] = {0, 0};
    double FPanY[2] = {0, 0};
    QString FError;
    // The draw-line tool, and the index of the line its drag draws (-1 until it moved far
    // enough to be more than a click).
    Qt::MouseButton FLineDrawButton = Qt::NoButton;
    QColor FLineDrawColor;
    int FDrawnLine = -1;
};
