#pragma once

#include "reports/FileExport.h"

#include <QDateTime>
#include <QString>

#include <functional>

class TSeriesManagerExt;

// How the main chart shows its curves: the axis titles (each holding its unit key in
// brackets) and the inversion of each axis.
struct ChartAxes {
    QString Bottom;
    QString Left;
    bool XInverted = false;
    bool YInverted = false;

    // The titles of the curve manager's chart and the inversion the shown curves were last
    // drawn with; no chart: empty titles (position in mm across, force in N up).
    static ChartAxes Of(const TSeriesManagerExt& series);
};

// Every curve of the series, ticked or not, in list order, each on a sheet of its own named
// after it: the name, the sample length, the export time and the point count at the top, then
// one row per point: index, position, force, time from the first point, extensometer (stored
// values: N, mm, s), and the point's X and Y as the main chart shows them. No curve: one
// sheet with "Chart is empty".
//
// Written row by row (constant memory): a curve of millions of points needs no more memory
// than a short one. A curve with more points than a sheet has rows is refused before anything
// is written.
class CurvesXlsxExport : public FileExport {
public:
    explicit CurvesXlsxExport(const TSeriesManagerExt& series);

    QString name() const override;
    QString fileFilter() const override;
    QString write(const QString& path) override;

    // The titles and inversion of columns F and G; by default the main chart's, taken when
    // the file is written.
    std::function<ChartAxes()> Axes;
    // The export time of G1; by default the local time.
    std::function<QDateTime()> Now;

    // Points a sheet holds below the three heading rows.
    static constexpr int MaxPoints = 1048576 - 3;

private:
    const TSeriesManagerExt& FSeries;
};
