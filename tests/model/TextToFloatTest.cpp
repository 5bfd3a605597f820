/*
 * Checks that TextToFloat reads numbers from free text with either separator as decimal point and
 * answers 0, instead of failing, on text it cannot read.
 */
#include "model/TextUtils.h"

#include <gtest/gtest.h>

TEST(TextToFloat, ReadsTolerantly)
{
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"R12.5", 12.5}, {"12,5", 12.5}, {"12.5 N", 12.5}, {".5", 0.5},  {"", 0.0},
        {"abc", 0.0},    {"-3,5", -3.5}, {"1e5", 15.0},    {"1-2", 0.0}, {"--5", 0.0},
    };
    // The case "1e5" reading 15 shows that the e is skipped rather than read as an exponent.
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(TextToFloat(QString::fromLatin1(c.text)), c.value) << c.text;
}

// Grouped numbers as a user may paste them from either locale: the last separator is the
// decimal point.
TEST(TextToFloat, SeveralSeparatorsReadTheLastAsDecimalPoint)
{
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"1.234,5", 1234.5}, {"1,234.5", 1234.5}, {"1.234.567", 1234.567}, {"1,2,3", 12.3},
        {".1.5", 1.5},       {"-1.000,25", -1000.25}, {"1.2.", 12.0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(TextToFloat(QString::fromLatin1(c.text)), c.value) << c.text;
}

TEST(TextToFloat, OverflowReadsZero)
{
    // Four hundred nines lie beyond the range of a double, and the expected answer is 0 rather
    // than infinity.
    EXPECT_EQ(TextToFloat(QString(400, QLatin1Char('9'))), 0.0);
}
