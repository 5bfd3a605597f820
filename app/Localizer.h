#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QTranslator;

// The user-interface language: English is built in ("EN"); every other language is a Qt
// translation file "utmlab_<code>.qm" in the language folder, its code the file name's part
// in upper case (utmlab_fra.qm gives "FRA"). Only files that load are offered: a damaged file
// is no language. Switching installs that file's translator on the application (Qt then sends
// LanguageChange to every window) and fires OnLanguageChanged. Qt's own texts (standard buttons,
// file, print, colour and input dialogs, the line edits' menu) follow too: Qt's catalogues of
// the language from Qt's translations folder are installed beside the program's file; English
// has none. A language Qt has no catalogue for keeps Qt's texts in English.
class Localizer {
public:
    // folder: where the .qm files lie; empty: the program's folder + "/lang".
    // qtFolder: where Qt's catalogues lie; empty: Qt's translations folder.
    explicit Localizer(const QString& folder = QString(), const QString& qtFolder = QString());
    ~Localizer();
    Localizer(const Localizer&) = delete;
    Localizer& operator=(const Localizer&) = delete;

    QString Folder() const { return FFolder; }
    QString QtFolder() const { return FQtFolder; }
    // "EN" first, then the codes of the language files that load, sorted.
    QStringList Languages() const;
    // The code of the current language ("EN" until a switch).
    QString CurrentCode() const { return FCurrent; }
    // A language by its own name ("English", "Français", "Deutsch"): the name its file gives
    // itself, else the name the system knows for the code, else the code.
    QString LanguageName(const QString& code) const;
    // The language menu's entry: its own name beside the code ("Deutsch (DEU)").
    QString MenuText(const QString& code) const;
    // Switches to code (any letter case). An unknown code or an unreadable file leaves the
    // language as it is and answers false. Switching to the current language does nothing.
    bool SwitchTo(const QString& code);

    // After every switch, with the new code.
    std::function<void(const QString& code)> OnLanguageChanged;

private:
    // The translator of a language file, loaded; none when the code has no file that loads.
    std::unique_ptr<QTranslator> load(const QString& code) const;
    // Qt's own catalogues for a language code, those that load.
    std::vector<std::unique_ptr<QTranslator>> loadQt(const QString& code) const;

    QString FFolder;
    QString FQtFolder;
    QString FCurrent = QStringLiteral("EN");
    std::unique_ptr<QTranslator> FTranslator;
    std::vector<std::unique_ptr<QTranslator>> FQtTranslators;
};
