/*
 * Computes the three-point flexural modulus and the flexural stresses of the owner curve from its
 * metric span, width and thickness, giving 0 whenever the owner or a needed size is missing.
 */
#include "model/calculators/TEmodISO14125.h"

#include "model/TLineSeriesEXT.h"

#include <cmath>

double TEmodISO14125::E()
{
    if (!FOwner)
        return 0.0;
    const TLineSeriesEXT::MetricSizes sizes = FOwner->SampleSizesMetric();
    const double L = sizes.Length;
    const double b = sizes.Width;
    const double h = sizes.Thickness;
    const double f1 = F1();
    const double f2 = F2();
    // Fidx1 and Fidx2 are tested only after F1() and F2() have run; an index of 0 or less gives no
    // modulus.
    if (Fidx1 <= 0 || Fidx2 <= 0)
        return 0.0;
    const double dF = std::fabs(f2) - std::fabs(f1);
    const double ds = std::fabs(L2()) - std::fabs(L1());
    if (ds == 0.0 || h == 0.0 || b == 0.0 || dF == 0.0)
        return 0.0;
    // Example: L=64, b=15, h=4, ΔF=100 and Δs=1 give 262144/3840·100 ≈ 6827.
    return L * L * L / (4.0 * b * h * h * h) * dF / ds;
}

TCalculatedValue TEmodISO14125::getFlexuralStress(double F) const
{
    TCalculatedValue v;
    if (!FOwner)
        return v;
    const TLineSeriesEXT::MetricSizes sizes = FOwner->SampleSizesMetric();
    const double b = sizes.Width;
    const double h = sizes.Thickness;
    if (b * h == 0.0)
        return v;
    // σ = 3·F·L/(2·b·h²); the b·h check above keeps this from dividing by zero.
    auto sigma = [&](double force) { return 3.0 * force * sizes.Length / (2.0 * b * h * h); };
    v.Current = sigma(F);
    v.Max = sigma(FOwner->GetFmaxPoint().Force);
    v.Break = sigma(FOwner->GetBreakPoint().Force);
    return v;
}
