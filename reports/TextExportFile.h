#pragma once

#include <QString>
#include <QtGlobal>
#include <QStringList>

class QSaveFile;

// Plain text exports (.txt, .csv): Windows-1252 bytes, every line ended by CR LF, written
// through a temporary file beside the target that replaces it only once complete.
namespace TextExportFile {

// Writes the lines; answers an empty text on success, otherwise the message naming the file
// (which is then as it was).
QString Write(const QString& path, const QStringList& lines);

// The same file written line by line, for exports too long to hold as lines: the bytes go
// to the temporary file as they come, and commit() puts it in place of the target.
class Writer {
public:
    explicit Writer(const QString& path);
    ~Writer();
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    // One line, its CR LF added.
    void line(const QString& text);
    // Empty on success, otherwise the message naming the file (which is then as it was).
    QString commit();

private:
    void flushBuffer();

    QString FPath;
    QSaveFile* FFile;
    QByteArray FBuffer;
    QString FError;
    bool FShortWrite = false;  // the file took part of a block: the rest is only counted
    qint64 FHanded = 0;
    qint64 FWritten = 0;
};

// One field of a CSV line: as it is, or in double quotes (inner quotes doubled) when it holds
// the separator, a quote or a line break, so that no field splits when read back.
QString CsvField(const QString& field, const QString& separator);

// Fields joined into one CSV line.
QString CsvLine(const QStringList& fields, const QString& separator);

}  // namespace TextExportFile
