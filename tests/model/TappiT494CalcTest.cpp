#include "model/TLineSeriesEXT.h"
#include "model/calculators/TTappiT494Clc.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

struct Point {
    double x, f;
};

std::unique_ptr<TLineSeriesEXT> paperCurve(const std::vector<Point>& points, double span,
                                           double width)
{
    auto curve = std::make_unique<TLineSeriesEXT>();
    int i = 0;
    for (const Point& p : points)
        curve->Add_FPT(p.f, p.x, 0.1 * i++, 0.0, 0.0);
    TSample* s = curve->InfoCenter()->Sample();
    s->setLength(span);
    s->setWidth(width);
    return curve;
}

// F = 5 N/mm · x from 0 to 4 mm in steps of 0.5 mm.
std::vector<Point> linear()
{
    std::vector<Point> pts;
    for (int k = 0; k <= 8; ++k)
        pts.push_back({0.5 * k, 2.5 * k});
    return pts;
}

} // namespace

// Linear curve, span 100 mm, width 15 mm: work = 5 · 4² / 2 = 40 N·mm = 0.04 J;
// TEA = 0.04 J / (100 mm · 15 mm) = 0.04 / 0.0015 m² = 26.667 J/m²; stiffness
// = slope · span / width = 5 · 100 / 15 = 33.333 N/mm for any window on the line.
TEST(TappiT494Calc, HandWorkedCurves)
{
    struct Case {
        const char* name;
        std::vector<Point> points;
        double span, width, x1, x2;
        double fm, a, tea, df, dl, st;
    };
    const std::vector<Case> cases = {
        {"linear", linear(), 100, 15, 1, 3, 20, 0.04, 80.0 / 3.0, 10, 2, 100.0 / 3.0},
        {"linear, window reversed", linear(), 100, 15, 3, 1, 20, 0.04, 80.0 / 3.0, 10, 2,
         100.0 / 3.0},
        // Between grid points the window ends on the first point reaching each end.
        {"linear, window off grid", linear(), 100, 15, 0.7, 2.2, 20, 0.04, 80.0 / 3.0, 7.5, 1.5,
         100.0 / 3.0},
        // 100 N over 15 mm is 1.5 J: on 100 mm × 15 mm that is 1000 J/m².
        {"constant force", {{0, 100}, {5, 100}, {10, 100}, {15, 100}}, 100, 15, 5, 10, 100, 1.5,
         1000, 0, 5, 0},
        // Same window ends: no position difference, no stiffness.
        {"empty window", linear(), 100, 15, 2, 2, 20, 0.04, 80.0 / 3.0, 0, 0, 0},
        // A window end beyond the curve has no point: no stiffness.
        {"window beyond curve", linear(), 100, 15, 1, 10, 20, 0.04, 80.0 / 3.0, 0, 0, 0},
        // Without width or span nothing per area can be given.
        {"no width", linear(), 100, 0, 1, 3, 20, 0.04, 0, 10, 2, 0},
        {"no span", linear(), 0, 15, 1, 3, 20, 0.04, 0, 10, 2, 0},
        {"no points", {}, 100, 15, 1, 3, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto curve = paperCurve(c.points, c.span, c.width);
        TTappiT494Clc* t = curve->TappiT594();
        ASSERT_NE(t, nullptr);
        t->setSt_x1(c.x1);
        t->setSt_x2(c.x2);
        t->Calc();
        EXPECT_NEAR(t->Fm(), c.fm, 1e-12);
        EXPECT_NEAR(t->A(), c.a, 1e-12);
        EXPECT_NEAR(t->TEA(), c.tea, 1e-9);
        EXPECT_NEAR(t->St_df(), c.df, 1e-12);
        EXPECT_NEAR(t->St_dL(), c.dl, 1e-12);
        EXPECT_NEAR(t->St(), c.st, 1e-9);
    }
}

// A result whose inputs went missing is 0, not the value of the previous calculation; and a
// change of the points, the window, the sizes or the scan range is never hidden by the cache.
TEST(TappiT494Calc, RecalculatesOnEveryChangedInput)
{
    auto curve = paperCurve(linear(), 100, 15);
    TTappiT494Clc* t = curve->TappiT594();
    t->setSt_x1(1);
    t->setSt_x2(3);
    t->Calc();
    EXPECT_NEAR(t->TEA(), 80.0 / 3.0, 1e-9);

    curve->InfoCenter()->Sample()->setWidth(0);
    t->Calc();
    EXPECT_EQ(t->TEA(), 0.0);
    EXPECT_EQ(t->St(), 0.0);

    curve->InfoCenter()->Sample()->setWidth(10);
    t->Calc();
    EXPECT_NEAR(t->TEA(), 40.0, 1e-9);     // 0.04 J / 0.001 m²
    EXPECT_NEAR(t->St(), 50.0, 1e-9);      // 5 · 100 / 10

    t->setSt_x2(4);
    t->Calc();
    EXPECT_NEAR(t->St_df(), 15.0, 1e-12);  // 20 - 5
    EXPECT_NEAR(t->St_dL(), 3.0, 1e-12);

    // The line steepens to 10 N/mm: 4.5 mm at 25 N. Work += (20 + 25) / 2 · 0.5 = 11.25 N·mm.
    curve->Add_FPT(25.0, 4.5, 1.0, 0.0, 0.0);
    t->Calc();
    EXPECT_NEAR(t->Fm(), 25.0, 1e-12);
    EXPECT_NEAR(t->A(), 0.05125, 1e-12);

    // The maximum force follows the scan range (points 0 .. 4, up to 10 N).
    curve->setScanPoints(curve->getPoint(0), curve->getPoint(4));
    curve->setALimits(true);
    t->Calc();
    EXPECT_NEAR(t->Fm(), 10.0, 1e-12);
}

// Sizes entered in inches are stored in mm: the results are the same as in metric.
TEST(TappiT494Calc, ImperialSampleGivesMetricResults)
{
    auto curve = paperCurve(linear(), 100, 15);
    curve->setEnglishUnits(true);
    TTappiT494Clc* t = curve->TappiT594();
    t->setSt_x1(1);
    t->setSt_x2(3);
    t->Calc();
    EXPECT_NEAR(t->TEA(), 80.0 / 3.0, 1e-9);
    EXPECT_NEAR(t->St(), 100.0 / 3.0, 1e-9);
}
