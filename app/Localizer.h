#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QTranslator;

// The user-interface language: English is built in; every other language is a Qt translation
// file "utmlab_<code>.qm" in the language folder. Switching installs that file's translator on
// the application (Qt then sends LanguageChange to every window) and fires OnLanguageChanged.
class Localizer {
public:
    // folder: where the .qm files lie; empty: the program's folder + "/lang".
    explicit Localizer(const QString& folder = QString());
    ~Localizer();
    Localizer(const Localizer&) = delete;
    Localizer& operator=(const Localizer&) = delete;

    QString Folder() const { return FFolder; }
    // "EN" first, then the codes of the language files found, upper case, sorted.
    QStringList Languages() const;
    // The code of the current language ("EN" until a switch).
    QString CurrentCode() const { return FCurrent; }
    // Switches to code (any letter case). An unknown code or an unreadable file leaves the
    // language as it is and answers false. Switching to the current language does nothing.
    bool SwitchTo(const QString& code);

    // After every switch, with the new code.
    std::function<void(const QString& code)> OnLanguageChanged;

private:
    QString FFolder;
    QString FCurrent = QStringLiteral("EN");
    std::unique_ptr<QTranslator> FTranslator;
};
