/*
 * Holds the file I/O for test data. Writes go through QSaveFile and a BufferedOut, and whole files
 * are read in one call. Every failure, including a thrown std::exception or an allocation failure,
 * comes back as a message text rather than escaping.
 */
#include "app/TestDataFileIO.h"

#include <QCoreApplication>

#include "app/TestDataFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <new>

namespace TestDataFiles {

QString WriteThroughSaveFile(const QString& path, const std::function<void(BufferedOut&)>& write)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return SaveFailedMessage(path, file.errorString());
    BufferedOut out(file);
    try {
        // Any std::exception from the writer discards the temporary file, and the message carries
        // the exception's text.
        write(out);
    } catch (const std::exception& e) {
        file.cancelWriting();
        return SaveFailedMessage(path, QString::fromLocal8Bit(e.what()));
    }
    // The buffered tail reaches the device only here, so the failure check must come after the
    // flush.
    out.flush();
    if (out.failed()) {
        // The error text is read before cancelWriting.
        const QString reason = file.errorString();
        file.cancelWriting();
        return SaveFailedMessage(path, reason);
    }
    if (!file.commit())
        return SaveFailedMessage(path, file.errorString());
    return {};
}

bool ReadWholeFile(const QString& path, QByteArray& content, QString& error)
{
    // A FIFO or device would block or never end: only regular files hold test data.
    const QFileInfo info(path);
    // A path that does not exist passes this check and then fails at open, which reports the
    // error.
    if (info.exists() && !info.isFile()) {
        error = QCoreApplication::translate("TestDataFiles", "it is not a regular file");
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return false;
    }
    try {
        // A file too large to read surfaces as std::bad_alloc here.
        content = file.readAll();
    } catch (const std::bad_alloc&) {
        error = QCoreApplication::translate("TestDataFiles", "the file is too large to read");
        return false;
    }
    // readAll can return partial data without throwing, so the device error is checked separately.
    if (file.error() != QFileDevice::NoError) {
        error = file.errorString();
        return false;
    }
    return true;
}

}  // namespace TestDataFiles
