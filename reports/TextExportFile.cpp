/*
 * Writes text exports as Windows-1252 bytes with CR LF line ends through QSaveFile, either from a
 * ready list of lines (Write) or streamed by Writer, which encodes lines into a byte buffer and
 * hands it to the file whenever it reaches 1 MiB. Both paths open the file unbuffered, compare
 * each reported write count with the bytes handed over, and a failed write cancels the save; in
 * Writer only commit() replaces the target. CsvField and CsvLine quote fields for the CSV format.
 */
#include "reports/TextExportFile.h"

#include "files/TestDataFileIO.h"
#include "platform/Win1252Codec.h"
#include "reports/FileExport.h"

#include <QSaveFile>

namespace TextExportFile {

QString Write(const QString& path, const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += Win1252Codec::fromUnicode(line);
        bytes += "\r\n";
    }
    QSaveFile file(path);
    // Unbuffered: Qt's commit() does not notice a flush that wrote only part of its buffer (a
    // full disk), while a direct write answers how much it wrote.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return ExportFailedMessage(path, file.errorString());
    const qint64 written = file.write(bytes);
    // Example: 600 of 1000 bytes taken on a full disk is a short write, reported with both counts;
    // a negative count is an error the file names itself.
    if (written != bytes.size()) {
        const QString reason = written < 0 ? file.errorString()
                                           : TestDataFiles::ShortWriteReason(written, bytes.size());
        file.cancelWriting();
        return ExportFailedMessage(path, reason);
    }
    if (!file.commit())
        return ExportFailedMessage(path, file.errorString());
    return {};
}

namespace {
// 1 << 20 = 1,048,576 bytes are gathered before each write.
constexpr qsizetype kFlushSize = 1 << 20;
}  // namespace

Writer::Writer(const QString& path) : FPath(path), FFile(new QSaveFile(path))
{
    FBuffer.reserve(kFlushSize + 4096);
    // Unbuffered, as Write above.
    if (!FFile->open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        FError = ExportFailedMessage(path, FFile->errorString());
}

Writer::~Writer()
{
    if (FFile->isOpen())
        FFile->cancelWriting();
    delete FFile;
}

void Writer::line(const QString& text)
{
    if (!FError.isEmpty())
        return;
    // ASCII, the bulk of a long export, goes straight in; the rest through the code page.
    const qsizetype start = FBuffer.size();
    // Example: "12;ä" copies three bytes, cuts the buffer back to them and lets the codec encode
    // "ä" and all after it.
    qsizetype k = 0;
    FBuffer.resize(start + text.size());
    char* to = FBuffer.data() + start;
    for (const QChar* from = text.constData(); k < text.size() && from[k].unicode() < 0x80; ++k)
        to[k] = char(from[k].unicode());
    if (k < text.size()) {
        FBuffer.resize(start + k);
        FBuffer += Win1252Codec::fromUnicode(text.mid(k));
    }
    FBuffer += "\r\n";
    if (FBuffer.size() >= kFlushSize)
        flushBuffer();
}

void Writer::flushBuffer()
{
    // After a short write the rest is only counted, for the message.
    FHanded += FBuffer.size();
    if (FError.isEmpty() && !FShortWrite) {
        const qint64 written = FFile->write(FBuffer);
        if (written < 0)
            FError = ExportFailedMessage(FPath, FFile->errorString());
        else
            FWritten += written;
        FShortWrite = written >= 0 && written != FBuffer.size();
    }
    FBuffer.resize(0);  // keeps its capacity
}

QString Writer::commit()
{
    flushBuffer();
    if (FShortWrite)
        FError = ExportFailedMessage(FPath, TestDataFiles::ShortWriteReason(FWritten, FHanded));
    if (!FError.isEmpty()) {
        if (FFile->isOpen())
            FFile->cancelWriting();
        return FError;
    }
    if (!FFile->commit())
        return ExportFailedMessage(FPath, FFile->errorString());
    return {};
}

QString CsvField(const QString& field, const QString& separator)
{
    // An empty separator is skipped, so it alone never forces quotes.
    const bool quote = (!separator.isEmpty() && field.contains(separator)) ||
                       field.contains(u'"') || field.contains(u'\r') || field.contains(u'\n');
    if (!quote)
        return field;
    QString quoted = field;
    // Example: a"b;c with separator ";" becomes "a""b;c".
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QString CsvLine(const QStringList& fields, const QString& separator)
{
    QStringList out;
    out.reserve(fields.size());
    for (const QString& f : fields)
        out.append(CsvField(f, separator));
    return out.join(separator);
}

}  // namespace TextExportFile
