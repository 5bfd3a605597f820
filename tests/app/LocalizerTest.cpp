// The language list and switch on a folder of language files: the build's own French and
// German files beside files that are no language (damaged, cut short, empty, no code); and
// Qt's own texts, which follow the language through Qt's installed catalogues.
#include "app/Localizer.h"
#include "platform/widgets/WidgetPrompts.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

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

namespace {

struct QtButtons {
    const char* code;
    const char* yes;
    const char* no;
    const char* cancel;
    const char* undo;  // first entry of a line edit's context menu
};

void PrintTo(const QtButtons& row, std::ostream* out)
{
    *out << row.code;
}

// The texts of the standard buttons of a question the program asks through its real prompts,
// read from the open box; the box is then answered No.
QStringList buttonsOfAQuestion()
{
    QStringList texts;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        for (const auto button : {QMessageBox::Yes, QMessageBox::No})
            texts << box->button(button)->text();
        box->button(QMessageBox::No)->click();
    });
    WidgetPrompts prompts;
    EXPECT_EQ(prompts.ask(QStringLiteral("?"), QStringLiteral("?"), int(PromptButton::Yes) | int(PromptButton::No)),
              PromptButton::No);
    return texts;
}

class QtCatalogue : public ::testing::TestWithParam<QtButtons> {};

}  // namespace

// Qt's catalogues come from Qt's translations folder (the system's Qt translation package); a
// missing package fails here.
TEST_P(QtCatalogue, QtsOwnTextsFollowTheLanguageAndGoBackToEnglish)
{
    const QtButtons& row = GetParam();
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    ASSERT_TRUE(QFile::exists(qtFolder + QStringLiteral("/qtbase_de.qm")))
        << "Qt's catalogues are not installed in " << qPrintable(qtFolder);
    const auto standardText = [](const char* source) {
        return QCoreApplication::translate("QPlatformTheme", source);
    };
    const auto firstMenuEntry = [] {
        QLineEdit edit;
        std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
        return menu->actions().value(0) ? menu->actions().value(0)->text().section(QLatin1Char('\t'), 0, 0)
                                        : QString();
    };

    Localizer localizer(kLangFolder);
    EXPECT_EQ(localizer.QtFolder(), qtFolder);
    // From English and from the other language alike.
    for (const char* before : {"EN", "DEU", "FRA"}) {
        SCOPED_TRACE(before);
        ASSERT_TRUE(localizer.SwitchTo(QLatin1String(before)));
        ASSERT_TRUE(localizer.SwitchTo(QLatin1String(row.code)));
        EXPECT_EQ(buttonsOfAQuestion(), (QStringList{QString::fromUtf8(row.yes), QString::fromUtf8(row.no)}));
        EXPECT_EQ(standardText("Cancel"), QString::fromUtf8(row.cancel));
        EXPECT_EQ(firstMenuEntry(), QString::fromUtf8(row.undo));
    }

    ASSERT_TRUE(localizer.SwitchTo(QStringLiteral("EN")));
    EXPECT_EQ(buttonsOfAQuestion(), (QStringList{"&Yes", "&No"}));
    EXPECT_EQ(standardText("Cancel"), QStringLiteral("Cancel"));
    EXPECT_EQ(firstMenuEntry(), QStringLiteral("&Undo"));
}

// A folder without Qt's catalogues: the program's own language still switches, Qt's texts
// stay English.
TEST_F(LocalizerFolder, WithoutQtsCataloguesOnlyTheProgramsTextsChange)
{
    Localizer localizer(folder.path(), folder.path() + QStringLiteral("/none"));
    ASSERT_TRUE(localizer.SwitchTo(QStringLiteral("DEU")));
    EXPECT_NE(QCoreApplication::translate("ResourceStrings", "Warning"), QStringLiteral("Warning"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Yes"));
}

INSTANTIATE_TEST_SUITE_P(Languages, QtCatalogue,
                         ::testing::Values(QtButtons{"DEU", "&Ja", "&Nein", "Abbrechen", "&R\u00fcckg\u00e4ngig"},
                                           QtButtons{"FRA", "&Oui", "&Non", "Annuler", "&Annuler"}),
                         [](const auto& info) { return std::string(info.param.code); });
