#include "model/TLineSeriesEXT.h"
#include "model/calculators/TEModulus.h"
#include "model/calculators/TEmodISO14125.h"
#include "model/calculators/TEmodManager.h"
#include "model/calculators/TISO06892.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

namespace {

// Three-point bending worked out on paper: F = 50 N/mm · s, span L = 64 mm, width b = 10 mm,
// thickness h = 4 mm (area 40 mm²), deflection s sampled every 0.007 mm up to 7 mm.
//   Ef = L³ / (4·b·h³) · ΔF/Δs = 262144 / 2560 · 50 = 5120 MPa
//   E  = (ΔF / A) / (Δs / L)   = 50 · 64 / 40      = 80 MPa
//   K  = A · E / L · 1000      = 40 · 80 / 64 · 1000 = 50,000 N/m
//   σ(F) = 3·F·L / (2·b·h²) = 0.6 · F; ε(s) = 6·h·s / L² = s / 170.666...
constexpr double kSpan = 64.0;
constexpr double kWidth = 10.0;
constexpr double kThickness = 4.0;
constexpr double kStep = 0.007;
constexpr int kSteps = 1000;

std::unique_ptr<TLineSeriesEXT> makeBending(bool ext = false,
                                            std::function<double(double)> extens = nullptr,
                                            double forceSign = 1.0, int eType = 0,
                                            double travelSign = 1.0)
{
    auto curve = std::make_unique<TLineSeriesEXT>(nullptr, eType);
    TSample* sample = curve->InfoCenter()->Sample();
    sample->setSampleType(TSample::kRectangular);
    sample->setWidth(kWidth);
    sample->setThickness(kThickness);
    sample->setLength(kSpan);
    curve->setExtEnabled(ext);
    for (int i = 0; i <= kSteps; ++i) {
        const double s = i * kStep;
        curve->Add_FPT(forceSign * 50.0 * s, travelSign * s, i * 0.1, 0.0,
                       extens ? extens(s) : 0.0);
    }
    return curve;
}

struct ModulusCase {
    const char* name;
    bool ext;
    std::function<double(double)> extens;
    double forceSign;
    double E;  // expected; K follows from it and L0
    double L0;
    int iX1 = 5; // first points beyond 0.05 % and 0.25 % of L0
    int iX2 = 23;
    double travelSign = 1.0; // -1: the cross-head travels below zero, as in compression
};

// Names the case in test listings (the default prints raw bytes, addresses included).
void PrintTo(const ModulusCase& c, std::ostream* os) { *os << c.name; }

class ModulusBetweenIndexes : public ::testing::TestWithParam<ModulusCase> {};

} // namespace

TEST_P(ModulusBetweenIndexes, GivesThePaperValues)
{
    const ModulusCase& c = GetParam();
    auto curve = makeBending(c.ext, c.extens, c.forceSign, 0, c.travelSign);
    TEModulus& mod = *curve->EModulus();
    EXPECT_NEAR(mod.L0(), c.L0, 1e-12);
    // 0.05 % and 0.25 % of the span: the first points beyond 0.032 mm and 0.16 mm.
    mod.CalcEmodulus_1(0.0005, 0.0025);
    EXPECT_EQ(mod.iX1(), c.iX1);
    EXPECT_EQ(mod.iX2(), c.iX2);
    EXPECT_NEAR(mod.E(), c.E, 1e-9 * c.E);
    EXPECT_NEAR(mod.Ef(), 5120.0, 1e-6);
    EXPECT_NEAR(mod.K(), 40.0 * c.E / c.L0 * 1000.0, 1e-6);
    EXPECT_DOUBLE_EQ(curve->CalcEModulus(), mod.E());
}

INSTANTIATE_TEST_SUITE_P(
    Curves, ModulusBetweenIndexes,
    ::testing::Values(
        ModulusCase{"crosshead", false, nullptr, 1.0, 80.0, kSpan},
        ModulusCase{"negativeForces", false, nullptr, -1.0, 80.0, kSpan},
        // An extensometer starting off zero: elongations count from the first reading and
        // the gauge length falls back to the sample length.
        ModulusCase{"extensometerOffset", true, [](double s) { return s + 0.05; }, 1.0, 80.0,
                    kSpan},
        ModulusCase{"extensometerNegativeOffset", true, [](double s) { return s - 0.07; }, 1.0,
                    80.0, kSpan},
        // An extensometer reading its gauge length (32 mm) plus the elongation over it, which
        // here equals the deflection: strain = s / 32, so E = 50 · 32 / 40 = 40 MPa; the
        // limits are 0.016 mm and 0.08 mm beyond the first reading.
        ModulusCase{"extensometerAbsoluteGauge", true, [](double s) { return 32.0 + s; }, 1.0,
                    40.0, 32.0, 3, 12},
        // Compression: the mirror of each curve above (forces, travel and elongation below
        // zero) gives the same modulus through both branches.
        ModulusCase{"compressionCrosshead", false, nullptr, -1.0, 80.0, kSpan, 5, 23, -1.0},
        ModulusCase{"compressionExtensometerOffset", true, [](double s) { return 0.05 - s; },
                    -1.0, 80.0, kSpan, 5, 23, -1.0},
        ModulusCase{"compressionExtensometerAbsoluteGauge", true,
                    [](double s) { return 32.0 - s; }, -1.0, 40.0, 32.0, 3, 12, -1.0}),
    [](const ::testing::TestParamInfo<ModulusCase>& info) { return std::string(info.param.name); });

TEST(ModulusCalculator, MissingInputsGiveZeroNotTheEarlierResult)
{
    struct Case {
        const char* name;
        std::function<void(TLineSeriesEXT&, TEModulus&)> change;
        bool eKept; // E and K still computed (only Ef lacks its input)
    };
    const Case cases[] = {
        {"no area", [](TLineSeriesEXT& c, TEModulus&) { c.InfoCenter()->Sample()->setThickness(0.0); },
         false},
        {"no length", [](TLineSeriesEXT& c, TEModulus&) { c.InfoCenter()->Sample()->setLength(0.0); },
         false},
        {"equal indexes", [](TLineSeriesEXT&, TEModulus& m) { m.setiX2(m.iX1()); }, false},
        // Indexes read from a file that do not fit the curve.
        {"index beyond the curve", [](TLineSeriesEXT&, TEModulus& m) { m.setiX2(5000); }, false},
        {"negative index", [](TLineSeriesEXT&, TEModulus& m) { m.setiX1(-3); }, false},
        {"limit never reached", [](TLineSeriesEXT&, TEModulus& m) { m.setX2(50.0); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto curve = makeBending();
        TEModulus& mod = *curve->EModulus();
        mod.CalcEmodulus_1(0.0005, 0.0025);
        ASSERT_GT(mod.Ef(), 0.0);
        c.change(*curve, mod);
        mod.CalcEmodulus();
        EXPECT_EQ(mod.E(), 0.0);
        EXPECT_EQ(mod.Ef(), 0.0);
        EXPECT_EQ(mod.K(), 0.0);
    }

    // Without a width the flexural modulus cannot be computed but E can (area given apart).
    auto curve = makeBending();
    TSample* sample = curve->InfoCenter()->Sample();
    sample->setSampleType(TSample::kCustomArea);
    sample->setArea(40.0);
    sample->setWidth(0.0);
    TEModulus& mod = *curve->EModulus();
    mod.CalcEmodulus_1(0.0005, 0.0025);
    EXPECT_NEAR(mod.E(), 80.0, 1e-9);
    EXPECT_EQ(mod.Ef(), 0.0);

    // Fewer than five points.
    TLineSeriesEXT few;
    few.InfoCenter()->Sample()->setWidth(10.0);
    few.InfoCenter()->Sample()->setThickness(4.0);
    few.InfoCenter()->Sample()->setLength(64.0);
    for (int i = 0; i < 4; ++i)
        few.Add_FPT(i * 10.0, i * 1.0, 0.0, 0.0, 0.0);
    few.EModulus()->setiX1(1);
    few.EModulus()->setiX2(3);
    few.EModulus()->CalcEmodulus();
    EXPECT_EQ(few.EModulus()->E(), 0.0);
}

TEST(ModulusCalculator, BendingStresses)
{
    auto curve = makeBending();
    TEModulus& mod = *curve->EModulus();
    double eps = -1.0, force = -1.0, s = -1.0;
    EXPECT_NEAR(mod.get_σf(1.0, eps, force), 30.0, 1e-9);
    EXPECT_NEAR(force, 50.0, 1e-9);
    EXPECT_NEAR(eps, 6.0 * 4.0 / 4096.0, 1e-15);

    EXPECT_NEAR(mod.get_σf2(0.01, s, force), 0.6 * 50.0 * 0.01 * 4096.0 / 24.0, 1e-9);
    EXPECT_NEAR(s, 0.01 * 4096.0 / 24.0, 1e-12);

    double sigmaMin = -1.0;
    EXPECT_NEAR(mod.get_σf_minmax(sigmaMin), 0.6 * 50.0 * kSteps * kStep, 1e-9);
    EXPECT_NEAR(sigmaMin, 0.0, 1e-12);

    // No thickness: 0, and the strain is left alone.
    curve->InfoCenter()->Sample()->setThickness(0.0);
    eps = -1.0;
    EXPECT_EQ(mod.get_σf(1.0, eps, force), 0.0);
    EXPECT_EQ(eps, -1.0);
    EXPECT_EQ(mod.get_σf2(0.01, s, force), 0.0);
    EXPECT_EQ(s, 0.0);
    EXPECT_EQ(mod.get_σf_minmax(sigmaMin), 0.0);
}

// The classic method: (|F2| - |F1|) · Lo / (dL · So) between strains ε1 and ε2.
TEST(ModulusMethods, ClassicTensileModulus)
{
    struct Case {
        const char* name;
        bool ext;
        std::function<double(double)> extens;
        double forceSign;
    };
    const Case cases[] = {
        {"crosshead", false, nullptr, 1.0},
        {"negativeForces", false, nullptr, -1.0},
        {"extensometerOffset", true, [](double s) { return s - 0.07; }, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto curve = makeBending(c.ext, c.extens, c.forceSign);
        TISO06892 method(curve.get());
        // Limits between sample points: L1 = 0.0455 mm -> 0.049 (i = 7), L2 = 0.1855 mm
        // -> 0.189 (i = 27); the found points lie exactly dL = 0.14 mm apart.
        method.setε1(0.0455 / kSpan);
        method.setε2(0.1855 / kSpan);
        EXPECT_NEAR(method.L1(), 0.0455, 1e-12);
        EXPECT_NEAR(method.dL(), 0.14, 1e-12);
        EXPECT_NEAR(method.So(), 40.0, 1e-12);
        EXPECT_NEAR(method.E(), 80.0, 1e-9);
        EXPECT_EQ(method.idx1(), 7);
        EXPECT_EQ(method.idx2(), 27);
    }
}

TEST(ModulusMethods, ZeroInputsAndUnreachedLimitsGiveZero)
{
    auto curve = makeBending();
    TISO06892 method(curve.get());
    // ε2 = 0: L2 = 0 and dL = -|L1|.
    method.setε1(0.001);
    EXPECT_EQ(method.L2(), 0.0);
    EXPECT_NEAR(method.dL(), -0.064, 1e-12);
    method.setε1(0.0);
    EXPECT_EQ(method.E(), 0.0); // dL = 0

    method.setε1(0.001);
    method.setε2(0.5); // 32 mm, beyond the curve
    EXPECT_EQ(method.E(), 0.0);
    EXPECT_EQ(method.idx2(), 0);

    // The force search starts at point 1: a limit of 0 finds point 1.
    method.setε1(0.0);
    EXPECT_NEAR(method.F1(), 50.0 * kStep, 1e-12);
    EXPECT_EQ(method.idx1(), 1);

    method.setε1(0.001);
    method.setε2(0.002);
    curve->InfoCenter()->Sample()->setWidth(0.0);
    EXPECT_EQ(method.E(), 0.0); // no area

    TISO06892 orphan(nullptr);
    EXPECT_EQ(orphan.Lo(), 0.0);
    EXPECT_EQ(orphan.So(), 0.0);
    EXPECT_EQ(orphan.E(), 0.0);
}

TEST(ModulusMethods, FlexuralModulusAndStresses)
{
    auto curve = makeBending(false, nullptr, 1.0, emISO14125);
    TEmod* method = curve->EMod2()->EModuls();
    auto* flex = dynamic_cast<TEmodISO14125*>(method);
    ASSERT_NE(flex, nullptr);
    // Deflections 0.0455 and 0.1855 mm, as limits over the span.
    flex->setε1(0.0455 / kSpan);
    flex->setε2(0.1855 / kSpan);
    EXPECT_NEAR(flex->E(), 5120.0, 1e-6);

    const TCalculatedValue at0 = flex->getFlexuralStress(0.0);
    EXPECT_EQ(at0.Current, 0.0);
    EXPECT_NEAR(at0.Max, 0.6 * 50.0 * 7.0, 1e-9);
    EXPECT_NEAR(at0.Break, 0.6 * 50.0 * 7.0, 1e-9);
    EXPECT_EQ(at0.Min, 0.0);
    EXPECT_NEAR(flex->getFlexuralStress(100.0).Current, 60.0, 1e-9);

    curve->InfoCenter()->Sample()->setWidth(0.0);
    EXPECT_EQ(flex->E(), 0.0);
    EXPECT_EQ(flex->getFlexuralStress(100.0).Max, 0.0);
}

TEST(ModulusMethods, ManagerHoldsTheMethodOfTheCurveType)
{
    TLineSeriesEXT classic(nullptr, emClassic);
    EXPECT_NE(dynamic_cast<TISO06892*>(classic.EMod2()->EModuls()), nullptr);
    TLineSeriesEXT flexural(nullptr, emISO14125);
    EXPECT_NE(dynamic_cast<TEmodISO14125*>(flexural.EMod2()->EModuls()), nullptr);
    TLineSeriesEXT en826(nullptr, emEN826);
    EXPECT_EQ(en826.EMod2()->EModuls(), nullptr);

    // Writing the same method again starts a fresh object: its indexes are 0 again.
    auto curve = makeBending();
    TEmod* method = curve->EMod2()->EModuls();
    method->setε1(0.001);
    method->F1();
    ASSERT_GT(method->idx1(), 0);
    curve->EMod2()->setEModmethod(emClassic);
    EXPECT_EQ(curve->EMod2()->EModuls()->idx1(), 0);
    EXPECT_EQ(curve->EMod2()->EModuls()->ε1(), 0.0);
}
