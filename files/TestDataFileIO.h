#pragma once

#include <QByteArray>
#include <QFile>
#include <QIODevice>
#include <QString>
#include <QtEndian>

#include <algorithm>
#include <bit>
#include <cstring>
#include <functional>
#include <vector>

namespace TestDataFiles {

// Writes to a device through a buffer of its own, so that the writers can hand over one value
// at a time and the device sees large blocks. Little-endian. A failed device write is sticky:
// everything after it is dropped, failed() tells and failureReason() says why.
class BufferedOut {
public:
    explicit BufferedOut(QIODevice& device, std::size_t capacity = 1 << 20)
        : FDevice(device), FCapacity(capacity)
    {
        FBuffer.reserve(capacity);
    }

    void writeBytes(const char* data, std::size_t n)
    {
        FHanded += qint64(n);
        if (FFailed)
            return;  // only counted, for the message
        if (FBuffer.size() + n > FCapacity) {
            flush();
            if (n > FCapacity) {
                put(data, n);
                return;
            }
        }
        FBuffer.insert(FBuffer.end(), data, data + n);
    }
    void writeInt32(qint32 v)
    {
        char bytes[4];
        qToLittleEndian(v, bytes);
        writeBytes(bytes, 4);
    }
    void writeUInt64(quint64 v)
    {
        char bytes[8];
        qToLittleEndian(v, bytes);
        writeBytes(bytes, 8);
    }
    void flush()
    {
        if (!FBuffer.empty())
            put(FBuffer.data(), FBuffer.size());
        FBuffer.clear();
    }
    bool failed() const { return FFailed; }
    // Why the write failed: the device's error, or, when the device took only part of a block
    // without telling why (a disk that fills up), how much of everything handed over it took.
    QString failureReason() const;

private:
    void put(const char* data, std::size_t n)
    {
        if (FFailed)
            return;
        const qint64 written = FDevice.write(data, qint64(n));
        if (written == qint64(n)) {
            FWritten += written;
            return;
        }
        FFailed = true;
        if (written < 0) {
            FDeviceError = FDevice.errorString();
        } else {
            FWritten += written;
            FShortWrite = true;
        }
    }

    QIODevice& FDevice;
    std::size_t FCapacity;
    std::vector<char> FBuffer;
    bool FFailed = false;
    bool FShortWrite = false;
    QString FDeviceError;
    qint64 FHanded = 0;   // every byte given to writeBytes, also after a failure
    qint64 FWritten = 0;  // the bytes the device took
};

// Why a write that the device took only in part failed: "only <written> of <wanted> bytes
// were written; is the disk full?". A file that takes part of a block sets no error, so its
// error text would only read "Unknown error".
QString ShortWriteReason(qint64 written, qint64 wanted);

// Writes through a BufferedOut into an open device; answers an empty text, or the reason the
// write failed (see BufferedOut::failureReason; an exception's text for one the writer threw).
QString WriteToDevice(QIODevice& device, const std::function<void(BufferedOut&)>& write);

// Writes a file through QSaveFile: the content goes to a temporary file beside it, which
// replaces the file only once it is complete. Answers an empty text on success, else the
// message for the user naming the file; the previous file is then left as it was.
QString WriteThroughSaveFile(const QString& path, const std::function<void(BufferedOut&)>& write);

// The whole of a regular file; false with the reason when it is no regular file or cannot be
// opened or read.
bool ReadWholeFile(const QString& path, QByteArray& content, QString& error);

// A regular file read in pieces at the offsets the reader asks for, so that loading holds no
// more of the file than the piece it works on. The size is taken once at opening; every piece
// is checked against it before it is read.
class FileReader {
public:
    // False with the reason when it is no regular file or cannot be opened.
    bool open(const QString& path, QString& error);
    qint64 size() const { return FSize; }
    // n bytes from pos into `into`; false when they are not all there (the file shrank or the
    // device failed), with the reason in errorString().
    bool readAt(qint64 pos, char* into, qint64 n);
    QString errorString() const { return FError; }

private:
    QFile FFile;
    qint64 FSize = 0;
    QString FError;
};

// Reads `Columns` arrays of n little-endian doubles that follow each other from pos, a slice of
// points at a time (the same slice of each column, so that the reader holds at most 640 KB of
// the file whatever the number of points), and hands the values of each point, in file order,
// to take(index, values). False with the reason when the file cannot be read.
template <int Columns, typename Take>
bool ReadColumns(FileReader& file, qint64 pos, qint64 n, Take take, QString& why)
{
    static_assert(Columns >= 1 && Columns <= 5);
    constexpr qint64 kSlicePoints = 1 << 14;
    const qint64 slice = std::min(n, kSlicePoints);
    std::vector<char> buffer(std::size_t(8 * Columns * slice));
    double values[Columns];
    for (qint64 first = 0; first < n; first += slice) {
        const qint64 count = std::min(slice, n - first);
        for (int c = 0; c < Columns; ++c) {
            if (!file.readAt(pos + 8 * (c * n + first), buffer.data() + 8 * c * slice, 8 * count)) {
                why = file.errorString();
                return false;
            }
        }
        for (qint64 i = 0; i < count; ++i) {
            for (int c = 0; c < Columns; ++c)
                values[c] = std::bit_cast<double>(
                    qFromLittleEndian<quint64>(buffer.data() + 8 * (c * slice + i)));
            take(first + i, values);
        }
    }
    return true;
}

}  // namespace TestDataFiles
