#include "model/TUnitsConvertor.h"

#include "model/TLineSeriesEXT.h"

namespace {
// A zero divisor counts as 1, so a missing sample size shows the undivided value.
double orOne(double v)
{
    return v == 0.0 ? 1.0 : v;
}
} // namespace

TUnitsConvertor::TUnitsConvertor(TLineSeriesEXT* AOwner) : FOwner(AOwner)
{
    add(QStringLiteral("[N]"), 1, kForce);
    add(QStringLiteral("[cN]"), 100, kForce);
    add(QStringLiteral("[kN]"), 0.001, kForce);
    add(QStringLiteral("[g]"), 101.971621297793, kForce);
    add(QStringLiteral("[gramm]"), 101.971621297793, kForce);
    add(QStringLiteral("[kg]"), 0.101971621297793, kForce);
    add(QStringLiteral("[lbs]"), 0.22480894244319, kForce);
    add(QStringLiteral("[um]"), 1000, kPosition);
    add(QStringLiteral("[mm]"), 1, kPosition);
    add(QStringLiteral("[cm]"), 0.1, kPosition);
    add(QStringLiteral("[m]"), 0.001, kPosition);
    add(QStringLiteral("[in.]"), 0.0393701, kPosition);
    add(QStringLiteral("[inch]"), 0.0393701, kPosition);
    add(QStringLiteral("[%]"), 100, kPositionStrain);
    add(QStringLiteral("[um*]"), 1000, kExtension);
    add(QStringLiteral("[mm*]"), 1, kExtension);
    add(QStringLiteral("[cm*]"), 0.1, kExtension);
    add(QStringLiteral("[m*]"), 0.001, kExtension);
    add(QStringLiteral("[in.*]"), 0.0393701, kExtension);
    add(QStringLiteral("[inch*]"), 0.0393701, kExtension);
    add(QStringLiteral("[%*]"), 100, kExtensStrain);
    add(QStringLiteral("[%**]"), 100, kExtensLengthStrain);
    add(QStringLiteral("[N/mm2]"), 1, kStress);
    add(QStringLiteral("[MPa]"), 1, kStress);
    add(QStringLiteral("[cN/mm2]"), 100, kStress);
    add(QStringLiteral("[Bar]"), 10, kStress);
    add(QStringLiteral("[psi]"), 145.038, kStress);
    add(QStringLiteral("[kgf/cm2]"), 10.1971621297793, kStress);
    add(QStringLiteral("[kN/m2]"), 1000, kStress);
    add(QStringLiteral("[kPa]"), 1000, kStress);
    add(QStringLiteral("[sec]"), 1, kTime);
    add(QStringLiteral("[min]"), 0.0166666666666667, kTime);
    add(QStringLiteral("[h]"), 0.0027777777777778, kTime);
    add(QStringLiteral("[C]"), 1, kCycle);
    add(QStringLiteral("[F]"), 1, kFahrenheit);
    add(QStringLiteral("[N/mm]"), 1, kForcePerWidth);
}

void TUnitsConvertor::add(const QString& key, double ratio, int kind)
{
    Dictionary.insert(key, TConverionFactor(ratio, kind));
    FKeys.append(key);
}

void TUnitsConvertor::updateValues()
{
    if (!FOwner)
        return;
    const TLineSeriesEXT::MetricSizes sizes = FOwner->SampleSizesMetric();
    FS = sizes.Area;
    FL = sizes.Length;
    FW = sizes.Width;
    if (FOwner->PointsCount() > 0)
        FLe = FOwner->GetExtValue(0);
}

bool TUnitsConvertor::getValue(double& val_, const TTestPoint& Point, const QString& units) const
{
    val_ = 0.0;
    const auto it = Dictionary.constFind(units);
    if (it == Dictionary.constEnd())
        return false;
    const double r = it->FRatio;
    const int kind = it->Ftype;
    switch (kind) {
    case kForce:
        val_ = Point.Force * r;
        break;
    case kPosition:
        val_ = Point.Position * r;
        break;
    case kExtension:
        val_ = (Point.Extens - FLe) * r;
        break;
    case kStress:
        val_ = Point.Force * r / orOne(FS);
        break;
    case kTime:
        val_ = Point.Time * r;
        break;
    case kCycle:
        val_ = Point.Cycle * r;
        break;
    case kPositionStrain:
        val_ = Point.Position / orOne(FL) * r;
        break;
    case kExtensStrain:
        // Elongation since the first reading, as every calculator counts it, over the gauge
        // length: the first reading itself when it is one, else the sample length.
        val_ = (Point.Extens - FLe) / (HoldsGaugeLength(FLe) ? FLe : orOne(FL)) * r;
        break;
    case kExtensLengthStrain:
        val_ = Point.Extens / orOne(FL) * r;
        break;
    case kFahrenheit:
        val_ = Point.Cycle * r * 9.0 / 5.0 + 32.0;
        break;
    case kForcePerWidth:
        val_ = Point.Force * r / orOne(FW);
        break;
    default:
        break;
    }
    return true;
}
