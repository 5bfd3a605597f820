// The statistics file in its three formats over every curve of the series: exact bytes of the
// text files under "." and "," decimal separators, CSV fields that never split, the workbook
// as an independent reader sees it, and failures that leave the previous file whole.
#include "ExportFixture.h"
#include "support/FileLimit.h"

#include "app/TSoftwareOptions.h"
#include "reports/StatsExports.h"
#include "reports/TStatsFileWriter.h"

#include <QDir>
#include <QTemporaryDir>

namespace {

// Fixture with two curves, the second unticked; every test below expects both curves in each file,
// so the exports cover unticked curves as well. The first curve keeps addCurve's default start
// time, which the expected rows show as 05.03.24 and 2024-03-05T14:07:30.
class StatsFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // Pairs are force then position: the largest force 1234.5 at 12.25 mm gives Fmax/Xmax, and
        // the last point, 1000 at 13.5 mm, gives Fbr/Xbr, even though it is not the largest
        // position.
        addCurve(series, QStringLiteral("P-1 (1)"), {{0, 0}, {250.25, 1.5}, {1234.5, 12.25}, {1000, 13.5}});
        // For this curve the same rules give Fmax 20 at 1.00 mm and Fbr 5 at 2.00 mm; the "@" in
        // its name is what the "@"-separator CSV case quotes.
        TLineSeriesEXT* unticked =
            addCurve(series, QStringLiteral("Q@x"), {{0, 0}, {10, 0.5}, {20, 1}, {5, 2}},
                     QDateTime(QDate(2023, 12, 31), QTime(23, 59)));
        unticked->setActive(false);
        // The list is refreshed after unticking so that the writers see the curve as inactive;
        // they must still write it.
        series.UpdateActiveList();
    }

    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    // Every output goes into this folder, and the failure test counts its files.
    QTemporaryDir dir;
    TSeriesManagerExt series;
    // Stored in the test's own folder, not beside the test program.
    TSoftwareOptions options{dir.filePath(QStringLiteral("options")), dir.path()};
};

TEST_F(StatsFiles, TextFileBytesUnderPointAndCommaDecimalSeparators)
{
    const struct {
        QLocale locale;
        QByteArray body;
    } cases[] = {
        {QLocale::c(),
         "P-1 (1)| 1234.500 |     12.25 | 1000.000 |     13.50 | 05.03.24\r\n"
         "Q@x|   20.000 |      1.00 |    5.000 |      2.00 | 31.12.23\r\n"},
        {decimalCommaLocale(),
         "P-1 (1)| 1234,500 |     12,25 | 1000,000 |     13,50 | 05.03.24\r\n"
         "Q@x|   20,000 |      1,00 |    5,000 |      2,00 | 31.12.23\r\n"},
    };
    // The header and the 60-dash rule are the same under both locales; only the numbers follow the
    // decimal point, and the dates stay dd.MM.yy.
    const QByteArray head = "#  | Fmax [N] | Xmax [mm]  | Fbr [N]  | Xbr [mm]   | Date   \r\n" +
                            QByteArray(60, '-') + "\r\n";
    // Each case overwrites the same s.txt, so each expectation checks only that case's bytes.
    for (const auto& c : cases) {
        ScopedLocale locale(c.locale);
        TStatsFileWriter writer(series, options);
        // An empty string is success; any other value is the error text.
        EXPECT_EQ(writer.ExportStatsToTxt(path("s.txt"), false), QString());
        EXPECT_EQ(readFile(path("s.txt")), head + c.body) << c.locale.name().toStdString();
    }
}

TEST_F(StatsFiles, CsvFieldsAreJoinedByTheSeparatorAndQuotedWhenTheyHoldIt)
{
    const struct {
        QLocale locale;
        QString separator;
        QByteArray bytes;
    } cases[] = {
        {QLocale::c(), QStringLiteral(";"),
         "#; Fmax [N]; Xmax [mm]; Fbr [N]; Xbr [mm];Date   \r\n"
         "P-1 (1);1234.500;    12.25;1000.000;    13.50;05.03.24\r\n"
         "Q@x;  20.000;     1.00;   5.000;     2.00;31.12.23\r\n"},
        // An empty separator falls back to ";".
        {QLocale::c(), QString(),
         "#; Fmax [N]; Xmax [mm]; Fbr [N]; Xbr [mm];Date   \r\n"
         "P-1 (1);1234.500;    12.25;1000.000;    13.50;05.03.24\r\n"
         "Q@x;  20.000;     1.00;   5.000;     2.00;31.12.23\r\n"},
        // "," both ways: the numbers are quoted whole.
        {decimalCommaLocale(), QStringLiteral(","),
         "#, Fmax [N], Xmax [mm], Fbr [N], Xbr [mm],Date   \r\n"
         "P-1 (1),\"1234,500\",\"    12,25\",\"1000,000\",\"    13,50\",05.03.24\r\n"
         "Q@x,\"  20,000\",\"     1,00\",\"   5,000\",\"     2,00\",31.12.23\r\n"},
        // "@" as the separator: the name holding it is quoted, nothing else changes.
        {QLocale::c(), QStringLiteral("@"),
         "#@ Fmax [N]@ Xmax [mm]@ Fbr [N]@ Xbr [mm]@Date   \r\n"
         "P-1 (1)@1234.500@    12.25@1000.000@    13.50@05.03.24\r\n"
         "\"Q@x\"@  20.000@     1.00@   5.000@     2.00@31.12.23\r\n"},
    };
    // The separator is set before the writer is built, and each case writes the same s.csv again.
    for (const auto& c : cases) {
        ScopedLocale locale(c.locale);
        options.setStatsDataSeparator(c.separator);
        TStatsFileWriter writer(series, options);
        EXPECT_EQ(writer.ExportStatsToCsv(path("s.csv"), false), QString());
        // The expected rows show that ";" pads numbers to a fixed width inside the field. With ","
        // both as separator and decimal point, every number is quoted, padding included.
        EXPECT_EQ(readFile(path("s.csv")), c.bytes) << "separator " << c.separator.toStdString();
    }
}

TEST_F(StatsFiles, NamesWithQuotesSeparatorsAndLineBreaksStayOneFieldInWindows1252)
{
    // This name holds the separator and quotes, so the whole field is quoted and each quote is
    // doubled.
    series.getExtSeries(0)->setSeriesName(QStringLiteral("Q;\"x\"@[1]"));
    // A CR LF inside a name must stay inside one quoted field rather than start a new record.
    series.getExtSeries(1)->setSeriesName(QStringLiteral("Zug\r\nü"));
    // Lines gives the header plus one line per curve, so three lines here.
    const QStringList lines = StatsCsvExport::Lines(CollectStatsRows(series), QStringLiteral(";"));
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("\"Q;\"\"x\"\"@[1]\";1234.500;")))
        << lines[1].toStdString();
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("\"Zug\r\nü\";"))) << lines[2].toStdString();

    TStatsFileWriter writer(series, options);
    ASSERT_EQ(writer.ExportStatsToCsv(path("s.csv"), false), QString());
    // The file is written as Windows-1252, so "ü" is the single byte 0xFC and not two UTF-8 bytes.
    EXPECT_TRUE(readFile(path("s.csv")).contains("\"Zug\r\n\xfc\";")) << "ü as one Windows-1252 byte";
}

TEST_F(StatsFiles, WorkbookHoldsNumbersAndStartTimesAsDatesForEveryCurve)
{
    TStatsFileWriter writer(series, options);
    ASSERT_EQ(writer.ExportStatsToXlsx(path("s.xlsx"), false), QString());
    // The workbook is checked through the fixture's reader and not through the writer's own code.
    const QJsonObject book = readWorkbook(path("s.xlsx"));
    ASSERT_EQ(sheetsOf(book).size(), 1) << QJsonDocument(book).toJson().toStdString();
    const QJsonObject sheet = sheetsOf(book).at(0).toObject();
    EXPECT_EQ(sheet.value(QStringLiteral("name")).toString(), QStringLiteral("Stats"));
    // The table starts in column B, which leaves column A empty, and its headings use "Fmax, N"
    // instead of the brackets of the text files.
    const char* heads[][2] = {{"B1", "#"},      {"C1", "Fmax, N"}, {"D1", "Xmax, mm"},
                              {"E1", "Fbr, N"}, {"F1", "Xbr, mm"}, {"G1", "Date"},
                              {"B2", "P-1 (1)"}, {"B3", "Q@x"}};
    for (const auto& [ref, text] : heads)
        EXPECT_EQ(cellOf(sheet, ref).value(QStringLiteral("v")).toString(), QString::fromUtf8(text)) << ref;
    // The numbers must be numeric cells (type "n") holding the exact values, not the padded text
    // of the text files.
    const std::pair<const char*, double> numbers[] = {{"C2", 1234.5}, {"D2", 12.25}, {"E2", 1000},
                                                      {"F2", 13.5},   {"C3", 20},    {"F3", 2}};
    for (const auto& [ref, value] : numbers) {
        EXPECT_EQ(cellOf(sheet, ref).value(QStringLiteral("t")).toString(), QStringLiteral("n")) << ref;
        EXPECT_DOUBLE_EQ(cellOf(sheet, ref).value(QStringLiteral("v")).toDouble(), value) << ref;
    }
    // Start times are real date cells with seconds, while the text files show only the day.
    EXPECT_EQ(cellOf(sheet, "G2").value(QStringLiteral("t")).toString(), QStringLiteral("d"));
    EXPECT_EQ(cellOf(sheet, "G2").value(QStringLiteral("v")).toString(), QStringLiteral("2024-03-05T14:07:30"));
    EXPECT_EQ(cellOf(sheet, "G3").value(QStringLiteral("v")).toString(), QStringLiteral("2023-12-31T23:59:00"));
    EXPECT_TRUE(cellOf(sheet, "A2").isEmpty());
}

TEST_F(StatsFiles, WithoutCurvesTheWorkbookSaysSoAndTheTextFilesAreNotWritten)
{
    // With no curves the workbook is still written, and carries the error text in A1.
    series.DeleteAll();
    TStatsFileWriter writer(series, options);
    ASSERT_EQ(writer.ExportStatsToXlsx(path("s.xlsx"), false), QString());
    const QJsonObject sheet = sheetsOf(readWorkbook(path("s.xlsx"))).at(0).toObject();
    EXPECT_EQ(cellOf(sheet, "A1").value(QStringLiteral("v")).toString(), QStringLiteral("Error: No Data"));

    // The text exports report success yet create no file, so an empty result alone does not prove
    // that a file exists.
    EXPECT_EQ(writer.ExportStatsToTxt(path("s.txt"), false), QString());
    EXPECT_EQ(writer.ExportStatsToCsv(path("s.csv"), false), QString());
    EXPECT_FALSE(QFile::exists(path("s.txt")));
    EXPECT_FALSE(QFile::exists(path("s.csv")));
}

TEST_F(StatsFiles, AFailedWriteNamesTheFileAndLeavesTheOldOneWhole)
{
    TStatsFileWriter writer(series, options);
    QStringList opened;
    // The hook records which paths would be opened, so nothing is launched during the test.
    writer.OpenFile = [&](const QString& p) { opened << p; };
    const QString names[] = {path("s.xlsx"), path("s.txt"), path("s.csv")};
    auto writeAll = [&](bool show) {
        return QStringList{writer.ExportStatsToXlsx(names[0], show), writer.ExportStatsToTxt(names[1], show),
                           writer.ExportStatsToCsv(names[2], show)};
    };
    // With show set, each successful export opens its file, in call order.
    EXPECT_EQ(writeAll(true), QStringList({QString(), QString(), QString()}));
    EXPECT_EQ(opened, QStringList(std::begin(names), std::end(names)));
    QByteArray before[3];
    for (int i = 0; i < 3; ++i)
        before[i] = readFile(names[i]);

    // Many more curves, and a disk that is full after 100 bytes.
    for (int i = 0; i < 50; ++i)
        addCurve(series, QStringLiteral("more %1").arg(i), {{0, 0}, {1, 1}});
    opened.clear();
    QStringList errors;
    {
        // While this object lives, writes beyond 100 bytes fail; it is scoped so that the later
        // reads work again.
        ScopedFileSizeLimit full(100);
        errors = writeAll(true);
    }
    for (int i = 0; i < 3; ++i) {
        // Each error names its own file in native separators.
        EXPECT_TRUE(errors[i].contains(QDir::toNativeSeparators(names[i]))) << errors[i].toStdString();
        // The old bytes must survive, so a failed write must not touch the target before it has
        // finished.
        EXPECT_EQ(readFile(names[i]), before[i]) << names[i].toStdString();
    }
    // The text files say what happened, not the empty error of a write taken in part.
    for (int i = 1; i < 3; ++i)
        EXPECT_TRUE(errors[i].contains(QStringLiteral(": only 100 of "))
                    && errors[i].endsWith(QStringLiteral(" bytes were written; is the disk full?")))
            << errors[i].toStdString();
    // A failed export opens nothing, even with show set.
    EXPECT_TRUE(opened.isEmpty());
    // Exactly the three outputs remain, so a failed write must remove whatever partial file it
    // made.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 3) << "no temporary file left";

    // A folder that cannot exist: a file stands in its place.
    const QString blocked = path("s.txt") + QStringLiteral("/stats.csv");
    const QString error = writer.ExportStatsToCsv(blocked, false);
    EXPECT_TRUE(error.contains(QDir::toNativeSeparators(blocked))) << error.toStdString();
}

}  // namespace
