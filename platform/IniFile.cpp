/*
 * Keeps an INI file in memory as a list of sections, each holding its lines together with their
 * original text. The constructor reads and decodes the file once and parse splits it into
 * sections; the read methods look up the first section and key of a name without regard to case.
 * The write, erase and delete methods change that list and set FModified. UpdateFile rebuilds the
 * text with serialise, where untouched lines come back as they stood, and replaces the file whole.
 */
#include "platform/IniFile.h"

#include <QCoreApplication>

#include "platform/DisplayNumbers.h"

#include "platform/Win1252Codec.h"

#include <QFile>
#include <QLocale>
#include <QSaveFile>
#include <QStringDecoder>
#include <cmath>
#include <limits>

namespace {

// Every lookup of sections and keys goes through this, so "Main" and "MAIN" name the same section.
bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// A value in one pair of matching quotes loses them, as Windows reads it.
QString unquote(const QString& value)
{
    // At least two characters are needed, so a lone quote character is kept as the value.
    if (value.size() >= 2) {
        const QChar first = value.front();
        if ((first == u'"' || first == u'\'') && value.back() == first)
            return value.mid(1, value.size() - 2);
    }
    return value;
}

// The text to write so that unquote(trimmed text) gives the value back.
QString quoteIfNeeded(const QString& value)
{
    if (value.isEmpty())
        return value;
    // parse trims a value before unquoting it, so " a" is written as "\" a\"" to keep its blank,
    // and 'x' as "\"'x'\"" so that only the outer pair is removed.
    const bool padded = value.front().isSpace() || value.back().isSpace();
    const bool quoted = value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'')
                        && value.back() == value.front();
    if (padded || quoted)
        return u'"' + value + u'"';
    return value;
}

bool parseInteger(QString text, int& out)
{
    text = text.trimmed();
    bool negative = false;
    if (text.startsWith(u'-') || text.startsWith(u'+')) {
        negative = text.front() == u'-';
        text.remove(0, 1);
    }
    int base = 10;
    if (text.startsWith(u'$')) {
        base = 16;
        text.remove(0, 1);
    } else if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        base = 16;
        text.remove(0, 2);
    }
    // A second sign is refused here, as in "--5" or "$-5", because toLongLong would accept it.
    if (text.isEmpty() || text.front() == u'-' || text.front() == u'+')
        return false;
    bool ok = false;
    const qlonglong v = text.toLongLong(&ok, base);
    if (!ok)
        return false;
    const qlonglong signedValue = negative ? -v : v;
    // The range is checked after the sign is applied, so "-2147483648" fits and "2147483648" does
    // not.
    if (signedValue < std::numeric_limits<int>::min() || signedValue > std::numeric_limits<int>::max())
        return false;
    out = int(signedValue);
    return true;
}

// Example: in "1.234,5" the last separator is the comma at index 5, so the text becomes "1234.5";
// "1,5" becomes "1.5".
bool parseFloat(QString text, double& out)
{
    text = text.trimmed();
    // The last separator is the decimal point; earlier ones are digit grouping.
    const qsizetype lastDot = text.lastIndexOf(u'.');
    const qsizetype lastComma = text.lastIndexOf(u',');
    const qsizetype decimal = std::max(lastDot, lastComma);
    if (decimal >= 0) {
        QString cleaned;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text.at(i);
            if (i == decimal)
                cleaned += u'.';
            else if (c != u'.' && c != u',')
                cleaned += c;
        }
        text = cleaned;
    }
    bool ok = false;
    const double v = QLocale::c().toDouble(text, &ok);
    // Text such as "inf" or "nan" is refused as well.
    if (!ok || !std::isfinite(v))
        return false;
    out = v;
    return true;
}

}  // namespace

QString IniFile::DecodeText(const QByteArray& bytes)
{
    // A UTF-8 byte-order mark is stripped before decoding; for UTF-16 the two mark bytes are
    // skipped and its order picks the decoder.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.constData() + 3, bytes.size() - 3);
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder decoder(bytes.startsWith("\xFF\xFE") ? QStringConverter::Utf16LE
                                                            : QStringConverter::Utf16BE);
        return decoder(bytes.mid(2));
    }
    // A stateless decoder keeps no partial sequence for a later call, so hasError reports any
    // invalid bytes in the whole input and the text then falls back to Windows-1252.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    return Win1252Codec::toUnicode(bytes);
}

IniFile::IniFile(const QString& fileName) : FFileName(fileName)
{
    QFile file(fileName);
    // A missing file leaves FLoadError empty, so UpdateFile can still create the file later.
    if (!file.exists())
        return;
    if (file.size() > MaxFileSize) {
        FLoadError = QCoreApplication::translate("IniFile", "%1 is too large for a settings file").arg(fileName);
        return;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        FLoadError = QStringLiteral("%1: %2").arg(fileName, file.errorString());
        return;
    }
    // At most MaxFileSize + 1 bytes are read, whatever the file size is by the time it is opened.
    parse(DecodeText(file.read(MaxFileSize + 1)));
}

void IniFile::parse(const QString& text)
{
    FSections.clear();
    // This unheaded first section is never matched by findSection, but serialise writes its lines
    // back.
    FSections.push_back(Section{});  // lines before the first section
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString raw = lines.at(i);
        if (raw.endsWith(u'\r'))
            raw.chop(1);
        // Text that ends in a line break splits into a last empty piece, which is dropped so that
        // writing the file back adds no blank line.
        if (i == lines.size() - 1 && raw.isEmpty())
            break;  // the end of the last line
        const QString line = raw.trimmed();
        if (line.startsWith(u'[')) {
            const qsizetype close = line.indexOf(u']');
            // "[" without a later "]" is no header; such a line falls through and is kept as an
            // ordinary line.
            if (close > 0) {
                Section s;
                s.name = line.mid(1, close - 1).trimmed();
                s.headed = true;
                s.headerRaw = raw;
                FSections.push_back(std::move(s));
                continue;
            }
        }
        Line l;
        const qsizetype eq = line.indexOf(u'=');
        // Comments, lines without "=" and lines such as "=x" keep an empty key and live on only
        // through raw.
        if (!line.startsWith(u';') && eq > 0 && !line.left(eq).trimmed().isEmpty()) {
            l.key = line.left(eq).trimmed();
            l.value = unquote(line.mid(eq + 1).trimmed());
        }
        l.raw = raw;
        FSections.back().lines.push_back(std::move(l));
    }
}

IniFile::Section* IniFile::findSection(const QString& name)
{
    // Only the first section of a name is found, so a later section of the same name is never read
    // or written.
    for (Section& s : FSections)
        if (s.headed && sameName(s.name, name))
            return &s;
    return nullptr;
}

const IniFile::Section* IniFile::findSection(const QString& name) const
{
    // The non-const overload changes nothing, so casting away const here is only a way to share
    // its code.
    return const_cast<IniFile*>(this)->findSection(name);
}

const IniFile::Line* IniFile::findKey(const Section& s, const QString& ident)
{
    for (const Line& l : s.lines)
        if (!l.key.isEmpty() && sameName(l.key, ident))
            return &l;
    return nullptr;
}

QString IniFile::ReadString(const QString& section, const QString& ident,
                            const QString& defaultValue) const
{
    const Section* s = findSection(section);
    const Line* l = s ? findKey(*s, ident) : nullptr;
    return l ? l->value : defaultValue;
}

int IniFile::ReadInteger(const QString& section, const QString& ident, int defaultValue) const
{
    int v = 0;
    // A missing key gives an empty string, which parseInteger refuses, so the default is returned.
    return parseInteger(ReadString(section, ident, QString()), v) ? v : defaultValue;
}

double IniFile::ReadFloat(const QString& section, const QString& ident, double defaultValue) const
{
    double v = 0;
    return parseFloat(ReadString(section, ident, QString()), v) ? v : defaultValue;
}

bool IniFile::ReadBool(const QString& section, const QString& ident, bool defaultValue) const
{
    // "2" gives true, "TRUE" gives true, and "yes" gives the default.
    const QString text = ReadString(section, ident, QString()).trimmed();
    int v = 0;
    if (parseInteger(text, v))
        return v != 0;
    if (sameName(text, QStringLiteral("true")))
        return true;
    if (sameName(text, QStringLiteral("false")))
        return false;
    return defaultValue;
}

void IniFile::WriteString(const QString& section, const QString& ident, const QString& value)
{
    const QString sectionName = section.trimmed();
    const QString key = ident.trimmed();
    // Such keys would read back as something else: a "=" would split the key, ";" starts a comment
    // and "[" a section header.
    if (sectionName.isEmpty() || key.isEmpty() || key.contains(u'=') || key.startsWith(u';')
        || key.startsWith(u'['))
        return;
    QString oneLine = value;
    // CR LF is replaced first, so that it becomes one blank rather than two.
    oneLine.replace(QLatin1String("\r\n"), QLatin1String(" "));
    oneLine.replace(u'\r', u' ');
    oneLine.replace(u'\n', u' ');

    Section* s = findSection(sectionName);
    // A new section goes at the end with an empty headerRaw, so serialise writes "[name]" for it.
    if (!s) {
        Section added;
        added.name = sectionName;
        added.headed = true;
        FSections.push_back(std::move(added));
        s = &FSections.back();
    }
    for (Line& l : s->lines) {
        if (!l.key.isEmpty() && sameName(l.key, key)) {
            // Writing the same value again leaves the line as it stood and FModified unchanged.
            if (l.value != oneLine) {
                l.value = oneLine;
                // With raw empty, serialise writes "key=value" anew, dropping the line's former
                // spacing and quoting.
                l.raw.clear();  // written anew
                FModified = true;
            }
            return;
        }
    }
    // A new key goes after the section's last key, before trailing blank lines and comments.
    auto pos = s->lines.end();
    // Example: with lines a=1, b=2, a blank line and ";c", pos moves back past ";c" and the blank
    // line, so the new key lands after b=2.
    while (pos != s->lines.begin() && std::prev(pos)->key.isEmpty())
        --pos;
    s->lines.insert(pos, Line{key, oneLine, QString()});
    FModified = true;
}

void IniFile::WriteInteger(const QString& section, const QString& ident, int value)
{
    WriteString(section, ident, QString::number(value));
}

void IniFile::WriteFloat(const QString& section, const QString& ident, double value)
{
    // FileNumber always writes ".", which parseFloat reads under any locale.
    WriteString(section, ident, FileNumber(value));
}

void IniFile::WriteBool(const QString& section, const QString& ident, bool value)
{
    WriteString(section, ident, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool IniFile::SectionExists(const QString& section) const
{
    return findSection(section) != nullptr;
}

bool IniFile::ValueExists(const QString& section, const QString& ident) const
{
    const Section* s = findSection(section);
    return s && findKey(*s, ident);
}

QStringList IniFile::ReadSections() const
{
    QStringList names;
    for (const Section& s : FSections) {
        if (!s.headed)
            continue;
        bool seen = false;
        // The names are compared without regard to case, so a section named twice is listed once,
        // spelled as it first appears.
        for (const QString& n : names)
            seen = seen || sameName(n, s.name);
        if (!seen)
            names << s.name;
    }
    return names;
}

QStringList IniFile::ReadSection(const QString& section) const
{
    QStringList keys;
    if (const Section* s = findSection(section))
        for (const Line& l : s->lines)
            if (!l.key.isEmpty() && findKey(*s, l.key) == &l)
                keys << l.key;
    return keys;
}

QStringList IniFile::ReadSectionValues(const QString& section) const
{
    QStringList pairs;
    if (const Section* s = findSection(section))
        for (const QString& key : ReadSection(section))
            pairs << key + u'=' + findKey(*s, key)->value;
    return pairs;
}

void IniFile::EraseSection(const QString& section)
{
    // Every section of that name goes, so that a second one does not surface in its place.
    const auto before = FSections.size();
    // The unheaded leading section never matches, so the lines before the first header stay.
    std::erase_if(FSections, [&](const Section& s) { return s.headed && sameName(s.name, section); });
    if (FSections.size() != before)
        FModified = true;
}

void IniFile::DeleteKey(const QString& section, const QString& ident)
{
    Section* s = findSection(section);
    if (!s)
        return;
    const auto before = s->lines.size();
    // Every line of that key goes, but only within the first section of that name, which is the
    // one reads use.
    std::erase_if(s->lines, [&](const Line& l) { return !l.key.isEmpty() && sameName(l.key, ident); });
    if (s->lines.size() != before)
        FModified = true;
}

QString IniFile::serialise() const
{
    QString out;
    for (const Section& s : FSections) {
        if (s.headed)
            out += (s.headerRaw.isEmpty() ? u'[' + s.name + u']' : s.headerRaw) + QLatin1String("\r\n");
        for (const Line& l : s.lines) {
            // Lines with raw text come back verbatim; a keyless line with empty raw is a blank
            // line and writes nothing before its CR LF.
            if (!l.raw.isEmpty() || l.key.isEmpty())
                out += l.raw;
            else
                out += l.key + u'=' + quoteIfNeeded(l.value);
            out += QLatin1String("\r\n");
        }
    }
    return out;
}

bool IniFile::UpdateFile()
{
    FLastError.clear();
    // This refusal stops a file that could not be read from being overwritten with an empty or
    // partial copy.
    if (!FLoadError.isEmpty()) {
        // Writing would replace a file we never read with what little we hold.
        FLastError = FLoadError;
        return false;
    }
    // QSaveFile writes to a temporary file and only replaces the target on commit; without a
    // commit the old file stays as it was.
    QSaveFile file(FFileName);
    if (!file.open(QIODevice::WriteOnly)) {
        FLastError = QStringLiteral("%1: %2").arg(FFileName, file.errorString());
        return false;
    }
    const QByteArray bytes = serialise().toUtf8();
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        FLastError = QStringLiteral("%1: %2").arg(FFileName, file.errorString());
        return false;
    }
    // FModified is cleared only when the file was written and committed.
    FModified = false;
    return true;
}
