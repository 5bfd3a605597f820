/*
 * Converts between Windows-1252 bytes and Unicode text. decodeByte and encodeChar map single
 * values through the 32-entry table for 0x80 to 0x9F, and the string functions loop over them one
 * unit at a time.
 */
#include "platform/Win1252Codec.h"

#include <QList>

namespace {

// Characters of the bytes 0x80 to 0x9F; the rest of the code page equals Latin-1.
constexpr char16_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

} // namespace

char32_t Win1252Codec::decodeByte(unsigned char byte)
{
    // Only this block differs from Latin-1; every other byte is already its code point, so 0x41
    // decodes to U+0041.
    if (byte >= 0x80 && byte <= 0x9F)
        return kHighControls[byte - 0x80];
    return byte;
}

char Win1252Codec::encodeChar(char32_t ch)
{
    // Values below 0x80 and 0xA0 to 0xFF map to themselves; anything else is searched in the
    // table, so U+20AC gives 0x80 and U+0100 gives '?'.
    if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF))
        return static_cast<char>(static_cast<unsigned char>(ch));
    for (int i = 0; i < 32; ++i) {
        if (kHighControls[i] == ch)
            return static_cast<char>(0x80 + i);
    }
    return '?';
}

QByteArray Win1252Codec::fromUnicode(const QString& text)
{
    QByteArray out;
    out.reserve(text.size());
    // toUcs4 joins surrogate pairs first, so a character outside the basic plane becomes one '?'
    // rather than two.
    const QList<uint> codePoints = text.toUcs4();
    for (const uint ch : codePoints)
        out.append(encodeChar(ch));
    return out;
}

QString Win1252Codec::toUnicode(const char* data, qsizetype size)
{
    QString out;
    // A null pointer or a size of zero or less gives an empty string.
    if (!data || size <= 0)
        return out;
    out.reserve(size);
    for (qsizetype i = 0; i < size; ++i)
        out.append(QChar(char16_t(decodeByte(static_cast<unsigned char>(data[i])))));
    return out;
}

QString Win1252Codec::toUnicode(const QByteArray& bytes)
{
    return toUnicode(bytes.constData(), bytes.size());
}
