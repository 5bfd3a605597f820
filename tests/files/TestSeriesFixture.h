#pragma once

// A test series of 20 curves as the files must keep it: every sample profile in metric and in
// imperial units, every settings field, odd numbers, repeated readings, empty and one-point
// curves; and the field-by-field comparisons the round trips use.

#include "files/TestDataFiles.h"
#include "model/TLineSeriesEXT.h"
#include "platform/BinaryBlock.h"

#include <QDateTime>
#include <QFile>
#include <QtEndian>
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <memory>
#include <vector>

namespace testseries {

constexpr int kCurves = 20;

inline int pointCountOf(int c)
{
    static const int counts[] = {0, 1, 2, 3, 7, 250, 31, 64, 5, 120};
    return counts[c % 10] + (c >= 10 ? 11 : 0);
}

inline void fillSample(TSample& s, int c)
{
    const bool imperial = (c / 6) % 2 == 1;
    s.setEnglishUnits(imperial);
    const double k = imperial ? 1.0 / 25.4 : 1.0;  // sizes entered in the sample's unit
    s.setLength((50.0 + c) * k);
    switch (c % 6) {
    case 0:  // rectangular bar
        s.setWidth(10.125 * k);
        s.setThickness((4.0 + 0.001 * c) * k);
        break;
    case 1:  // round bar
        s.setSampleType(TSample::kRound);
        s.setDiameter((8.0 + 0.1 * c) * k);
        break;
    case 2:  // round tube
        s.setSampleType(TSample::kRoundTube);
        s.setDiameter(20.0 * k);
        s.setWidth((16.0 - 0.1 * c) * k);
        break;
    case 3:  // rectangular tube
        s.setSampleType(TSample::kRectangularTube);
        s.setWidth(40.0 * k);
        s.setThickness(20.0 * k);
        s.setDiameter((2.0 + 0.01 * c) * k);
        break;
    case 4:  // width by length slab
        s.setSampleType(TSample::kWidthByLength);
        s.setWidth((100.0 + c) * k);
        break;
    default:  // custom area
        s.setSampleType(TSample::kCustomArea);
        s.setArea(imperial ? 0.25 + 0.01 * c : 33.3 + c);
        break;
    }
    s.Area();  // stores the cross-section of the profile
    s.setMaterial(QStringLiteral("Stahl S355 \u00e4\u00f8 #%1").arg(c));
}

inline std::unique_ptr<TLineSeriesEXT> makeCurve(int c)
{
    auto curve = std::make_unique<TLineSeriesEXT>(nullptr, 0);
    TInfoCenter* info = curve->InfoCenter();
    fillSample(*info->Sample(), c);

    TZTestingSettings* s = info->TestingSettings();
    s->setDelta(0.5 + c);
    s->setFlimit(10000.0 / (c + 3));
    s->setPreLoad(0.1 * c);
    s->setPosLimit(123.456 + c);
    s->setSpeed(c % 2 ? 0.3 : 50.0 / 7.0);
    s->setMethod(QStringLiteral("ISO 6892-1 method %1").arg(c));
    s->setCycles(c);
    s->setHardness(c % 3 ? 12.5 + c : c);
    s->setNotes(QStringLiteral("notes; \"quoted\" <tag> & %1").arg(c));
    s->setStartTime(c == 0 ? QDateTime(QDate(2024, 3, 5), QTime(0, 0))
                           : QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)).addSecs(c * 3671));
    s->setTester(QStringLiteral("Tester M\u00fcller"));
    s->setCustomer(QStringLiteral("Customer %1").arg(c));
    s->setOrderNo(QStringLiteral("A%1").arg(c));
    info->Machine()->setFirmware(QStringLiteral("Z-2.%1 ZPM").arg(c));

    curve->setSeriesName(QStringLiteral("P-%1").arg(c + 1));
    curve->setColor(QColor((17 * c) % 256, 255 - 9 * c, (c * 53) % 256));
    curve->setPenwidth(1 + c % 4);

    const bool imperial = info->Sample()->EnglishUnits();
    curve->setEnglishUnits(imperial);
    const int n = pointCountOf(c);
    for (int i = 0; i < n; ++i) {
        const double force = 1000.0 * std::sin(i * 0.05 + c) + i * 0.001 - 3e-9 * c;
        const double pos = i * 0.013 + 1e-7 * c;
        const double time = i * 0.02 + c * 0.001;
        const double cycle = c % 3 ? 0.0 : i * 0.5;
        const double ext = i * 1e-5 - 1e-300;
        curve->Add_FPT(force, pos, time, cycle, ext);
    }
    // A repeated reading as stored points keep it (a file written by another tool may hold it).
    if (n >= 3) {
        TTestPoint last = curve->getPoint(curve->PointsCount() - 1);
        last.TimeInterpolated = curve->PointsCount() * 0.02;
        curve->AddStoredPoint(last);
    }
    if (curve->PointsCount() > 5) {
        for (const auto& [name, id, units] :
             {std::tuple{QStringLiteral("Fmax"), 2, QStringLiteral("[N]")},
              std::tuple{QStringLiteral("Rp0.2"), 5, QStringLiteral("[mm]")}}) {
            auto marker = TPosMarker::CreateEmptyMarker();
            marker->MarkerName = name;
            marker->Point = curve->getPoint(id);
            marker->Val = marker->Point.Position;
            marker->Units = units;
            curve->PosMarkerDict()[name] = std::move(marker);
        }
    }
    return curve;
}

inline std::vector<std::unique_ptr<TLineSeriesEXT>> makeSeries(int count = kCurves)
{
    std::vector<std::unique_ptr<TLineSeriesEXT>> series;
    for (int c = 0; c < count; ++c)
        series.push_back(makeCurve(c));
    return series;
}

inline std::vector<const TLineSeriesEXT*> pointers(
    const std::vector<std::unique_ptr<TLineSeriesEXT>>& series)
{
    std::vector<const TLineSeriesEXT*> out;
    for (const auto& c : series)
        out.push_back(c.get());
    return out;
}

inline bool sameBits(double a, double b)
{
    return std::bit_cast<quint64>(a) == std::bit_cast<quint64>(b);
}

// Every point value bit for bit, and the derived values a loaded point gets.
inline void expectSamePoints(const TLineSeriesEXT& a, const TLineSeriesEXT& b)
{
    ASSERT_EQ(a.PointsCount(), b.PointsCount()) << a.SeriesName().toStdString();
    for (int i = 0; i < a.PointsCount(); ++i) {
        const TTestPoint p = a.getPoint(i);
        const TTestPoint q = b.getPoint(i);
        ASSERT_TRUE(sameBits(p.Force, q.Force) && sameBits(p.Position, q.Position) &&
                    sameBits(p.Time, q.Time) && sameBits(p.Cycle, q.Cycle) &&
                    sameBits(p.Extens, q.Extens))
            << "point " << i;
        ASSERT_EQ(p, q) << "point " << i;
    }
}

// The sample's stored sizes (mm, mm²), material and profile.
inline void expectSameSample(const TSample& a, const TSample& b)
{
    const TSampleInfos x = a.SampleInfos();
    const TSampleInfos y = b.SampleInfos();
    EXPECT_EQ(x.Length, y.Length);
    EXPECT_EQ(x.Diameter, y.Diameter);
    EXPECT_EQ(x.Thickness, y.Thickness);
    EXPECT_EQ(x.Width, y.Width);
    EXPECT_EQ(x.Cross_Section, y.Cross_Section);
    EXPECT_EQ(a.MetricArea(), b.MetricArea());
    EXPECT_EQ(a.Material(), b.Material());
    EXPECT_EQ(a.SampleType(), b.SampleType());
}

inline void expectSameSettings(const TZTestingSettings& a, const TZTestingSettings& b)
{
    EXPECT_EQ(a.Delta(), b.Delta());
    EXPECT_EQ(a.Flimit(), b.Flimit());
    EXPECT_EQ(a.PreLoad(), b.PreLoad());
    EXPECT_EQ(a.PosLimit(), b.PosLimit());
    EXPECT_EQ(a.Speed(), b.Speed());
    EXPECT_EQ(a.Method(), b.Method());
    EXPECT_EQ(a.Cycles(), b.Cycles());
    EXPECT_EQ(a.Hardness(), b.Hardness());
    EXPECT_EQ(a.Notes(), b.Notes());
    EXPECT_EQ(a.StartTime(), b.StartTime());
    EXPECT_EQ(a.Tester(), b.Tester());
    EXPECT_EQ(a.PartNo(), b.PartNo());
    EXPECT_EQ(a.Customer(), b.Customer());
    EXPECT_EQ(a.OrderNo(), b.OrderNo());
}

// A curve read back as it was written: points, sample, settings, firmware, name and colour.
inline void expectSameCurve(const TLineSeriesEXT& a, const TLineSeriesEXT& b)
{
    expectSamePoints(a, b);
    expectSameSample(*a.InfoCenter()->Sample(), *b.InfoCenter()->Sample());
    expectSameSettings(*a.InfoCenter()->TestingSettings(), *b.InfoCenter()->TestingSettings());
    EXPECT_EQ(a.InfoCenter()->Machine()->Firmware(), b.InfoCenter()->Machine()->Firmware());
    EXPECT_EQ(b.SeriesName(), a.SeriesName());
    EXPECT_EQ(b.Color(), a.Color());
}

// ---- bytes written by hand -------------------------------------------------------------------

inline QByteArray le32(qint32 v)
{
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

inline QByteArray le64(double v)
{
    QByteArray b(8, '\0');
    qToLittleEndian(std::bit_cast<quint64>(v), b.data());
    return b;
}

// A short string in its slot: length byte, the characters, zeros (or the given filler).
inline QByteArray shortString(const QByteArray& text, int capacity, char filler = '\0')
{
    QByteArray b(1 + capacity, filler);
    b[0] = char(text.size());
    b.replace(1, text.size(), text);
    return b;
}

// Writes the bytes of a file a test builds or changes.
inline void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// The bytes of a file, none when it cannot be read.
inline QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The older .set layout's settings block is this much longer than the current one's.
constexpr qsizetype kOlderSettingsTail = 88;

inline qint32 int32At(const QByteArray& b, qsizetype at)
{
    return qFromLittleEndian<qint32>(b.constData() + at);
}

// Where each curve block of a .set starts, in the current or the older layout.
inline std::vector<qsizetype> blockStarts(const QByteArray& set, bool older)
{
    std::vector<qsizetype> starts;
    qsizetype at = 8;
    for (qint32 c = 0; c < int32At(set, 4); ++c) {
        starts.push_back(at);
        at += 1305 + 40 * qsizetype(int32At(set, at)) + (older ? kOlderSettingsTail : 0);
    }
    return starts;
}

// A .set of the current layout in the older one: each settings block followed by the tail the
// earlier version wrote, here of the given filler.
inline QByteArray olderLayoutOf(const QByteArray& current, char filler = '\0')
{
    QByteArray older = current.left(8);
    for (const qsizetype at : blockStarts(current, false))
        older += current.mid(at, 1305 + 40 * qsizetype(int32At(current, at))) +
                 QByteArray(kOlderSettingsTail, filler);
    return older;
}

}  // namespace testseries
