/*
 * Tests CurveThinner, which keeps a drawable copy of a long x/y curve. It cuts the curve into
 * buckets of consecutive points and keeps from each bucket only its first and last points and its
 * x and y extremes, in point order. Up to kMaxBuckets points the bucket size is 1 and the curve is
 * drawn whole; beyond that, bucketSizeFor picks a larger size. The copy built by assign must equal
 * the one grown by appending the same points in chunks, and expectFaithful checks every result
 * against the raw data.
 */
#include "platform/CurveThinner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace {

using Point = CurveThinner::Point;

// Reduces a display copy to the source indexes it kept, for comparison with the expected lists.
std::vector<std::size_t> indexesOf(const std::vector<Point>& points)
{
    std::vector<std::size_t> out;
    for (const Point& p : points)
        out.push_back(p.index);
    return out;
}

// Checks the display copy against the raw curve: every drawn point is a real point, in
// point order, and each bucket keeps its first, last and extreme points.
void expectFaithful(const std::vector<double>& x, const std::vector<double>& y,
                    const std::vector<Point>& display, std::size_t bucket)
{
    ASSERT_FALSE(display.empty());
    for (std::size_t i = 0; i < display.size(); ++i) {
        const Point& p = display[i];
        ASSERT_LT(p.index, x.size());
        ASSERT_EQ(p.x, x[p.index]);
        ASSERT_EQ(p.y, y[p.index]);
        if (i > 0) {
            ASSERT_LT(display[i - 1].index, p.index) << "point order lost at " << i;
        }
    }
    // Walks the buckets in step with the display: d advances through the kept points whose index
    // falls in the current bucket, and the last bucket may be shorter than the others.
    std::size_t d = 0;
    for (std::size_t start = 0; start < x.size(); start += bucket) {
        const std::size_t end = std::min(x.size(), start + bucket);
        std::vector<std::size_t> kept;
        while (d < display.size() && display[d].index < end)
            kept.push_back(display[d++].index);
        ASSERT_FALSE(kept.empty());
        EXPECT_EQ(kept.front(), start);
        EXPECT_EQ(kept.back(), end - 1);
        // The kept points are first, last, x minimum, x maximum, y minimum and y maximum, so six
        // at most when none coincide.
        EXPECT_LE(kept.size(), 6u);
        auto has = [&](double v, const std::vector<double>& axis) {
            return std::any_of(kept.begin(), kept.end(), [&](std::size_t k) { return axis[k] == v; });
        };
        const auto xs = std::minmax_element(x.begin() + std::ptrdiff_t(start), x.begin() + std::ptrdiff_t(end));
        const auto ys = std::minmax_element(y.begin() + std::ptrdiff_t(start), y.begin() + std::ptrdiff_t(end));
        EXPECT_TRUE(has(*xs.first, x) && has(*xs.second, x)) << "x extremes of bucket at " << start;
        EXPECT_TRUE(has(*ys.first, y) && has(*ys.second, y)) << "y extremes of bucket at " << start;
    }
    // Every display point has been matched to some bucket.
    EXPECT_EQ(d, display.size());
}

}  // namespace

TEST(CurveThinner, KeepsFirstLastAndExtremesOfOneBucketInOrder)
{
    struct Case {
        const char* name;
        std::vector<Point> candidates;
        std::vector<std::size_t> kept;
    };
    // In "loop", x runs 0,5,2,1,3,2 and y runs 0,1,9,-3,3,2. Index 0 is first and the x minimum, 1
    // is the x maximum, 2 the y maximum, 3 the y minimum and 5 the last, so only index 4 goes. In
    // "flat" every value ties and the earliest wins, which leaves just first and last.
    const std::vector<Case> cases = {
        // A return: x goes out to 5 and back, y peaks and dips in between.
        {"loop", {{0, 0, 0}, {1, 5, 1}, {2, 2, 9}, {3, 1, -3}, {4, 3, 3}, {5, 2, 2}}, {0, 1, 2, 3, 5}},
        // Zig-zag with equal levels: the earliest extreme is kept, the rest of the teeth go.
        {"zigzag", {{0, 0, 0}, {1, 1, 1}, {2, 2, 0}, {3, 3, 1}, {4, 4, 0}, {5, 5, 0.5}}, {0, 1, 5}},
        {"single", {{7, 1, 1}}, {7}},
        {"flat", {{0, 1, 1}, {1, 1, 1}, {2, 1, 1}}, {0, 2}},
    };
    for (const Case& c : cases) {
        std::vector<Point> out;
        CurveThinner::thinInto(c.candidates, out);
        EXPECT_EQ(indexesOf(out), c.kept) << c.name;
    }
}

TEST(CurveThinner, SmallCurvesAreDrawnWhole)
{
    std::vector<double> x(CurveThinner::kMaxBuckets), y(CurveThinner::kMaxBuckets);
    for (std::size_t i = 0; i < x.size(); ++i) {
        x[i] = double(i % 7);
        y[i] = std::sin(double(i));
    }
    CurveThinner thinner;
    thinner.assign(x, y);
    // Exactly kMaxBuckets points still fit one point per bucket.
    EXPECT_EQ(thinner.bucketSize(), 1u);
    EXPECT_EQ(thinner.display().size(), x.size());

    thinner.append(std::vector<double>{1.0}, std::vector<double>{2.0});
    // One point more raises the bucket size to 2.
    EXPECT_EQ(thinner.bucketSize(), 2u);
    EXPECT_EQ(thinner.sourceCount(), x.size() + 1);
}

TEST(CurveThinner, HysteresisLoopKeepsEveryTurnExact)
{
    // Five load/unload cycles, each a loop that returns in x, 400 000 points.
    const std::size_t n = 400000;
    std::vector<double> x(n), y(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = 5 * 2 * std::numbers::pi * double(i) / double(n);
        x[i] = 2 + 1.5 * std::sin(t) + 1e-6 * double(i);
        y[i] = 100 * std::sin(t + 0.6) + 10 * std::sin(40 * t);
    }
    CurveThinner thinner;
    thinner.assign(x, y);
    const auto display = thinner.display();
    EXPECT_EQ(thinner.bucketSize(), CurveThinner::bucketSizeFor(n));
    // The display holds no more than six points per bucket.
    EXPECT_LE(display.size(), 6 * CurveThinner::kMaxBuckets);
    EXPECT_GT(display.size(), CurveThinner::kMaxBuckets);
    expectFaithful(x, y, display, thinner.bucketSize());
}

TEST(CurveThinner, ZigZagKeepsBothLevelsAndASingleSpike)
{
    const std::size_t n = 100000;
    std::vector<double> x(n), y(n);
    for (std::size_t i = 0; i < n; ++i) {
        x[i] = double(i);
        y[i] = (i % 2) ? 1.0 : -1.0;
    }
    // This single high y is the y maximum of its bucket, so it must survive thinning.
    y[54321] = 50;  // a lone spike in the middle of a bucket
    CurveThinner thinner;
    thinner.assign(x, y);
    const auto display = thinner.display();
    expectFaithful(x, y, display, thinner.bucketSize());
    EXPECT_TRUE(std::any_of(display.begin(), display.end(), [](const Point& p) { return p.index == 54321; }));
}

TEST(CurveThinner, AppendingGivesTheSameCopyAsARebuild)
{
    // The fixed seed makes the random walks and chunk sizes the same on every run.
    std::mt19937 random(42);
    // The sizes cover an empty curve, a single point, both sides of kMaxBuckets and larger curves.
    for (std::size_t n : {std::size_t(0), std::size_t(1), CurveThinner::kMaxBuckets,
                          CurveThinner::kMaxBuckets + 1, std::size_t(3 * 8192 * 4 + 17),
                          std::size_t(250000)}) {
        std::vector<double> x(n), y(n);
        std::normal_distribution<double> noise(0, 1);
        double walk = 0;
        for (std::size_t i = 0; i < n; ++i) {
            walk += noise(random);
            x[i] = std::round(walk);  // many ties, to exercise the earliest-extreme rule
            y[i] = std::round(10 * std::sin(double(i) / 300) + noise(random));
        }
        CurveThinner whole;
        whole.assign(x, y);

        CurveThinner live;
        std::uniform_int_distribution<std::size_t> chunk(1, 3000);
        for (std::size_t at = 0; at < n;) {
            // Chunks of 1 to 3000 points cut the source at random places, so bucket boundaries and
            // bucket-size changes fall inside chunks.
            const std::size_t len = std::min(n - at, chunk(random));
            live.append(std::span(x).subspan(at, len), std::span(y).subspan(at, len));
            at += len;
        }
        EXPECT_EQ(live.bucketSize(), whole.bucketSize()) << n;
        EXPECT_EQ(live.sourceCount(), n);
        EXPECT_TRUE(live.display() == whole.display()) << "n = " << n;
        if (n > 0)
            expectFaithful(x, y, live.display(), live.bucketSize());
    }
}

TEST(CurveThinner, ClearAndUnequalLengths)
{
    CurveThinner thinner;
    // With 3 x values and 2 y values, only the 2 complete points are taken.
    thinner.assign(std::vector<double>{1, 2, 3}, std::vector<double>{4, 5});
    EXPECT_EQ(thinner.sourceCount(), 2u);
    thinner.clear();
    EXPECT_EQ(thinner.sourceCount(), 0u);
    EXPECT_TRUE(thinner.display().empty());
}
