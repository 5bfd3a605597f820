#include "model/TextUtils.h"

#include <QDir>
#include <QProcessEnvironment>
#include <algorithm>
#include <cmath>

QString CleanNumberText(const QString& text)
{
    if (text.isEmpty())
        return QStringLiteral("0");
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char('.') || c == QLatin1Char(','))
            out += QLatin1Char('.');
        else if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('-'))
            out += c;
    }
    return out;
}

double TextToFloat(const QString& text)
{
    QString clean = CleanNumberText(text);
    if (clean.isEmpty())
        return 0.0;
    // Several separators: only the last one is the decimal point, the others group digits.
    const qsizetype lastDot = clean.lastIndexOf(QLatin1Char('.'));
    if (lastDot > 0 && clean.lastIndexOf(QLatin1Char('.'), lastDot - 1) >= 0) {
        QString kept = clean.left(lastDot);
        kept.remove(QLatin1Char('.'));
        clean = kept + clean.mid(lastDot);
    }
    if (clean.startsWith(QLatin1Char('.')))
        clean.prepend(QLatin1Char('0'));
    bool ok = false;
    const double value = clean.toDouble(&ok);  // QString::toDouble always reads "." (C locale)
    return ok && std::isfinite(value) ? value : 0.0;
}

double FirmwareNumber(const QString& text)
{
    const qsizetype z = text.indexOf(QLatin1Char('Z'));
    if (z < 0)
        return 0.0;
    qsizetype end = z + 1;
    while (end < text.size() && !text.at(end).isSpace())
        ++end;
    return std::fabs(TextToFloat(text.mid(z, end - z)));
}

QString NextListItem(QString& list)
{
    const qsizetype sep = list.indexOf(QLatin1Char(';'));
    QString item;
    if (sep < 0) {
        item = list;
        list.clear();
    } else {
        item = list.left(sep);
        list.remove(0, sep + 1);
    }
    return item;
}

namespace {

QString environmentValue(const QProcessEnvironment& env, const QString& name, bool& found)
{
    found = true;
    if (env.contains(name))
        return env.value(name);
    const QStringList keys = env.keys();
    for (const QString& key : keys) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return env.value(key);
    }
    // Settings written on Windows name the user's profile folder; here it is the home folder.
    if (name.compare(QLatin1String("USERPROFILE"), Qt::CaseInsensitive) == 0)
        return QDir::toNativeSeparators(QDir::homePath());
    found = false;
    return {};
}

}  // namespace

QString ExpandEnvPath(const QString& path)
{
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    QString out;
    out.reserve(path.size());
    qsizetype i = 0;
    while (i < path.size()) {
        const qsizetype open = path.indexOf(QLatin1Char('%'), i);
        if (open < 0) {
            out += QStringView(path).mid(i);
            break;
        }
        out += QStringView(path).mid(i, open - i);
        const qsizetype close = path.indexOf(QLatin1Char('%'), open + 1);
        if (close < 0) {
            out += QStringView(path).mid(open);
            break;
        }
        const QString name = path.mid(open + 1, close - open - 1);
        bool found = false;
        const QString value = name.isEmpty() ? QString() : environmentValue(env, name, found);
        if (found) {
            out += value;
            i = close + 1;
        } else {
            // Not a variable: keep the first "%" and let the second one open the next name,
            // as the system expansion does ("100%%TEMP%" keeps "100%" and expands TEMP).
            out += QLatin1Char('%');
            out += name;
            i = close;
        }
    }
    return out;
}

QString RemoveFileExt(const QString& fileName)
{
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    const qsizetype slash =
        std::max(fileName.lastIndexOf(QLatin1Char('/')), fileName.lastIndexOf(QLatin1Char('\\')));
    // The dot must lie inside the file name part and not open it.
    if (dot <= slash + 1)
        return fileName;
    return fileName.left(dot);
}
