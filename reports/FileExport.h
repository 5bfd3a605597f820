#pragma once

#include <QString>

// One export of the curves of the series into a file for other programs (curves workbook,
// statistics files, text exports). Each is a small class built on what it reads (the curve
// manager, its settings) that writes one file when asked.
//
// write never leaves a half-written file: the content goes to a temporary file beside the
// target, which replaces the target only once it is complete. It answers an empty text on
// success, otherwise the message for the user naming the file; the previous file is then
// left whole.
class FileExport {
public:
    virtual ~FileExport() = default;
    // What the user sees of it ("Curves to Excel").
    virtual QString name() const = 0;
    // The file chooser's filter, in Qt's form ("MS Excel files (*.xlsx)").
    virtual QString fileFilter() const = 0;
    virtual QString write(const QString& path) = 0;
};

// The message of a failed export: the file and the reason.
QString ExportFailedMessage(const QString& path, const QString& reason);

class XlsxWorkbook;
// Puts a finished workbook in place of path: empty on success, else the message naming path.
QString CommitExport(XlsxWorkbook& book, const QString& path);
