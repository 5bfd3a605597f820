// Result parameters over the active curves and their statistics.
#include "StatsFixture.h"

#include "model/calculators/TEN826.h"
#include "model/calculators/TEModulus.h"
#include "model/calculators/TISO6892_2016.h"
#include "model/calculators/TPeelCalcs.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

class Statistics : public StatsFixture {};

QString stat(TSTats& s, const char* key, const char* word)
{
    s.addParameter(key);
    return s.Parameter(key)->CalcParamStats(word);
}

// 10, 20, 36: mean 22; squared deviations 144 + 4 + 196 = 344;
// sample deviation sqrt(344 / 2) = 13.1149, population deviation sqrt(344 / 3) = 10.7083.
TEST_F(Statistics, ThreeCurvesGiveMeanExtremesAndBothDeviations)
{
    addThreeCurves();
    EXPECT_EQ(stat(*stats, "F-MAX", "MEAN"), "  22.000");
    EXPECT_EQ(stat(*stats, "F-MAX", "MAX"), "  36.000");
    EXPECT_EQ(stat(*stats, "F-MAX", "MIN"), "  10.000");
    EXPECT_EQ(stat(*stats, "F-MAX", "STDDEV"), "  13.115");
    EXPECT_EQ(stat(*stats, "F-MAX", "STDDEVPOP"), "  10.708");
    // The same through a placeholder, which names no curve: colour 0.
    QColor clr = Qt::yellow;
    EXPECT_EQ(stats->DecodeParaString("[SERIES.F-MAX.STDDEV]", clr).toString(), "  13.115");
    EXPECT_EQ(clr, QColor(0, 0, 0));
}

// Two curves of 10 and 20: the worked example of the placeholders.
TEST_F(Statistics, TwoCurvesOfTenAndTwenty)
{
    addPeakCurve("a", 10.0, Qt::red);
    addPeakCurve("b", 20.0, Qt::green);
    stats->update();
    EXPECT_EQ(decode("[SERIES.F-MAX.MEAN]").toString(), "  15.000");
    EXPECT_EQ(decode("[SERIES.F-MAX.STDDEV]").toString(), "   7.071");
    EXPECT_EQ(decode("[SERIES.F-MAX.STDDEVPOP]").toString(), "   5.000");
}

// One ticked curve: its own value for the mean and extremes, no spread.
TEST_F(Statistics, OneActiveCurveGivesItsValueAndNoSpread)
{
    addThreeCurves();
    manager.checkItem(0, false);
    manager.checkItem(2, false);
    EXPECT_EQ(stat(*stats, "F-MAX", "MEAN"), "  20.000");
    EXPECT_EQ(stat(*stats, "F-MAX", "MAX"), "  20.000");
    EXPECT_EQ(stat(*stats, "F-MAX", "MIN"), "  20.000");
    EXPECT_EQ(stat(*stats, "F-MAX", "STDDEV"), "   0.000");
    EXPECT_EQ(stat(*stats, "F-MAX", "STDDEVPOP"), "   0.000");
}

TEST_F(Statistics, NoCurvesGiveZeroEverywhere)
{
    for (const char* word : {"MEAN", "MAX", "MIN", "STDDEV", "STDDEVPOP"})
        EXPECT_EQ(decode(QStringLiteral("[SERIES.F-MAX.%1]").arg(word)).toString(), "0") << word;
    QColor clr = Qt::yellow;
    const QVariant v = stats->DecodeParaString("[SERIES.F-MAX.0]", clr);
    EXPECT_EQ(v.typeId(), QMetaType::Int);
    EXPECT_EQ(clr, QColor(0, 0, 0));

    // Curves that all were unticked count as none.
    addThreeCurves();
    for (int i = 0; i < 3; ++i)
        manager.checkItem(i, false);
    EXPECT_EQ(decode("[SERIES.F-MAX.MEAN]").toString(), "0");
    EXPECT_EQ(stats->Parameter("F-MAX")->Count(), 0);
}

// Ticks refresh the statistics through the curve manager; values keep the curve's number in
// the full list and its colour.
TEST_F(Statistics, TicksRefreshTheValuesAndKeepCurveNumbers)
{
    addThreeCurves();
    stats->addParameter("F-MAX");
    manager.checkItem(0, false);
    EXPECT_EQ(decode("[SERIES.F-MAX.MEAN]").toString(), "  28.000");

    const TStatValue* first = stats->GetParamValueByName("f-max", 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->idx, 1);
    EXPECT_EQ(first->Color, QColor(Qt::green));
    EXPECT_DOUBLE_EQ(first->PnValue, 20.0);
    EXPECT_EQ(stats->GetParamValueByName("F-MAX", 1)->idx, 2);
    EXPECT_EQ(stats->GetParamValueByName("F-MAX", 2), nullptr);
    EXPECT_EQ(stats->GetParamValueByName("F-MAX", -1), nullptr);
    EXPECT_EQ(stats->GetParamValueByName("NEVER-ADDED", 0), nullptr);

    // New points show only after a refresh; deleting a curve refreshes by itself.
    manager.getExtSeries(2)->Add_FPT(50.0, 3.0, 0.3, 0.0, 0.0);
    stats->update();
    EXPECT_EQ(decode("[SERIES.F-MAX.MAX]").toString(), "  50.000");
    manager.DeleteSereis(2);
    EXPECT_EQ(decode("[SERIES.F-MAX.MAX]").toString(), "  20.000");
}

// Decimals and the locale's decimal separator; no group separators, no "-0".
TEST_F(Statistics, FormatsFollowDecimalsAndLocale)
{
    addThreeCurves();
    stats->addParameter("F-MAX", 1);
    EXPECT_EQ(stats->Parameter("F-MAX")->FormatString(), "%8.1f");
    EXPECT_EQ(decode("[SERIES.F-MAX.MEAN]").toString(), "    22.0");
    {
        ScopedLocale german{QLocale(QLocale::German, QLocale::Germany)};
        EXPECT_EQ(decode("[SERIES.F-MAX.STDDEV]").toString(), "    13,1");
        EXPECT_EQ(formatStatNumber(1234567.891, "%8.3f"), "1234567,891");
    }

    struct Case {
        double value;
        const char* format;
        const char* expected;
    };
    const Case cases[] = {
        {15.0, "%8.3f", "  15.000"},
        {-2.5, "%8.3f", "  -2.500"},
        {-0.0001, "%8.3f", "   0.000"}, // rounds to zero: no sign
        {-0.0, "%8.3f", "   0.000"},
        {2.5, "%-8.2f", "2.50    "},
        {2.5, "%.0f", "2"},
        {1500.0, "%10.2e", "  1.50e+03"},
        // Anything but one floating conversion prints as "%8.3f".
        {1.5, "%s", "   1.500"},
        {1.5, "%8.3f%n", "   1.500"},
        {1.5, "value %8.3f", "   1.500"},
        {1.5, "%8.3d", "   1.500"},
        {1.5, "%99999.3f", "   1.500"},
        {1.5, "", "   1.500"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatStatNumber(c.value, c.format), c.expected) << c.format;
    EXPECT_EQ(statFormatForDecimals(-2), "%8.0f");
    EXPECT_EQ(statFormatForDecimals(40), "%8.15f");
}

// Every key on a curve worked out by hand: 0 N at 0 mm, 100 N at 1 mm, 50 N at 2 mm (the
// break); a rectangular sample 10 mm x 2 mm, 50 mm long; normal force 5 N.
TEST_F(Statistics, KeysOfAHandWorkedCurve)
{
    TLineSeriesEXT* c = addPeakCurve("probe", 100.0, Qt::red);
    TSample* s = c->InfoCenter()->Sample();
    s->setSampleType(TSample::kRectangular);
    s->setWidth(10.0);
    s->setThickness(2.0);
    s->setLength(50.0);
    c->InfoCenter()->TestingSettings()->setHardness(5.0);
    c->InfoCenter()->TestingSettings()->setNotes("first note");

    struct KeyCase {
        const char* key;
        double expected;
    };
    const KeyCase cases[] = {
        {"F-MAX", 100.0},   {"F-MAX_ABS", 100.0}, {"F-MIN", 0.0},     {"F-BREAK", 50.0},
        {"W-MAX", 1.0},     {"W-MAX_%", 2.0},     {"N25", 250.0},     {"N15", 150.0},
        {"W-BREAK", 2.0},   {"W-BREAK_%", 4.0},   {"A-RUP", 0.125},   {"LEN", 50.0},
        {"WDTH", 10.0},     {"THK", 2.0},         {"CS", 20.0},       {"DIA", 0.0},
        {"FN", 5.0},        {"COFFS", 20.0},      {"3PB-FMAX", 100.0}, {"3PB-E1", 0.0005},
        {"3PB-E2", 0.0025}, {"3PB-L", 50.0},      {"3PB-B", 10.0},    {"3PB-H", 2.0},
        // Deflection at flexural strain ε: ε·L²/(6·h); force there from the curve.
        {"3PB-S1", 0.0005 * 2500.0 / 12.0}, {"3PB-F1", 100.0 * 0.0005 * 2500.0 / 12.0},
        {"UNKNOWN-KEY", 0.0},
    };
    for (const KeyCase& k : cases) {
        stats->addParameter(k.key);
        const TStatValue* v = stats->GetParamValueByName(k.key, 0);
        ASSERT_NE(v, nullptr) << k.key;
        EXPECT_NEAR(v->PnValue, k.expected, 1e-9) << k.key;
        EXPECT_EQ(v->PmType, 0) << k.key;
    }
    EXPECT_EQ(decode("[SERIES.NAME.0]").toString(), "probe");
    EXPECT_EQ(decode("[SERIES.NOTE.0]").toString(), "first note");
    EXPECT_EQ(stats->GetParamValueByName("NOTE", 0)->PmType, 1);
}

// Every statistics key on one curve worked out by hand, under the two test types that fill
// the modulus keys and one that does not, with the sample shown in mm and in inches: a report
// row is in one unit system, N, mm, mm², MPa (kPa for EN 826) and J, whatever units the
// sample shows.
//
// The curve: -3 N at 0 mm (a load cell's zero offset), then F = 100 N/mm · x every 0.05 mm up
// to 100 N at 1 mm (points 1 to 20), 80 N at 1.5 mm and 50 N at 2 mm (the break); times 0.1 s
// apart; the extensometer reads half the travel. Rectangular sample 10 x 2 mm (20 mm²), 50 mm
// long; normal force 5 N; limits x1 = 0.5, x2 = 1.5.
//   Sum of forces -3 + 1050 + 80 + 50 = 1177 over 23 points: mean 51.173913 N.
//   Work: (-3 + 5) / 2 · 0.05 + (50 - 0.125) + 45 + 32.5 = 127.425 N·mm = 0.127425 J.
//   Drawn as strain [%] against force [kN]: maximum 0.1 kN at 2 %, break 0.05 kN at 4 %.
//   ISO 6892-1, strains 0.5 % and 1.5 % (0.25 and 0.75 mm): 25 N and 75 N, Δσ = 2.5 MPa over
//   1 %: E = 250 MPa, m = 2.5, Xo = 1.5 - 3.75 / 2.5 = 0; the offset line (0.2 %) is first
//   passed at 80 N, 1.5 mm: Rp0.2 = 4 MPa; Rm = 5 MPa, Agt = 2 %, At = 4 %.
//   EN 826, 0.5 mm and 1.5 mm: line through (0.5, 50) and (1.5, 80) reaches zero at 7/6 mm;
//   Xe = 1/3 mm, σe = 80 N / 20 mm² = 4000 kPa, E = 4000 · 2 / (1/3) = 24000 kPa.
//   Peel, all peaks of sensitivity 5 N over 0.5 to 1.5 mm: one peak, 100 N; start 50 N.
//   Three-point bending, span 50, b 10, h 2: σ(F) = 3·F·50 / (2·10·4) = 1.875·F;
//   deflections ε·L²/(6·h): 0.0005 → 0.1041667 mm (10.41667 N), 0.0025 → 0.5208333 mm
//   (52.08333 N); Ef between the first points beyond 0.025 and 0.125 mm (0.05 mm, 5 N and
//   0.15 mm, 15 N): 50³ / (4·10·2³) · 10 / 0.1 = 39062.5 MPa.
TEST_F(Statistics, EveryKeyOfAHandWorkedCurve)
{
    manager.CreateSeries("probe", 0);
    TLineSeriesEXT* c = manager.LastExtSeries();
    c->Add_FPT(-3.0, 0.0, 0.0, 0.0, 0.0);
    for (int i = 1; i <= 20; ++i)
        c->Add_FPT(5.0 * i, i / 20.0, 0.1 * i, 0.0, i / 40.0);
    c->Add_FPT(80.0, 1.5, 2.1, 0.0, 0.75);
    c->Add_FPT(50.0, 2.0, 2.2, 0.0, 1.0);
    TSample* s = c->InfoCenter()->Sample();
    s->setSampleType(TSample::kRectangular);
    s->setWidth(10.0);
    s->setThickness(2.0);
    s->setLength(50.0);
    s->setDiameter(6.0); // stored, but a rectangular bar has none
    c->InfoCenter()->TestingSettings()->setHardness(5.0);
    c->InfoCenter()->TestingSettings()->setNotes("first note");
    c->setx1(0.5);
    c->setx2(1.5);
    // The peel evaluation ran over the scan range; the other results read the whole curve.
    c->PeelCalcs()->setPeeLMethod(TPeelCalcs::kAllPeaks);
    c->PeelCalcs()->setPeakSense(5.0);
    c->PeelCalcs()->Calc();
    c->setALimits(false);
    c->RedrawXY(QStringLiteral("Strain [%]"), QStringLiteral("Force [kN]"), false, false);

    const double s1 = 0.0005 * 2500.0 / 12.0;
    const double s2 = 0.0025 * 2500.0 / 12.0;
    struct KeyCase {
        const char* key;
        double expected;
        double tensile = std::nan(""); // under kTensileTest, when it differs
        double en826 = std::nan("");   // under kEN826, when it differs
    };
    const KeyCase cases[] = {
        {"F-MAX", 100.0},
        {"F-MAX_ABS", 100.0},
        {"F-MIN", -3.0},
        {"F-MIN_ABS", 3.0},
        {"F-BREAK", 50.0},
        {"W-MAX", 1.0},
        {"W-MAX_%", 2.0},
        {"N25", 250.0},
        {"N15", 150.0},
        {"W-MAX_E", 0.5},
        {"W-BREAK", 2.0},
        {"W-BREAK_%", 4.0},
        {"W-BREAK_E", 1.0},
        {"Y-MAX", 0.1},
        {"X-MAX", 2.0},
        {"Y-BREAK", 0.05},
        {"X-BREAK", 4.0},
        {"A-RUP", 0.127425},
        {"LEN", 50.0},
        {"WDTH", 10.0},
        {"THK", 2.0},
        {"DIA", 0.0},
        {"CS", 20.0},
        {"E-MOD", 0.0, 250.0, 24000.0},
        {"E-MOD_MPA", 0.0, 250.0, 24.0},
        {"E-MOD_GPA", 0.0, 0.25, 0.024},
        {"E-MOD_KSI", 0.0, 250.0 * 0.1450377, 24.0 * 0.1450377},
        {"RM", 0.0, 5.0},
        {"R02", 0.0, 4.0},
        {"AGT", 0.0, 2.0},
        {"AT", 0.0, 4.0},
        {"X0", 0.0, 0.0},
        {"X02", 0.0, 1.5},
        {"COFFD", 10.2348}, // 51.173913 / 5 to 4 decimals
        {"COFFMIN", -0.6},
        {"COFFMAX", 20.0},
        {"COFFS", 20.0},
        {"FN", 5.0},
        {"FD", 51.1739},
        {"FSMAX", 100.0},
        {"PEEL-X1", 0.5},
        {"PEEL-X2", 1.5},
        {"PEEL-FA", 50.0},
        {"PEEL-FM", 100.0},
        {"PEEL-FSMAX", 100.0},
        {"PEEL-FSMIN", 100.0},
        {"PEEL-PA", 5.0},
        {"PEEL-PM", 10.0},
        {"PEEL-PSMAX", 10.0},
        {"PEEL-PSMIN", 10.0},
        {"3PB-EF", 39062.5},
        {"3PB-SG1", 1.875 * 100.0 * s1},
        {"3PB-SG2", 1.875 * 100.0 * s2},
        {"3PB-FMAX", 100.0},
        {"3PB-F1", 100.0 * s1},
        {"3PB-F2", 100.0 * s2},
        {"3PB-S1", s1},
        {"3PB-S2", s2},
        {"3PB-E1", 0.0005},
        {"3PB-E2", 0.0025},
        {"3PB-L", 50.0},
        {"3PB-B", 10.0},
        {"3PB-H", 2.0},
    };
    for (const bool imperial : {false, true}) {
        c->setEnglishUnits(imperial);
        for (const TTestType type : {kCompressionTest, kTensileTest, kEN826}) {
            testType.Type = type;
            for (const KeyCase& k : cases) {
                if (!stats->hasParameter(k.key))
                    stats->addParameter(k.key);
            }
            stats->update();
            for (const KeyCase& k : cases) {
                double expected = k.expected;
                if (type == kTensileTest && !std::isnan(k.tensile))
                    expected = k.tensile;
                if (type == kEN826 && !std::isnan(k.en826))
                    expected = k.en826;
                const TStatValue* v = stats->GetParamValueByName(k.key, 0);
                ASSERT_NE(v, nullptr) << k.key;
                EXPECT_NEAR(v->PnValue, expected, 1e-9 * std::max(1.0, std::fabs(expected)))
                    << k.key << " under type " << int(type) << (imperial ? ", imperial" : "");
                EXPECT_EQ(v->PmType, 0) << k.key;
            }
        }
    }
    EXPECT_EQ(decode("[SERIES.NAME.0]").toString(), "probe");
    EXPECT_EQ(decode("[SERIES.NOTE.0]").toString(), "first note");
    EXPECT_EQ(stats->GetParamValueByName("NAME", 0)->PmType, 1);
}

// Every key on curves that cannot give results (no points, one point): zeros, never a crash.
TEST_F(Statistics, EveryKeyOnEmptyAndOnePointCurvesIsZero)
{
    manager.CreateSeries("empty", 0);
    manager.CreateSeries("one point", 0);
    manager.LastExtSeries()->Add_FPT(5.0, 1.0, 0.0, 0.0, 0.0);
    testType.Type = kTensileTest;
    const QStringList keys = {
        "F-MAX",   "F-MAX_ABS", "F-MIN",   "F-MIN_ABS", "F-BREAK",   "W-MAX",     "W-MAX_%",
        "N25",     "N15",       "W-MAX_E", "W-BREAK",   "W-BREAK_%", "W-BREAK_E", "Y-MAX",
        "X-MAX",   "Y-BREAK",   "X-BREAK", "A-RUP",     "LEN",       "WDTH",      "THK",
        "DIA",     "CS",        "E-MOD",   "E-MOD_MPA", "E-MOD_GPA", "E-MOD_KSI", "RM",        "R02",
        "AGT",     "AT",        "X0",      "X02",       "COFFD",     "COFFMIN",   "COFFMAX",
        "COFFS",   "FN",        "FD",      "FSMAX",     "PEEL-X1",   "PEEL-X2",   "PEEL-FA",
        "PEEL-FM", "PEEL-FSMAX", "PEEL-FSMIN", "PEEL-PA", "PEEL-PM", "PEEL-PSMAX", "PEEL-PSMIN",
        "3PB-EF",  "3PB-SG1",   "3PB-SG2", "3PB-FMAX",  "3PB-F1",    "3PB-F2",    "3PB-S1",
        "3PB-S2",  "3PB-L",     "3PB-B",   "3PB-H"};
    for (TTestType type : {kTensileTest, kEN826}) {
        testType.Type = type;
        for (const QString& key : keys) {
            if (!stats->hasParameter(key))
                stats->addParameter(key);
            stats->update();
            for (int i = 0; i < 2; ++i)
                EXPECT_EQ(stats->GetParamValueByName(key, i)->PnValue, 0.0)
                    << key.toStdString() << " curve " << i;
            EXPECT_EQ(decode("[SERIES." + key + ".STDDEV]").toString(), "   0.000");
        }
    }
}

// A straight line F = 100 N/mm · x up to 10 mm on a 10 mm x 2 mm x 50 mm sample, limits 1 and 2
// (tensile: strain in %, EN 826: mm). Which standard fills the modulus keys is decided by the
// test manager's current type, whatever type the curve was created with.
class ModulusKeys : public StatsFixture {
protected:
    void SetUp() override
    {
        manager.CreateSeries("line", 2); // an EN 826 curve type
        curve = manager.LastExtSeries();
        TSample* s = curve->InfoCenter()->Sample();
        s->setSampleType(TSample::kRectangular);
        s->setWidth(10.0);
        s->setThickness(2.0);
        s->setLength(50.0);
        for (int i = 0; i <= 1000; ++i)
            curve->Add_FPT(100.0 * i / 100.0, i / 100.0, i * 0.01, 0.0, 0.0);
        curve->setx1(1.0);
        curve->setx2(2.0);
        for (const char* key : {"E-MOD", "E-MOD_MPA", "E-MOD_GPA", "E-MOD_KSI", "RM", "X02"})
            stats->addParameter(key);
    }

    double value(const char* key) { return stats->GetParamValueByName(key, 0)->PnValue; }

    TLineSeriesEXT* curve = nullptr;
};

// EN 826 gives E in kPa: MPa = E / 1000, GPa = E / 10^6, ksi = E / 1000 · 0.1450377.
TEST_F(ModulusKeys, EN826ModulusInKPaGPaAndKsi)
{
    testType.Type = kEN826;
    stats->update();
    curve->EN826()->Calc();
    const double e = curve->EN826()->E();
    ASSERT_GT(e, 0.0);
    EXPECT_DOUBLE_EQ(value("E-MOD"), e);
    EXPECT_DOUBLE_EQ(value("E-MOD_MPA"), e / 1000.0);
    EXPECT_DOUBLE_EQ(value("E-MOD_GPA"), e / 1.0e6);
    EXPECT_DOUBLE_EQ(value("E-MOD_KSI"), e / 1000.0 * 0.1450377);
    // σ rises 100 N / 20 mm² = 5000 kPa per mm, the relative deformation 1/2 per mm.
    EXPECT_NEAR(e, 10.0e3, 1e-6);
    EXPECT_EQ(value("RM"), 0.0);
    EXPECT_EQ(value("X02"), 0.0);
}

// ISO 6892-1 gives E in MPa: GPa = E / 1000, ksi = E · 0.1450377.
TEST_F(ModulusKeys, TensileModulusInMPaGPaAndKsi)
{
    testType.Type = kTensileTest;
    stats->update();
    const double e = curve->ISO6892()->E();
    ASSERT_GT(e, 0.0);
    // σ rises 5 MPa per mm, the strain 2 % (0.02) per mm.
    EXPECT_NEAR(e, 250.0, 1e-6);
    EXPECT_DOUBLE_EQ(value("E-MOD"), e);
    EXPECT_DOUBLE_EQ(value("E-MOD_MPA"), e);
    EXPECT_DOUBLE_EQ(value("E-MOD_GPA"), e / 1000.0);
    EXPECT_DOUBLE_EQ(value("E-MOD_KSI"), e * 0.1450377);
    EXPECT_DOUBLE_EQ(value("RM"), curve->ISO6892()->Rm());
    EXPECT_GT(value("RM"), 0.0);
}

TEST_F(ModulusKeys, SwitchingTheTestTypeSwitchesTheModulusKeys)
{
    testType.Type = kTensileTest;
    stats->update();
    const double tensile = value("E-MOD");
    testType.Type = kEN826;
    stats->update();
    const double en826 = value("E-MOD");
    EXPECT_NE(tensile, en826);
    EXPECT_DOUBLE_EQ(en826, curve->EN826()->E());
    EXPECT_EQ(decode("[SERIES.RM.0]").toString(), "   0.000");

    for (TTestType other : {kCompressionTest, kPeelingTest, kISO178, kTAPPIT494}) {
        testType.Type = other;
        stats->update();
        for (const char* key : {"E-MOD", "E-MOD_MPA", "E-MOD_GPA", "E-MOD_KSI", "RM", "X02"})
            EXPECT_EQ(value(key), 0.0) << key << " under type " << int(other);
    }
    // No test manager attached: no standard fills them either.
    manager.setTestTypeSource(nullptr);
    stats->update();
    EXPECT_EQ(value("E-MOD"), 0.0);
}

} // namespace
