#pragma once

#include <QDateTime>

// OLE Automation dates, as the test data files store a test's start time: days since
// 1899-12-30 00:00 as a double, the time of day as the fraction. Before that epoch the whole
// part counts days back while the fraction still runs forward (-1.25 is 1899-12-29 06:00).
// The values are local wall-clock times without a zone, as the program shows them.
class OleDate {
public:
    // An invalid date-time gives 0 (the epoch).
    static double fromDateTime(const QDateTime& dateTime);
    // Millisecond resolution. Values that are not finite or lie outside the years 100 to 9999
    // (the range OLE dates allow) give an invalid QDateTime.
    static QDateTime toDateTime(double oleDate);
    // 1899-12-30 00:00, the date of an OLE value 0.
    static QDateTime epoch();
};
