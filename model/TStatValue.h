#pragma once

#include <QColor>
#include <QString>

// The value of one result parameter on one curve.
struct TStatValue {
    int idx = 0;          // number of the curve in the manager's full list (not the active one)
    double PnValue = 0.0; // the numeric value; 0 for a text parameter
    QString PmName;       // the text of a text parameter
    int PmType = 0;       // 0 numeric, 1 text
    QString FmtString;    // format of the numeric value, copied from the parameter
    QString Comment;      // kept for callers; not filled
    QColor Color;         // the curve's line colour

    // The numeric value formatted with FmtString, or the text of a text parameter.
    QString getValue() const;
};

// Formats v by a printf-style format of one floating conversion ("%8.3f": fixed notation,
// 3 decimals, at least 8 characters padded with leading blanks), with the decimal separator of
// the system locale and no group separators. A format that is not exactly one such conversion
// (flags "-+ 0#", width and precision of at most three digits, one of "fFeEgG") formats as
// "%8.3f": a format text never reaches printf unchecked. A value that rounds to zero prints
// without a minus sign.
QString formatStatNumber(double v, const QString& format);

// The format of a parameter added with the given decimals: "%8." + decimals + "f".
// Decimals are kept within 0 .. 15.
QString statFormatForDecimals(int decimals);
