/*
 * Edits a worksheet's XML in place when rows are inserted or a row is copied. insertBelow moves
 * everything after the insertion point down: row and cell numbers, formulas, array and data-table
 * ranges, merges, conditional formats, the sheet's filter and sort, and the dimension. copyRow
 * duplicates one row's cells at another row, repeats its merges and widens ranges that end just
 * above the target. Both first call expandShared, which turns shared-formula groups into plain
 * formulas wherever the change would break them. Each returns whether formulas were written out,
 * changed, or belong to rows that moved or were copied.
 */
#include "platform/XlsxSheetRows.h"

#include "platform/XlsxFormula.h"
#include "platform/XlsxXml.h"

#include <QStringList>

#include <algorithm>
#include <climits>
#include <map>
#include <vector>

using namespace XlsxXml;

namespace {

int rowOf(const pugi::xml_node& row)
{
    // as_int gives 0 when the attribute is missing.
    return row.attribute("r").as_int();
}

XlsxFormula::Reference cellOf(const pugi::xml_node& c)
{
    // A missing or malformed r gives row and column 0.
    return XlsxFormula::parseCell(QString::fromUtf8(c.attribute("r").value()));
}

QString textOf(const pugi::xml_node& node)
{
    return QString::fromUtf8(node.text().get());
}

QString attributeOf(const pugi::xml_node& node, const char* name)
{
    return QString::fromUtf8(node.attribute(name).value());
}

void setAttribute(pugi::xml_node node, const char* name, const QString& value)
{
    pugi::xml_attribute a = node.attribute(name);
    if (!a)
        a = node.append_attribute(name);
    // The assignment copies the UTF-8 bytes into the document, so the temporary array may go out
    // of scope afterwards.
    a = value.toUtf8().constData();
}

// Each end of a range as a cell; a malformed end gives row 0.
std::vector<XlsxFormula::Reference> endsOf(const QString& range)
{
    // A single cell yields one end, so front and back are then the same reference.
    std::vector<XlsxFormula::Reference> ends;
    for (const QString& end : range.split(u':'))
        ends.push_back(XlsxFormula::parseCell(end));
    return ends;
}

// The ranges of a list such as a conditional format's "B4:C4 E4", each changed by how.
template <class How>
QString eachRange(const QString& list, const How& how)
{
    // SkipEmptyParts drops doubled spaces, so the rejoined list has single spaces only.
    QStringList ranges = list.split(u' ', Qt::SkipEmptyParts);
    for (QString& range : ranges)
        range = how(range);
    return ranges.join(u' ');
}

// A range whose ends are all cells of that row.
bool inRow(const QString& range, int row)
{
    // A single cell in that row counts as well; a malformed end has row 0 and so fails for any
    // real row.
    const std::vector<XlsxFormula::Reference> ends = endsOf(range);
    return std::all_of(ends.begin(), ends.end(), [row](const XlsxFormula::Reference& e) { return e.Row == row; });
}

// The conditional formats of the sheet, also those of its extensions, with the element or
// attribute holding their ranges.
std::vector<pugi::xml_node> conditionalFormats(const pugi::xml_node& sheet)
{
    std::vector<pugi::xml_node> out;
    // local-name() matches the element wherever it is nested and whatever its namespace prefix.
    for (const pugi::xpath_node& n : sheet.select_nodes(".//*[local-name()='conditionalFormatting']"))
        out.push_back(n.node());
    return out;
}

// The sheet's own filter and sort, which move and grow as a table's do.
std::vector<pugi::xml_node> sheetFilters(const pugi::xml_node& sheet)
{
    std::vector<pugi::xml_node> out;
    for (const char* name : {"autoFilter", "sortState"})
        if (pugi::xml_node n = child(sheet, name))
            out.push_back(n);
    return out;
}

// The ranges sit either in an sqref attribute or in an sqref child element, and both are rewritten
// the same way.
template <class How>
void changeSqref(pugi::xml_node format, const How& how)
{
    if (format.attribute("sqref"))
        setAttribute(format, "sqref", eachRange(attributeOf(format, "sqref"), how));
    else if (pugi::xml_node sqref = child(format, "sqref"))
        sqref.text() = eachRange(textOf(sqref), how).toUtf8().constData();
}

}  // namespace

XlsxSheetRows::XlsxSheetRows(pugi::xml_node worksheet, QString name)
    : FSheet(worksheet), FData(child(worksheet, "sheetData")), FName(std::move(name))
{
}

QString XlsxSheetRows::shiftedFormula(const QString& formula, int row, int count) const
{
    return XlsxFormula::insertedRows(formula, FName, row, count);
}

QString XlsxSheetRows::shiftedRange(const QString& range, int row, int count)
{
    // An end after row moves down by count, clamped to MaxRow, and keeps its $ flags; ends at or
    // above row stay. With row 5 and count 2, A3:B7 becomes A3:B9. A malformed end parses to row 0
    // and is left as written.
    return eachRange(range, [row, count](const QString& one) {
        QStringList ends = one.split(u':');
        for (QString& end : ends) {
            XlsxFormula::Reference ref = XlsxFormula::parseCell(end);
            if (ref.Row > row) {
                // A range reaching the sheet's last row keeps to it, as spreadsheet programs do.
                ref.Row = std::min(ref.Row + count, XlsxFormula::MaxRow);
                end = XlsxFormula::cellText(ref);
            }
        }
        return ends.join(u':');
    });
}

QString XlsxSheetRows::grownRange(const QString& range, int source, int target)
{
    return eachRange(range, [source, target](const QString& one) {
        std::vector<XlsxFormula::Reference> ends = endsOf(one);
        const XlsxFormula::Reference first = ends.front();
        XlsxFormula::Reference last = ends.back();
        // A range grows only when it starts at or above source, reaches source and ends on the row
        // just before target. With source 4 and target 6, A2:C5 becomes A2:C6, A2:C7 stays, and a
        // lone A5 becomes A5:A6.
        if (first.Row == 0 || last.Row == 0 || first.Row > source || last.Row < source || last.Row != target - 1)
            return one;
        last.Row = target;
        return XlsxFormula::cellText(first) + u':' + XlsxFormula::cellText(last);
    });
}

template <class Test>
bool XlsxSheetRows::expandShared(const Test& test)
{
    struct Group {
        pugi::xml_node Master;
        std::vector<pugi::xml_node> Cells;
        int FirstRow = INT_MAX;
        int LastRow = 0;
    };
    // Groups are keyed by si. The cell whose f carries ref is the master holding the text, and the
    // row bounds come from the row elements rather than the cell references.
    std::map<std::string, Group> groups;
    for (pugi::xml_node r = child(FData, "row"); r; r = next(r, "row"))
        for (pugi::xml_node c = child(r, "c"); c; c = next(c, "c")) {
            const pugi::xml_node f = child(c, "f");
            if (std::string(f.attribute("t").value()) != "shared" || !f.attribute("si"))
                continue;
            Group& g = groups[f.attribute("si").value()];
            if (f.attribute("ref"))
                g.Master = c;
            g.Cells.push_back(c);
            g.FirstRow = std::min(g.FirstRow, rowOf(r));
            g.LastRow = std::max(g.LastRow, rowOf(r));
        }
    bool expanded = false;
    for (auto& [si, g] : groups) {
        if (!g.Master)
            continue;  // cells without their first cell: nothing to write them out from
        const XlsxFormula::Reference at = cellOf(g.Master);
        const QString text = textOf(child(g.Master, "f"));
        std::vector<std::pair<pugi::xml_node, QString>> cells;
        for (const pugi::xml_node& c : g.Cells) {
            const XlsxFormula::Reference here = cellOf(c);
            // Each cell's formula is the master's translated by the cell's offset; the master gets
            // offset 0, which leaves its text unchanged.
            cells.emplace_back(c, XlsxFormula::translated(text, here.Row - at.Row, here.Column - at.Column));
        }
        // test sees the group's row span, the master's text and position, and the formulas the
        // cells would get, and decides whether to write them out.
        if (!test(g.FirstRow, g.LastRow, text, at, cells))
            continue;
        for (auto& [c, formula] : cells) {
            pugi::xml_node f = child(c, "f");
            // Dropping t, ref and si turns each cell, master included, into an ordinary formula
            // holding its own text.
            for (const char* name : {"t", "ref", "si"})
                f.remove_attribute(name);
            f.text() = formula.toUtf8().constData();
        }
        expanded = true;
    }
    return expanded;
}

bool XlsxSheetRows::insertBelow(int row, int count)
{
    // A group the insertion splits, or one whose cells would no longer read what they read
    // when their formula is taken from the moved first cell, is written out.
    bool changed = expandShared([&](int first, int last, const QString& text, const XlsxFormula::Reference& at,
                                    const auto& cells) {
        // A group whose row span includes row is always written out, for example rows 3 to 8 when
        // inserting below row 5.
        if (first <= row && last >= row)
            return true;
        const QString moved = shiftedFormula(text, row, count);
        // Otherwise the group stays shared only if, for every cell, shifting its own formula gives
        // the same text as translating the shifted master formula by that cell's offset. Positions
        // are read before rows are renumbered below, so the offsets are the old ones.
        return std::any_of(cells.begin(), cells.end(), [&](const auto& cell) {
            const XlsxFormula::Reference here = cellOf(cell.first);
            return shiftedFormula(cell.second, row, count) != XlsxFormula::translated(moved, here.Row - at.Row, here.Column - at.Column);
        });
    });

    for (pugi::xml_node r = child(FData, "row"); r; r = next(r, "row"))
        for (pugi::xml_node c = child(r, "c"); c; c = next(c, "c")) {
            pugi::xml_node f = child(c, "f");
            if (!f)
                continue;
            // Any formula cell in a moving row counts as a change, even when its text stays the
            // same.
            changed = changed || rowOf(r) > row;
            const QString text = textOf(f);
            // This also covers formulas that expandShared has just written out, and the master
            // texts of groups kept shared.
            const QString moved = shiftedFormula(text, row, count);
            if (moved != text) {
                f.text() = moved.toUtf8().constData();
                changed = true;
            }
            // ref holds array and shared ranges; r1 and r2 are data-table input cells.
            for (const char* range : {"ref", "r1", "r2"})
                if (f.attribute(range))
                    setAttribute(f, range, shiftedRange(attributeOf(f, range), row, count));
        }

    for (pugi::xml_node r = child(FData, "row"); r; r = next(r, "row")) {
        if (rowOf(r) <= row)
            continue;
        // Each cell keeps its column and $ flags and takes the new row number.
        const int moved = rowOf(r) + count;
        r.attribute("r") = moved;
        for (pugi::xml_node c = child(r, "c"); c; c = next(c, "c")) {
            XlsxFormula::Reference ref = cellOf(c);
            ref.Row = moved;
            setAttribute(c, "r", XlsxFormula::cellText(ref));
        }
    }

    if (pugi::xml_node merges = child(FSheet, "mergeCells"))
        for (pugi::xml_node m = child(merges, "mergeCell"); m; m = next(m, "mergeCell"))
            setAttribute(m, "ref", shiftedRange(attributeOf(m, "ref"), row, count));
    // Both the ranges and the formula texts of each conditional format move, the latter like cell
    // formulas.
    for (pugi::xml_node format : conditionalFormats(FSheet)) {
        changeSqref(format, [row, count](const QString& one) { return shiftedRange(one, row, count); });
        for (const pugi::xpath_node& n :
             format.select_nodes(".//*[local-name()='formula' or (local-name()='f' and not(*))]")) {
            pugi::xml_node f = n.node();
            f.text() = shiftedFormula(textOf(f), row, count).toUtf8().constData();
        }
    }
    for (const pugi::xml_node& filter : sheetFilters(FSheet))
        shiftTable(filter, row, count);
    if (pugi::xml_node dim = child(FSheet, "dimension")) {
        // The new rows belong to the used range when it reaches the row they follow.
        QStringList ends = attributeOf(dim, "ref").split(u':');
        XlsxFormula::Reference end = XlsxFormula::parseCell(ends.last());
        // Unlike shiftedRange, an end on row itself grows too, because the new rows follow it:
        // with row 10 and count 2, A1:D10 becomes A1:D12.
        if (end.Row >= row) {
            end.Row = std::min(end.Row + count, XlsxFormula::MaxRow);
            ends.last() = XlsxFormula::cellText(end);
            if (ends.size() == 1)
                ends.prepend(ends.last());
            setAttribute(dim, "ref", ends.join(u':'));
        }
    }
    return changed;
}

bool XlsxSheetRows::copyRow(int source, int target)
{
    auto find = [this](int row) {
        for (pugi::xml_node r = child(FData, "row"); r; r = next(r, "row"))
            if (rowOf(r) == row)
                return r;
        return pugi::xml_node();
    };
    // Nothing is copied when source has no row element or equals target.
    if (!find(source) || source == target)
        return false;
    // The copies take plain formulas: a shared one belongs to the cells of its group.
    bool changed = expandShared([source](int first, int last, const QString&, const XlsxFormula::Reference&, const auto&) {
        return first <= source && last >= source;
    });
    const pugi::xml_node from = find(source);
    // An existing target row is removed, so the copy replaces it rather than joining it.
    if (pugi::xml_node old = find(target))
        FData.remove_child(old);
    // The copy goes after the last row numbered below target, or first when there is none, keeping
    // the rows in order.
    pugi::xml_node after;
    for (pugi::xml_node r = child(FData, "row"); r && rowOf(r) < target; r = next(r, "row"))
        after = r;
    pugi::xml_node copy = after ? FData.insert_copy_after(from, after) : FData.prepend_copy(from);
    copy.attribute("r") = target;
    copy.remove_attribute("spans");
    const int rows = target - source;
    for (pugi::xml_node c = child(copy, "c"); c; c = next(c, "c")) {
        XlsxFormula::Reference ref = cellOf(c);
        ref.Row = target;
        setAttribute(c, "r", XlsxFormula::cellText(ref));
        pugi::xml_node f = child(c, "f");
        if (!f)
            continue;
        changed = true;
        // A shared cell whose group could not be written out, or a piece of an array that
        // reaches beyond the row, keeps only its value.
        const bool shared = std::string(f.attribute("t").value()) == "shared";
        // Dropping f leaves the cell's cached value in place.
        if (shared || (f.attribute("ref") && !inRow(attributeOf(f, "ref"), source))) {
            c.remove_child(f);
            continue;
        }
        // The threshold source - 1 makes every end in the source row move by rows: with source 4
        // and target 9, B4:D4 becomes B9:D9, and a negative rows moves it up.
        if (f.attribute("ref"))
            setAttribute(f, "ref", shiftedRange(attributeOf(f, "ref"), source - 1, rows));
        // translated moves only references without $, as a pasted copy would.
        f.text() = XlsxFormula::translated(textOf(f), rows, 0).toUtf8().constData();
    }

    if (pugi::xml_node merges = child(FSheet, "mergeCells")) {
        // Merges are collected first because merges appended during the loop would otherwise be
        // visited by it.
        std::vector<QString> repeated;
        for (pugi::xml_node m = child(merges, "mergeCell"); m; m = next(m, "mergeCell"))
            if (inRow(attributeOf(m, "ref"), source))
                repeated.push_back(shiftedRange(attributeOf(m, "ref"), source - 1, rows));
        for (const QString& ref : repeated)
            setAttribute(merges.append_child(sameNamespace(merges, "mergeCell").c_str()), "ref", ref);
        // count is rewritten only where the file already has one.
        if (merges.attribute("count"))
            merges.attribute("count") = int(merges.select_nodes("*[local-name()='mergeCell']").size());
    }
    // Conditional formats and filters are not shifted here; they only grow when they end just
    // above target.
    for (pugi::xml_node format : conditionalFormats(FSheet))
        changeSqref(format, [source, target](const QString& one) { return grownRange(one, source, target); });
    for (const pugi::xml_node& filter : sheetFilters(FSheet))
        growTable(filter, source, target);
    return changed;
}

// Every ref at or below the node moves, and the texts of calculated-column and totals-row formulas
// shift like cell formulas.
void XlsxSheetRows::shiftTable(pugi::xml_node table, int row, int count) const
{
    for (const pugi::xpath_node& n : table.select_nodes("descendant-or-self::*[@ref]"))
        setAttribute(n.node(), "ref", shiftedRange(attributeOf(n.node(), "ref"), row, count));
    for (const pugi::xpath_node& n : table.select_nodes(
             ".//*[local-name()='calculatedColumnFormula' or local-name()='totalsRowFormula']"))
        n.node().text() = shiftedFormula(textOf(n.node()), row, count).toUtf8().constData();
}

// Only ref attributes grow; formula texts are left as they are.
void XlsxSheetRows::growTable(pugi::xml_node table, int source, int target)
{
    for (const pugi::xpath_node& n : table.select_nodes("descendant-or-self::*[@ref]"))
        setAttribute(n.node(), "ref", grownRange(attributeOf(n.node(), "ref"), source, target));
}
