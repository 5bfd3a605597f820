// Item "template": a spreadsheet template report of its own ten measured S355 curves (Zx2 and
// Zy2 unticked, so eight ticked in list order) filled into template_out.xlsx, and a picture of
// the "Excel report" dialog as xlsx_dialog.png. The template is the item's argument
// (template=<path>); without one, the openpyxl template of the tests.
#include "GalleryCurves.h"
#include "GalleryItems.h"

#include "app/TSoftwareOptions.h"
#include "model/IStatistics.h"
#include "model/TSeriesManagerExt.h"
#include "platform/widgets/PlotChartView.h"
#include "platform/widgets/WidgetPrompts.h"
#include "reports/TXLSXReport.h"
#include "reports/TXlsxTemplates.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

QString writeTemplateReport(const QString& out, GalleryCurves&, const QString& argument)
{
    const QString templateFile =
        argument.isEmpty() ? QStringLiteral(UTM_TEST_DATA_DIR "/xlsx-templates/report_openpyxl.xlsx") : argument;
    GalleryCurves own;
    const QString loadError = own.load(
        qEnvironmentVariable("UTMLAB_S355_DIR", QStringLiteral(UTM_TEST_DATA_DIR "/tensile-s355")), false);
    if (!loadError.isEmpty())
        return loadError;
    TSeriesManagerExt& series = own.series();
    QTemporaryDir scratch;
    series.setOptionsFolder(scratch.path());  // the chart picture's temporary folder
    series.Stats()->update();
    TSoftwareOptions options(scratch.filePath(QStringLiteral("options")), scratch.path());
    options.setXRScale(0.6);
    WidgetPrompts prompts;
    TXLSXReport report(series, options, prompts);
    report.ShowProgressWindow = false;
    // The chart is not on screen here: its picture at the size the gallery gives it.
    PlotChartView* chart = &own.chart();
    report.ChartPicture = [chart] { return chart->renderImage(900, 520); };
    report.FTemplateFile = templateFile;
    report.FOutputFile = QDir(out).filePath(QStringLiteral("template_out.xlsx"));
    if (!QFile::exists(templateFile))
        return QStringLiteral("No template %1").arg(templateFile);
    QFile::remove(report.FOutputFile);
    const QString error = report.ParceTemplate(templateFile);
    if (!error.isEmpty())
        return error;

    TXlsxTemplates dialog(options);
    options.setXLSXTemplatePath(templateFile);
    dialog.DocumentsFolder = [] { return QStringLiteral("/home/user/Documents"); };
    dialog.FormCreate(series.ActiveSeriesCount());
    dialog.resize(520, 220);
    dialog.show();
    const QString picture = QDir(out).filePath(QStringLiteral("xlsx_dialog.png"));
    if (!dialog.grab().save(picture))
        return QStringLiteral("Could not write ") + picture;
    return QString();
}

const GalleryItemRegistration templateItem(QStringLiteral("template"), GalleryItemWithArgument(&writeTemplateReport));

}  // namespace
