// Damaged test data files of every format: each gives a message naming the file, yields only
// curves that are whole (equal to the ones written), and never reads outside the file (the
// sanitizer build runs this too).

#include "TestSeriesFixture.h"

#include "files/SetxFile.h"
#include "files/TestDataFileIO.h"
#include "files/TestDataFiles.h"
#include "model/TLineSeriesEXT.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <QDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <future>
#include <random>

using namespace testseries;
using TestDataFiles::LoadResult;
using Outcome = TestDataFiles::LoadResult::Outcome;

namespace {

constexpr int kAny = -1;

// One row of a damage table: check writes damage(good) under dir/name, loads it with LoadFromFile
// and expects a failed load with this outcome, a message holding the path and, unless wholeCurves
// is kAny, exactly that many leading curves equal to the written ones.
struct Damage {
    const char* what;
    QString name;                                   // file name (its extension picks the reader)
    std::function<QByteArray(QByteArray)> damage;   // from the good file's bytes
    int wholeCurves;                                // curves expected back, kAny for random data
    Outcome outcome;
};

// Seeded, so every run builds the same bytes; each byte is the low eight bits of one mt19937 draw.
QByteArray randomBytes(int n, unsigned seed)
{
    std::mt19937 gen(seed);
    QByteArray b(n, '\0');
    for (char& c : b)
        c = char(gen() & 0xFF);
    return b;
}

// Takes b by value and returns the changed copy, so the good bytes a table row receives stay
// intact for the next row.
QByteArray withInt32(QByteArray b, qsizetype at, qint32 v)
{
    b.replace(at, 4, le32(v));
    return b;
}

class TestDataCorruptionTest : public ::testing::Test {
protected:
    // Three curves from makeCurve(5), (6) and (7) go to the .set and .setx; the .bin holds only
    // the first, since it takes one curve. A failed save stops the test before any damage is
    // tried.
    void SetUp() override
    {
        for (int c : {5, 6, 7})
            curves.push_back(makeCurve(c));
        setPath = dir.filePath(QStringLiteral("good.set"));
        binPath = dir.filePath(QStringLiteral("good.bin"));
        setxPath = dir.filePath(QStringLiteral("good.setx"));
        ASSERT_EQ(TestDataFiles::SaveAsSet(setPath, pointers(curves)), QString());
        ASSERT_EQ(TestDataFiles::SaveAsBin(binPath, curves[0].get()), QString());
        ASSERT_EQ(SetxFile::SaveAsXML(setxPath, pointers(curves)), QString());
    }

    // Gives an empty array when the file cannot be opened, so a missing file shows up as a failed
    // comparison rather than an exception.
    static QByteArray bytesOf(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Bytes of curve block k of the .set (its N at offset 0).
    qsizetype setBlockStart(int k) const
    {
        // The .set starts with eight header bytes, and each curve block is 1305 bytes plus 40 per
        // point. With blocks of 2 and 5 points, block 2 starts at 8 + 1385 + 1505 = 2898.
        qsizetype at = 8;
        for (int i = 0; i < k; ++i)
            at += 1305 + 40 * qsizetype(curves[i]->PointsCount());
        return at;
    }

    // compareNames is false for .bin, whose rows compare only points.
    void check(const Damage& d, const QByteArray& good, bool compareNames)
    {
        SCOPED_TRACE(d.what);
        const QString path = dir.filePath(d.name);
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(d.damage(good));
        }
        const LoadResult r = TestDataFiles::LoadFromFile(path);
        EXPECT_FALSE(r.ok());
        EXPECT_EQ(r.Status, d.outcome);
        EXPECT_TRUE(r.ErrorMessage.contains(path)) << r.ErrorMessage.toStdString();
        if (d.wholeCurves != kAny) {
            ASSERT_EQ(r.Curves.size(), std::size_t(d.wholeCurves)) << r.ErrorMessage.toStdString();
            // When one or two curves survive, the damage lies in the following curve or just after
            // the last good one, and the message must name it in one of those two ways.
            if (d.wholeCurves > 0 && d.wholeCurves < 3) {  // damage inside a curve is named
                EXPECT_TRUE(
                    r.ErrorMessage.contains(QStringLiteral("curve %1").arg(d.wholeCurves + 1)) ||
                    r.ErrorMessage.contains(QStringLiteral("after curve %1").arg(d.wholeCurves)))
                    << r.ErrorMessage.toStdString();
            }
            for (int i = 0; i < d.wholeCurves; ++i) {
                expectSamePoints(*curves[i], *r.Curves[i]);
                if (compareNames) {
                    EXPECT_EQ(r.Curves[i]->SeriesName(), curves[i]->SeriesName());
                }
            }
        }
        // Each row starts without a file left from the row before.
        QFile::remove(path);
    }

    std::vector<std::unique_ptr<TLineSeriesEXT>> curves;
    // Removed with its contents when the fixture is destroyed after each test.
    QTemporaryDir dir;
    QString setPath, binPath, setxPath;
};

TEST_F(TestDataCorruptionTest, DamagedSetFilesLoadOnlyTheCurvesBeforeTheDamage)
{
    const QByteArray good = bytesOf(setPath);
    // Offsets of the second and third curve blocks; the first four bytes of each block hold its
    // point count, which the point-count rows overwrite.
    const qsizetype c1 = setBlockStart(1), c2 = setBlockStart(2);
    // cut(n) makes a damage function that keeps the first n bytes.
    const auto cut = [](qsizetype n) { return [n](QByteArray b) { return b.left(n); }; };
    const QString n = QStringLiteral("d.set");
    // Rows whose count or point numbers exceed the data still expect every curve that lies wholly
    // before the damage, and a Damaged status rather than a crash; a count of 4 still yields the
    // three real curves.
    const Damage table[] = {
        {"empty", n, cut(0), 0, Outcome::NotTestData},
        {"cut inside the magic", n, cut(2), 0, Outcome::NotTestData},
        {"cut inside the count", n, cut(6), 0, Outcome::Damaged},
        {"cut before the first curve", n, cut(8), 0, Outcome::Damaged},
        {"cut inside the first curve's points", n, cut(c1 / 2), 0, Outcome::Damaged},
        {"cut inside the second curve's points", n, cut(c1 + 100), 1, Outcome::Damaged},
        {"cut inside the second curve's settings", n, cut(c2 - 10), 1, Outcome::Damaged},
        {"cut inside the third curve's records", n, cut(good.size() - 500), 2, Outcome::Damaged},
        {"last byte missing", n, cut(good.size() - 1), 2, Outcome::Damaged},
        {"wrong magic", n, [](QByteArray b) { b[1] = 'Y'; return b; }, 0, Outcome::NotTestData},
        {"a .bin named .set", n, [this](QByteArray) { return bytesOf(binPath); }, 0,
         Outcome::NotTestData},
        {"count far larger than the file", n,
         [](QByteArray b) { return withInt32(b, 4, 0x7fffffff); }, 3, Outcome::Damaged},
        {"count one larger", n, [](QByteArray b) { return withInt32(b, 4, 4); }, 3,
         Outcome::Damaged},
        {"negative count", n, [](QByteArray b) { return withInt32(b, 4, -1); }, 0,
         Outcome::Damaged},
        {"points far more than the file", n,
         [c1](QByteArray b) { return withInt32(b, c1, 0x7fffffff); }, 1, Outcome::Damaged},
        {"points such that 40 N overflows 32 bits", n,
         [c1](QByteArray b) { return withInt32(b, c1, 0x10000000); }, 1, Outcome::Damaged},
        {"negative points", n, [](QByteArray b) { return withInt32(b, 8, -5); }, 0,
         Outcome::Damaged},
        {"bytes after the last curve", n, [](QByteArray b) { return b + QByteArray(10, 'x'); },
         3, Outcome::Damaged},
        {"random bytes", n, [](QByteArray) { return randomBytes(5000, 1); }, 0,
         Outcome::NotTestData},
        {"random bytes after the header", n,
         [](QByteArray b) { return b.left(8) + randomBytes(20000, 2); }, kAny, Outcome::Damaged},
    };
    for (const Damage& d : table)
        check(d, good, true);
}

// Every row expects no curve back: a damaged .bin never yields a partial curve.
TEST_F(TestDataCorruptionTest, DamagedBinFilesLoadNothing)
{
    const QByteArray good = bytesOf(binPath);
    const auto cut = [](qsizetype n) { return [n](QByteArray b) { return b.left(n); }; };
    const QString n = QStringLiteral("d.bin");
    // The four header bytes of the earlier .bin layout, used to build rows in that layout by hand.
    const QByteArray olderHeader = QByteArray("\x03ZP4", 4);
    const Damage table[] = {
        {"cut inside the magic", n, cut(3), 0, Outcome::NotTestData},
        {"cut inside the point count", n, cut(6), 0, Outcome::Damaged},
        {"cut inside the points", n, cut(100), 0, Outcome::Damaged},
        {"last byte missing", n, cut(good.size() - 1), 0, Outcome::Damaged},
        {"wrong magic", n, [](QByteArray b) { b[0] = 4; return b; }, 0, Outcome::NotTestData},
        {"points far more than the file", n,
         [](QByteArray b) { return withInt32(b, 4, 0x7fffffff); }, 0, Outcome::Damaged},
        {"negative points", n, [](QByteArray b) { return withInt32(b, 4, -1); }, 0,
         Outcome::Damaged},
        {"older layout, points far more than the file", n,
         [&](QByteArray) { return olderHeader + le32(0x7fffffff) + QByteArray(800, '\0'); }, 0,
         Outcome::Damaged},
        {"older layout without its last block", n,
         [&](QByteArray) { return olderHeader + le32(2) + QByteArray(32 + 354, '\0'); }, 0,
         Outcome::Damaged},
        {"random bytes", n, [](QByteArray) { return randomBytes(3000, 3); }, 0,
         Outcome::NotTestData},
    };
    for (const Damage& d : table)
        check(d, good, false);
}

TEST_F(TestDataCorruptionTest, DamagedSetxFilesLoadOnlyTheSeriesBeforeTheDamage)
{
    const QByteArray good = bytesOf(setxPath);
    // Offsets just past the first and second closing Series tags, which are nine bytes long.
    const qsizetype firstEnd = good.indexOf("</Series>") + 9;
    const qsizetype secondEnd = good.indexOf("</Series>", firstEnd) + 9;
    const auto cut = [](qsizetype n) { return [n](QByteArray b) { return b.left(n); }; };
    const QString n = QStringLiteral("d.setx");
    const Damage table[] = {
        {"empty", n, cut(0), 0, Outcome::Damaged},
        {"cut in half", n, cut(good.size() / 2), int(good.left(good.size() / 2).count("</Series>")),
         Outcome::Damaged},
        {"cut inside the first series", n, cut(firstEnd - 20), 0, Outcome::Damaged},
        {"cut right after the first series", n, cut(firstEnd), 1, Outcome::Damaged},
        {"cut inside the closing tag of the second series", n, cut(secondEnd - 3), 1,
         Outcome::Damaged},
        {"cut before the end of the document", n, cut(good.size() - 8), 3, Outcome::Damaged},
        {"broken markup inside the second series", n,
         [firstEnd](QByteArray b) {
             // An unquoted attribute right after the second series' Points tag is malformed XML,
             // so only the first series comes back.
             return b.insert(b.indexOf("<Points>", firstEnd) + 8, "<Point Force=1 />");
         },
         1,
         Outcome::Damaged},
        {"another XML document", n, [](QByteArray) { return QByteArray("<html><body/></html>"); },
         0, Outcome::NotTestData},
        {"random bytes", n, [](QByteArray) { return randomBytes(4000, 4); }, 0,
         Outcome::Damaged},
        {"random bytes inside", n,
         [](QByteArray b) { return b.replace(b.size() / 3, 200, randomBytes(200, 5)); }, kAny,
         Outcome::Damaged},
    };
    for (const Damage& d : table)
        check(d, good, true);
}

// The current .set with the longer settings block of the earlier version after each curve.
QByteArray asOlderLayout(const QByteArray& current,
                         const std::vector<std::unique_ptr<TLineSeriesEXT>>& curves,
                         char filler = '\x7f')
{
    // The header is kept with its curve count; each block is copied unchanged and followed by 88
    // filler bytes. A 5-point block of 1505 bytes thus takes 1593.
    QByteArray older = current.left(8);
    qsizetype at = 8;
    for (const auto& c : curves) {
        const qsizetype size = 1305 + 40 * qsizetype(c->PointsCount());
        older += current.mid(at, size) + QByteArray(88, filler);
        at += size;
    }
    return older;
}

// Each case loads with an explicitly chosen layout: the result must report that layout even when
// damaged, and no returned curve may be marked saved.
TEST_F(TestDataCorruptionTest, DamagedSetKeepsTheChosenLayoutAndAddsNoPhantomCurves)
{
    using TestDataFiles::SetLayout;
    const QByteArray good = bytesOf(setPath);
    const QByteArray older = asOlderLayout(good, curves);
    const qsizetype c2 = setBlockStart(2);
    struct Case {
        const char* what;
        QByteArray bytes;
        SetLayout chosen;
        int whole;  // curves equal to the ones written
    };
    const Case cases[] = {
        // Read as the current layout it would give two curves; the user chose the older one.
        {"current layout cut in its third curve, older chosen", good.left(c2 + 500),
         SetLayout::Older, 1},
        {"current layout cut in its third curve", good.left(c2 + 500), SetLayout::Current, 2},
        {"older layout cut in its third curve", older.left(older.size() - 100), SetLayout::Older, 2},
        {"older layout cut in its third curve, current chosen", older.left(older.size() - 100),
         SetLayout::Current, 1},
        // Cut where the current layout would end after a block of no points and no name.
        {"older layout cut where the current layout fits, older chosen",
         withInt32(asOlderLayout(good, curves, '\0'), 4, 2).left(setBlockStart(1) + 1305),
         SetLayout::Older, 1},
        // Zeros where a fourth curve should be: a block of no points and no name.
        {"a count one larger and zeros", withInt32(good, 4, 4) + QByteArray(1305 + 7, '\0'),
         SetLayout::Current, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = dir.filePath(QStringLiteral("layout.set"));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.bytes);
        f.close();
        const LoadResult r = c.chosen == SetLayout::Older ? TestDataFiles::LoadSetFile17(path)
                                                          : TestDataFiles::LoadSetFile(path);
        EXPECT_EQ(r.Status, Outcome::Damaged);
        EXPECT_EQ(r.Layout, c.chosen);
        EXPECT_TRUE(r.ErrorMessage.contains(path));
        ASSERT_EQ(r.Curves.size(), std::size_t(c.whole)) << r.ErrorMessage.toStdString();
        for (int i = 0; i < c.whole; ++i) {
            EXPECT_EQ(r.Curves[i]->SeriesName(), curves[i]->SeriesName());
            EXPECT_FALSE(r.Curves[i]->Saved()) << i;
            expectSamePoints(*curves[i], *r.Curves[i]);
        }
    }
}

// A FIFO, a link to an endless device and a folder, each named with a reader's extension, must all
// be refused as not regular files without blocking.
TEST_F(TestDataCorruptionTest, OnlyRegularFilesAreOpened)
{
    const QString fifo = dir.filePath(QStringLiteral("pipe.set"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString device = dir.filePath(QStringLiteral("endless.bin"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), device));
    const QString folder = dir.filePath(QStringLiteral("folder.setx"));
    ASSERT_TRUE(QDir().mkdir(folder));
    for (const QString& path : {fifo, device, folder}) {
        SCOPED_TRACE(path.toStdString());
        // The load runs on its own thread so a blocking open can be timed out instead of stalling
        // the test.
        auto loading = std::async(std::launch::async, [path] {
            return TestDataFiles::LoadFromFile(path);
        });
        if (loading.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            // Let a reader blocked on the FIFO go, so that the test ends and reports.
            const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
            ADD_FAILURE() << "the load blocks";
        }
        // get waits for the load to finish even after a timeout, so its result is still checked.
        const LoadResult r = loading.get();
        EXPECT_EQ(r.Status, Outcome::Unreadable);
        EXPECT_TRUE(r.ErrorMessage.contains(path));
        EXPECT_TRUE(r.ErrorMessage.contains(QStringLiteral("not a regular file")));
        EXPECT_TRUE(r.Curves.empty());
    }
}

// The readers take a file in pieces, measured once when it is opened: a file cut short while
// it is read gives a reason, never bytes from beyond its end.
TEST_F(TestDataCorruptionTest, AFileCutShortWhileItIsReadGivesAReason)
{
    const QString path = dir.filePath(QStringLiteral("shrinking.set"));
    ASSERT_TRUE(QFile::copy(setPath, path));
    TestDataFiles::FileReader reader;
    QString error;
    ASSERT_TRUE(reader.open(path, error)) << error.toStdString();
    // The size is fixed when the reader opens the file, and later reads are judged against it.
    const qint64 size = reader.size();
    ASSERT_EQ(size, bytesOf(setPath).size());
    QByteArray piece(64, 'x');
    ASSERT_TRUE(reader.readAt(size - 64, piece.data(), 64));
    EXPECT_EQ(piece, bytesOf(setPath).right(64));

    // Halving the file after opening must make a read of its former tail fail with a reason
    // instead of returning stale or foreign bytes.
    ASSERT_TRUE(QFile::resize(path, size / 2));
    EXPECT_FALSE(reader.readAt(size - 64, piece.data(), 64));
    EXPECT_TRUE(reader.errorString().contains(QStringLiteral("shorter"))) << reader.errorString().toStdString();
    EXPECT_FALSE(reader.readAt(size - 10, piece.data(), 64));  // past the size it was opened with
}

TEST_F(TestDataCorruptionTest, MissingFilesNameTheFile)
{
    // Each extension's reader must report a missing file as Unreadable, naming it and returning no
    // curves.
    for (const char* name : {"missing.set", "missing.bin", "missing.setx"}) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        const LoadResult r = TestDataFiles::LoadFromFile(path);
        EXPECT_EQ(r.Status, Outcome::Unreadable);
        EXPECT_TRUE(r.ErrorMessage.contains(path));
        EXPECT_TRUE(r.Curves.empty());
    }
}

}  // namespace
