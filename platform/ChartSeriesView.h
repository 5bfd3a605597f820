#pragma once

#include <QColor>
#include <QString>

#include <span>
#include <vector>

// One curve as the chart draws it: its line and two sets of marks (characteristic points and
// markers). The curve (model/) owns its points and computes what is drawn; this view only
// keeps what the chart shows. Created by ChartView::createSeries; destroying the view removes
// it from the chart. Once its chart is gone or it was removed, every call does nothing.

enum class ChartPointerStyle {
    Diamond,        // characteristic points
    DiagonalCross,  // position markers ("x")
    Cross           // named markers ("+")
};

struct ChartMarkStyle {
    ChartMarkStyle() = default;
    ChartMarkStyle(ChartPointerStyle pointerStyle, int pointerSize, int pen = 1,
                   const QColor& penColour = {}, const QColor& fillColour = {})
        : pointer(pointerStyle), size(pointerSize), penColor(penColour), fillColor(fillColour),
          penWidth(pen)
    {
    }

    ChartPointerStyle pointer = ChartPointerStyle::Diamond;
    int size = 5;       // in pixels
    QColor penColor;    // invalid: the line's colour
    QColor fillColor;   // invalid: the line's colour
    int penWidth = 1;
};

struct ChartPoint {
    double x = 0;
    double y = 0;
};

class ChartSeriesView {
public:
    virtual ~ChartSeriesView() = default;

    // The line, in point order (never sorted by x). x and y have equal length; extra values
    // of the longer one are ignored.
    virtual void setPoints(std::span<const double> x, std::span<const double> y) = 0;
    // The line replaced by total points handed over in parts (so that no copy of them all is
    // needed): the first part here, the rest through appendPoints. Draws as setPoints of all
    // of them at once would; knowing the total spares the chart work on the way.
    virtual void setFirstPoints(std::span<const double> x, std::span<const double> y,
                                std::size_t total)
    {
        (void)total;
        setPoints(x, y);
    }
    // Adds points at the end of the line: cheap, for a growing live curve.
    virtual void appendPoints(std::span<const double> x, std::span<const double> y) = 0;
    virtual void clearPoints() = 0;
    // Number of line points handed in (not the thinned number the chart draws).
    virtual std::size_t pointCount() const = 0;

    virtual void setColor(const QColor& color) = 0;
    virtual QColor color() const = 0;
    virtual void setLineWidth(int width) = 0;
    virtual int lineWidth() const = 0;
    // Hides or shows the line and both sets of marks.
    virtual void setVisible(bool visible) = 0;
    virtual bool isVisible() const = 0;
    // The curve's name in the legend.
    virtual void setTitle(const QString& title) = 0;
    virtual QString title() const = 0;

    // Replace the marks (an empty list clears them). The marks never appear in the legend.
    virtual void setCharacteristicPoints(const std::vector<ChartPoint>& points,
                                         const ChartMarkStyle& style) = 0;
    virtual void setMarkerPoints(const std::vector<ChartPoint>& points,
                                 const ChartMarkStyle& style) = 0;
    virtual std::size_t characteristicPointCount() const = 0;
    virtual std::size_t markerPointCount() const = 0;

    // Takes the line and marks off the chart now; the view stays valid but inert.
    virtual void removeFromChart() = 0;
    virtual bool isOnChart() const = 0;
};
