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
