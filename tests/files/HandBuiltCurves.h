#pragma once

// Curve blocks of the .set and .bin layouts built byte by byte, as files of earlier versions
// and other writers hold them, and the values every such curve must read back to.

#include "TestSeriesFixture.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QString>
#include <QTime>
#include <gtest/gtest.h>

namespace testseries {

// A curve block of the current layout: 3 points, a sample with the colour blue (or the given
// colour text), and settings with every field; the settings block may be the older, longer one
// (with filler in its unread tail).
inline QByteArray handCurveBlock(bool olderSettings, const QByteArray& sampleSizes,
                                 const QByteArray& colour = "16711680")
{
    QByteArray b = le32(3);
    for (double v : {1.5, 2.5, -3.5})  // forces
        b += le64(v);
    for (double v : {0.0, 0.25, 0.5})  // positions
        b += le64(v);
    for (double v : {0.0, 0.02, 0.04})  // times
        b += le64(v);
    for (double v : {7.0, 8.0, 9.0})  // cycles
        b += le64(v);
    for (double v : {0.001, 0.002, 0.003})  // extensometer
        b += le64(v);
    // TSampleInfos: sizes, material, colour, padding
    b += sampleSizes;
    b += shortString("Steel", 128, 'x');
    b += shortString(colour, 128);  // blue: 0x00BBGGRR
    b += QByteArray(6, '\0');
    // TMachineInfos
    b += shortString("Z-2.3", 20);
    // TTestingSettingsInfo
    QByteArray s;
    s += le64(1.0) + le64(5000.0) + le64(2.0) + le64(100.0) + le64(10.0);
    s += shortString("ISO", 128) + QByteArray(7, '\0');
    s += le64(3.0);
    s += shortString("first notes", 128) + QByteArray(7, '\0');
    s += le64(45356.5);  // 2024-03-05 12:00
    s += shortString("Tester", 128);
    s += shortString("P-17", 128);
    s += shortString("ACME", 255);
    s += shortString("A7", 128);
    s += QByteArray(5, '\0');
    EXPECT_EQ(s.size(), 976);
    if (olderSettings)
        s += QByteArray(88, '\x7f');
    return b + s;
}

inline QByteArray rectangularSizes()  // Length 50, Diameter 0, Thickness 4, Width 10, area 40
{
    return le64(50.0) + le64(0.0) + le64(4.0) + le64(10.0) + le64(40.0);
}

inline QByteArray roundSizes()  // Length 50, Diameter 10, no area stored
{
    return le64(50.0) + le64(10.0) + le64(0.0) + le64(0.0) + le64(0.0);
}

inline void expectHandCurve(const TLineSeriesEXT& c)
{
    ASSERT_EQ(c.PointsCount(), 3);
    EXPECT_EQ(c.GetForceValue(2), -3.5);
    EXPECT_EQ(c.GetPosValue(1), 0.25);
    EXPECT_EQ(c.GetTimeValue(2), 0.04);
    EXPECT_EQ(c.GetCycleValue(0), 7.0);
    EXPECT_EQ(c.GetExtValue(2), 0.003);
    EXPECT_EQ(c.getPoint(2).TimeInterpolated, 0.04);
    const TZTestingSettings& s = *c.InfoCenter()->TestingSettings();
    EXPECT_EQ(s.Delta(), 1.0);
    EXPECT_EQ(s.Flimit(), 5000.0);
    EXPECT_EQ(s.PreLoad(), 2.0);
    EXPECT_EQ(s.PosLimit(), 100.0);
    EXPECT_EQ(s.Speed(), 10.0);
    EXPECT_EQ(s.Method(), QStringLiteral("ISO"));
    EXPECT_EQ(s.Cycles(), 3.0);
    EXPECT_EQ(s.Notes(), QStringLiteral("first notes"));
    EXPECT_EQ(s.StartTime(), QDateTime(QDate(2024, 3, 5), QTime(12, 0)));
    EXPECT_EQ(s.Tester(), QStringLiteral("Tester"));
    EXPECT_EQ(s.PartNo(), QStringLiteral("P-17"));
    EXPECT_EQ(s.Customer(), QStringLiteral("ACME"));
    EXPECT_EQ(s.OrderNo(), QStringLiteral("A7"));
    EXPECT_EQ(c.InfoCenter()->Machine()->Firmware(), QStringLiteral("Z-2.3"));
    EXPECT_EQ(c.InfoCenter()->Sample()->Material(), QStringLiteral("Steel"));
}

}  // namespace testseries
