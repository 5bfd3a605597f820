#pragma once

#include <QString>
#include <QStringView>

#include <functional>

// The cell references in a formula's text as a workbook stores it (without the leading "="),
// found by a small tokenizer rather than a full parser, so that they can follow rows that move.
//
// String literals, bracketed parts (external books, structured references) and error literals
// are copied unchanged. A reference is "$?COL$?ROW" within XFD1048576 that is not part of a
// longer name (not preceded by a letter, digit, "_", "." or "\", not followed by one, nor by
// "(", "[" or "."), so LOG10( and 1E5 are no references; whole-row ranges such as 3:5 and
// $3:$5 count too. Only references to the given sheet move: unqualified ones and those
// qualified by its name (quoted or not, in any case); external and 3-D references and those of
// other sheets stay, and a range's second end belongs to the first end's sheet. Anything else
// (defined names, INDIRECT texts, R1C1 text) is left as it stands.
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

    // The new row (or column) of a reference for its old one and whether it is absolute.
    using Move = std::function<int(int value, bool absolute)>;

    // The formula with every reference to `sheet` moved: rows through row, columns through
    // column (whole-column ranges such as A:C only when column is given). A reference or range
    // with an end moved outside the sheet becomes #REF!.
    static QString moveReferences(const QString& formula, const QString& sheet, const Move& row,
                                  const Move& column = {});
};
