#pragma once

#include <QString>

#include <cmath>
#include <limits>

// The numbers and texts the test data files hold, in one place for the readers that check them
// and for every way a value enters a curve (edits, dialogs, the machine, the .setx reader): what
// a curve holds, its own files must read back.
//
// The binary readers take a block as written only when its values look like numbers a test
// gives (files/README.md, "Shifted bytes"): a value of the records (sizes, area, set-points,
// cycles, date) is 0 or between 1e-100 and 1e100 in size; a point value is 0 or finite, not
// subnormal and below 1e100 in size. Their texts hold no NUL character.
namespace StorableNumbers {

// A value's size is below this (record values and points alike).
inline constexpr double kLargest = 1e100;
// A record value other than 0 is at least this in size.
inline constexpr double kSmallestRecordValue = 1e-100;
// What the edits accept keeps this far inside: what an edit shows becomes a stored value
// through a unit factor (25.4 mm per inch, 4.45 N per lbf, 645 mm² per square inch), none of
// them 1000 or more, or 1/1000 or less.
inline constexpr double kEditMargin = 1e3;
inline constexpr double kLargestEdited = kLargest / kEditMargin;
inline constexpr double kSmallestEdited = kSmallestRecordValue * kEditMargin;

// A value of the records (sample, settings) as the files hold one.
inline bool IsRecordValue(double v)
{
    const double size = std::fabs(v);
    return size == 0.0 || (size >= kSmallestRecordValue && size < kLargest);
}

// A point value (force, position, time, cycle, extensometer) as the files hold one.
inline bool IsPointValue(double v)
{
    const double size = std::fabs(v);
    return size == 0.0 || (size >= std::numeric_limits<double>::min() && size < kLargest);
}

// A number an edit accepts: 0, or between kSmallestEdited and kLargestEdited in size.
inline bool IsEditedValue(double v)
{
    const double size = std::fabs(v);
    return size == 0.0 || (size >= kSmallestEdited && size < kLargestEdited);
}

// A text as a record holds it: without NUL characters, where the files end a text.
inline QString WithoutNul(const QString& text)
{
    if (!text.contains(QChar(0)))
        return text;
    QString kept = text;
    kept.remove(QChar(0));
    return kept;
}

}  // namespace StorableNumbers
