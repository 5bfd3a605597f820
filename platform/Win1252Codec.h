#pragma once

#include <QByteArray>
#include <QString>

// Windows-1252, the 8-bit code page of the test data files, text exports and serial queues.
// Fixed here so that files read and write the same bytes on every system, whatever its locale.
class Win1252Codec {
public:
    // One byte per character; a character the code page cannot hold becomes "?"
    // (a character outside the basic plane counts as one character).
    static QByteArray fromUnicode(const QString& text);
    // Every byte maps to one character. The five bytes the code page leaves undefined
    // (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the control characters of the same number, so that
    // any byte sequence survives a round trip.
    static QString toUnicode(const QByteArray& bytes);
    static QString toUnicode(const char* data, qsizetype size);

    // The byte for one character, or '?' when the code page cannot hold it.
    static char encodeChar(char32_t ch);
    static char32_t decodeByte(unsigned char byte);
};
