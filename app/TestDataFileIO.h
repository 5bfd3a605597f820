#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QtEndian>

#include <cstring>
#include <functional>
#include <vector>

namespace TestDataFiles {

// Writes to a device through a buffer of its own, so that the writers can hand over one value
// at a time and the device sees large blocks. Little-endian. A failed device write is sticky:
// everything after it is dropped and failed() tells.
class BufferedOut {
public:
    explicit BufferedOut(QIODevice& device, std::size_t capacity = 1 << 20)
        : FDevice(device), FCapacity(capacity)
    {
        FBuffer.reserve(capacity);
    }

    void writeBytes(const char* data, std::size_t n)
    {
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

private:
    void put(const char* data, std::size_t n)
    {
        if (FFailed)
            return;
        if (FDevice.write(data, qint64(n)) != qint64(n))
            FFailed = true;
    }

    QIODevice& FDevice;
    std::size_t FCapacity;
    std::vector<char> FBuffer;
    bool FFailed = false;
};

// Writes a file through QSaveFile: the content goes to a temporary file beside it, which
// replaces the file only once it is complete. Answers an empty text on success, else the
// message for the user naming the file; the previous file is then left as it was.
QString WriteThroughSaveFile(const QString& path, const std::function<void(BufferedOut&)>& write);

// The whole of a regular file; false with the reason when it is no regular file or cannot be
// opened or read.
bool ReadWholeFile(const QString& path, QByteArray& content, QString& error);

}  // namespace TestDataFiles
