#include "app/Localizer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTranslator>

namespace {
const QString kPrefix = QStringLiteral("utmlab_");
const QString kEnglish = QStringLiteral("EN");
}

Localizer::Localizer(const QString& folder)
    : FFolder(folder.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/lang") : folder)
{
}

Localizer::~Localizer()
{
    if (FTranslator)
        QCoreApplication::removeTranslator(FTranslator.get());
}

QStringList Localizer::Languages() const
{
    QStringList codes;
    const QFileInfoList files =
        QDir(FFolder).entryInfoList({kPrefix + QStringLiteral("*.qm")}, QDir::Files, QDir::Name);
    for (const QFileInfo& file : files) {
        const QString code = file.completeBaseName().mid(kPrefix.size()).toUpper();
        if (!code.isEmpty() && code != kEnglish && !codes.contains(code))
            codes.append(code);
    }
    codes.sort();
    codes.prepend(kEnglish);
    return codes;
}

bool Localizer::SwitchTo(const QString& code)
{
    const QString wanted = code.trimmed().toUpper();
    if (wanted.isEmpty() || !Languages().contains(wanted))
        return false;
    if (wanted == FCurrent)
        return true;

    std::unique_ptr<QTranslator> next;
    if (wanted != kEnglish) {
        next = std::make_unique<QTranslator>();
        // The file name is lower case on disk in any case the user chose.
        bool loaded = false;
        const QFileInfoList files = QDir(FFolder).entryInfoList({kPrefix + QStringLiteral("*.qm")}, QDir::Files);
        for (const QFileInfo& file : files)
            if (file.completeBaseName().mid(kPrefix.size()).toUpper() == wanted) {
                loaded = next->load(file.absoluteFilePath());
                break;
            }
        if (!loaded)
            return false;
    }
    if (FTranslator)
        QCoreApplication::removeTranslator(FTranslator.get());
    FTranslator = std::move(next);
    if (FTranslator)
        QCoreApplication::installTranslator(FTranslator.get());
    FCurrent = wanted;
    if (OnLanguageChanged)
        OnLanguageChanged(FCurrent);
    return true;
}
