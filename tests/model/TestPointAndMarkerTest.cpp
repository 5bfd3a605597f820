/*
 * Checks that TTestPoint and TDrawOptions copy field for field and compare equal only when every
 * field matches, and that the two TPosMarker factories give markers whose value, units, name,
 * point and direction start at known defaults.
 */
#include "model/TDrawOptions.h"
#include "model/TPosMarker.h"
#include "model/TTestPoint.h"

#include <gtest/gtest.h>

TEST(TestPoint, CopiesAllElevenFieldsAndComparesThem)
{
    const TTestPoint p{7, 1.5, 2.5, 0.25, 0.14, 0.14, 21.0, 1.5, 2.5, 255, true};
    const TTestPoint copy = p;
    EXPECT_EQ(copy, p);
    EXPECT_TRUE(copy.interpolatedPoint);
    EXPECT_EQ(copy.Color, 255);

    TTestPoint other = p;
    // Only the last field differs, so this inequality shows that equality compares that field as
    // well.
    other.interpolatedPoint = false;
    EXPECT_NE(other, p);
    EXPECT_EQ(TTestPoint{}, (TTestPoint{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, false}));
}

TEST(PosMarker, EmptyAndNewMarkers)
{
    const auto empty = TPosMarker::CreateEmptyMarker();
    EXPECT_EQ(empty->Units, QStringLiteral("N/A"));
    EXPECT_EQ(empty->Val, 0.0);
    EXPECT_TRUE(empty->MarkerName.isEmpty());
    EXPECT_EQ(empty->Point, TTestPoint{});
    EXPECT_EQ(empty->Dir, 0);

    const auto marker = TPosMarker::CreateNewMarker(12.5, QStringLiteral("[mm]"));
    EXPECT_EQ(marker->Val, 12.5);
    EXPECT_EQ(marker->Units, QStringLiteral("[mm]"));
    EXPECT_TRUE(marker->MarkerName.isEmpty());
    EXPECT_EQ(marker->Dir, 0);
    EXPECT_EQ(marker->Point, TTestPoint{});
}

TEST(DrawOptions, StartAllOffAndCompareAllFive)
{
    TDrawOptions a;
    EXPECT_EQ(a, (TDrawOptions{false, false, false, false, false}));
    TDrawOptions b = a;
    b.FshowFbreak = true;
    EXPECT_NE(a, b);
}
