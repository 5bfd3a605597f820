#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

// Little-endian reading and writing of the fixed-layout blocks of our data files.
//
// The reader never reads past the bytes it was given: a read that does not fit marks the
// reader failed (ok() turns false, sticky) and answers 0 or empty, so a caller reads a whole
// block and checks ok() once. Short strings (a length byte and a slot of fixed capacity) are
// read with their length clamped to the slot, so a damaged length byte cannot reach beyond it.
class BinaryReader {
public:
    BinaryReader(const char* data, qsizetype size);
    explicit BinaryReader(const QByteArray& data);  // the array must outlive the reader
    explicit BinaryReader(QByteArray&&) = delete;   // a temporary would not

    bool ok() const { return FOk; }
    qsizetype pos() const { return FPos; }
    qsizetype size() const { return FSize; }
    qsizetype remaining() const { return FSize - FPos; }
    bool atEnd() const { return FPos >= FSize; }

    // Moves to an absolute position; a position outside the data fails the reader.
    bool seek(qsizetype pos);
    // Skips n bytes (padding); fails the reader when fewer remain.
    bool skip(qsizetype n);

    double readDouble();
    float readFloat();
    int8_t readInt8();
    uint8_t readUInt8();
    int16_t readInt16();
    uint16_t readUInt16();
    int32_t readInt32();
    uint32_t readUInt32();
    int64_t readInt64();
    uint64_t readUInt64();
    bool readBool();  // one byte, non-zero is true
    QByteArray readBytes(qsizetype n);

    // A short string: one length byte, then `capacity` character bytes (Windows-1252). Always
    // consumes 1 + capacity bytes. A length byte above the capacity is clamped to it (the
    // damage is counted in clampedLengths()).
    QString readShortString(int capacity);
    // The same, as raw 8-bit bytes.
    QByteArray readShortStringBytes(int capacity);

    // How many short strings had a length byte larger than their slot.
    int clampedLengths() const { return FClamped; }

private:
    bool take(qsizetype n, const char** out);

    const char* FData;
    qsizetype FSize;
    qsizetype FPos = 0;
    bool FOk = true;
    int FClamped = 0;
};

// Appends little-endian values; short strings are cut to their slot and padded with zeros.
class BinaryWriter {
public:
    BinaryWriter() = default;
    explicit BinaryWriter(qsizetype reserve) { FData.reserve(reserve); }

    const QByteArray& data() const { return FData; }
    qsizetype size() const { return FData.size(); }

    void writeDouble(double v);
    void writeFloat(float v);
    void writeInt8(int8_t v);
    void writeUInt8(uint8_t v);
    void writeInt16(int16_t v);
    void writeUInt16(uint16_t v);
    void writeInt32(int32_t v);
    void writeUInt32(uint32_t v);
    void writeInt64(int64_t v);
    void writeUInt64(uint64_t v);
    void writeBool(bool v);
    void writeBytes(const QByteArray& bytes);
    void writeBytes(const char* data, qsizetype n);
    void writeZeros(qsizetype n);

    // A short string: the text in Windows-1252 ("?" for characters it cannot hold), cut to
    // `capacity` characters (capacity at most 255), then zeros up to the end of the slot.
    void writeShortString(const QString& text, int capacity);
    void writeShortStringBytes(const QByteArray& bytes, int capacity);

private:
    QByteArray FData;
};

// The text exactly as a short string of the given capacity keeps it: converted to
// Windows-1252 ("?" for what it cannot hold) and cut to the capacity.
QString ShortStringAsStored(const QString& text, int capacity);
