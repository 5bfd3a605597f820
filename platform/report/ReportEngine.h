#pragma once

#include "platform/report/ReportDocument.h"

#include <QDateTime>

// Fills a layout from its data sets into pages. Page headers and footers go on every page,
// the title band once below the first page header, data bands once per record (a page break
// before a band that no longer fits repeats the header of the data band in progress), the
// summary band at the end. Hidden bands and objects are left out; a stretching band grows to
// its tallest text, measured with the fonts as printed.
class ReportEngine {
public:
    // now: what [Date] and [Time] print; invalid: the current date and time.
    static ReportDocument prepare(const ReportLayout& layout, const QDateTime& now = QDateTime());

    // A value as a text object prints it (see ReportLayout.h).
    static QString valueText(const QVariant& value, const QString& format);
};
