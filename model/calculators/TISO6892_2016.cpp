#include "model/calculators/TISO6892_2016.h"

#include "model/TLineSeriesEXT.h"
#include "model/calculators/EvaluationHelpers.h"

#include <cmath>

TISO6892_2016::TISO6892_2016(TLineSeriesEXT* AOwner) : FOwner(AOwner) {}

double TISO6892_2016::So() const
{
    if (!FOwner)
        return 0.0;
    return FOwner->SampleSizesMetric().Area;
}

double TISO6892_2016::Lo() const
{
    if (!FOwner)
        return 0.0;
    // The gauge length comes from the points, not from the converter's last refresh, so a
    // curve loaded from a file, never drawn, answers as a live one does; the converter is
    // refreshed too, for the strain queries that follow an evaluation.
    if (FOwner->ExtEnabled() && FOwner->PointsCount() > 0)
        FOwner->UC->updateValues();
    return evaluation::gaugeLength(*FOwner);
}

void TISO6892_2016::Calc()
{
    if (!FOwner)
        return;
    CalcBetween(FOwner->x1(), FOwner->x2());
}

void TISO6892_2016::CalcBetween(double x1, double x2)
{
    if (!FOwner)
        return;
    const InputKey key = currentKey(x1, x2);
    if (FHaveResults && key == FKey)
        return;
    evaluate(x1, x2);
    ++FEvaluations;
    FKey = key;
    FHaveResults = true;
}

TISO6892_2016::InputKey TISO6892_2016::currentKey(double x1, double x2) const
{
    InputKey k;
    k.revision = FOwner->Revision();
    k.points = FOwner->PointsCount();
    k.x1 = x1;
    k.x2 = x2;
    k.scanOn = FOwner->ALimits();
    k.startId = FOwner->StartScanPoint().id;
    k.endId = FOwner->EndScanPoint().id;
    const TLineSeriesEXT::MetricSizes sizes = FOwner->SampleSizesMetric();
    k.area = sizes.Area;
    k.length = sizes.Length;
    k.extEnabled = FOwner->ExtEnabled();
    return k;
}

void TISO6892_2016::clearResults()
{
    FE = Fm = FXo = FXoff = FRm = FF_02 = FX02 = FAgt = FFR02 = FAt = 0.0;
    FP1 = FP2 = FP3 = TTestPoint{};
}

int TISO6892_2016::indexAtStrain(GrowingSearch& search, double x, double lo)
{
    const PointStore& pts = FOwner->TestPoints();
    const int n = pts.size();
    const double target = std::fabs(x) * lo / 100.0;
    const bool ext = FOwner->ExtEnabled();
    // Elongation since the first point, strictly beyond the target; or the position reaching it.
    const double ext0 = n > 0 ? pts.readings(0).Extens : 0.0;
    return search.first({target, double(ext), ext0}, 0, n, [&](int from) {
        return ext ? FOwner->FirstBeyondElongation(target, ext0, from)
                   : FOwner->FirstAtPosition(target, from);
    });
}

int TISO6892_2016::FindOffsetPoint(double slope, int from, double limit, double so, double lo)
{
    const PointStore& pts = FOwner->TestPoints();
    const int n = pts.size();
    if (so == 0.0 || slope == 0.0 || lo == 0.0 || from < 0 || from >= n)
        return -1;
    const bool ext = FOwner->ExtEnabled();
    const double ext0 = pts.readings(0).Extens;
    const double toPercent = 100.0 / lo;
    return FOffsetSearch.first({slope, limit, so, lo, double(ext), ext0}, from, n,
                               [&](int start) {
        for (int i = start; i < n; ++i) {
            const PointStore::Readings& p = pts.readings(i);
            const double elastic = std::fabs(p.Force / so) / slope;
            const double total =
                (ext ? std::fabs(p.Extens - ext0) : std::fabs(p.Position)) * toPercent;
            if (total - elastic > limit)
                return i;
        }
        return -1;
    });
}

void TISO6892_2016::evaluate(double x1, double x2)
{
    clearResults();
    if (FOwner->PointsCount() < 2)
        return;

    const double so = So();
    const double lo = Lo();
    const TTestPoint pmax = FOwner->GetFmaxAbsPoint();

    if (so != 0.0)
        FRm = pmax.Force / so;

    if (lo > 0.0) {
        const TTestPoint brk = FOwner->GetBreakPoint();
        if (FOwner->ExtEnabled()) {
            const double ext0 = FOwner->GetStartPoint().Extens;
            FAt = (brk.Extens - ext0) / lo * 100.0;
            FAgt = (pmax.Extens - ext0) / lo * 100.0;
        } else {
            FAt = brk.Position / lo * 100.0;
            FAgt = pmax.Position / lo * 100.0;
        }
    }

    if (!(lo > 0.0) || so == 0.0 || x1 == x2)
        return;
    const int i1 = indexAtStrain(FLimit1Search, x1, lo);
    const int i2 = indexAtStrain(FLimit2Search, x2, lo);
    // A limit the curve never reaches gives no modulus (not one from a zero force).
    if (i1 < 0 || i2 < 0)
        return;
    FP1 = FOwner->getPoint(i1);
    FP2 = FOwner->getPoint(i2);

    const double dSigma = std::fabs(FP2.Force - FP1.Force) / so;
    if (dSigma == 0.0)
        return;
    const double dx = std::fabs(x2 - x1);
    Fm = dSigma / dx;
    FE = dSigma * 100.0 / dx;

    // Forces counted in the direction of the test, so that a curve recorded with negative
    // forces has the same elastic line as its mirror.
    const double sense = pmax.Force < 0.0 ? -1.0 : 1.0;
    FXo = x2 - (sense * FP2.Force / so) / Fm;
    FXoff = FXo + 0.2;

    const int k = FindOffsetPoint(Fm, i2, FXoff, so, lo);
    if (k >= 0) {
        FP3 = FOwner->getPoint(k);
        FF_02 = FP3.Force;
        FX02 = FP3.Position;
        FFR02 = std::fabs(FF_02 / so);
    }
}
