#include "model/TextUtils.h"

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
    if (clean.startsWith(QLatin1Char('.')))
        clean.prepend(QLatin1Char('0'));
    bool ok = false;
    const double value = clean.toDouble(&ok);  // QString::toDouble always reads "." (C locale)
    return ok ? value : 0.0;
}
