#include "model/TLineSeriesEXT.h"
#include "model/calculators/TFrictionClc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

// A curve of forces at positions 0, 1, 2, ... mm.
std::unique_ptr<TLineSeriesEXT> frictionCurve(const std::vector<double>& forces, double normal)
{
    auto curve = std::make_unique<TLineSeriesEXT>();
    for (std::size_t i = 0; i < forces.size(); ++i)
        curve->Add_FPT(forces[i], static_cast<double>(i), 0.1 * static_cast<double>(i), 0.0, 0.0);
    curve->InfoCenter()->TestingSettings()->setHardness(normal);
    return curve;
}

struct Expected {
    double coffStatic, coffDynamic, coffMin, coffMax, fd, fsmax;
};

void expectResults(const TFrictionClc& c, const Expected& e)
{
    EXPECT_DOUBLE_EQ(c.COFFStatic(), e.coffStatic);
    EXPECT_DOUBLE_EQ(c.COFFDynamic(), e.coffDynamic);
    EXPECT_DOUBLE_EQ(c.COFFmin(), e.coffMin);
    EXPECT_DOUBLE_EQ(c.COFFmax(), e.coffMax);
    EXPECT_DOUBLE_EQ(c.Fd(), e.fd);
    EXPECT_DOUBLE_EQ(c.Fsmax(), e.fsmax);
}

} // namespace

// A sled pulled at constant speed: the force climbs to the break-away peak of 10 N, drops and
// slides on a plateau of 6 N ± 0.1 N. Normal force 20 N: static 0.5; over the sliding part
// (the scan range) the kinetic coefficient is 6 / 20 = 0.3.
TEST(FrictionCalc, PlateauGivesStaticAndKineticCoefficients)
{
    std::vector<double> forces = {0, 2, 4, 6, 8, 10};
    for (int k = 0; k < 20; ++k)
        forces.push_back(k % 2 == 0 ? 6.1 : 5.9);
    auto curve = frictionCurve(forces, 20.0);
    TFrictionClc* calc = curve->FrictionCals();
    ASSERT_NE(calc, nullptr);

    // Whole curve: mean of 0..10 (30 N over 6 points) and the plateau (120 N over 20 points)
    // = 150 / 26 = 5.769230.. N.
    expectResults(*calc, {0.5, 0.2885, 0.0, 0.5, 5.7692, 10.0});

    // Sliding part only: points 6 .. 25.
    curve->setScanPoints(curve->getPoint(6), curve->getPoint(25));
    curve->setALimits(true);
    // Static ignores the range; min is the last 5.9 N, max the first 6.1 N of the range.
    expectResults(*calc, {0.5, 0.3, 0.295, 0.305, 6.0, 6.1});
}

TEST(FrictionCalc, HandWorkedCases)
{
    struct Case {
        const char* name;
        std::vector<double> forces;
        double normal;
        Expected e;
    };
    const std::vector<Case> cases = {
        // 1 / 3 to 4 decimals; Fsmax is not rounded.
        {"third", {0.0, 1.0, 0.5}, 3.0, {0.3333, 0.1667, 0.0, 0.3333, 0.5, 1.0}},
        // The largest magnitude is negative: the sign stays.
        {"negative", {0.0, 2.0, -5.0, 1.0}, 10.0, {-0.5, -0.05, -0.5, -0.5, -0.5, -5.0}},
        // No normal force: coefficients 0, forces still answered.
        {"no normal force", {0.0, 4.0, 2.0}, 0.0, {0.0, 0.0, 0.0, 0.0, 2.0, 4.0}},
        // Halves go to the even digit: 0.00125 -> 0.0012, 0.00135 -> 0.0014.
        {"half to even down", {0.0, 0.0025, 0.0}, 2.0, {0.0012, 0.0004, 0.0, 0.0012, 0.0008, 0.0025}},
        {"half to even up", {0.0, 0.0027, 0.0003}, 2.0, {0.0014, 0.0005, 0.0, 0.0014, 0.001, 0.0027}},
        // Too few points for any characteristic point or mean.
        {"empty", {}, 5.0, {0, 0, 0, 0, 0, 0}},
        {"one point", {7.0}, 5.0, {0, 0, 0, 0, 0, 0}},
        // A mean needs three points.
        {"two points", {1.0, 3.0}, 2.0, {1.5, 0.0, 0.5, 1.5, 0.0, 3.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto curve = frictionCurve(c.forces, c.normal);
        expectResults(*curve->FrictionCals(), c.e);
    }
}

TEST(FrictionCalc, NormalForceThatIsNoNumberGivesZero)
{
    auto curve = frictionCurve({0.0, 3.0, 1.0}, std::nan(""));
    const TFrictionClc* calc = curve->FrictionCals();
    EXPECT_EQ(calc->COFFStatic(), 0.0);
    EXPECT_EQ(calc->COFFDynamic(), 0.0);
    EXPECT_EQ(calc->COFFmax(), 0.0);
    EXPECT_EQ(calc->COFFmin(), 0.0);
}

// Nothing is cached: a value read after more points reflects them.
TEST(FrictionCalc, FollowsTheGrowingCurve)
{
    auto curve = frictionCurve({0.0, 1.0, 2.0}, 4.0);
    EXPECT_DOUBLE_EQ(curve->FrictionCals()->COFFStatic(), 0.5);
    curve->Add_FPT(6.0, 3.0, 0.3, 0.0, 0.0);
    EXPECT_DOUBLE_EQ(curve->FrictionCals()->COFFStatic(), 1.5);
    EXPECT_DOUBLE_EQ(curve->FrictionCals()->Fd(), 2.25);
    curve->InfoCenter()->TestingSettings()->setHardness(8.0);
    EXPECT_DOUBLE_EQ(curve->FrictionCals()->COFFStatic(), 0.75);
}
