/*
 * Writes the curve statistics in three formats from one list of rows, gathered from the series at
 * each write. The workbook goes through XlsxWorkbook and CommitExport. The text and CSV exports
 * turn the rows into lines and hand them to TextExportFile. Those two share the same printf-style
 * number widths. Without curves the workbook still gets an error sheet, while text and CSV write
 * nothing and answer success.
 */
#include "reports/StatsExports.h"

#include "model/TInfoCenter.h"
#include "model/TLineSeriesEXT.h"
#include "model/TSeriesManagerExt.h"
#include "model/TStatValue.h"
#include "model/TZTestingSettings.h"
#include "reports/TextExportFile.h"
#include "platform/XlsxWorkbook.h"

#include <QCoreApplication>

namespace {

// The texts of this file, filed by lupdate under the context they are looked up in.
struct Tr {
    // Gives tr() under the StatsExports context without a QObject.
    Q_DECLARE_TR_FUNCTIONS(StatsExports)
};

QString force(double v)
{
    // Force is 8 characters wide with 3 decimals.
    return formatStatNumber(v, QStringLiteral("%8.3f"));
}

QString position(double v)
{
    // Position is 9 characters wide with 2 decimals.
    return formatStatNumber(v, QStringLiteral("%9.2f"));
}

QString date(const QDateTime& d)
{
    return d.toString(QStringLiteral("dd.MM.yy"));
}

}  // namespace

std::vector<StatsRow> CollectStatsRows(const TSeriesManagerExt& series)
{
    std::vector<StatsRow> rows;
    rows.reserve(std::size_t(series.SeriesCount()));
    for (int i = 0; i < series.SeriesCount(); ++i) {
        const TLineSeriesEXT& curve = *series.getExtSeries(i);
        const TTestPoint max = curve.GetFmaxPoint();
        const TTestPoint brk = curve.GetBreakPoint();
        // Each row holds the name, the maximum-force point, the break point and the start time of
        // the curve's testing settings.
        rows.push_back({curve.SeriesName(), max.Force, max.Position, brk.Force, brk.Position,
                        curve.InfoCenter()->TestingSettings()->StartTime()});
    }
    return rows;
}

// --- .xlsx -----------------------------------------------------------------------------------

QString StatsXlsxExport::name() const
{
    return Tr::tr("Statistics to Excel");
}

QString StatsXlsxExport::fileFilter() const
{
    return Tr::tr("MS Excel files (*.xlsx)");
}

QString StatsXlsxExport::write(const QString& path)
{
    const std::vector<StatsRow> rows = CollectStatsRows(FSeries);
    XlsxWorkbook book(path, false);
    // No curves: an unnamed sheet with the error in the first cell is still written and committed.
    if (rows.empty()) {
        XlsxWorkbook::Sheet sheet = book.addSheet(QString());
        book.writeText(sheet, 0, 0, QStringLiteral("Error: No Data"));
        return CommitExport(book, path);
    }
    XlsxWorkbook::Sheet sheet = book.addSheet(QStringLiteral("Stats"));
    XlsxWorkbook::Format dateFormat = book.numberFormat("dd.mm.yyyy hh:mm:ss");
    static const char* const headings[] = {"#", "Fmax, N", "Xmax, mm", "Fbr, N", "Xbr, mm", "Date"};
    // Headings start in column B (index 1), leaving column A empty; rows are 0-based, so data
    // begins at index 1, the sheet's row 2.
    for (int k = 0; k < 6; ++k)
        book.writeText(sheet, 0, k + 1, QString::fromLatin1(headings[k]));
    int r = 1;
    for (const StatsRow& row : rows) {
        book.writeText(sheet, r, 1, row.Name);
        book.writeNumber(sheet, r, 2, row.Fmax);
        book.writeNumber(sheet, r, 3, row.Xmax);
        book.writeNumber(sheet, r, 4, row.Fbr);
        book.writeNumber(sheet, r, 5, row.Xbr);
        // The start time is stored as a date value with the date-time number format, not as text.
        book.writeDateTime(sheet, r, 6, row.Date, dateFormat);
        ++r;
    }
    return CommitExport(book, path);
}

// --- .txt ------------------------------------------------------------------------------------

QString StatsTxtExport::name() const
{
    return Tr::tr("Statistics to text");
}

QString StatsTxtExport::fileFilter() const
{
    return Tr::tr("txt files (*.txt)");
}

QStringList StatsTxtExport::Lines(const std::vector<StatsRow>& rows)
{
    QStringList lines;
    if (rows.empty())
        return lines;
    // The heading's gaps between bars roughly match the 8- and 9-character number fields.
    lines.append(QStringLiteral("#  | Fmax [N] | Xmax [mm]  | Fbr [N]  | Xbr [mm]   | Date   "));
    lines.append(QString(60, u'-'));
    const QString bar = QStringLiteral(" | ");
    for (const StatsRow& row : rows)
        lines.append(row.Name + QStringLiteral("| ") + force(row.Fmax) + bar + position(row.Xmax) +
                     bar + force(row.Fbr) + bar + position(row.Xbr) + bar + date(row.Date));
    return lines;
}

QString StatsTxtExport::write(const QString& path)
{
    const QStringList lines = Lines(CollectStatsRows(FSeries));
    // An empty list means no curves: success is answered and no file is touched.
    return lines.isEmpty() ? QString() : TextExportFile::Write(path, lines);
}

// --- .csv ------------------------------------------------------------------------------------

QString StatsCsvExport::name() const
{
    return Tr::tr("Statistics to CSV");
}

QString StatsCsvExport::fileFilter() const
{
    return Tr::tr("csv files (*.csv)");
}

QStringList StatsCsvExport::Lines(const std::vector<StatsRow>& rows, const QString& separator)
{
    QStringList lines;
    if (rows.empty())
        return lines;
    // An empty separator falls back to ";".
    const QString sep = separator.isEmpty() ? QStringLiteral(";") : separator;
    // CsvLine joins the fields with the separator and quotes those that need it; the headings keep
    // the leading blanks of the text file.
    lines.append(TextExportFile::CsvLine({QStringLiteral("#"), QStringLiteral(" Fmax [N]"),
                                          QStringLiteral(" Xmax [mm]"), QStringLiteral(" Fbr [N]"),
                                          QStringLiteral(" Xbr [mm]"), QStringLiteral("Date   ")},
                                         sep));
    for (const StatsRow& row : rows)
        lines.append(TextExportFile::CsvLine({row.Name, force(row.Fmax), position(row.Xmax),
                                              force(row.Fbr), position(row.Xbr), date(row.Date)},
                                             sep));
    return lines;
}

QString StatsCsvExport::write(const QString& path)
{
    const QStringList lines = Lines(CollectStatsRows(FSeries), FSeparator);
    return lines.isEmpty() ? QString() : TextExportFile::Write(path, lines);
}
