#pragma once

#include "platform/CurveListView.h"

#include <QTreeWidget>

// The curve list on a QTreeWidget: two columns without header, a check box and the colour
// block ("█") in the first, the curve's name in the second; one row selectable at a time.
// The colour block and the italic name are applied at painting time from RowStyle.
class CurveListWidget : public QTreeWidget, public CurveListView {
public:
    explicit CurveListWidget(QWidget* parent = nullptr);
    ~CurveListWidget() override;

    void setRows(const std::vector<CurveListRow>& rows) override;
    int rowCount() const override { return topLevelItemCount(); }
    CurveListRow row(int index) const override;
    void setSelectedRow(int index) override;
    int selectedRow() const override;
    void refreshStyles() override;

    // The text of the colour-block column.
    static QString blockText();

private:
    void itemChangedByUser(QTreeWidgetItem* item, int column);
    void selectionChangedByUser();

    // Set while rows or the selection are changed by the program: no callbacks then.
    bool FUpdating = false;
};
