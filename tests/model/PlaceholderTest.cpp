// Decoding of report placeholders: valid and malformed texts.
#include "StatsFixture.h"

#include <QDateTime>

#include <optional>

namespace {

class Placeholders : public StatsFixture {
protected:
    // SetUp fills the general values into the newest extended series, because GENERAL placeholders
    // read from that curve only (see GeneralValuesComeFromTheNewestCurve).
    void SetUp() override
    {
        addThreeCurves();
        TZTestingSettings* ts = manager.LastExtSeries()->InfoCenter()->TestingSettings();
        ts->setTester("Ann");
        ts->setSpeed(50.0);
        ts->setPartNo("P-7");
        manager.LastExtSeries()->InfoCenter()->Sample()->setMaterial("PE-HD");
    }
};

// The colour a call leaves untouched.
const QColor kUntouched(1, 2, 3);
// Colour that the decoder sets for statistic selectors and for curve numbers outside the active
// curves, as the table expects.
const QColor kBlack(0, 0, 0);

// One row of the decode table: the text given, then the type, value and colour the call must
// leave.
struct DecodeCase {
    const char* placeholder;
    QMetaType::Type type;          // of the answer
    QVariant value;                // expected answer
    std::optional<QColor> colour;  // none: colour left untouched
};

// Curves a, b, c: maximum forces 10 (red), 20 (green), 36 (blue); the newest curve's tester
// is "Ann", its speed 50.
TEST_F(Placeholders, TableOfValidAndMalformedPlaceholders)
{
    // Two failure answers that differ only in type: a malformed text gives the string "0", a curve
    // number outside the curves gives the int 0, so every row checks the type as well as the
    // value.
    const QVariant zeroText = QStringLiteral("0");
    const QVariant zeroInt = 0;
    // Worked numbers for the statistics over 10, 20 and 36: the mean is 66 / 3 = 22, and the
    // population deviation is sqrt((144 + 4 + 196) / 3) = sqrt(114.667) = 10.708. "+1" reads as
    // curve 1, while 99999999999 does not fit an int and so counts as a malformed selector, not an
    // out-of-range curve.
    const DecodeCase cases[] = {
        // curve values and statistics
        {"[SERIES.F-MAX.0]", QMetaType::QString, "  10.000", QColor(Qt::red)},
        {"[SERIES.F-MAX.2]", QMetaType::QString, "  36.000", QColor(Qt::blue)},
        {"[SERIES.F-MAX.+1]", QMetaType::QString, "  20.000", QColor(Qt::green)},
        {"[SERIES.F-MAX.MEAN]", QMetaType::QString, "  22.000", kBlack},
        {"[SERIES.F-MAX.MAX]", QMetaType::QString, "  36.000", kBlack},
        {"[SERIES.F-MAX.MIN]", QMetaType::QString, "  10.000", kBlack},
        {"[SERIES.F-MAX.STDDEVPOP]", QMetaType::QString, "  10.708", kBlack},
        {"[SERIES.NAME.0]", QMetaType::QString, "a", QColor(Qt::red)},
        {"[SERIES.NAME.MEAN]", QMetaType::QString, "MEAN", kBlack},
        {"[SERIES.NAME.ANYTHING]", QMetaType::QString, "ANYTHING", kBlack},
        {"[SERIES.UNKNOWN.MEAN]", QMetaType::QString, "   0.000", kBlack},
        {"[SERIES.UNKNOWN.1]", QMetaType::QString, "   0.000", QColor(Qt::green)},
        {"cell: [SERIES.F-MAX.1] N", QMetaType::QString, "  20.000", QColor(Qt::green)},
        {"[SERIES.F-MAX.0]tail]", QMetaType::QString, "  10.000", QColor(Qt::red)},
        // curve numbers outside the active curves
        {"[SERIES.F-MAX.3]", QMetaType::Int, zeroInt, kBlack},
        {"[SERIES.F-MAX.-1]", QMetaType::Int, zeroInt, kBlack},
        {"[SERIES.F-MAX.99999999999]", QMetaType::QString, zeroText, kBlack}, // not an int
        // selectors that are neither a number nor a statistic
        {"[SERIES.F-MAX. 0]", QMetaType::QString, zeroText, kBlack},
        {"[SERIES.F-MAX.AVG]", QMetaType::QString, zeroText, kBlack},
        {"[SERIES.F-MAX.mean]", QMetaType::QString, zeroText, kBlack},
        {"[SERIES.F-MAX.]", QMetaType::QString, zeroText, kBlack},
        {"[SERIES..MEAN]", QMetaType::Int, zeroInt, kBlack},
        // general values of the newest curve
        {"x[GENERAL.TESTER]y", QMetaType::QString, "Ann", std::nullopt},
        {"[GENERAL.SPEED]", QMetaType::Double, 50.0, std::nullopt},
        {"[GENERAL.PART_N]", QMetaType::QString, "P-7", std::nullopt},
        {"[GENERAL.MATERIAL]", QMetaType::QString, "PE-HD", std::nullopt},
        {"[GENERAL.UNKNOWN]", QMetaType::QString, "", std::nullopt},
        {"[GENERAL.]", QMetaType::QString, "", std::nullopt},
        // other shapes
        {"[A.B]", QMetaType::QString, zeroText, std::nullopt}, // 5 characters
        {"[AB.C]", QMetaType::QString, zeroText, std::nullopt},
        {"[series.f-max.mean]", QMetaType::QString, zeroText, std::nullopt},
        {"[GENERAL]", QMetaType::QString, zeroText, std::nullopt},
        {"[GENERAL.TESTER.X]", QMetaType::QString, zeroText, std::nullopt},
        {"[SERIES.F-MAX]", QMetaType::QString, zeroText, std::nullopt},
        {"[SERIES.F-MAX.MEAN.X]", QMetaType::QString, zeroText, std::nullopt},
        {"[ SERIES.F-MAX.MEAN]", QMetaType::QString, zeroText, std::nullopt},
        {"", QMetaType::QString, zeroText, std::nullopt},
        {"no brackets at all", QMetaType::QString, zeroText, std::nullopt},
        {"[SERIES.F-MAX.MEAN", QMetaType::QString, zeroText, std::nullopt},
        {"SERIES.F-MAX.MEAN]", QMetaType::QString, zeroText, std::nullopt},
        {"]SERIES.F-MAX.MEAN[", QMetaType::QString, zeroText, std::nullopt},
        {"[[SERIES.F-MAX.MEAN]]", QMetaType::QString, zeroText, std::nullopt},
        {"[]......", QMetaType::QString, zeroText, std::nullopt},
        {"[......]", QMetaType::QString, zeroText, std::nullopt},
    };
    // Each call starts from kUntouched, so a case that must not set the colour can be told apart;
    // value_or maps an empty colour to that same marker.
    for (const DecodeCase& c : cases) {
        SCOPED_TRACE(c.placeholder);
        QColor clr = kUntouched;
        const QVariant v = stats->DecodeParaString(QString::fromUtf8(c.placeholder), clr);
        EXPECT_EQ(v.typeId(), int(c.type));
        EXPECT_EQ(v, c.value);
        EXPECT_EQ(clr, c.colour.value_or(kUntouched));
    }
}

// Only well-shaped SERIES placeholders add parameters; the others add nothing.
TEST_F(Placeholders, OnlySeriesPlaceholdersAddParameters)
{
    // A GENERAL one, a lower-case one, a five-character one, an empty name, a missing selector and
    // an extra part: none of these adds a parameter.
    for (const char* p : {"[GENERAL.TESTER]", "[series.f-max.mean]", "[A.B]", "[SERIES..MEAN]",
                          "[SERIES.F-MAX]", "[SERIES.X.Y.Z]"})
        decode(p);
    EXPECT_EQ(stats->ParameterCount(), 0);
    // Two F-MAX placeholders add one parameter between them and the unknown TYPO adds another,
    // giving 2, so parameters are counted once per name and unknown names still count.
    decode("[SERIES.F-MAX.MEAN]");
    decode("[SERIES.F-MAX.0]");
    decode("[SERIES.TYPO.MEAN]");
    EXPECT_EQ(stats->ParameterCount(), 2);
    EXPECT_TRUE(stats->hasParameter("TYPO"));
}

TEST_F(Placeholders, DateIsADateTime)
{
    // The lower bound has one second of slack below the time taken before the call.
    const QDateTime before = QDateTime::currentDateTime();
    const QVariant v = decode("[GENERAL.DATE]");
    ASSERT_EQ(v.typeId(), QMetaType::QDateTime);
    EXPECT_GE(v.toDateTime(), before.addSecs(-1));
    EXPECT_LE(v.toDateTime(), QDateTime::currentDateTime());
}

// General values come from the newest curve even when it is not ticked; with no curve, every
// one but DATE is empty.
TEST_F(Placeholders, GeneralValuesComeFromTheNewestCurve)
{
    // The newest curve is index 2 of the three; unticking it must not change where GENERAL values
    // come from.
    manager.checkItem(2, false);
    EXPECT_EQ(decode("[GENERAL.TESTER]").toString(), "Ann");
    // Once every curve is gone, SPEED answers an empty string instead of a double, and only DATE
    // keeps its type.
    manager.DeleteAll();
    EXPECT_EQ(decode("[GENERAL.TESTER]"), QVariant(QString()));
    EXPECT_EQ(decode("[GENERAL.SPEED]"), QVariant(QString()));
    EXPECT_EQ(decode("[GENERAL.DATE]").typeId(), QMetaType::QDateTime);
}

// EncodeStatsQRY takes a name and a selector directly; only the exact name "None" gives int 0 and
// registers nothing.
TEST_F(Placeholders, EncodeStatsQuery)
{
    const QVariant none = stats->EncodeStatsQRY("None", "MEAN");
    EXPECT_EQ(none.typeId(), QMetaType::Int);
    EXPECT_EQ(none.toInt(), 0);
    EXPECT_EQ(stats->ParameterCount(), 0);

    // Lower-case input still gives the F-MAX mean of 22 and registers the name upper-cased; "none"
    // in lower case is just an unknown name and gives a zero value.
    EXPECT_EQ(stats->EncodeStatsQRY("f-max", "mean").toString(), "  22.000");
    EXPECT_TRUE(stats->hasParameter("F-MAX"));
    EXPECT_EQ(stats->EncodeStatsQRY("f-max", "1").toString(), "  20.000");
    EXPECT_EQ(stats->EncodeStatsQRY("none", "mean").toString(), "   0.000"); // only "None"
}

// Long and odd texts are decoded without harm.
TEST_F(Placeholders, OddTextsNeverHarm)
{
    // A 100000-character key, 100000 dots, a name with non-ASCII characters, and a name holding a
    // NUL (20 UTF-16 units passed explicitly, so the NUL stays in) are each answered as an unknown
    // name or a malformed text.
    const QString longKey(100000, QLatin1Char('K'));
    EXPECT_EQ(decode("[SERIES." + longKey + ".MEAN]").toString(), "   0.000");
    EXPECT_EQ(decode("[" + QString(100000, QLatin1Char('.')) + "]").toString(), "0");
    EXPECT_EQ(decode(QStringLiteral("[SERIES.F\u00c4\u20ac.0]")).toString(), "   0.000");
    EXPECT_EQ(decode(QString::fromUtf16(u"[SERIES.F-MAX\0.MEAN]", 20)).toString(), "   0.000");
}

} // namespace
