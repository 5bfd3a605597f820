#pragma once

#include "platform/report/ReportDocument.h"
#include "platform/report/ReportTextLayout.h"

#include <QStringList>

class QPainter;

// Paints and writes a prepared report. Every file goes through a temporary file that replaces
// the target only when it was written whole; the writers answer an error text naming the file,
// empty on success.
namespace ReportRenderer {

// Paints one page with its top left at the painter's origin, pxPerMm device pixels per mm.
void paintPage(QPainter& painter, const ReportDocument& doc, int page, double pxPerMm);

// One page as a white picture at the given resolution.
QImage pageImage(const ReportDocument& doc, int page, int dpi = kReportImageDpi);

// PDF (version 1.6) of every page.
QString writePdf(const ReportDocument& doc, const QString& path);

// One picture per page ("PNG" or "JPEG"): the first page in path, the next ones with "_2",
// "_3", ... before the suffix. written receives the files written.
QString writeImages(const ReportDocument& doc, const QString& path, const char* format,
                    int dpi = kReportImageDpi, QStringList* written = nullptr);

// One HTML page of fixed width with every page, pictures embedded as PNG.
QString writeHtml(const ReportDocument& doc, const QString& path);

// The file names writeImages uses.
QString pageFileName(const QString& path, int page);

} // namespace ReportRenderer
