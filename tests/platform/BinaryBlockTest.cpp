/*
 * Checks BinaryWriter and BinaryReader against fixed byte images. Numbers are stored lowest byte
 * first, and a short string takes one length byte plus a fixed slot of characters. A reader that
 * runs out of data or meets a damaged length byte stops in a known state instead of reading beyond
 * its buffer. Reader failure is sticky and is queried through ok(), while clampedLengths() counts
 * length bytes that claimed more than their slot.
 */
#include "platform/BinaryBlock.h"

#include <gtest/gtest.h>

TEST(BinaryBlock, WritesLittleEndianAndReadsItBack)
{
    BinaryWriter w;
    w.writeDouble(12.5);
    w.writeInt32(-2);
    w.writeUInt16(0x1234);
    w.writeInt64(0x0102030405060708LL);
    w.writeBool(true);
    // With a slot of 4 and two characters, the output is one length byte, the two characters at
    // one byte each, then two zero bytes to fill the slot: five bytes in all.
    w.writeShortString(QStringLiteral("\u00d8x"), 4);
    const QByteArray expected = QByteArray::fromHex("0000000000002940"  // 12.5
                                                    "feffffff"          // -2
                                                    "3412"
                                                    "0807060504030201"
                                                    "01"
                                                    "02d878" "0000");   // length 2, "Øx", zeros
    EXPECT_EQ(w.data(), expected);

    BinaryReader r(expected);
    EXPECT_EQ(r.readDouble(), 12.5);
    EXPECT_EQ(r.readInt32(), -2);
    EXPECT_EQ(r.readUInt16(), 0x1234);
    EXPECT_EQ(r.readInt64(), 0x0102030405060708LL);
    EXPECT_TRUE(r.readBool());
    EXPECT_EQ(r.readShortString(4), QStringLiteral("\u00d8x"));
    EXPECT_TRUE(r.ok());
    EXPECT_TRUE(r.atEnd());
}

TEST(BinaryBlock, ShortStringsAreCutToTheirSlot)
{
    BinaryWriter w;
    w.writeShortString(QStringLiteral("abcdefgh"), 5);
    // Eight characters into a slot of 5: the length byte says 5 and only "abcde" follows, six
    // bytes in all.
    EXPECT_EQ(w.data(), QByteArray("\x05" "abcde", 6));
    // A character the one-byte form cannot hold comes back as "?" once stored, and it counts
    // inside the 5-character cut.
    EXPECT_EQ(ShortStringAsStored(QStringLiteral("abc\u0416defgh"), 5), QStringLiteral("abc?d"));

    BinaryWriter wide;
    wide.writeShortString(QString(300, QLatin1Char('x')), 300);  // a length byte holds 255 at most
    // Both the length and the slot stop at 255, so 300 characters take 1 + 255 bytes.
    EXPECT_EQ(wide.size(), 256);
    EXPECT_EQ(quint8(wide.data().at(0)), 255);
}

TEST(BinaryBlock, DamagedLengthBytesNeverReachPastTheSlot)
{
    // Slot of 4 characters, length byte 200; the next field follows directly.
    const QByteArray data = QByteArray::fromHex("c8" "41424344" "2a000000");
    BinaryReader r(data);
    // Only the 4 slot characters are returned, and the reader moves on by the slot rather than by
    // the 200 the length byte claims.
    EXPECT_EQ(r.readShortString(4), QStringLiteral("ABCD"));
    EXPECT_EQ(r.readInt32(), 42);  // the field after the slot is still where it belongs
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(r.clampedLengths(), 1);
}

TEST(BinaryBlock, ShortDataFailsTheReaderInsteadOfReadingPastIt)
{
    const QByteArray data = QByteArray::fromHex("0100000002");
    BinaryReader r(data.constData(), data.size());
    EXPECT_EQ(r.readInt32(), 1);
    // A read that finds too few bytes returns 0 and consumes nothing.
    EXPECT_EQ(r.readInt32(), 0);  // only one byte left
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.readUInt8(), 0);  // failure is sticky
    // The failed reads left the position just after the first int32.
    EXPECT_EQ(r.pos(), 4);

    const QByteArray cut = QByteArray::fromHex("0341");  // slot of 3 but only one byte there
    BinaryReader s(cut);
    EXPECT_TRUE(s.readShortString(3).isEmpty());
    EXPECT_FALSE(s.ok());

    BinaryReader t(data);
    // A negative count fails the reader just as a short read does.
    EXPECT_TRUE(t.readBytes(-1).isEmpty());
    EXPECT_FALSE(t.ok());
    BinaryReader u(data);
    // Seeking to 6 in 5 bytes fails, and a null pointer gives an empty reader whatever size it is
    // given.
    EXPECT_FALSE(u.seek(6));
    BinaryReader empty(nullptr, 10);
    EXPECT_EQ(empty.size(), 0);
    EXPECT_EQ(empty.readDouble(), 0.0);
    EXPECT_FALSE(empty.ok());
}
