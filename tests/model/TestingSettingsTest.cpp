/*
 * Checks the 976-byte settings block and the machine-information block against byte fixtures built
 * by hand. TestingSettingsInfo() copies a TZTestingSettings into a TTestingSettingsInfo, and
 * toBytes() writes each field at a fixed offset. fromBytes() and setTestingSettingsInfo() carry
 * bytes back into the settings. Each text is a length byte followed by its characters in a slot of
 * fixed size, so a long text is cut on writing and an oversized length is capped on reading
 * without moving later fields.
 */
#include "BlockFixture.h"
#include "model/TInfoCenter.h"
#include "model/TZMachine.h"
#include "model/TZTestingSettings.h"

#include <gtest/gtest.h>

namespace {

QByteArray settingsFixture()
{
    // Method, Notes, Tester, PartNo, Customer and OrderNo start at the listed offsets, each as a
    // length byte followed by its characters.
    return handWrittenBlock(976, {
                                     {0, "0000000000002440"},    // Delta 10
                                     {8, "0000000000408f40"},    // Flimit 1000
                                     {16, "0000000000000040"},   // PreLoad 2
                                     {24, "0000000000005940"},   // PosLimit 100
                                     {32, "0000000000002940"},   // Speed 12.5
                                     {40, "0449534f31"},          // Method "ISO1"
                                     {176, "0000000000002940"},  // Cycles 12.5
                                     {184, "026f6b"},             // Notes "ok"
                                     {320, "00000000901de640"},  // Date 2024-01-01 12:00
                                     {328, "03416e6e"},           // Tester "Ann"
                                     {457, "0450372d31"},         // PartNo "P7-1"
                                     {586, "0541434d45e9"},       // Customer "ACMEé"
                                     {842, "024f31"},             // OrderNo "O1"
                                 });
}

// Cycles is set to 5 and then Hardness to 12.5. Both share one value, so the block holds 12.5 at
// the Cycles offset, as the fixture expects.
void fill(TZTestingSettings& t)
{
    t.setDelta(10);
    t.setFlimit(1000);
    t.setPreLoad(2);
    t.setPosLimit(100);
    t.setSpeed(12.5);
    t.setMethod(QStringLiteral("ISO1"));
    t.setCycles(5);
    t.setHardness(12.5);
    t.setNotes(QStringLiteral("ok"));
    t.setStartTime(QDateTime(QDate(2024, 1, 1), QTime(12, 0)));
    t.setTester(QStringLiteral("Ann"));
    t.setPartNo(QStringLiteral("P7-1"));
    t.setCustomer(QStringLiteral("ACME\u00e9"));
    t.setOrderNo(QStringLiteral("O1"));
}

} // namespace

TEST(TestingSettings, HardnessAndCyclesAreOneValue)
{
    TZTestingSettings t;
    t.setCycles(5);
    t.setHardness(12.5);
    EXPECT_EQ(t.Cycles(), 12.5);
    EXPECT_EQ(t.Hardness(), 12.5);
    t.setCycles(1);
    EXPECT_EQ(t.Hardness(), 1.0);
    t.setHardness(40);  // the friction window: Cycles 1, then the normal force
    EXPECT_EQ(t.TestingSettingsInfo().Cycles, 40.0);
}

TEST(TestingSettings, BlockWritesTheLayoutByteForByteAndReadsItBack)
{
    TZTestingSettings t;
    fill(t);
    const QByteArray bytes = t.TestingSettingsInfo().toBytes();
    ASSERT_EQ(bytes.size(), TTestingSettingsInfo::Size);
    EXPECT_EQ(bytes.toHex(), settingsFixture().toHex());

    // Bytes outside any text's used length are changed here. Reading must ignore them, and the
    // block written back must equal the clean fixture.
    QByteArray dirty = settingsFixture();
    dirty[170] = '\x7f';  // padding after Method
    dirty[586 + 1 + 5] = 'Z';  // after Customer's last character
    TTestingSettingsInfo block;
    ASSERT_TRUE(TTestingSettingsInfo::fromBytes(dirty, block));
    TZTestingSettings back;
    back.setTestingSettingsInfo(block);
    EXPECT_EQ(back.StartTime(), QDateTime(QDate(2024, 1, 1), QTime(12, 0)));
    EXPECT_EQ(back.Hardness(), 12.5);
    EXPECT_EQ(back.Customer(), QStringLiteral("ACME\u00e9"));
    EXPECT_EQ(back.PartNo(), QStringLiteral("P7-1"));
    EXPECT_EQ(back.Speed(), 12.5);
    EXPECT_EQ(back.TestingSettingsInfo().toBytes(), settingsFixture());
}

TEST(TestingSettings, TextsAreCutToTheirSlots)
{
    TZTestingSettings t;
    // Customer and Method exceed their slots of 255 and 128 characters, and OrderNo exceeds its
    // 128 by one, so a cut that is off by one shows.
    t.setCustomer(QString(300, QLatin1Char('c')));
    t.setMethod(QString(300, QLatin1Char('m')));
    t.setOrderNo(QString(129, QLatin1Char('o')));
    const TTestingSettingsInfo block = t.TestingSettingsInfo();
    EXPECT_EQ(block.Customer.size(), 255);
    EXPECT_EQ(block.Method.size(), 128);
    EXPECT_EQ(block.OrderNo.size(), 128);
    const QByteArray bytes = block.toBytes();
    // The length byte written for a cut text equals its slot size.
    EXPECT_EQ(quint8(bytes.at(586)), 255);
    EXPECT_EQ(quint8(bytes.at(40)), 128);
    EXPECT_EQ(t.Customer().size(), 300);  // whole in the settings
}

TEST(TestingSettings, ZeroBlockReadsAsEmptyValues)
{
    TTestingSettingsInfo block;
    // A zero block of full size is accepted. Applied over filled settings, it must replace every
    // value. Its zero date reads as the same start time a fresh TZTestingSettings has.
    ASSERT_TRUE(TTestingSettingsInfo::fromBytes(QByteArray(976, '\0'), block));
    TZTestingSettings t;
    fill(t);
    t.setTestingSettingsInfo(block);
    EXPECT_EQ(t.Delta(), 0.0);
    EXPECT_EQ(t.Cycles(), 0.0);
    EXPECT_TRUE(t.Method().isEmpty());
    EXPECT_TRUE(t.Customer().isEmpty());
    EXPECT_EQ(t.StartTime(), QDateTime(QDate(1899, 12, 30), QTime(0, 0)));
    EXPECT_EQ(TZTestingSettings().StartTime(), QDateTime(QDate(1899, 12, 30), QTime(0, 0)));
}

TEST(TestingSettings, DamagedBlocksStayInsideTheirSlots)
{
    // Each length byte is pushed past its slot. The reader must cap the text at the slot size and
    // still read the next field at its fixed offset.
    QByteArray bytes = settingsFixture();
    bytes[40] = char(200);   // Method claims 200 characters in a slot of 128
    bytes[842] = char(250);  // OrderNo claims 250: its slot ends at 971
    // A date that is not a number must give the same start time as a zero date.
    bytes.replace(320, 8, QByteArray::fromHex("000000000000f87f"));  // date is NaN
    TTestingSettingsInfo block;
    ASSERT_TRUE(TTestingSettingsInfo::fromBytes(bytes, block));
    EXPECT_EQ(block.Method.size(), 128);
    EXPECT_TRUE(block.Method.startsWith(QStringLiteral("ISO1")));
    EXPECT_EQ(block.Cycles, 12.5);  // the next field is read where it belongs
    EXPECT_EQ(block.OrderNo.size(), 128);
    TZTestingSettings t;
    t.setTestingSettingsInfo(block);
    EXPECT_EQ(t.StartTime(), QDateTime(QDate(1899, 12, 30), QTime(0, 0)));

    TTestingSettingsInfo untouched;
    // An input one byte short of the full size is refused, and the target is expected to stay as
    // it was.
    EXPECT_FALSE(TTestingSettingsInfo::fromBytes(settingsFixture().left(975), untouched));
    EXPECT_TRUE(untouched.PartNo.isEmpty());
}

TEST(MachineData, FirmwareBlock)
{
    TZMachine m;
    m.setFirmware(QStringLiteral("Z-2.3 ABCDEFGHIJKLMNOPQRS"));  // 25 characters
    // The firmware slot holds 20 characters after its length byte. The 25-character text is cut to
    // its first 20, and 20 is written as its length.
    const QByteArray bytes = m.MachineInfos().toBytes();
    EXPECT_EQ(bytes, QByteArray::fromHex("14") + QByteArray("Z-2.3 ABCDEFGHIJKLMN"));
    EXPECT_EQ(m.MachineInfos().Firmware, QStringLiteral("Z-2.3 ABCDEFGHIJKLMN"));

    const QByteArray fixture = handWrittenBlock(21, {{0, "055a2d322e33"}});  // "Z-2.3"
    TMachineInfos block;
    ASSERT_TRUE(TMachineInfos::fromBytes(fixture, block));
    TZMachine back;
    back.setMachineInfos(block);
    EXPECT_EQ(back.Firmware(), QStringLiteral("Z-2.3"));
    EXPECT_EQ(back.MachineInfos().toBytes(), fixture);

    QByteArray damaged = fixture;
    // A length byte of 0xFF is capped at the 20-character slot, and an input one byte short of 21
    // is refused.
    damaged[0] = char(0xFF);
    ASSERT_TRUE(TMachineInfos::fromBytes(damaged, block));
    EXPECT_EQ(block.Firmware.size(), 20);
    EXPECT_FALSE(TMachineInfos::fromBytes(fixture.left(20), block));
}

TEST(InfoCenter, OwnsSampleMachineAndSettings)
{
    TInfoCenter info;
    ASSERT_NE(info.Sample(), nullptr);
    ASSERT_NE(info.Machine(), nullptr);
    ASSERT_NE(info.TestingSettings(), nullptr);
    EXPECT_EQ(info.Sample()->pMetric(), 3);
    EXPECT_EQ(info.Sample()->pImperial(), 4);
    EXPECT_EQ(info.Sample()->Precision(), 3);
    EXPECT_TRUE(info.Machine()->Firmware().isEmpty());
    EXPECT_TRUE(info.Test().isEmpty());

    auto replacement = std::make_unique<TZTestingSettings>();
    replacement->setPartNo(QStringLiteral("new"));
    // setTestingSettings takes ownership of the object, so the raw pointer kept before the move
    // identifies it afterwards. A null replacement leaves the current object in place.
    TZTestingSettings* raw = replacement.get();
    info.setTestingSettings(std::move(replacement));
    EXPECT_EQ(info.TestingSettings(), raw);
    info.setTestingSettings(nullptr);  // refused
    EXPECT_EQ(info.TestingSettings(), raw);
    info.setTest(QStringLiteral("Tensile"));
    EXPECT_EQ(info.Test(), QStringLiteral("Tensile"));
}
