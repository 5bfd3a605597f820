// A sound .set too large for the memory the program may use: the load fails with a message
// naming the file and the curve, the curves read before stay, and the program goes on. It runs
// in a child process under an address-space limit; the child is this test program started
// again with one test, so that it can be given the sanitizer's option to let an allocation
// fail instead of aborting.
#include "model/FakeChart.h"
#include "support/ScriptedPrompts.h"

#include "app/TFileManager.h"
#include "model/TSeriesManagerExt.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtEndian>
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

using Outcome = TestDataFiles::LoadResult::Outcome;

constexpr const char* kChildFile = "UTM_MEMORY_LIMIT_FILE";
constexpr const char* kChildOut = "UTM_MEMORY_LIMIT_OUT";
constexpr qint32 kBigCurvePoints = 4'000'000;  // 160 MB of points in the file
// A curve keeps 32 bytes of readings per point; the limit leaves room for half of that, so
// the big curve cannot fit, while loading itself (which reads the file in pieces) and the
// small files around it do.
constexpr rlim_t kHeadroomPerPoint = 16;

QString fixture(const char* name)
{
    return QStringLiteral(UTM_TEST_DATA_DIR "/damaged/") + QString::fromLatin1(name);
}

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A sound .set: curve 1 of the two-curve fixture, then a curve of kBigCurvePoints zero points
// with the records of the fixture's curve 2.
bool writeBigSet(const QString& path)
{
    const QByteArray two = bytesOf(fixture("two-curves.set"));
    if (two.size() < 8)
        return false;
    const qint32 n = qFromLittleEndian<qint32>(two.constData() + 8);
    const qsizetype block = 4 + 40 * qsizetype(n) + 1301;
    const QByteArray first = two.mid(8, block);
    const QByteArray records = two.mid(8 + block + 4 + 40 * qsizetype(n), 1301);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    char header[8] = {3, 'Z', '-', '4', 0, 0, 0, 0};
    qToLittleEndian<qint32>(2, header + 4);
    char count[4];
    qToLittleEndian<qint32>(kBigCurvePoints, count);
    f.write(header, 8);
    f.write(first);
    f.write(count, 4);
    const QByteArray zeros(1 << 20, '\0');
    qint64 left = 40 * qint64(kBigCurvePoints);
    while (left > 0) {
        const qint64 part = std::min<qint64>(left, zeros.size());
        if (f.write(zeros.constData(), part) != part)
            return false;
        left -= part;
    }
    f.write(records);
    return f.error() == QFileDevice::NoError;
}

rlim_t currentAddressSpace()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.isEmpty() ? 0 : rlim_t(fields[0].toULongLong()) * rlim_t(sysconf(_SC_PAGESIZE));
}

// The child's part: load a sound file, then the big one under the limit, then another file.
// The test below runs itself again in a child process that takes this path.
void loadUnderTheLimit(const char* big, const char* out)
{
    FakeChart chart;
    TSeriesManagerExt series{&chart};
    ScriptedPrompts prompts;
    TFileManager files{&series, &prompts};
    files.setFileFormatOption(1);
    const Outcome before = files.LoadSetFile(fixture("two-curves.set"));

    const QString bigPath = QString::fromLocal8Bit(big);
    const rlim_t limit = currentAddressSpace() + rlim_t(kBigCurvePoints) * kHeadroomPerPoint;
    rlimit ownLimit{};
    ASSERT_EQ(::getrlimit(RLIMIT_AS, &ownLimit), 0);
    const rlimit r{limit, ownLimit.rlim_max};
    ASSERT_EQ(::setrlimit(RLIMIT_AS, &r), 0);
    const Outcome tooLarge = files.LoadSetFile(bigPath);
    const int afterFailure = series.SeriesCount();
    const Outcome after = files.LoadSetFile(fixture("two-curves.set"));
    // The sanitizer's checks at exit need room of their own.
    ASSERT_EQ(::setrlimit(RLIMIT_AS, &ownLimit), 0);

    QFile result(QString::fromLocal8Bit(out));
    ASSERT_TRUE(result.open(QIODevice::WriteOnly));
    QTextStream text(&result);
    text << int(before) << '\n' << int(tooLarge) << '\n' << afterFailure << '\n' << int(after) << '\n'
         << series.SeriesCount() << '\n'
         << (prompts.messages.empty() ? QString() : prompts.messages.front().text) << '\n';
}

TEST(LoadMemoryLimit, AFileTooLargeForMemoryFailsWithAMessageAndKeepsTheCurvesBefore)
{
    if (const char* big = std::getenv(kChildFile)) {
        loadUnderTheLimit(big, std::getenv(kChildOut));
        return;
    }
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString big = dir.filePath(QStringLiteral("big.set"));
    const QString out = dir.filePath(QStringLiteral("result.txt"));
    ASSERT_TRUE(writeBigSet(big));

    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::setenv(kChildFile, big.toLocal8Bit().constData(), 1);
        ::setenv(kChildOut, out.toLocal8Bit().constData(), 1);
        // Under the sanitizer an allocation that fails aborts unless it may answer null, and the
        // stack traces it keeps of allocations would need room of their own under the limit.
        std::string asan = std::getenv("ASAN_OPTIONS") ? std::getenv("ASAN_OPTIONS") : "";
        asan += ":allocator_may_return_null=1:malloc_context_size=0";
        ::setenv("ASAN_OPTIONS", asan.c_str(), 1);
        const std::string self = QFile::symLinkTarget(QStringLiteral("/proc/self/exe")).toStdString();
        ::execl(self.c_str(), self.c_str(), "--gtest_filter=LoadMemoryLimit.AFileTooLargeForMemoryFailsWithAMessageAndKeepsTheCurvesBefore",
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status)) << "the child ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);

    QFile result(out);
    ASSERT_TRUE(result.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(result.readAll()).split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 6);
    EXPECT_EQ(lines[0].toInt(), int(Outcome::Loaded));
    EXPECT_EQ(lines[1].toInt(), int(Outcome::Damaged));
    EXPECT_EQ(lines[2].toInt(), 3);  // the two curves before, and curve 1 of the big file
    EXPECT_EQ(lines[3].toInt(), int(Outcome::Loaded));
    EXPECT_EQ(lines[4].toInt(), 5);
    const QString message = lines.mid(5).join(QLatin1Char('\n'));
    EXPECT_TRUE(message.contains(big)) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("curve 2 of 2"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("not enough memory"))) << message.toStdString();
}

}  // namespace
