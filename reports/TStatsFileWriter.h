#pragma once

#include "app/IStatsFileWriter.h"

#include <QString>

#include <functional>

class TSeriesManagerExt;
class TSoftwareOptions;

// The statistics file of the automatic save in its three formats, over every curve of the
// series (StatsExports.h). The .csv separator is the option "StatsDataSeparator" at the time
// of writing.
class TStatsFileWriter : public IStatsFileWriter {
public:
    // Neither owned; both must outlive the writer.
    TStatsFileWriter(const TSeriesManagerExt& series, const TSoftwareOptions& options);

    QString ExportStatsToXlsx(const QString& FileName, bool Show) override;
    QString ExportStatsToTxt(const QString& FileName, bool Show) override;
    QString ExportStatsToCsv(const QString& FileName, bool Show) override;

    // Opens a written file with its default application (Show); by default the desktop's.
    std::function<void(const QString& path)> OpenFile;

private:
    QString finish(const QString& path, const QString& error, bool show);

    const TSeriesManagerExt& FSeries;
    const TSoftwareOptions& FOptions;
};
