/*
 * Builds the synthetic bending curves. A shared helper makes a named series, sets its testing
 * settings and sample dimensions, and each builder then adds force–deflection points with Add_FPT.
 * en12089Curve is en12089ShortCurve with 17 points, so both use one force profile.
 */
#include "BendingCurves.h"

#include "model/TInfoCenter.h"
#include "model/TLineSeriesEXT.h"
#include "model/TSample.h"
#include "model/TZTestingSettings.h"

#include <QDateTime>
#include <QString>

namespace {

std::unique_ptr<TLineSeriesEXT> bendingCurve(const QString& name, double length, double width,
                                             double thickness, double fourth)
{
    auto curve = std::make_unique<TLineSeriesEXT>(nullptr, 1);
    curve->setSeriesName(name);
    TZTestingSettings* settings = curve->InfoCenter()->TestingSettings();
    settings->setStartTime(QDateTime(QDate(2025, 3, 4), QTime(10, 30)));
    settings->setMethod(QStringLiteral("Synthetic"));
    settings->setPartNo(name);
    TSample* sample = curve->InfoCenter()->Sample();
    sample->setSampleType(TSample::kWidthByLength);
    sample->setLength(length);
    sample->setWidth(width);
    sample->setThickness(thickness);
    sample->setDiameter(fourth);
    return curve;
}

// Force (N) of the EN 12089 curve at point i (0.25 mm apart).
double en12089Force(int i)
{
    const double x = 0.25 * i;
    // Worked example: i = 12 gives x = 3.0 and 100 N, which is the peak; i = 16 gives x = 4.0 and
    // 100 − 20 = 80 N.
    return x <= 3.0 ? 100.0 * x / 3.0 : 100.0 - 20.0 * (x - 3.0);
}

}  // namespace

std::unique_ptr<TLineSeriesEXT> iso5628Curve()
{
    auto curve = bendingCurve(QStringLiteral("Board 1"), 50.0, 38.0, 0.5, 20.0);
    for (int i = 0; i <= 20; ++i) {
        const double delta = 0.5 * i;
        // The force is 0.2·delta, so the last point (i = 20) is 2 N at 10 mm; the third value
        // steps by 0.1 per point.
        curve->Add_FPT(0.2 * delta, delta, 0.1 * i, 0, 0);
    }
    return curve;
}

std::unique_ptr<TLineSeriesEXT> en12089Curve()
{
    return en12089ShortCurve(17);
}

std::unique_ptr<TLineSeriesEXT> en12089ShortCurve(int n)
{
    auto curve = bendingCurve(QStringLiteral("Slab 1"), 64.0, 10.0, 2.0, 20.0);
    for (int i = 0; i < n; ++i)
        curve->Add_FPT(en12089Force(i), 0.25 * i, 0.1 * i, 0, 0);
    return curve;
}
