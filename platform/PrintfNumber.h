#pragma once

#include <QString>

// Formats v by a printf-style format of one floating conversion ("%8.3f": fixed notation,
// 3 decimals, at least 8 characters padded with leading blanks), with the decimal separator of
// the system locale and no group separators. A format that is not exactly one such conversion
// (flags "-+ 0#", width and precision of at most three digits, one of "fFeEgG") formats with
// fallbackFormat instead: a format text never reaches printf unchecked. A value that rounds to
// zero prints without a minus sign.
QString formatPrintfNumber(double v, const QString& format,
                           const QString& fallbackFormat = QStringLiteral("%8.3f"));

// Whether format is one conversion that formatPrintfNumber takes as it stands.
bool isPrintfNumberFormat(const QString& format);
