/*
 * Evaluates a peel or tear curve. Calc clears the owner's markers and, for the peak methods, runs
 * the peak detector and keeps only the peak markers. It then stores the start force, the method's
 * mean and the method's highest and lowest force, both raw and per mm of width. PeelPm recomputes
 * the mean from the current markers at each read, so it reflects marker changes made after Calc.
 */
#include "model/calculators/TPeelCalcs.h"

#include "model/Rounding.h"
#include "model/TLineSeriesEXT.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {
double round4(double v)
{
    return roundedResultOrZero(v, 4);
}

// A peak marker of the detector (a valley has Dir 0).
bool isPeak(const TPosMarker& m)
{
    return m.Dir == 1;
}

bool byPeaks(int method)
{
    return method == TPeelCalcs::kFiveHighestPeaks || method == TPeelCalcs::kAllPeaks;
}
} // namespace

double TPeelCalcs::widthMm() const
{
    const double w = FExtSeries->SampleSizesMetric().Width;
    // A NaN, infinite, zero or negative width becomes 0, which every per-width result treats as no
    // width.
    return std::isfinite(w) && w > 0.0 ? w : 0.0;
}

std::vector<double> TPeelCalcs::peakForces() const
{
    std::vector<double> forces;
    for (const auto& m : FExtSeries->PosMarkers())
        if (m && isPeak(*m))
            forces.push_back(m->Point.Force);
    return forces;
}

void TPeelCalcs::keepConfirmedPeaks()
{
    // The detector lists confirmed peaks and valleys only (an extreme the range ends in is
    // still open and not listed); the valleys go.
    auto& markers = FExtSeries->PosMarkers();
    // Null entries are removed along with the valleys, so later loops over the markers meet only
    // peaks.
    std::erase_if(markers, [](const std::unique_ptr<TPosMarker>& m) { return !m || !isPeak(*m); });
    FExtSeries->RedrawSignal();
}

double TPeelCalcs::meanForceOfMethod() const
{
    // The whole-range mean is rounded to 4 decimals; the peak mean below is not.
    if (FMethod == kWholeRange)
        return round4(FExtSeries->GetFmean());
    if (!byPeaks(FMethod))
        return 0.0;
    const std::vector<double> forces = peakForces();
    if (forces.empty())
        return 0.0;
    const double mean =
        std::accumulate(forces.begin(), forces.end(), 0.0) / static_cast<double>(forces.size());
    return std::isfinite(mean) ? mean : 0.0;
}

void TPeelCalcs::Calc()
{
    if (!FExtSeries)
        return;
    TLineSeriesEXT* curve = FExtSeries;

    // Markers are cleared first, so the whole-range method leaves the curve with none, and the
    // peak methods see only the detector's new list.
    curve->DeleteAllMarkers();
    if (byPeaks(FMethod)) {
        // The detector limits peaks apart from valleys: the highest peaks come first.
        curve->genPeaksList(FSense, FMethod == kFiveHighestPeaks ? kHighestPeaksCount : 0);
        keepConfirmedPeaks();
    }

    const double startForce = curve->GetStartPoint().Force;
    FFa = round4(startForce);
    FFm = meanForceOfMethod();

    if (FMethod == kWholeRange) {
        FFsmax = round4(curve->GetFmaxPoint().Force);
        FFsmin = round4(curve->GetFminPoint().Force);
    } else {
        const std::vector<double> forces = peakForces();
        // An unknown method or an empty peak list sets both extremes to 0. Example: peak forces
        // 3.1, 4.7 and 2.9 give Fsmax 4.7 and Fsmin 2.9, not rounded, unlike the whole-range
        // values.
        if (byPeaks(FMethod) && !forces.empty()) {
            const auto [lo, hi] = std::minmax_element(forces.begin(), forces.end());
            FFsmax = *hi;
            FFsmin = *lo;
        } else {
            FFsmax = 0.0;
            FFsmin = 0.0;
        }
    }

    const double width = widthMm();
    if (width > 0.0) {
        // Example: a start force of 6 N on a 25 mm wide strip gives 0.24 N/mm.
        FPa = round4(startForce / width);
        FPsmax = round4(FFsmax / width);
        FPsmin = round4(FFsmin / width);
    } else {
        FPa = 0.0;
        FPsmax = 0.0;
        FPsmin = 0.0;
    }
}

double TPeelCalcs::PeelPm() const
{
    if (!FExtSeries)
        return 0.0;
    const double width = widthMm();
    if (width == 0.0)
        return 0.0;
    return round4(meanForceOfMethod() / width);
}
