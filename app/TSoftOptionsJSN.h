#pragma once

#include <QHash>
#include <QJsonValue>
#include <QString>
#include <QStringList>

// The dictionary behind options.json: option key -> value text, keys compared with letter
// case. Keeps the keys in the order they were read or added, so the written file lists them
// as the user last saw them.
//
// The file: {"Options": [ { "KEY": "value", ... } ]}, UTF-8 without byte-order mark,
// indented by four blanks, lines ended by CR LF. On reading, a member holding a JSON number
// or Boolean is taken as its text (9600 as "9600", true as "True"), as a user editing the
// file by hand would mean it; null, arrays and objects are kept as they stand and written
// back unchanged, but read as empty text.
class TSoftOptionsJSN {
public:
    // loadJsonCfg answers:
    static constexpr int Loaded = 0;
    static constexpr int Missing = -1;    // no such file; the dictionary is left as it is
    static constexpr int Malformed = -2;  // not readable as an options file; dictionary unchanged

    // A file larger than this is not an options file.
    static constexpr qint64 MaxFileSize = 8 * 1024 * 1024;

    // Reads the file into the dictionary (existing keys are overwritten, new ones added).
    // On Malformed, error (when given) says why.
    int loadJsonCfg(const QString& fileName, QString* error = nullptr);
    // Writes the whole dictionary atomically: 0, or -1 when the file could not be written
    // (the old file is then left whole; error says why).
    int saveCfgJson(const QString& fileName, QString* error = nullptr) const;

    // The stored text when the key exists; otherwise the default, which is then added.
    QString getParameterValue(const QString& key, const QString& defaultValue);
    // Replaces the stored value or adds the key.
    void setParameterValue(const QString& key, const QString& value);

    bool contains(const QString& key) const { return FDict.contains(key); }
    QStringList keys() const { return FOrder; }
    void clear();

    // The text of the whole file as saveCfgJson writes it.
    QByteArray toJsonText() const;

private:
    struct TOptionParameter {
        QString FValue;
        QJsonValue FRaw;  // null, array or object kept verbatim until the key is set
        bool FHasRaw = false;
    };

    TOptionParameter& entry(const QString& key);

    QStringList FOrder;
    QHash<QString, TOptionParameter> FDict;
};
