#include "platform/PrintfNumber.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>
#include <cstdio>
#include <string>

namespace {

// One floating conversion and nothing else; groups: flags, width, precision, conversion.
const QRegularExpression& conversionPattern()
{
    static const QRegularExpression re(
        QStringLiteral(R"(\A%([-+ 0#]*)(\d{0,3})(?:\.(\d{0,3}))?([fFeEgG])\z)"));
    return re;
}

} // namespace

bool isPrintfNumberFormat(const QString& format)
{
    return conversionPattern().match(format).hasMatch();
}

QString formatPrintfNumber(double v, const QString& format, const QString& fallbackFormat)
{
    QRegularExpressionMatch m = conversionPattern().match(format);
    if (!m.hasMatch())
        m = conversionPattern().match(fallbackFormat);
    if (!m.hasMatch())
        m = conversionPattern().match(QStringLiteral("%8.3f"));

    const QChar conversion = m.captured(4).at(0);
    if (conversion == QLatin1Char('f') || conversion == QLatin1Char('F')) {
        // printf keeps the sign of a value that rounds to zero ("-0.000"); a report should not.
        const int precision =
            m.captured(0).contains(QLatin1Char('.')) ? m.captured(3).toInt() : 6;
        if (std::fabs(v) < 0.5 * std::pow(10.0, -precision))
            v = 0.0;
    } else if (v == 0.0) {
        v = 0.0; // drops the sign of -0.0
    }

    const std::string fmt = m.captured(0).toStdString();
    const int size = std::snprintf(nullptr, 0, fmt.c_str(), v);
    if (size <= 0)
        return QString();
    std::string text(std::size_t(size) + 1, '\0');
    std::snprintf(text.data(), text.size(), fmt.c_str(), v);
    text.resize(std::size_t(size));

    // The C numeric locale is set program-wide, so printf wrote "."; show the system's mark.
    QString out = QString::fromLatin1(text);
    const QString point = QLocale().decimalPoint();
    if (point != QLatin1String("."))
        out.replace(QLatin1Char('.'), point);
    return out;
}
