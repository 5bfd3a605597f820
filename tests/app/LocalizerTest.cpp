// The language list and switch on a folder of language files: the build's own French and
// German files beside files that are no language (damaged, cut short, empty, no code); and
// Qt's own texts, which follow the language through Qt's installed catalogues.
#include "app/Localizer.h"
#include "files/TestDataFiles.h"
#include "model/TLineSeriesEXT.h"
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

namespace {

// A text of the program and what it reads in French and in German.
struct Translated {
    const char* context;
    const char* source;
    const char* french;
    const char* german;
};

const Translated kListedTexts[] = {
    // The steps of the end of a test, named when one fails.
    {"TMainCommands", "The automatic save", "L'enregistrement automatique", "Das automatische Speichern"},
    {"TMainCommands", "The return of the cross-head", "Le retour de la traverse", "Die R\u00fcckfahrt der Traverse"},
    // Damaged test data files, .setx faults, the template report.
    {"TestDataFiles", "curve %1 of %2: %3", "courbe %1 sur %2\u00a0: %3", "Kurve %1 von %2: %3"},
    {"TestDataFiles", "its number of points (%1) is not valid", "son nombre de points (%1) n'est pas valide",
     "ihre Punkteanzahl (%1) ist ung\u00fcltig"},
    {"SetxFile", "%1 at byte %2", "%1 \u00e0 l'octet %2", "%1 bei Byte %2"},
    {"SetxFile", "curve %1 is incomplete", "la courbe %1 est incompl\u00e8te", "Kurve %1 ist unvollst\u00e4ndig"},
    {"XlsxTemplate", "The picture is no PNG", "L'image n'est pas au format PNG", "Das Bild ist kein PNG"},
    // The snapshot's file types, the modulus report.
    {"TMainCommands", "PNG image (*.png)", "Image PNG (*.png)", "PNG-Bild (*.png)"},
    {"ModulusReportLayout", "REPORT", "RAPPORT", "BERICHT"},
    {"ModulusReportLayout", "Name", "Nom", "Name"},
    {"ModulusReportLayout", "Order No: ", "N\u00b0 de commande\u00a0: ", "Auftragsnr.: "},
    // One word per thing.
    {"TPeelTestForm", "1. - Flexible adherend  2. - Rigid adherend ",
     "1. - Subjectile souple  2. - Subjectile rigide", "1. - Flexibles F\u00fcgeteil  2. - Starres F\u00fcgeteil"},
    {"TForceRegTestForm", "Compression", "Compression", "Druckrichtung"},
    {"THys1TestForm", "Compression", "Compression", "Druckrichtung"},
    {"TTestWindowBase", "Notes:", "Remarques\u00a0:", "Bemerkungen:"},
    {"TTensileTestForm", "Set Scan Limits", "D\u00e9finir les limites d'\u00e9valuation", "Auswertegrenzen setzen"},
    {"TExtendedSeriesEditor", "Way [mm]", "D\u00e9placement [mm]", "Weg [mm]"},
};

}  // namespace

// The build's language files hold the program's messages on files, reports and the end of a
// test, in one word per thing, French colons kept on their line.
TEST(LanguageFiles, HoldTheMessagesOfFilesReportsAndTheEndOfATest)
{
    Localizer localizer(kLangFolder);
    for (const char* code : {"FRA", "DEU"}) {
        SCOPED_TRACE(code);
        ASSERT_TRUE(localizer.SwitchTo(QLatin1String(code)));
        const bool french = QLatin1String(code) == QLatin1String("FRA");
        for (const Translated& t : kListedTexts)
            EXPECT_EQ(QCoreApplication::translate(t.context, t.source), QString::fromUtf8(french ? t.french : t.german))
                << t.context << ": " << t.source;
    }
    ASSERT_TRUE(localizer.SwitchTo(QStringLiteral("EN")));
}

// A damaged file's message names the curve in the language of the moment.
TEST(LanguageFiles, ADamagedFilesMessageNamesTheCurveInTheLanguage)
{
    const QString damaged = QStringLiteral(UTM_TEST_DATA_DIR "/damaged/");
    Localizer localizer(kLangFolder);
    const struct {
        const char* code;
        const char* set;
        const char* setx;
    } rows[] = {{"FRA", "courbe 2 sur 2\u00a0: ", "\u00e0 l'octet"},
                {"DEU", "Kurve 2 von 2: ", "bei Byte"},
                {"EN", "curve 2 of 2: ", "at byte"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.code);
        ASSERT_TRUE(localizer.SwitchTo(QLatin1String(row.code)));
        const QString set = TestDataFiles::LoadFromFile(damaged + QStringLiteral("byte-lost-in-second-curve.set")).ErrorMessage;
        EXPECT_TRUE(set.contains(QString::fromUtf8(row.set))) << set.toStdString();
        const QString setx = TestDataFiles::LoadFromFile(damaged + QStringLiteral("series-start-tag-dropped.setx")).ErrorMessage;
        EXPECT_TRUE(setx.contains(QString::fromUtf8(row.setx))) << setx.toStdString();
    }
}
