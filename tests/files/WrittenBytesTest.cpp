// The bytes the file writers produce for two series, compared with the bytes an earlier,
// reviewed build wrote (kept as SHA-256 digests in tests/data/written-bytes/digests.txt, since
// the measured series is megabytes): ten measured S355 curves fed in as the machine link does,
// and the 20-curve fixture. Each written file is also loaded and written again, which must give
// the same bytes. A change of how points are kept in memory must change none of them.
// UTM_UPDATE_GOLDEN=1 rewrites the digests instead of comparing (for an intended format change).
#include "TestSeriesFixture.h"

#include "files/SetxFile.h"
#include "files/TestDataFiles.h"
#include "model/TLineSeriesEXT.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

const QString kDigests = QStringLiteral(UTM_TEST_DATA_DIR "/written-bytes/digests.txt");

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

double decimalComma(QString text)
{
    text = text.trimmed();
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    return text.toDouble();
}

// One measured curve as the link appends it: N, mm, s, the extensometer in mm (percent of the
// 60 mm gauge length), its last reading held once it came off.
std::unique_ptr<TLineSeriesEXT> s355Curve(const QString& name)
{
    auto curve = std::make_unique<TLineSeriesEXT>(nullptr, 0);
    curve->setSeriesName(name);
    TSample* sample = curve->InfoCenter()->Sample();
    sample->setWidth(20.0);
    sample->setThickness(6.0);
    sample->setLength(60.0);
    sample->Area();
    const QStringList lines = QString::fromLatin1(
        readAll(QStringLiteral(UTM_TEST_DATA_DIR "/tensile-s355/") + name + QStringLiteral(".csv")))
                                  .split(QLatin1Char('\n'));
    double ext = 0.0;
    for (qsizetype n = 2; n < lines.size(); ++n) {
        const QStringList cells = lines[n].trimmed().split(QLatin1Char(';'));
        if (cells.size() < 3)
            continue;
        if (cells.size() > 3 && !cells[3].trimmed().isEmpty())
            ext = decimalComma(cells[3]) * 0.6;
        curve->Add_FPT(decimalComma(cells[2]) * 1000.0, decimalComma(cells[1]),
                       decimalComma(cells[0]), 0.0, ext);
    }
    return curve;
}

std::vector<std::unique_ptr<TLineSeriesEXT>> s355Series()
{
    std::vector<std::unique_ptr<TLineSeriesEXT>> series;
    for (const char* name : {"Zd2", "Zd3", "Zx1", "Zx2", "Zx3", "Zx4", "Zy1", "Zy2", "Zy3", "Zy4"})
        series.push_back(s355Curve(QString::fromLatin1(name)));
    return series;
}

std::vector<const TLineSeriesEXT*> pointersOf(const std::vector<std::unique_ptr<TLineSeriesEXT>>& s)
{
    std::vector<const TLineSeriesEXT*> out;
    for (const auto& c : s)
        out.push_back(c.get());
    return out;
}

std::string digestOf(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().toStdString() + ' '
           + std::to_string(bytes.size());
}

std::map<std::string, std::string> readDigests()
{
    std::map<std::string, std::string> out;
    for (const QByteArray& line : readAll(kDigests).split('\n')) {
        const qsizetype space = line.indexOf(' ');
        if (space > 0)
            out[line.left(space).toStdString()] = line.mid(space + 1).trimmed().toStdString();
    }
    return out;
}

bool updating()
{
    return qEnvironmentVariableIntValue("UTM_UPDATE_GOLDEN") == 1;
}

// Writes the series in every format, checks each file's bytes against its digest and that
// loading and writing it again gives the same bytes.
void expectWrittenBytes(const std::string& label,
                        const std::vector<std::unique_ptr<TLineSeriesEXT>>& series, int binCurve)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::vector<const TLineSeriesEXT*> curves = pointersOf(series);
    const QString set = dir.filePath(QStringLiteral("a.set"));
    const QString setx = dir.filePath(QStringLiteral("a.setx"));
    const QString bin = dir.filePath(QStringLiteral("a.bin"));
    ASSERT_EQ(TestDataFiles::SaveAsSet(set, curves), QString());
    ASSERT_EQ(SetxFile::SaveAsXML(setx, curves), QString());
    ASSERT_EQ(TestDataFiles::SaveAsBin(bin, curves[std::size_t(binCurve)]), QString());

    std::map<std::string, std::string> digests = readDigests();
    for (const auto& [ext, path] : {std::pair{"set", set}, {"setx", setx}, {"bin", bin}}) {
        SCOPED_TRACE(label + '.' + ext);
        const QByteArray written = readAll(path);
        ASSERT_FALSE(written.isEmpty());
        const std::string key = label + '.' + ext;
        if (updating())
            digests[key] = digestOf(written);
        else
            EXPECT_EQ(digestOf(written), digests[key]) << "the bytes written changed";

        // Loaded and written again: the same bytes.
        TestDataFiles::LoadResult loaded = TestDataFiles::LoadFromFile(path);
        ASSERT_TRUE(loaded.ok()) << loaded.ErrorMessage.toStdString();
        const QString again = dir.filePath(QStringLiteral("again.") + QString::fromLatin1(ext));
        const std::vector<const TLineSeriesEXT*> back = pointersOf(loaded.Curves);
        if (std::string(ext) == "set")
            ASSERT_EQ(TestDataFiles::SaveAsSet(again, back), QString());
        else if (std::string(ext) == "setx")
            ASSERT_EQ(SetxFile::SaveAsXML(again, back), QString());
        else {
            // A .bin read back is named by its path; the name it was written with is restored.
            loaded.Curves.front()->setSeriesName(series[std::size_t(binCurve)]->SeriesName());
            ASSERT_EQ(TestDataFiles::SaveAsBin(again, back.front()), QString());
        }
        EXPECT_TRUE(readAll(again) == written) << "a round trip changed the bytes";
    }
    if (updating()) {
        QFile out(kDigests);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        for (const auto& [key, value] : digests)
            out.write(QByteArray::fromStdString(key + ' ' + value + '\n'));
    }
}

} // namespace

TEST(WrittenBytes, MeasuredS355SeriesIsWrittenAsBefore)
{
    expectWrittenBytes("s355", s355Series(), 3);
}

TEST(WrittenBytes, TwentyCurveFixtureIsWrittenAsBefore)
{
    expectWrittenBytes("fixture", testseries::makeSeries(), 5);
}
