#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <memory>
#include <vector>

// An existing .xlsx workbook opened for filling: the first sheet's cells are read and
// written, rows are inserted and copied, a PNG picture is anchored at a cell, and the whole
// is saved as a new file. Every part that is not touched is written back byte for byte.
//
// Rows and columns count from 1, as the sheet names them ("B3" is row 3, column 2).
// Inserting and copying rows treats formulas as a spreadsheet program does (XlsxSheetRows,
// XlsxFormula); defined names (but the hidden name of the sheet's filter), data validations,
// hyperlinks, comments and other sheets' references to this one are not rewritten.
class XlsxTemplate {
public:
    XlsxTemplate();
    ~XlsxTemplate();
    XlsxTemplate(const XlsxTemplate&) = delete;
    XlsxTemplate& operator=(const XlsxTemplate&) = delete;

    static constexpr int MaxRow = 1048576;
    static constexpr int MaxColumn = 16384;

    // Reads the workbook and its first sheet. Empty on success, otherwise what is wrong
    // (no zip, no first sheet, rows or cells out of order, references beyond XFD1048576).
    QString open(const QString& path);

    struct CellRef {
        int Row = 0;
        int Column = 0;
    };
    // Every cell of the first sheet that holds something, in sheet order (rows, then columns).
    std::vector<CellRef> cells() const;
    // The cell's text: a shared string (rich-text runs joined), an inline string, a formula's
    // text result; empty for numbers, Booleans and empty cells.
    QString text(int row, int column) const;
    // The number a numeric cell holds (0 otherwise).
    double number(int row, int column) const;
    bool isText(int row, int column) const;

    // Writing keeps the cell's style; a formula in the cell is replaced (the workbook is then
    // calculated when it is opened).
    void writeText(int row, int column, const QString& value);
    void writeNumber(int row, int column, double value);
    // An OLE date with a date-time style: the cell's own when it already shows dates, else a
    // copy of it (font, fill, border and alignment kept) with a date-time format.
    void writeDateTime(int row, int column, const QDateTime& value);

    // Inserts count empty rows below row: rows, cells, formulas' references, the ranges of
    // array and shared formulas, merged ranges, conditional formats, tables, the sheet's filter,
    // the dimension and the drawing anchors below it move down. Empty on success; refused
    // (nothing changed) when a row would pass the sheet's last row.
    QString insertRowsBelow(int row, int count);
    // Row target becomes a copy of row source: values, styles, height, formulas with their
    // relative rows moved, merged ranges lying in the row; conditional formats, tables and the
    // sheet's filter holding row source and ending right above target grow over it.
    void copyRow(int source, int target);

    // Anchors the PNG at the cell, offset by the given pixels, its size scaled.
    QString addPicture(int row, int column, const QByteArray& png, double xOffset, double yOffset,
                       double scale);

    // Writes the workbook to path through a temporary file beside it, renamed over it only
    // when complete. Empty on success, otherwise the reason.
    QString save(const QString& path);

    // "A1" style reference; 0 for either on a malformed one.
    static CellRef parseRef(const QString& ref);
    static QString refText(int row, int column);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};
