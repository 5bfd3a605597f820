// Item "printed": the report configuration window's printed report in every format it is
// exported to, for the tensile and the compression style, and a picture of the window.
#include "GalleryCurves.h"
#include "GalleryItems.h"

#include "platform/report/ReportRenderer.h"
#include "reports/TfrmReport.h"

#include <QComboBox>
#include <QDir>
#include <QSaveFile>
#include <QTemporaryDir>

namespace {

// Reports on the shared curves through the report configuration window, with its settings kept in
// a temporary folder. The tensile style is prepared with six chosen columns and rendered as PDF,
// PNG, JPEG and HTML, and then the window itself is saved as a picture. After that the window
// switches to the compression style, fills the same document again and writes one PDF. Each step
// returns on its first error.
QString writePrintedReports(const QString& out, GalleryCurves& curves)
{
    // The window's settings files go to a folder of their own, not the user's.
    QTemporaryDir settings;
    // QTemporaryDir can fail to create its folder; the check comes before the window exists and
    // could write settings anywhere.
    if (!settings.isValid())
        return QStringLiteral("no temporary folder");
    TfrmReport::Context context;
    context.Series = &curves.series();
    // The lambda reads settings.path() each time it is called. settings is declared before report,
    // so it outlives the window.
    context.SettingsFolder = [&settings] { return settings.path(); };
    TfrmReport report(context);
    const QDir dir(out);

    report.setReportStyle(QStringLiteral("Tensile"));
    report.FormShow();
    const char* tensileColumns[] = {"Name", "Y-max", "X-max", "Rm", "R02", "E-MOD_GPA"};
    // Column lists are numbered 1 to 6, so column c takes array entry c - 1; c = 1 gets "Name".
    for (int c = 1; c <= 6; ++c)
        report.columnList(c)->setCurrentText(QString::fromLatin1(tensileColumns[c - 1]));
    ReportDocument doc;
    if (!report.prepareReport(doc))
        return QStringLiteral("the tensile report was not prepared");
    // The initializer list runs all four writers before the loop checks them, so every file is
    // attempted and the first non-empty error, in this order, is returned.
    for (const QString& error :
         {ReportRenderer::writePdf(doc, dir.filePath(QStringLiteral("report_Tensile.pdf"))),
          ReportRenderer::writeImages(doc, dir.filePath(QStringLiteral("report_Tensile.png")), "PNG"),
          ReportRenderer::writeImages(doc, dir.filePath(QStringLiteral("report_Tensile.jpg")), "JPEG"),
          ReportRenderer::writeHtml(doc, dir.filePath(QStringLiteral("report_Tensile.html")))})
        if (!error.isEmpty())
            return error;

    // expandedTo keeps each dimension at least 560 by 470; a size hint of 500 by 600 becomes 560
    // by 600.
    report.resize(report.sizeHint().expandedTo(QSize(560, 470)));
    const QImage window = report.grab().toImage();
    QSaveFile file(dir.filePath(QStringLiteral("report_window.png")));
    if (!file.open(QIODevice::WriteOnly) || !window.save(&file, "PNG") || !file.commit())
        return QStringLiteral("Could not write report_window.png");

    report.setReportStyle(QStringLiteral("Compression"));
    // FormShow runs again after the style change and before the columns are chosen, as it did for
    // the tensile style.
    report.FormShow();
    const char* compressionColumns[] = {"Name", "Y-max", "X-max", "Y-break", "X-break", "A-rup"};
    for (int c = 1; c <= 6; ++c)
        report.columnList(c)->setCurrentText(QString::fromLatin1(compressionColumns[c - 1]));
    // The same document is reused; prepareReport fills it again for the compression style.
    if (!report.prepareReport(doc))
        return QStringLiteral("the compression report was not prepared");
    return ReportRenderer::writePdf(doc, dir.filePath(QStringLiteral("report_Compression.pdf")));
}

GalleryItemRegistration printed(QStringLiteral("printed"), &writePrintedReports);

}  // namespace
