#include "model/TLineSeriesEXT.h"
#include "model/TUnitsConvertor.h"

#include <gtest/gtest.h>

#include <QSet>

#include <cmath>

namespace {

TTestPoint samplePoint()
{
    TTestPoint p{};
    p.Force = 1000.0;
    p.Position = 5.0;
    p.Extens = 25.5;
    p.Time = 120.0;
    p.Cycle = 100.0;
    return p;
}

struct KeyCase {
    const char* key;
    double expected;
};

// One point (1000 N, 5 mm, extensometer 25.5 mm, 120 s, cycle 100) with a cross-section of
// 20 mm², a length of 50 mm, a first extensometer reading of 25 mm and a width of 10 mm.
const KeyCase kEveryKey[] = {
    {"[N]", 1000.0},
    {"[cN]", 100000.0},
    {"[kN]", 1.0},
    {"[g]", 101971.621297793},
    {"[gramm]", 101971.621297793},
    {"[kg]", 101.971621297793},
    {"[lbs]", 224.80894244319},
    {"[um]", 5000.0},
    {"[mm]", 5.0},
    {"[cm]", 0.5},
    {"[m]", 0.005},
    {"[in.]", 0.1968505},
    {"[inch]", 0.1968505},
    {"[%]", 10.0},
    {"[um*]", 500.0},
    {"[mm*]", 0.5},
    {"[cm*]", 0.05},
    {"[m*]", 0.0005},
    {"[in.*]", 0.01968505},
    {"[inch*]", 0.01968505},
    {"[%*]", 2.0},
    {"[%**]", 51.0},
    {"[N/mm2]", 50.0},
    {"[MPa]", 50.0},
    {"[cN/mm2]", 5000.0},
    {"[Bar]", 500.0},
    {"[psi]", 7251.9},
    {"[kgf/cm2]", 509.858106488965},
    {"[kN/m2]", 50000.0},
    {"[kPa]", 50000.0},
    {"[sec]", 120.0},
    {"[min]", 2.0},
    {"[h]", 1.0 / 3.0},
    {"[C]", 100.0},
    {"[F]", 212.0},
    {"[N/mm]", 100.0},
};

TUnitsConvertor convertorWithSizes(double s, double l, double le, double w)
{
    TUnitsConvertor uc;
    uc.setS(s);
    uc.setL(l);
    uc.setLe(le);
    uc.setW(w);
    return uc;
}

} // namespace

TEST(UnitsConvertor, EveryKeyOfTheTableOnOnePoint)
{
    const TUnitsConvertor uc = convertorWithSizes(20.0, 50.0, 25.0, 10.0);
    const TTestPoint p = samplePoint();
    QSet<QString> tested;
    for (const KeyCase& c : kEveryKey) {
        double v = -1.0;
        EXPECT_TRUE(uc.getValue(v, p, QString::fromLatin1(c.key))) << c.key;
        EXPECT_NEAR(v, c.expected, std::fabs(c.expected) * 1e-9 + 1e-12) << c.key;
        tested.insert(QString::fromLatin1(c.key));
    }
    // The table above covers the whole table of the converter, and nothing more.
    EXPECT_EQ(uc.Keys().size(), 36);
    for (const QString& key : uc.Keys())
        EXPECT_TRUE(tested.contains(key)) << key.toStdString();
    EXPECT_EQ(tested.size(), 36);
}

TEST(UnitsConvertor, ZeroSizesCountAsOneAndSmallFirstReadingUsesLength)
{
    const TTestPoint p = samplePoint();
    double v = 0.0;

    const TUnitsConvertor none = convertorWithSizes(0.0, 0.0, 0.0, 0.0);
    ASSERT_TRUE(none.getValue(v, p, QStringLiteral("[MPa]")));
    EXPECT_DOUBLE_EQ(v, 1000.0);
    ASSERT_TRUE(none.getValue(v, p, QStringLiteral("[%]")));
    EXPECT_DOUBLE_EQ(v, 500.0);
    ASSERT_TRUE(none.getValue(v, p, QStringLiteral("[N/mm]")));
    EXPECT_DOUBLE_EQ(v, 1000.0);
    // A first reading of 0 must not divide by zero: strain over the (zero: one) length.
    ASSERT_TRUE(none.getValue(v, p, QStringLiteral("[%*]")));
    EXPECT_DOUBLE_EQ(v, 2550.0);

    // First reading 0.05 (an offset) and length 50: a reading of 1 is an elongation of 0.95,
    // 1.9 % of the length; "[%**]" stays the raw reading over the length.
    const TUnitsConvertor small = convertorWithSizes(20.0, 50.0, 0.05, 10.0);
    TTestPoint q{};
    q.Extens = 1.0;
    ASSERT_TRUE(small.getValue(v, q, QStringLiteral("[%*]")));
    EXPECT_DOUBLE_EQ(v, 1.9);
    ASSERT_TRUE(small.getValue(v, q, QStringLiteral("[%**]")));
    EXPECT_DOUBLE_EQ(v, 2.0);
}

// "[%*]" is the elongation since the first reading, like every calculator counts it, over the
// first reading when that is a gauge length (1 mm or more) and over the sample length when it
// is an extensometer's offset: a 60 mm gauge read as -0.042 mm, as +0.102 mm (+0.17 %), or
// as the absolute 60 mm.
TEST(UnitsConvertor, ExtensometerStrainOnBothSidesOfTheGaugeSwitch)
{
    const struct {
        double first;   // Le, mm
        double length;  // sample length, mm
        double reading; // mm
        double percent; // expected "[%*]"
    } cases[] = {
        {-0.042, 60.0, -0.042 + 0.6, 1.0},
        {0.102, 60.0, 0.102 + 0.6, 1.0},
        {0.999, 60.0, 0.999 + 0.6, 1.0},
        {1.0, 60.0, 1.01, 1.0},       // 1 mm reads as a gauge length
        {60.0, 0.0, 60.6, 1.0},
        {60.0, 50.0, 60.6, 1.0},      // a gauge reading wins over the sample length
        {-0.042, 0.0, 0.958, 100.0},  // no length: over 1
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "first reading " << c.first << ", length " << c.length);
        const TUnitsConvertor uc = convertorWithSizes(20.0, c.length, c.first, 10.0);
        TTestPoint p{};
        p.Extens = c.reading;
        double v = 0.0;
        ASSERT_TRUE(uc.getValue(v, p, QStringLiteral("[%*]")));
        EXPECT_NEAR(v, c.percent, 1e-9);
        // The first point itself is at 0 %.
        p.Extens = c.first;
        ASSERT_TRUE(uc.getValue(v, p, QStringLiteral("[%*]")));
        EXPECT_NEAR(v, 0.0, 1e-12);
    }
}

TEST(UnitsConvertor, UnknownKeysAnswerFalseAndZero)
{
    const TUnitsConvertor uc = convertorWithSizes(20.0, 50.0, 25.0, 10.0);
    for (const char* key : {"[Kn]", "[n]", "N", "[mpa]", "", "[N] ", "[Joule]"}) {
        double v = 99.0;
        EXPECT_FALSE(uc.getValue(v, samplePoint(), QString::fromLatin1(key))) << key;
        EXPECT_EQ(v, 0.0) << key;
    }
}

TEST(UnitsConvertor, UpdateValuesReadsMetricSizesAndFirstReadingOfTheCurve)
{
    TLineSeriesEXT curve;
    TSample* sample = curve.InfoCenter()->Sample();
    sample->setSampleType(0);
    sample->setWidth(10.0);
    sample->setThickness(2.0);
    sample->setLength(50.0);

    // No points yet: Le keeps its value.
    curve.UC->setLe(7.0);
    curve.UC->updateValues();
    EXPECT_DOUBLE_EQ(curve.UC->S(), 20.0);
    EXPECT_DOUBLE_EQ(curve.UC->L(), 50.0);
    EXPECT_DOUBLE_EQ(curve.UC->W(), 10.0);
    EXPECT_DOUBLE_EQ(curve.UC->Le(), 7.0);

    curve.Add_FPT(100.0, 1.0, 0.0, 0.0, 25.0);
    curve.Add_FPT(200.0, 2.0, 0.1, 0.0, 25.5);

    // The same values whatever unit mode the sample shows.
    for (bool imperial : {false, true}) {
        sample->setEnglishUnits(imperial);
        curve.UC->updateValues();
        EXPECT_DOUBLE_EQ(curve.UC->S(), 20.0) << imperial;
        EXPECT_DOUBLE_EQ(curve.UC->L(), 50.0) << imperial;
        EXPECT_DOUBLE_EQ(curve.UC->W(), 10.0) << imperial;
        EXPECT_DOUBLE_EQ(curve.UC->Le(), 25.0) << imperial;
        double v = 0.0;
        ASSERT_TRUE(curve.UC->getValue(v, curve.getPoint(1), QStringLiteral("[MPa]")));
        EXPECT_DOUBLE_EQ(v, 10.0) << imperial;
        ASSERT_TRUE(curve.UC->getValue(v, curve.getPoint(1), QStringLiteral("[%*]")));
        EXPECT_DOUBLE_EQ(v, 2.0) << imperial;
    }

    // A round bar answers width 0, which then counts as 1.
    sample->setSampleType(1);
    sample->setDiameter(10.0);
    curve.UC->updateValues();
    EXPECT_DOUBLE_EQ(curve.UC->W(), 0.0);
}
