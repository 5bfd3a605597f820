#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <xlsxwriter.h>

#include <cmath>

// A new .xlsx workbook on libxlsxwriter that replaces its target only when it is complete.
// libxlsxwriter writes to a path, so the workbook goes to a temporary file beside the target;
// commit() closes it and renames it over the target. Without a successful commit the target
// is never touched and the temporary file is removed.
//
// Constant memory: every row is written out as soon as the next one begins, so the rows of a
// sheet must be written in order, and a sheet of a million rows takes no more memory than one
// of ten.
class XlsxWorkbook {
public:
    using Sheet = lxw_worksheet*;
    using Format = lxw_format*;

    XlsxWorkbook(const QString& target, bool constantMemory);
    ~XlsxWorkbook();
    XlsxWorkbook(const XlsxWorkbook&) = delete;
    XlsxWorkbook& operator=(const XlsxWorkbook&) = delete;

    // False once anything failed; failure() then tells why (without the file's name).
    bool ok() const { return FFailure.isEmpty(); }
    QString failure() const { return FFailure; }

    // A sheet named name as it stands (XlsxSheetNames makes names from user texts); none, with
    // the failure recorded, when the library refuses it. Empty: the library's "Sheet1", ...
    Sheet addSheet(const QString& name);
    // A format with this number format ("0.000", "yyyy-mm-dd hh:mm:ss"); owned by the workbook.
    Format numberFormat(const char* format);

    // Cell writers; rows and columns count from 0. The first refused cell is recorded as the
    // failure. A number that is not finite leaves its cell empty: the format cannot hold it.
    void writeText(Sheet sheet, int row, int col, const QString& text);
    void writeNumber(Sheet sheet, int row, int col, double value, Format format = nullptr)
    {
        if (!sheet || !std::isfinite(value))
            return;
        const lxw_error e = worksheet_write_number(sheet, lxw_row_t(row), lxw_col_t(col), value, format);
        if (e != LXW_NO_ERROR)
            refused(e);
    }
    // A date-time cell: the OLE value of dateTime in a date format. An invalid one: empty.
    void writeDateTime(Sheet sheet, int row, int col, const QDateTime& dateTime, Format dateFormat);

    // Writes the workbook and puts it in place of the target. True on success; otherwise
    // failure() tells why and the target is as it was.
    bool commit();

    // Rows a sheet has.
    static constexpr int MaxRows = 1048576;

private:
    void fail(const QString& reason);
    void refused(lxw_error error);
    void discard();

    QString FTarget;
    QString FTemporary;
    lxw_workbook* FBook = nullptr;
    QString FFailure;
};
