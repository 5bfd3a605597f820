/*
 * Holds the program's typed options and moves them between their fields and a TSoftOptionsJSN
 * dictionary. Keys ties each file key to a member pointer and a default. loadFields and
 * storeFields walk that table with std::visit, converting through TextToInt, TextToBool,
 * TextToDouble and their text counterparts. LoadSettings loads the file, fills the fields, pushes
 * the return flags and V0 into the machine link, fills empty paths and calls OnApplyTestType last.
 * SaveOptions goes the other way unless FSaveBlocked is set, and while a machine link is set the
 * return flags are read from and written to it.
 */
#include "app/TSoftwareOptions.h"

#include "machine/TZPM_Machine.h"
#include "model/TextUtils.h"
#include "platform/Prompts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <cmath>
#include <limits>
#include <variant>

// One row of the key table. defaultValue must hold the same alternative as the field's type (1.0,
// not 1, for a double field), because loadFields reads it with std::get and a mismatch throws
// std::bad_variant_access.
struct TSoftwareOptions::Key {
    using Field = std::variant<int TSoftwareOptions::*, bool TSoftwareOptions::*,
                               double TSoftwareOptions::*, QString TSoftwareOptions::*>;
    using Value = std::variant<int, bool, double, QString>;
    const char* name;
    Field field;
    Value defaultValue;
};

namespace {

// Turns native separators into "/" and ensures a trailing "/", so "a/b" gives "a/b/" and file
// names can be appended directly.
QString withSlash(QString folder)
{
    folder = QDir::fromNativeSeparators(folder);
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

}  // namespace

// The keys in the order they are loaded. "TESTTYPE" is read here with the rest but applied
// only after all of them (LoadSettings).
const std::vector<TSoftwareOptions::Key>& TSoftwareOptions::Keys()
{
    using T = TSoftwareOptions;
    // Built once, on the first call. Keys missing from the dictionary are added in this order
    // during loading, so a new options.json lists them in this order.
    static const std::vector<Key> keys = {
        {"TESTTYPE", &T::FTestType, 0},
        {"LineThickness", &T::FLineThk, 1},
        {"DISP", &T::FForceValuePrecision, 1},
        {"SOURCE", &T::FDiplacementMode, 0},
        {"SAVE_MODE", &T::FSavingMode, 0},
        {"COM", &T::FUSBport, QString()},
        {"BAUD", &T::FUSBbaud, 1562500},
        {"LOGO", &T::FUserLogoPath, QString()},
        {"PROMPT", &T::FShowPropmtAtStart, false},
        {"SETTINGS_LOCK", &T::FLockTestingSettins, false},
        {"AUTOSAVE", &T::FAutoSave, false},
        {"AUTOSAVE_FOLDER", &T::fAutosaveFolder, QString()},
        {"EXPORT_FOLDER", &T::fExportFolder, QString()},
        {"AHWRETURN", &T::FAutoreturn, false},
        {"ASOFTRETURN", &T::FSoftwareReturn, false},
        {"HWTIMER", &T::FHWTimer, false},
        {"FPS", &T::FshowFPS, false},
        {"SHOWXLSOUTPUT", &T::FShowExcelOutput, false},
        {"SHOWXLSREPORT", &T::FShowXLSReport, false},
        {"SHOWDOCXREPORT", &T::FShowDOCXReport, false},
        {"XLSREPORTTEMPLATEPATH", &T::FXLSXTemplatePath, QString()},
        {"DOCXREPORTTEMPLATEPATH", &T::FDOCXTemplatePath, QString()},
        {"XLSREPORTOUTPATH", &T::FXLSXOutPath, QString()},
        {"DOCXREPORTOUTPATH", &T::FDOCXOutPath, QString()},
        {"SHRTXLS", &T::FShortXLSreport, 0},
        {"SHRTXLSSHOW", &T::FshowShortXLSReport, false},
        {"SHOWLEGEND", &T::FShowLegend, false},
        {"V0", &T::FV0, 300},
        {"MaxCurvesCount", &T::FMaxCurvesCount, 0},
        {"StopDia", &T::FShowStopDia, false},
        {"Lang", &T::FLang, QStringLiteral("EN")},
        {"BlockAutoConnect", &T::FBlockAutoConnect, false},
        {"RXlsScale", &T::FXRScale, 1.0},
        {"DocXScale", &T::FDocScale, 1.0},
        {"StatsFileFmt", &T::FStatsFileFmt, 0},
        {"StatsDataSeparator", &T::FStatsDataSeparator, QStringLiteral(";")},
        {"BlockStartIfNotInStartPos", &T::FBlockStartIfNotInStartPos, false},
        {"StartPosWindow", &T::FStartPosWindow, 0.1},
        {"PathINI", &T::FPathINI, QString()},
        {"PathSeries", &T::FPathSeries, QString()},
    };
    return keys;
}

const QStringList& TSoftwareOptions::TestTypeKeys()
{
    static const QStringList keys = {
        QStringLiteral("ISO178"),    QStringLiteral("ISO14125"),  QStringLiteral("EN12089"),
        QStringLiteral("EN826"),     QStringLiteral("T494"),      QStringLiteral("ISO5628"),
        QStringLiteral("BendUnits"), QStringLiteral("FrictionUnits"), QStringLiteral("PeelingUnits"),
    };
    return keys;
}

TSoftwareOptions::TSoftwareOptions(const QString& optionsFolder, const QString& programFolder)
{
    // Without an application object there is no application folder, so the working directory is
    // used.
    const QString appFolder = QCoreApplication::instance() ? QCoreApplication::applicationDirPath()
                                                           : QDir::currentPath();
    FProgramFolder = withSlash(programFolder.isEmpty() ? appFolder : programFolder);
    FOptionsStorePath = withSlash(optionsFolder.isEmpty() ? FProgramFolder + QStringLiteral("options")
                                                          : optionsFolder);
    QDir().mkpath(FOptionsStorePath);  // a failure shows when the options are saved
}

QString TSoftwareOptions::FileName() const
{
    return FOptionsStorePath + QStringLiteral("options.json");
}

// --- Conversions ---------------------------------------------------------------------

bool TSoftwareOptions::TextToInt(const QString& text, int& out)
{
    const QString t = text.trimmed();
    bool ok = false;
    const int v = t.toInt(&ok);
    if (ok) {
        out = v;
        return true;
    }
    // A whole number written with decimals ("9600.0", "3,0") is still that number.
    QString plain = t;
    plain.replace(u',', u'.');
    const double d = QLocale::c().toDouble(plain, &ok);
    if (!ok || d != std::floor(d) || d < std::numeric_limits<int>::min()
        || d > std::numeric_limits<int>::max())
        return false;
    out = int(d);
    return true;
}

bool TSoftwareOptions::TextToBool(const QString& text, bool& out)
{
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) {
        out = true;
        return true;
    }
    if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) {
        out = false;
        return true;
    }
    // Any whole number also counts: "0" is false, while "2" or "-1" is true. Other text, such as
    // "yes", answers false.
    bool ok = false;
    const int v = t.toInt(&ok);
    if (!ok)
        return false;
    out = v != 0;
    return true;
}

bool TSoftwareOptions::TextToDouble(const QString& text, double& out)
{
    // The tolerant reading takes either separator, so a file written under a "," locale
    // reads alike everywhere; text without a single digit is no number at all.
    bool digit = false;
    for (const QChar c : text)
        digit = digit || c.isDigit();
    if (!digit)
        return false;
    const double v = TextToFloat(text);
    // Infinities and NaN are refused, so the caller keeps the key's default.
    if (!std::isfinite(v))
        return false;
    out = v;
    return true;
}

QString TSoftwareOptions::BoolToText(bool v)
{
    return v ? QStringLiteral("True") : QStringLiteral("False");
}

QString TSoftwareOptions::DoubleToText(double v)
{
    // A default-constructed QLocale is the system locale, so under a "," locale 0.5 is written as
    // "0,5", which TextToDouble reads back. With 'f' and shortest precision, 1.0 becomes "1" and
    // no exponent appears.
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(v, 'f', QLocale::FloatingPointShortest);
}

// --- Loading and saving ---------------------------------------------------------------

void TSoftwareOptions::loadFields()
{
    // Each key's default is turned into text and passed as getParameterValue's default, so a key
    // absent from the dictionary is added and will be saved. Stored text that does not convert
    // leaves the field at its default, but that text stays in the dictionary until storeFields
    // overwrites it.
    for (const Key& key : Keys()) {
        const QString name = QString::fromLatin1(key.name);
        std::visit(
            [&](auto member) {
                using V = std::remove_reference_t<decltype(this->*member)>;
                const V def = std::get<V>(key.defaultValue);
                if constexpr (std::is_same_v<V, int>) {
                    int v = def;
                    this->*member = TextToInt(FJSON.getParameterValue(name, QString::number(def)), v) ? v : def;
                } else if constexpr (std::is_same_v<V, bool>) {
                    bool v = def;
                    this->*member = TextToBool(FJSON.getParameterValue(name, BoolToText(def)), v) ? v : def;
                } else if constexpr (std::is_same_v<V, double>) {
                    double v = def;
                    this->*member = TextToDouble(FJSON.getParameterValue(name, DoubleToText(def)), v) ? v : def;
                } else {
                    this->*member = FJSON.getParameterValue(name, def);
                }
            },
            key.field);
    }
}

void TSoftwareOptions::storeFields()
{
    // The link holds the live return flags, so they are copied into the fields before the fields
    // are written out.
    if (FLink) {
        FAutoreturn = FLink->Autoreturn();
        FSoftwareReturn = FLink->SoftwareReturn();
    }
    // Every field goes through setParameterValue, so a field key held as null, an array or an
    // object is written back as text. Keys without a field keep whatever the dictionary holds.
    for (const Key& key : Keys()) {
        const QString name = QString::fromLatin1(key.name);
        std::visit(
            [&](auto member) {
                using V = std::remove_reference_t<decltype(this->*member)>;
                const V& v = this->*member;
                if constexpr (std::is_same_v<V, int>)
                    FJSON.setParameterValue(name, QString::number(v));
                else if constexpr (std::is_same_v<V, bool>)
                    FJSON.setParameterValue(name, BoolToText(v));
                else if constexpr (std::is_same_v<V, double>)
                    FJSON.setParameterValue(name, DoubleToText(v));
                else
                    FJSON.setParameterValue(name, v);
            },
            key.field);
    }
}

int TSoftwareOptions::LoadSettings(Prompts* prompts)
{
    const QString file = FileName();
    QString error;
    const int result = FJSON.loadJsonCfg(file, &error);
    if (result == TSoftOptionsJSN::Malformed) {
        // Keep the user's file beside, so the defaults written at shutdown do not destroy
        // what may be mended by hand.
        const QString bad = file + QStringLiteral(".bad");
        // QFile::copy does not overwrite an existing file, so an older .bad copy is removed first.
        // If the copy still fails, FSaveBlocked stops SaveOptions from replacing the damaged file.
        QFile::remove(bad);
        const bool kept = QFile::copy(file, bad);
        FSaveBlocked = !kept;
        if (prompts) {
            QString text = QCoreApplication::translate("TSoftwareOptions",
                                                       "The options file \"%1\" cannot be read (%2). The "
                                                       "default options are used.")
                               .arg(QDir::toNativeSeparators(file), error);
            text += QLatin1Char(' ')
                    + (kept ? QCoreApplication::translate("TSoftwareOptions", "The file was kept as \"%1\".")
                            : QCoreApplication::translate("TSoftwareOptions",
                                                          "It could not be copied to \"%1\" and will not be "
                                                          "overwritten."))
                          .arg(QDir::toNativeSeparators(bad));
            prompts->inform(QCoreApplication::translate("TSoftwareOptions", "Options"), text, PromptIcon::Warning);
        }
    }

    // Runs whatever the result. Keys absent from the dictionary, which after Missing or a first
    // Malformed load means all of them, take their defaults and are added.
    loadFields();
    SetSavingFormat(FSavingMode);  // the file manager's format follows
    if (FLink) {
        FLink->setAutoreturn(FAutoreturn);
        FLink->setSoftwareReturn(FSoftwareReturn);
        FLink->setOptionV0(FV0);
    }
    // FProgramFolder ends in "/", so this gives the program folder plus "reports", without a
    // trailing "/".
    if (FXLSXTemplatePath.isEmpty())
        FXLSXTemplatePath = FProgramFolder + QStringLiteral("reports");
    if (FDOCXTemplatePath.isEmpty())
        FDOCXTemplatePath = FProgramFolder + QStringLiteral("reports");
    if (FPathINI.isEmpty())
        FPathINI = ExpandEnvPath(QStringLiteral("%USERPROFILE%"));
    if (FPathSeries.isEmpty())
        FPathSeries = ExpandEnvPath(QStringLiteral("%USERPROFILE%"));

    // Last: the first test window is created here and must see every other option.
    if (OnApplyTestType)
        OnApplyTestType(FTestType);
    return result;
}

bool TSoftwareOptions::SaveOptions(Prompts* prompts)
{
    const QString file = FileName();
    QString error;
    bool ok = false;
    // A blocked save writes nothing and does not even copy the fields into the dictionary; the
    // message gives the reason instead.
    if (FSaveBlocked) {
        error = QCoreApplication::translate("TSoftwareOptions", "the unreadable file was not set aside");
    } else {
        storeFields();
        ok = FJSON.saveCfgJson(file, &error) == 0;
    }
    // prompts is told only of failures; a successful save is silent.
    if (!ok && prompts)
        prompts->inform(QCoreApplication::translate("TSoftwareOptions", "Options"),
                        QCoreApplication::translate("TSoftwareOptions", "The options could not be saved to \"%1\": %2")
                            .arg(QDir::toNativeSeparators(file), error),
                        PromptIcon::Error);
    return ok;
}

bool TSoftwareOptions::getOptionValue(const QString& name, bool defaultValue)
{
    bool v = defaultValue;
    // The default is written as "True"/"False" so that an absent key is added in the same form the
    // bool fields use. Stored text that does not convert gives defaultValue.
    return TextToBool(FJSON.getParameterValue(name, BoolToText(defaultValue)), v) ? v : defaultValue;
}

QString TSoftwareOptions::getOptionText(const QString& name, const QString& defaultValue)
{
    return FJSON.getParameterValue(name, defaultValue);
}

// --- Setters with side effects ----------------------------------------------------------

void TSoftwareOptions::setMachineLink(TZPM_Machine* link)
{
    FLink = link;
    // Pushes the current fields into the new link so it starts with the loaded values. With a null
    // link the fields simply keep them.
    if (FLink) {
        FLink->setAutoreturn(FAutoreturn);
        FLink->setSoftwareReturn(FSoftwareReturn);
        FLink->setOptionV0(FV0);
    }
}

void TSoftwareOptions::SetSavingFormat(int v)
{
    FSavingMode = v;
    // Fires on every call, also when v equals the current mode, and also from LoadSettings.
    if (OnSavingFormatChanged)
        OnSavingFormatChanged(v);
}

bool TSoftwareOptions::Autoreturn() const
{
    // While a link is set, its value wins. FAutoreturn is refreshed from the link only in
    // storeFields, so it can differ from the link between saves.
    return FLink ? FLink->Autoreturn() : FAutoreturn;
}

void TSoftwareOptions::setAutoreturn(bool v)
{
    FAutoreturn = v;
    if (FLink)
        FLink->setAutoreturn(v);
}

bool TSoftwareOptions::SoftwareReturn() const
{
    return FLink ? FLink->SoftwareReturn() : FSoftwareReturn;
}

void TSoftwareOptions::setSoftwareReturn(bool v)
{
    FSoftwareReturn = v;
    if (FLink)
        FLink->setSoftwareReturn(v);
}

void TSoftwareOptions::setV0(int v)
{
    // Stored here and passed on to the link at once, when there is one.
    FV0 = v;
    if (FLink)
        FLink->setOptionV0(v);
}
