/*
 * Builds the modulus curves. Each fills a named series, a start time and the sample geometry, then
 * adds force and deflection points from a formula. modulusShortCurve copies the first n points of
 * the flexure curve into a new series that has no sample settings.
 */
#include "ModulusCurves.h"

#include "model/TLineSeriesEXT.h"
#include "model/TSample.h"
#include "model/TZTestingSettings.h"

#include <QDateTime>
#include <QString>

std::unique_ptr<TLineSeriesEXT> modulusTensileCurve()
{
    auto curve = std::make_unique<TLineSeriesEXT>(nullptr, 0);
    curve->setSeriesName(QStringLiteral("Tensile 1"));
    curve->InfoCenter()->TestingSettings()->setStartTime(QDateTime(QDate(2025, 3, 4), QTime(10, 30)));
    TSample* sample = curve->InfoCenter()->Sample();
    sample->setSampleType(TSample::kCustomArea);
    sample->setArea(10.0);
    sample->setLength(50.0);
    for (int i = 0; i <= 10000; ++i) {
        const double strain = i * 0.0001;
        // Stress is in MPa. Worked example: strain 0.15 % gives 200000·0.0015 = 300 MPa, where the
        // line meets the shallow segment.
        const double stress = strain <= 0.15 ? 200000.0 * strain / 100.0 : 300.0 + 10.0 * (strain - 0.15);
        // Force is stress times the 10 mm² area, and position is the strain applied to the 50 mm
        // length: at 0.15 % that is 3000 N at 0.075 mm.
        curve->Add_FPT(stress * 10.0, strain / 100.0 * 50.0, 0.01 * i, 0, 0);
    }
    return curve;
}

std::unique_ptr<TLineSeriesEXT> modulusEn826Curve(double slope)
{
    auto curve = std::make_unique<TLineSeriesEXT>(nullptr, 2);
    curve->setSeriesName(QStringLiteral("Slab 1"));
    curve->InfoCenter()->TestingSettings()->setStartTime(QDateTime(QDate(2025, 3, 4), QTime(10, 30)));
    TSample* sample = curve->InfoCenter()->Sample();
    sample->setSampleType(TSample::kWidthByLength);
    sample->setWidth(100.0);
    sample->setLength(100.0);
    sample->setThickness(50.0);
    for (int i = 0; i <= 16; ++i) {
        const double x = 2.0 + 0.5 * i;
        // Force is zero at X = 2 mm; with slope 100, the last point (X = 10) carries 800 N.
        curve->Add_FPT(slope * (x - 2.0), x, 0.1 * i, 0, 0);
    }
    return curve;
}

std::unique_ptr<TLineSeriesEXT> modulusFlexureCurve(double sign)
{
    auto curve = std::make_unique<TLineSeriesEXT>(nullptr, 1);
    curve->setSeriesName(QStringLiteral("Bar 1"));
    curve->InfoCenter()->TestingSettings()->setStartTime(QDateTime(QDate(2025, 3, 4), QTime(10, 30)));
    TSample* sample = curve->InfoCenter()->Sample();
    sample->setSampleType(TSample::kRectangular);
    sample->setLength(64.0);
    sample->setWidth(10.0);
    sample->setThickness(4.0);
    for (int i = 0; i <= 20; ++i) {
        const double s = 0.25 * i;
        // sign flips force and deflection together, so the slope stays 50 N/mm; the last point is
        // 250 N at 5 mm.
        curve->Add_FPT(sign * 50.0 * s, sign * s, 0.1 * i, 0, 0);
    }
    return curve;
}

std::unique_ptr<TLineSeriesEXT> modulusShortCurve(int n)
{
    auto curve = modulusFlexureCurve();
    auto shortCurve = std::make_unique<TLineSeriesEXT>(nullptr, 1);
    shortCurve->setSeriesName(QStringLiteral("Short"));
    for (int i = 0; i < n; ++i)
        shortCurve->AddStoredPoint(curve->getPoint(i));
    return shortCurve;
}
