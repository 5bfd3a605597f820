/*
 * Shows the curves as rows of a two-column QTreeWidget and reports the user's check and selection
 * changes through OnRowChecked and OnRowSelected. setRows rebuilds every row from scratch. Colour
 * and italics are not stored in the items; the delegate asks RowStyle each time a cell is painted,
 * so refreshStyles only needs a repaint. FUpdating is raised while the program changes rows or the
 * selection, and in the destructor, so those changes never reach the callbacks.
 */
#include "platform/widgets/CurveListWidget.h"

#include <QHeaderView>
#include <QScopedValueRollback>
#include <QStyledItemDelegate>

namespace {

constexpr int kBlockColumn = 0;
constexpr int kNameColumn = 1;

// Paints each row in the look its keeper answers: the block in the curve's colour, the name
// in italics while the curve is unsaved.
class CurveRowDelegate : public QStyledItemDelegate {
public:
    CurveRowDelegate(CurveListWidget* list) : QStyledItemDelegate(list), FList(list) {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // Without a RowStyle callback rows paint in the default style. Child items are skipped:
        // only top-level rows match the row indices RowStyle takes.
        if (!FList->RowStyle || index.parent().isValid())
            return;
        const CurveListRowStyle style = FList->RowStyle(index.row());
        if (index.column() == kBlockColumn && style.color.isValid()) {
            // Setting the highlighted text too keeps the block in the curve's colour on the
            // selected row.
            option->palette.setColor(QPalette::Text, style.color);
            option->palette.setColor(QPalette::HighlightedText, style.color);
        }
        if (index.column() == kNameColumn)
            option->font.setItalic(style.italic);
    }

private:
    CurveListWidget* FList;
};

} // namespace

CurveListWidget::CurveListWidget(QWidget* parent) : QTreeWidget(parent)
{
    setColumnCount(2);
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // The block column is only as wide as its check box and glyph; the name column takes the rest.
    header()->setSectionResizeMode(kBlockColumn, QHeaderView::ResizeToContents);
    header()->setStretchLastSection(true);
    // The delegate is parented to the list, which deletes it.
    setItemDelegate(new CurveRowDelegate(this));

    connect(this, &QTreeWidget::itemChanged, this,
            [this](QTreeWidgetItem* item, int column) { itemChangedByUser(item, column); });
    connect(this, &QTreeWidget::itemSelectionChanged, this,
            [this] { selectionChangedByUser(); });
}

CurveListWidget::~CurveListWidget()
{
    // Clearing the rows while the widget goes must not call back into the keeper.
    FUpdating = true;
}

QString CurveListWidget::blockText()
{
    return QStringLiteral("\u2588");
}

void CurveListWidget::setRows(const std::vector<CurveListRow>& rows)
{
    // The rollback restores FUpdating's previous value on every return, so the selection change
    // from clear() reaches no callback.
    QScopedValueRollback<bool> guard(FUpdating, true);
    // Painting is held off while all rows are rebuilt and turned back on once they are in.
    setUpdatesEnabled(false);
    clear();
    QList<QTreeWidgetItem*> items;
    items.reserve(qsizetype(rows.size()));
    for (const CurveListRow& r : rows) {
        auto* item = new QTreeWidgetItem({blockText(), r.name});
        // Without ItemIsEditable the name cannot be edited in place; the check box sits in the
        // block column.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(kBlockColumn, r.checked ? Qt::Checked : Qt::Unchecked);
        items.append(item);
    }
    addTopLevelItems(items);
    setUpdatesEnabled(true);
}

CurveListRow CurveListWidget::row(int index) const
{
    // A negative or past-the-end index yields a default-constructed row.
    const QTreeWidgetItem* item = index >= 0 ? topLevelItem(index) : nullptr;
    if (!item)
        return {};
    return CurveListRow{item->text(kNameColumn),
                        item->checkState(kBlockColumn) == Qt::Checked};
}

void CurveListWidget::setSelectedRow(int index)
{
    QScopedValueRollback<bool> guard(FUpdating, true);
    QTreeWidgetItem* item = index >= 0 ? topLevelItem(index) : nullptr;
    // An index of -1, or one past the end, leaves no row selected and no current item.
    if (!item) {
        clearSelection();
        setCurrentItem(nullptr);
        return;
    }
    setCurrentItem(item);
    // The item is also selected explicitly, so it is selected whether or not setting it current
    // selects it.
    item->setSelected(true);
    scrollToItem(item);
}

int CurveListWidget::selectedRow() const
{
    const QList<QTreeWidgetItem*> items = selectedItems();
    // With single selection there is at most one selected item; -1 when there is none.
    return items.isEmpty() ? -1 : indexOfTopLevelItem(items.first());
}

void CurveListWidget::refreshStyles()
{
    // A repaint is enough: the delegate asks RowStyle again for every visible cell.
    viewport()->update();
}

void CurveListWidget::itemChangedByUser(QTreeWidgetItem* item, int column)
{
    // itemChanged fires for any data change in a column; only changes in the block column, which
    // holds the check box, are forwarded.
    if (FUpdating || column != kBlockColumn || !OnRowChecked)
        return;
    const int index = indexOfTopLevelItem(item);
    if (index >= 0)
        OnRowChecked(index, item->checkState(kBlockColumn) == Qt::Checked);
}

void CurveListWidget::selectionChangedByUser()
{
    if (FUpdating || !OnRowSelected)
        return;
    // The callback receives -1 when the selection was cleared.
    OnRowSelected(selectedRow());
}
