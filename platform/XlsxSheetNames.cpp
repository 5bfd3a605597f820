/*
 * Makes sheet names for one workbook: take cleans a wanted text, adds a counted suffix until its
 * case-folded form is absent from FUsed, and records the result there so later calls avoid it.
 */
#include "platform/XlsxSheetNames.h"

namespace {

// The first n UTF-16 units of text, without cutting a surrogate pair.
QString cut(const QString& text, qsizetype n)
{
    if (text.size() <= n)
        return text;
    // Dropping a trailing high surrogate keeps its pair whole, so the result may be one unit
    // shorter than n.
    if (n > 0 && text.at(n - 1).isHighSurrogate())
        --n;
    return text.left(n);
}

bool forbidden(QChar c)
{
    return QStringLiteral("[]:*?/\\").contains(c) || c.unicode() < 0x20 || c.unicode() == 0x7F;
}

}  // namespace

// Because "history" is seeded here, a wanted "History" comes back as "History (2)".
XlsxSheetNames::XlsxSheetNames()
{
    // Excel keeps this name for itself.
    FUsed.insert(QStringLiteral("history"));
}

bool XlsxSheetNames::used(const QString& name) const
{
    return FUsed.contains(name.toCaseFolded());
}

QString XlsxSheetNames::take(const QString& wanted)
{
    QString name;
    name.reserve(wanted.size());
    for (QChar c : wanted)
        name.append(forbidden(c) ? QChar(u'_') : c);
    name = cut(name, MaxLength);
    if (name.trimmed().isEmpty())
        name = QStringLiteral("Sheet");
    if (name.startsWith(u'\''))
        name[0] = u'_';
    if (name.endsWith(u'\''))
        name[name.size() - 1] = u'_';

    QString unique = name;
    // Numbering starts at 2, and the base is cut so that name and suffix stay within MaxLength: a
    // 31-unit name becomes 27 units plus " (2)".
    for (int n = 2; used(unique); ++n) {
        const QString suffix = QStringLiteral(" (%1)").arg(n);
        unique = cut(name, MaxLength - suffix.size()) + suffix;
    }
    FUsed.insert(unique.toCaseFolded());
    return unique;
}
