#pragma once

#include <QString>

#include <functional>

class TSeriesManagerExt;
class WindowReport;

// The friction window's two printed reports, built in code with their data sets.
//
// Single curve ("ZSample", "ZSettings", "FrCalcData"): the first curve of the list, its sample,
// settings and coefficients ("%2.2f"), and the sled weight of the window's edit in the unit
// the window shows it in.
//
// Several curves ("FrInfo", "FrSeriesData", "FrStats"): the first curve's project fields and
// start, one row per ticked curve (name, colour and values all of the same ticked curve, from
// the statistics), then the minimum, maximum, mean and standard deviation of the four
// coefficients over the ticked curves.

// The object names of the chart and the logo pictures and the chart's size in pixels.
inline const QString kFrictionChartPicture = QStringLiteral("ZPic");
constexpr int kFrictionChartWidth = 750;
constexpr int kFrictionChartHeight = 480;

struct FrictionSledWeight {
    // The value of the sled-weight edit at print time and the unit it is in ("g", "lbf").
    std::function<double()> Value;
    std::function<QString()> Unit;
};

void buildFrictionSingleReport(WindowReport& report, const TSeriesManagerExt* series,
                               const FrictionSledWeight& sled);
void buildFrictionMultiReport(WindowReport& report, TSeriesManagerExt* series);
