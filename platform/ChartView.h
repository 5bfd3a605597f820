#pragma once

#include "platform/ChartSeriesView.h"

#include <QImage>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

class QWidget;

// A chart as the rest of the program sees it: it makes series views, carries the axis
// titles, the legend and the vertical scan cursors, and draws itself to files and images.
// model/ works against this interface only, and with none attached.
class ChartView {
public:
    virtual ~ChartView() = default;

    // A new, empty series in the next free colour of the palette. The caller owns the view;
    // destroying it removes the series from the chart.
    virtual std::unique_ptr<ChartSeriesView> createSeries() = 0;
    // Takes every series off the chart (their views stay valid but inert).
    virtual void removeAllSeries() = 0;
    virtual int seriesCount() const = 0;
    // Colours handed to new series: the first one no series on the chart uses, or in turn
    // when all are in use.
    virtual void setPalette(const QList<QColor>& colors) = 0;

    virtual void setBottomAxisTitle(const QString& title) = 0;
    virtual QString bottomAxisTitle() const = 0;
    virtual void setLeftAxisTitle(const QString& title) = 0;
    virtual QString leftAxisTitle() const = 0;

    // With auto scale on (the default) every replot fits the axes to the visible curves.
    virtual void setAutoScale(bool on) = 0;
    virtual bool autoScale() const = 0;
    // Fixed axis ranges (switch auto scale off to keep them).
    virtual void setBottomAxisRange(double lower, double upper) = 0;
    virtual void setLeftAxisRange(double lower, double upper) = 0;
    virtual void bottomAxisRange(double& lower, double& upper) const = 0;
    virtual void leftAxisRange(double& lower, double& upper) const = 0;
    // Fits the axes to the visible curves once.
    virtual void rescale() = 0;

    virtual void setLegendVisible(bool visible) = 0;
    virtual bool legendVisible() const = 0;
    // A small frames-per-second read-out in the plot's corner.
    virtual void setFrameRateVisible(bool visible) = 0;
    virtual bool frameRateVisible() const = 0;

    // Vertical scan cursors (blue dashed lines across the plot). Setting a count replaces all
    // cursors by new ones at x = 0, shown. Calls with an index outside 0..count-1 (or a
    // position that is not a finite number) do nothing and answer false / 0.
    virtual void setCursorCount(int count) = 0;
    virtual int cursorCount() const = 0;
    virtual bool setCursorX(int index, double x) = 0;
    virtual double cursorX(int index) const = 0;
    virtual bool setCursorVisible(int index, bool visible) = 0;
    virtual bool cursorVisible(int index) const = 0;
    // Fired while the user drags a cursor with the mouse (index, new x).
    std::function<void(int index, double x)> OnCursorMoved;

    // A title above the plot; empty: none.
    virtual void setTitle(const QString& title) = 0;
    virtual QString title() const = 0;

    // Point cursors: marks that stand on one point (x, y) of the plot, such as the ends of an
    // evaluation range, drawn in the given style above the curves. Adding one answers its
    // index; it starts at (0, 0), shown. Calls with an index outside 0..count-1 (or a point
    // that is not finite) do nothing and answer false.
    virtual int addPointCursor(const ChartMarkStyle& style) = 0;
    virtual int pointCursorCount() const = 0;
    virtual bool setPointCursor(int index, const ChartPoint& at) = 0;
    virtual ChartPoint pointCursor(int index) const = 0;
    virtual bool setPointCursorVisible(int index, bool visible) = 0;
    virtual bool pointCursorVisible(int index) const = 0;

    // Straight segments drawn above the curves (construction lines). Adding one answers its
    // index; it starts as the point (0, 0). Same index rules as the point cursors.
    virtual int addLine(const QColor& color, int width = 1) = 0;
    virtual int lineCount() const = 0;
    virtual bool setLine(int index, const ChartPoint& from, const ChartPoint& to) = 0;
    virtual bool line(int index, ChartPoint& from, ChartPoint& to) const = 0;

    // The user's zoom and pan: the wheel zooms about the mouse, a left drag that does not
    // grab a scan cursor zooms into the dragged rectangle, a right drag pans. Either switches
    // auto scale off (setAutoScale(true) brings the whole curves back). Off by default.
    virtual void setZoomPanEnabled(bool on) = 0;
    virtual bool zoomPanEnabled() const = 0;
    // The draw-line tool: a drag with this button inside the plot draws a straight line from
    // where the button went down to where it came up, added after the lines already there
    // (as addLine(color) would) and kept until the chart goes. A click draws nothing.
    // Qt::NoButton (the default) switches the tool off.
    virtual void setLineDrawing(Qt::MouseButton button, const QColor& color) = 0;
    virtual Qt::MouseButton lineDrawingButton() const = 0;
    // The mouse pointer shown over the plot (away from the scan cursors).
    virtual void setMouseShape(Qt::CursorShape shape) = 0;
    // Mouse buttons pressed and released on the plot, a double click, and a change of the
    // axes' ranges by the user's zoom or pan.
    std::function<void(Qt::MouseButton button)> OnMousePressed;
    std::function<void(Qt::MouseButton button)> OnMouseReleased;
    std::function<void()> OnDoubleClicked;
    std::function<void()> OnUserZoomed;

    // Draws now. Changes of series also schedule a replot for the next event-loop turn, so
    // callers need this only when they want the picture at once.
    virtual void replot() = 0;
    // The chart as a picture; a size of 0 means the widget's current size.
    virtual QImage renderImage(int width = 0, int height = 0) = 0;
    // Saves the chart as PNG, JPEG (".jpg"/".jpeg") or PDF, chosen by the file's suffix;
    // the old file stays whole when writing fails. Answers false with errorString() set.
    virtual bool saveToFile(const QString& path, int width = 0, int height = 0) = 0;
    virtual QString errorString() const = 0;

    // The widget to place in a window.
    virtual QWidget* widget() = 0;
};
