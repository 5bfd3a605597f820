#pragma once

// Checks of the interface's languages, on the translation files the build makes.

#include <QCoreApplication>
#include <QEvent>
#include <QString>
#include <gtest/gtest.h>

// A text the program shows, against the language file's translation of its source: the
// translation must be there (differ from the English source) and be what is shown.
inline void expectTranslated(const QString& shown, const char* context, const char* source)
{
    const QString translated = QCoreApplication::translate(context, source);
    EXPECT_NE(translated, QString::fromUtf8(source)) << context << ": \"" << source << "\" has no translation";
    EXPECT_EQ(shown, translated) << context << ": \"" << source << '"';
}

// Qt posts the language change to the windows: deliver it, as the event loop would.
inline void deliverLanguageChange()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}
