/*
 * Checks the program-wide switch between metric and imperial unit captions. Once SetUnitCaptions
 * has chosen a system, ReplaceUnitCaption swaps the first bracketed unit of a caption for its
 * counterpart when it is a known key. CaptionUnitKey extracts that bracketed part. The choice
 * outlives each test, so the fixture resets it.
 */
#include "model/UnitCaptions.h"

#include <gtest/gtest.h>

namespace {

// Every test leaves the program-wide record as it found it: empty.
class UnitCaptionsTest : public ::testing::Test {
protected:
    void TearDown() override { ResetUnitCaptions(); }
};

struct KeyPair {
    const char* metric;
    const char* imperial;
};

// Five pairs give the ten keys, and each maps to the one beside it in both directions.
const KeyPair kKeys[] = {
    {"[mm]", "[in.]"},       {"[N]", "[lbs]"},    {"[mm/min]", "[in./min]"},
    {"[mm2]", "[in2]"},      {"[N/mm2]", "[psi]"},
};

}  // namespace

TEST_F(UnitCaptionsTest, AllTenKeysSwitchBothWays)
{
    for (const KeyPair& k : kKeys) {
        const QString metric = QStringLiteral("Value ") + QLatin1String(k.metric);
        const QString imperial = QStringLiteral("Value ") + QLatin1String(k.imperial);

        SetUnitCaptions(true);
        EXPECT_EQ(ReplaceUnitCaption(metric), imperial);
        EXPECT_EQ(ReplaceUnitCaption(imperial), imperial);  // already current: unchanged

        SetUnitCaptions(false);
        EXPECT_EQ(ReplaceUnitCaption(imperial), metric);
        EXPECT_EQ(ReplaceUnitCaption(metric), metric);
    }
}

TEST_F(UnitCaptionsTest, UnitIsSwitchedWhereItStands)
{
    const struct {
        const char* metric;
        const char* imperial;
    } cases[] = {
        {"X2, [mm] - scan length", "X2, [in.] - scan length"},
        {"[N] max", "[lbs] max"},
        {"Speed [mm/min]", "Speed [in./min]"},
        {"Area [mm2]", "Area [in2]"},
        {"[N/mm2]", "[psi]"},
        {"a [mm] b [N]", "a [in.] b [N]"},  // only the first bracketed unit
        {"x ] y [N] z", "x ] y [lbs] z"},   // a stray "]" before the unit
    };
    for (const auto& c : cases) {
        SetUnitCaptions(true);
        EXPECT_EQ(ReplaceUnitCaption(QString::fromLatin1(c.metric)), QString::fromLatin1(c.imperial));
        SetUnitCaptions(false);
        EXPECT_EQ(ReplaceUnitCaption(QString::fromLatin1(c.imperial)), QString::fromLatin1(c.metric));
    }
}

TEST_F(UnitCaptionsTest, CaptionsWithoutKnownUnitStayAsTheyAre)
{
    SetUnitCaptions(true);
    // Matching is exact. A key in other letter case, with a blank inside the brackets, or with a
    // bracket missing is not a unit, and bracketed units outside the table are left alone.
    const char* captions[] = {
        "Fmax",          "Strain [%]",  "[MM]",  "Fmax [N",  "Fmax N]",   "] [mm",
        "[]",          "",      "[ mm]",    "Time [s]",
    };
    for (const char* c : captions) {
        const QString caption = QString::fromLatin1(c);
        EXPECT_EQ(ReplaceUnitCaption(caption), caption) << c;
    }
}

TEST_F(UnitCaptionsTest, UnicodeAndLongCaptionsAreKeptWhole)
{
    SetUnitCaptions(true);
    const QString before = QStringLiteral("Kraft/Сила/力 Ø ≤ 5 😀 [N] – Größe");
    // Characters beyond 8 bits, including one stored as a surrogate pair, must pass through
    // untouched on both sides of the unit.
    EXPECT_EQ(ReplaceUnitCaption(before), QStringLiteral("Kraft/Сила/力 Ø ≤ 5 😀 [lbs] – Größe"));

    const QString longTail(400, QChar(0x00E9));  // é, beyond 8 bits of width and 255 characters
    EXPECT_EQ(ReplaceUnitCaption(QStringLiteral("L [mm] ") + longTail),
              QStringLiteral("L [in.] ") + longTail);
}

TEST_F(UnitCaptionsTest, NothingIsSwitchedBeforeUnitsAreKnown)
{
    // ResetUnitCaptions leaves no system chosen, so the caption comes back unchanged even though
    // [N] is a known key.
    ResetUnitCaptions();
    EXPECT_EQ(ReplaceUnitCaption(QStringLiteral("Fmax [N]")), QStringLiteral("Fmax [N]"));
}

TEST_F(UnitCaptionsTest, CaptionUnitKeyTakesFirstBracketedPart)
{
    EXPECT_EQ(CaptionUnitKey(QStringLiteral("Speed [mm/min] x")), QStringLiteral("[mm/min]"));
    // A ']' before the first '[' is ignored, and a '[' with no closing ']' yields an empty key.
    EXPECT_EQ(CaptionUnitKey(QStringLiteral("x ] [in.]")), QStringLiteral("[in.]"));
    EXPECT_EQ(CaptionUnitKey(QStringLiteral("none")), QString());
    EXPECT_EQ(CaptionUnitKey(QStringLiteral("open [mm")), QString());
}
