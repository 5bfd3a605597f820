#include "platform/DisplayNumbers.h"
#include "platform/IniFile.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <QTemporaryDir>

namespace {

// Switches the Qt default locale for one test; the C numeric locale stays "C" as in the program.
class LocaleScope {
public:
    explicit LocaleScope(const QLocale& l) : FOld(QLocale()) { QLocale::setDefault(l); }
    ~LocaleScope() { QLocale::setDefault(FOld); }

private:
    QLocale FOld;
};

struct FixedCase {
    double value;
    int decimals;
    const char* dot;
    const char* comma;
};

} // namespace

// Every read-out rounds halves to even on the scaled value, under either decimal separator.
TEST(DisplayNumbers, FixedRoundsHalvesToEvenInTheSystemFormat)
{
    const FixedCase cases[] = {
        {0.25, 1, "0.2", "0,2"},         {0.35, 1, "0.4", "0,4"},
        {355.25, 1, "355.2", "355,2"},   {355.35, 1, "355.4", "355,4"},
        {-0.04, 1, "0.0", "0,0"},        {61993.745, 2, "61993.74", "61993,74"},
        {1234567.0, 0, "1234567", "1234567"}, {2.5, 0, "2", "2"},
    };
    for (const auto& c : cases) {
        {
            LocaleScope scope(QLocale(QLocale::English, QLocale::UnitedStates));
            EXPECT_EQ(DisplayFixed(c.value, c.decimals), QString::fromLatin1(c.dot)) << c.value;
        }
        {
            LocaleScope scope(QLocale(QLocale::German, QLocale::Germany));
            EXPECT_EQ(DisplayFixed(c.value, c.decimals), QString::fromLatin1(c.comma)) << c.value;
        }
    }
}

TEST(DisplayNumbers, ShortestAndRoundedForms)
{
    LocaleScope scope(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(DisplayShortest(210000.0), QStringLiteral("210000"));
    EXPECT_EQ(DisplayShortest(12.5), QStringLiteral("12,5"));
    EXPECT_EQ(DisplayRounded(355.25, 1), QStringLiteral("355,2"));
    EXPECT_EQ(DisplayRounded(210000.04, 1), QStringLiteral("210000"));
    EXPECT_EQ(DisplayNumber(61993.74), QStringLiteral("61993,74"));
    // Files whose format fixes the point do not follow the display.
    EXPECT_EQ(FileNumber(12.5), QStringLiteral("12.5"));
    EXPECT_EQ(FileNumber(0.1 + 0.2).toDouble(), 0.1 + 0.2);
}

// A settings file written under a decimal comma reads back the same numbers under a decimal
// point: floats in "." always, values stored as the edits show them read tolerantly.
TEST(DisplayNumbers, SettingsWrittenUnderACommaLocaleReadBackEqual)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("s.ini"));
    {
        LocaleScope scope(QLocale(QLocale::German, QLocale::Germany));
        IniFile ini(path);
        ini.WriteFloat(QStringLiteral("A"), QStringLiteral("F"), 0.1 + 0.2);
        ini.WriteString(QStringLiteral("A"), QStringLiteral("S"), DisplayShortest(120.45));
        ASSERT_TRUE(ini.UpdateFile());
    }
    LocaleScope scope(QLocale(QLocale::English, QLocale::UnitedStates));
    IniFile ini(path);
    EXPECT_EQ(ini.ReadFloat(QStringLiteral("A"), QStringLiteral("F"), 0.0), 0.1 + 0.2);
    EXPECT_EQ(ini.ReadFloat(QStringLiteral("A"), QStringLiteral("S"), 0.0), 120.45);
}
