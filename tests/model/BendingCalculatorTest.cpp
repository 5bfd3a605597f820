// Bending strength by EN 12089 and bending stiffness by ISO 5628.
#include "model/TLineSeriesEXT.h"
#include "model/calculators/TEN12089.h"
#include "model/calculators/TISO5628.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

struct Sizes {
    double length = 0.0;  // span L
    double width = 0.0;
    double thickness = 0.0;
    double diameter = 0.0;  // ISO 5628: distance D of the four-point method
};

void setSample(TLineSeriesEXT& curve, const Sizes& s)
{
    TSample* sample = curve.InfoCenter()->Sample();
    sample->setSampleType(TSample::kWidthByLength);  // as the bending windows create it
    sample->setLength(s.length);
    sample->setWidth(s.width);
    sample->setThickness(s.thickness);
    sample->setDiameter(s.diameter);
}

std::unique_ptr<TLineSeriesEXT> curveOf(const std::vector<std::pair<double, double>>& fx)
{
    auto curve = std::make_unique<TLineSeriesEXT>();
    int i = 0;
    for (const auto& [f, x] : fx)
        curve->Add_FPT(f, x, 0.1 * i++, 0.0, 0.0);
    return curve;
}

// --- EN 12089 --------------------------------------------------------------------------

TEST(EN12089Calculator, BendingStrengthAtMaximumForce)
{
    struct Case {
        const char* name;
        std::vector<std::pair<double, double>> fx;
        Sizes sizes;
        double sigma;  // kPa, by hand
    };
    const Case cases[] = {
        // 3000·100·64 / (2·10·2²) = 240000 kPa (240 MPa).
        {"maximum 100 N", {{0, 0}, {60, 1}, {100, 2}, {30, 3}}, {64, 10, 2, 0}, 240000},
        // The magnitude of a negative maximum force.
        {"negative forces", {{0, 0}, {-60, -1}, {-100, -2}, {-30, -3}}, {64, 10, 2, 0}, 240000},
        // 3000·37.5·200 / (2·50·25²) = 360 kPa.
        {"slab", {{0, 0}, {37.5, 4}, {12, 8}}, {200, 50, 25, 0}, 360},
        {"no width", {{0, 0}, {100, 2}}, {64, 0, 2, 0}, 0},
        {"no thickness", {{0, 0}, {100, 2}}, {64, 10, 0, 0}, 0},
        {"no span", {{0, 0}, {100, 2}}, {0, 10, 2, 0}, 0},
        {"one point", {{100, 2}}, {64, 10, 2, 0}, 0},
        {"no points", {}, {64, 10, 2, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto curve = curveOf(c.fx);
        setSample(*curve, c.sizes);
        EXPECT_NEAR(curve->EN12089()->σ(), c.sigma, 1e-9);
    }
}

TEST(EN12089Calculator, ImperialSampleEvaluatesInMillimetres)
{
    auto curve = curveOf({{0, 0}, {100, 2}});
    setSample(*curve, {64, 10, 2, 0});
    curve->setEnglishUnits(true);
    EXPECT_NEAR(curve->EN12089()->σ(), 240000.0, 1e-9);
}

// --- ISO 5628 --------------------------------------------------------------------------

// F = 2·δ up to δ = 5 (break point 10 N at 5 mm), or its mirror.
std::unique_ptr<TLineSeriesEXT> stiffnessCurve(double sign = 1.0)
{
    std::vector<std::pair<double, double>> fx;
    for (int i = 0; i <= 10; ++i)
        fx.emplace_back(sign * 2.0 * (i * 0.5), sign * i * 0.5);
    return curveOf(fx);
}

// Hand calculations with F/δ = 2 N/mm, L 50, w 15, D 20:
//   type 0: 2·50³/(3·15) = 250000/45 = 5555.5556 N·mm
//   type 1: 2·(50/8)·20²/15 = 5000/15 = 333.3333 N·mm
constexpr double kThreePoint = 250000.0 / 45.0;
constexpr double kFourPoint = 5000.0 / 15.0;

TEST(ISO5628Calculator, StiffnessAtTheBreakPoint)
{
    struct Case {
        const char* name;
        double sign;
        Sizes sizes;
        int type;
        double Sb;
    };
    const Case cases[] = {
        {"two- or three-point", 1.0, {50, 15, 1, 20}, 0, kThreePoint},
        {"four-point", 1.0, {50, 15, 1, 20}, 1, kFourPoint},
        {"mirrored curve", -1.0, {50, 15, 1, 20}, 0, kThreePoint},
        {"three-point needs no D", 1.0, {50, 15, 1, 0}, 0, kThreePoint},
        {"four-point without D", 1.0, {50, 15, 1, 0}, 1, 0},
        {"no width", 1.0, {50, 0, 1, 20}, 0, 0},
        {"no span", 1.0, {0, 15, 1, 20}, 0, 0},
        {"unknown type", 1.0, {50, 15, 1, 20}, 5, 0},
        {"negative type", 1.0, {50, 15, 1, 20}, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto curve = stiffnessCurve(c.sign);
        setSample(*curve, {50, 15, 1, 20});
        TISO5628& calc = *curve->ISO5628();
        calc.Calc(0);
        ASSERT_NEAR(calc.Sb(), kThreePoint, 1e-9);

        setSample(*curve, c.sizes);
        calc.Calc(c.type);
        EXPECT_NEAR(calc.Sb(), c.Sb, 1e-9);
        EXPECT_EQ(calc.CalcType(), 0);  // Calc does not change the per-point type
    }
}

TEST(ISO5628Calculator, BreakAtZeroDeflectionGivesZero)
{
    auto curve = curveOf({{0, 0}, {5, 1}, {3, 0}});  // returns to 0 mm at the break
    setSample(*curve, {50, 15, 1, 20});
    curve->ISO5628()->Calc(0);
    EXPECT_EQ(curve->ISO5628()->Sb(), 0.0);

    TLineSeriesEXT empty;
    setSample(empty, {50, 15, 1, 20});
    empty.ISO5628()->Calc(0);
    EXPECT_EQ(empty.ISO5628()->Sb(), 0.0);
}

TEST(ISO5628Calculator, CalcTypeIsClamped)
{
    TLineSeriesEXT curve;
    TISO5628& calc = *curve.ISO5628();
    EXPECT_EQ(calc.CalcType(), 0);
    calc.setCalcType(5);
    EXPECT_EQ(calc.CalcType(), 1);
    calc.setCalcType(-2);
    EXPECT_EQ(calc.CalcType(), 0);
    calc.setCalcType(1);
    EXPECT_EQ(calc.CalcType(), 1);
}

// The per-point values of the "[N*mm]" axis: one per point with the stored type, 0 at zero
// deflection; an array longer than the curve gets zeros past the last point, a shorter one is
// filled as far as it goes.
TEST(ISO5628Calculator, PerPointValues)
{
    auto curve = stiffnessCurve();
    setSample(*curve, {50, 15, 1, 20});
    TISO5628& calc = *curve->ISO5628();

    std::vector<double> values(curve->PointsCount(), -1.0);
    EXPECT_TRUE(calc.getNmValue(values));
    EXPECT_EQ(values[0], 0.0);
    for (std::size_t i = 1; i < values.size(); ++i)
        EXPECT_NEAR(values[i], kThreePoint, 1e-9) << i;

    calc.setCalcType(1);
    std::vector<double> longer(curve->PointsCount() + 3, -1.0);
    EXPECT_TRUE(calc.getNmValue(longer));
    EXPECT_NEAR(longer[5], kFourPoint, 1e-9);
    for (std::size_t i = curve->PointsCount(); i < longer.size(); ++i)
        EXPECT_EQ(longer[i], 0.0) << i;

    std::vector<double> shorter(2, -1.0);
    EXPECT_TRUE(calc.getNmValue(shorter));
    EXPECT_EQ(shorter[0], 0.0);
    EXPECT_NEAR(shorter[1], kFourPoint, 1e-9);

    // Four-point without D: zeros.
    curve->InfoCenter()->Sample()->setDiameter(0.0);
    EXPECT_TRUE(calc.getNmValue(values));
    for (double v : values)
        EXPECT_EQ(v, 0.0);
}

} // namespace
