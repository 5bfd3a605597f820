#include "platform/widgets/NumberEdit.h"

#include <QLabel>
#include <QLocale>
#include <QTest>
#include <gtest/gtest.h>

#include <tuple>

namespace {

// Sets the default locale for one test and restores it afterwards.
class LocaleScope {
public:
    explicit LocaleScope(QLocale::Language language, QLocale::Territory territory)
    {
        QLocale::setDefault(QLocale(language, territory));
    }
    ~LocaleScope() { QLocale::setDefault(FSaved); }

private:
    QLocale FSaved;
};

}  // namespace

TEST(NumberEdit, ShowsValuesWithItsDecimalsInTheSystemLocale)
{
    const struct {
        QLocale::Language language;
        QLocale::Territory territory;
        int precision;
        double value;
        const char* text;
    } cases[] = {
        {QLocale::English, QLocale::UnitedStates, 2, 12.345678, "12.35"},
        {QLocale::German, QLocale::Germany, 2, 12.345678, "12,35"},
        {QLocale::English, QLocale::UnitedStates, 0, 2.5, "2"},   // halves to even
        {QLocale::English, QLocale::UnitedStates, 0, 3.5, "4"},
        {QLocale::English, QLocale::UnitedStates, 2, -0.001, "0.00"},
        {QLocale::English, QLocale::UnitedStates, 4, 12345.6, "12345.6000"},  // no grouping
        {QLocale::German, QLocale::Germany, 1, 12345.66, "12345,7"},
    };
    for (const auto& c : cases) {
        LocaleScope scope(c.language, c.territory);
        NumberEdit edit;
        edit.setPrecision(c.precision);
        edit.setValue(c.value);
        EXPECT_EQ(edit.text(), QString::fromLatin1(c.text)) << c.value << " / " << c.precision;
    }
}

TEST(NumberEdit, PrecisionChangeKeepsTypedTextAndLabelIsNotOwned)
{
    NumberEdit edit;
    edit.setText(QStringLiteral("12.3456"));
    edit.setPrecision(1);
    EXPECT_EQ(edit.text(), QStringLiteral("12.3456"));
    EXPECT_EQ(edit.Precision(), 1);
    edit.setPrecision(-3);
    EXPECT_EQ(edit.Precision(), 0);

    {
        QLabel label(QStringLiteral("Length [mm]"));
        edit.setLabel(&label);
        EXPECT_EQ(edit.Label(), &label);
    }
    EXPECT_EQ(edit.Label(), nullptr);  // the label went away before the edit
}

// The value the program sets stays behind the shorter text it shows, in either locale, until
// another text takes its place: typed and confirmed, or set by the program. A refused entry
// goes back to the shown text and to the value behind it.
TEST(NumberEdit, KeepsTheValueSetBehindTheDecimalsItShows)
{
    for (const auto& [language, territory, shown] :
         {std::tuple{QLocale::English, QLocale::UnitedStates, "0.039"}, std::tuple{QLocale::German, QLocale::Germany, "0,039"}}) {
        LocaleScope scope(language, territory);
        NumberEdit edit;
        edit.setPrecision(3);
        const double inch = 1 / 25.4;
        edit.setRoundedValue(inch);
        EXPECT_EQ(edit.text(), QLatin1String(shown));
        EXPECT_TRUE(edit.HoldsValue());
        EXPECT_EQ(edit.Value(), inch);

        edit.selectAll();
        QTest::keyClicks(&edit, QStringLiteral("abc"));
        EXPECT_FALSE(edit.Confirm());
        EXPECT_EQ(edit.text(), QLatin1String(shown));
        EXPECT_EQ(edit.Value(), inch);

        edit.selectAll();
        QTest::keyClicks(&edit, QStringLiteral("0.05"));
        EXPECT_TRUE(edit.Confirm());
        EXPECT_FALSE(edit.HoldsValue());
        EXPECT_EQ(edit.Value(), 0.05);

        edit.setValue(inch);
        EXPECT_EQ(edit.Value(), inch);
        edit.setText(QStringLiteral("2"));
        EXPECT_EQ(edit.Value(), 2);
        edit.setText(QLatin1String(shown));  // the same digits set again are only these digits
        EXPECT_EQ(edit.Value(), 0.039);
    }
}
