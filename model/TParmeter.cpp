#include "model/TParmeter.h"

#include "model/ITestTypeSource.h"
#include "model/TLineSeriesEXT.h"
#include "model/TSeriesManagerExt.h"
#include "model/Units.h"
#include "model/calculators/TEModulus.h"
#include "model/calculators/TEN826.h"
#include "model/calculators/TFrictionClc.h"
#include "model/calculators/TISO6892_2016.h"
#include "model/calculators/TPeelCalcs.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <unordered_map>

namespace {

using Curve = const TLineSeriesEXT&;
using NumericKey = std::function<double(Curve)>;

// Flexural strains of the three-point-bending keys.
constexpr double kStrain1 = 0.0005;
constexpr double kStrain2 = 0.0025;

TZTestingSettings& settingsOf(Curve c) { return *c.InfoCenter()->TestingSettings(); }

// Position in percent of the sample length (mm); 0 without a length. Computed from the point
// itself: the characteristic point of an empty curve has no index to look up.
double percentOfLength(Curve c, double position)
{
    const double length = c.SampleSizesMetric().Length;
    return length > 0.0 ? position / length * 100.0 : 0.0;
}

struct FlexureAt {
    double stress = 0.0;
    double deflection = 0.0;
    double force = 0.0;
};
FlexureAt flexureAt(Curve c, double strain)
{
    FlexureAt r;
    r.stress = c.EModulus()->get_σf2(strain, r.deflection, r.force);
    return r;
}

double yMax(Curve c, bool wantX)
{
    double y = 0.0, x = 0.0;
    c.GetYmax(y, x);
    return wantX ? x : y;
}
double yBreak(Curve c, bool wantX)
{
    double y = 0.0, x = 0.0;
    c.GetYbreak(y, x);
    return wantX ? x : y;
}

// Keys whose value does not depend on the test type. One row of a report is in one unit
// system, the stored one: forces in N, travel in mm, stresses in MPa, work in J, and the
// sample's sizes in mm and mm² too, whatever units the sample shows.
const std::map<QString, NumericKey>& numericKeys()
{
    using std::fabs;
    static const std::map<QString, NumericKey> keys = {
        {"F-MAX", [](Curve c) { return c.GetFmaxPoint().Force; }},
        {"F-MAX_ABS", [](Curve c) { return fabs(c.GetFmaxAbsPoint().Force); }},
        {"F-MIN", [](Curve c) { return c.GetFminPoint().Force; }},
        {"F-MIN_ABS", [](Curve c) { return fabs(c.GetFminAbsPoint().Force); }},
        {"F-BREAK", [](Curve c) { return fabs(c.GetBreakPoint().Force); }},
        {"W-MAX", [](Curve c) { return fabs(c.GetFmaxPoint().Position); }},
        // The statistics file's columns, signed as measured: the position of the maximum-force
        // point, the force and position of the break point.
        {"W-MAX_S", [](Curve c) { return c.GetFmaxPoint().Position; }},
        {"F-BREAK_S", [](Curve c) { return c.GetBreakPoint().Force; }},
        {"W-BREAK_S", [](Curve c) { return c.GetBreakPoint().Position; }},
        {"W-MAX_%",
         [](Curve c) { return fabs(percentOfLength(c, c.GetFmaxPoint().Position)); }},
        {"N25", [](Curve c) { return fabs(c.getN25_15(25)); }},
        {"N15", [](Curve c) { return fabs(c.getN25_15(15)); }},
        {"W-MAX_E", [](Curve c) { return fabs(c.GetFmaxPoint().Extens); }},
        {"W-BREAK", [](Curve c) { return fabs(c.GetBreakPoint().Position); }},
        {"W-BREAK_%",
         [](Curve c) { return fabs(percentOfLength(c, c.GetBreakPoint().Position)); }},
        {"W-BREAK_E", [](Curve c) { return fabs(c.GetBreakPoint().Extens); }},
        {"Y-MAX", [](Curve c) { return yMax(c, false); }},
        {"X-MAX", [](Curve c) { return yMax(c, true); }},
        {"Y-BREAK", [](Curve c) { return yBreak(c, false); }},
        {"X-BREAK", [](Curve c) { return yBreak(c, true); }},
        {"A-RUP", [](Curve c) { return c.GetWork(0); }},
        {"LEN", [](Curve c) { return c.SampleSizesMetric().Length; }},
        {"WDTH", [](Curve c) { return c.SampleSizesMetric().Width; }},
        {"THK", [](Curve c) { return c.SampleSizesMetric().Thickness; }},
        {"DIA", [](Curve c) { return c.SampleSizesMetric().Diameter; }},
        {"CS", [](Curve c) { return c.SampleSizesMetric().Area; }},
        {"COFFD", [](Curve c) { return c.FrictionCals()->COFFDynamic(); }},
        {"COFFMIN", [](Curve c) { return c.FrictionCals()->COFFmin(); }},
        {"COFFMAX", [](Curve c) { return c.FrictionCals()->COFFmax(); }},
        {"COFFS", [](Curve c) { return c.FrictionCals()->COFFStatic(); }},
        {"FN", [](Curve c) { return settingsOf(c).Hardness(); }},
        {"FD", [](Curve c) { return c.FrictionCals()->Fd(); }},
        {"FSMAX", [](Curve c) { return c.FrictionCals()->Fsmax(); }},
        {"PEEL-X1", [](Curve c) { return c.x1(); }},
        {"PEEL-X2", [](Curve c) { return c.x2(); }},
        {"PEEL-FA", [](Curve c) { return c.PeelCalcs()->PeelFa(); }},
        {"PEEL-FM", [](Curve c) { return c.PeelCalcs()->PeelFm(); }},
        {"PEEL-FSMAX", [](Curve c) { return c.PeelCalcs()->PeelFsmax(); }},
        {"PEEL-FSMIN", [](Curve c) { return c.PeelCalcs()->PeelFsmin(); }},
        {"PEEL-PA", [](Curve c) { return c.PeelCalcs()->PeelPa(); }},
        {"PEEL-PM", [](Curve c) { return c.PeelCalcs()->PeelPm(); }},
        {"PEEL-PSMAX", [](Curve c) { return c.PeelCalcs()->PeelPsmax(); }},
        {"PEEL-PSMIN", [](Curve c) { return c.PeelCalcs()->PeelPsmin(); }},
        // Moves the modulus calculator's limits and indexes to the two strains, as the
        // bending reports expect.
        {"3PB-EF",
         [](Curve c) {
             c.EModulus()->CalcEmodulus_1(kStrain1, kStrain2);
             return c.EModulus()->Ef();
         }},
        {"3PB-SG1", [](Curve c) { return flexureAt(c, kStrain1).stress; }},
        {"3PB-SG2", [](Curve c) { return flexureAt(c, kStrain2).stress; }},
        {"3PB-FMAX", [](Curve c) { return c.GetFmaxPoint().Force; }},
        {"3PB-F1", [](Curve c) { return flexureAt(c, kStrain1).force; }},
        {"3PB-F2", [](Curve c) { return flexureAt(c, kStrain2).force; }},
        {"3PB-S1", [](Curve c) { return flexureAt(c, kStrain1).deflection; }},
        {"3PB-S2", [](Curve c) { return flexureAt(c, kStrain2).deflection; }},
        {"3PB-E1", [](Curve) { return kStrain1; }},
        {"3PB-E2", [](Curve) { return kStrain2; }},
        {"3PB-L", [](Curve c) { return c.SampleSizesMetric().Length; }},
        {"3PB-B", [](Curve c) { return c.SampleSizesMetric().Width; }},
        {"3PB-H", [](Curve c) { return c.SampleSizesMetric().Thickness; }},
    };
    return keys;
}

// Keys filled by the current test type's standard (EN 826 or ISO 6892-1); 0 under any other.
std::optional<double> testTypeValue(const QString& key, Curve c, TStatsStandard standard)
{
    if (standard == TStatsStandard::EN826) {
        TEN826& en = *c.EN826();
        en.Calc(); // runs for every key: the window shows what the statistics computed
        const double eKPa = en.E();
        if (key == QLatin1String("E-MOD"))
            return eKPa;
        if (key == QLatin1String("E-MOD_MPA"))
            return eKPa / units::KilopascalsPerMPa;
        if (key == QLatin1String("E-MOD_GPA"))
            return eKPa / 1.0e6;
        if (key == QLatin1String("E-MOD_KSI"))
            return eKPa / units::KilopascalsPerMPa * units::KsiPerMPa;
    } else if (standard == TStatsStandard::ISO6892) {
        TISO6892_2016& iso = *c.ISO6892();
        iso.Calc();
        const double eMPa = iso.E();
        if (key == QLatin1String("E-MOD") || key == QLatin1String("E-MOD_MPA"))
            return eMPa;
        if (key == QLatin1String("E-MOD_GPA"))
            return eMPa / 1000.0;
        if (key == QLatin1String("E-MOD_KSI"))
            return eMPa * units::KsiPerMPa;
        if (key == QLatin1String("RM"))
            return iso.Rm();
        if (key == QLatin1String("R02"))
            return iso.R02();
        if (key == QLatin1String("AGT"))
            return iso.Agt();
        if (key == QLatin1String("AT"))
            return iso.At();
        if (key == QLatin1String("X0"))
            return iso.Xo();
        if (key == QLatin1String("X02"))
            return iso.X02();
    }
    return std::nullopt;
}

void fillValue(TStatValue& v, const QString& key, Curve c, TStatsStandard standard)
{
    if (key == QLatin1String("NAME")) {
        v.PmType = 1;
        v.PmName = c.SeriesName();
        return;
    }
    if (key == QLatin1String("NOTE")) {
        v.PmType = 1;
        v.PmName = settingsOf(c).Notes();
        return;
    }
    if (const std::optional<double> byType = testTypeValue(key, c, standard)) {
        v.PnValue = *byType;
        return;
    }
    const auto& keys = numericKeys();
    const auto it = keys.find(key);
    if (it != keys.end())
        v.PnValue = it->second(c);
    // Any other key (also a test-type key under another type) stays 0.
}

} // namespace

TParmeter::TParmeter(const QString& ParamName, const TSeriesManagerExt* SeriesManager)
    : FPname(ParamName), FFormatString(statFormatForDecimals(3)), FSeriesManager(SeriesManager)
{
    BuildValues();
}

void TParmeter::Refresh()
{
    while (!FList.empty())
        FList.pop_back();
    BuildValues();
}

void TParmeter::BuildValues()
{
    if (!FSeriesManager)
        return;
    TStatsStandard standard = TStatsStandard::None;
    if (const ITestTypeSource* source = FSeriesManager->TestTypeSource())
        standard = source->StatsStandard();

    // The active list is the one getExtSeriesAct answers, so value n belongs to the n-th
    // active curve for every caller; idx is that curve's number in the full list.
    std::unordered_map<const TLineSeriesEXT*, int> fullIndex;
    for (int i = 0; i < FSeriesManager->SeriesCount(); ++i)
        fullIndex.emplace(FSeriesManager->getExtSeries(i), i);

    const int active = FSeriesManager->ActiveSeriesCount();
    FList.reserve(std::size_t(active));
    for (int n = 0; n < active; ++n) {
        const TLineSeriesEXT* curve = FSeriesManager->getExtSeriesAct(n);
        if (!curve)
            continue;
        auto v = std::make_unique<TStatValue>();
        const auto found = fullIndex.find(curve);
        v->idx = found != fullIndex.end() ? found->second : -1;
        v->FmtString = FFormatString;
        v->Color = curve->Color();
        fillValue(*v, FPname, *curve, standard);
        FList.push_back(std::move(v));
    }
}

const TStatValue* TParmeter::getStatItem(int idx) const
{
    if (idx < 0 || idx >= Count())
        return nullptr;
    return FList[std::size_t(idx)].get();
}

QVariant TParmeter::getValue(int idx) const
{
    const TStatValue* v = getStatItem(idx);
    if (!v)
        return QVariant(0);
    return v->getValue();
}

QString TParmeter::CalcParamStats(const QString& Value) const
{
    if (FList.empty())
        return QStringLiteral("0");
    const QString format = FList.back()->FmtString;
    const double n = double(FList.size());

    double sum = 0.0;
    double largest = FList.front()->PnValue;
    double least = largest;
    for (const auto& v : FList) {
        sum += v->PnValue;
        largest = std::max(largest, v->PnValue);
        least = std::min(least, v->PnValue);
    }
    const double mean = sum / n;

    if (Value == QLatin1String("MEAN"))
        return formatStatNumber(mean, format);
    if (Value == QLatin1String("MAX"))
        return formatStatNumber(largest, format);
    if (Value == QLatin1String("MIN"))
        return formatStatNumber(least, format);

    const bool sample = Value == QLatin1String("STDDEV");
    if (!sample && Value != QLatin1String("STDDEVPOP"))
        return QStringLiteral("0");
    // Two passes: the deviations from the mean, not the difference of two large sums.
    double squares = 0.0;
    for (const auto& v : FList)
        squares += (v->PnValue - mean) * (v->PnValue - mean);
    // One curve has no spread: 0 for both deviations, not a division by zero.
    const double divisor = sample ? n - 1.0 : n;
    const double deviation = divisor > 0.0 ? std::sqrt(squares / divisor) : 0.0;
    return formatStatNumber(deviation, format);
}
