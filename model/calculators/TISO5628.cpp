/*
 * Computes ISO 5628 bending stiffness from force over deflection, using the owner's metric span,
 * width and distance. Calc computes it once at the break point and stores it in Sb; getNmValue
 * computes it for each curve point with CalcType.
 */
#include "model/calculators/TISO5628.h"

#include "model/TLineSeriesEXT.h"

#include <algorithm>
#include <cmath>

TISO5628::TISO5628(TLineSeriesEXT* AOwner) : FOwner(AOwner) {}

void TISO5628::setCalcType(int v)
{
    // Out-of-range values are clamped, e.g. 5 becomes 1 and -2 becomes 0, so getNmValue always
    // uses one of the two formulas.
    FCalcType = std::clamp(v, 0, 1);
}

double TISO5628::BendingStiffness(double F, double delta, int type, double L, double w,
                                  double D)
{
    if (delta == 0.0 || w == 0.0)
        return 0.0;
    double stiffness = 0.0;
    if (type == 0)
        stiffness = F / delta * L * L * L / (3.0 * w);
    else if (type == 1 && D != 0.0)
        stiffness = F / delta * (L / 8.0) * D * D / w;
    // A NaN or infinite quotient becomes 0.
    return std::isfinite(stiffness) ? stiffness : 0.0;
}

void TISO5628::Calc(int Value)
{
    FSb = 0.0;
    if (!FOwner)
        return;
    const TTestPoint brk = FOwner->GetBreakPoint();
    const TLineSeriesEXT::MetricSizes sizes = FOwner->SampleSizesMetric();
    FSb = BendingStiffness(brk.Force, brk.Position, Value, sizes.Length, sizes.Width,
                           sizes.Diameter);
}

bool TISO5628::getNmValue(std::span<double> _Array) const
{
    std::size_t filled = 0;
    if (FOwner) {
        const TLineSeriesEXT::MetricSizes sizes = FOwner->SampleSizesMetric();
        const PointStore& points = FOwner->TestPoints();
        filled = std::min(_Array.size(), static_cast<std::size_t>(points.size()));
        for (std::size_t i = 0; i < filled; ++i) {
            const TTestPoint& p = points[static_cast<int>(i)];
            _Array[i] = BendingStiffness(p.Force, p.Position, FCalcType, sizes.Length,
                                         sizes.Width, sizes.Diameter);
        }
    }
    // Elements past the curve's points are zeroed; without an owner, filled stays 0 and the whole
    // span is cleared.
    std::fill(_Array.begin() + static_cast<std::ptrdiff_t>(filled), _Array.end(), 0.0);
    return true;
}
