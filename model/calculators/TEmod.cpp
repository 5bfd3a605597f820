/*
 * Finds, for a modulus method, the curve points and forces at the two limit lengths; subclasses
 * compute E from them. F1 and F2 also store the index found in Fidx1 and Fidx2, so idx1 and idx2
 * reflect only the latest F1 and F2 calls.
 */
#include "model/calculators/TEmod.h"

#include "model/Rounding.h"
#include "model/TLineSeriesEXT.h"
#include "model/calculators/EvaluationHelpers.h"

#include <cmath>

double TEmod::Lo() const
{
    return FOwner ? evaluation::gaugeLength(*FOwner) : 0.0;
}

double TEmod::So() const
{
    if (!FOwner)
        return 0.0;
    return roundHalfEven(FOwner->SampleSizesMetric().Area, 3);
}

double TEmod::dL() const
{
    return std::fabs(L2()) - std::fabs(L1());
}

int TEmod::indexAtLength(double limit) const
{
    if (!FOwner)
        return -1;
    const PointStore& pts = FOwner->TestPoints();
    const int n = pts.size();
    const double target = std::fabs(limit);
    if (FOwner->ExtEnabled()) {
        const double ext0 = n > 0 ? pts[0].Extens : 0.0;
        // The search starts at index 1, so point 0, the elongation reference, never matches; a
        // limit of 0 is met by index 1.
        for (int i = 1; i < n; ++i)
            if (std::fabs(pts[i].Extens - ext0) >= target)
                return i;
    } else {
        for (int i = 1; i < n; ++i)
            if (std::fabs(pts[i].Position) >= target)
                return i;
    }
    return -1;
}

double TEmod::forceAt(double limit, int& idx) const
{
    idx = 0;
    const int i = indexAtLength(limit);
    if (i < 0)
        return 0.0;
    idx = i;
    return FOwner->GetForceValue(i);
}

double TEmod::F1()
{
    return forceAt(L1(), Fidx1);
}

double TEmod::F2()
{
    return forceAt(L2(), Fidx2);
}
