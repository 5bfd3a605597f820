/*
 * Formats result parameter values by a decimals-derived format (decimals 4 gives "%8.4f", -2
 * clamps to "%8.0f"), falling back to "%8.3f".
 */
#include "model/TStatValue.h"

#include "platform/PrintfNumber.h"

#include <algorithm>

QString statFormatForDecimals(int decimals)
{
    return QStringLiteral("%8.%1f").arg(std::clamp(decimals, 0, 15));
}

QString formatStatNumber(double v, const QString& format)
{
    return formatPrintfNumber(v, format, QStringLiteral("%8.3f"));
}

QString TStatValue::getValue() const
{
    if (PmType == 1)
        return PmName;
    return formatStatNumber(PnValue, FmtString);
}
