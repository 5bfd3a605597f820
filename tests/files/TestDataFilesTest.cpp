#include "HandBuiltCurves.h"
#include "TestSeriesFixture.h"
#include "support/FileLimit.h"

#include "files/TestDataFileIO.h"
#include "files/TestDataFiles.h"
#include "model/TLineSeriesEXT.h"
#include "platform/OleDate.h"

#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <stdexcept>

using namespace testseries;
using TestDataFiles::LoadResult;
using TestDataFiles::SetLayout;

namespace {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class TestDataFilesTest : public ::testing::Test {
protected:
    QString file(const QString& name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

// A disk with room for so many bytes: a write that does not fit is taken in part without an
// error, as a file takes it when the disk fills up in the middle; with failHard it takes
// nothing and reports the system's error instead.
class FillingDisk : public QIODevice {
public:
    FillingDisk(qint64 room, bool failHard) : FRoom(room), FFailHard(failHard) { open(WriteOnly); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64 len) override
    {
        if (FFailHard && len > FRoom) {
            setErrorString(QStringLiteral("No space left on device"));
            return -1;
        }
        const qint64 taken = std::min(len, FRoom);
        FRoom -= taken;
        return taken;
    }

private:
    qint64 FRoom;
    bool FFailHard;
};

// .set stores per curve: every point's force, position, time, cycle and extensometer value;
// the sample's stored sizes and area, material and (detected) profile; the firmware; every
// settings field (Delta, Flimit, PreLoad, PosLimit, Speed, Method, Cycles = Hardness, Notes,
// StartTime, Tester, PartNo, Customer, OrderNo); the name (in PartNo) and the colour (as the
// sample's Color text). It stores no markers, pen, scan limits or unit flag.
TEST_F(TestDataFilesTest, SetRoundTripKeepsEveryStoredFieldOfTwentyCurves)
{
    const auto series = makeSeries();
    const QString path = file(QStringLiteral("series.set"));
    ASSERT_EQ(TestDataFiles::SaveAsSet(path, pointers(series)), QString());

    TestDataFiles::LoadOptions options;
    options.EnglishUnits = true;
    const LoadResult loaded = TestDataFiles::LoadSetFile(path, options);
    ASSERT_TRUE(loaded.ok()) << loaded.ErrorMessage.toStdString();
    EXPECT_EQ(loaded.Layout, SetLayout::Current);
    EXPECT_EQ(loaded.StoredCurveCount, kCurves);
    EXPECT_EQ(loaded.FileSize, QFileInfo(path).size());
    ASSERT_EQ(loaded.Curves.size(), std::size_t(kCurves));
    for (int c = 0; c < kCurves; ++c) {
        SCOPED_TRACE(c);
        const TLineSeriesEXT& a = *series[c];
        const TLineSeriesEXT& b = *loaded.Curves[c];
        expectSameCurve(a, b);
        EXPECT_EQ(b.InfoCenter()->Sample()->Color(),
                  QString::number(TestDataFiles::ColorToNumber(a.Color())));
        EXPECT_TRUE(b.Saved());
        EXPECT_TRUE(b.EnglishUnits());  // the machine link's flag, given by the caller
        EXPECT_EQ(b.Chart(), nullptr);
    }
}

// .bin stores the same fields as .set for its one curve, except the colour; the name read
// back is the file's path while PartNo keeps the stored part number.
TEST_F(TestDataFilesTest, BinRoundTripKeepsEveryStoredFieldAndThePartNumber)
{
    const auto series = makeSeries();
    for (int c = 0; c < kCurves; ++c) {
        SCOPED_TRACE(c);
        const TLineSeriesEXT& a = *series[c];
        const QString path = file(QStringLiteral("P-%1.bin").arg(c + 1));
        ASSERT_EQ(TestDataFiles::SaveAsBin(path, &a), QString());
        const LoadResult loaded = TestDataFiles::LoadBinFile(path);
        ASSERT_TRUE(loaded.ok()) << loaded.ErrorMessage.toStdString();
        ASSERT_EQ(loaded.Curves.size(), 1u);
        const TLineSeriesEXT& b = *loaded.Curves[0];
        expectSamePoints(a, b);
        expectSameSample(*a.InfoCenter()->Sample(), *b.InfoCenter()->Sample());
        expectSameSettings(*a.InfoCenter()->TestingSettings(), *b.InfoCenter()->TestingSettings());
        EXPECT_EQ(a.InfoCenter()->Sample()->Color(), b.InfoCenter()->Sample()->Color());
        EXPECT_EQ(a.InfoCenter()->Machine()->Firmware(), b.InfoCenter()->Machine()->Firmware());
        EXPECT_EQ(b.SeriesName(), path);
        EXPECT_EQ(b.InfoCenter()->TestingSettings()->PartNo(), a.SeriesName());
        EXPECT_TRUE(b.Saved());
        EXPECT_FALSE(b.EnglishUnits());
    }
    EXPECT_EQ(TestDataFiles::SaveAsBin(file(QStringLiteral("none.bin")), nullptr), QString());
    EXPECT_FALSE(QFile::exists(file(QStringLiteral("none.bin"))));
}

TEST_F(TestDataFilesTest, SetOfThreeAndZeroPointsHasTheDocumentedSize)
{
    auto a = std::make_unique<TLineSeriesEXT>(nullptr, 0);
    a->Add_FPT(1, 1, 0, 0, 0);
    a->Add_FPT(2, 2, 0.02, 0, 0);
    a->Add_FPT(3, 3, 0.04, 0, 0);
    auto b = std::make_unique<TLineSeriesEXT>(nullptr, 0);
    const std::vector<const TLineSeriesEXT*> curves{a.get(), b.get()};
    const QString path = file(QStringLiteral("two.set"));
    ASSERT_EQ(TestDataFiles::SaveAsSet(path, curves), QString());
    EXPECT_EQ(QFileInfo(path).size(), 2738);
    const LoadResult loaded = TestDataFiles::LoadSetFile(path);
    ASSERT_TRUE(loaded.ok());
    ASSERT_EQ(loaded.Curves.size(), 2u);
    EXPECT_EQ(loaded.Curves[0]->PointsCount(), 3);
    EXPECT_EQ(loaded.Curves[1]->PointsCount(), 0);
}

// ---- hand-built files of each layout ----

TEST_F(TestDataFilesTest, HandBuiltCurrentSetLoadsToItsValues)
{
    const QByteArray bytes = QByteArray("\x03Z-4", 4) + le32(2) +
                             handCurveBlock(false, rectangularSizes()) +
                             handCurveBlock(false, roundSizes());
    const QString path = file(QStringLiteral("hand.set"));
    writeAll(path, bytes);
    for (const auto load : {&TestDataFiles::LoadSetFile, &TestDataFiles::LoadSetFile17}) {
        const LoadResult r = load(path, {});
        ASSERT_TRUE(r.ok()) << r.ErrorMessage.toStdString();
        EXPECT_EQ(r.Layout, SetLayout::Current);  // it ends exactly with the current layout
        ASSERT_EQ(r.Curves.size(), 2u);
        const TLineSeriesEXT& c = *r.Curves[0];
        expectHandCurve(c);
        EXPECT_EQ(c.SeriesName(), QStringLiteral("P-17"));
        EXPECT_EQ(c.Color(), QColor(0, 0, 255));
        EXPECT_TRUE(c.Saved());
        EXPECT_EQ(c.InfoCenter()->Sample()->SampleType(), TSample::kRectangular);
        EXPECT_EQ(c.InfoCenter()->Sample()->MetricArea(), 40.0);
        EXPECT_EQ(r.Curves[1]->InfoCenter()->Sample()->SampleType(), TSample::kRound);
    }
}

TEST_F(TestDataFilesTest, HandBuiltOlderSetLoadsByItsLengthAndDetectsTheProfile)
{
    const QByteArray bytes = QByteArray("\x03Z-4", 4) + le32(2) +
                             handCurveBlock(true, roundSizes()) +
                             handCurveBlock(true, rectangularSizes());
    const QString path = file(QStringLiteral("older.set"));
    writeAll(path, bytes);
    for (const auto load : {&TestDataFiles::LoadSetFile, &TestDataFiles::LoadSetFile17}) {
        const LoadResult r = load(path, {});
        ASSERT_TRUE(r.ok()) << r.ErrorMessage.toStdString();
        EXPECT_EQ(r.Layout, SetLayout::Older);
        ASSERT_EQ(r.Curves.size(), 2u);
        const TLineSeriesEXT& c = *r.Curves[0];
        expectHandCurve(c);
        EXPECT_EQ(c.SeriesName(), QStringLiteral("P-17"));
        // A round sample keeps its area, as with the current layout.
        EXPECT_EQ(c.InfoCenter()->Sample()->SampleType(), TSample::kRound);
        EXPECT_DOUBLE_EQ(c.InfoCenter()->Sample()->MetricArea(), 3.14159 * 25.0);
        // Curves of the earlier version stay unsaved and take no colour from the file.
        EXPECT_FALSE(c.Saved());
        EXPECT_NE(c.Color(), QColor(0, 0, 255));
        EXPECT_EQ(r.Curves[1]->InfoCenter()->Sample()->SampleType(), TSample::kRectangular);
    }
}

TEST_F(TestDataFilesTest, HandBuiltBinKeepsItsPartNumberAndIsNamedByPath)
{
    const QString path = file(QStringLiteral("hand.BIN"));
    writeAll(path, QByteArray("\x03" "b-4", 4) + handCurveBlock(false, rectangularSizes()));
    const LoadResult r = TestDataFiles::LoadFromFile(path);
    ASSERT_TRUE(r.ok()) << r.ErrorMessage.toStdString();
    ASSERT_EQ(r.Curves.size(), 1u);
    const TLineSeriesEXT& c = *r.Curves[0];
    expectHandCurve(c);
    EXPECT_EQ(c.SeriesName(), path);
    EXPECT_EQ(c.InfoCenter()->TestingSettings()->PartNo(), QStringLiteral("P-17"));
    EXPECT_EQ(c.InfoCenter()->Sample()->Color(), QStringLiteral("16711680"));
    EXPECT_TRUE(c.Saved());
}

TEST_F(TestDataFilesTest, HandBuiltOlderBinLoadsPositionsForcesTextsAndTicks)
{
    QByteArray text(354, '\0');
    const auto put = [&](int offset, int next, const QByteArray& value) {
        text.replace(offset, next - offset, shortString(value, next - offset - 1));
    };
    put(0, 21, "PN-4");
    put(21, 72, "old notes");
    put(72, 123, "Operator");
    put(123, 225, "EN 10002");
    put(225, 282, "12.01.2001");
    put(282, 291, "50");
    put(291, 300, "10,5");
    put(300, 309, "0");
    put(309, 354, "2");
    QByteArray bytes = QByteArray("\x03ZP4", 4) + le32(4);
    for (double v : {0.0, 0.1, 0.2, 0.3})  // positions
        bytes += le64(v);
    for (double v : {0.0, 10.0, 20.0, 15.0})  // forces
        bytes += le64(v);
    bytes += text + QByteArray(344, '\x55');
    const QString path = file(QStringLiteral("old.bin"));
    writeAll(path, bytes);

    const LoadResult r = TestDataFiles::LoadBinFile(path);
    ASSERT_TRUE(r.ok()) << r.ErrorMessage.toStdString();
    ASSERT_EQ(r.Curves.size(), 1u);
    const TLineSeriesEXT& c = *r.Curves[0];
    ASSERT_EQ(c.PointsCount(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(c.GetTimeValue(i), 0.02 * i);
        EXPECT_EQ(c.GetCycleValue(i), 0.0);
        EXPECT_EQ(c.GetExtValue(i), 0.0);
    }
    EXPECT_EQ(c.GetForceValue(2), 20.0);
    EXPECT_EQ(c.GetPosValue(3), 0.3);
    const TZTestingSettings& s = *c.InfoCenter()->TestingSettings();
    EXPECT_EQ(s.PartNo(), QStringLiteral("PN-4"));
    EXPECT_EQ(s.Notes(), QStringLiteral("old notes"));
    EXPECT_EQ(s.Tester(), QStringLiteral("Operator"));
    EXPECT_EQ(s.Method(), QStringLiteral("EN 10002"));
    EXPECT_EQ(c.CreationDate(), QStringLiteral("12.01.2001"));
    const TSample& sample = *c.InfoCenter()->Sample();
    EXPECT_EQ(sample.Length(), 50.0);
    EXPECT_EQ(sample.Width(), 10.5);
    EXPECT_EQ(sample.Thickness(), 2.0);
    EXPECT_EQ(sample.SampleType(), TSample::kRectangular);
    EXPECT_EQ(c.SeriesName(), QStringLiteral("old.bin"));
    EXPECT_TRUE(c.Saved());
}

TEST_F(TestDataFilesTest, ExtensionsMatchWhateverTheirCase)
{
    using F = TestDataFiles::Format;
    EXPECT_EQ(TestDataFiles::FormatFromPath(QStringLiteral("X.SET")), F::Set);
    EXPECT_EQ(TestDataFiles::FormatFromPath(QStringLiteral("/a.b/x.Bin")), F::Bin);
    EXPECT_EQ(TestDataFiles::FormatFromPath(QStringLiteral("x.SetX")), F::Setx);
    EXPECT_EQ(TestDataFiles::FormatFromPath(QStringLiteral("x.set.txt")), std::nullopt);
    EXPECT_EQ(TestDataFiles::FormatFromPath(QStringLiteral("/data.set/run")), std::nullopt);

    const auto series = makeSeries(3);
    const QString path = file(QStringLiteral("X.SET"));
    ASSERT_EQ(TestDataFiles::SaveAsSet(path, pointers(series)), QString());
    const LoadResult r = TestDataFiles::LoadFromFile(path);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.Curves.size(), 3u);

    const LoadResult other = TestDataFiles::LoadFromFile(file(QStringLiteral("x.txt")));
    EXPECT_FALSE(other.ok());
    EXPECT_TRUE(other.Curves.empty());
}

// ---- writing safely ----

TEST_F(TestDataFilesTest, FailedWritesNameTheFileAndLeaveThePreviousFileWhole)
{
    const auto series = makeSeries(4);
    const QString path = file(QStringLiteral("kept.set"));
    ASSERT_EQ(TestDataFiles::SaveAsSet(path, pointers(series)), QString());
    const QByteArray before = readAll(path);

    // A write interrupted half-way (here by an error inside the writer).
    const QString interrupted =
        TestDataFiles::WriteThroughSaveFile(path, [](TestDataFiles::BufferedOut& out) {
            out.writeBytes("partial", 7);
            out.flush();
            throw std::runtime_error("disk full");
        });
    EXPECT_TRUE(interrupted.contains(path));
    EXPECT_TRUE(interrupted.contains(QStringLiteral("disk full")));
    EXPECT_EQ(readAll(path), before);

    // A folder that is missing, and a path that is a folder.
    const QString missing = file(QStringLiteral("no/such/folder/x.set"));
    const QString m1 = TestDataFiles::SaveAsSet(missing, pointers(series));
    EXPECT_TRUE(m1.contains(missing)) << m1.toStdString();
    EXPECT_FALSE(QFile::exists(missing));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.bin")));
    const QString m2 = TestDataFiles::SaveAsBin(file(QStringLiteral("folder.bin")), series[1].get());
    EXPECT_TRUE(m2.contains(file(QStringLiteral("folder.bin")))) << m2.toStdString();

    // Nothing is left behind beside the file.
    const QStringList left = QDir(dir.path()).entryList(QDir::Files);
    EXPECT_EQ(left, QStringList{QStringLiteral("kept.set")});
}

// A disk that fills up in the middle of a save: the message says how much was written of
// how much, not the empty error text of a device that took part of a block.
TEST_F(TestDataFilesTest, AShortWriteSaysHowMuchOfTheFileWasWritten)
{
    const qint64 mib = 1 << 20;
    const struct {
        qint64 room;
        bool failHard;
        qint64 handed;
        QString reason;
    } cases[] = {
        {mib + mib / 2, false, 3 * mib,
         QStringLiteral("only 1572864 of 3145728 bytes were written; is the disk full?")},
        {0, false, 100, QStringLiteral("only 0 of 100 bytes were written; is the disk full?")},
        {10, true, 100, QStringLiteral("No space left on device")},
        {100, false, 100, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason.toStdString());
        FillingDisk disk(c.room, c.failHard);
        const QString reason = TestDataFiles::WriteToDevice(disk, [&](TestDataFiles::BufferedOut& out) {
            const QByteArray chunk(4096, 'x');
            for (qint64 left = c.handed; left > 0; left -= chunk.size())
                out.writeBytes(chunk.constData(), std::size_t(std::min<qint64>(left, chunk.size())));
        });
        EXPECT_EQ(reason, c.reason);
    }
    const QString message = TestDataFiles::SaveFailedMessage(
        file(QStringLiteral("a.set")), QStringLiteral("only 0 of 100 bytes were written; is the disk full?"));
    EXPECT_TRUE(message.contains(QStringLiteral("Error: only 0 of 100 bytes"))) << message.toStdString();
}

// The same on a real file: a limit on the file's size makes the system take a write in part
// and refuse the rest, as a disk that fills up does. The previous file stays whole.
TEST_F(TestDataFilesTest, AFileThatCannotGrowSaysHowMuchWasWrittenAndKeepsThePreviousFile)
{
    const auto series = makeSeries(4);
    const QString path = file(QStringLiteral("kept.set"));
    ASSERT_EQ(TestDataFiles::SaveAsSet(path, pointers(series)), QString());
    const QByteArray before = readAll(path);
    ASSERT_GT(before.size(), 4096);

    QString message;
    {
        ScopedFileSizeLimit full(2048);
        message = TestDataFiles::SaveAsSet(path, pointers(series));
    }

    EXPECT_TRUE(message.contains(path)) << message.toStdString();
    EXPECT_TRUE(message.contains(
        QStringLiteral("only 2048 of %1 bytes were written; is the disk full?").arg(before.size())))
        << message.toStdString();
    EXPECT_EQ(readAll(path), before);
}

}  // namespace
