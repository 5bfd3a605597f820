/*
 * Builds friction curves whose normal force is stored through setHardness in the testing settings.
 * Each curve gets 301 points, 0.1 mm apart, with position and the third value both equal to i/10.
 */
#include "FrictionCurves.h"

#include "model/TInfoCenter.h"
#include "model/TLineSeriesEXT.h"
#include "model/TZTestingSettings.h"

namespace {

std::unique_ptr<TLineSeriesEXT> curveWithNormalForce(double normalForce)
{
    auto curve = std::make_unique<TLineSeriesEXT>();
    curve->InfoCenter()->TestingSettings()->setHardness(normalForce);
    return curve;
}

}  // namespace

std::unique_ptr<TLineSeriesEXT> frictionStepCurve(double normalForce)
{
    auto curve = curveWithNormalForce(normalForce);
    for (int i = 0; i <= 300; ++i) {
        const double force = i <= 10 ? 3.0 * i / 10.0 : 2.0;
        curve->Add_FPT(force, i / 10.0, i / 10.0, 0, 0);
    }
    return curve;
}

std::unique_ptr<TLineSeriesEXT> frictionFlatCurve(const QString& name, double dynamic, double normalForce)
{
    auto curve = curveWithNormalForce(normalForce);
    curve->setSeriesName(name);
    for (int i = 0; i <= 300; ++i)
        curve->Add_FPT(dynamic * normalForce, i / 10.0, i / 10.0, 0, 0);
    return curve;
}
