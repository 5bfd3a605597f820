/*
 * Checks conversion in both directions between QDateTime and a day count from 1899-12-30 midnight,
 * whose fraction is the time of day. It also covers rounding to milliseconds, values before that
 * epoch, and values that cannot be a date.
 */
#include "platform/OleDate.h"

#include <gtest/gtest.h>
#include <limits>

TEST(OleDate, ConvertsBothWays)
{
    const struct {
        QDateTime dateTime;
        double ole;
    } cases[] = {
        {QDateTime(QDate(1899, 12, 30), QTime(0, 0)), 0.0},
        {QDateTime(QDate(2024, 1, 1), QTime(12, 0)), 45292.5},
        {QDateTime(QDate(1900, 1, 1), QTime(6, 0)), 2.25},
        {QDateTime(QDate(1899, 12, 29), QTime(6, 0)), -1.25},  // fraction runs forward before the epoch
        {QDateTime(QDate(1899, 12, 28), QTime(18, 0)), -2.75},
        {QDateTime(QDate(2023, 6, 15), QTime(8, 30, 15, 250)), 45092.0 + (8 * 3600 + 30 * 60 + 15.25) / 86400.0},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(OleDate::fromDateTime(c.dateTime), c.ole) << c.ole;
        EXPECT_EQ(OleDate::toDateTime(c.ole), c.dateTime) << c.ole;
    }
}

TEST(OleDate, RoundsToMillisecondsAndRefusesValuesOutOfRange)
{
    // Just below midnight rounds up to the next day, on either side of the epoch.
    EXPECT_EQ(OleDate::toDateTime(45292.0 - 1e-10), QDateTime(QDate(2024, 1, 1), QTime(0, 0)));
    // Day -1 plus a fraction just under one: the time rounds up to midnight, and that carries into
    // the next day, 1899-12-30.
    EXPECT_EQ(OleDate::toDateTime(-1.0 - (1.0 - 1e-10)), QDateTime(QDate(1899, 12, 30), QTime(0, 0)));
    // -0.5 and 0.5 are the same moment.
    EXPECT_EQ(OleDate::toDateTime(-0.5), QDateTime(QDate(1899, 12, 30), QTime(12, 0)));

    EXPECT_FALSE(OleDate::toDateTime(std::numeric_limits<double>::quiet_NaN()).isValid());
    EXPECT_FALSE(OleDate::toDateTime(std::numeric_limits<double>::infinity()).isValid());
    // Values too large or too small for a date give an invalid QDateTime, as NaN and infinity do.
    EXPECT_FALSE(OleDate::toDateTime(1e300).isValid());
    EXPECT_FALSE(OleDate::toDateTime(-1e12).isValid());
    EXPECT_TRUE(OleDate::toDateTime(2958465.5).isValid());  // 9999-12-31 12:00
    // An invalid QDateTime converts to the epoch value 0.0.
    EXPECT_EQ(OleDate::fromDateTime(QDateTime()), 0.0);
}
