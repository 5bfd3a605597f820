#pragma once

#include "platform/report/ReportDocument.h"

#include <functional>
#include <vector>

class QPrinter;
class QWidget;

// An export the preview offers beside printing: a caption, a file-chooser filter and a writer
// that answers an error text (empty on success).
struct ReportExportFilter {
    QString caption;     // "PDF file"
    QString fileFilter;  // "PDF file (*.pdf)"
    QString suffix;      // "pdf"
    std::function<QString(const ReportDocument& doc, const QString& path)> write;
    bool openAfterExport = false;
};

// Where the preview's exports go: the folder and base name the save dialog proposes (the
// export's suffix is added); none or empty: no proposal.
struct ReportSaving {
    std::function<QString()> ProposedPath;
};

// The exports the program's report previews offer: PDF file, JPEG image (one per page), HTML
// file (opened afterwards).
std::vector<ReportExportFilter> standardReportExports();

// The file an export writes for the name the user typed: the name as it stands when it ends in
// an extension of the chosen type, else the name with the type's extension added.
QString exportFileName(const QString& typed, const ReportExportFilter& filter);

// Paints every page on a printer, each page fitted to the printer's paper.
void printReport(const ReportDocument& doc, QPrinter& printer);

// The preview window (Qt's print preview) with the exports in its tool bar; modal. It opens
// on most of the screen with the page fitted to the window's width.
void showReportPreview(const ReportDocument& doc, const std::vector<ReportExportFilter>& exports,
                       QWidget* parent = nullptr, const ReportSaving& saving = {});
