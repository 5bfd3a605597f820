#pragma once

#include <QLocale>
#include <QString>

// Numbers shown to the user: the system's number format without digit grouping, as the
// program has always shown them ("61993.74", "0,5" under a "," locale).
QLocale DisplayLocale();

// General form: shortest text of up to 15 significant digits.
QString DisplayNumber(double value);

// Fixed notation with the given decimals, rounded half to even on the scaled value; a
// negative value that rounds to zero shows without its sign.
QString DisplayFixed(double value, int decimals);

// Shortest text without exponent or trailing zeros ("210000", "12.5" or "12,5"); edits and
// the values a settings file stores as the edits show them.
QString DisplayShortest(double value);

// Rounded to the given decimals (halves to even) and shown in the shortest form: 355.25 at
// one decimal is "355.2", 210000 stays "210000".
QString DisplayRounded(double value, int decimals);

// Numbers in files whose format fixes the decimal point (INI numbers, XML, JSON numbers):
// "." always, the shortest text that reads back to the same double.
QString FileNumber(double value);
