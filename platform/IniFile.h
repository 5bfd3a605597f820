#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// An INI file read and written the way Windows programs expect it, so that settings files
// written on either system read the same:
// - section names and keys are compared ignoring letter case; the first section or key of a
//   name wins when a file holds it twice;
// - a value is everything after the first "=" of its line, trimmed: "," and ";" are part of
//   it (QSettings would split a value at "," and cut it at ";");
// - a value enclosed in a pair of matching quotes ("..." or '...') loses that one pair;
//   WriteString adds such a pair when a value would otherwise not read back as written
//   (leading or trailing blanks, or quotes of its own at both ends);
// - lines starting with ";" are comments; they, blank lines and lines the reader does not
//   understand are kept where they are when the file is written back.
//
// Text: UTF-8 when the bytes are valid UTF-8 (with or without byte-order mark), UTF-16 with
// its byte-order mark, otherwise Windows-1252 (files saved as "ANSI" by Windows editors).
// Written as UTF-8 without byte-order mark, lines ended by CR LF.
//
// Everything happens in memory: the file is read once by the constructor, and nothing is
// written until UpdateFile(), which replaces the file whole (a failed write leaves the old
// file as it was).
class IniFile {
public:
    // A file larger than this is no settings file; it is not read (LoadError says why).
    static constexpr qint64 MaxFileSize = 16 * 1024 * 1024;

    // Reads the file. A missing file is no error: the object starts empty.
    explicit IniFile(const QString& fileName);

    QString FileName() const { return FFileName; }
    // Empty when the file was read or does not exist; otherwise why it could not be read
    // (the object is then empty).
    QString LoadError() const { return FLoadError; }

    // The value, or the default when the section or key is missing.
    QString ReadString(const QString& section, const QString& ident, const QString& defaultValue) const;
    // Decimal, or hexadecimal with "0x" or "$"; text that is no whole number gives the default.
    int ReadInteger(const QString& section, const QString& ident, int defaultValue) const;
    // "." or "," as decimal separator (files written under either locale read alike);
    // text that is no number gives the default.
    double ReadFloat(const QString& section, const QString& ident, double defaultValue) const;
    // A whole number (0 false, any other true) or "true"/"false" in any letter case;
    // anything else gives the default.
    bool ReadBool(const QString& section, const QString& ident, bool defaultValue) const;

    // Replaces the value of an existing key (keeping the key's spelling and its place) or
    // appends the key to its section, appending the section when missing. Line breaks inside
    // a value become blanks (a value is one line). An empty section or key is ignored.
    void WriteString(const QString& section, const QString& ident, const QString& value);
    void WriteInteger(const QString& section, const QString& ident, int value);
    // Written with "." and the shortest digits that read back to the same number.
    void WriteFloat(const QString& section, const QString& ident, double value);
    // Written as "1" or "0".
    void WriteBool(const QString& section, const QString& ident, bool value);

    bool SectionExists(const QString& section) const;
    bool ValueExists(const QString& section, const QString& ident) const;
    // Section names in file order, as spelled in the file.
    QStringList ReadSections() const;
    // The keys of a section in file order (empty when the section is missing).
    QStringList ReadSection(const QString& section) const;
    // "key=value" for every key of a section, values as ReadString gives them.
    QStringList ReadSectionValues(const QString& section) const;
    void EraseSection(const QString& section);
    void DeleteKey(const QString& section, const QString& ident);

    // True after a Write/Erase/Delete that changed something and before UpdateFile.
    bool Modified() const { return FModified; }
    // Writes the whole file atomically. False when it could not be written (the error text
    // in LastError); the old file is then left whole.
    bool UpdateFile();
    QString LastError() const { return FLastError; }

    // Decodes the bytes of a text file as described above (also used by other readers of
    // user-edited text files).
    static QString DecodeText(const QByteArray& bytes);

private:
    struct Line {
        QString key;   // empty for comments, blank and unrecognised lines
        QString value; // the value as read (quotes removed)
        QString raw;   // the line as it stood, for lines kept verbatim
    };
    struct Section {
        QString name;  // empty for the lines before the first section
        bool headed = false;
        QString headerRaw;  // the header line as it stood; empty for a new section
        std::vector<Line> lines;
    };

    void parse(const QString& text);
    Section* findSection(const QString& name);
    const Section* findSection(const QString& name) const;
    static const Line* findKey(const Section& s, const QString& ident);
    QString serialise() const;

    QString FFileName;
    QString FLoadError;
    QString FLastError;
    bool FModified = false;
    std::vector<Section> FSections;
};
