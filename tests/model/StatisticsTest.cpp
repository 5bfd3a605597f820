// Result parameters over the active curves and their statistics.
#include "StatsFixture.h"

#include "model/calculators/TEN826.h"
#include "model/calculators/TEModulus.h"
#include "model/calculators/TISO6892_2016.h"

#include <QStringList>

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
        "DIA",     "CS",        "E-MOD",   "E-MOD_GPA", "E-MOD_KSI", "RM",        "R02",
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
        for (const char* key : {"E-MOD", "E-MOD_GPA", "E-MOD_KSI", "RM", "X02"})
            stats->addParameter(key);
    }

    double value(const char* key) { return stats->GetParamValueByName(key, 0)->PnValue; }

    TLineSeriesEXT* curve = nullptr;
};

// EN 826 gives E in kPa: GPa = E / 10^6, ksi = E / 1000 · 0.1450377.
TEST_F(ModulusKeys, EN826ModulusInKPaGPaAndKsi)
{
    testType.Type = kEN826;
    stats->update();
    curve->EN826()->Calc();
    const double e = curve->EN826()->E();
    ASSERT_GT(e, 0.0);
    EXPECT_DOUBLE_EQ(value("E-MOD"), e);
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
        for (const char* key : {"E-MOD", "E-MOD_GPA", "E-MOD_KSI", "RM", "X02"})
            EXPECT_EQ(value(key), 0.0) << key << " under type " << int(other);
    }
    // No test manager attached: no standard fills them either.
    manager.setTestTypeSource(nullptr);
    stats->update();
    EXPECT_EQ(value("E-MOD"), 0.0);
}

} // namespace
