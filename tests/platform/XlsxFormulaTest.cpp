#include "platform/XlsxFormula.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* formula;
    const char* moved;
};

void expectMoved(const Case* begin, const Case* end, const XlsxFormula::Move& row, const XlsxFormula::Move& column = {})
{
    for (const Case* c = begin; c != end; ++c)
        EXPECT_EQ(XlsxFormula::moveReferences(QString::fromUtf8(c->formula), QStringLiteral("Report"), row, column),
                  QString::fromUtf8(c->moved))
            << c->formula;
}

}  // namespace

// Rows inserted below row 4: every reference to a row after it moves down by 2, with or
// without "$"; what is not a reference to the sheet "Report" stays as it is.
TEST(XlsxFormula, RowsInsertedMoveOnlyTheReferencesToTheSheet)
{
    const Case cases[] = {
        {"B5*2", "B7*2"},
        {"B4*2+B3", "B4*2+B3"},
        {"$B$5+B$5+$B5+b5", "$B$7+B$7+$B7+B7"},
        {"SUM(B3:B9)", "SUM(B3:B11)"},
        {"B5 C6", "B7 C8"},
        {"B5#", "B7#"},
        // Strings, error literals and array constants are copied.
        {"\"B5\"&B5", "\"B5\"&B7"},
        {"\"say \"\"B5\"\"\"&B5&\"\"", "\"say \"\"B5\"\"\"&B7&\"\""},
        {"IFERROR(B5,#DIV/0!)+#N/A+#REF!", "IFERROR(B7,#DIV/0!)+#N/A+#REF!"},
        {"SUM({1,2;3,4})", "SUM({1,2;3,4})"},
        // Function names and numbers that look like references.
        {"LOG10(B5)+ATAN2(1,2)", "LOG10(B7)+ATAN2(1,2)"},
        {"_xlfn.STDEV.S(B5:B6)", "_xlfn.STDEV.S(B7:B8)"},
        {"1E5+1.5E+5*B5+0.5", "1E5+1.5E+5*B7+0.5"},
        // Names: not preceded or followed by a letter, digit, "_", "." or "\", nor a table.
        {"Rate_5+A.B5+x\\B5+_B5+B5x", "Rate_5+A.B5+x\\B5+_B5+B5x"},
        {"Tbl1[Col]+SUM(Tbl1[[#This Row],[B5]])", "Tbl1[Col]+SUM(Tbl1[[#This Row],[B5]])"},
        {"XFD5+XFE5+A1048577", "XFD7+XFE5+A1048577"},
        // Sheet-qualified: this sheet in any spelling moves; others, external and 3-D stay.
        {"Report!B5+'Report'!C6+report!D7", "Report!B7+'Report'!C8+report!D9"},
        {"Report!B5:C6+Other!B5:C6", "Report!B7:C8+Other!B5:C6"},
        {"Other!B5+'My Sheet'!B5+'It''s'!B5", "Other!B5+'My Sheet'!B5+'It''s'!B5"},
        {"[1]Report!B5+'[Book.xlsx]Report'!B5+'C:\\x\\[Book.xlsx]Report'!B5+[1]!Name",
         "[1]Report!B5+'[Book.xlsx]Report'!B5+'C:\\x\\[Book.xlsx]Report'!B5+[1]!Name"},
        {"SUM(Report:Other!B5)+SUM('Report:Other'!B5)", "SUM(Report:Other!B5)+SUM('Report:Other'!B5)"},
        // Whole rows; whole columns stay.
        {"SUM(5:6)+SUM($3:$5)+ROWS(3:4)+SUM(A:B)", "SUM(7:8)+SUM($3:$7)+ROWS(3:4)+SUM(A:B)"},
        {"Other!5:6+Report!5:6", "Other!5:6+Report!7:8"},
        // Past the sheet's last row.
        {"B1048575+B1048574", "#REF!+B1048576"},
        {"SUM(B3:B1048576)+Report!B1048576", "SUM(#REF!)+Report!#REF!"},
        {"SUM(1048575:1048576)", "SUM(#REF!)"},
    };
    expectMoved(std::begin(cases), std::end(cases), [](int row, bool) { return row > 4 ? row + 2 : row; });
}

// A copy of a row one row further down moves the rows without "$"; a shared formula written
// out for a cell 1 row down and 2 columns right moves the columns without "$" too.
TEST(XlsxFormula, CopiesAndSharedCellsMoveTheRelativeParts)
{
    const Case copy[] = {
        {"B4*$B$2+B$9+$B4", "B5*$B$2+B$9+$B5"},
        {"SUM(4:4)+SUM($4:4)", "SUM(5:5)+SUM($4:5)"},
        {"Other!B4+B1048576", "Other!B4+#REF!"},
    };
    expectMoved(std::begin(copy), std::end(copy), [](int row, bool absolute) { return absolute ? row : row + 1; });

    const Case shared[] = {
        {"A1+$A$1+A$1+$A1", "C2+$A$1+C$1+$A2"},
        {"SUM(A:B)+SUM($A:B)+SUM(1:2)", "SUM(C:D)+SUM($A:D)+SUM(2:3)"},
        {"XFB1+XFC1", "XFD2+#REF!"},
    };
    auto relative = [](int by) {
        return [by](int value, bool absolute) { return absolute ? value : value + by; };
    };
    expectMoved(std::begin(shared), std::end(shared), relative(1), relative(2));
}

TEST(XlsxFormula, CellsReadAndWriteWithTheirDollars)
{
    const XlsxFormula::Reference ref = XlsxFormula::parseCell(u"$AB$12");
    EXPECT_EQ(ref.Row, 12);
    EXPECT_EQ(ref.Column, 28);
    EXPECT_TRUE(ref.RowAbsolute && ref.ColumnAbsolute);
    EXPECT_EQ(XlsxFormula::cellText(ref), QStringLiteral("$AB$12"));
    for (const char* none : {"A0", "$", "A$", "$$A1", "A1$", "ABCD1", "A12345678", "1A", "A1B"})
        EXPECT_EQ(XlsxFormula::parseCell(QString::fromLatin1(none)).Row, 0) << none;
}
