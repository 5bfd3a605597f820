#pragma once

#include <QString>

// Tolerant number reading for machine replies, settings values and edit texts: "." and ","
// are both decimal separators, every other character but digits and "-" is dropped, and
// unreadable text reads as 0. "R12.5", "12,5" and "12.5 N" all give 12.5 in any locale.
double TextToFloat(const QString& text);

// The cleaning step of TextToFloat alone: separators unified to ".", other characters
// dropped, empty text becomes "0". Used where the cleaned text is converted otherwise.
QString CleanNumberText(const QString& text);
