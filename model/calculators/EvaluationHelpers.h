#pragma once

#include "model/TLineSeriesEXT.h"
#include "model/TTestPoint.h"

#include <cmath>

// Small helpers shared by the calculators.
namespace evaluation {

// A result that overflows (absurdly small sizes) is as uncomputable as one dividing by 0.
inline double finiteOrZero(double v)
{
    return std::isfinite(v) ? v : 0.0;
}

// Whether p, answered by the curve's getPointAtPos for position X in "[mm]", is a point of the
// curve rather than the all-zero point of a position the curve never reaches. The search
// answers the first point whose |position| is at least |X|, so only point 0 shares id 0 with
// the all-zero point, and it qualifies only by reaching |X|.
inline bool reachesPosition(const TLineSeriesEXT& curve, const TTestPoint& p, double X)
{
    if (curve.PointsCount() == 0)
        return false;
    return p.id != 0 || std::fabs(p.Position) >= std::fabs(X);
}

// The same for "[mm*]": that search wants an elongation above |X| since the first reading,
// which point 0 never has, so id 0 is always the all-zero point.
inline bool reachesExtension(const TLineSeriesEXT& curve, const TTestPoint& p)
{
    return curve.PointsCount() > 0 && p.id != 0;
}

// The gauge length of the strain-based results (mm): with the extensometer on, its first
// reading when that holds a gauge length (the same rule as the "[%*]" strains), otherwise the
// sample length.
inline double gaugeLength(const TLineSeriesEXT& curve)
{
    const double length = curve.SampleSizesMetric().Length;
    if (!curve.ExtEnabled() || curve.PointsCount() == 0)
        return length;
    const double ext0 = curve.GetExtValue(0);
    return TUnitsConvertor::HoldsGaugeLength(ext0) ? ext0 : length;
}

} // namespace evaluation
