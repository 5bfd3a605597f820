// Item "exports": the curve export and the statistics file in its three formats, written as
// the main window and the automatic save write them.
#include "GalleryCurves.h"
#include "GalleryItems.h"

#include "model/TSeriesManagerExt.h"
#include "reports/CurvesXlsxExport.h"
#include "reports/StatsExports.h"

#include <QDir>

namespace {

QString writeExports(const QString& out, GalleryCurves& curves)
{
    const TSeriesManagerExt& series = curves.series();
    const QDir dir(out);
    CurvesXlsxExport curvesFile(series);
    StatsXlsxExport statsWorkbook(series);
    StatsTxtExport statsText(series);
    StatsCsvExport statsCsv(series, QStringLiteral(";"));  // the option's default
    const std::pair<FileExport*, const char*> files[] = {
        {&curvesFile, "curves.xlsx"}, {&statsWorkbook, "stats.xlsx"},
        {&statsText, "stats.txt"},    {&statsCsv, "stats.csv"}};
    for (const auto& [exporter, name] : files) {
        const QString error = exporter->write(dir.filePath(QString::fromLatin1(name)));
        if (!error.isEmpty())
            return error;
    }
    return QString();
}

const GalleryItemRegistration exports(QStringLiteral("exports"), &writeExports);

}  // namespace
