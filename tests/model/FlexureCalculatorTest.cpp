// Three-point flexure by ISO 14125 and ISO 178: both calculators evaluate the same way, so
// every case runs against both.
#include "model/TLineSeriesEXT.h"
#include "model/calculators/TISO14125.h"
#include "model/calculators/TISO178.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

namespace {

struct Sizes {
    double span = 0.0;
    double width = 0.0;
    double thickness = 0.0;
};

void setSample(TLineSeriesEXT& curve, const Sizes& s)
{
    TSample* sample = curve.InfoCenter()->Sample();
    sample->setSampleType(TSample::kWidthByLength);  // as the bending windows create it
    sample->setLength(s.span);
    sample->setWidth(s.width);
    sample->setThickness(s.thickness);
}

// Deflections i/steps mm for i = 0..count-1 (so that limits written as decimals fall exactly on
// points), force F(s); the position channel is the deflection times posFactor.
std::unique_ptr<TLineSeriesEXT> flexureCurve(const std::function<double(double)>& F,
                                             int count, double steps, double sign = 1.0)
{
    auto curve = std::make_unique<TLineSeriesEXT>();
    for (int i = 0; i < count; ++i) {
        const double s = i / steps;
        curve->Add_FPT(sign * F(s), sign * s, 0.1 * i, 0.0, 0.0);
    }
    return curve;
}

template <typename T>
T& calculatorOf(TLineSeriesEXT& curve);
template <>
TISO14125& calculatorOf<TISO14125>(TLineSeriesEXT& curve)
{
    return *curve.ISO14125_1998();
}
template <>
TISO178& calculatorOf<TISO178>(TLineSeriesEXT& curve)
{
    return *curve.ISO178_2010();
}

template <typename T>
class FlexureCalculatorTest : public ::testing::Test {};
using FlexureCalculators = ::testing::Types<TISO14125, TISO178>;
TYPED_TEST_SUITE(FlexureCalculatorTest, FlexureCalculators);

struct FlexureCase {
    const char* name;
    std::function<double(double)> F;
    int count;
    double steps;
    double sign;
    Sizes sizes;
    double s1, s2;
    // Worked out by hand from the curve and the sizes.
    double F1, F2, sig1, sig2, e1, e2, Ef;
};

// Hand calculations:
//  F = 50·s, L 64, b 10, h 4: σ = 3·F·64/(2·10·16) = 0.6·F, ε = 6·s·4/64² = 0.005859375·s;
//    s 0.1 / 1.0 -> F 5 / 50, σ 3 / 30, ε 0.0005859375 / 0.005859375,
//    Ef = 27 / 0.0052734375 = 5120 = 64³/(4·10·4³)·50 (a strain pair other than 0.0005/0.0025,
//    where a factor of 500 on the stress difference would give 13500).
//  The same curve mirrored (negative force and deflection): the same moduli, signed values.
//  F = 100·s - 20·s², L 80, b 15, h 5: σ = 3·F·80/(2·15·25) = 0.32·F, ε = 0.0046875·s;
//    s 0.5 / 1.5 -> F 45 / 105, σ 14.4 / 33.6, ε 0.00234375 / 0.00703125,
//    Ef = 19.2 / 0.0046875 = 4096 (the chord, not the tangent).
const FlexureCase kCases[] = {
    {"linear", [](double s) { return 50.0 * s; }, 201, 100.0, 1.0, {64, 10, 4}, 0.1, 1.0,
     5, 50, 3, 30, 0.0005859375, 0.005859375, 5120},
    {"mirrored", [](double s) { return 50.0 * s; }, 201, 100.0, -1.0, {64, 10, 4}, 0.1, 1.0,
     -5, -50, -3, -30, -0.0005859375, -0.005859375, 5120},
    {"curved", [](double s) { return 100.0 * s - 20.0 * s * s; }, 201, 100.0, 1.0,
     {80, 15, 5}, 0.5, 1.5, 45, 105, 14.4, 33.6, 0.00234375, 0.00703125, 4096},
};

TYPED_TEST(FlexureCalculatorTest, HandWorkedCurves)
{
    for (const FlexureCase& c : kCases) {
        SCOPED_TRACE(c.name);
        auto curve = flexureCurve(c.F, c.count, c.steps, c.sign);
        setSample(*curve, c.sizes);
        auto& calc = calculatorOf<TypeParam>(*curve);

        EXPECT_NEAR(calc.calcE(c.s1, c.s2), c.Ef, 1e-6);
        EXPECT_NEAR(calc.Ef1(), c.Ef, 1e-6);
        EXPECT_NEAR(calc.Ef(), c.Ef, 1e-6);
        EXPECT_NEAR(calc.F1(), c.F1, 1e-9);
        EXPECT_NEAR(calc.F2(), c.F2, 1e-9);
        EXPECT_NEAR(calc.Sig1(), c.sig1, 1e-9);
        EXPECT_NEAR(calc.Sig2(), c.sig2, 1e-9);
        EXPECT_NEAR(calc.e1(), c.e1, 1e-12);
        EXPECT_NEAR(calc.e2(), c.e2, 1e-12);
        EXPECT_DOUBLE_EQ(calc.s1(), c.s1);
        EXPECT_DOUBLE_EQ(calc.s2(), c.s2);
        EXPECT_DOUBLE_EQ(calc.L(), c.sizes.span);
        EXPECT_DOUBLE_EQ(calc.b(), c.sizes.width);
        EXPECT_DOUBLE_EQ(calc.h(), c.sizes.thickness);
        EXPECT_EQ(calc.Method(), 0);
    }
}

TYPED_TEST(FlexureCalculatorTest, LimitsLocatePointsByAbsoluteDeflection)
{
    auto curve = flexureCurve([](double s) { return 50.0 * s; }, 201, 100.0, -1.0);
    auto& calc = calculatorOf<TypeParam>(*curve);
    calc.sets1(0.25);
    calc.sets2(3.0);  // beyond the curve
    EXPECT_EQ(calc.p1().id, 25);
    EXPECT_DOUBLE_EQ(calc.p1().Position, -0.25);
    EXPECT_EQ(calc.p2(), TTestPoint{});
}

// The deflectometer channel starts off zero: deflections count from its first reading, and
// the cross-head position (here twice the deflection, as from a compliant frame) is not used.
TYPED_TEST(FlexureCalculatorTest, ExtensometerDeflectionsCountFromFirstReading)
{
    auto curve = std::make_unique<TLineSeriesEXT>();
    curve->setExtEnabled(true);
    for (int i = 0; i <= 128; ++i) {
        const double s = i / 64.0;
        curve->Add_FPT(50.0 * s, 2.0 * s, 0.1 * i, 0.0, 3.0 + s);
    }
    setSample(*curve, {64, 10, 4});
    auto& calc = calculatorOf<TypeParam>(*curve);

    // Elongations above 0.125 and 1.0 are first reached at 9/64 and 65/64 mm.
    EXPECT_NEAR(calc.calcE(0.125, 1.0), 5120.0, 1e-6);
    EXPECT_NEAR(calc.Ef(), 5120.0, 1e-6);
    EXPECT_EQ(calc.p1().id, 9);
    EXPECT_EQ(calc.p2().id, 65);
    EXPECT_NEAR(calc.e1(), 9.0 / 64.0 * 0.005859375, 1e-15);
    EXPECT_NEAR(calc.e2(), 65.0 / 64.0 * 0.005859375, 1e-15);
}

struct ZeroCase {
    const char* name;
    Sizes sizes;
    double s1, s2;
    bool strainsDefined;
    bool stressesDefined;
};

// Nothing that cannot be computed keeps an earlier value, and nothing is NaN or infinite.
TYPED_TEST(FlexureCalculatorTest, UncomputableResultsAreZero)
{
    const ZeroCase cases[] = {
        {"width 0", {64, 0, 4}, 0.1, 1.0, true, false},
        {"thickness 0", {64, 10, 0}, 0.1, 1.0, false, false},
        {"span 0", {0, 10, 4}, 0.1, 1.0, false, true},
        {"equal limits", {64, 10, 4}, 0.5, 0.5, true, true},
        {"upper limit beyond the curve", {64, 10, 4}, 0.1, 5.0, true, true},
        {"both limits beyond the curve", {64, 10, 4}, 4.0, 5.0, true, true},
    };
    for (const ZeroCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto curve = flexureCurve([](double s) { return 50.0 * s; }, 201, 100.0);
        setSample(*curve, {64, 10, 4});
        auto& calc = calculatorOf<TypeParam>(*curve);
        ASSERT_NEAR(calc.calcE(0.1, 1.0), 5120.0, 1e-6);

        setSample(*curve, c.sizes);
        EXPECT_EQ(calc.calcE(c.s1, c.s2), 0.0);
        EXPECT_EQ(calc.Ef1(), 0.0);
        EXPECT_EQ(calc.Ef(), 0.0);
        for (double v : {calc.e1(), calc.e2(), calc.Sig1(), calc.Sig2(), calc.F1(), calc.F2()})
            EXPECT_TRUE(std::isfinite(v));
        if (!c.strainsDefined) {
            EXPECT_EQ(calc.e1(), 0.0);
            EXPECT_EQ(calc.e2(), 0.0);
        }
        if (!c.stressesDefined) {
            EXPECT_EQ(calc.Sig1(), 0.0);
            EXPECT_EQ(calc.Sig2(), 0.0);
            EXPECT_EQ(calc.getFlexStress(100.0), 0.0);
        }
    }
}

TYPED_TEST(FlexureCalculatorTest, EmptyCurveGivesZeros)
{
    TLineSeriesEXT curve;
    setSample(curve, {64, 10, 4});
    auto& calc = calculatorOf<TypeParam>(curve);
    EXPECT_EQ(calc.calcE(0.1, 1.0), 0.0);
    EXPECT_EQ(calc.calcE(), 0.0);
    EXPECT_EQ(calc.Ef(), 0.0);
    EXPECT_EQ(calc.F1(), 0.0);
    EXPECT_EQ(calc.e2(), 0.0);
}

// Results are kept for unchanged inputs and follow new points and new sizes.
TYPED_TEST(FlexureCalculatorTest, FollowsNewPointsAndSizes)
{
    auto curve = flexureCurve([](double s) { return 50.0 * s; }, 51, 100.0);  // up to 0.5 mm
    setSample(*curve, {64, 10, 4});
    auto& calc = calculatorOf<TypeParam>(*curve);
    EXPECT_EQ(calc.calcE(0.1, 1.0), 0.0);  // 1.0 not reached yet

    for (int i = 51; i <= 200; ++i)
        curve->Add_FPT(50.0 * (i / 100.0), i / 100.0, 0.1 * i, 0.0, 0.0);
    EXPECT_NEAR(calc.calcE(0.1, 1.0), 5120.0, 1e-6);

    // Twice the width halves the modulus.
    curve->InfoCenter()->Sample()->setWidth(20.0);
    EXPECT_NEAR(calc.calcE(0.1, 1.0), 2560.0, 1e-6);
    EXPECT_NEAR(calc.Ef(), 2560.0, 1e-6);

    // Writing a limit directly moves its point; the next evaluation starts afresh.
    calc.sets1(0.5);
    EXPECT_EQ(calc.p1().id, 50);
    EXPECT_NEAR(calc.calcE(0.1, 1.0), 2560.0, 1e-6);
    EXPECT_EQ(calc.p1().id, 10);
}

TYPED_TEST(FlexureCalculatorTest, FlexStressUsesTheSizesOfTheLastEvaluation)
{
    // b 10, h 2, L 64, F 100: σ = 3·100·64 / (2·10·4) = 240 MPa.
    auto curve = flexureCurve([](double s) { return 50.0 * s; }, 201, 100.0);
    setSample(*curve, {64, 10, 2});
    auto& calc = calculatorOf<TypeParam>(*curve);
    EXPECT_EQ(calc.getFlexStress(100.0), 0.0);  // nothing evaluated yet
    calc.calcE(0.1, 1.0);
    EXPECT_DOUBLE_EQ(calc.getFlexStress(100.0), 240.0);
    EXPECT_DOUBLE_EQ(calc.getFlexStress(-100.0), -240.0);
}

// The calculators read the sample in metric whatever unit mode it shows.
TYPED_TEST(FlexureCalculatorTest, ImperialSampleEvaluatesInMillimetres)
{
    auto curve = flexureCurve([](double s) { return 50.0 * s; }, 201, 100.0);
    setSample(*curve, {64, 10, 4});
    curve->setEnglishUnits(true);
    auto& calc = calculatorOf<TypeParam>(*curve);
    EXPECT_NEAR(calc.calcE(0.1, 1.0), 5120.0, 1e-6);
    EXPECT_DOUBLE_EQ(calc.L(), 64.0);
}

// calcE() evaluates between the curve's own limits, as the windows set them.
TYPED_TEST(FlexureCalculatorTest, CalcEReadsTheCurveLimits)
{
    auto curve = flexureCurve([](double s) { return 50.0 * s; }, 201, 100.0);
    setSample(*curve, {64, 10, 4});
    auto& calc = calculatorOf<TypeParam>(*curve);
    EXPECT_EQ(calc.calcE(), 0.0);  // a new curve's limits are 0 and 0
    curve->setx1(0.1);
    curve->setx2(1.0);
    EXPECT_NEAR(calc.calcE(), 5120.0, 1e-6);
    EXPECT_DOUBLE_EQ(calc.s1(), curve->x1());
    EXPECT_DOUBLE_EQ(calc.s2(), curve->x2());
}

} // namespace
