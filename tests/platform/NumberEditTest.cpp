#include "platform/widgets/NumberEdit.h"

#include <QLabel>
#include <QLocale>
#include <gtest/gtest.h>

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
