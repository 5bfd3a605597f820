/*
 * Friction coefficients are curve forces divided by the normal force from the testing settings'
 * Hardness, each rounded to 4 decimals; nothing is cached, so every getter reads the owner again.
 */
#include "model/calculators/TFrictionClc.h"

#include "model/Rounding.h"
#include "model/TLineSeriesEXT.h"

#include <cmath>

namespace {
double round4(double v)
{
    return roundedResultOrZero(v, 4);
}
} // namespace

double TFrictionClc::normalForce() const
{
    if (!FOwner)
        return 0.0;
    const double n = FOwner->InfoCenter()->TestingSettings()->Hardness();
    // A NaN or infinite setting becomes 0, which coefficient then turns into a coefficient of 0
    // instead of a division.
    return std::isfinite(n) ? n : 0.0;
}

double TFrictionClc::coefficient(double force) const
{
    const double n = normalForce();
    if (n == 0.0)
        return 0.0;
    // Example: a force of 12.5 N over a normal force of 40 N gives 0.3125.
    return round4(force / n);
}

double TFrictionClc::COFFStatic() const
{
    return FOwner ? coefficient(FOwner->GetFmaxAbsPoint().Force) : 0.0;
}

double TFrictionClc::COFFDynamic() const
{
    return FOwner ? coefficient(FOwner->GetFmean()) : 0.0;
}

double TFrictionClc::COFFmin() const
{
    return FOwner ? coefficient(FOwner->GetFminPoint().Force) : 0.0;
}

double TFrictionClc::COFFmax() const
{
    return FOwner ? coefficient(FOwner->GetFmaxPoint().Force) : 0.0;
}

double TFrictionClc::Fd() const
{
    return FOwner ? round4(FOwner->GetFmean()) : 0.0;
}

double TFrictionClc::Fsmax() const
{
    return FOwner ? FOwner->GetFmaxPoint().Force : 0.0;
}
