#include "platform/OleDate.h"

#include <cmath>

namespace {

constexpr qint64 kMsecsPerDay = 86400000;

qint64 epochJulianDay()
{
    return QDate(1899, 12, 30).toJulianDay();
}

} // namespace

QDateTime OleDate::epoch()
{
    return QDateTime(QDate(1899, 12, 30), QTime(0, 0));
}

double OleDate::fromDateTime(const QDateTime& dateTime)
{
    if (!dateTime.isValid())
        return 0.0;
    const QDateTime local = dateTime.toLocalTime();
    const qint64 days = local.date().toJulianDay() - epochJulianDay();
    const double fraction = double(local.time().msecsSinceStartOfDay()) / double(kMsecsPerDay);
    // Before the epoch the fraction is added to the magnitude: 1899-12-29 06:00 is -1.25.
    return days >= 0 ? double(days) + fraction : double(days) - fraction;
}

QDateTime OleDate::toDateTime(double oleDate)
{
    // OLE dates cover the years 100 to 9999.
    if (!std::isfinite(oleDate) || oleDate < -657434.0 || oleDate >= 2958466.0)
        return QDateTime();
    double wholeDays = std::trunc(oleDate);
    qint64 msecs = std::llround(std::fabs(oleDate - wholeDays) * double(kMsecsPerDay));
    if (msecs >= kMsecsPerDay) {  // rounded up to the next midnight, on either side of 0
        msecs -= kMsecsPerDay;
        wholeDays += 1.0;
    }
    const QDate date = QDate::fromJulianDay(epochJulianDay() + qint64(wholeDays));
    return QDateTime(date, QTime::fromMSecsSinceStartOfDay(int(msecs)));
}
