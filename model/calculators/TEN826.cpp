#include "model/calculators/TEN826.h"

#include "model/TLineSeriesEXT.h"
#include "model/calculators/EvaluationHelpers.h"

#include <cmath>

using evaluation::finiteOrZero;

TEN826::TEN826(TLineSeriesEXT* AOwner) : FOwner(AOwner) {}

double TEN826::Ao() const
{
    return FOwner ? FOwner->SampleSizesMetric().Area : 0.0;
}

double TEN826::d0() const
{
    return FOwner ? FOwner->SampleSizesMetric().Thickness : 0.0;
}

double TEN826::Fm() const
{
    return FOwner ? std::fabs(FOwner->GetFmaxPoint().Force) : 0.0;
}

double TEN826::Fp() const
{
    return FOwner ? std::fabs(FOwner->GetStartPoint().Force) : 0.0;
}

void TEN826::clearResults()
{
    Fs10 = Fem = FFe = FF10 = FXe = FSm_ = FSe_ = FXm = FEmodul = FXo = FX10 = FX10off = 0.0;
    Fp1 = Fp2 = Fp02 = TTestPoint{};
}

void TEN826::Calc()
{
    if (!FOwner) {
        clearResults();
        FEvaluated.reset();
        return;
    }
    Calc(FOwner->x1(), FOwner->x2());
}

void TEN826::Calc(double x1, double x2)
{
    if (!FOwner) {
        clearResults();
        FEvaluated.reset();
        return;
    }
    const TLineSeriesEXT& curve = *FOwner;
    const TLineSeriesEXT::MetricSizes sizes = curve.SampleSizesMetric();
    const Inputs in{curve.Revision(),        x1, x2, sizes.Area, sizes.Thickness,
                    curve.ALimits(),         curve.StartScanPoint().id,
                    curve.EndScanPoint().id};
    if (FEvaluated && *FEvaluated == in)
        return;

    // Every result is computed afresh as far as its inputs allow; the rest is 0, never the
    // value of an earlier evaluation.
    clearResults();
    const double ao = sizes.Area;
    const double d0 = sizes.Thickness;
    if (ao != 0.0)
        FSm_ = finiteOrZero(std::fabs(Fm() * 1000.0 / ao));

    // Equal limits, or a limit beyond the curve, define no straight line through two measured
    // points: nothing else can be evaluated.
    const QString mm = QStringLiteral("[mm]");
    Fp1 = curve.getPointAtPos(x1, mm);
    Fp2 = curve.getPointAtPos(x2, mm);
    if (x1 != x2 && evaluation::reachesPosition(curve, Fp1, x1)
        && evaluation::reachesPosition(curve, Fp2, x2)) {
        const TTestPoint peak = curve.GetFmaxAbsPoint();

        // The zero-deformation point: where the line through p1 and p2 reaches zero force.
        // Without a slope (equal forces) no toe is corrected and deformations count from the
        // cross-head's zero; a vertical line crosses zero force at its own position.
        const double dF = Fp2.Force - Fp1.Force;
        const double dX = Fp2.Position - Fp1.Position;
        if (dF != 0.0 && dX != 0.0)
            FXo = finiteOrZero(std::fabs(Fp2.Position - Fp2.Force * dX / dF));
        else if (dF != 0.0)
            FXo = std::fabs(Fp2.Position);

        FXe = std::fabs(Fp2.Position) - FXo;
        FXm = std::fabs(peak.Position) - FXo;
        FFe = std::fabs(Fp2.Force);
        if (d0 != 0.0)
            Fem = finiteOrZero(std::fabs(FXm * 100.0 / d0));
        if (ao != 0.0)
            FSe_ = finiteOrZero(std::fabs(FFe * 1000.0 / ao));
        if (FXe != 0.0)
            FEmodul = finiteOrZero(FSe_ * d0 / FXe);

        FX10off = FXo + d0 * 10.0 / 100.0;
        // 10 % of an unknown thickness is no point of the curve.
        if (d0 != 0.0) {
            Fp02 = curve.getPointAtPos(FX10off, mm);
            FF10 = Fp02.Force;
            FX10 = Fp02.Position;
            if (ao != 0.0)
                Fs10 = finiteOrZero(std::fabs(FF10 * 1000.0 / ao));
        }
    }
    FEvaluated = in;
}
