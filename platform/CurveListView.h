#pragma once

#include <QColor>
#include <QString>

#include <functional>
#include <vector>

// The list of curves beside the main chart, as its keeper sees it: one row per curve with a
// check box (shown or not), a colour block and the curve's name. The keeper replaces all rows
// at once and answers the look of each row while it is painted, so colours and the unsaved
// mark follow the curves without a rebuild. Programmatic changes fire no callbacks; only the
// user's clicks do.
struct CurveListRow {
    QString name;
    bool checked = true;
};

struct CurveListRowStyle {
    QColor color;         // of the colour block; invalid: the list's text colour
    bool italic = false;  // the name, for curves not stored in a file yet
};

class CurveListView {
public:
    virtual ~CurveListView() = default;

    // Replaces every row (repainting suspended meanwhile); the selection is cleared.
    virtual void setRows(const std::vector<CurveListRow>& rows) = 0;
    virtual int rowCount() const = 0;
    // The row as shown now; an empty row for an index outside the rows.
    virtual CurveListRow row(int index) const = 0;

    // Selects one row; -1 or any index outside the rows clears the selection.
    virtual void setSelectedRow(int index) = 0;
    // The selected row, -1 when none.
    virtual int selectedRow() const = 0;

    // Repaints the rows, so that they ask RowStyle again.
    virtual void refreshStyles() = 0;

    // The user ticked or unticked a row.
    std::function<void(int row, bool checked)> OnRowChecked;
    // The user selected a row (-1: the selection was cleared).
    std::function<void(int row)> OnRowSelected;
    // Asked for each row while it is painted; without it rows use the list's own look.
    std::function<CurveListRowStyle(int row)> RowStyle;
};
