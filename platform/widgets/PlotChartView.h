#pragma once

#include "platform/ChartView.h"

#include <QWidget>

class QCustomPlot;
class QCPItemStraightLine;
class QCPItemText;
class QMouseEvent;

// The chart on QCustomPlot. Curves are QCPCurve plottables (they keep point order) fed with
// a thinned display copy (CurveThinner); the curve itself keeps every point.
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
    void beforeReplot();

    QCustomPlot* FPlot;
    QList<QColor> FPalette;
    std::vector<QCPItemStraightLine*> FCursors;
    std::vector<double> FCursorX;
    QCPItemText* FFrameRate = nullptr;
    bool FAutoScale = true;
    int FDragged = -1;
    QString FError;
};
