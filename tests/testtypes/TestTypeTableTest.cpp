// The test-type table as the program builds it: which types have their window, and one row
// per type with its own session prefix.
#include "testtypes/TestTypes.h"

#include <gtest/gtest.h>

#include <set>

// The types whose window is built; a new window adds its type here.
TEST(TestTypeTable, TheseTypesHaveTheirWindow)
{
    std::set<TTestType> withWindow;
    const TestTypeTable table = BuildTestTypeTable();
    for (const TestTypeRow& row : table.Rows())
        if (row.HasWindow())
            withWindow.insert(row.Type);
    EXPECT_EQ(withWindow, (std::set<TTestType>{kTensileTest, kConstantForceTest, kHys1Test, kPeelingTest, kISO4674,
                                               kCompressionTest, kEN826, kTAPPIT494, kFrictionTest, kBend1,
                                               kEN12089, kISO14125, kISO178}));
}

TEST(TestTypeTable, HoldsEachTestTypeOnceWithItsOwnSessionPrefix)
{
    const TestTypeTable table = BuildTestTypeTable();
    ASSERT_EQ(table.Rows().size(), 13u);
    std::set<QString> prefixes;
    for (int t = 0; t <= 12; ++t) {
        const TestTypeRow* row = table.Find(TTestType(t));
        ASSERT_NE(row, nullptr) << t;
        EXPECT_TRUE(prefixes.insert(row->SessionPrefix).second) << t;
        EXPECT_FALSE(row->SettingsName.isEmpty()) << t;
        // Exactly one row owns each button; a row without a button has no menu entry either.
        if (!row->Button.isEmpty())
            EXPECT_NE(table.ButtonRow(row->Button), nullptr) << t;
        else
            EXPECT_TRUE(row->MenuItem.isEmpty()) << t;
    }
    EXPECT_EQ(table.Find(TTestType(13)), nullptr);
    // No command selects the tear test: a stored "TESTTYPE" does.
    EXPECT_TRUE(table.Find(kISO4674)->Button.isEmpty());
}
