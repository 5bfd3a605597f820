// A .bin holding a value the test data files cannot hold keeps no curve, whether or not bytes
// follow its block: loaded, such a curve would be saved into a .set that never loads again.
// Every point column at the first and the last point, and every value of the records, in turn;
// the older layout's two columns alike.
#include "TestSeriesFixture.h"

#include "files/TestDataFiles.h"
#include "model/TLineSeriesEXT.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <limits>

using namespace testseries;
using TestDataFiles::LoadResult;
using Outcome = TestDataFiles::LoadResult::Outcome;

namespace {

// Sizes above what the files hold, below it, subnormal, and no number at all.
const double kUnstorable[] = {1e120, -1e100, 1e-310, std::numeric_limits<double>::quiet_NaN(),
                              std::numeric_limits<double>::infinity()};

class BinStorableValues : public ::testing::Test {
protected:
    LoadResult load(const QByteArray& bytes)
    {
        const QString path = dir.filePath(QStringLiteral("changed.bin"));
        writeAll(path, bytes);
        return TestDataFiles::LoadBinFile(path);
    }

    static void expectNothingKept(const LoadResult& r, const char* why)
    {
        EXPECT_EQ(r.Status, Outcome::Damaged);
        EXPECT_TRUE(r.Curves.empty());
        EXPECT_TRUE(r.ErrorMessage.contains(QLatin1String(why))) << r.ErrorMessage.toStdString();
    }

    QTemporaryDir dir;
};

TEST_F(BinStorableValues, AValueTheFilesCannotHoldKeepsNoCurve)
{
    const auto curve = makeCurve(3);
    const QString written = dir.filePath(QStringLiteral("written.bin"));
    ASSERT_EQ(TestDataFiles::SaveAsBin(written, curve.get()), QString());
    const QByteArray sound = bytesOf(written);
    ASSERT_FALSE(sound.isEmpty());
    ASSERT_TRUE(load(sound).ok());
    const qint32 n = int32At(sound, 4);
    ASSERT_GE(n, 2);

    for (const QByteArray& after : {QByteArray(), QByteArray(7, '\x5a')}) {
        // Five columns of n doubles after the count: force, position, time, cycle, extensometer.
        for (int column = 0; column < 5; ++column)
            for (const qint32 point : {0, n - 1})
                for (const double value : kUnstorable) {
                    SCOPED_TRACE(testing::Message() << "column " << column << ", point " << point << ": "
                                                    << value << ", " << after.size() << " bytes after");
                    QByteArray bytes = sound + after;
                    bytes.replace(8 + 8 * (qsizetype(column) * n + point), 8, le64(value));
                    const LoadResult r = load(bytes);
                    EXPECT_EQ(r.Status, Outcome::Damaged);
                    EXPECT_TRUE(r.Curves.empty()) << r.ErrorMessage.toStdString();
                }
        // The records' doubles: the sample's sizes and area, then the settings' limits, speed,
        // cycles and start date behind the sample and machine records (325 bytes).
        const qsizetype records = 8 + 40 * qsizetype(n);
        for (const qsizetype at : {0, 8, 16, 24, 32, 325, 333, 341, 349, 357, 325 + 176, 325 + 320})
            for (const double value : {1e120, -1e-120}) {
                SCOPED_TRACE(testing::Message() << "record value at " << at << ": " << value << ", "
                                                << after.size() << " bytes after");
                QByteArray bytes = sound + after;
                bytes.replace(records + at, 8, le64(value));
                const LoadResult r = load(bytes);
                EXPECT_EQ(r.Status, Outcome::Damaged);
                EXPECT_TRUE(r.Curves.empty()) << r.ErrorMessage.toStdString();
            }
    }
}

TEST_F(BinStorableValues, AnOlderBinPointTheFilesCannotHoldKeepsNoCurve)
{
    // Two columns of four doubles (positions, forces), then the text block and its tail.
    const auto older = [](qsizetype at, double value) {
        QByteArray bytes = QByteArray("\x03ZP4", 4) + le32(4);
        for (const double v : {0.0, 0.1, 0.2, 0.3, 0.0, 10.0, 20.0, 15.0})
            bytes += le64(v);
        bytes += shortString("PN-4", 20) + QByteArray(354 - 21, '\0') + QByteArray(344, '\x55');
        if (at >= 0)
            bytes.replace(8 + 8 * at, 8, le64(value));
        return bytes;
    };
    ASSERT_TRUE(load(older(-1, 0)).ok()) << load(older(-1, 0)).ErrorMessage.toStdString();
    for (const qsizetype at : {0, 3, 4, 7})
        for (const double value : kUnstorable) {
            SCOPED_TRACE(testing::Message() << "value " << at << ": " << value);
            expectNothingKept(load(older(at, value)), "its points are damaged");
        }
}

}  // namespace
