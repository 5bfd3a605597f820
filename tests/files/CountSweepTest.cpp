// Every point count of a program-written .set (both layouts) and .bin lowered and raised by a
// few points: no curve read from shifted bytes is ever kept, and the curves before the changed
// count stay. Beside it, the sound files the checks must not refuse: unnamed curves, and a .bin
// with bytes after a block that reads as written.
#include "TestSeriesFixture.h"

#include "files/TestDataFiles.h"
#include "model/TLineSeriesEXT.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <limits>

using namespace testseries;
using TestDataFiles::LoadResult;
using TestDataFiles::SetLayout;
using Outcome = TestDataFiles::LoadResult::Outcome;

namespace {

constexpr int kChanges[] = {-50, -5, -2, -1, 1, 2, 5, 50};

class CountSweep : public ::testing::Test {
protected:
    // A curve as the program writes it into a .bin, and that file read back.
    struct WrittenBin {
        QByteArray bytes;
        LoadResult intact;
    };
    WrittenBin writtenBin(const TLineSeriesEXT& curve)
    {
        const QString written = dir.filePath(QStringLiteral("written.bin"));
        EXPECT_EQ(TestDataFiles::SaveAsBin(written, &curve), QString());
        WrittenBin bin{bytesOf(written), TestDataFiles::LoadBinFile(written)};
        EXPECT_TRUE(bin.intact.ok()) << bin.intact.ErrorMessage.toStdString();
        return bin;
    }

    QString write(const QByteArray& bytes, const char* name)
    {
        const QString path = dir.filePath(QString::fromLatin1(name));
        writeAll(path, bytes);
        return path;
    }

    // Damaged, the curves before `curve` kept as the intact file gives them (name and every
    // point), none after, and the message naming the curve.
    static void expectCurvesBefore(const LoadResult& r, const LoadResult& intact, std::size_t curve,
                                   const QString& where)
    {
        EXPECT_EQ(r.Status, Outcome::Damaged);
        EXPECT_TRUE(r.ErrorMessage.contains(where)) << r.ErrorMessage.toStdString();
        for (std::size_t i = 0; i < r.Curves.size() && i < intact.Curves.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "kept curve " << i + 1);
            EXPECT_EQ(r.Curves[i]->SeriesName(), intact.Curves[i]->SeriesName());
            expectSamePoints(*intact.Curves[i], *r.Curves[i]);
        }
        EXPECT_EQ(r.Curves.size(), curve) << r.ErrorMessage.toStdString();
    }

    // Hundreds of rewrites of small files: in memory where the system offers it.
    QTemporaryDir dir{QDir(QStringLiteral("/dev/shm")).exists()
                          ? QStringLiteral("/dev/shm/utm-count-sweep-XXXXXX")
                          : QDir::tempPath() + QStringLiteral("/utm-count-sweep-XXXXXX")};
};

TEST_F(CountSweep, EveryCountOfAWrittenSetChangedKeepsOnlyTheCurvesBeforeIt)
{
    const auto series = makeSeries();
    const QString written = dir.filePath(QStringLiteral("series.set"));
    ASSERT_EQ(TestDataFiles::SaveAsSet(written, pointers(series)), QString());
    const QByteArray current = bytesOf(written);
    for (const bool older : {false, true}) {
        SCOPED_TRACE(older ? "older layout" : "current layout");
        const QByteArray good = older ? olderLayoutOf(current) : current;
        const auto load = [&](const QByteArray& bytes) {
            const QString path = write(bytes, "swept.set");
            return older ? TestDataFiles::LoadSetFile17(path) : TestDataFiles::LoadSetFile(path);
        };
        const LoadResult intact = load(good);
        ASSERT_TRUE(intact.ok()) << intact.ErrorMessage.toStdString();
        ASSERT_EQ(intact.Curves.size(), std::size_t(kCurves));
        const std::vector<qsizetype> starts = blockStarts(good, older);
        for (std::size_t curve = 0; curve < starts.size(); ++curve) {
            const qint32 n = int32At(good, starts[curve]);
            for (const int change : kChanges) {
                SCOPED_TRACE(testing::Message() << "curve " << curve + 1 << " of " << n
                                                << " points, count changed by " << change);
                QByteArray bytes = good;
                bytes.replace(starts[curve], 4, le32(n + change));
                expectCurvesBefore(load(bytes), intact, curve,
                                   QStringLiteral("curve %1 of %2").arg(curve + 1).arg(kCurves));
            }
        }
    }
}

TEST_F(CountSweep, EveryCountOfAWrittenBinChangedKeepsNothing)
{
    const auto series = makeSeries();
    for (std::size_t curve = 0; curve < series.size(); ++curve) {
        const auto [good, intact] = writtenBin(*series[curve]);
        const qint32 n = int32At(good, 4);
        for (const int change : kChanges) {
            SCOPED_TRACE(testing::Message() << "curve " << curve + 1 << " of " << n
                                            << " points, count changed by " << change);
            QByteArray bytes = good;
            bytes.replace(4, 4, le32(n + change));
            expectCurvesBefore(TestDataFiles::LoadBinFile(write(bytes, "swept.bin")), intact, 0,
                               QStringLiteral("curve 1 of 1"));
        }
    }
}

TEST_F(CountSweep, UnnamedCurvesOfSoundFilesLoadWhole)
{
    auto series = makeSeries();
    for (auto& curve : series)
        curve->setSeriesName(QString());
    const QString set = dir.filePath(QStringLiteral("unnamed.set"));
    ASSERT_EQ(TestDataFiles::SaveAsSet(set, pointers(series)), QString());
    const QByteArray current = bytesOf(set);
    for (const bool older : {false, true}) {
        SCOPED_TRACE(older ? "older layout" : "current layout");
        const QString path = write(older ? olderLayoutOf(current) : current, "unnamed-read.set");
        const LoadResult r = older ? TestDataFiles::LoadSetFile17(path) : TestDataFiles::LoadSetFile(path);
        ASSERT_TRUE(r.ok()) << r.ErrorMessage.toStdString();
        ASSERT_EQ(r.Curves.size(), series.size());
        for (std::size_t i = 0; i < series.size(); ++i) {
            EXPECT_EQ(r.Curves[i]->SeriesName(), QString());
            EXPECT_EQ(r.Curves[i]->PointsCount(), series[i]->PointsCount());
        }
    }
    for (const auto& curve : series) {
        const QString bin = dir.filePath(QStringLiteral("unnamed.bin"));
        ASSERT_EQ(TestDataFiles::SaveAsBin(bin, curve.get()), QString());
        const LoadResult r = TestDataFiles::LoadBinFile(bin);
        ASSERT_TRUE(r.ok()) << r.ErrorMessage.toStdString();
        EXPECT_EQ(r.Curves[0]->InfoCenter()->TestingSettings()->PartNo(), QString());
        EXPECT_EQ(r.Curves[0]->PointsCount(), curve->PointsCount());
    }
}

// Bytes after a sound block that no smaller count could have left (not a whole number of
// points, or ending in no records as written): the curve stays, the file is reported.
TEST_F(CountSweep, BytesAfterTheSoundBlockOfEveryWrittenBinKeepItsCurve)
{
    const auto series = makeSeries();
    for (std::size_t curve = 0; curve < series.size(); ++curve) {
        const auto [good, intact] = writtenBin(*series[curve]);
        const QByteArray tails[] = {QByteArray(1, '\0'), QByteArray(7, '\x55'), QByteArray(39, '\0'),
                                    QByteArray(41, '\xff'), good.mid(4), QByteArray(80, '\xff')};
        for (const QByteArray& tail : tails) {
            SCOPED_TRACE(testing::Message() << "curve " << curve + 1 << ", " << tail.size() << " bytes after it");
            const LoadResult r = TestDataFiles::LoadBinFile(write(good + tail, "tail.bin"));
            EXPECT_EQ(r.Status, Outcome::Damaged);
            EXPECT_TRUE(r.ErrorMessage.contains(
                QStringLiteral("%1 bytes follow the end of its curve").arg(tail.size())))
                << r.ErrorMessage.toStdString();
            ASSERT_EQ(r.Curves.size(), 1u) << r.ErrorMessage.toStdString();
            expectSamePoints(*intact.Curves[0], *r.Curves[0]);
            EXPECT_EQ(r.Curves[0]->InfoCenter()->TestingSettings()->PartNo(),
                      series[curve]->SeriesName());
        }
    }
}

}  // namespace

namespace {

// The other way round: in a .set whose last curve is a long run of zero points and fails
// further on, a block of 0 points ending at the file's end reads as written, and a first curve
// longer by that run would end where it begins. Those zeros hold no record the writer wrote,
// so the first curve stays.
TEST_F(CountSweep, ASoundCurveBeforeALongRunOfZeroPointsStaysWhenTheCurveAfterItFails)
{
    auto series = makeSeries(2);
    auto zeros = std::make_unique<TLineSeriesEXT>(nullptr, 0);
    zeros->setSeriesName(QStringLiteral("zero run"));
    for (int i = 0; i < 200; ++i)
        zeros->AddStoredPoint(TTestPoint{});
    series.push_back(std::move(zeros));
    const QString written = dir.filePath(QStringLiteral("zeros.set"));
    ASSERT_EQ(TestDataFiles::SaveAsSet(written, pointers(series)), QString());
    const QByteArray good = bytesOf(written);
    const LoadResult intact = TestDataFiles::LoadSetFile(written);
    ASSERT_TRUE(intact.ok()) << intact.ErrorMessage.toStdString();
    const qsizetype last = blockStarts(good, false).back();
    // A force no test gives, at the first and the last point of the run.
    for (const qsizetype point : {qsizetype(0), qsizetype(199)}) {
        SCOPED_TRACE(testing::Message() << "point " << point);
        QByteArray bytes = good;
        bytes.replace(last + 4 + 8 * point, 8, le64(std::numeric_limits<double>::infinity()));
        expectCurvesBefore(TestDataFiles::LoadSetFile(write(bytes, "zeros-damaged.set")), intact, 2,
                           QStringLiteral("curve 3 of 3"));
    }
}

}  // namespace
