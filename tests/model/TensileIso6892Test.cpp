#include "model/TLineSeriesEXT.h"
#include "model/calculators/TISO6892_2016.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// A bilinear steel-like curve worked out on paper: Lo = 50 mm, So = 5 mm x 2 mm = 10 mm²,
// sampled every 0.0005 mm (strain steps of 0.001 %).
//   elastic     σ = 200,000·ε             up to ε = 0.2 %   (σ = 400 MPa)
//   hardening   σ = 400 + 2,000·(ε - 0.002) up to ε = 10 %  (σ = 596 MPa, the maximum)
//   necking     σ falls linearly to 500 MPa at ε = 12 %, the last point (break).
// With limits 0.0505 % and 0.1505 % the first points reached are at 0.051 % and 0.151 %:
//   E = (302 - 102) MPa / 0.1 % = 200,000 MPa, m = 2,000 MPa/%, Xo = 0.1505 - 302 / 2000
//   = -0.0005 %, Xoff = 0.1995 %. Plastic strain past 0.2 % is 99·(ε - 0.002) %, which first
//   exceeds 0.1995 % at ε = 0.402 %: Rp0.2 = 400 + 2000·0.00202 = 404.04 MPa (the exact
//   intersection is 404.0404), at 0.201 mm.
//   Rm = 596 MPa, Agt = 10 %, At = 12 %.
constexpr double kLo = 50.0;
constexpr double kWidth = 5.0;
constexpr double kThickness = 2.0;
constexpr int kYieldStep = 200;      // ε = 0.2 %
constexpr int kMaxStep = 10000;      // ε = 10 %
constexpr int kLastStep = 12000;     // ε = 12 %
constexpr double kX1 = 0.0505;
constexpr double kX2 = 0.1505;

double bilinearStress(int step)
{
    const double eps = step * 1e-5;
    if (step <= kYieldStep)
        return 200000.0 * eps;
    if (step <= kMaxStep)
        return 400.0 + 2000.0 * (eps - 0.002);
    return 596.0 - 96.0 * (step - kMaxStep) / double(kLastStep - kMaxStep);
}

// How the extensometer channel of a curve reads its elongation (mm) since the start.
using ExtensReading = std::function<double(double elongationMm)>;

struct BilinearCurve {
    double forceSign = 1.0;
    bool extEnabled = false;
    ExtensReading extens = [](double) { return 0.0; };
};

// Steps from .. to - 1 of the curve.
void addBilinear(TLineSeriesEXT& curve, const BilinearCurve& c, int from, int to)
{
    for (int i = from; i < to; ++i) {
        const double position = i * 1e-5 * kLo;
        const double force = c.forceSign * bilinearStress(i) * kWidth * kThickness;
        curve.Add_FPT(force, position, i * 0.01, 0.0, c.extens(position));
    }
}

// An empty curve with the sample and the extensometer choice of the bilinear curve.
std::unique_ptr<TLineSeriesEXT> makeBilinearSample(const BilinearCurve& c)
{
    auto curve = std::make_unique<TLineSeriesEXT>();
    TSample* sample = curve->InfoCenter()->Sample();
    sample->setSampleType(TSample::kRectangular);
    sample->setWidth(kWidth);
    sample->setThickness(kThickness);
    sample->setLength(kLo);
    curve->setExtEnabled(c.extEnabled);
    return curve;
}

std::unique_ptr<TLineSeriesEXT> makeBilinear(const BilinearCurve& c)
{
    auto curve = makeBilinearSample(c);
    curve->reservePoints(kLastStep + 1);
    addBilinear(*curve, c, 0, kLastStep + 1);
    return curve;
}

struct Expected {
    double E, Rm, R02, Agt, At, Xo;
};

struct BilinearCase {
    const char* name;
    BilinearCurve curve;
    Expected expected;
};

const Expected kPaper{200000.0, 596.0, 404.04, 10.0, 12.0, -0.0005};

// Names the case in test listings (the default prints raw bytes, addresses included).
void PrintTo(const BilinearCase& c, std::ostream* os) { *os << c.name; }

class BilinearTensile : public ::testing::TestWithParam<BilinearCase> {};

} // namespace

TEST_P(BilinearTensile, GivesTheResultsWorkedOutOnPaper)
{
    const BilinearCase& c = GetParam();
    auto curve = makeBilinear(c.curve);
    TISO6892_2016& iso = *curve->ISO6892();
    iso.CalcBetween(kX1, kX2);

    EXPECT_NEAR(iso.E(), c.expected.E, 1e-6 * c.expected.E);
    EXPECT_NEAR(iso.m(), c.expected.E / 100.0, 1e-6 * c.expected.E);
    EXPECT_NEAR(iso.Xo(), c.expected.Xo, 1e-9);
    EXPECT_NEAR(iso.Xoff(), c.expected.Xo + 0.2, 1e-9);
    EXPECT_NEAR(iso.Rm(), c.expected.Rm, 1e-9);
    EXPECT_NEAR(iso.R02(), c.expected.R02, 0.05);
    EXPECT_NEAR(iso.R02(), 404.0404, 0.05);
    EXPECT_NEAR(std::fabs(iso.F_02()), c.expected.R02 * kWidth * kThickness, 0.5);
    EXPECT_NEAR(iso.X02(), 0.201, 1e-9);
    EXPECT_NEAR(iso.Agt(), c.expected.Agt, 1e-9);
    EXPECT_NEAR(iso.At(), c.expected.At, 1e-9);
    EXPECT_NEAR(iso.p_1().Position, 0.0255, 1e-12);
    EXPECT_NEAR(iso.p_2().Position, 0.0755, 1e-12);
    // A first reading of 1 mm or more is the gauge length; below, an offset.
    EXPECT_NEAR(iso.Lo(), c.curve.extEnabled && c.curve.extens(0.0) >= 1.0 ? c.curve.extens(0.0)
                                                                        : kLo,
                1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Curves, BilinearTensile,
    ::testing::Values(
        BilinearCase{"crosshead", {1.0, false, [](double) { return 0.0; }}, kPaper},
        // Negative forces, as a machine wired the other way records them: the same results,
        // Rm with the sign of the force.
        BilinearCase{"mirrored",
                     {-1.0, false, [](double) { return 0.0; }},
                     {200000.0, -596.0, 404.04, 10.0, 12.0, -0.0005}},
        // Extensometers start with an offset (S355: -0.07 % to +0.10 % of 60 mm); readings
        // count from the first point and the gauge length is the sample's.
        BilinearCase{"extensometerPositiveOffset",
                     {1.0, true, [](double d) { return d + 0.06; }},
                     kPaper},
        BilinearCase{"extensometerNegativeOffset",
                     {1.0, true, [](double d) { return d - 0.042; }},
                     kPaper},
        // An offset of a few tenths of a millimetre is no gauge length.
        BilinearCase{"extensometerOffsetOfTenths",
                     {1.0, true, [](double d) { return d + 0.15; }},
                     kPaper},
        BilinearCase{"extensometerMirrored",
                     {-1.0, true, [](double d) { return d + 0.03; }},
                     {200000.0, -596.0, 404.04, 10.0, 12.0, -0.0005}},
        // An extensometer reporting its gauge length (25 mm) plus the elongation over it.
        BilinearCase{"extensometerAbsoluteGauge",
                     {1.0, true, [](double d) { return 25.0 + d / kLo * 25.0; }},
                     kPaper}),
    [](const ::testing::TestParamInfo<BilinearCase>& info) {
        return std::string(info.param.name);
    });

// The "[%*]" axis, the strain search and the results read one strain, whatever the
// extensometer's offset: the point taken for a strain limit is the first drawn beyond it, the
// break and the maximum are drawn at At and Agt, and Get_sigma's strain is the drawn one.
TEST(TensileIso6892, ExtensometerAxisAndResultsReadOneStrain)
{
    for (const double offset : {-0.042, 0.0, 0.15}) {
        SCOPED_TRACE(testing::Message() << "offset " << offset << " mm");
        auto curve = makeBilinear({1.0, true, [offset](double d) { return d + offset; }});
        curve->RedrawXY(QStringLiteral("Strain [%*]"), QStringLiteral("Force [N]"), false, false);
        const std::vector<double>& strain = curve->DrawnX();
        ASSERT_EQ(int(strain.size()), curve->PointsCount());
        EXPECT_NEAR(strain.front(), 0.0, 1e-12);
        EXPECT_NEAR(strain.back(), 12.0, 1e-9);

        TISO6892_2016& iso = *curve->ISO6892();
        iso.CalcBetween(kX1, kX2);
        EXPECT_NEAR(iso.E(), kPaper.E, 1e-6 * kPaper.E);
        for (const auto& [limit, p] : {std::pair{kX1, iso.p_1()}, std::pair{kX2, iso.p_2()}}) {
            ASSERT_GT(p.id, 0);
            EXPECT_GT(strain[std::size_t(p.id)], limit);
            EXPECT_LE(strain[std::size_t(p.id - 1)], limit);
            EXPECT_EQ(curve->getPointAtPos(limit, QStringLiteral("[%*]")).id, p.id);
        }
        const int maxId = curve->GetFmaxAbsPoint().id;
        EXPECT_NEAR(iso.At(), strain.back(), 1e-9);
        EXPECT_NEAR(iso.Agt(), strain[std::size_t(maxId)], 1e-9);
        double sigmaStrain = 0.0;
        curve->Get_sigma(sigmaStrain, QStringLiteral("MAX"));
        EXPECT_NEAR(sigmaStrain, strain[std::size_t(curve->GetFmaxPoint().id)], 1e-9);
    }
}

// Results are computed as far as their inputs allow; what cannot be computed is 0, also
// after an earlier evaluation gave a value.
TEST(TensileIso6892, MissingInputsGiveZeroAndKeepWhatCanBeComputed)
{
    struct Case {
        const char* name;
        std::function<void(TLineSeriesEXT&)> change;
        double x1, x2;
        Expected expected; // 0 where nothing can be computed
    };
    const Case cases[] = {
        {"no cross-section",
         [](TLineSeriesEXT& c) { c.InfoCenter()->Sample()->setWidth(0.0); }, kX1, kX2,
         {0.0, 0.0, 0.0, 10.0, 12.0, 0.0}},
        {"no gauge length",
         [](TLineSeriesEXT& c) { c.InfoCenter()->Sample()->setLength(0.0); }, kX1, kX2,
         {0.0, 596.0, 0.0, 0.0, 0.0, 0.0}},
        {"equal strain limits", [](TLineSeriesEXT&) {}, 0.1, 0.1,
         {0.0, 596.0, 0.0, 10.0, 12.0, 0.0}},
        {"limit beyond the curve", [](TLineSeriesEXT&) {}, kX1, 50.0,
         {0.0, 596.0, 0.0, 10.0, 12.0, 0.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto curve = makeBilinear({});
        TISO6892_2016& iso = *curve->ISO6892();
        iso.CalcBetween(kX1, kX2);
        ASSERT_GT(iso.E(), 0.0);
        c.change(*curve);
        iso.CalcBetween(c.x1, c.x2);
        EXPECT_EQ(iso.E(), c.expected.E);
        EXPECT_EQ(iso.m(), 0.0);
        EXPECT_EQ(iso.Xo(), 0.0);
        EXPECT_NEAR(iso.Rm(), c.expected.Rm, 1e-9);
        EXPECT_EQ(iso.R02(), 0.0);
        EXPECT_EQ(iso.F_02(), 0.0);
        EXPECT_EQ(iso.X02(), 0.0);
        EXPECT_NEAR(iso.Agt(), c.expected.Agt, 1e-9);
        EXPECT_NEAR(iso.At(), c.expected.At, 1e-9);
        for (double v : {iso.E(), iso.Rm(), iso.R02(), iso.Agt(), iso.At(), iso.Xoff()})
            EXPECT_TRUE(std::isfinite(v));
    }
}

TEST(TensileIso6892, EmptyAndOnePointCurvesGiveZeros)
{
    for (int points : {0, 1}) {
        TLineSeriesEXT curve;
        curve.InfoCenter()->Sample()->setWidth(5.0);
        curve.InfoCenter()->Sample()->setThickness(2.0);
        curve.InfoCenter()->Sample()->setLength(50.0);
        for (int i = 0; i < points; ++i)
            curve.Add_FPT(100.0, 1.0, 0.0, 0.0, 0.0);
        TISO6892_2016& iso = *curve.ISO6892();
        iso.CalcBetween(kX1, kX2);
        EXPECT_EQ(iso.E(), 0.0);
        EXPECT_EQ(iso.Rm(), 0.0);
        EXPECT_EQ(iso.R02(), 0.0);
        EXPECT_EQ(iso.Agt(), 0.0);
        EXPECT_EQ(iso.At(), 0.0);
    }
}

// Calc() takes the curve's own limits as strains in %. A new curve's are 0 and 0: equal
// limits, so only Rm, Agt and At.
TEST(TensileIso6892, CalcReadsTheCurvesLimits)
{
    auto curve = makeBilinear({});
    TISO6892_2016& iso = *curve->ISO6892();
    iso.Calc();
    EXPECT_EQ(iso.E(), 0.0);
    EXPECT_NEAR(iso.Rm(), 596.0, 1e-9);
    EXPECT_NEAR(iso.At(), 12.0, 1e-9);

    // The limits as the tensile window writes them: the results worked out on paper.
    curve->setx1(kX1);
    curve->setx2(kX2);
    iso.Calc();
    EXPECT_NEAR(iso.E(), 200000.0, 1e-6 * 200000.0);
    EXPECT_NEAR(iso.Xo(), -0.0005, 1e-9);
    EXPECT_NEAR(iso.R02(), 404.04, 0.05);
    EXPECT_NEAR(iso.Agt(), 10.0, 1e-9);
    EXPECT_NEAR(iso.p_1().Position, 0.0255, 1e-12);
    EXPECT_NEAR(iso.p_2().Position, 0.0755, 1e-12);
    // Writing the limits leaves the characteristic points on the whole curve.
    EXPECT_FALSE(curve->ALimits());
    EXPECT_EQ(curve->GetBreakPoint().id, kLastStep);

    // A new limit is taken at the next Calc().
    curve->setx1(0.0105);
    curve->setx2(0.1105);
    iso.Calc();
    EXPECT_NEAR(iso.p_1().Position, 0.0055, 1e-12);
    EXPECT_NEAR(iso.E(), 200000.0, 1e-6 * 200000.0);
}

// Sizes are taken in mm whatever unit mode the sample shows.
TEST(TensileIso6892, SampleShownInInchesGivesTheSameResults)
{
    auto curve = makeBilinear({});
    curve->InfoCenter()->Sample()->setEnglishUnits(true);
    TISO6892_2016& iso = *curve->ISO6892();
    EXPECT_NEAR(iso.So(), 10.0, 1e-12);
    EXPECT_NEAR(iso.Lo(), kLo, 1e-12);
    iso.CalcBetween(kX1, kX2);
    EXPECT_NEAR(iso.E(), 200000.0, 1e-3);
    EXPECT_NEAR(iso.R02(), 404.04, 0.05);
}

// A curve rebuilt from a file is never drawn, so its unit converter was never refreshed: the
// gauge length must not depend on that.
TEST(TensileIso6892, LoadedCurveEvaluatesAsTheLiveOne)
{
    auto live = makeBilinear({1.0, true, [](double d) { return 25.0 + d / kLo * 25.0; }});
    TLineSeriesEXT loaded;
    TSample* sample = loaded.InfoCenter()->Sample();
    sample->setSampleType(TSample::kRectangular);
    sample->setWidth(kWidth);
    sample->setThickness(kThickness);
    sample->setLength(kLo);
    loaded.setExtEnabled(true);
    for (const TTestPoint& p : live->TestPoints())
        loaded.AddStoredPoint(p);

    EXPECT_DOUBLE_EQ(loaded.ISO6892()->Lo(), 25.0);
    live->ISO6892()->CalcBetween(kX1, kX2);
    loaded.ISO6892()->CalcBetween(kX1, kX2);
    EXPECT_DOUBLE_EQ(loaded.ISO6892()->E(), live->ISO6892()->E());
    EXPECT_DOUBLE_EQ(loaded.ISO6892()->R02(), live->ISO6892()->R02());
    EXPECT_DOUBLE_EQ(loaded.ISO6892()->Agt(), live->ISO6892()->Agt());
}

// Results are kept until something they depend on changes, and then recomputed.
TEST(TensileIso6892, RecomputesWhenPointsSizesExtensometerOrScanRangeChange)
{
    auto curve = makeBilinear({1.0, false, [](double d) { return 2.0 * d; }});
    TISO6892_2016& iso = *curve->ISO6892();
    iso.CalcBetween(kX1, kX2);
    EXPECT_NEAR(iso.Rm(), 596.0, 1e-9);

    // A higher force appended after the break.
    curve->Add_FPT(7000.0, 6.1, 200.0, 0.0, 12.2);
    iso.CalcBetween(kX1, kX2);
    EXPECT_NEAR(iso.Rm(), 700.0, 1e-9);
    EXPECT_NEAR(iso.At(), 6.1 / kLo * 100.0, 1e-9);

    curve->InfoCenter()->Sample()->setWidth(10.0);
    iso.CalcBetween(kX1, kX2);
    EXPECT_NEAR(iso.Rm(), 350.0, 1e-9);

    // The extensometer channel reads twice the cross-head: half the modulus.
    curve->InfoCenter()->Sample()->setWidth(kWidth);
    curve->setExtEnabled(true);
    iso.CalcBetween(kX1, kX2);
    EXPECT_NEAR(iso.E(), 100000.0, 1e-3);
    EXPECT_NEAR(iso.At(), 12.2 / kLo * 100.0, 1e-9);

    // A scan range ending at the maximum moves the break point there.
    curve->setExtEnabled(false);
    curve->setScanPoints(curve->getPoint(0), curve->getPoint(kMaxStep));
    curve->setALimits(true);
    iso.CalcBetween(kX1, kX2);
    EXPECT_NEAR(iso.At(), 10.0, 1e-9);

    // Other limits.
    curve->setALimits(false);
    iso.CalcBetween(0.0105, 0.1105);
    EXPECT_NEAR(iso.p_1().Position, 0.0055, 1e-12);
}

// Every result of an evaluation, to compare two evaluations exactly.
std::vector<double> results(const TISO6892_2016& iso)
{
    return {iso.E(),   iso.m(),         iso.Xo(),        iso.Xoff(),     iso.Rm(),
            iso.R02(), iso.F_02(),      iso.X02(),       iso.Agt(),      iso.At(),
            double(iso.p_1().id), double(iso.p_2().id), double(iso.p_02().id)};
}

// The tensile window evaluates its live curve at every refresh. Each evaluation answers as one
// of the whole curve so far would, also when a strain limit or the offset point is reached
// only while the curve grows and when the limits change afterwards.
TEST(TensileIso6892, AGrowingCurveEvaluatesAsTheCurveSoFar)
{
    struct Case {
        const char* name;
        BilinearCurve curve;
        double x1, x2;
    };
    const Case cases[] = {
        {"cross-head", {}, kX1, kX2},
        {"extensometer with an offset", {1.0, true, [](double d) { return 0.3 + d; }}, kX1, kX2},
        {"limits reached late", {}, 0.5, 2.5},
        {"limit never reached", {}, kX1, 50.0},
        {"negative forces", {-1.0}, kX1, kX2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto live = makeBilinearSample(c.curve);
        int points = 0;
        while (points <= kLastStep) {
            // Short steps through the elastic part (one begins at the point of 0.5 %), then longer
            // ones; both cross blocks of points.
            const int next = std::min(kLastStep + 1, points + (points < 3000 ? 125 : 2011));
            addBilinear(*live, c.curve, points, next);
            points = next;
            live->ISO6892()->CalcBetween(c.x1, c.x2);
            auto whole = makeBilinearSample(c.curve);
            addBilinear(*whole, c.curve, 0, points);
            whole->ISO6892()->CalcBetween(c.x1, c.x2);
            ASSERT_EQ(results(*live->ISO6892()), results(*whole->ISO6892())) << points << " points";
        }
        // Other limits on the finished curve.
        live->ISO6892()->CalcBetween(0.0105, 0.1105);
        const auto whole = makeBilinear(c.curve);
        whole->ISO6892()->CalcBetween(0.0105, 0.1105);
        EXPECT_EQ(results(*live->ISO6892()), results(*whole->ISO6892()));
    }
}
