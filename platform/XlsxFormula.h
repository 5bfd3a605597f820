#pragma once

#include <QString>
#include <QStringView>

// The cell references in a formula's text as a workbook stores it (without the leading "="),
// found by a small tokenizer rather than a full parser, so that they can follow rows that move.
//
// String literals, bracketed parts (external books, structured references) and error literals
// are copied unchanged. A reference is "$?COL$?ROW" within XFD1048576 that is not part of a
// longer name (not preceded by a letter, digit, "_", "." or "\", not followed by one, nor by
// "(", "[" or "."), so LOG10( and 1E5 are no references; whole-row ranges such as 3:5 and
// $3:$5 count too, and whole-column ranges such as A:C where columns move. A reference may be
// qualified by a sheet (quoted or not), an external book ([1]Sheet!A1) or a sheet span
// (Sheet1:Sheet3!A1); a range's second end takes the first end's qualifier unless it carries
// its own (Sheet!B5:Sheet!B6 is one range on one sheet), and each further part of a chained
// range takes the qualifier of its head unless it carries its own (Other!A1:B2:C7 lies wholly
// on Other). Anything else (defined names, INDIRECT texts, R1C1 text) is left as it stands.
class XlsxFormula {
public:
    static constexpr int MaxRow = 1048576;
    static constexpr int MaxColumn = 16384;

    struct Reference {
        int Row = 0;  // 0: no reference
        int Column = 0;
        bool RowAbsolute = false;
        bool ColumnAbsolute = false;
    };
    // "$?COL$?ROW" within XFD1048576; Row and Column 0 for anything else.
    static Reference parseCell(QStringView text);
    static QString cellText(const Reference& reference);
    static QString columnLetters(int column);

    // The formula after count rows were inserted below row of `sheet`: its references
    // (unqualified or naming it, in any case) to rows after row move down, with or without "$";
    // references of other sheets, of other books and sheet spans stay. A range whose second end
    // would pass the sheet's last row keeps to it; any other reference pushed past it becomes
    // #REF!.
    static QString insertedRows(const QString& formula, const QString& sheet, int row, int count);

    // The formula of a cell copied rows down and columns right (a copied row, a shared
    // formula written out for one of its cells): every reference without "$" moves, whatever
    // sheet, book or sheet span it names. A reference or range with an end moved outside the
    // sheet becomes #REF!.
    static QString translated(const QString& formula, int rows, int columns);
};
