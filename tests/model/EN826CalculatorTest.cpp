// Compression results of thermal-insulation products by EN 826.
#include "model/TLineSeriesEXT.h"
#include "model/calculators/TEN826.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

namespace {

// Positions i/10 mm for i = 0..last (limits written as decimals fall exactly on points),
// force F(x); sign -1 records the mirrored curve (compression downwards).
std::unique_ptr<TLineSeriesEXT> compressionCurve(const std::function<double(double)>& F,
                                                 int last, double sign = 1.0)
{
    auto curve = std::make_unique<TLineSeriesEXT>();
    for (int i = 0; i <= last; ++i) {
        const double x = i / 10.0;
        curve->Add_FPT(sign * F(x), sign * x, 0.1 * i, 0.0, 0.0);
    }
    return curve;
}

// A slab of width x length with a thickness, as the EN 826 window creates it.
void setSlab(TLineSeriesEXT& curve, double width, double length, double thickness)
{
    TSample* s = curve.InfoCenter()->Sample();
    s->setSampleType(TSample::kWidthByLength);
    s->setWidth(width);
    s->setLength(length);
    s->setThickness(thickness);
}

struct Expected {
    double Xo, Xe, Xm, Fe, em, sm, se, E, Xoff, F10, X10, s10, Fm, Fp;
};

void expectResults(const TEN826& c, const Expected& e)
{
    EXPECT_NEAR(c.Xo(), e.Xo, 1e-9);
    EXPECT_NEAR(c.Xe(), e.Xe, 1e-9);
    EXPECT_NEAR(c.Xm(), e.Xm, 1e-9);
    EXPECT_NEAR(c.Fe(), e.Fe, 1e-9);
    EXPECT_NEAR(c.em(), e.em, 1e-9);
    EXPECT_NEAR(c.sm(), e.sm, 1e-9);
    EXPECT_NEAR(c.se(), e.se, 1e-9);
    EXPECT_NEAR(c.E(), e.E, 1e-9);
    EXPECT_NEAR(c.Xoff(), e.Xoff, 1e-9);
    EXPECT_NEAR(c.F10(), e.F10, 1e-9);
    EXPECT_NEAR(c.X10(), e.X10, 1e-9);
    EXPECT_NEAR(c.s10(), e.s10, 1e-9);
    EXPECT_NEAR(c.Fm(), e.Fm, 1e-9);
    EXPECT_NEAR(c.Fp(), e.Fp, 1e-9);
}

struct Case {
    const char* name;
    std::function<double(double)> F;
    int last;
    double sign;
    double width, length, thickness;
    double x1, x2;
    Expected expected;
};

double toeThenLine(double x)
{
    return x < 2.0 ? 0.0 : 100.0 * (x - 2.0);
}

double curvedToe(double x)
{
    if (x < 1.0)
        return 0.0;
    if (x < 2.0)
        return 50.0 * (x - 1.0) * (x - 1.0);
    return 50.0 + 100.0 * (x - 2.0);
}

// Hand calculations (stresses in kPa = N/mm² · 1000):
//  toe then line: F = 100·(x - 2) from x = 2 to 10, slab 50 x 50 (2500 mm²), 20 mm thick,
//    limits 3 / 5: line through (3, 100) and (5, 300) meets F = 0 at Xo = 2; Xe = 3, Fe = 300,
//    maximum 800 N at x = 10: Xm = 8, εm = 8/20 = 40 %, σm = 800/2500 = 320, σe = 120,
//    E = σe·d0/Xe = 800 (also Δσ/Δε = 40 kPa/mm · 20 mm); 10 % of 20 mm past Xo is x = 4:
//    F10 = 200, σ10 = 80.
//  the same curve mirrored (negative forces and positions): the same magnitudes, F10 and X10
//    with their signs.
//  curved toe: 50·(x - 1)² from 1 to 2, then 50 + 100·(x - 2) up to 8, slab 100 x 100
//    (10000 mm²), 50 mm thick, limits 3 / 6: line through (3, 150) and (6, 450) gives
//    Xo = 6 - 450/100 = 1.5; Xe = 4.5, Fe = 450, maximum 650 at 8: Xm = 6.5, εm = 13 %,
//    σm = 65, σe = 45, E = 45·50/4.5 = 500; Xoff = 1.5 + 5 = 6.5: F10 = 500, σ10 = 50.
//  limits swapped (6 / 3) give the same line.
//  flat between the limits (F = 100 from x = 1): no slope, deformations count from 0:
//    Xo = 0, Xe = 3, Fe = 100, Xm = 1 (first point of largest force), εm = 5 %,
//    σm = σe = 40, E = 40·20/3, Xoff = 2: F10 = 100, σ10 = 40.
const Case kCases[] = {
    {"toe then line", toeThenLine, 100, 1.0, 50, 50, 20, 3, 5,
     {2, 3, 8, 300, 40, 320, 120, 800, 4, 200, 4, 80, 800, 0}},
    {"mirrored", toeThenLine, 100, -1.0, 50, 50, 20, 3, 5,
     {2, 3, 8, 300, 40, 320, 120, 800, 4, -200, -4, 80, 800, 0}},
    {"curved toe", curvedToe, 80, 1.0, 100, 100, 50, 3, 6,
     {1.5, 4.5, 6.5, 450, 13, 65, 45, 500, 6.5, 500, 6.5, 50, 650, 0}},
    {"limits swapped", curvedToe, 80, 1.0, 100, 100, 50, 6, 3,
     {1.5, 1.5, 6.5, 150, 13, 65, 15, 500, 6.5, 500, 6.5, 50, 650, 0}},
    {"flat", [](double x) { return x < 1.0 ? 100.0 * x : 100.0; }, 50, 1.0, 50, 50, 20, 2, 3,
     {0, 3, 1, 100, 5, 40, 40, 40.0 * 20 / 3, 2, 100, 2, 40, 100, 0}},
};

TEST(EN826Calculator, HandWorkedCurves)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        auto curve = compressionCurve(c.F, c.last, c.sign);
        setSlab(*curve, c.width, c.length, c.thickness);
        TEN826& calc = *curve->EN826();
        calc.Calc(c.x1, c.x2);
        expectResults(calc, c.expected);
        EXPECT_DOUBLE_EQ(calc.Ao(), c.width * c.length);
        EXPECT_DOUBLE_EQ(calc.d0(), c.thickness);
        EXPECT_NEAR(std::fabs(calc.p1().Position), c.x1, 1e-12);
        EXPECT_NEAR(std::fabs(calc.p2().Position), c.x2, 1e-12);
        EXPECT_NEAR(std::fabs(calc.p_02().Position), c.expected.Xoff, 1e-12);
    }
}

// The line crosses zero force at a negative position: Xo is its magnitude.
TEST(EN826Calculator, ZeroDeformationPointIsAMagnitude)
{
    // F = 100·(x + 1): zero force at x = -1.
    auto curve = compressionCurve([](double x) { return 100.0 * (x + 1.0); }, 50);
    setSlab(*curve, 50, 50, 20);
    TEN826& calc = *curve->EN826();
    calc.Calc(1, 3);
    EXPECT_NEAR(calc.Xo(), 1.0, 1e-12);
    EXPECT_NEAR(calc.Xe(), 2.0, 1e-12);
}

// What cannot be computed is 0, never what an earlier evaluation left, never NaN or infinite.
TEST(EN826Calculator, UncomputableResultsAreZero)
{
    struct ZeroCase {
        const char* name;
        double width, thickness, x1, x2;
        Expected expected;
    };
    // On the "toe then line" curve; slab length 50.
    const ZeroCase cases[] = {
        {"no cross-section", 0, 20, 3, 5, {2, 3, 8, 300, 40, 0, 0, 0, 4, 200, 4, 0, 800, 0}},
        {"no thickness", 50, 0, 3, 5, {2, 3, 8, 300, 0, 320, 120, 0, 2, 0, 0, 0, 800, 0}},
        {"equal limits", 50, 20, 4, 4, {0, 0, 0, 0, 0, 320, 0, 0, 0, 0, 0, 0, 800, 0}},
        {"upper limit beyond the curve", 50, 20, 3, 12,
         {0, 0, 0, 0, 0, 320, 0, 0, 0, 0, 0, 0, 800, 0}},
    };
    for (const ZeroCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto curve = compressionCurve(toeThenLine, 100);
        setSlab(*curve, 50, 50, 20);
        TEN826& calc = *curve->EN826();
        calc.Calc(3, 5);
        ASSERT_NEAR(calc.E(), 800.0, 1e-9);

        setSlab(*curve, c.width, 50, c.thickness);
        calc.Calc(c.x1, c.x2);
        expectResults(calc, c.expected);
    }
}

TEST(EN826Calculator, EmptyCurveGivesZeros)
{
    TLineSeriesEXT curve;
    setSlab(curve, 50, 50, 20);
    TEN826& calc = *curve.EN826();
    calc.Calc(3, 5);
    expectResults(calc, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    calc.Calc();  // a new curve's limits: 0 and 0
    expectResults(calc, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
}

// Results are kept for unchanged inputs and follow new points and new sizes.
TEST(EN826Calculator, FollowsNewPointsAndSizes)
{
    auto curve = compressionCurve(toeThenLine, 40);  // up to x = 4
    setSlab(*curve, 50, 50, 20);
    TEN826& calc = *curve->EN826();
    calc.Calc(3, 5);
    EXPECT_EQ(calc.E(), 0.0);  // 5 mm not reached yet

    for (int i = 41; i <= 100; ++i)
        curve->Add_FPT(toeThenLine(i / 10.0), i / 10.0, 0.1 * i, 0.0, 0.0);
    calc.Calc(3, 5);
    EXPECT_NEAR(calc.E(), 800.0, 1e-9);
    EXPECT_NEAR(calc.sm(), 320.0, 1e-9);

    // Twice the thickness: twice the modulus, half the relative deformation.
    curve->InfoCenter()->Sample()->setThickness(40.0);
    calc.Calc(3, 5);
    EXPECT_NEAR(calc.E(), 1600.0, 1e-9);
    EXPECT_NEAR(calc.em(), 20.0, 1e-9);
}

// The stress at maximum force follows the curve's maximum-force point, which keeps to the
// scan range while it is on.
TEST(EN826Calculator, MaximumForceFollowsTheScanRange)
{
    auto curve = compressionCurve(toeThenLine, 100);
    setSlab(*curve, 50, 50, 20);
    TEN826& calc = *curve->EN826();
    calc.Calc(3, 5);
    EXPECT_NEAR(calc.sm(), 320.0, 1e-9);

    curve->setScanPoints(curve->getPoint(20), curve->getPoint(60));
    curve->setALimits(true);
    calc.Calc(3, 5);
    EXPECT_NEAR(calc.Fm(), 400.0, 1e-9);
    EXPECT_NEAR(calc.sm(), 160.0, 1e-9);
    EXPECT_NEAR(calc.Xm(), 8.0, 1e-9);  // the largest force of the whole curve
}

TEST(EN826Calculator, ImperialSampleEvaluatesInMillimetres)
{
    auto curve = compressionCurve(toeThenLine, 100);
    setSlab(*curve, 50, 50, 20);
    curve->setEnglishUnits(true);
    TEN826& calc = *curve->EN826();
    calc.Calc(3, 5);
    EXPECT_NEAR(calc.E(), 800.0, 1e-9);
    EXPECT_NEAR(calc.s10(), 80.0, 1e-9);
}

// Calc() evaluates between the curve's own limits, as the windows set them.
TEST(EN826Calculator, CalcReadsTheCurveLimits)
{
    auto curve = compressionCurve(toeThenLine, 100);
    setSlab(*curve, 50, 50, 20);
    curve->setx1(3.0);
    curve->setx2(5.0);
    TEN826& calc = *curve->EN826();
    calc.Calc();
    EXPECT_NEAR(calc.Xo(), 2.0, 1e-9);
    EXPECT_NEAR(calc.E(), 800.0, 1e-9);
}

} // namespace
