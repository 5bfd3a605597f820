// Item "text": the text export as its window writes it: export.txt (the window's defaults),
// export.csv (every statistics item, the odd curve's customer holding a quote, the separator
// and a line break), one file per curve in split/, text_expected.json with what the check
// compares, and a picture of the window as text_export_dialog.png.
#include "GalleryCurves.h"
#include "GalleryItems.h"

#include "model/TInfoCenter.h"
#include "model/TLineSeriesEXT.h"
#include "model/TSeriesManagerExt.h"
#include "model/TZTestingSettings.h"
#include "platform/widgets/DualListBox.h"
#include "platform/widgets/WidgetPrompts.h"
#include "reports/TFrmExportToText2.h"
#include "reports/TextCurvesExport.h"
#include "ui_TFrmExportToText2.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QString oddCustomer()
{
    return QStringLiteral("Smith, \"Jones\"\r\nLtd.");
}

// Puts a customer on the last curve that contains the CSV separator, quotes and a CRLF line break.
// With that customer in place it writes the exports and records the expected values. It then
// restores the kept customer before any error is returned, writes the JSON file and saves a
// picture of the export window. When the shared curves were loaded with copies, the last curve is
// the oddName copy.
QString writeText(const QString& out, GalleryCurves& curves)
{
    TSeriesManagerExt& series = curves.series();
    const QDir dir(out);
    TZTestingSettings& odd = *series.getExtSeries(series.SeriesCount() - 1)->InfoCenter()->TestingSettings();
    // The customer is kept so the shared curves are the same for the items that run after this
    // one.
    const QString keptCustomer = odd.Customer();
    odd.setCustomer(oddCustomer());

    TextCurvesExport exporter(series);
    exporter.Choice.Stats = {QStringLiteral("Fmax"), QStringLiteral("Xmax")};
    exporter.Choice.Values = {QStringLiteral("point index"), QStringLiteral("Force"), QStringLiteral("Position")};
    // From here on, each step runs only while error is still empty, so the first failure is the
    // one returned.
    QString error = exporter.SaveToFile(dir.filePath(QStringLiteral("export.txt")));

    exporter.Choice.Csv = true;
    // The comma separator is also inside the odd customer, so export.csv has to quote that field.
    exporter.Choice.ValuesSeparator = QStringLiteral(",");
    exporter.Choice.Stats = TextCurvesExport::StatItems();
    exporter.Choice.Values = {QStringLiteral("point index"), QStringLiteral("Force"),
                              QStringLiteral("X-axis meas"), QStringLiteral("Y-axis meas")};
    if (error.isEmpty())
        error = exporter.SaveToFile(dir.filePath(QStringLiteral("export.csv")));
    const QString split = dir.filePath(QStringLiteral("split"));
    // Removing the old folder first means split/ holds only the files from this run; mkpath then
    // creates it again.
    QDir(split).removeRecursively();
    if (error.isEmpty() && !QDir().mkpath(split))
        error = QStringLiteral("Could not create ") + split;
    if (error.isEmpty())
        error = exporter.SaveToFiles(split, QStringLiteral("csv"), QDateTime::currentDateTime());

    // The expected values are read while the odd customer is still set, so the JSON matches what
    // the exported files hold.
    QJsonArray expected;
    for (int c = 0; c < series.SeriesCount(); ++c) {
        const TLineSeriesEXT& curve = *series.getExtSeries(c);
        expected.append(QJsonObject{{QStringLiteral("customer"), curve.InfoCenter()->TestingSettings()->Customer()},
                                    {QStringLiteral("points"), curve.PointsCount()},
                                    {QStringLiteral("fmax"), curve.GetFmaxPoint().Force}});
    }
    // The customer is restored before the error return, so a failed export still leaves the curve
    // as it was.
    odd.setCustomer(keptCustomer);
    if (!error.isEmpty())
        return error;
    QFile json(dir.filePath(QStringLiteral("text_expected.json")));
    // QIODevice::write returns -1 on failure, which the check below 0 catches.
    if (!json.open(QIODevice::WriteOnly) ||
        json.write(QJsonDocument(QJsonObject{{QStringLiteral("curves"), expected},
                                             {QStringLiteral("stats"), QJsonArray::fromStringList(TextCurvesExport::StatItems())}})
                       .toJson()) < 0)
        return QStringLiteral("Could not write ") + json.fileName();
    json.close();

    WidgetPrompts prompts;
    TFrmExportToText2 window(series, prompts);
    // These selections are made only in the window for its picture; the files above come from the
    // exporter's own choices.
    window.ui()->LStat->choose({QStringLiteral("Fmax"), QStringLiteral("Xmax"), QStringLiteral("date")});
    window.ui()->LValues->choose({QStringLiteral("point index"), QStringLiteral("Force")});
    window.resize(720, 420);
    window.show();
    const QString picture = dir.filePath(QStringLiteral("text_export_dialog.png"));
    if (!window.grab().save(picture))
        return QStringLiteral("Could not write ") + picture;
    return QString();
}

// writeText takes no argument, so this uses the constructor whose wrapper drops the command-line
// argument.
const GalleryItemRegistration text(QStringLiteral("text"), &writeText);

}  // namespace
