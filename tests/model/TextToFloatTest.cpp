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
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(TextToFloat(QString::fromLatin1(c.text)), c.value) << c.text;
}
