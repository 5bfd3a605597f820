/*
 * Reads options.json into an ordered key-to-text dictionary and writes it back in a fixed layout.
 * loadJsonCfg checks and parses the whole file before it changes FDict. It then folds every member
 * of every object in the "Options" array into the dictionary through entry, turning strings,
 * Booleans and numbers into text and keeping null, arrays and objects as raw JSON.
 * getParameterValue and setParameterValue read and change entries, adding unknown keys to the end
 * of FOrder. toJsonText builds the file text by hand from FOrder through jsonString and rawJson,
 * and saveCfgJson hands that text to a QSaveFile.
 */
#include "app/TSoftOptionsJSN.h"

#include "platform/IniFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QSaveFile>

namespace {

// The texts of this file, filed by lupdate under the context they are looked up in.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(TSoftOptionsJSN)
};

QString jsonString(const QString& text)
{
    QString out;
    out.reserve(text.size() + 2);
    out += u'"';
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'"': out += QLatin1String("\\\""); break;
        case u'\\': out += QLatin1String("\\\\"); break;
        case u'\b': out += QLatin1String("\\b"); break;
        case u'\f': out += QLatin1String("\\f"); break;
        case u'\n': out += QLatin1String("\\n"); break;
        case u'\r': out += QLatin1String("\\r"); break;
        case u'\t': out += QLatin1String("\\t"); break;
        default:
            if (c.unicode() < 0x20)
                out += QStringLiteral("\\u%1").arg(int(c.unicode()), 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    out += u'"';
    return out;
}

// Only arrays and objects have a document form; any other raw value, which loading can only
// produce as null, is written as the literal null.
QString rawJson(const QJsonValue& v)
{
    if (v.isArray())
        return QString::fromUtf8(QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact));
    if (v.isObject())
        return QString::fromUtf8(QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact));
    return QStringLiteral("null");
}

}  // namespace

// Returns the entry for key, adding it at the end of FOrder with value "0" and no raw value when
// it is absent. The reference points into FDict, so it must be used before another key is
// inserted.
TSoftOptionsJSN::TOptionParameter& TSoftOptionsJSN::entry(const QString& key)
{
    auto it = FDict.find(key);
    if (it == FDict.end()) {
        FOrder << key;
        it = FDict.insert(key, TOptionParameter{QStringLiteral("0"), QJsonValue(), false});
    }
    return *it;
}

void TSoftOptionsJSN::clear()
{
    FOrder.clear();
    FDict.clear();
}

int TSoftOptionsJSN::loadJsonCfg(const QString& fileName, QString* error)
{
    const auto fail = [&](const QString& why) {
        if (error)
            *error = why;
        return Malformed;
    };
    QFile file(fileName);
    if (!file.exists())
        return Missing;
    if (file.size() > MaxFileSize)
        return fail(Tr::tr("the file is too large"));
    if (!file.open(QIODevice::ReadOnly))
        return fail(file.errorString());

    // A byte-order mark or text that is not UTF-8 (saved as "ANSI") is decoded first.
    const QByteArray bytes = IniFile::DecodeText(file.read(MaxFileSize + 1)).toUtf8();
    QJsonParseError parseError{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return fail(Tr::tr("%1 at offset %2").arg(parseError.errorString()).arg(parseError.offset));
    if (!doc.isObject() || !doc.object().value(QLatin1String("Options")).isArray())
        return fail(Tr::tr("no \"Options\" list"));

    // Items that are not objects are skipped. A key found in several objects ends with the last
    // value but keeps its first place in FOrder.
    for (const QJsonValue& item : doc.object().value(QLatin1String("Options")).toArray()) {
        if (!item.isObject())
            continue;
        const QJsonObject obj = item.toObject();
        for (auto it = obj.begin(); it != obj.end(); ++it) {
            TOptionParameter& p = entry(it.key());
            const QJsonValue v = it.value();
            // Clearing the raw value first means that a key which was null, an array or an object
            // and is now text is written back as text.
            p.FHasRaw = false;
            p.FRaw = QJsonValue();
            if (v.isString()) {
                p.FValue = v.toString();
            } else if (v.isBool()) {
                p.FValue = v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
            } else if (v.isDouble()) {
                // Shortest round-trip form: 9600 gives "9600" and 0.5 gives "0.5".
                p.FValue = QString::number(v.toDouble(), 'g', QLocale::FloatingPointShortest);
            } else {
                p.FValue.clear();
                p.FRaw = v;
                p.FHasRaw = true;
            }
        }
    }
    return Loaded;
}

QString TSoftOptionsJSN::getParameterValue(const QString& key, const QString& defaultValue)
{
    const auto it = FDict.constFind(key);
    if (it != FDict.constEnd())
        return it->FValue;
    FOrder << key;
    // Unlike entry, a missing key is stored with the caller's default, so it is written out at the
    // next save.
    FDict.insert(key, TOptionParameter{defaultValue, QJsonValue(), false});
    return defaultValue;
}

void TSoftOptionsJSN::setParameterValue(const QString& key, const QString& value)
{
    TOptionParameter& p = entry(key);
    p.FValue = value;
    p.FRaw = QJsonValue();
    p.FHasRaw = false;
}

QByteArray TSoftOptionsJSN::toJsonText() const
{
    const QLatin1String eol("\r\n");
    QString out;
    out += u'{' + eol;
    out += QLatin1String("    \"Options\": [") + eol;
    out += QLatin1String("        {") + eol;
    // All keys go into a single object inside the one-element "Options" array, in FOrder's order,
    // with a comma after every member but the last. An empty dictionary gives an object with no
    // members.
    for (qsizetype i = 0; i < FOrder.size(); ++i) {
        const TOptionParameter& p = FDict[FOrder.at(i)];
        out += QLatin1String("            ") + jsonString(FOrder.at(i)) + QLatin1String(": ")
               + (p.FHasRaw ? rawJson(p.FRaw) : jsonString(p.FValue));
        if (i + 1 < FOrder.size())
            out += u',';
        out += eol;
    }
    out += QLatin1String("        }") + eol;
    out += QLatin1String("    ]") + eol;
    out += u'}' + eol;
    return out.toUtf8();
}

int TSoftOptionsJSN::saveCfgJson(const QString& fileName, QString* error) const
{
    QSaveFile file(fileName);
    const QByteArray bytes = toJsonText();
    // QSaveFile writes to a temporary file and replaces fileName only at commit. When open or
    // write fails, the || chain never reaches commit and the old file stays as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        if (error)
            *error = file.errorString();
        return -1;
    }
    return 0;
}
