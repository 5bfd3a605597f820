/*
 * Every read goes through take, which checks the request against the bytes left and either hands
 * out a pointer into the caller's data or fails the reader for good. Multi-byte integers are
 * decoded with qFromLittleEndian, and floating-point values are rebuilt from their bit patterns.
 * The writer only appends to its own QByteArray. Both sides treat a short string as one length
 * byte plus a slot of exactly capacity bytes, converted through Win1252Codec.
 */
#include "platform/BinaryBlock.h"

#include "platform/Win1252Codec.h"

#include <QtEndian>
#include <algorithm>
#include <cstring>

// A null data pointer gives an empty reader, and a negative size counts as 0, so FSize is never
// negative.
BinaryReader::BinaryReader(const char* data, qsizetype size)
    : FData(data), FSize(data ? std::max<qsizetype>(size, 0) : 0)
{
}

BinaryReader::BinaryReader(const QByteArray& data) : BinaryReader(data.constData(), data.size())
{
}

bool BinaryReader::take(qsizetype n, const char** out)
{
    // Comparing n with FSize - FPos rather than FPos + n with FSize cannot overflow for a huge n.
    // Because FOk is tested first, a reader that failed once fails every later take. A failed take
    // leaves FPos unchanged.
    if (!FOk || n < 0 || n > FSize - FPos) {
        FOk = false;
        *out = nullptr;
        return false;
    }
    *out = FData + FPos;
    FPos += n;
    return true;
}

bool BinaryReader::seek(qsizetype pos)
{
    // pos == FSize is allowed, which puts the reader at its end.
    if (!FOk || pos < 0 || pos > FSize) {
        FOk = false;
        return false;
    }
    FPos = pos;
    return true;
}

bool BinaryReader::skip(qsizetype n)
{
    const char* p;
    return take(n, &p);
}

namespace {

template <typename T>
T readLittle(const char* p)
{
    return qFromLittleEndian<T>(p);
}

} // namespace

double BinaryReader::readDouble()
{
    // The 64 bits are copied into the double with memcpy, which reinterprets them without breaking
    // aliasing rules. A failed read gives bits 0 and so 0.0.
    const uint64_t bits = readUInt64();
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

float BinaryReader::readFloat()
{
    const uint32_t bits = readUInt32();
    float v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

int8_t BinaryReader::readInt8()
{
    return static_cast<int8_t>(readUInt8());
}

uint8_t BinaryReader::readUInt8()
{
    const char* p;
    return take(1, &p) ? static_cast<uint8_t>(*p) : 0;
}

int16_t BinaryReader::readInt16()
{
    const char* p;
    return take(2, &p) ? readLittle<int16_t>(p) : 0;
}

uint16_t BinaryReader::readUInt16()
{
    const char* p;
    return take(2, &p) ? readLittle<uint16_t>(p) : 0;
}

int32_t BinaryReader::readInt32()
{
    const char* p;
    return take(4, &p) ? readLittle<int32_t>(p) : 0;
}

uint32_t BinaryReader::readUInt32()
{
    const char* p;
    return take(4, &p) ? readLittle<uint32_t>(p) : 0;
}

int64_t BinaryReader::readInt64()
{
    const char* p;
    return take(8, &p) ? readLittle<int64_t>(p) : 0;
}

uint64_t BinaryReader::readUInt64()
{
    const char* p;
    return take(8, &p) ? readLittle<uint64_t>(p) : 0;
}

bool BinaryReader::readBool()
{
    return readUInt8() != 0;
}

QByteArray BinaryReader::readBytes(qsizetype n)
{
    const char* p;
    return take(n, &p) ? QByteArray(p, n) : QByteArray();
}

QByteArray BinaryReader::readShortStringBytes(int capacity)
{
    // A length byte cannot describe more than 255 bytes, so a capacity of 300 reads a slot of 255
    // bytes (256 with the length byte).
    capacity = std::clamp(capacity, 0, 255);
    const char* p;
    // The whole slot is taken even when the text is shorter, so the position ends past the
    // padding. For example, capacity 20 with length 5 consumes 21 bytes and answers 5 bytes.
    if (!take(1 + qsizetype(capacity), &p))
        return QByteArray();
    int length = static_cast<unsigned char>(p[0]);
    // A damaged length byte, say 40 in a slot of 20, answers all 20 slot bytes and adds one to
    // FClamped.
    if (length > capacity) {
        length = capacity;
        ++FClamped;
    }
    return QByteArray(p + 1, length);
}

QString BinaryReader::readShortString(int capacity)
{
    return Win1252Codec::toUnicode(readShortStringBytes(capacity));
}

namespace {

template <typename T>
void appendLittle(QByteArray& data, T v)
{
    char buf[sizeof(T)];
    qToLittleEndian<T>(v, buf);
    data.append(buf, sizeof(T));
}

} // namespace

void BinaryWriter::writeDouble(double v)
{
    uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    writeUInt64(bits);
}

void BinaryWriter::writeFloat(float v)
{
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    writeUInt32(bits);
}

void BinaryWriter::writeInt8(int8_t v)
{
    FData.append(static_cast<char>(v));
}

void BinaryWriter::writeUInt8(uint8_t v)
{
    FData.append(static_cast<char>(v));
}

void BinaryWriter::writeInt16(int16_t v) { appendLittle(FData, v); }
void BinaryWriter::writeUInt16(uint16_t v) { appendLittle(FData, v); }
void BinaryWriter::writeInt32(int32_t v) { appendLittle(FData, v); }
void BinaryWriter::writeUInt32(uint32_t v) { appendLittle(FData, v); }
void BinaryWriter::writeInt64(int64_t v) { appendLittle(FData, v); }
void BinaryWriter::writeUInt64(uint64_t v) { appendLittle(FData, v); }

void BinaryWriter::writeBool(bool v)
{
    writeUInt8(v ? 1 : 0);
}

void BinaryWriter::writeBytes(const QByteArray& bytes)
{
    FData.append(bytes);
}

void BinaryWriter::writeBytes(const char* data, qsizetype n)
{
    // A null pointer or a count of 0 or less appends nothing.
    if (data && n > 0)
        FData.append(data, n);
}

void BinaryWriter::writeZeros(qsizetype n)
{
    if (n > 0)
        FData.append(n, '\0');
}

void BinaryWriter::writeShortStringBytes(const QByteArray& bytes, int capacity)
{
    capacity = std::clamp(capacity, 0, 255);
    // The slot always takes 1 + capacity bytes, matching what readShortStringBytes consumes. With
    // capacity 20, 30 bytes are written as length 20 and 20 bytes. Five bytes are written as
    // length 5, 5 bytes and 15 zeros.
    const qsizetype length = std::min<qsizetype>(bytes.size(), capacity);
    writeUInt8(static_cast<uint8_t>(length));
    FData.append(bytes.constData(), length);
    // capacity - length is never negative here, because length was limited to capacity.
    writeZeros(capacity - length);
}

void BinaryWriter::writeShortString(const QString& text, int capacity)
{
    writeShortStringBytes(Win1252Codec::fromUnicode(text), capacity);
}

QString ShortStringAsStored(const QString& text, int capacity)
{
    capacity = std::clamp(capacity, 0, 255);
    // This repeats the writer's steps (encode, cut to capacity) and the reader's decode, so the
    // result is the text a reader gets back after writeShortString. The cut counts encoded bytes.
    return Win1252Codec::toUnicode(Win1252Codec::fromUnicode(text).left(capacity));
}
