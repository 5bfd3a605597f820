// Every truncation, a few thousand seeded byte flips, seeded bytes lost and added, text lengths
// past their slots and broken XML declarations, on a small file of each layout; and every
// point count of a written series and .bin set to each smaller number and up to 50 more. Each layout
// runs in a child process, so that a crash or a hang is counted (and the campaign goes on
// after that case) instead of ending the test run: nothing may crash or hang, a file that
// loads must be whole or reported damaged, never silently partial, and no curve that is kept
// may hold values read from shifted bytes ("kept scrambled").
#include "TestSeriesFixture.h"

#include "files/SetxFile.h"
#include "files/TestDataFiles.h"
#include "model/TLineSeriesEXT.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <random>

using namespace testseries;
using TestDataFiles::LoadResult;
using Outcome = TestDataFiles::LoadResult::Outcome;

namespace {

constexpr int kFlips = 1200;             // seeded byte flips per layout
constexpr int kShifts = 600;             // seeded bytes lost or added per layout
constexpr int kHangMilliseconds = 20000;  // one load taking longer is a hang

enum CaseResult : std::int32_t {
    kSound = 0,
    kSilentlyPartial = 1,
    kDamagedButSaved = 2,
    kKeptScrambled = 3,
};

// One damaged copy of a layout's file, and how many of its points may differ from the intact
// curve without being scrambled (a flipped byte inside a value changes that value only).
struct Mutation {
    QByteArray bytes;
    int changedPoints = 0;
};

struct Tally {
    long tried = 0;
    long crashed = 0;
    long hung = 0;
    long partial = 0;
    long damagedSaved = 0;
    long scrambled = 0;

    void add(const Tally& o)
    {
        scrambled += o.scrambled;
        tried += o.tried;
        crashed += o.crashed;
        hung += o.hung;
        partial += o.partial;
        damagedSaved += o.damagedSaved;
    }
};

struct Layout {
    const char* name;
    QString file;  // its extension picks the reader
    QByteArray bytes;
    std::function<LoadResult(const QString&)> load;
    std::vector<int> points;  // of each curve of the intact file
    // Offsets of the text length bytes (binary layouts) or the declaration's text (.setx).
    std::vector<qsizetype> textLengths;
    std::shared_ptr<LoadResult> intact;  // the curves as the intact file gives them
    std::vector<Mutation> cases;
};

// Every truncation, then single and double byte flips, then single bytes lost or added at
// seeded places, then each text length byte set past its slot, then the extra cases given.
// In a text layout a byte lost or added inside a number changes that number only: there it
// may change one point, in a binary layout none.
std::vector<Mutation> mutations(const QByteArray& good, const std::vector<qsizetype>& textLengths,
                                unsigned seed, const std::vector<QByteArray>& extra, bool text)
{
    std::vector<Mutation> all;
    for (qsizetype i = 0; i < good.size(); ++i)
        all.push_back({good.left(i), 0});
    std::mt19937 gen(seed);
    for (int i = 0; i < kFlips; ++i) {
        QByteArray bytes = good;
        const int flips = (i % 4 == 0) ? 2 : 1;
        for (int f = 0; f < flips; ++f) {
            const auto at = qsizetype(gen() % std::uint32_t(bytes.size()));
            bytes[at] = char(bytes[at] ^ char(1 + gen() % 255));
        }
        all.push_back({bytes, flips});
    }
    for (int i = 0; i < kShifts; ++i) {
        QByteArray bytes = good;
        const auto at = qsizetype(gen() % std::uint32_t(bytes.size()));
        if (i % 2 == 0)
            bytes.remove(at, 1);
        else
            bytes.insert(at, char(gen() & 0xFF));
        all.push_back({bytes, text ? 1 : 0});
    }
    for (const qsizetype at : textLengths) {
        for (const int length : {129, 200, 255}) {
            QByteArray bytes = good;
            bytes[at] = char(length);
            all.push_back({bytes, 0});
        }
    }
    for (const QByteArray& bytes : extra)
        all.push_back({bytes, 0});
    return all;
}

// How many points of a kept curve differ from the intact one; the whole count when the
// number of points differs.
int differingPoints(const TLineSeriesEXT& kept, const TLineSeriesEXT& intact)
{
    if (kept.PointsCount() != intact.PointsCount())
        return std::max(kept.PointsCount(), intact.PointsCount()) + 1000;
    int differ = 0;
    for (int i = 0; i < kept.PointsCount(); ++i) {
        const TTestPoint p = kept.getPoint(i);
        const TTestPoint q = intact.getPoint(i);
        if (!(sameBits(p.Force, q.Force) && sameBits(p.Position, q.Position) &&
              sameBits(p.Time, q.Time) && sameBits(p.Cycle, q.Cycle) &&
              sameBits(p.Extens, q.Extens)))
            ++differ;
    }
    return differ;
}

CaseResult classify(const LoadResult& r, const Layout& layout, int changedPoints)
{
    if (r.Status == Outcome::Loaded || r.Status == Outcome::Damaged) {
        const auto& intact = layout.intact->Curves;
        for (std::size_t c = 0; c < r.Curves.size(); ++c) {
            if (c >= intact.size() || differingPoints(*r.Curves[c], *intact[c]) > changedPoints)
                return kKeptScrambled;
        }
    }
    if (r.Status == Outcome::Loaded) {
        if (r.Curves.size() != layout.points.size())
            return kSilentlyPartial;
        for (std::size_t c = 0; c < r.Curves.size(); ++c) {
            if (r.Curves[c]->PointsCount() != layout.points[c])
                return kSilentlyPartial;
        }
    } else if (r.Status == Outcome::Damaged) {
        for (const auto& curve : r.Curves) {
            if (curve->Saved())
                return kDamagedButSaved;
        }
    }
    return kSound;
}

// Runs the cases of one layout in child processes; a child that dies or stalls is counted
// against its case, and a new child goes on with the next one.
Tally runIsolated(const Layout& layout, const QString& folder)
{
    const int cases = int(layout.cases.size());
    Tally tally;
    int next = 0;
    while (next < cases) {
        int fds[2];
        if (::pipe(fds) != 0) {
            ADD_FAILURE() << "no pipe";
            return tally;
        }
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(fds[0]);
            const QString path = folder + u'/' + layout.file;
            for (int i = next; i < cases; ++i) {
                {
                    QFile f(path);
                    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
                        ::_exit(3);
                    f.write(layout.cases[std::size_t(i)].bytes);
                }
                const std::int32_t record[2] = {
                    i, classify(layout.load(path), layout, layout.cases[std::size_t(i)].changedPoints)};
                if (::write(fds[1], record, sizeof record) != sizeof record)
                    ::_exit(4);
            }
            ::_exit(0);
        }
        ::close(fds[1]);
        int current = next;  // the case the child works on
        for (;;) {
            pollfd p{fds[0], POLLIN, 0};
            if (::poll(&p, 1, kHangMilliseconds) == 0) {
                ::kill(pid, SIGKILL);
                ::waitpid(pid, nullptr, 0);
                std::fprintf(stderr, "%s: case %d hangs\n", layout.name, current);
                ++tally.tried;
                ++tally.hung;
                next = current + 1;
                break;
            }
            std::int32_t record[2];
            if (::read(fds[0], record, sizeof record) != sizeof record) {
                int status = 0;
                ::waitpid(pid, &status, 0);
                if (current < cases) {
                    std::fprintf(stderr, "%s: case %d crashes (status %d)\n", layout.name,
                                 current, status);
                    ++tally.tried;
                    ++tally.crashed;
                }
                next = current + 1;
                break;
            }
            ++tally.tried;
            if (record[1] == kSilentlyPartial) {
                ++tally.partial;
                std::fprintf(stderr, "%s: case %d loads silently partial\n", layout.name, record[0]);
            } else if (record[1] == kKeptScrambled) {
                ++tally.scrambled;
                std::fprintf(stderr, "%s: case %d keeps a curve read from shifted bytes\n",
                             layout.name, record[0]);
            } else if (record[1] == kDamagedButSaved) {
                ++tally.damagedSaved;
                std::fprintf(stderr, "%s: case %d is damaged, yet a curve is marked saved\n",
                             layout.name, record[0]);
            }
            current = record[0] + 1;
        }
        ::close(fds[0]);
    }
    return tally;
}

// The older .bin: positions, forces, a text block and a block that is not read.
QByteArray olderBin()
{
    QByteArray b = QByteArray("\x03ZP4", 4) + le32(4);
    for (double v : {0.0, 0.1, 0.2, 0.3})
        b += le64(v);
    for (double v : {0.0, 10.0, 20.0, 15.0})
        b += le64(v);
    QByteArray text(354, '\0');
    text.replace(0, 21, shortString("PN-4", 20));
    text.replace(282, 9, shortString("50", 8));
    return b + text + QByteArray(344, '\0');
}

TEST(TestDataCampaign, DamagedFilesNeverCrashHangLoadSilentlyPartialOrKeepScrambledCurves)
{
    // Thousands of rewrites of one small file: in memory where the system offers it.
    QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists()
                          ? QStringLiteral("/dev/shm/utm-campaign-XXXXXX")
                          : QDir::tempPath() + QStringLiteral("/utm-campaign-XXXXXX"));
    ASSERT_TRUE(dir.isValid());
    std::vector<std::unique_ptr<TLineSeriesEXT>> curves;
    curves.push_back(makeCurve(2));  // 2 points
    curves.push_back(makeCurve(8));  // 5 points, markers
    const QString set = dir.filePath(QStringLiteral("c.set"));
    const QString bin = dir.filePath(QStringLiteral("c.bin"));
    const QString setx = dir.filePath(QStringLiteral("c.setx"));
    ASSERT_EQ(TestDataFiles::SaveAsSet(set, pointers(curves)), QString());
    ASSERT_EQ(TestDataFiles::SaveAsBin(bin, curves[1].get()), QString());
    ASSERT_EQ(SetxFile::SaveAsXML(setx, pointers(curves)), QString());

    // The current .set again with the longer settings block of the earlier version.
    const QByteArray current = bytesOf(set);
    const QByteArray older = olderLayoutOf(current);

    const auto any = [](const QString& path) { return TestDataFiles::LoadFromFile(path); };
    const auto olderSet = [](const QString& path) { return TestDataFiles::LoadSetFile17(path); };
    const std::vector<int> both = {curves[0]->PointsCount(), curves[1]->PointsCount()};
    std::vector<Layout> layouts = {
        {".set", QStringLiteral("m.set"), current, any, both, {}, {}, {}},
        {".set (earlier layout)", QStringLiteral("m.set"), older, olderSet, both, {}, {}, {}},
        {".bin", QStringLiteral("m.bin"), bytesOf(bin), any, {curves[1]->PointsCount()}, {}, {}, {}},
        {".bin (earlier layout)", QStringLiteral("m.bin"), olderBin(), any, {4}, {}, {}, {}},
        {".setx", QStringLiteral("m.setx"), bytesOf(setx), any, both, {}, {}, {}},
        // Two curves with short names and few texts, as the program writes after a test.
        {".set (two tests)", QStringLiteral("m.set"),
         bytesOf(QStringLiteral(UTM_TEST_DATA_DIR "/damaged/two-curves.set")), any, {6, 6}, {}, {}, {}},
        // Two curves with a name and a colour and no other text.
        {".set (bare curves)", QStringLiteral("m.set"),
         bytesOf(QStringLiteral(UTM_TEST_DATA_DIR "/damaged/bare-two-curves.set")), any, {3, 3}, {}, {}, {}},
    };

    // The length bytes of the texts with a slot of at most 128 characters in a curve block.
    const auto blockTexts = [](qsizetype block, int points, std::vector<qsizetype>& into) {
        const qsizetype records = block + 4 + 40 * qsizetype(points);
        for (const qsizetype offset : {40, 169, 304})
            into.push_back(records + offset);
        for (const qsizetype offset : {40, 184, 328, 457, 842})
            into.push_back(records + 325 + offset);
    };
    blockTexts(8, both[0], layouts[0].textLengths);
    blockTexts(8 + 1305 + 40 * both[0], both[1], layouts[0].textLengths);
    blockTexts(8, both[0], layouts[1].textLengths);
    blockTexts(8 + 1305 + 88 + 40 * both[0], both[1], layouts[1].textLengths);
    blockTexts(4, both[1], layouts[2].textLengths);
    for (const qsizetype slot : {0, 21, 72, 123, 225, 282, 291, 300, 309})
        layouts[3].textLengths.push_back(8 + 16 * 4 + slot);
    blockTexts(8, 6, layouts[5].textLengths);
    blockTexts(8 + 1305 + 40 * 6, 6, layouts[5].textLengths);
    blockTexts(8, 3, layouts[6].textLengths);
    blockTexts(8 + 1305 + 40 * 3, 3, layouts[6].textLengths);

    // .setx: broken declarations, contradicting encodings, an odd final byte, an element in
    // the project that is no curve, a curve's start tag lost.
    const QByteArray xml = layouts[4].bytes;
    const QByteArray declaration = xml.left(xml.indexOf("?>") + 2);
    const QByteArray body = xml.mid(declaration.size());
    std::vector<QByteArray> declarations;
    for (const char* broken :
         {"<?xml versio=\"1.0\" encoding=\"UTF-8\"?>", "<?xml version=1.0 encoding=\"UTF-8\"?>",
          "<?xml version=\"2.0\" encoding=\"UTF-8\"?>", "<?xml version=\"1.0\" encoding=\"\"?>",
          "<?xml version=\"1.0\"encoding=\"UTF-8\"?>", "<?xml encoding=\"UTF-8\" version=\"1.0\"?>",
          "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"maybe\"?>",
          "<?xml version=\"1.0\" encoding=\"UTF-8\" x=\"1\"?>"})
        declarations.push_back(QByteArray(broken) + body);
    const QString text = QString::fromUtf8(xml);
    const auto utf16 = [](const QString& t) {
        return QByteArray("\xFF\xFE", 2) +
               QByteArray(reinterpret_cast<const char*>(t.utf16()), t.size() * 2);
    };
    QString declaredUtf16 = text;
    declaredUtf16.replace(QStringLiteral("encoding=\"UTF-8\""), QStringLiteral("encoding=\"UTF-16\""));
    declarations.push_back(utf16(text));                                       // says UTF-8
    declarations.push_back(QByteArray("\xEF\xBB\xBF") + declaredUtf16.toUtf8());  // says UTF-16
    declarations.push_back(utf16(declaredUtf16) + QByteArray(1, '\n'));          // odd byte
    QByteArray phantom = xml;
    phantom.replace("</Project>", "<a/></Project>");
    declarations.push_back(phantom);
    QByteArray startLost = xml;
    const qsizetype second = startLost.indexOf("<Series", startLost.indexOf("<Series") + 1);
    startLost.remove(second, startLost.indexOf('>', second) + 1 - second);
    declarations.push_back(startLost);
    ASSERT_NE(declaredUtf16, text);

    // Every point count of a program-written series and .bin lowered to each smaller number
    // and raised by 1 to 50: a block then ends 40 bytes early or late per point, and its
    // records and the blocks after it are read from shifted bytes.
    const auto series = makeSeries();
    const QString seriesSet = dir.filePath(QStringLiteral("series.set"));
    const QString largeBin = dir.filePath(QStringLiteral("large.bin"));
    ASSERT_EQ(TestDataFiles::SaveAsSet(seriesSet, pointers(series)), QString());
    ASSERT_EQ(TestDataFiles::SaveAsBin(largeBin, series[9].get()), QString());
    std::vector<int> seriesPoints;
    for (const auto& c : series)
        seriesPoints.push_back(c->PointsCount());
    layouts.push_back({".set (counts changed)", QStringLiteral("m.set"), bytesOf(seriesSet), any,
                       seriesPoints, {}, {}, {}});
    layouts.push_back({".bin (counts changed)", QStringLiteral("m.bin"), bytesOf(largeBin), any,
                       {series[9]->PointsCount()}, {}, {}, {}});
    layouts.push_back({".bin (earlier layout, counts changed)", QStringLiteral("m.bin"), olderBin(), any,
                       {4}, {}, {}, {}});
    const auto countsChanged = [](const QByteArray& good, qsizetype at) {
        std::vector<Mutation> cases;
        const qint32 n = qFromLittleEndian<qint32>(good.constData() + at);
        for (qint32 other = 0; other <= n + 50; ++other) {
            if (other == n)
                continue;
            QByteArray bytes = good;
            bytes.replace(at, 4, le32(other));
            cases.push_back({bytes, 0});
        }
        return cases;
    };
    std::size_t countCases = 0;
    for (Layout* layout : {&layouts[layouts.size() - 3], &layouts[layouts.size() - 2],
                           &layouts[layouts.size() - 1]}) {
        qsizetype at = layout->file.endsWith(QLatin1String(".bin")) ? 4 : 8;
        for (std::size_t c = 0; c < layout->points.size(); ++c) {
            for (Mutation& m : countsChanged(layout->bytes, at))
                layout->cases.push_back(std::move(m));
            at += 1305 + 40 * qsizetype(layout->points[c]);
        }
        countCases += layout->cases.size();
    }

    Tally total;
    unsigned seed = 1;
    for (Layout& layout : layouts) {
        // The intact file loads whole, as the campaign expects it.
        layout.intact = std::make_shared<LoadResult>([&] {
            const QString path = dir.filePath(layout.file);
            QFile f(path);
            EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(layout.bytes);
            f.close();
            return layout.load(path);
        }());
        ASSERT_TRUE(layout.intact->ok()) << layout.name << ": " << layout.intact->ErrorMessage.toStdString();
        if (layout.cases.empty())
            layout.cases = mutations(layout.bytes, layout.textLengths, seed++,
                                     &layout == &layouts[4] ? declarations : std::vector<QByteArray>(),
                                     &layout == &layouts[4]);

        const Tally t = runIsolated(layout, dir.path());
        std::printf("corruption campaign %s: %ld tried, %ld crashed, %ld hung, %ld loaded "
                    "silently partial, %ld kept scrambled, %ld damaged yet marked saved\n",
                    layout.name, t.tried, t.crashed, t.hung, t.partial, t.scrambled, t.damagedSaved);
        total.add(t);
    }
    std::printf("corruption campaign: %ld tried (%zu of them point counts changed), crashed %ld (0), "
                "hung %ld (0), loaded silently partial %ld (0), kept scrambled %ld (0)\n",
                total.tried, countCases, total.crashed, total.hung, total.partial, total.scrambled);
    std::fflush(stdout);
    EXPECT_EQ(total.crashed, 0);
    EXPECT_EQ(total.hung, 0);
    EXPECT_EQ(total.partial, 0);
    EXPECT_EQ(total.scrambled, 0);
    EXPECT_EQ(total.damagedSaved, 0);
}

}  // namespace
