/*
 * Turns doubles into text: for display, through the system locale with digit grouping switched
 * off, rounding half to even where a decimal count is given; for files, locale-free text with a
 * "." point.
 */
#include "platform/DisplayNumbers.h"

#include <cmath>

QLocale DisplayLocale()
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

QString DisplayNumber(double value)
{
    return DisplayLocale().toString(value, 'g', 15);
}

namespace {

double roundHalfEven(double value, int decimals)
{
    // With the default rounding mode nearbyint rounds halves to even: 0.125 at two decimals scales
    // to 12.5, becomes 12 and gives 0.12.
    const double scale = std::pow(10.0, decimals);
    const double scaled = value * scale;
    // Values too large to scale exactly are shown as they are.
    double rounded = std::fabs(scaled) < 1e15 ? std::nearbyint(scaled) / scale : value;
    // -0.004 at two decimals rounds to -0.0, which compares equal to 0.0 and is replaced by +0.0.
    if (rounded == 0.0)
        rounded = 0.0;  // no "-0"
    return rounded;
}

} // namespace

QString DisplayFixed(double value, int decimals)
{
    return DisplayLocale().toString(roundHalfEven(value, decimals), 'f', decimals);
}

QString DisplayShortest(double value)
{
    return DisplayLocale().toString(value, 'f', QLocale::FloatingPointShortest);
}

QString DisplayRounded(double value, int decimals)
{
    return DisplayShortest(roundHalfEven(value, decimals));
}

QString FileNumber(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}
