/*
 * Builds a table that maps bracketed display-unit keys to a factor and a conversion kind, and
 * converts stored points through it. getValue reads the cached S, L, W and Le rather than asking
 * the owner, so updateValues must run after the owner's sample sizes or first point change. Keys
 * keeps the table order, which the hash does not.
 */
#include "model/TUnitsConvertor.h"

#include "model/TLineSeriesEXT.h"
#include "model/Units.h"

namespace {
// A zero divisor counts as 1, so a missing sample size shows the undivided value.
double orOne(double v)
{
    return v == 0.0 ? 1.0 : v;
}
} // namespace

TUnitsConvertor::TUnitsConvertor(TLineSeriesEXT* AOwner) : FOwner(AOwner)
{
    // Different spellings with the same factor ("[g]"/"[gramm]", "[in.]"/"[inch]",
    // "[MPa]"/"[N/mm2]") are accepted alike; the starred keys reuse the length factors on the
    // extensometer channel.
    add(QStringLiteral("[N]"), 1, kForce);
    add(QStringLiteral("[cN]"), units::CentinewtonsPerNewton, kForce);
    add(QStringLiteral("[kN]"), units::KilonewtonsPerNewton, kForce);
    add(QStringLiteral("[g]"), units::GramsForcePerNewton, kForce);
    add(QStringLiteral("[gramm]"), units::GramsForcePerNewton, kForce);
    add(QStringLiteral("[kg]"), units::KilogramsForcePerNewton, kForce);
    add(QStringLiteral("[lbs]"), units::PoundsForcePerNewton, kForce);
    add(QStringLiteral("[um]"), units::MicrometresPerMillimetre, kPosition);
    add(QStringLiteral("[mm]"), 1, kPosition);
    add(QStringLiteral("[cm]"), units::CentimetresPerMillimetre, kPosition);
    add(QStringLiteral("[m]"), units::MetresPerMillimetre, kPosition);
    add(QStringLiteral("[in.]"), units::InchesPerMillimetre, kPosition);
    add(QStringLiteral("[inch]"), units::InchesPerMillimetre, kPosition);
    add(QStringLiteral("[%]"), 100, kPositionStrain);
    add(QStringLiteral("[um*]"), units::MicrometresPerMillimetre, kExtension);
    add(QStringLiteral("[mm*]"), 1, kExtension);
    add(QStringLiteral("[cm*]"), units::CentimetresPerMillimetre, kExtension);
    add(QStringLiteral("[m*]"), units::MetresPerMillimetre, kExtension);
    add(QStringLiteral("[in.*]"), units::InchesPerMillimetre, kExtension);
    add(QStringLiteral("[inch*]"), units::InchesPerMillimetre, kExtension);
    add(QStringLiteral("[%*]"), 100, kExtensStrain);
    add(QStringLiteral("[%**]"), 100, kExtensLengthStrain);
    add(QStringLiteral("[N/mm2]"), 1, kStress);
    add(QStringLiteral("[MPa]"), 1, kStress);
    add(QStringLiteral("[cN/mm2]"), 100, kStress);
    add(QStringLiteral("[Bar]"), units::BarPerMPa, kStress);
    add(QStringLiteral("[psi]"), units::PsiPerMPa, kStress);
    add(QStringLiteral("[kgf/cm2]"), units::KilogramsForcePerSquareCentimetrePerMPa, kStress);
    add(QStringLiteral("[kN/m2]"), units::KilopascalsPerMPa, kStress);
    add(QStringLiteral("[kPa]"), units::KilopascalsPerMPa, kStress);
    add(QStringLiteral("[sec]"), 1, kTime);
    add(QStringLiteral("[min]"), units::MinutesPerSecond, kTime);
    add(QStringLiteral("[h]"), units::HoursPerSecond, kTime);
    add(QStringLiteral("[C]"), 1, kCycle);
    add(QStringLiteral("[F]"), 1, kFahrenheit);
    add(QStringLiteral("[N/mm]"), 1, kForcePerWidth);
}

void TUnitsConvertor::add(const QString& key, double ratio, int kind)
{
    // insert would replace an entry of an equal key while append would list it twice in Keys; each
    // key in the constructor is distinct.
    Dictionary.insert(key, TConverionFactor(ratio, kind));
    FKeys.append(key);
}

int TUnitsConvertor::KindOf(const QString& units) const
{
    const auto it = Dictionary.constFind(units);
    return it == Dictionary.constEnd() ? -1 : it->Ftype;
}

void TUnitsConvertor::updateValues()
{
    if (!FOwner)
        return;
    const TLineSeriesEXT::MetricSizes sizes = FOwner->SampleSizesMetric();
    FS = sizes.Area;
    FL = sizes.Length;
    FW = sizes.Width;
    // With no points Le keeps its previous value.
    if (FOwner->PointsCount() > 0)
        FLe = FOwner->GetExtValue(0);
}

bool TUnitsConvertor::getValue(double& val_, const TTestPoint& Point, const QString& units) const
{
    // An unknown key leaves 0; a kind without a case also leaves 0 but still returns true.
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
        // Extens 52.5 with Le 50 in "[mm*]" gives 2.5.
        val_ = (Point.Extens - FLe) * r;
        break;
    case kStress:
        // 1000 N over S 20 mm2 in "[MPa]" gives 50; with S 0 the result is the undivided 1000.
        val_ = Point.Force * r / orOne(FS);
        break;
    case kTime:
        val_ = Point.Time * r;
        break;
    case kCycle:
        val_ = Point.Cycle * r;
        break;
    case kPositionStrain:
        // Position 5 mm over L 50 mm in "[%]" gives 5 / 50 * 100 = 10.
        val_ = Point.Position / orOne(FL) * r;
        break;
    // Le 50 and Extens 51 give 1 / 50 * 100 = 2; Le 0.2 with L 100 and Extens 1.2 give 1 / 100 *
    // 100 = 1.
    case kExtensStrain:
        // Elongation since the first reading, as every calculator counts it, over the gauge
        // length: the first reading itself when it is one, else the sample length.
        val_ = (Point.Extens - FLe) / (HoldsGaugeLength(FLe) ? FLe : orOne(FL)) * r;
        break;
    case kExtensLengthStrain:
        // The absolute reading, not the elongation, is divided: Extens 2 over L 80 gives 2.5.
        val_ = Point.Extens / orOne(FL) * r;
        break;
    case kFahrenheit:
        // Cycle 20 gives 20 * 9 / 5 + 32 = 68.
        val_ = Point.Cycle * r * 9.0 / 5.0 + 32.0;
        break;
    case kForcePerWidth:
        // 30 N over W 15 mm gives 2.
        val_ = Point.Force * r / orOne(FW);
        break;
    default:
        break;
    }
    return true;
}
