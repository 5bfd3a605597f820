#include "model/calculators/TTappiT494Clc.h"

#include "model/TLineSeriesEXT.h"

#include <cmath>

namespace {
double finiteOrZero(double v)
{
    return std::isfinite(v) ? v : 0.0;
}
} // namespace

TTappiT494Clc::Inputs TTappiT494Clc::currentInputs() const
{
    Inputs in;
    in.revision = Fowner->Revision();
    in.x1 = FSt_x1;
    in.x2 = FSt_x2;
    const TLineSeriesEXT::MetricSizes sizes = Fowner->SampleSizesMetric();
    in.length = sizes.Length;
    in.width = sizes.Width;
    // The maximum force follows the scan range.
    in.limitsOn = Fowner->ALimits();
    in.startId = Fowner->StartScanPoint().id;
    in.endId = Fowner->EndScanPoint().id;
    return in;
}

void TTappiT494Clc::Calc()
{
    if (!Fowner)
        return;
    const Inputs in = currentInputs();
    if (FComputed && in == FInputs)
        return;

    FFm = finiteOrZero(Fowner->GetFmaxPoint().Force);
    FA = finiteOrZero(Fowner->GetWork(0));

    // Span L and width b in mm; without both the energy per area is unknown, and an old value
    // would belong to other sizes.
    const double L = in.length;
    const double b = in.width;
    FTEA = (L > 0.0 && b > 0.0) ? finiteOrZero(FA * 1000000.0 / (L * b)) : 0.0;

    // Window ends as stored points: the first point whose absolute position reaches each end.
    // An end beyond the curve has no point, and a secant to the origin would be no stiffness
    // of the window, so the window then gives nothing.
    const TTestPoint p1 = Fowner->getPointAtPos(FSt_x1, QStringLiteral("[mm]"));
    const TTestPoint p2 = Fowner->getPointAtPos(FSt_x2, QStringLiteral("[mm]"));
    const bool found = Fowner->PointsCount() > 0 && std::fabs(p1.Position) >= std::fabs(FSt_x1)
                       && std::fabs(p2.Position) >= std::fabs(FSt_x2);
    if (found) {
        fdf = std::fabs(p2.Force - p1.Force);
        fdL = std::fabs(p2.Position - p1.Position);
    } else {
        fdf = 0.0;
        fdL = 0.0;
    }
    FSt = (fdL > 0.0 && b > 0.0) ? finiteOrZero(fdf * L / (fdL * b)) : 0.0;

    FInputs = in;
    FComputed = true;
}
