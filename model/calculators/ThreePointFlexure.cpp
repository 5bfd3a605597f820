#include "model/calculators/ThreePointFlexure.h"

#include "model/TLineSeriesEXT.h"
#include "model/calculators/EvaluationHelpers.h"

using evaluation::finiteOrZero;

double ThreePointFlexure::FlexuralStrain(double s, double h, double L)
{
    if (L == 0.0)
        return 0.0;
    return finiteOrZero(6.0 * s * h / (L * L));
}

double ThreePointFlexure::FlexuralStress(double F, double L, double b, double h)
{
    if (b * h == 0.0)
        return 0.0;
    return finiteOrZero(3.0 * F * L / (2.0 * b * h * h));
}

TTestPoint ThreePointFlexure::locate(double s) const
{
    if (!FOwner)
        return TTestPoint{};
    return FOwner->getPointAtPos(s, FOwner->ExtEnabled() ? QStringLiteral("[mm*]")
                                                         : QStringLiteral("[mm]"));
}

void ThreePointFlexure::sets1(double v)
{
    fs1 = v;
    fp1 = locate(v);
    FEvaluated.reset();
}

void ThreePointFlexure::sets2(double v)
{
    fs2 = v;
    fp2 = locate(v);
    FEvaluated.reset();
}

bool ThreePointFlexure::reached(const TTestPoint& p, double s) const
{
    if (!FOwner)
        return false;
    return FOwner->ExtEnabled() ? evaluation::reachesExtension(*FOwner, p)
                                : evaluation::reachesPosition(*FOwner, p, s);
}

double ThreePointFlexure::deflectionOf(const TTestPoint& p, double s) const
{
    // A limit the curve does not reach gives the all-zero point, whose deflection is 0.
    if (!reached(p, s))
        return 0.0;
    if (!FOwner->ExtEnabled())
        return p.Position;
    return p.Extens - FOwner->GetExtValue(0);
}

double ThreePointFlexure::calcE()
{
    if (!FOwner)
        return calcE(0.0, 0.0);
    return calcE(FOwner->x1(), FOwner->x2());
}

double ThreePointFlexure::calcE(double s1, double s2)
{
    Inputs in;
    in.s1 = s1;
    in.s2 = s2;
    if (FOwner) {
        const TLineSeriesEXT::MetricSizes sizes = FOwner->SampleSizesMetric();
        in.revision = FOwner->Revision();
        in.extensometer = FOwner->ExtEnabled();
        in.L = sizes.Length;
        in.h = sizes.Thickness;
        in.b = sizes.Width;
    }
    if (FEvaluated && *FEvaluated == in)
        return fEf1;

    sets1(s1);
    sets2(s2);
    fL = in.L;
    fh = in.h;
    fb = in.b;

    FF1 = fp1.Force;
    FF2 = fp2.Force;
    const double d1 = deflectionOf(fp1, s1);
    const double d2 = deflectionOf(fp2, s2);
    fe1 = FlexuralStrain(d1, fh, fL);
    fe2 = FlexuralStrain(d2, fh, fL);
    Fsig1 = FlexuralStress(FF1, fL, fb, fh);
    Fsig2 = FlexuralStress(FF2, fL, fb, fh);

    // Each result as far as its inputs allow; what cannot be computed is 0, never the value
    // of an earlier evaluation. A modulus needs both limits on the curve: a limit beyond it
    // would make the origin stand in for a point that was never measured.
    const bool bothReached = reached(fp1, s1) && reached(fp2, s2);
    const double ds = d2 - d1;
    fEf1 = (bothReached && ds != 0.0 && fb * fh != 0.0)
               ? finiteOrZero(fL * fL * fL / (4.0 * fb * fh * fh * fh) * (FF2 - FF1) / ds)
               : 0.0;
    // The chord modulus between the two stress-strain points, whatever strain pair the limits
    // give (not only the standard pair 0.0005 / 0.0025).
    fEf = (bothReached && fe2 != fe1) ? finiteOrZero((Fsig2 - Fsig1) / (fe2 - fe1)) : 0.0;

    FEvaluated = in;
    return fEf1;
}

double ThreePointFlexure::getFlexStress(double F) const
{
    return FlexuralStress(F, fL, fb, fh);
}
