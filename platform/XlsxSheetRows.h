#pragma once

#include <QString>

#include <pugixml.hpp>

// The rows of a sheet's XML as a spreadsheet program treats them when it inserts rows below a
// row and copies a row into them: cells, formulas and the ranges that belong to rows move
// together. Shared formulas are written out as plain formulas where their cells would no
// longer follow their first cell; array and shared formula ranges, merged ranges, conditional
// formats, the sheet's own filter and sort and the used range move with their rows. Parts of their own (tables, drawings) are
// moved by the caller with shiftedRange and shiftedFormula.
class XlsxSheetRows {
public:
    // worksheet: the sheet part's root element; name: the sheet's name in formulas.
    XlsxSheetRows(pugi::xml_node worksheet, QString name);

    // Everything below row moves down by count. True when a formula moved or changed.
    bool insertBelow(int row, int count);
    // Row target becomes a copy of row source: cells with values, styles and formulas (their
    // relative references moved along, whatever sheet they name), height, merged ranges lying
    // in the row. A conditional format or the sheet's filter whose range holds row source and
    // ends right above target grows over the copy. True when a formula was copied.
    bool copyRow(int source, int target);

    // The formula with its references to this sheet's rows after row moved down by count.
    QString shiftedFormula(const QString& formula, int row, int count) const;
    // A range "A5:C7" or a cell "B6" (or space-separated ranges) with every end after row moved
    // down by count, kept within the sheet.
    static QString shiftedRange(const QString& range, int row, int count);
    // A range that holds row source and ends at target - 1, grown to end at target; others as
    // they are.
    static QString grownRange(const QString& range, int source, int target);
    // Every "ref" in a table part's XML (the table, its filter and sort) moved, and its column
    // formulas.
    void shiftTable(pugi::xml_node table, int row, int count) const;
    // The table's ranges grown over a copy of row source at target.
    static void growTable(pugi::xml_node table, int source, int target);

private:
    // Shared formulas matching the test, written out as plain formulas in each of their cells.
    template <class Test>
    bool expandShared(const Test& test);

    pugi::xml_node FSheet;
    pugi::xml_node FData;
    QString FName;
};
