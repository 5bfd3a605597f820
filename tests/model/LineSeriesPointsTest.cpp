/*
 * Exercises TLineSeriesEXT as a store of test readings and as the source of every value derived
 * from them: appending with unit conversion and repeat dropping, extreme and start/break points
 * with and without a scan range, values interpolated at a position or force, stress, strain and
 * work, and the calculators and properties each curve owns. The helpers build curves through
 * Add_FPT, so each reading passes the same conversion and repeat checks as live data;
 * AddStoredPoint is tested separately as the raw path. Queries that find nothing return a
 * value-initialised TTestPoint, which isZeroPoint recognises. Scan-range answers need
 * setScanPoints together with setALimits(true), as the twin curve below shows.
 */
#include "model/TLineSeriesEXT.h"
#include "model/calculators/TEModulus.h"
#include "model/calculators/TEN12089.h"
#include "model/calculators/TEN826.h"
#include "model/calculators/TEmodManager.h"
#include "model/calculators/TFrictionClc.h"
#include "model/calculators/TISO14125.h"
#include "model/calculators/TISO178.h"
#include "model/calculators/TISO5628.h"
#include "model/calculators/TISO6892_2016.h"
#include "model/calculators/TPeelCalcs.h"
#include "model/calculators/TTappiT494Clc.h"

#include <gtest/gtest.h>

#include <QDateTime>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

// A curve of (force, position) readings, 0.1 s apart, without extensometer.
std::unique_ptr<TLineSeriesEXT> curveOf(const std::vector<std::pair<double, double>>& fx)
{
    // Each pair goes through Add_FPT with cycle and extensometer 0 and a time of 0.1 s times its
    // index, so a pair equal to the one before it would be dropped once two points exist.
    auto curve = std::make_unique<TLineSeriesEXT>();
    int i = 0;
    for (const auto& [f, x] : fx)
        curve->Add_FPT(f, x, 0.1 * i++, 0.0, 0.0);
    return curve;
}

// Position equals the index, so index and millimetres coincide: forces {1, 4, 20} put 20 N at
// point 2 and 2 mm.
std::unique_ptr<TLineSeriesEXT> curveOfForces(const std::vector<double>& forces)
{
    std::vector<std::pair<double, double>> fx;
    for (std::size_t i = 0; i < forces.size(); ++i)
        fx.emplace_back(forces[i], static_cast<double>(i));
    return curveOf(fx);
}

// Compares every field with zero and the flag with false, which tells the value-initialised point
// that queries return when nothing qualifies from a real first point, whose id is also 0.
bool isZeroPoint(const TTestPoint& p)
{
    return p.id == 0 && p.Force == 0 && p.Position == 0 && p.Extens == 0 && p.Time == 0
           && p.TimeInterpolated == 0 && p.Cycle == 0 && p.Freal == 0 && p.Xreal == 0
           && p.Color == 0 && !p.interpolatedPoint;
}

// Sample type 0 with width and thickness in mm; the tests below rely on the cross-section width ×
// thickness, e.g. 10 × 2 = 20 mm², and on the length as the base for percent values.
void setRectangularSample(TLineSeriesEXT& curve, double width, double thickness, double length)
{
    TSample* s = curve.InfoCenter()->Sample();
    s->setSampleType(0);
    s->setWidth(width);
    s->setThickness(thickness);
    s->setLength(length);
}

} // namespace

// ---------------------------------------------------------------------------------------
// Appending

TEST(LineSeriesAppend, RepeatedReadingsAreDroppedFromTheThirdOn)
{
    TLineSeriesEXT curve;
    // Add_FPT returns the point count after the call, here 1 and then 2.
    EXPECT_EQ(curve.Add_FPT(0, 0, 0, 0, 0), 1);
    EXPECT_EQ(curve.Add_FPT(0, 0, 0.02, 0, 0), 2); // equal to the first: still kept
    // The revision is captured so the next call can be shown to change nothing at all, not merely
    // to leave the count alone.
    const quint64 revision = curve.Revision();
    curve.Add_FPT(0, 0, 0.04, 0, 0);               // equal to the last of two: dropped
    EXPECT_EQ(curve.PointsCount(), 2);
    EXPECT_EQ(curve.Revision(), revision);
    // Force alone or position alone equal is a new point.
    curve.Add_FPT(0, 1, 0.06, 0, 0);
    curve.Add_FPT(5, 1, 0.08, 0, 0);
    // Each of the last two readings differs from its predecessor in one value, so both are kept: 2
    // + 2 = 4 points.
    EXPECT_EQ(curve.PointsCount(), 4);
}

TEST(LineSeriesAppend, StoresEveryFieldAndConvertsImperialInput)
{
    TLineSeriesEXT curve;
    // In imperial mode Add_FPT converts force from lbf (× 4.44822) and position and extensometer
    // from inches (× 25.4); time and cycle pass unchanged.
    curve.setEnglishUnits(true);
    EXPECT_TRUE(curve.InfoCenter()->Sample()->EnglishUnits());
    curve.Add_FPT(0, 0, 0, 0, 0);
    curve.Add_FPT(1, 1, 0.5, 3, 2);
    EXPECT_EQ(curve.Add_FPT(1, 1, 0.6, 3, 2), 2); // same reading: dropped

    const TTestPoint p = curve.getPoint(1);
    EXPECT_EQ(p.id, 1);
    EXPECT_DOUBLE_EQ(p.Force, 4.44822);
    EXPECT_DOUBLE_EQ(p.Position, 25.4);
    EXPECT_DOUBLE_EQ(p.Extens, 50.8);
    EXPECT_DOUBLE_EQ(p.Time, 0.5);
    EXPECT_DOUBLE_EQ(p.Cycle, 3);
    // Freal and Xreal hold the same converted force and position as Force and Position.
    EXPECT_DOUBLE_EQ(p.Freal, 4.44822);
    EXPECT_DOUBLE_EQ(p.Xreal, 25.4);
    EXPECT_EQ(p.Color, 0);
    EXPECT_FALSE(p.interpolatedPoint);
    // TimeInterpolated follows the index at 0.02 s per point, not the stamped time: point 1 gets
    // 0.02 although it was stamped 0.5 s, and point 4 later gets 0.08.
    EXPECT_DOUBLE_EQ(p.TimeInterpolated, 0.02);

    for (int i = 2; i < 5; ++i)
        curve.Add_FPT(i, i, i, 0, 0);
    EXPECT_DOUBLE_EQ(curve.getPoint(4).TimeInterpolated, 0.08);
    // The Get*Value accessors return the stored metric values, so 4 lbf comes back as 17.79288 N.
    EXPECT_DOUBLE_EQ(curve.GetForceValue(4), 4 * 4.44822);
    EXPECT_DOUBLE_EQ(curve.GetPosValue(4), 4 * 25.4);
    EXPECT_DOUBLE_EQ(curve.GetTimeValue(4), 4.0);
    // Indexes outside 0..count-1 throw std::out_of_range rather than returning the all-zero point.
    EXPECT_THROW(curve.getPoint(5), std::out_of_range);
    EXPECT_THROW(curve.GetForceValue(-1), std::out_of_range);
}

TEST(LineSeriesAppend, StoredPointsAreAppendedAsTheyAreForLoadingAndCloning)
{
    // A curve measured in imperial mode holds metric points; its clone must hold the same.
    TLineSeriesEXT source;
    source.setEnglishUnits(true);
    // The first two readings are equal, which a curve of fewer than two points still keeps, so the
    // source ends with three points.
    source.Add_FPT(0, 0, 0, 0, 0);
    source.Add_FPT(0, 0, 0.02, 0, 0);
    source.Add_FPT(10, 0.5, 0.04, 0, 0.1);

    TLineSeriesEXT clone;
    clone.setEnglishUnits(true);
    // A copy of point 2 with flag, colour and id changed checks that AddStoredPoint keeps flag and
    // colour but overwrites the id.
    TTestPoint extra = source.getPoint(2);
    extra.interpolatedPoint = true;
    extra.Color = 7;
    extra.id = 42; // renumbered to its index
    for (const TTestPoint& p : source.TestPoints())
        clone.AddStoredPoint(p);
    EXPECT_EQ(clone.AddStoredPoint(extra), 4); // no repeat dropping on raw append

    ASSERT_EQ(clone.PointsCount(), 4);
    for (int i = 0; i < 3; ++i) {
        const TTestPoint a = source.getPoint(i);
        const TTestPoint b = clone.getPoint(i);
        // A bitwise comparison of Force proves the clone holds the very same metric value, with no
        // second lbf conversion despite its imperial setting.
        EXPECT_EQ(std::memcmp(&a.Force, &b.Force, sizeof(double)), 0);
        EXPECT_DOUBLE_EQ(a.Position, b.Position);
        EXPECT_DOUBLE_EQ(a.Extens, b.Extens);
        EXPECT_DOUBLE_EQ(a.Freal, b.Freal);
        EXPECT_DOUBLE_EQ(a.TimeInterpolated, b.TimeInterpolated);
        EXPECT_EQ(b.id, i);
    }
    EXPECT_EQ(clone.getPoint(3).id, 3);
    EXPECT_TRUE(clone.getPoint(3).interpolatedPoint);
    EXPECT_EQ(clone.getPoint(3).Color, 7);
    // The maximum is 10 lbf stored once as 44.4822 N; a second conversion on the raw path would
    // have multiplied it again.
    EXPECT_DOUBLE_EQ(clone.GetFmaxPoint().Force, 10 * 4.44822);
    EXPECT_DOUBLE_EQ(clone.GetWork(0), source.GetWork(0) + 0.0);
}

// ---------------------------------------------------------------------------------------
// Characteristic points

TEST(LineSeriesCharacteristic, ExtremesWithoutScanRange)
{
    struct Case {
        std::vector<double> forces;
        int fmax, fmaxAbs, fmin, fminAbs; // indexes; -1: the all-zero point
    };
    // Traced on the first case {5, -9, 9, 3}: the largest |F| is 9, met first at index 1, so Fmax
    // and FmaxAbs are 1; the least signed force -9 is also index 1; the least |F| is 3 at index 3.
    // Fmax ranks by magnitude, which is why -9 can be the maximum.
    const Case cases[] = {
        {{5, -9, 9, 3}, 1, 1, 1, 3},    // -9 comes first; least signed is -9
        {{2, 1, 1, 4}, 3, 3, 2, 1},     // last of equal least forces; first of least |F|
        {{0, 0, 0}, -1, -1, 2, 0},      // all zero: no maximum; least is the last
        {{-3, -7, -7, -2}, 1, 1, 2, 3}, // compression: largest |F| first, least signed last
        {{2e6, 3e6}, 1, 1, 0, 0},       // no |F| below the search start: the first point
    };
    for (const Case& c : cases) {
        const auto curve = curveOfForces(c.forces);
        // A negative expectation means the all-zero point; otherwise the id and the force at that
        // index must both match.
        auto check = [&](const TTestPoint& p, int expected, const char* what) {
            if (expected < 0) {
                EXPECT_TRUE(isZeroPoint(p)) << what;
            } else {
                EXPECT_EQ(p.id, expected) << what << " forces[0]=" << c.forces[0];
            }
            if (expected >= 0) {
                EXPECT_DOUBLE_EQ(p.Force, c.forces[static_cast<std::size_t>(expected)]) << what;
            }
        };
        check(curve->GetFmaxPoint(), c.fmax, "Fmax");
        check(curve->GetFmaxAbsPoint(), c.fmaxAbs, "FmaxAbs");
        check(curve->GetFminPoint(), c.fmin, "Fmin");
        check(curve->GetFminAbsPoint(), c.fminAbs, "FminAbs");
        // Without a scan range the break point is the last point and the start point the first.
        EXPECT_EQ(curve->GetBreakPoint().id, static_cast<int>(c.forces.size()) - 1);
        EXPECT_EQ(curve->GetStartPoint().id, 0);
        EXPECT_DOUBLE_EQ(curve->GetStartPoint().Position, 0.0);
    }
}

TEST(LineSeriesCharacteristic, FewerThanTwoPointsAnswerZero)
{
    // Curves of zero and one point; the single reading (5 N at 1 mm) is nonzero, yet every query
    // still answers zero.
    for (int n : {0, 1}) {
        TLineSeriesEXT curve;
        for (int i = 0; i < n; ++i)
            curve.Add_FPT(5, 1, 3.456, 0, 0);
        EXPECT_TRUE(isZeroPoint(curve.GetFmaxPoint()));
        EXPECT_TRUE(isZeroPoint(curve.GetFmaxAbsPoint()));
        EXPECT_TRUE(isZeroPoint(curve.GetFminPoint()));
        EXPECT_TRUE(isZeroPoint(curve.GetFminAbsPoint()));
        EXPECT_TRUE(isZeroPoint(curve.GetBreakPoint()));
        EXPECT_TRUE(isZeroPoint(curve.GetStartPoint()));
        EXPECT_EQ(curve.GetFmean(), 0.0);
        EXPECT_EQ(curve.GetCurrentSpeed_MMmin(), 0.0);
        EXPECT_EQ(curve.GetCurrentTime(), 0.0);
        EXPECT_EQ(curve.ValueAtPos(1.0), 0.0);
        EXPECT_EQ(curve.GetWork(0), 0.0);
        EXPECT_TRUE(isZeroPoint(curve.getPointAtF(100.0)));
    }
}

TEST(LineSeriesCharacteristic, ScanRangeRestrictsTheQueries)
{
    //                       0  1  2   3  4  5   6  7
    const auto curve = curveOfForces({1, 4, 20, 8, 2, 6, 30, 5});
    // Range 2..5 holds forces 20, 8, 2, 6; the 30 at point 6 lies outside it.
    curve->setScanPoints(curve->getPoint(2), curve->getPoint(5));
    curve->setALimits(true);

    EXPECT_EQ(curve->GetFmaxPoint().id, 2); // the start point holds the largest force
    EXPECT_EQ(curve->GetFmaxAbsPoint().id, 6); // ignores the scan range
    EXPECT_EQ(curve->GetFminPoint().id, 4);
    EXPECT_EQ(curve->GetFminAbsPoint().id, 4);
    EXPECT_EQ(curve->GetStartPoint().id, 2);
    EXPECT_EQ(curve->GetBreakPoint().id, 5);
    // The mean covers the range only: 36 / 4 = 9.
    EXPECT_DOUBLE_EQ(curve->GetFmean(), (20 + 8 + 2 + 6) / 4.0);

    // Answers follow a changed range (the cached summary is not reused).
    curve->setScanPoints(curve->getPoint(3), curve->getPoint(7));
    // Over 3..7 the 30 at point 6 is the largest, and the mean becomes 51 / 5 = 10.2.
    EXPECT_EQ(curve->GetFmaxPoint().id, 6);
    EXPECT_DOUBLE_EQ(curve->GetFmean(), (8 + 2 + 6 + 30 + 5) / 5.0);

    // An end that was not found (the all-zero point) runs the range to the last point.
    curve->setScanPoints(curve->getPoint(5), TTestPoint{});
    // The end passed here has id 0, and the range then runs from 5 to the last point, 7.
    EXPECT_EQ(curve->GetBreakPoint().id, 7);
    EXPECT_EQ(curve->GetStartPoint().id, 5);

    // ... and points appended later belong to it.
    curve->Add_FPT(50, 8, 0.8, 0, 0);
    // The appended 50 N reading is point 8; it is now both the largest force and the end of the
    // open range.
    EXPECT_EQ(curve->GetFmaxPoint().id, 8);
    EXPECT_EQ(curve->GetBreakPoint().id, 8);

    // Equal least absolute forces in the range: the last one.
    const auto twin = curveOfForces({9, 3, 7, -3, 8});
    twin->setScanPoints(twin->getPoint(0), twin->getPoint(4));
    twin->setALimits(true);
    // |3| and |-3| tie at points 1 and 3: with the range on the last one wins, with it off the
    // first, matching the no-range case {2, 1, 1, 4} above.
    EXPECT_EQ(twin->GetFminAbsPoint().id, 3);
    twin->setALimits(false);
    EXPECT_EQ(twin->GetFminAbsPoint().id, 1);
}

TEST(LineSeriesCharacteristic, MeanSpeedAndTime)
{
    // A two-point curve answers 0 for the mean; with three points it is the plain average, 9 / 3 =
    // 3.
    EXPECT_EQ(curveOfForces({4, 8})->GetFmean(), 0.0);
    EXPECT_DOUBLE_EQ(curveOfForces({1, 2, 6})->GetFmean(), 3.0);
    EXPECT_DOUBLE_EQ(curveOfForces({-1, -2, -6})->GetFmean(), -3.0);

    TLineSeriesEXT curve;
    curve.Add_FPT(0, 0, 0, 0, 0);
    curve.Add_FPT(10, 10, 60.004, 0, 0);
    // 10 mm in 60.004 s is about 9.9993 mm/min, hence the tolerance.
    EXPECT_NEAR(curve.GetCurrentSpeed_MMmin(), 10.0, 1e-3);
    // The time is reported to hundredths: 60.004 s becomes 60.00.
    EXPECT_DOUBLE_EQ(curve.GetCurrentTime(), 60.0);

    TLineSeriesEXT still; // no time has passed
    still.Add_FPT(0, 0, 5, 0, 0);
    still.Add_FPT(1, 3, 5, 0, 0);
    // Zero elapsed time gives speed 0 instead of a division by zero.
    EXPECT_EQ(still.GetCurrentSpeed_MMmin(), 0.0);

    TLineSeriesEXT backwards; // negative time stamps count by their size
    backwards.Add_FPT(0, 0, 0, 0, 0);
    backwards.Add_FPT(1, -2, -12.125, 0, 0);
    EXPECT_DOUBLE_EQ(backwards.GetCurrentTime(), 12.12); // half to even on 1212.5
}

// ---------------------------------------------------------------------------------------
// Values at positions and forces

TEST(LineSeriesValues, ValueAtPosInterpolatesUpToAndIncludingTheLastPoint)
{
    const auto rising = curveOf({{0, 0}, {10, 1}, {30, 2}, {40, 3}});
    const auto falling = curveOf({{0, 0}, {-10, -1}, {-30, -2}, {-40, -3}});
    struct Case {
        double x;
        double force;
    };
    // On the rising curve 1.5 mm lies halfway between (1 mm, 10 N) and (2 mm, 30 N), giving 20 N;
    // exactly 3.0 mm is the last point and answers 40, while 3.0001 and 5.0 lie past it and answer
    // 0.
    const Case cases[] = {
        {1.5, 20}, {0.5, 5}, {2.5, 35}, {3.0, 40}, {2.0, 30}, {0.0, 0}, {5.0, 0}, {3.0001, 0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(rising->ValueAtPos(c.x), c.force) << c.x;
        // The sign of X is ignored: positions are compared by magnitude.
        EXPECT_DOUBLE_EQ(rising->ValueAtPos(-c.x), c.force) << -c.x;
        // Positions running negative give the same magnitudes with the forces' own sign.
        EXPECT_DOUBLE_EQ(falling->ValueAtPos(c.x), -c.force) << c.x;
        EXPECT_DOUBLE_EQ(falling->ValueAtPos(-c.x), -c.force) << -c.x;
    }

    // A curve that starts beyond X answers its first force, not an extrapolation.
    const auto late = curveOf({{100, 2}, {200, 3}});
    // Below the first stored position, 2 mm, the first force is returned; 2.5 mm interpolates
    // between 100 and 200 to 150.
    EXPECT_DOUBLE_EQ(late->ValueAtPos(1.0), 100.0);
    EXPECT_DOUBLE_EQ(late->ValueAtPos(2.5), 150.0);

    // Non-monotonic travel: the first segment reaching X is used.
    const auto wobbly = curveOf({{0, 0}, {10, 2}, {12, 1}, {20, 4}});
    // X = 1 is first reached on the segment 0→2 mm, giving 0 + 0.5 × 10 = 5; X = 3 is first
    // reached on 1→4 mm, giving 12 + 2/3 × 8 ≈ 17.33.
    EXPECT_DOUBLE_EQ(wobbly->ValueAtPos(1.0), 5.0);
    EXPECT_DOUBLE_EQ(wobbly->ValueAtPos(3.0), 12.0 + (3.0 - 1.0) / 3.0 * 8.0);
}

TEST(LineSeriesValues, PointAtForceInterpolatesWithoutChangingTheCurve)
{
    const auto curve = curveOf({{0, 0}, {10, 1}, {30, 2}});
    const quint64 revision = curve->Revision();
    // 20 N lies halfway between 10 N at (1 mm, 0.1 s) and 30 N at (2 mm, 0.2 s), so position 1.5
    // and time 0.15; the id is that of point 2, the first to reach the force.
    const TTestPoint p = curve->getPointAtF(20.0);
    EXPECT_DOUBLE_EQ(p.Force, 20.0);
    EXPECT_DOUBLE_EQ(p.Position, 1.5);
    EXPECT_DOUBLE_EQ(p.Time, 0.15);
    EXPECT_TRUE(p.interpolatedPoint);
    EXPECT_EQ(p.id, 2);
    EXPECT_DOUBLE_EQ(p.Freal, 30.0); // other values from the point reaching the force
    // Nothing was inserted.
    ASSERT_EQ(curve->PointsCount(), 3);
    // An unchanged revision and count show the interpolated point is only returned, never
    // inserted.
    EXPECT_EQ(curve->Revision(), revision);
    EXPECT_EQ(curve->getPoint(2).id, 2);
    EXPECT_DOUBLE_EQ(curve->getPoint(2).Force, 30.0);
    EXPECT_FALSE(curve->getPoint(2).interpolatedPoint);

    EXPECT_EQ(curve->getPointAtF(0.0).id, 0); // the first point, as stored
    EXPECT_FALSE(curve->getPointAtF(0.0).interpolatedPoint);
    EXPECT_DOUBLE_EQ(curve->getPointAtF(30.0).Force, 30.0);
    EXPECT_DOUBLE_EQ(curve->getPointAtF(30.0).Position, 2.0);
    // 31 N exceeds the largest force, 30, so the all-zero point comes back.
    EXPECT_TRUE(isZeroPoint(curve->getPointAtF(31.0)));

    // Compression: a force asked as positive is found on the negative curve, keeping its sign.
    const auto pressed = curveOf({{0, 0}, {-10, -1}, {-30, -2}});
    // Both signs of the request match |F| = 20 and return the curve's own negative force.
    for (double fr : {20.0, -20.0}) {
        const TTestPoint q = pressed->getPointAtF(fr);
        EXPECT_DOUBLE_EQ(q.Force, -20.0);
        EXPECT_DOUBLE_EQ(q.Position, -1.5);
    }
}

TEST(LineSeriesValues, PointAtPositionIsAStoredPoint)
{
    TLineSeriesEXT curve;
    setRectangularSample(curve, 10, 2, 50);
    curve.setExtEnabled(true);
    const double positions[] = {0, 2, 4.9, 5, 7, 12};
    const double extens[] = {25, 25.2, 25.4, 25.5, 26, 27};
    // Readings of i × 10 N at the listed positions, with extensometer readings starting at 25 mm,
    // on a sample 50 mm long.
    for (int i = 0; i < 6; ++i)
        curve.Add_FPT(i * 10.0, positions[i], i, 0, extens[i]);

    struct Case {
        double x;
        const char* units;
        int id; // -1: the all-zero point
    };
    // Traced: 5 mm picks point 3, the first position at or beyond 5 (4.9 falls short); 10 % of 50
    // mm is also 5 mm, 24 % is 12 mm at point 5, and 25 % needs 12.5 mm, which no point reaches.
    // For 0.5 [mm*], point 3 elongates exactly 0.5 and is not beyond, so point 4 answers.
    const Case cases[] = {
        {5, "[mm]", 3},   {5, "", 3},      {-5, "[mm]", 3},  {5, "mm", -1},
        {10, "[%]", 3},   {-10, "[%]", 3}, {24, "[%]", 5},   {25, "[%]", -1},
        {100, "[mm]", -1}, {0, "[mm]", 0},
        {0.5, "[mm*]", 4}, // elongation since the first reading, strictly beyond
        {-0.5, "[mm*]", 4}, {2.5, "[mm*]", -1},
        {2, "[%*]", 4},   // 2 % of the first reading 25 = 0.5, strictly beyond
        {5, "[N]", -1},
    };
    for (const Case& c : cases) {
        const TTestPoint p = curve.getPointAtPos(c.x, QString::fromLatin1(c.units));
        if (c.id < 0) {
            EXPECT_TRUE(isZeroPoint(p)) << c.x << c.units;
        } else {
            EXPECT_EQ(p.id, c.id) << c.x << c.units;
        }
        // Each answer is a stored point: none is flagged interpolated and the count stays 6.
        EXPECT_FALSE(p.interpolatedPoint);
    }
    EXPECT_EQ(curve.PointsCount(), 6);

    // A small first reading: "[%*]" measures over the sample length.
    TLineSeriesEXT zeroed;
    setRectangularSample(zeroed, 10, 2, 50);
    for (int i = 0; i < 5; ++i)
        zeroed.Add_FPT(i, i, i, 0, 0.5 * i);
    // Extensometer readings 0, 0.5, 1, 1.5, 2: with a first reading of 0 the 2 % target is 1 mm of
    // the 50 mm length, and 1 mm itself is not beyond it, so point 3.
    EXPECT_EQ(zeroed.getPointAtPos(2, QStringLiteral("[%*]")).id, 3); // beyond 1 mm

    // An extensometer starting below zero: the target counts from its first reading, so the
    // offset itself does not reach it.
    TLineSeriesEXT offset;
    setRectangularSample(offset, 10, 2, 50);
    const double readings[] = {-0.04, -0.03, 0.0, 0.02, 0.05};
    for (int i = 0; i < 5; ++i)
        offset.Add_FPT(i, i, i, 0, readings[i]);
    // Elongations from -0.04 are 0, 0.01, 0.04, 0.06 and 0.09 mm; 0.1 % of 50 mm is 0.05 mm, first
    // exceeded at point 3.
    EXPECT_EQ(offset.getPointAtPos(0.1, QStringLiteral("[%*]")).id, 3); // beyond 0.05 mm
    EXPECT_EQ(offset.getPointAtPos(0.05, QStringLiteral("[mm*]")).id, 3);
}

TEST(LineSeriesValues, SampleBasedValuesUseMetricSizes)
{
    for (bool imperial : {false, true}) {
        TLineSeriesEXT curve;
        setRectangularSample(curve, 10, 2, 50);
        curve.setExtEnabled(true);
        curve.Add_FPT(0, 0, 0, 0, 0); // extensometer zeroed at the start
        curve.Add_FPT(400, 5, 1, 0, 1);
        curve.Add_FPT(300, 6, 2, 0, 1.5);
        curve.setEnglishUnits(imperial); // changes the sample's display only

        EXPECT_DOUBLE_EQ(curve.getPosValueUnits(1, QString()), 5.0);
        EXPECT_DOUBLE_EQ(curve.getPosValueUnits(1, QStringLiteral("mm")), 5.0);
        // Point 1 sits at 5 mm, which is 5 / 50 × 100 = 10 % of the length; an unknown unit such
        // as "in" gives 0.
        EXPECT_DOUBLE_EQ(curve.getPosValueUnits(1, QStringLiteral("%")), 10.0);
        EXPECT_EQ(curve.getPosValueUnits(1, QStringLiteral("in")), 0.0);
        // 400 N over the 10 mm width, scaled to 25 mm: 1000.
        EXPECT_DOUBLE_EQ(curve.getN25_15(25), 400.0 / 10.0 * 25.0);

        // The extensometer's first reading of 0 does not hide the stress.
        double strain = -1.0;
        // Stress is the force over the 20 mm² section, 400 / 20 = 20, and the strain, passed by
        // reference, comes from the extensometer: 1 mm of 50 mm = 2 %.
        EXPECT_DOUBLE_EQ(curve.Get_sigma(strain, QStringLiteral("MAX")), 20.0);
        EXPECT_DOUBLE_EQ(strain, 1.0 / 50.0 * 100.0);
        // The break point holds 300 N and 1.5 mm of elongation: 15 and 3 %.
        EXPECT_DOUBLE_EQ(curve.Get_sigma(strain, QStringLiteral("BREAK")), 15.0);
        EXPECT_DOUBLE_EQ(strain, 3.0);
        EXPECT_DOUBLE_EQ(curve.Get_sigma(strain, QStringLiteral("START")), 0.0);
        EXPECT_DOUBLE_EQ(strain, 0.0);
        strain = -1.0;
        // The key is case-sensitive: "max" is unknown, so 0 comes back and the strain is left
        // untouched.
        EXPECT_EQ(curve.Get_sigma(strain, QStringLiteral("max")), 0.0);
        EXPECT_EQ(strain, -1.0);

        // Without extensometer the strain comes from the cross-head.
        curve.setExtEnabled(false);
        EXPECT_DOUBLE_EQ(curve.Get_sigma(strain, QStringLiteral("MIN")), 0.0);
        EXPECT_DOUBLE_EQ(curve.Get_sigma(strain, QStringLiteral("BREAK")), 15.0);
        // Cross-head travel of 6 mm over 50 mm gives 12 %.
        EXPECT_DOUBLE_EQ(strain, 12.0);

        // On this short curve the modulus comes out 0.
        EXPECT_EQ(curve.CalcEModulus(), 0.0);
        EXPECT_EQ(curve.InfoCenter()->Sample()->EnglishUnits(), imperial);
    }

    // Strain counts from the first reading: an elongation extensometer with an offset, and
    // one reading the absolute gauge length, give the same strain.
    for (double offset : {0.05, 25.0}) {
        TLineSeriesEXT curve;
        // With offset 0.05 the length is 50 and the elongation 1 mm; with offset 25 the length is
        // 0 and the elongation 0.5 mm against the first reading 25. Both give 2 %.
        setRectangularSample(curve, 10, 2, offset < 0.1 ? 50 : 0);
        curve.setExtEnabled(true);
        curve.Add_FPT(0, 0, 0, 0, offset);
        curve.Add_FPT(400, 5, 1, 0, offset + (offset < 0.1 ? 1.0 : 0.5));
        double strain = 0.0;
        EXPECT_DOUBLE_EQ(curve.Get_sigma(strain, QStringLiteral("MAX")), 20.0);
        EXPECT_DOUBLE_EQ(strain, 2.0) << offset;
    }

    // Missing sizes make the values that divide by them 0.
    const auto bare = curveOf({{0, 0}, {10, 1}, {20, 2}});
    double strain = 7.0;
    // No sizes were set, so stress, the width-based value and percent positions are all 0 and the
    // strain keeps its 7.
    EXPECT_EQ(bare->Get_sigma(strain, QStringLiteral("MAX")), 0.0);
    EXPECT_EQ(strain, 7.0);
    EXPECT_EQ(bare->getN25_15(25), 0.0);
    EXPECT_EQ(bare->getPosValueUnits(1, QStringLiteral("%")), 0.0);
}

TEST(LineSeriesValues, WorkIsTheAreaUnderForceOverPosition)
{
    const auto curve = curveOf({{0, 0}, {10, 1}, {30, 2}, {40, 3}});
    // Trapezoids in N·mm: (0+10)/2 × 1 = 5, (10+30)/2 × 1 = 20, (30+40)/2 × 1 = 35, times 0.001
    // for joules; GetWork(i) sums up to point i, and GetWork(0) gives the whole curve.
    EXPECT_DOUBLE_EQ(curve->GetWork(0), (5 + 20 + 35) * 0.001);
    EXPECT_DOUBLE_EQ(curve->GetWork(1), 5 * 0.001);
    EXPECT_DOUBLE_EQ(curve->GetWork(2), 25 * 0.001);
    EXPECT_DOUBLE_EQ(curve->GetWork(3), 60 * 0.001);
    // Indexes past the last point or below zero answer 0.
    EXPECT_EQ(curve->GetWork(4), 0.0);
    EXPECT_EQ(curve->GetWork(-1), 0.0);

    // Unloading gives work back.
    const auto cycle = curveOf({{0, 0}, {10, 1}, {10, 2}, {0, 1}});
    // The last segment runs back 1 mm at a mean of 5 N, so it subtracts 5: 5 + 10 - 5 = 10.
    EXPECT_DOUBLE_EQ(cycle->GetWork(0), (5 + 10 - 5) * 0.001);
}

// Long, wobbly curves cross the per-block summaries: every locating answer and every partial
// work must equal a plain scan of the points.
TEST(LineSeriesValues, LongCurvesAnswerAsAPlainScan)
{
    TLineSeriesEXT curve;
    const int n = 2000;
    for (int i = 0; i < n; ++i) {
        // The sine term makes the position go back and forth and the cosine term makes the force
        // ripple, so first-reaching answers differ from those of a monotonic search.
        const double x = 0.01 * i + 0.3 * std::sin(i * 0.37);
        const double f = 100.0 * std::sin(i * 0.005) + 5.0 * std::cos(i * 1.3);
        curve.Add_FPT(f, x, 0.02 * i, 0, 0.5 * x - 1.0); // extensometer offset -1 mm
    }
    ASSERT_EQ(curve.PointsCount(), n);
    const auto& pts = curve.TestPoints();

    for (double target : {0.0, 0.25, 1.0, 2.56, 2.57, 7.77, 15.0, 19.9, 20.5, 30.0}) {
        // Reference: the first point whose |position| reaches the target; if none does, the
        // all-zero point, whose id is 0.
        int expected = -1;
        for (int i = 0; i < n && expected < 0; ++i)
            if (std::fabs(pts[i].Position) >= target)
                expected = i;
        const TTestPoint p = curve.getPointAtPos(target, QStringLiteral("[mm]"));
        EXPECT_EQ(expected < 0 ? 0 : expected, p.id) << target;
        if (expected < 0) {
            EXPECT_TRUE(isZeroPoint(p));
        }

        int expectedExt = -1;
        // The extensometer reads 0.5 × x - 1, so the [mm*] reference is the first point whose
        // elongation from the first reading strictly exceeds target / 2.
        for (int i = 0; i < n && expectedExt < 0; ++i)
            if (std::fabs(pts[i].Extens - pts[0].Extens) > target / 2)
                expectedExt = i;
        EXPECT_EQ(std::max(expectedExt, 0),
                  curve.getPointAtPos(target / 2, QStringLiteral("[mm*]")).id)
            << target;

        int i1 = -1;
        // Reference for ValueAtPos: the first segment from point i-1 to i whose end reaches the
        // target, interpolated on |position| with the fraction clamped to 0..1, so a target
        // already reached at point 0, such as 0.0, gives the first force.
        for (int i = 1; i < n && i1 < 0; ++i)
            if (std::fabs(pts[i].Position) >= target)
                i1 = i;
        double value = 0.0;
        if (i1 > 0) {
            const double xa = std::fabs(pts[i1 - 1].Position);
            const double xb = std::fabs(pts[i1].Position);
            const double t = std::clamp((target - xa) / (xb - xa), 0.0, 1.0);
            value = pts[i1 - 1].Force + t * (pts[i1].Force - pts[i1 - 1].Force);
        }
        EXPECT_DOUBLE_EQ(curve.ValueAtPos(target), value) << target;
    }

    for (double force : {0.0, 3.0, 50.0, 99.0, 104.0, 106.0}) {
        int expected = -1;
        // Reference: the first point with |F| at or above the force; the returned force takes that
        // point's sign.
        for (int i = 0; i < n && expected < 0; ++i)
            if (std::fabs(pts[i].Force) >= force)
                expected = i;
        const TTestPoint p = curve.getPointAtF(force);
        EXPECT_EQ(std::max(expected, 0), p.id) << force;
        if (expected > 0) {
            EXPECT_DOUBLE_EQ(p.Force, pts[expected].Force < 0 ? -force : force);
        }
    }

    double work = 0.0;
    for (int i = 1; i < n; ++i) {
        work += (pts[i - 1].Force + pts[i].Force) * 0.5 * (pts[i].Position - pts[i - 1].Position);
        // The running trapezoid sum is compared at every 97th point, at 255, 256 and 257 and at
        // the last point, so partial sums are checked at many offsets.
        if (i % 97 == 0 || i == 255 || i == 256 || i == 257 || i == n - 1) {
            EXPECT_NEAR(curve.GetWork(i), work * 0.001, 1e-9) << i;
        }
    }
    // GetWork(0) must equal the full sum.
    EXPECT_NEAR(curve.GetWork(0), work * 0.001, 1e-9);
}

// Scan ranges over long curves with many equal forces: first largest, last least, mean.
TEST(LineSeriesValues, ScanRangesOverLongCurvesAnswerAsAPlainScan)
{
    TLineSeriesEXT curve;
    const int n = 3000;
    for (int i = 0; i < n; ++i) {
        // Forces are rounded to whole newtons, so many points tie and the tie rules decide the
        // answers.
        const double f = std::round(80.0 * std::sin(i * 0.004) + 6.0 * std::cos(i * 0.9)) - 20.0;
        curve.Add_FPT(f, 0.01 * i, 0.02 * i, 0, 0);
    }
    const auto& pts = curve.TestPoints();
    curve.setALimits(true);
    // Ranges start and end at, just before and just after indexes such as 256, 511 and 1024,
    // alongside a short span and the full curve.
    const int ranges[][2] = {{0, n - 1}, {3, 2990}, {256, 511}, {255, 512}, {700, 705},
                             {1, 1500},  {1024, n - 1}, {2000, 2100}};
    for (const auto& range : ranges) {
        const int s = range[0];
        const int e = range[1];
        curve.setScanPoints(curve.getPoint(s), curve.getPoint(e));
        // Reference tie rules: the first of the largest |F| (strict >), and the last of the least
        // signed force and of the least |F| (both <=).
        int maxAbs = s, minSigned = s, minAbs = s;
        double sum = 0.0;
        for (int i = s; i <= e; ++i) {
            const double f = pts[i].Force;
            if (std::fabs(f) > std::fabs(pts[maxAbs].Force))
                maxAbs = i;
            if (f <= pts[minSigned].Force)
                minSigned = i;
            if (std::fabs(f) <= std::fabs(pts[minAbs].Force))
                minAbs = i;
            sum += f;
        }
        EXPECT_EQ(curve.GetFmaxPoint().id, maxAbs) << s << ".." << e;
        EXPECT_EQ(curve.GetFminPoint().id, minSigned) << s << ".." << e;
        EXPECT_EQ(curve.GetFminAbsPoint().id, minAbs) << s << ".." << e;
        EXPECT_NEAR(curve.GetFmean(), sum / (e - s + 1), 1e-9) << s << ".." << e;
        EXPECT_EQ(curve.GetStartPoint().id, s);
        EXPECT_EQ(curve.GetBreakPoint().id, e);
    }
}

// ---------------------------------------------------------------------------------------
// Ownership and properties

TEST(LineSeriesProperties, OwnsOneCalculatorOfEachStandard)
{
    // Series type 1 selects emISO14125 for EMod2 and type 2 emEN826, as the last check of this
    // block shows.
    TLineSeriesEXT curve(nullptr, 1);
    EXPECT_EQ(curve.SeriesType(), 1);
    ASSERT_NE(curve.EMod2(), nullptr);
    EXPECT_EQ(curve.EMod2()->EModmethod(), emISO14125);
    // Each calculator, UC included, reports the curve as its owner.
    EXPECT_EQ(curve.EModulus()->Owner(), &curve);
    EXPECT_EQ(curve.EMod2()->Owner(), &curve);
    EXPECT_EQ(curve.ISO6892()->Owner(), &curve);
    EXPECT_EQ(curve.EN826()->Owner(), &curve);
    EXPECT_EQ(curve.ISO14125_1998()->Owner(), &curve);
    EXPECT_EQ(curve.ISO178_2010()->Owner(), &curve);
    EXPECT_EQ(curve.EN12089()->Owner(), &curve);
    EXPECT_EQ(curve.ISO5628()->Owner(), &curve);
    EXPECT_EQ(curve.FrictionCals()->Owner(), &curve);
    EXPECT_EQ(curve.PeelCalcs()->Owner(), &curve);
    EXPECT_EQ(curve.TappiT594()->Owner(), &curve);
    EXPECT_EQ(curve.UC->Owner(), &curve);
    EXPECT_EQ(TLineSeriesEXT(nullptr, 2).EMod2()->EModmethod(), emEN826);

    // Defaults of a new curve: Fmax and break shown, Fmin hidden, active, unsaved, scan limits
    // off, scan units "mm", no markers.
    EXPECT_TRUE(curve.DrawOptions().FShowFmax);
    EXPECT_TRUE(curve.DrawOptions().FshowFbreak);
    EXPECT_FALSE(curve.DrawOptions().FShowFmin);
    EXPECT_TRUE(curve.Active());
    EXPECT_FALSE(curve.Saved());
    EXPECT_FALSE(curve.ALimits());
    EXPECT_EQ(curve.ScanUnits(), QStringLiteral("mm"));
    EXPECT_TRUE(curve.PosMarkers().empty());
    EXPECT_TRUE(curve.PosMarkerDict().empty());
}

TEST(LineSeriesProperties, NameTitleAndCreationDate)
{
    TLineSeriesEXT curve;
    // Setting the name also sets the part number in the testing settings.
    curve.setSeriesName(QStringLiteral("P-17_3"));
    EXPECT_EQ(curve.SeriesName(), QStringLiteral("P-17_3"));
    EXPECT_EQ(curve.Title(), QStringLiteral("P-17_3"));
    EXPECT_EQ(curve.InfoCenter()->TestingSettings()->PartNo(), QStringLiteral("P-17_3"));
    curve.setSaved(false);
    // An unsaved curve shows "*" after its title.
    EXPECT_EQ(curve.Title(), QStringLiteral("P-17_3*"));
    curve.setSaved(true);
    EXPECT_EQ(curve.Title(), QStringLiteral("P-17_3"));

    curve.InfoCenter()->TestingSettings()->setStartTime(
        QDateTime(QDate(2024, 1, 1), QTime(12, 5, 9)));
    // The creation date is the start time formatted as year-month-day and 24-hour time.
    EXPECT_EQ(curve.CreationDate(), QStringLiteral("2024-01-01 12:05:09"));
    // An explicit text replaces the derived date as it is, even one that is not a date.
    curve.setCreationDate(QStringLiteral("yesterday"));
    EXPECT_EQ(curve.CreationDate(), QStringLiteral("yesterday"));
}
