/*
 * Writes the statistics file as .xlsx, .txt or .csv by passing the series to the matching
 * exporter, then hands the exporter's error text, empty on success, to finish, which may open the
 * written file.
 */
#include "reports/TStatsFileWriter.h"

#include "app/TSoftwareOptions.h"
#include "reports/OpenWithShell.h"
#include "reports/StatsExports.h"

#include <QFileInfo>

TStatsFileWriter::TStatsFileWriter(const TSeriesManagerExt& series, const TSoftwareOptions& options)
    : OpenFile(OpenWithShell), FSeries(series), FOptions(options)
{
}

QString TStatsFileWriter::ExportStatsToXlsx(const QString& FileName, bool Show)
{
    return finish(FileName, StatsXlsxExport(FSeries).write(FileName), Show);
}

QString TStatsFileWriter::ExportStatsToTxt(const QString& FileName, bool Show)
{
    return finish(FileName, StatsTxtExport(FSeries).write(FileName), Show);
}

QString TStatsFileWriter::ExportStatsToCsv(const QString& FileName, bool Show)
{
    return finish(FileName, StatsCsvExport(FSeries, FOptions.StatsDataSeparator()).write(FileName),
                  Show);
}

// The file is opened only when the write reported no error, Show was asked, an opener is set and
// the file exists; the error is returned unchanged either way.
QString TStatsFileWriter::finish(const QString& path, const QString& error, bool show)
{
    // The text writers write nothing without curves: there is then nothing to open.
    if (error.isEmpty() && show && OpenFile && QFileInfo::exists(path))
        OpenFile(path);
    return error;
}
