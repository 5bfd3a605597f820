#pragma once

#include <QString>
#include <QStringList>

// Plain text exports (.txt, .csv): Windows-1252 bytes, every line ended by CR LF, written
// through a temporary file beside the target that replaces it only once complete.
namespace TextExportFile {

// Writes the lines; answers an empty text on success, otherwise the message naming the file
// (which is then as it was).
QString Write(const QString& path, const QStringList& lines);

// One field of a CSV line: as it is, or in double quotes (inner quotes doubled) when it holds
// the separator, a quote or a line break, so that no field splits when read back.
QString CsvField(const QString& field, const QString& separator);

// Fields joined into one CSV line.
QString CsvLine(const QStringList& fields, const QString& separator);

}  // namespace TextExportFile
