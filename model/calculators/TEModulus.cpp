/*
 * Computes the tensile or compressive modulus E, the flexural modulus Ef and the stiffness K of a
 * curve between two limits, plus three-point-bending stresses. Each write of X1 or X2 turns both
 * limits into point indexes through locate; CalcEmodulus then reads the points at those indexes,
 * so the limits must be set before it runs. The bending getters read the sample sizes afresh on
 * every call and keep no results.
 */
#include "model/calculators/TEModulus.h"

#include "model/TLineSeriesEXT.h"
#include "model/calculators/EvaluationHelpers.h"

#include <cmath>

double TEModulus::L0() const
{
    return FObj ? evaluation::gaugeLength(*FObj) : 0.0;
}

void TEModulus::setX1(double v)
{
    FX1 = v;
    // Both indexes are located again, not just the changed one, so they always match the current
    // curve and L0.
    LocateIndexes();
}

void TEModulus::setX2(double v)
{
    FX2 = v;
    LocateIndexes();
}

int TEModulus::locate(double X) const
{
    if (!FObj)
        return -1;
    const PointStore& pts = FObj->TestPoints();
    const int n = pts.size();
    if (n == 0)
        return -1;
    // Magnitudes on both channels, so that a compression curve (travel and elongation below
    // zero) finds its limits as its mirror in tension does.
    const double target = std::fabs(X * L0() / 100.0);
    const bool ext = FObj->ExtEnabled();
    // Extensometers start with an offset: elongation since the first point.
    const double origin = ext ? pts[0].Extens : 0.0;
    for (int i = 0; i < n; ++i) {
        const double travel = ext ? pts[i].Extens - origin : pts[i].Position;
        if (std::fabs(travel) > target)
            return i;
    }
    return -1;
}

void TEModulus::LocateIndexes()
{
    FiX1 = locate(FX1);
    FiX2 = locate(FX2);
}

void TEModulus::CalcEmodulus()
{
    // Zeroed first so that every early return leaves 0 rather than an earlier result.
    FE = FEF = FK = 0.0;
    if (!FObj)
        return;
    const TLineSeriesEXT::MetricSizes sizes = FObj->SampleSizesMetric();
    const double A = sizes.Area;
    const double l0 = L0();
    const int n = FObj->PointsCount();
    if (A == 0.0 || l0 == 0.0 || n < 5)
        return;
    if (FiX1 < 0 || FiX1 >= n || FiX2 < 0 || FiX2 >= n)
        return;

    const TTestPoint& p1 = FObj->TestPoints()[FiX1];
    const TTestPoint& p2 = FObj->TestPoints()[FiX2];
    const bool ext = FObj->ExtEnabled();
    const double x1 = ext ? p1.Extens : p1.Position;
    const double x2 = ext ? p2.Extens : p2.Position;
    // Example: forces 100 and 600 N, area 10 mm², travel 0.05 mm over l0 = 50 mm give strain 0.001
    // and E = 500 / 10 / 0.001 = 50000.
    const double strain = (x2 - x1) / l0;
    if (strain == 0.0)
        return;
    // A modulus is a magnitude: compression curves (negative forces) give the same as tension.
    FE = std::fabs((p2.Force - p1.Force) / A / strain);

    const double L = sizes.Length;
    const double b = sizes.Width;
    const double h = sizes.Thickness;
    // Ef = L³·|ΔF| / (4·b·h³·|Δx|); it stays 0 when span, width or thickness is 0.
    if (L * b * h != 0.0)
        FEF = L * L * L / (4.0 * b * h * h * h) * std::fabs(p1.Force - p2.Force)
              / std::fabs(x2 - x1);
    // This equals A·E/l0·1000; with A = 10, E = 50000 and l0 = 50 it gives 10000000.
    FK = A * (FE / 1000.0) / l0 * 1000000.0;
}

void TEModulus::CalcEmodulus_1(double e1, double e2)
{
    // Fractions become percent: e1 = 0.0005 is stored as X1 = 0.05.
    setX1(e1 * 100.0);
    setX2(e2 * 100.0);
    CalcEmodulus();
}

double TEModulus::bendingStress(double F) const
{
    const TLineSeriesEXT::MetricSizes sizes = FObj->SampleSizesMetric();
    const double b = sizes.Width;
    const double h = sizes.Thickness;
    if (b * h == 0.0)
        return 0.0;
    return 3.0 * F * sizes.Length / (2.0 * b * h * h);
}

double TEModulus::get_σf2(double εf, double& s, double& F) const
{
    s = 0.0;
    F = 0.0;
    if (!FObj)
        return 0.0;
    const TLineSeriesEXT::MetricSizes sizes = FObj->SampleSizesMetric();
    const double L = sizes.Length;
    const double h = sizes.Thickness;
    if (!(L > 0.0) || sizes.Width * h == 0.0)
        return 0.0;
    // Inverts εf = 6·h·s/L², the relation get_σf uses forward; L = 64, h = 4, εf = 0.01 give s =
    // 0.01·4096/24 ≈ 1.707 mm.
    s = εf * L * L / (6.0 * h);
    F = std::fabs(FObj->ValueAtPos(s));
    return bendingStress(F);
}

double TEModulus::get_σf(double s, double& εf, double& F) const
{
    F = 0.0;
    if (!FObj)
        return 0.0;
    const TLineSeriesEXT::MetricSizes sizes = FObj->SampleSizesMetric();
    const double L = sizes.Length;
    const double h = sizes.Thickness;
    if (!(L > 0.0) || sizes.Width * h == 0.0)
        return 0.0;
    F = std::fabs(FObj->ValueAtPos(s));
    εf = 6.0 * h * s / (L * L);
    return bendingStress(F);
}

double TEModulus::get_σf_minmax(double& σmin) const
{
    σmin = 0.0;
    if (!FObj)
        return 0.0;
    const TLineSeriesEXT::MetricSizes sizes = FObj->SampleSizesMetric();
    if (!(sizes.Width * sizes.Thickness > 0.0))
        return 0.0;
    // The signed forces are used here, unlike the |F| of the other two getters, so σmin can be
    // negative.
    σmin = bendingStress(FObj->GetFminPoint().Force);
    return bendingStress(FObj->GetFmaxPoint().Force);
}
