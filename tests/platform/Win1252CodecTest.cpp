/*
 * Tests the Windows-1252 codec both ways: encoding turns text into code page bytes and writes one
 * "?" for each character the page cannot hold, and decoding must give the original text back. A
 * second test decodes all 256 byte values and encodes them again.
 */
#include "platform/Win1252Codec.h"

#include <gtest/gtest.h>

TEST(Win1252Codec, EncodesTheCodePageAndReplacesWhatItCannotHold)
{
    const struct {
        QString text;
        QByteArray bytes;
    } cases[] = {
        {QStringLiteral("Steel S355"), QByteArray("Steel S355")},
        {QStringLiteral("\u00d8 20 \u00b5m"), QByteArray("\xd8 20 \xb5m")},           // Latin-1 part
        {QStringLiteral("\u20ac \u2013 \u201e\u201c \u0160"), QByteArray("\x80 \x96 \x84\x93 \x8a")},
        {QStringLiteral("\u0416\u4e2d"), QByteArray("??")},                            // Cyrillic, CJK
        {QString::fromUcs4(U"a\U0001F600b"), QByteArray("a?b")},                        // one "?" per character
        {QString(), QByteArray()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Win1252Codec::fromUnicode(c.text), c.bytes) << c.text.toStdString();
        // Decoding is skipped where "?" stands in for a lost character, because those characters
        // cannot come back.
        if (!c.bytes.contains('?')) {
            EXPECT_EQ(Win1252Codec::toUnicode(c.bytes), c.text) << c.text.toStdString();
        }
    }
}

TEST(Win1252Codec, EveryByteSurvivesARoundTrip)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString text = Win1252Codec::toUnicode(all);
    // Each byte must decode to exactly one UTF-16 unit.
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(Win1252Codec::fromUnicode(text), all);
    // These are both ends of the 0x80–0x9F block, where the code page differs from Latin-1.
    EXPECT_EQ(text.at(0x80), QChar(0x20AC));
    EXPECT_EQ(text.at(0x9F), QChar(0x0178));
}
