#include "model/PointStore.h"
#include "model/TLineSeriesEXT.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

std::uint64_t bits(double v)
{
    return std::bit_cast<std::uint64_t>(v);
}

// Field by field, doubles bit for bit (-0.0 and NaN payloads included).
::testing::AssertionResult sameBits(const TTestPoint& a, const TTestPoint& b)
{
    const double TTestPoint::*fields[] = {&TTestPoint::Force,  &TTestPoint::Position,
                                          &TTestPoint::Extens, &TTestPoint::Time,
                                          &TTestPoint::TimeInterpolated, &TTestPoint::Cycle,
                                          &TTestPoint::Freal,  &TTestPoint::Xreal};
    for (const auto f : fields)
        if (bits(a.*f) != bits(b.*f))
            return ::testing::AssertionFailure() << "a double field differs: " << a.*f << " / " << b.*f;
    if (a.id != b.id || a.Color != b.Color || a.interpolatedPoint != b.interpolatedPoint)
        return ::testing::AssertionFailure() << "id, colour or flag differs";
    return ::testing::AssertionSuccess();
}

// A point as the link appends it at index i.
TTestPoint recorded(int i)
{
    TTestPoint p;
    p.id = i;
    p.Force = 1000.0 * std::sin(i * 0.01);
    p.Position = i * 0.001;
    p.Extens = i * 1e-5;
    p.Time = i * 0.0002;
    p.TimeInterpolated = i * 0.02;
    p.Freal = p.Force;
    p.Xreal = p.Position;
    return p;
}

void expectStored(const PointStore& store, const std::vector<TTestPoint>& expected)
{
    ASSERT_EQ(store.size(), int(expected.size()));
    for (int i = 0; i < store.size(); ++i)
        ASSERT_TRUE(sameBits(store[i], expected[std::size_t(i)])) << "point " << i;
    int i = 0;
    for (const TTestPoint& p : store)
        ASSERT_TRUE(sameBits(p, expected[std::size_t(i++)])) << "iterated point " << i - 1;
    EXPECT_EQ(i, store.size());
}

} // namespace

// Fields kept only once some point differs from what they would be derived as: whichever
// point first differs (the first, one past a block, the last) and whatever it holds, every
// point reads back exactly as appended, before and after it.
TEST(PointStore, EveryFieldReadsBackBitForBitWhereverItFirstDiffers)
{
    const double nan = std::bit_cast<double>(std::uint64_t(0x7ff8000000000123));
    struct Case {
        const char* name;
        std::function<void(TTestPoint&)> change;
    };
    const std::vector<Case> cases = {
        {"id", [](TTestPoint& p) { p.id = -7; }},
        {"interpolated time", [](TTestPoint& p) { p.TimeInterpolated = p.TimeInterpolated + 1e-12; }},
        {"interpolated time -0", [](TTestPoint& p) { p.TimeInterpolated = -0.0; }},
        {"cycle -0", [](TTestPoint& p) { p.Cycle = -0.0; }},
        {"cycle NaN", [nan](TTestPoint& p) { p.Cycle = nan; }},
        {"force as appended", [](TTestPoint& p) { p.Freal = p.Force * 2.0; }},
        {"force -0 against +0", [](TTestPoint& p) { p.Force = -0.0; p.Freal = 0.0; }},
        {"position as appended", [](TTestPoint& p) { p.Xreal = std::numeric_limits<double>::infinity(); }},
        {"colour", [](TTestPoint& p) { p.Color = 0x00ff8040; }},
        {"interpolated flag", [](TTestPoint& p) { p.interpolatedPoint = true; }},
    };
    const int n = 2 * BlockArray<double>::kBlock + 100;
    for (const Case& c : cases) {
        for (int at : {0, BlockArray<double>::kBlock + 1, n - 1}) {
            SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(at));
            PointStore store;
            std::vector<TTestPoint> expected;
            for (int i = 0; i < n; ++i) {
                TTestPoint p = recorded(i);
                if (i == at || i == at + 3)
                    c.change(p);
                store.push_back(p);
                expected.push_back(p);
            }
            expectStored(store, expected);
        }
    }
}

// An exact reserve that is not a whole number of blocks, outgrown, reserved again and outgrown
// again, with a field kept from the middle on: nothing is lost or moved.
TEST(PointStore, GrowsPastAnExactReserve)
{
    const int block = BlockArray<double>::kBlock;
    PointStore store;
    std::vector<TTestPoint> expected;
    auto add = [&](int count) {
        for (int k = 0; k < count; ++k) {
            TTestPoint p = recorded(int(expected.size()));
            if (expected.size() >= 1000)
                p.Cycle = double(expected.size() % 7);
            store.push_back(p);
            expected.push_back(p);
        }
    };
    store.reserve(block + 5);
    add(block + 5);
    add(3 * block); // past the reserve
    store.reserve(int(expected.size()) + 10);
    store.reserve(3); // smaller than the points held: nothing changes
    add(block / 2);
    expectStored(store, expected);
}

// The curve on top of the store: a loaded point keeps every field it was stored with, a
// recorded one answers the derived ones.
TEST(PointStore, CurvesAnswerStoredAndDerivedFields)
{
    TLineSeriesEXT curve;
    curve.Add_FPT(10.0, 1.0, 0.5, 0.0, 0.1);
    curve.Add_FPT(20.0, 2.0, 0.7, 0.0, 0.2);
    TTestPoint stored = curve.getPoint(1);
    stored.Freal = 19.5;
    stored.Color = 255;
    stored.interpolatedPoint = true;
    stored.TimeInterpolated = 9.0;
    stored.id = 40; // becomes the index
    curve.AddStoredPoint(stored);
    curve.Add_FPT(30.0, 3.0, 0.9, 2.0, 0.3);

    EXPECT_TRUE(sameBits(curve.getPoint(0), TTestPoint{0, 10.0, 1.0, 0.1, 0.5, 0.0, 0.0, 10.0, 1.0, 0, false}));
    EXPECT_TRUE(sameBits(curve.getPoint(2), TTestPoint{2, 20.0, 2.0, 0.2, 0.7, 9.0, 0.0, 19.5, 2.0, 255, true}));
    EXPECT_TRUE(sameBits(curve.getPoint(3), TTestPoint{3, 30.0, 3.0, 0.3, 0.9, 3 * 0.02, 2.0, 30.0, 3.0, 0, false}));
}
