/*
 * Test doubles for the chart interfaces that keep in public fields whatever the code under test
 * sends them. FakeChart hands out FakeSeries objects, remembers the most recent one in Last and
 * counts them in Created; its axis, cursor, line, zoom and rendering calls either do nothing or
 * return fixed empty values. A test reaches a curve's view through Last right after the curve is
 * created, then reads its points, style and marks. Whole point sets replace X and Y and bump
 * setCalls, while appended points extend them and bump appendCalls, so a test can tell which path
 * a redraw took.
 */
#pragma once

#include "platform/ChartView.h"

#include <vector>

// A chart that records what curves hand it: the line points, how they came (whole or
// appended) and the marks with their styles.
class FakeSeries : public ChartSeriesView {
public:
    void setPoints(std::span<const double> x, std::span<const double> y) override
    {
        ++setCalls;
        X.assign(x.begin(), x.end());
        Y.assign(y.begin(), y.end());
    }
    void appendPoints(std::span<const double> x, std::span<const double> y) override
    {
        ++appendCalls;
        X.insert(X.end(), x.begin(), x.end());
        Y.insert(Y.end(), y.begin(), y.end());
    }
    // Goes through setPoints, so clearing also counts in setCalls.
    void clearPoints() override { setPoints({}, {}); }
    std::size_t pointCount() const override { return X.size(); }
    void setColor(const QColor& c) override { Color = c; }
    QColor color() const override { return Color; }
    void setLineWidth(int w) override { Width = w; }
    int lineWidth() const override { return Width; }
    void setVisible(bool v) override { Visible = v; }
    bool isVisible() const override { return Visible; }
    void setTitle(const QString& t) override { Title = t; }
    QString title() const override { return Title; }
    // Replaces the stored points and style rather than adding to them; the same holds for marker
    // points below.
    void setCharacteristicPoints(const std::vector<ChartPoint>& p, const ChartMarkStyle& s) override
    {
        Characteristic = p;
        CharacteristicStyle = s;
    }
    void setMarkerPoints(const std::vector<ChartPoint>& p, const ChartMarkStyle& s) override
    {
        Markers = p;
        MarkerStyle = s;
    }
    std::size_t characteristicPointCount() const override { return Characteristic.size(); }
    std::size_t markerPointCount() const override { return Markers.size(); }
    // Only clears the flag; points and style stay readable afterwards.
    void removeFromChart() override { OnChart = false; }
    bool isOnChart() const override { return OnChart; }

    int setCalls = 0;
    int appendCalls = 0;
    std::vector<double> X, Y;
    // A new series starts dark green, width 1, visible and on the chart.
    QColor Color{Qt::darkGreen};
    int Width = 1;
    bool Visible = true;
    bool OnChart = true;
    QString Title;
    std::vector<ChartPoint> Characteristic, Markers;
    ChartMarkStyle CharacteristicStyle, MarkerStyle;
};

class FakeChart : public ChartView {
public:
    // Ownership passes to the caller; Last is a plain pointer that dangles once the caller
    // destroys that series.
    std::unique_ptr<ChartSeriesView> createSeries() override
    {
        auto s = std::make_unique<FakeSeries>();
        Last = s.get();
        ++Created;
        return s;
    }
    // Does nothing, so Created and seriesCount never go down.
    void removeAllSeries() override {}
    // Counts every series ever created, not those still on the chart.
    int seriesCount() const override { return Created; }
    void setPalette(const QList<QColor>&) override {}
    void setBottomAxisTitle(const QString& t) override { Bottom = t; }
    QString bottomAxisTitle() const override { return Bottom; }
    void setLeftAxisTitle(const QString& t) override { Left = t; }
    QString leftAxisTitle() const override { return Left; }
    void setAutoScale(bool) override {}
    bool autoScale() const override { return true; }
    void setBottomAxisRange(double, double) override {}
    void setLeftAxisRange(double, double) override {}
    // Ranges always read back as 0 to 0, whatever was set.
    void bottomAxisRange(double& l, double& u) const override { l = u = 0; }
    void leftAxisRange(double& l, double& u) const override { l = u = 0; }
    void rescale() override {}
    void setLegendVisible(bool) override {}
    bool legendVisible() const override { return false; }
    void setFrameRateVisible(bool) override {}
    bool frameRateVisible() const override { return false; }
    void setCursorCount(int) override {}
    int cursorCount() const override { return 0; }
    bool setCursorX(int, double) override { return false; }
    double cursorX(int) const override { return 0; }
    bool setCursorVisible(int, bool) override { return false; }
    bool cursorVisible(int) const override { return false; }
    void setTitle(const QString& t) override { ChartTitle = t; }
    QString title() const override { return ChartTitle; }
    // No cursors or lines are ever kept: adding returns -1 and every index lookup fails.
    int addPointCursor(const ChartMarkStyle&) override { return -1; }
    int pointCursorCount() const override { return 0; }
    bool setPointCursor(int, const ChartPoint&) override { return false; }
    ChartPoint pointCursor(int) const override { return {}; }
    bool setPointCursorVisible(int, bool) override { return false; }
    bool pointCursorVisible(int) const override { return false; }
    int addLine(const QColor&, int) override { return -1; }
    int lineCount() const override { return 0; }
    bool setLine(int, const ChartPoint&, const ChartPoint&) override { return false; }
    bool line(int, ChartPoint&, ChartPoint&) const override { return false; }
    void setZoomPanEnabled(bool) override {}
    bool zoomPanEnabled() const override { return false; }
    void setLineDrawing(Qt::MouseButton, const QColor&) override {}
    Qt::MouseButton lineDrawingButton() const override { return Qt::NoButton; }
    void setMouseShape(Qt::CursorShape) override {}
    void replot() override {}
    // Rendering gives a null image and saving always fails with an empty error text.
    QImage renderImage(int, int) override { return {}; }
    bool saveToFile(const QString&, int, int) override { return false; }
    QString errorString() const override { return {}; }
    QWidget* widget() override { return nullptr; }

    FakeSeries* Last = nullptr;
    int Created = 0;
    QString Bottom, Left, ChartTitle;
};
