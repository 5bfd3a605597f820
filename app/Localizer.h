#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QTranslator;

// The user-interface language: English is built in ("EN"); every other language is a Qt
// translation file "utmlab_<code>.qm" in the language folder, its code the file name's part
// in upper case (utmlab_fra.qm gives "FRA"). Only files that load are offered: a damaged file
// is no language. Switching installs that file's translator on the application (Qt then sends
// LanguageChange to every window) and fires OnLanguageChanged.
class Localizer {
public:
    // folder: where the .qm files lie; empty: the program's folder + "/lang".
    explicit Localizer(const QString& folder = QString());
    ~Localizer();
    Localizer(const Localizer&) = delete;
    Localizer& operator=(const Localizer&) = delete;

    QString Folder() const { return FFolder; }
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

    QString FFolder;
    QString FCurrent = QStringLiteral("EN");
    std::unique_ptr<QTranslator> FTranslator;
};
