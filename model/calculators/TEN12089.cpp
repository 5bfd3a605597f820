/*
 * Computes the EN 12089 bending strength from the owner curve's maximum-force point and its metric
 * sample sizes at each call, keeping no result.
 */
#include "model/calculators/TEN12089.h"

#include "model/TLineSeriesEXT.h"

#include <cmath>

TEN12089::TEN12089(TLineSeriesEXT* AOwner) : FOwner(AOwner) {}

double TEN12089::σ() const
{
    if (!FOwner)
        return 0.0;
    const double F = FOwner->GetFmaxPoint().Force;
    const TLineSeriesEXT::MetricSizes sizes = FOwner->SampleSizesMetric();
    const double L = sizes.Length;
    const double b = sizes.Width;
    const double h = sizes.Thickness;
    if (h == 0.0 || b == 0.0)
        return 0.0;
    // 3000 is 1000 times the 3/2 of the bending formula, turning N/mm² into kPa.
    const double strength = 3000.0 * std::fabs(F) * L / (2.0 * b * h * h);
    return std::isfinite(strength) ? strength : 0.0;
}
