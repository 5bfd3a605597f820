/*
 * Shows a report in Qt's print preview dialog with export actions added to its tool bar.
 * showReportPreview makes a printer sized to the document's page, lets the dialog repaint through
 * printReport, and adds one action per export. Each action asks for a file through chooseFile,
 * settles its extension with exportFileName, calls the export's writer, and then either shows its
 * error text or opens the file. The document and the saving hooks are used by reference while the
 * modal dialog runs.
 */
#include "platform/widgets/ReportPreview.h"

#include "platform/report/ReportRenderer.h"

#include <QAction>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPrintPreviewWidget>
#include <QScreen>
#include <QMessageBox>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QToolBar>
#include <QUrl>

#include <algorithm>

// PDF, JPEG and HTML, in this order; each writer passes on ReportRenderer's error text, and only
// the HTML entry is opened after export.
std::vector<ReportExportFilter> standardReportExports()
{
    return {
        {QCoreApplication::translate("ReportPreview", "PDF file"),
         QCoreApplication::translate("ReportPreview", "PDF file (*.pdf)"), QStringLiteral("pdf"),
         [](const ReportDocument& doc, const QString& path) { return ReportRenderer::writePdf(doc, path); },
         false},
        {QCoreApplication::translate("ReportPreview", "JPEG image"),
         QCoreApplication::translate("ReportPreview", "JPEG image (*.jpg)"), QStringLiteral("jpg"),
         [](const ReportDocument& doc, const QString& path) {
             return ReportRenderer::writeImages(doc, path, "JPEG");
         },
         false},
        {QCoreApplication::translate("ReportPreview", "HTML file"),
         QCoreApplication::translate("ReportPreview", "HTML file (*.html)"), QStringLiteral("html"),
         [](const ReportDocument& doc, const QString& path) { return ReportRenderer::writeHtml(doc, path); },
         true},
    };
}

void printReport(const ReportDocument& doc, QPrinter& printer)
{
    QPainter painter;
    // A printer that cannot be painted on prints nothing and reports nothing.
    if (!painter.begin(&printer))
        return;
    const QRectF paper = printer.pageLayout().paintRectPixels(printer.resolution());
    // One scale serves both axes, the smaller of the two fits: a 2000x3000 px paint rectangle and
    // a 200x200 mm page give min(10, 15) = 10 px per mm, so the page fills the width.
    const double pxPerMm =
        std::min(paper.width() / doc.pageSizeMm.width(), paper.height() / doc.pageSizeMm.height());
    for (int p = 0; p < doc.pageCount(); ++p) {
        // Only between pages, so no blank sheet comes before the first.
        if (p > 0)
            printer.newPage();
        ReportRenderer::paintPage(painter, doc, p, pxPerMm);
    }
    painter.end();
}

namespace {

// Most of the screen the preview opens on: a page fitted to the width is then read without
// zooming.
QSize previewSize(const QWidget* parent)
{
    QScreen* screen = parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    // Nine tenths of the height; the width is nine tenths too but capped at the larger of the
    // height and 1000, so a 1920x1040 area gives 1000x936.
    const int height = area.height() * 9 / 10;
    const int width = std::min(area.width() * 9 / 10, std::max(height, 1000));
    return QSize(width, height);
}

void fitPageWidth(QPrintPreviewDialog& dialog)
{
    // The tool bar's own action, so that its buttons show the mode too.
    for (QAction* action : dialog.findChildren<QAction*>())
        if (action->objectName() == QLatin1String("fitWidthAction")) {
            action->trigger();
            return;
        }
    if (auto* preview = dialog.findChild<QPrintPreviewWidget*>())
        preview->fitToWidth();
}

QString chooseFile(QWidget* dialog, const ReportSaving& saving, const ReportExportFilter& filter)
{
    const QString base = saving.ProposedPath ? saving.ProposedPath() : QString();
    // Without ProposedPath, or with an empty answer from it, the dialog opens with no name;
    // otherwise "/r/test" becomes "/r/test.pdf" for the PDF export.
    const QString proposed = base.isEmpty() ? QString() : base + QLatin1Char('.') + filter.suffix;
    // Like the printed report's exports always did: no question before overwriting.
    return QFileDialog::getSaveFileName(dialog, filter.caption, proposed, filter.fileFilter, nullptr,
                                        QFileDialog::DontConfirmOverwrite);
}

}  // namespace

QString exportFileName(const QString& typed, const ReportExportFilter& filter)
{
    // A cancelled dialog yields an empty name, which is passed on so the caller stops.
    if (typed.isEmpty())
        return typed;
    // The extensions the chosen type stands for: its own and those its filter lists.
    QStringList accepted{filter.suffix};
    // Each "*.ext" in the filter text adds ext; "PDF file (*.pdf)" adds pdf a second time, which
    // only repeats one comparison.
    static const QRegularExpression pattern(QStringLiteral("\\*\\.([A-Za-z0-9]+)"));
    for (const QRegularExpressionMatch& m : pattern.globalMatch(filter.fileFilter))
        accepted << m.captured(1);
    // Case is ignored: "Report.PDF" is kept as typed for the PDF export, while "Report" becomes
    // "Report.pdf".
    const QString suffix = QFileInfo(typed).suffix();
    for (const QString& s : accepted)
        if (suffix.compare(s, Qt::CaseInsensitive) == 0)
            return typed;
    // Appended, never put in place of what was typed: "x.pdf" chosen as HTML becomes
    // "x.pdf.html", so no other file the user did not name is overwritten.
    return typed + QLatin1Char('.') + filter.suffix;
}

void showReportPreview(const ReportDocument& doc, const std::vector<ReportExportFilter>& exports,
                       QWidget* parent, const ReportSaving& saving)
{
    // The page takes the document's size in millimetres with zero margins, so the paint rectangle
    // that printReport scales to is the whole page.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(doc.pageSizeMm, QPageSize::Millimeter));
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setWindowTitle(QObject::tr("Report"));
    // doc is captured by reference, which holds because exec below blocks until the dialog closes.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&doc](QPrinter* p) { printReport(doc, *p); });
    // Exports go into the first tool bar found; without one, only printing is offered.
    if (QToolBar* bar = dialog.findChild<QToolBar*>()) {
        bar->addSeparator();
        for (const ReportExportFilter& filter : exports) {
            QAction* action = bar->addAction(filter.caption);
            // filter is copied, since the loop variable does not outlive its iteration.
            QObject::connect(action, &QAction::triggered, &dialog, [&dialog, &doc, &saving, filter] {
                // The chosen type decides the format, whatever extension was typed.
                const QString path = exportFileName(chooseFile(&dialog, saving, filter), filter);
                if (path.isEmpty())
                    return;
                const QString error = filter.write(doc, path);
                if (!error.isEmpty())
                    QMessageBox::warning(&dialog, filter.caption, error);
                else if (filter.openAfterExport)
                    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
            });
        }
    }
    dialog.resize(previewSize(parent));
    fitPageWidth(dialog);
    dialog.exec();
}
