#include "platform/XlsxFormula.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

struct Case {
    const char* formula;
    const char* moved;
};

template <std::size_t N>
void expectMoved(const Case (&cases)[N], const std::function<QString(const QString&)>& move)
{
    for (const Case& c : cases)
        EXPECT_EQ(move(QString::fromUtf8(c.formula)).toStdString(), c.moved) << c.formula;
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
        {"Limits!A5+SUM(Limits!B5:B9)+Limits!5:6", "Limits!A5+SUM(Limits!B5:B9)+Limits!5:6"},
        // Both ends qualified: one range on one sheet, not a span of sheets.
        {"SUM(Report!B5:Report!B6)+SUM('Report'!B5:'Report'!B6)", "SUM(Report!B7:Report!B8)+SUM('Report'!B7:'Report'!B8)"},
        {"SUM(Report!B3:report!B5)+SUM(B5:Report!B6)+SUM(Report!5:Report!6)",
         "SUM(Report!B3:report!B7)+SUM(B7:Report!B8)+SUM(Report!7:Report!8)"},
        {"SUM(Limits!B5:Limits!B6)+SUM('My Sheet'!B5:'My Sheet'!B6)",
         "SUM(Limits!B5:Limits!B6)+SUM('My Sheet'!B5:'My Sheet'!B6)"},
        {"[1]Report!B5+'[Book.xlsx]Report'!B5+'C:\\x\\[Book.xlsx]Report'!B5+[1]!Name",
         "[1]Report!B5+'[Book.xlsx]Report'!B5+'C:\\x\\[Book.xlsx]Report'!B5+[1]!Name"},
        {"SUM(Report:Other!B5)+SUM('Report:Other'!B5)", "SUM(Report:Other!B5)+SUM('Report:Other'!B5)"},
        // Whole rows; whole columns stay.
        {"SUM(5:6)+SUM($3:$5)+ROWS(3:4)+SUM(A:B)", "SUM(7:8)+SUM($3:$7)+ROWS(3:4)+SUM(A:B)"},
        {"Other!5:6+Report!5:6", "Other!5:6+Report!7:8"},
        // Past the sheet's last row: a range reaching it keeps to it, a cell becomes #REF!.
        {"B1048575+B1048574+Report!B1048576", "#REF!+B1048576+Report!#REF!"},
        {"SUM(B3:B1048576)+SUM(B5:B1048576)+SUM($B$5:$B$1048570)", "SUM(B3:B1048576)+SUM(B7:B1048576)+SUM($B$7:$B$1048572)"},
        {"SUM(B1048574:B1048576)+SUM(Report!B3:Report!B1048576)+SUM(3:1048576)",
         "SUM(B1048576:B1048576)+SUM(Report!B3:Report!B1048576)+SUM(3:1048576)"},
        {"SUM(B1048575:B1048576)+SUM(1048575:1048576)", "SUM(#REF!)+SUM(#REF!)"},
    };
    expectMoved(cases, [](const QString& f) { return XlsxFormula::insertedRows(f, QStringLiteral("Report"), 4, 2); });
}

// A copy of a row one row further down moves the rows without "$", whatever sheet, book or
// span of sheets they name; a shared formula written out for a cell 1 row down and 2 columns
// right moves the columns without "$" too.
TEST(XlsxFormula, CopiesAndSharedCellsMoveTheRelativePartsOfEveryReference)
{
    const Case copy[] = {
        {"B4*$B$2+B$9+$B4", "B5*$B$2+B$9+$B5"},
        {"SUM(4:4)+SUM($4:4)", "SUM(5:5)+SUM($4:5)"},
        {"Limits!A4+Limits!$A$4+'My Sheet'!B4:C5+'It''s'!A$4", "Limits!A5+Limits!$A$4+'My Sheet'!B5:C6+'It''s'!A$4"},
        {"[1]Limits!A4+'[Book.xlsx]Limits'!$A4+SUM(Report:Other!B4)+SUM('Report:Other'!B4)",
         "[1]Limits!A5+'[Book.xlsx]Limits'!$A5+SUM(Report:Other!B5)+SUM('Report:Other'!B5)"},
        {"SUM(Report!B5:Report!B6)+SUM(Limits!B5:Limits!$B$6)+SUM('My Sheet'!4:'My Sheet'!4)",
         "SUM(Report!B6:Report!B7)+SUM(Limits!B6:Limits!$B$6)+SUM('My Sheet'!5:'My Sheet'!5)"},
        {"\"Limits!A4\"&Limits!Rate+Tbl1[Col]+[1]!Name", "\"Limits!A4\"&Limits!Rate+Tbl1[Col]+[1]!Name"},
        {"Other!B4+B1048576+SUM(B3:B1048576)", "Other!B5+#REF!+SUM(#REF!)"},
    };
    expectMoved(copy, [](const QString& f) { return XlsxFormula::translated(f, 1, 0); });

    const Case shared[] = {
        {"A1+$A$1+A$1+$A1", "C2+$A$1+C$1+$A2"},
        {"SUM(A:B)+SUM($A:B)+SUM(1:2)", "SUM(C:D)+SUM($A:D)+SUM(2:3)"},
        {"Limits!B3*2+SUM(Limits!A:A)+Limits!$B3", "Limits!D4*2+SUM(Limits!C:C)+Limits!$B4"},
        {"XFB1+XFC1", "XFD2+#REF!"},
    };
    expectMoved(shared, [](const QString& f) { return XlsxFormula::translated(f, 1, 2); });
    EXPECT_EQ(XlsxFormula::translated(QStringLiteral("B2+A1"), -1, 0), QStringLiteral("B1+#REF!"));
}

// A chained range (three or more parts joined by ":") is one reference on the sheet named at
// its head: an insertion moves every part of a chain on the sheet, none of one on another
// sheet, whatever the quoting, "$" or the second part's own qualifier; the chain ends at the
// next operator. A copy moves the relative parts of every chain alike.
TEST(XlsxFormula, EveryPartOfAChainedRangeBelongsToTheSheetAtItsHead)
{
    const Case inserted[] = {
        {"SUM(Other!A1:B2:C7)", "SUM(Other!A1:B2:C7)"},
        {"SUM(Report!A1:B2:C7)+SUM(A1:B2:C7)", "SUM(Report!A1:B2:C9)+SUM(A1:B2:C9)"},
        {"SUM(Other!A5:B6:C7:D8)+SUM(report!A5:B6:C7:D8)", "SUM(Other!A5:B6:C7:D8)+SUM(report!A7:B8:C9:D10)"},
        {"SUM('My Sheet'!A5:B6:C7)+SUM('It''s'!A1:B2:C7)", "SUM('My Sheet'!A5:B6:C7)+SUM('It''s'!A1:B2:C7)"},
        {"SUM('Report'!A5:B6:C7)", "SUM('Report'!A7:B8:C9)"},
        {"SUM(Other!$A$1:$B$2:$C$7)+SUM(Report!$A$1:$B$2:$C$7)", "SUM(Other!$A$1:$B$2:$C$7)+SUM(Report!$A$1:$B$2:$C$9)"},
        {"SUM(Other!A1:B$2:$C7)+SUM(Other!5:6:C7)+SUM(5:6:C7)", "SUM(Other!A1:B$2:$C7)+SUM(Other!5:6:C7)+SUM(7:8:C9)"},
        // The second part qualified too: the third still follows the head.
        {"SUM(Other!A1:Other!B2:C7)+SUM('My Sheet'!A1:'My Sheet'!B5:C7)",
         "SUM(Other!A1:Other!B2:C7)+SUM('My Sheet'!A1:'My Sheet'!B5:C7)"},
        {"SUM(Report!A1:Report!B2:C7)", "SUM(Report!A1:Report!B2:C9)"},
        // Other books and sheet spans.
        {"SUM([1]Report!A5:B6:C7)+SUM(Report:Other!A5:B6:C7)", "SUM([1]Report!A5:B6:C7)+SUM(Report:Other!A5:B6:C7)"},
        // The chain ends at an operator or an argument: a reference after it is this sheet's.
        {"SUM(Other!A1:B2:C7,C7)+Other!A1:B2:C7*C7", "SUM(Other!A1:B2:C7,C9)+Other!A1:B2:C7*C9"},
        {"SUM(Other!A1:B2 C7)", "SUM(Other!A1:B2 C9)"},
    };
    expectMoved(inserted, [](const QString& f) { return XlsxFormula::insertedRows(f, QStringLiteral("Report"), 4, 2); });

    const Case copied[] = {
        {"SUM(Other!A1:B2:C7)+SUM(A1:B2:C7)", "SUM(Other!C2:D3:E8)+SUM(C2:D3:E8)"},
        {"SUM('My Sheet'!$A$1:B$2:$C7:D8)", "SUM('My Sheet'!$A$1:D$2:$C8:F9)"},
        {"SUM(Other!A1:Other!B2:C7)+SUM(Report!A1:Report!B2:$C$7)", "SUM(Other!C2:Other!D3:E8)+SUM(Report!C2:Report!D3:$C$7)"},
    };
    expectMoved(copied, [](const QString& f) { return XlsxFormula::translated(f, 1, 2); });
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
