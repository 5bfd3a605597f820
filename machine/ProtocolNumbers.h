#pragma once

#include <QByteArray>
#include <string_view>

// Numbers as the machine protocol writes and reads them. Both work on 8-bit bytes and ignore
// the system locale: the machine always uses ".".

// A set-point value: shortest text of up to 15 significant digits, no trailing zeros,
// exponent form ("1E-6", "1.5E20") below 0.00001 and from 1E15 on. Empty for NaN/infinity.
QByteArray FormatProtocolValue(double value);

// Tolerant reading of one reply field, with the rules of TextToFloat: "." and "," are decimal
// separators, every byte but digits and "-" is dropped, unreadable text reads 0.
double ReadTolerantNumber(std::string_view field);

// Takes the next field from the front of `rest`: up to and including the first ";", else the
// first "@", else the first LF, else the whole rest. `separator` is the byte it stopped at
// (0 when `rest` was empty). Callers pass only the record's own bytes, so a field never
// reaches into a following record.
double ReadNumberField(std::string_view& rest, char& separator);
