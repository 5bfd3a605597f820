#pragma once

// Reads a PDF back as text through poppler's pdftotext (layout kept), so tests check what a
// reader of the file sees, not what the writer meant to write.

#include <QRectF>
#include <QString>

#include <vector>

struct ReportDocument;
struct ReportItem;

// A word as poppler places it on its page: where a reader of the file sees it.
struct PdfWord {
    int page = 0;    // from 0
    QRectF rectMm;   // from the page's top left
    QString text;
};

// The text of a PDF file; a text in angle brackets saying why when it cannot be read.
QString pdfText(const QString& path);

// The report written as PDF to path through the platform renderer, read back as text; the
// writer's error when it could not be written.
QString reportPdfText(const ReportDocument& doc, const QString& path);

// Every word of a PDF file with its box (pdftotext -bbox), in the file's order; empty, with
// the reason in error, when it cannot be read.
std::vector<PdfWord> pdfWords(const QString& path, QString* error = nullptr);

// What a reader of the PDF sees of a printed text item of the given page when it is not its
// whole text, on as many lines as the text has, inside its cell; empty when it is.
QString pdfCaptionCut(const ReportItem& item, int page, const std::vector<PdfWord>& words);
