// The language list and switch on a folder of language files: the build's own French and
// German files beside files that are no language (damaged, cut short, empty, no code).
#include "app/Localizer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString kLangFolder = QStringLiteral(UTM_LANG_DIR);

class LocalizerFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* name : {"utmlab_fra.qm", "utmlab_deu.qm"})
            ASSERT_TRUE(QFile::copy(kLangFolder + QLatin1Char('/') + QLatin1String(name), path(name)));
        QFile german(path("utmlab_deu.qm"));
        ASSERT_TRUE(german.open(QIODevice::ReadOnly));
        const QByteArray bytes = german.readAll();
        write("utmlab_ita.qm", "this is no translation file");
        write("utmlab_nld.qm", bytes.left(bytes.size() / 2));  // cut short
        write("utmlab_spa.qm", QByteArray());
        write("utmlab_.qm", bytes);
    }

    QString path(const char* name) const { return folder.path() + QLatin1Char('/') + QLatin1String(name); }
    void write(const char* name, const QByteArray& bytes)
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir folder;
};

}  // namespace

TEST_F(LocalizerFolder, OffersOnlyTheFilesThatLoadEachByItsOwnName)
{
    Localizer localizer(folder.path());
    EXPECT_EQ(localizer.Languages(), (QStringList{"EN", "DEU", "FRA"}));
    EXPECT_EQ(localizer.MenuText(QStringLiteral("EN")), QStringLiteral("English (EN)"));
    EXPECT_EQ(localizer.MenuText(QStringLiteral("deu")), QStringLiteral("Deutsch (DEU)"));
    EXPECT_EQ(localizer.MenuText(QStringLiteral("FRA")), QString::fromUtf8("Fran\u00e7ais (FRA)"));

    // No folder: English alone.
    EXPECT_EQ(Localizer(folder.path() + QStringLiteral("/none")).Languages(), QStringList{"EN"});
}

TEST_F(LocalizerFolder, SwitchesOnlyToALanguageThatLoadsAndBackToEnglish)
{
    Localizer localizer(folder.path());
    QStringList heard;
    localizer.OnLanguageChanged = [&](const QString& code) { heard << code; };
    const auto warning = [] { return QCoreApplication::translate("ResourceStrings", "Warning"); };

    // No language, damaged or cut short: nothing changes, nothing is heard.
    for (const char* code : {"ITA", "NLD", "SPA", "", "XYZ"}) {
        SCOPED_TRACE(code);
        EXPECT_FALSE(localizer.SwitchTo(QLatin1String(code)));
        EXPECT_EQ(localizer.CurrentCode(), QStringLiteral("EN"));
        EXPECT_EQ(warning(), QStringLiteral("Warning"));
    }
    EXPECT_TRUE(heard.isEmpty());

    ASSERT_TRUE(localizer.SwitchTo(QStringLiteral("fra")));
    EXPECT_EQ(localizer.CurrentCode(), QStringLiteral("FRA"));
    EXPECT_NE(warning(), QStringLiteral("Warning"));
    const QString french = warning();
    ASSERT_TRUE(localizer.SwitchTo(QStringLiteral("DEU")));
    EXPECT_NE(warning(), french);
    EXPECT_NE(warning(), QStringLiteral("Warning"));
    // A failed switch keeps the language in use.
    EXPECT_FALSE(localizer.SwitchTo(QStringLiteral("ITA")));
    EXPECT_EQ(localizer.CurrentCode(), QStringLiteral("DEU"));
    ASSERT_TRUE(localizer.SwitchTo(QStringLiteral("EN")));
    EXPECT_EQ(warning(), QStringLiteral("Warning"));
    EXPECT_EQ(heard, (QStringList{"FRA", "DEU", "EN"}));
}
