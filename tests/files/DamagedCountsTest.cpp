// Damage at a curve's point count and bytes after a .bin's block, on files written to disk:
// the curves whole before the damage stay and the message names the curve where it is; a
// count changed so that the blocks still end exactly at the file's end keeps no curve read
// from shifted bytes; and sound files of every kind (colour texts, empty names, curves without
// points, the older layout) still load as sound.
#include "HandBuiltCurves.h"
#include "TestSeriesFixture.h"

#include "files/TestDataFiles.h"
#include "model/TLineSeriesEXT.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

using namespace testseries;
using TestDataFiles::LoadResult;
using TestDataFiles::SetLayout;
using Outcome = TestDataFiles::LoadResult::Outcome;

namespace {

constexpr qsizetype kOlderTail = kOlderSettingsTail;

// The thirteen test windows' curves as the program wrote them (tests/data/golden), put
// together as one series; with the older layout, each settings block gets its longer tail.
QByteArray programSeries(bool older)
{
    const char* windows[] = {"compression", "constantforce", "en12089", "en826", "friction",
                             "hysteresis",  "iso14125",      "iso178",  "iso4674", "iso5628",
                             "peel",        "tappi",         "tensile"};
    QByteArray set = QByteArray("\x03Z-4", 4) + le32(qint32(std::size(windows)));
    for (const char* w : windows) {
        const QByteArray one =
            bytesOf(QStringLiteral(UTM_TEST_DATA_DIR "/golden/%1.set").arg(QString::fromLatin1(w)));
        EXPECT_EQ(one.size(), 1553) << w;
        set += one.mid(8);
        if (older)
            set += QByteArray(kOlderTail, '\x7f');
    }
    return set;
}

class DamagedCounts : public ::testing::Test {
protected:
    QString write(const QByteArray& bytes, const char* name = "d.set")
    {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        return path;
    }

    LoadResult load(const QByteArray& bytes, SetLayout layout, const char* name = "d.set")
    {
        const QString path = write(bytes, name);
        return layout == SetLayout::Older ? TestDataFiles::LoadSetFile17(path)
                                          : TestDataFiles::LoadFromFile(path);
    }

    // The file is damaged, keeps the first `kept` curves as the intact file gives them,
    // unsaved, and names where the damage is.
    static void expectKept(const LoadResult& r, const LoadResult& intact, std::size_t kept,
                           const QString& where)
    {
        EXPECT_EQ(r.Status, Outcome::Damaged);
        EXPECT_TRUE(r.ErrorMessage.contains(where)) << r.ErrorMessage.toStdString();
        ASSERT_EQ(r.Curves.size(), kept) << r.ErrorMessage.toStdString();
        for (std::size_t i = 0; i < kept; ++i) {
            expectSamePoints(*intact.Curves[i], *r.Curves[i]);
            EXPECT_EQ(r.Curves[i]->SeriesName(), intact.Curves[i]->SeriesName());
            EXPECT_FALSE(r.Curves[i]->Saved());
        }
    }

    QTemporaryDir dir;
};

TEST_F(DamagedCounts, ACutOrANegativeCountKeepsTheCurvesBeforeItAndNamesItsCurve)
{
    for (const bool older : {false, true}) {
        SCOPED_TRACE(older ? "older layout" : "current layout");
        const SetLayout layout = older ? SetLayout::Older : SetLayout::Current;
        const QByteArray good = programSeries(older);
        const LoadResult intact = load(good, layout);
        ASSERT_TRUE(intact.ok()) << intact.ErrorMessage.toStdString();
        ASSERT_EQ(intact.Curves.size(), 13u);
        const std::vector<qsizetype> starts = blockStarts(good, older);
        // The second curve's count, then the last curve's.
        for (const std::size_t curve : {std::size_t(1), std::size_t(12)}) {
            const qsizetype at = starts[curve];
            const QString where = QStringLiteral("curve %1 of 13").arg(curve + 1);
            for (qsizetype into = 0; into < 4; ++into) {
                SCOPED_TRACE(testing::Message() << "cut " << into << " bytes into curve " << curve + 1);
                expectKept(load(good.left(at + into), layout), intact, curve, where);
            }
            QByteArray flipped = good;
            flipped[at + 3] = char(flipped[at + 3] ^ 0x80);  // the top byte's sign bit
            QByteArray minusOne = good;
            minusOne.replace(at, 4, le32(-1));
            for (const QByteArray& bytes : {flipped, minusOne}) {
                SCOPED_TRACE(testing::Message() << "negative count " << int32At(bytes, at));
                expectKept(load(bytes, layout), intact, curve, where);
            }
        }
    }
}

// Curve k's count set to N_k + N_(k+1): the block takes in the next one's points and records
// and, where the next curve's last extensometer value is 0, the blocks still end exactly.
TEST_F(DamagedCounts, ACountSumThatStillEndsTheFileExactlyKeepsOnlyTheCurvesBeforeIt)
{
    struct Series {
        const char* what;
        QByteArray bytes;
        bool older;
    };
    auto fixture = makeSeries();
    const QString written = dir.filePath(QStringLiteral("series.set"));
    ASSERT_EQ(TestDataFiles::SaveAsSet(written, pointers(fixture)), QString());
    const Series all[] = {
        {"the thirteen windows' curves", programSeries(false), false},
        {"the thirteen windows' curves, older layout", programSeries(true), true},
        {"twenty curves with every field", bytesOf(written), false},
    };
    int endingExactly = 0;
    for (const Series& s : all) {
        SCOPED_TRACE(s.what);
        const SetLayout layout = s.older ? SetLayout::Older : SetLayout::Current;
        const LoadResult intact = load(s.bytes, layout);
        ASSERT_TRUE(intact.ok()) << intact.ErrorMessage.toStdString();
        const std::vector<qsizetype> starts = blockStarts(s.bytes, s.older);
        const qsizetype count = qsizetype(starts.size());
        for (qsizetype k = 0; k + 1 < count; ++k) {
            const qint32 next = int32At(s.bytes, starts[std::size_t(k + 1)]);
            if (next == 0)
                continue;  // the sum is the count itself
            SCOPED_TRACE(testing::Message() << "curve " << k + 1);
            QByteArray bytes = s.bytes;
            bytes.replace(starts[std::size_t(k)], 4,
                          le32(int32At(s.bytes, starts[std::size_t(k)]) + next));
            // Whether the changed chain still reaches the file's end exactly.
            qsizetype at = 8;
            for (qsizetype c = 0; c < count && at + 4 <= bytes.size(); ++c) {
                const qint32 n = int32At(bytes, at);
                at = n < 0 ? bytes.size() + 1 : at + 1305 + 40 * qsizetype(n) + (s.older ? kOlderTail : 0);
            }
            endingExactly += at == bytes.size() ? 1 : 0;
            expectKept(load(bytes, layout), intact, std::size_t(k),
                       QStringLiteral("curve %1 of %2").arg(k + 1).arg(count));
        }
    }
    // Ten of the thirteen windows' curves end with an extensometer reading of 0: the chains
    // before them end exactly, nine in each layout.
    EXPECT_GE(endingExactly, 18);
}

TEST_F(DamagedCounts, BytesAfterTheBlockOfABinKeepItsCurveAndAByteInsertedKeepsNothing)
{
    auto curve = makeCurve(9);  // 120 points and every field
    const QString written = dir.filePath(QStringLiteral("w.bin"));
    ASSERT_EQ(TestDataFiles::SaveAsBin(written, curve.get()), QString());
    QByteArray older = QByteArray("\x03ZP4", 4) + le32(4);
    for (double v : {0.0, 0.1, 0.2, 0.3, 0.0, 10.0, 20.0, 15.0})
        older += le64(v);
    QByteArray text(354, '\0');
    text.replace(0, 21, shortString("PN-4", 20));
    text.replace(282, 9, shortString("50", 8));
    older += text + QByteArray(344, '\0');

    const QByteArray bins[] = {bytesOf(QStringLiteral(UTM_TEST_DATA_DIR "/golden/tensile.bin")),
                               bytesOf(written), older};
    for (const QByteArray& good : bins) {
        const QString goodPath = write(good, "good.bin");
        const LoadResult intact = TestDataFiles::LoadBinFile(goodPath);
        ASSERT_TRUE(intact.ok()) << intact.ErrorMessage.toStdString();
        const bool olderLayout = good.startsWith(QByteArray("\x03ZP4", 4));
        struct Tail {
            const char* what;
            QByteArray bytes;
        };
        const Tail tails[] = {
            {"one byte", QByteArray(1, '\x55')},
            {"19 bytes", QByteArray("nineteen bytes more", 19)},
            {"a whole second block", good.mid(olderLayout ? 4 : 4)},
        };
        for (const Tail& t : tails) {
            SCOPED_TRACE(t.what);
            const LoadResult r = TestDataFiles::LoadBinFile(write(good + t.bytes, "tail.bin"));
            EXPECT_EQ(r.Status, Outcome::Damaged);
            const QString follow = QStringLiteral("%1 bytes follow the end of its curve").arg(t.bytes.size());
            EXPECT_TRUE(r.ErrorMessage.contains(follow)) << r.ErrorMessage.toStdString();
            EXPECT_FALSE(r.ErrorMessage.contains(QStringLiteral("not loaded"))) << r.ErrorMessage.toStdString();
            ASSERT_EQ(r.Curves.size(), 1u);
            expectSamePoints(*intact.Curves[0], *r.Curves[0]);
            EXPECT_EQ(r.Curves[0]->InfoCenter()->TestingSettings()->PartNo(),
                      intact.Curves[0]->InfoCenter()->TestingSettings()->PartNo());
            EXPECT_FALSE(r.Curves[0]->Saved());
        }
        // A byte inserted into each column of the points: the block read where its count puts
        // it is shifted, and nothing is kept.
        const qint32 n = int32At(good, 4);
        const int columns = olderLayout ? 2 : 5;
        for (int column = 0; column < columns; ++column) {
            for (const qsizetype within : {qsizetype(3), 8 * qsizetype(n) / 2 + 5}) {
                SCOPED_TRACE(testing::Message() << "byte inserted in column " << column << " at " << within);
                QByteArray bytes = good;
                bytes.insert(8 + 8 * n * column + within, '\0');
                const LoadResult r = TestDataFiles::LoadBinFile(write(bytes, "inserted.bin"));
                EXPECT_EQ(r.Status, Outcome::Damaged);
                EXPECT_TRUE(r.ErrorMessage.contains(QStringLiteral("not loaded"))) << r.ErrorMessage.toStdString();
                EXPECT_TRUE(r.Curves.empty());
            }
        }
    }
}

// A curve's colour text, name and points as a test or another writer leaves them.
struct SoundCurve {
    QByteArray colour;
    QByteArray name;
    int points;
};

// A block of the current layout with only a name and a colour text (the records otherwise
// zero, as a bare test leaves them) and the given number of points.
QByteArray bareBlock(const SoundCurve& c, bool older)
{
    QByteArray b = le32(c.points);
    for (int column = 0; column < 5; ++column) {
        for (int i = 0; i < c.points; ++i)
            b += le64(column == 3 ? 0.0 : 0.5 * (i + 1) + column);
    }
    QByteArray sample(304, '\0');
    sample.replace(169, 129, shortString(c.colour, 128));
    QByteArray settings(older ? 1064 : 976, '\0');
    settings.replace(457, 129, shortString(c.name, 128));
    return b + sample + QByteArray(21, '\0') + settings;
}

TEST_F(DamagedCounts, SoundFilesOfEveryKindLoadAsSound)
{
    // Every kind of colour text a writer may leave: none, a colour name, numbers outside the
    // colours, blanks, signs, a full slot, 8-bit characters.
    const QByteArray colours[] = {"",     "red",        "clRed",      "-1",   "16777216", " 255 ",
                                  "+255", "0x0000FF",   "255\t",      "1e3",  "12,5",
                                  QByteArray(128, '9'), "rot\xe4",    "0",    "16711680"};
    std::vector<std::vector<SoundCurve>> files;
    for (const QByteArray& colour : colours)
        files.push_back({{colour, "P-1", 3}, {colour, "P-2", 6}, {"255", "P-3", 2}});
    // Empty names, curves without points first, between and last, and only such curves.
    files.push_back({{"255", "", 3}, {"", "", 5}, {"65280", "", 0}});
    files.push_back({{"255", "P-1", 0}, {"255", "P-2", 4}, {"255", "P-3", 0}, {"255", "P-4", 1}});
    files.push_back({{"", "", 0}, {"", "", 0}});
    files.push_back({{"", "", 1}, {"", "", 40}, {"", "", 2}});

    int cases = 0;
    for (const auto& curves : files) {
        for (const bool older : {false, true}) {
            QByteArray set = QByteArray("\x03Z-4", 4) + le32(qint32(curves.size()));
            for (const SoundCurve& c : curves)
                set += bareBlock(c, older);
            // The older layout is read when the user chooses it and when the file ends exactly
            // with it only.
            for (const SetLayout chosen : {SetLayout::Current, SetLayout::Older}) {
                SCOPED_TRACE(testing::Message() << "file " << cases << ", colour \""
                                                << curves[0].colour.constData() << "\", "
                                                << (older ? "older" : "current") << " layout, chosen "
                                                << (chosen == SetLayout::Older ? "older" : "current"));
                const LoadResult r = load(set, chosen);
                ASSERT_TRUE(r.ok()) << r.ErrorMessage.toStdString();
                EXPECT_EQ(r.Layout, older ? SetLayout::Older : SetLayout::Current);
                ASSERT_EQ(r.Curves.size(), curves.size());
                for (std::size_t i = 0; i < curves.size(); ++i) {
                    EXPECT_EQ(r.Curves[i]->PointsCount(), curves[i].points);
                    EXPECT_EQ(r.Curves[i]->SeriesName(), QString::fromLatin1(curves[i].name));
                }
            }
        }
        ++cases;
    }
    // Hand-built blocks with every field and a filler after their texts, both layouts.
    for (const bool older : {false, true}) {
        const QByteArray set = QByteArray("\x03Z-4", 4) + le32(2) +
                               handCurveBlock(older, rectangularSizes(), "") +
                               handCurveBlock(older, roundSizes(), "blue");
        const LoadResult r = load(set, older ? SetLayout::Older : SetLayout::Current);
        ASSERT_TRUE(r.ok()) << r.ErrorMessage.toStdString();
        ASSERT_EQ(r.Curves.size(), 2u);
        expectHandCurve(*r.Curves[1]);
    }
    // A .bin of an unnamed curve without points, and one of an unnamed bare curve.
    for (const int points : {0, 3}) {
        const QByteArray bin = QByteArray("\x03\x62-4", 4) + bareBlock({"", "", points}, false);
        const LoadResult r = TestDataFiles::LoadBinFile(write(bin, "sound.bin"));
        ASSERT_TRUE(r.ok()) << r.ErrorMessage.toStdString();
        EXPECT_EQ(r.Curves[0]->PointsCount(), points);
    }
}

}  // namespace

namespace {

// A damaged file of the older layout read with the current one: each block is taken 88 bytes
// short, so the next one is read from the older block's zero tail on. Where the next curve
// has no points and short texts, that read finds empty texts and zero values in what is slot
// padding; such a block holds nothing and is a sign of shifted bytes, never a blank curve.
TEST_F(DamagedCounts, AnOlderFileReadWithTheCurrentLayoutKeepsNoBlankCurveForAnEmptyOne)
{
    for (const std::vector<int>& fixtureCurves :
         {std::vector<int>{5, 0, 3}, std::vector<int>{0, 0}, std::vector<int>{2, 10, 0, 1}}) {
        std::vector<std::unique_ptr<TLineSeriesEXT>> curves;
        for (const int c : fixtureCurves)
            curves.push_back(makeCurve(c));
        const QString written = dir.filePath(QStringLiteral("written.set"));
        ASSERT_EQ(TestDataFiles::SaveAsSet(written, pointers(curves)), QString());
        const QByteArray older = olderLayoutOf(bytesOf(written));
        const LoadResult intact = load(older, SetLayout::Older);
        ASSERT_TRUE(intact.ok()) << intact.ErrorMessage.toStdString();
        for (const QByteArray& damagedFile : {older + QByteArray(1, '\0'), older.left(older.size() - 1)}) {
            SCOPED_TRACE(testing::Message() << fixtureCurves.size() << " curves, "
                                            << damagedFile.size() - older.size() << " bytes");
            const LoadResult r = load(damagedFile, SetLayout::Current);
            EXPECT_EQ(r.Status, Outcome::Damaged);
            EXPECT_EQ(r.Layout, SetLayout::Current);
            ASSERT_LE(r.Curves.size(), curves.size());
            for (std::size_t i = 0; i < r.Curves.size(); ++i) {
                EXPECT_EQ(r.Curves[i]->SeriesName(), intact.Curves[i]->SeriesName()) << "curve " << i + 1;
                expectSamePoints(*intact.Curves[i], *r.Curves[i]);
            }
        }
    }
}

}  // namespace
