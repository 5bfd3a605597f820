/*
 * Checks that TLocalStats1 keeps every value added under a key in insertion order, reads values
 * back by key and position, and empties on Clear.
 */
#include "model/TLocalStats1.h"

#include <gtest/gtest.h>

TEST(LocalStats, ValuesByKeyInInsertionOrder)
{
    TLocalStats1 stats;
    stats.addParamValue(QStringLiteral("TEA"), 10.5);
    stats.addParamValue(QStringLiteral("A"), 1.0);
    // A repeated key appends rather than replaces, so TEA holds 10.5, 11.5 and 12.5 at positions
    // 0, 1 and 2.
    stats.addParamValue(QStringLiteral("TEA"), 11.5);
    stats.addParamValue(QStringLiteral("TEA"), 12.5);

    EXPECT_EQ(stats.getParam(QStringLiteral("TEA"), 0), 10.5);
    EXPECT_EQ(stats.getParam(QStringLiteral("TEA"), 2), 12.5);
    EXPECT_EQ(stats.getParam(QStringLiteral("A"), 0), 1.0);
    // Two entries, not four: the three TEA values share one key.
    ASSERT_EQ(stats.Dict().size(), 2u);
    EXPECT_EQ(stats.Dict().at(QStringLiteral("TEA"))->Count(), 3);

    // Never fails: past the end, negative, unknown key (keys are exact, case included).
    EXPECT_EQ(stats.getParam(QStringLiteral("TEA"), 3), 0.0);
    EXPECT_EQ(stats.getParam(QStringLiteral("TEA"), -1), 0.0);
    EXPECT_EQ(stats.getParam(QStringLiteral("St"), 0), 0.0);
    EXPECT_EQ(stats.getParam(QStringLiteral("tea"), 0), 0.0);
    EXPECT_EQ(stats.Dict().size(), 2u); // reading adds no key

    stats.Clear();
    EXPECT_TRUE(stats.Dict().empty());
    EXPECT_EQ(stats.getParam(QStringLiteral("TEA"), 0), 0.0);
}
