#include "app/Localizer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {
const QString kPrefix = QStringLiteral("utmlab_");
const QString kEnglish = QStringLiteral("EN");

// Each language file names its language in that language: the translation of this text.
const char* const kNameContext = "Localizer";
//: The name of the language of this translation, written in that language.
const char* const kOwnName = QT_TRANSLATE_NOOP("Localizer", "English");

QString codeOf(const QFileInfo& file)
{
    return file.completeBaseName().mid(kPrefix.size()).toUpper();
}

QFileInfoList languageFiles(const QString& folder)
{
    return QDir(folder).entryInfoList({kPrefix + QStringLiteral("*.qm")}, QDir::Files, QDir::Name);
}

// The language a three-letter code names ("FRA", "DEU"), as the system knows it.
QLocale::Language languageOf(const QString& code)
{
    return QLocale::codeToLanguage(code.toLower(), QLocale::ISO639Part2);
}
}  // namespace

Localizer::Localizer(const QString& folder, const QString& qtFolder)
    : FFolder(folder.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/lang") : folder),
      FQtFolder(qtFolder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : qtFolder)
{
}

Localizer::~Localizer()
{
    if (FTranslator)
        QCoreApplication::removeTranslator(FTranslator.get());
    for (const auto& translator : FQtTranslators)
        QCoreApplication::removeTranslator(translator.get());
}

std::unique_ptr<QTranslator> Localizer::load(const QString& code) const
{
    for (const QFileInfo& file : languageFiles(FFolder)) {
        // The file name is lower case on disk in any case the user chose.
        if (codeOf(file) != code)
            continue;
        auto translator = std::make_unique<QTranslator>();
        // A damaged file does not load.
        if (translator->load(file.absoluteFilePath()))
            return translator;
    }
    return nullptr;
}

std::vector<std::unique_ptr<QTranslator>> Localizer::loadQt(const QString& code) const
{
    std::vector<std::unique_ptr<QTranslator>> loaded;
    const QLocale::Language language = languageOf(code);
    if (language == QLocale::AnyLanguage || language == QLocale::English)
        return loaded;
    const QLocale locale(language);
    const auto add = [&](const char* catalogue) {
        auto translator = std::make_unique<QTranslator>();
        if (!translator->load(locale, QLatin1String(catalogue), QStringLiteral("_"), FQtFolder))
            return false;
        loaded.push_back(std::move(translator));
        return true;
    };
    // The widgets' and dialogs' texts; where only the combined catalogue is installed, that one.
    if (!add("qtbase"))
        add("qt");
    // The serial port's error texts, which reach the user in messages.
    add("qtserialport");
    return loaded;
}

QStringList Localizer::Languages() const
{
    QStringList codes;
    for (const QFileInfo& file : languageFiles(FFolder)) {
        const QString code = codeOf(file);
        if (!code.isEmpty() && code != kEnglish && !codes.contains(code) && load(code))
            codes.append(code);
    }
    codes.sort();
    codes.prepend(kEnglish);
    return codes;
}

QString Localizer::LanguageName(const QString& code) const
{
    const QString wanted = code.trimmed().toUpper();
    if (wanted == kEnglish)
        return QString::fromLatin1(kOwnName);
    if (const auto translator = load(wanted)) {
        const QString own = translator->translate(kNameContext, kOwnName);
        if (!own.isEmpty() && own != QLatin1String(kOwnName))
            return own;
    }
    // A file without a name of its own: the system's name for a three-letter code.
    const QLocale::Language language = languageOf(wanted);
    if (language != QLocale::AnyLanguage) {
        QString name = QLocale(language).nativeLanguageName();
        if (!name.isEmpty())
            return name.left(1).toUpper() + name.mid(1);
    }
    return wanted;
}

QString Localizer::MenuText(const QString& code) const
{
    const QString wanted = code.trimmed().toUpper();
    return LanguageName(wanted) + QStringLiteral(" (") + wanted + QLatin1Char(')');
}

bool Localizer::SwitchTo(const QString& code)
{
    const QString wanted = code.trimmed().toUpper();
    if (wanted.isEmpty())
        return false;
    if (wanted == FCurrent)
        return true;

    std::unique_ptr<QTranslator> next;
    if (wanted != kEnglish) {
        next = load(wanted);
        if (!next)
            return false;
    }
    if (FTranslator)
        QCoreApplication::removeTranslator(FTranslator.get());
    for (const auto& translator : FQtTranslators)
        QCoreApplication::removeTranslator(translator.get());
    FTranslator = std::move(next);
    FQtTranslators = FTranslator ? loadQt(wanted) : decltype(FQtTranslators)();
    for (const auto& translator : FQtTranslators)
        QCoreApplication::installTranslator(translator.get());
    if (FTranslator)
        QCoreApplication::installTranslator(FTranslator.get());
    FCurrent = wanted;
    if (OnLanguageChanged)
        OnLanguageChanged(FCurrent);
    return true;
}
