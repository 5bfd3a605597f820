#pragma once

#include "reports/FileExport.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <vector>

class TSeriesManagerExt;

// One line of the statistics file: a curve's name, its maximum-force point, its break point
// and its start time.
struct StatsRow {
    QString Name;
    double Fmax = 0.0;
    double Xmax = 0.0;
    double Fbr = 0.0;
    double Xbr = 0.0;
    QDateTime Date;
};

// Every curve of the series, ticked or not, in list order.
std::vector<StatsRow> CollectStatsRows(const TSeriesManagerExt& series);

// The statistics file over the curves of series.
class StatsFileExport : public FileExport {
public:
    explicit StatsFileExport(const TSeriesManagerExt& series) : FSeries(series) {}

protected:
    const TSeriesManagerExt& FSeries;
};

// The statistics file as a workbook: sheet "Stats", a heading row, one row per curve from
// row 2 (name in B, numbers in C to F, start time as a date in G). No curve: one sheet with
// "Error: No Data".
class StatsXlsxExport : public StatsFileExport {
public:
    using StatsFileExport::StatsFileExport;
    QString name() const override;
    QString fileFilter() const override;
    QString write(const QString& path) override;
};

// The statistics file as text: a heading, a rule of dashes and one aligned line per curve,
// numbers in the system's decimal separator. No curve: no file is written.
class StatsTxtExport : public StatsFileExport {
public:
    using StatsFileExport::StatsFileExport;
    QString name() const override;
    QString fileFilter() const override;
    QString write(const QString& path) override;
    // The lines of the file; empty without curves.
    static QStringList Lines(const std::vector<StatsRow>& rows);
};

// The statistics file as CSV: a heading and one line per curve, the fields joined by the
// separator (empty: ";"), a field holding the separator, a quote or a line break quoted, so a
// "," decimal separator never splits a number. Numbers keep the widths of the text file. No
// curve: no file is written.
class StatsCsvExport : public StatsFileExport {
public:
    StatsCsvExport(const TSeriesManagerExt& series, const QString& separator)
        : StatsFileExport(series), FSeparator(separator)
    {
    }
    QString name() const override;
    QString fileFilter() const override;
    QString write(const QString& path) override;
    static QStringList Lines(const std::vector<StatsRow>& rows, const QString& separator);

private:
    QString FSeparator;
};
