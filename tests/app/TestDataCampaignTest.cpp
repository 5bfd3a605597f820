// Every truncation and a few thousand seeded byte flips of a small file of each layout. Each
// layout runs in a child process, so that a crash or a hang is counted (and the campaign goes
// on after that case) instead of ending the test run: nothing may crash or hang, and a file
// that loads must be whole or reported damaged, never silently partial.
#include "TestSeriesFixture.h"

#include "app/SetxFile.h"
#include "app/TestDataFiles.h"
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
#include <random>

using namespace testseries;
using TestDataFiles::LoadResult;
using Outcome = TestDataFiles::LoadResult::Outcome;

namespace {

constexpr int kFlips = 1200;             // seeded byte flips per layout
constexpr int kHangMilliseconds = 20000;  // one load taking longer is a hang

enum CaseResult : std::int32_t { kSound = 0, kSilentlyPartial = 1, kDamagedButSaved = 2 };

struct Tally {
    long tried = 0;
    long crashed = 0;
    long hung = 0;
    long partial = 0;
    long damagedSaved = 0;

    void add(const Tally& o)
    {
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
};

// The damaged copy for case i: every truncation first, then single and double byte flips.
QByteArray mutation(const QByteArray& good, int i, unsigned seed)
{
    if (i < good.size())
        return good.left(i);
    std::mt19937 gen(seed + unsigned(i));
    QByteArray bytes = good;
    const int flips = (i % 4 == 0) ? 2 : 1;
    for (int f = 0; f < flips; ++f) {
        const auto at = qsizetype(gen() % std::uint32_t(bytes.size()));
        bytes[at] = char(bytes[at] ^ char(1 + gen() % 255));
    }
    return bytes;
}

CaseResult classify(const LoadResult& r, const Layout& layout)
{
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
Tally runIsolated(const Layout& layout, const QString& folder, unsigned seed)
{
    const int cases = int(layout.bytes.size()) + kFlips;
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
                    f.write(mutation(layout.bytes, i, seed));
                }
                const std::int32_t record[2] = {i, classify(layout.load(path), layout)};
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

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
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

TEST(TestDataCampaign, TruncatedOrFlippedFilesNeverCrashHangOrLoadSilentlyPartial)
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
    QByteArray older = current.left(8);
    qsizetype at = 8;
    for (const auto& c : curves) {
        const qsizetype size = 1305 + 40 * qsizetype(c->PointsCount());
        older += current.mid(at, size) + QByteArray(88, '\0');
        at += size;
    }

    const auto any = [](const QString& path) { return TestDataFiles::LoadFromFile(path); };
    const auto olderSet = [](const QString& path) { return TestDataFiles::LoadSetFile17(path); };
    const std::vector<int> both = {curves[0]->PointsCount(), curves[1]->PointsCount()};
    const std::vector<Layout> layouts = {
        {".set", QStringLiteral("m.set"), current, any, both},
        {".set (earlier layout)", QStringLiteral("m.set"), older, olderSet, both},
        {".bin", QStringLiteral("m.bin"), bytesOf(bin), any, {curves[1]->PointsCount()}},
        {".bin (earlier layout)", QStringLiteral("m.bin"), olderBin(), any, {4}},
        {".setx", QStringLiteral("m.setx"), bytesOf(setx), any, both},
    };

    Tally total;
    unsigned seed = 1;
    for (const Layout& layout : layouts) {
        // The intact file loads whole, as the campaign expects it.
        const LoadResult intact = [&] {
            const QString path = dir.filePath(layout.file);
            QFile f(path);
            EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(layout.bytes);
            f.close();
            return layout.load(path);
        }();
        ASSERT_TRUE(intact.ok()) << layout.name << ": " << intact.ErrorMessage.toStdString();
        ASSERT_EQ(classify(intact, layout), kSound) << layout.name;

        const Tally t = runIsolated(layout, dir.path(), seed++);
        std::printf("corruption campaign %s: %ld tried, %ld crashed, %ld hung, %ld loaded "
                    "silently partial, %ld damaged yet marked saved\n",
                    layout.name, t.tried, t.crashed, t.hung, t.partial, t.damagedSaved);
        total.add(t);
    }
    std::printf("corruption campaign: %ld tried, crashed %ld (0), hung %ld (0), loaded silently "
                "partial %ld (0)\n",
                total.tried, total.crashed, total.hung, total.partial);
    std::fflush(stdout);
    EXPECT_EQ(total.crashed, 0);
    EXPECT_EQ(total.hung, 0);
    EXPECT_EQ(total.partial, 0);
    EXPECT_EQ(total.damagedSaved, 0);
}

}  // namespace
