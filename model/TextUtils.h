#pragma once

#include <QString>

// Tolerant number reading for machine replies, settings values and edit texts: "." and ","
// are both decimal separators, every other character but digits and "-" is dropped, and
// unreadable text reads as 0. "R12.5", "12,5" and "12.5 N" all give 12.5 in any locale.
// With several separators ("1.234,5", "1,234.5") the last one is the decimal point and the
// others are taken as digit grouping, so both give 1234.5.
double TextToFloat(const QString& text);

// The cleaning step of TextToFloat alone: separators unified to ".", other characters
// dropped, empty text becomes "0". Used where the cleaned text is converted otherwise.
QString CleanNumberText(const QString& text);

// The firmware version in a firmware text: the number from the first "Z" up to the next
// blank (or the end of the text), without its sign. "Z-2.3 X" and "Z-2.3" give 2.3; a text
// without "Z" gives 0.
double FirmwareNumber(const QString& text);

// Takes the next item off the front of a ";"-separated list: the text before the first ";"
// (the ";" is removed with it), or the whole list when it holds no ";". The item may be
// empty ("a;;b" yields "a", "", "b").
QString NextListItem(QString& list);

// Replaces every %NAME% in a path by the value of the environment variable NAME (names are
// looked up exactly, then ignoring letter case, as Windows does). Undefined names and a lone
// "%" stay as written. %USERPROFILE% falls back to the home folder where it is not set.
// The answer is never cut: a long expansion is answered whole.
QString ExpandEnvPath(const QString& path);

// The file name without its last extension: "report.xlsx" gives "report",
// "C:\data.set\run.set" gives "C:\data.set\run". A dot in a folder name or at the start of
// the file name (".profile") is no extension; such names are answered unchanged.
QString RemoveFileExt(const QString& fileName);
