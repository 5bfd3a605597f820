#pragma once

// Reads a PDF back as text through poppler's pdftotext (layout kept), so tests check what a
// reader of the file sees, not what the writer meant to write.

#include <QString>

struct ReportDocument;

// The text of a PDF file; a text in angle brackets saying why when it cannot be read.
QString pdfText(const QString& path);

// The report written as PDF to path through the platform renderer, read back as text; the
// writer's error when it could not be written.
QString reportPdfText(const ReportDocument& doc, const QString& path);
