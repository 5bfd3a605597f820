/*
 * Implements the file plumbing for test data: writers hand values to a BufferedOut, WriteToDevice
 * drains it into a device, and WriteThroughSaveFile wraps that in a QSaveFile that is committed
 * only when the whole write succeeded. Reading goes through ReadWholeFile for the whole content or
 * through FileReader for pieces at given offsets; both refuse a path that exists but is no regular
 * file. FileReader must be opened before readAt, and its size is fixed at that moment.
 */
#include "files/TestDataFileIO.h"

#include <QCoreApplication>

#include "files/TestDataFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <new>

namespace TestDataFiles {

QString BufferedOut::failureReason() const
{
    if (!FFailed)
        return {};
    // FHanded keeps counting after the failure, so the text compares what the device took with
    // everything handed over, e.g. "only 1048576 of 3145728 bytes".
    return FShortWrite ? ShortWriteReason(FWritten, FHanded) : FDeviceError;
}

QString ShortWriteReason(qint64 written, qint64 wanted)
{
    return QCoreApplication::translate("TestDataFiles",
                                       "only %1 of %2 bytes were written; is the disk full?")
        .arg(written)
        .arg(wanted);
}

QString WriteToDevice(QIODevice& device, const std::function<void(BufferedOut&)>& write)
{
    BufferedOut out(device);
    try {
        write(out);
    } catch (const std::exception& e) {
        // The exception skips the flush, so the bytes still buffered never reach the device.
        return QString::fromLocal8Bit(e.what());
    }
    // Without this flush the last, partly filled block would be neither written nor checked for
    // failure.
    out.flush();
    return out.failureReason();
}

QString WriteThroughSaveFile(const QString& path, const std::function<void(BufferedOut&)>& write)
{
    QSaveFile file(path);
    // Unbuffered: BufferedOut makes the blocks, and a block the file takes only in part shows
    // in the count written rather than later in a flush that cannot say how much was lost.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return SaveFailedMessage(path, file.errorString());
    const QString reason = WriteToDevice(file, write);
    if (!reason.isEmpty()) {
        // Discards the temporary file so that the previous file stays as it was.
        file.cancelWriting();
        return SaveFailedMessage(path, reason);
    }
    if (!file.commit())
        return SaveFailedMessage(path, file.errorString());
    return {};
}

namespace {

// A FIFO or device would block or never end: only regular files hold test data.
bool regularOrMissing(const QString& path, QString& error)
{
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) {
        error = QCoreApplication::translate("TestDataFiles", "it is not a regular file");
        return false;
    }
    // A missing path passes here so that the open below reports its own error text.
    return true;
}

}  // namespace

bool ReadWholeFile(const QString& path, QByteArray& content, QString& error)
{
    if (!regularOrMissing(path, error))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return false;
    }
    try {
        content = file.readAll();
    } catch (const std::bad_alloc&) {
        error = QCoreApplication::translate("TestDataFiles", "the file is too large to read");
        return false;
    }
    // readAll can return partial data on a read error, so the device's error is checked after it.
    if (file.error() != QFileDevice::NoError) {
        error = file.errorString();
        return false;
    }
    return true;
}

bool FileReader::open(const QString& path, QString& error)
{
    if (!regularOrMissing(path, error))
        return false;
    FFile.setFileName(path);
    // The pieces are read where they lie: Qt's own read-ahead would only copy them twice.
    if (!FFile.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        error = FFile.errorString();
        return false;
    }
    FSize = FFile.size();
    return true;
}

bool FileReader::readAt(qint64 pos, char* into, qint64 n)
{
    const auto shorter = [] {
        return QCoreApplication::translate("TestDataFiles", "the file became shorter while it was read");
    };
    if (n <= 0)
        return true;
    // Compared as n > FSize - pos so that pos + n cannot overflow: with FSize 100, pos 96 and n 8,
    // 8 > 4 fails.
    if (pos < 0 || n > FSize - pos) {
        FError = shorter();
        return false;
    }
    if (!FFile.seek(pos)) {
        FError = FFile.errorString();
        return false;
    }
    while (n > 0) {
        const qint64 got = FFile.read(into, n);
        // Zero bytes without a device error means the end came early, so the file shrank after it
        // was opened.
        if (got <= 0) {
            FError = got < 0 || FFile.error() != QFileDevice::NoError ? FFile.errorString() : shorter();
            return false;
        }
        into += got;
        n -= got;
    }
    return true;
}

}  // namespace TestDataFiles
