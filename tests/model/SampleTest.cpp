/*
 * Tests TSample: the area of each profile code with metric and imperial entry, unknown codes
 * keeping the stored area, unit conversion, which sizes each profile exposes, descriptions,
 * profile texts and images, change notifications and copyTo. The helper enter converts sizes given
 * in mm into the sample's current unit mode before setting them, so each case keeps its expected
 * values in mm. The CLocale fixture fixes the C locale so that descriptions print '.' as the
 * decimal separator.
 */
#include "model/TSample.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

constexpr double kInch = 25.4;

// Sizes in millimetres; a customArea of 0 means no area is set by hand.
struct Sizes {
    double width = 0, thickness = 0, diameter = 0, length = 0, customArea = 0;
};

// Enters the sizes (given in mm) in the sample's own unit mode, as the sample editor would.
void enter(TSample& s, int code, const Sizes& mm)
{
    // In imperial mode every length is divided by 25.4, e.g. 10 mm is entered as 0.3937 in.
    const double f = s.EnglishUnits() ? 1.0 / kInch : 1.0;
    s.setSampleType(code);
    s.setWidth(mm.width * f);
    s.setThickness(mm.thickness * f);
    s.setDiameter(mm.diameter * f);
    s.setLength(mm.length * f);
    // 645.16 is 25.4 squared, the mm² in one square inch.
    if (mm.customArea != 0)
        s.setArea(s.EnglishUnits() ? mm.customArea / 645.16 : mm.customArea);
}

class CLocale : public ::testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale::c()); }
    // Puts the system locale back so later tests do not inherit the C locale.
    void TearDown() override { QLocale::setDefault(QLocale::system()); }
};

} // namespace

// Worked areas: the round tube is 3.14159 / 4 x (20² - 16²) = 3.14159 x 36 = 113.09724; the
// rectangular tube is 40 x 20 - 36 x 16 = 224 with a wall of 2; code 4 multiplies width by length,
// 100 x 200 = 20000.
TEST(Sample, AreaOfEveryProfileWithMetricAndImperialEntry)
{
    const struct {
        int code;
        Sizes mm;
        double areaMm2;
    } cases[] = {
        {0, {10, 4, 0, 50}, 40.0},
        {1, {0, 0, 10, 50}, 3.14159 * 25.0},
        {2, {16, 0, 20, 50}, 113.09724},
        {3, {40, 20, 2, 50}, 224.0},
        {4, {100, 50, 0, 200}, 20000.0},
        {9, {10, 4, 0, 50, 55.5}, 55.5},
        {7, {10, 4, 3, 50}, 0.0},  // no profile of that code, no area stored with it
    };
    for (const bool imperial : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << "code " << c.code << (imperial ? " imperial" : " metric"));
            TSample s;
            s.setEnglishUnits(imperial);
            enter(s, c.code, c.mm);
            // 0.0015500031 is about 1 / 645.16, the square inches in one mm².
            const double expected = imperial ? c.areaMm2 * 0.0015500031 : c.areaMm2;
            // Area answers in the entry unit, while MetricArea and Cross_Section answer in mm² in
            // both modes.
            EXPECT_NEAR(s.Area(), expected, 1e-9 * std::max(1.0, expected));
            EXPECT_NEAR(s.MetricArea(), c.areaMm2, 1e-9 * std::max(1.0, c.areaMm2));
            EXPECT_NEAR(s.Cross_Section(), c.areaMm2, 1e-9 * std::max(1.0, c.areaMm2));
        }
    }
}

// A code that no profile defines (5 to 8, or anything from a foreign file) answers the area
// stored with the sample and writes it back unchanged, rather than 0 over it.
TEST(Sample, UnknownProfileCodesKeepTheStoredArea)
{
    // Includes a negative code and codes above 9, as a foreign file might carry.
    for (const int code : {5, 6, 7, 8, -1, 10, 42}) {
        SCOPED_TRACE(testing::Message() << "code " << code);
        EXPECT_FALSE(TSample::IsKnownSampleType(code));
        TSample s;
        TSampleInfos block;
        block.Width = 10;
        block.Thickness = 2;
        block.Length = 50;
        block.Cross_Section = 40;
        s.setSampleInfos(block);
        s.setSampleType(code);
        EXPECT_DOUBLE_EQ(s.Area(), 40.0);
        EXPECT_DOUBLE_EQ(s.Cross_Section(), 40.0);
        TSampleInfos back;
        ASSERT_TRUE(TSampleInfos::fromBytes(s.SampleInfos().toBytes(), back));
        EXPECT_DOUBLE_EQ(back.Cross_Section, 40.0);
        // Switching to imperial still converts the kept area: 40 mm² gives 0.062 in².
        s.setEnglishUnits(true);
        EXPECT_DOUBLE_EQ(s.Area(), 40.0 * 0.0015500031);
    }
    for (const int code : {0, 1, 2, 3, 4, 9})
        EXPECT_TRUE(TSample::IsKnownSampleType(code)) << code;
}

// Imperial mode reports "inch" with precision 4, and metric reports "mm" with 3. Stored values
// stay metric: 2 in reads back as 2 but is held as 50.8 mm, and 1 in² as 645.16 mm².
TEST(Sample, ImperialModeConvertsOnlyOnTheWayInAndOut)
{
    TSample s;
    s.setEnglishUnits(true);
    EXPECT_EQ(s.Units(), QStringLiteral("inch"));
    EXPECT_EQ(s.Precision(), 4);
    s.setLength(2);
    EXPECT_DOUBLE_EQ(s.MetricLength(), 50.8);
    EXPECT_DOUBLE_EQ(s.Length(), 2.0);
    s.setSampleType(9);
    s.setArea(1);
    EXPECT_DOUBLE_EQ(s.Cross_Section(), 645.16);

    TSample bar;
    bar.setWidth(10);
    bar.setThickness(4);
    EXPECT_DOUBLE_EQ(bar.Area(), 40.0);
    bar.setEnglishUnits(true);
    // 40 x 0.0015500031 = 0.062000124, while the width held stays 10 mm.
    EXPECT_DOUBLE_EQ(bar.Area(), 0.062000124);
    EXPECT_DOUBLE_EQ(bar.MetricWidth(), 10.0);
    bar.setEnglishUnits(false);
    EXPECT_EQ(bar.Units(), QStringLiteral("mm"));
    EXPECT_EQ(bar.Precision(), 3);
}

// Getters show only the sizes a profile uses: the round bar hides width and thickness, the tube
// maps width to Di and diameter to Da, and the rectangular tube maps width, thickness and diameter
// to H, B and s. Hidden sizes stay stored.
TEST(Sample, ProfileHidesSizesItDoesNotUse)
{
    TSample s;
    s.setWidth(10);
    s.setThickness(4);
    s.setDiameter(6);
    EXPECT_EQ(s.Diameter(), 0.0);  // rectangular bar
    s.setSampleType(1);
    EXPECT_EQ(s.Thickness(), 0.0);
    EXPECT_EQ(s.Width(), 0.0);
    EXPECT_EQ(s.MetricThickness(), 0.0);
    s.setSampleType(2);
    EXPECT_EQ(s.Thickness(), 0.0);
    EXPECT_EQ(s.Di(), 10.0);
    EXPECT_EQ(s.Da(), 6.0);
    s.setSampleType(0);
    EXPECT_EQ(s.Thickness(), 4.0);  // still stored
    s.setSampleType(3);
    EXPECT_EQ(s.H(), 10.0);
    EXPECT_EQ(s.B(), 4.0);
    EXPECT_EQ(s.s(), 6.0);
}

// Code 4 prints width x length, code 9 prints the area, code 7 prints only the material part, and
// imperial entry prints inches.
TEST_F(CLocale, SampleDescriptions)
{
    const struct {
        int code;
        Sizes mm;
        bool imperial;
        const char* description;
    } cases[] = {
        {0, {10, 4, 0, 50}, false, "Rectangular Profile 10x4, steel"},
        {1, {0, 0, 10, 50}, false, "\xc3\x98" "10x50, steel"},
        {2, {16, 0, 20, 50}, false, "Round Tube \xc3\x98" "20/16, steel"},
        {3, {40, 20, 2, 50}, false, "Rectangular Tube 40x20x2, steel"},
        {4, {100, 50, 0, 200}, false, "Rectangular Profile 100x200, steel"},
        {9, {0, 0, 0, 0, 55.5}, false, "custom profile 55.5, steel"},
        {7, {10, 4, 0, 50}, false, ", steel"},
        {0, {12.7, 6.35, 0, 50}, true, "Rectangular Profile 0.5x0.25, steel"},
        {1, {0, 0, 0.3 * kInch, 2 * kInch}, true, "\xc3\x98" "0.3x2, steel"},
    };
    for (const auto& c : cases) {
        TSample s;
        s.setEnglishUnits(c.imperial);
        enter(s, c.code, c.mm);
        s.setMaterial(QStringLiteral("steel"));
        EXPECT_EQ(s.getSampleDescrition(), QString::fromUtf8(c.description)) << c.description;
    }
}

// Under the German locale the decimal separator is a comma, and 1250 gets no group separator.
TEST(Sample, DescriptionUsesTheLocaleSeparator)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    TSample s;
    s.setWidth(2.5);
    s.setThickness(1250);
    s.setMaterial(QStringLiteral("PE"));
    EXPECT_EQ(s.getSampleDescrition(), QStringLiteral("Rectangular Profile 2,5x1250, PE"));
    QLocale::setDefault(QLocale::system());
}

// Code 9 reuses image 4, and code 5 has no text but image 5.
TEST(Sample, ProfileTextsAndImages)
{
    const struct {
        int code;
        const char* text;
        int image;
    } cases[] = {
        {0, "Rectangular Profile ", 0}, {1, "Dia.", 1},     {2, "Round Tube \xc3\x98", 2},
        {3, "Rectangular Tube ", 3},    {4, "Rectangular Profile ", 4}, {9, "custom", 4},
        {5, "", 5},
    };
    for (const auto& c : cases) {
        TSample s;
        s.setSampleType(c.code);
        EXPECT_EQ(s.getProfileDescription(), QString::fromUtf8(c.text)) << c.code;
        EXPECT_EQ(s.getimageId(), c.image) << c.code;
    }
}

// setSampleType fires OnChangeSampleType with the sample as sender, while setSampleNorm sets code
// 4 only for exact "EN826" and fires nothing. DetectType leaves code 0 and fires nothing while all
// sizes are 0; by the time it has run with width, thickness and diameter set, the code is 9 and
// three notifications have arrived.
TEST(Sample, NormAndTypeNotifications)
{
    TSample s;
    int fired = 0;
    s.OnChangeSampleType = [&](TSample* sender) {
        EXPECT_EQ(sender, &s);
        ++fired;
    };
    s.setSampleType(1);
    EXPECT_EQ(fired, 1);

    s.setSampleNorm(QStringLiteral("en826"));
    EXPECT_EQ(s.SampleType(), 1);
    s.setSampleNorm(QStringLiteral("EN826"));
    EXPECT_EQ(s.SampleType(), 4);
    EXPECT_EQ(fired, 1);  // the norm sets the code without the notification

    TSample t;
    int count = 0;
    t.OnChangeSampleType = [&](TSample*) { ++count; };
    t.DetectType();  // all sizes 0: nothing
    EXPECT_EQ(count, 0);
    EXPECT_EQ(t.SampleType(), 0);
    t.setWidth(10);
    t.setThickness(2);
    t.setDiameter(5);
    t.DetectType();
    EXPECT_EQ(count, 3);
    EXPECT_EQ(t.SampleType(), 9);
}

TEST(Sample, CopyToCarriesProfileSizesTextsAndNorm)
{
    // The two constructor arguments become pMetric and pImperial, as the later checks on dest
    // show.
    TSample source(2, 5);
    source.setSampleType(2);
    source.setDiameter(20);
    source.setWidth(16);
    source.setLength(80);
    source.setMaterial(QString(200, QLatin1Char('m')));
    source.setColor(QStringLiteral("255"));
    source.setSampleNorm(QStringLiteral("ISO 6892"));
    source.setEnglishUnits(true);

    TSample dest;
    int fired = 0;
    dest.OnChangeSampleType = [&](TSample*) { ++fired; };
    // copyTo fires one notification and carries the profile, both precisions, the sizes, the full
    // 200-character material, the colour and the norm, but not the unit mode, so dest reports the
    // metric precision 2.
    source.copyTo(&dest);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(dest.SampleType(), 2);
    EXPECT_EQ(dest.pMetric(), 2);
    EXPECT_EQ(dest.pImperial(), 5);
    EXPECT_FALSE(dest.EnglishUnits());  // the unit mode is not copied
    EXPECT_EQ(dest.Precision(), 2);
    EXPECT_DOUBLE_EQ(dest.Length(), 80.0);
    EXPECT_DOUBLE_EQ(dest.Area(), 113.09724);
    EXPECT_EQ(dest.Material().size(), 200);
    EXPECT_EQ(dest.Color(), QStringLiteral("255"));
    EXPECT_EQ(dest.SampleNorm(), QStringLiteral("ISO 6892"));

    source.copyTo(nullptr);  // nothing to do
}
