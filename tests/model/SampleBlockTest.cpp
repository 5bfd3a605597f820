#include "BlockFixture.h"
#include "model/TSample.h"

#include <gtest/gtest.h>

namespace {

// Rectangular bar 10 x 4, length 50, material "Stahl Ø", colour "255", laid out by hand.
QByteArray barFixture()
{
    return handWrittenBlock(304, {
                                     {0, "0000000000004940"},   // Length 50
                                     {8, "0000000000000000"},   // Diameter 0
                                     {16, "0000000000001040"},  // Thickness 4
                                     {24, "0000000000002440"},  // Width 10
                                     {32, "0000000000004440"},  // Cross_Section 40
                                     {40, "07" "537461686c" "20d8"}, // "Stahl Ø"
                                     {169, "03323535"},          // "255"
                                 });
}

TSample* fromFile(const QByteArray& bytes, TSample& target)
{
    TSampleInfos block;
    if (!TSampleInfos::fromBytes(bytes, block))
        return nullptr;
    target.setSampleInfos(block);
    target.DetectType();
    return &target;
}

} // namespace

TEST(SampleBlock, WritesTheLayoutByteForByte)
{
    TSample s;
    s.setWidth(10);
    s.setThickness(4);
    s.setLength(50);
    s.setMaterial(QStringLiteral("Stahl \u00d8"));
    s.setColor(QStringLiteral("255"));
    // The area was never asked for: the block still carries the current one.
    const QByteArray bytes = s.SampleInfos().toBytes();
    ASSERT_EQ(bytes.size(), TSampleInfos::Size);
    EXPECT_EQ(bytes.toHex(), barFixture().toHex());
}

TEST(SampleBlock, ReadsTheLayoutIgnoringBytesAfterTextsAndPadding)
{
    QByteArray bytes = barFixture();
    bytes[40 + 1 + 7] = 'X';  // after the material's last character
    bytes[300] = '\x55';      // padding
    TSample s;
    ASSERT_TRUE(fromFile(bytes, s));
    EXPECT_EQ(s.SampleType(), 0);
    EXPECT_DOUBLE_EQ(s.Area(), 40.0);
    EXPECT_DOUBLE_EQ(s.Length(), 50.0);
    EXPECT_EQ(s.Material(), QStringLiteral("Stahl \u00d8"));
    EXPECT_EQ(s.Color(), QStringLiteral("255"));
    EXPECT_EQ(s.SampleInfos().toBytes(), barFixture());  // written back clean
}

TEST(SampleBlock, TextsAreCutToTheirSlotAndUnmappableCharactersReplaced)
{
    TSample s;
    s.setMaterial(QString(200, QLatin1Char('a')));
    s.setColor(QStringLiteral("\u0416"));
    EXPECT_EQ(s.Material().size(), 200);  // whole in the sample
    const TSampleInfos block = s.SampleInfos();
    EXPECT_EQ(block.Material, QString(128, QLatin1Char('a')));
    EXPECT_EQ(block.Color, QStringLiteral("?"));
    const QByteArray bytes = block.toBytes();
    EXPECT_EQ(quint8(bytes.at(40)), 128);
    EXPECT_EQ(bytes.at(169 + 1), '?');
}

// A sample's area survives a save and load even where the loader's profile detection would
// compute another one from the sizes.
TEST(SampleBlock, AreaSurvivesTheRoundTrip)
{
    const struct {
        const char* name;
        int code;
        double width, thickness, diameter, length, customArea;
        const char* norm;
        double area;
        int codeAfter;
    } cases[] = {
        {"rectangular bar", 0, 10, 4, 0, 50, 0, "", 40.0, 0},
        {"round bar", 1, 0, 0, 10, 50, 0, "", 78.53975, 1},
        {"round tube", 2, 16, 0, 20, 50, 0, "", 113.09724, 2},
        {"rectangular tube", 3, 40, 20, 2, 50, 0, "", 224.0, 3},
        {"EN 826 slab", 4, 100, 50, 0, 100, 0, "EN826", 10000.0, 4},
        {"custom area", 9, 0, 0, 0, 50, 55.5, "", 55.5, 9},
        {"custom area beside sizes", 9, 10, 4, 0, 50, 33.0, "", 33.0, 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TSample original;
        original.setSampleType(c.code);
        original.setWidth(c.width);
        original.setThickness(c.thickness);
        original.setDiameter(c.diameter);
        original.setLength(c.length);
        if (c.customArea != 0)
            original.setArea(c.customArea);
        original.setSampleNorm(QString::fromLatin1(c.norm));
        const QByteArray bytes = original.SampleInfos().toBytes();

        TSample loaded;
        ASSERT_TRUE(fromFile(bytes, loaded));
        EXPECT_NEAR(loaded.Area(), c.area, 1e-9 * c.area);
        EXPECT_EQ(loaded.SampleType(), c.codeAfter);
        EXPECT_EQ(loaded.SampleInfos().toBytes(), bytes);  // and again
    }
}

TEST(SampleBlock, StaleAreaIsRefreshedBeforeWriting)
{
    TSample s;
    s.setWidth(10);
    s.setThickness(4);
    EXPECT_DOUBLE_EQ(s.Area(), 40.0);
    s.setThickness(5);  // the stored cross-section is now stale
    EXPECT_DOUBLE_EQ(s.SampleInfos().Cross_Section, 50.0);
}

TEST(SampleBlock, DamagedOrShortBlocksNeverReadPastTheirSlot)
{
    // Material's length byte says 255; the slot holds 128 characters, Color follows intact.
    QByteArray bytes = barFixture();
    bytes[40] = char(0xFF);
    bytes.replace(41, 128, QByteArray(128, 'A'));
    TSampleInfos block;
    ASSERT_TRUE(TSampleInfos::fromBytes(bytes, block));
    EXPECT_EQ(block.Material, QString(128, QLatin1Char('A')));
    EXPECT_EQ(block.Color, QStringLiteral("255"));

    // One byte short: refused, the target left as it was.
    TSampleInfos untouched;
    untouched.Length = 7;
    EXPECT_FALSE(TSampleInfos::fromBytes(barFixture().left(303), untouched));
    EXPECT_EQ(untouched.Length, 7.0);
    EXPECT_TRUE(untouched.Material.isEmpty());
}
