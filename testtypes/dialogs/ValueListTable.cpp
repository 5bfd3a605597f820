/*
 * Implements the two-column parameter list. Rows are appended as a read-only key and an editable
 * value, found by key text, and read or written by row. Enter outside an editor becomes the
 * enterPressed signal. commitOpenEditor writes an open editor's text into its cell, which then
 * raises itemChanged like a normal commit.
 */
#include "testtypes/dialogs/ValueListTable.h"

#include <QHeaderView>
#include <QKeyEvent>

void ValueListTable::retranslate()
{
    setHorizontalHeaderLabels({tr("Parameter"), tr("Value")});
}

void ValueListTable::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QTableWidget::changeEvent(event);
}

ValueListTable::ValueListTable(QWidget* parent) : QTableWidget(parent)
{
    setColumnCount(2);
    retranslate();
    verticalHeader()->hide();
    horizontalHeader()->setStretchLastSection(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Any key press starts editing the selected value, so typing replaces it directly.
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                    | QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
}

void ValueListTable::clearRows()
{
    setRowCount(0);
}

int ValueListTable::appendRow(const QString& key, const QString& value)
{
    const int row = rowCount();
    insertRow(row);
    auto* keyItem = new QTableWidgetItem(key);
    // Only enabled, so the key cell can be neither selected nor edited.
    keyItem->setFlags(Qt::ItemIsEnabled);
    setItem(row, 0, keyItem);
    setItem(row, 1, new QTableWidgetItem(value));
    return row;
}

int ValueListTable::rowOfKey(const QString& key) const
{
    // A linear scan; with duplicate keys the first row wins.
    for (int row = 0; row < rowCount(); ++row)
        if (keyAt(row) == key)
            return row;
    return -1;
}

QString ValueListTable::keyAt(int row) const
{
    const QTableWidgetItem* it = item(row, 0);
    return it ? it->text() : QString();
}

QString ValueListTable::valueAt(int row) const
{
    const QTableWidgetItem* it = item(row, 1);
    return it ? it->text() : QString();
}

void ValueListTable::setValueAt(int row, const QString& value)
{
    // Writes into the existing value item; a row in range without one gets a new item, and an
    // out-of-range row is ignored.
    if (QTableWidgetItem* it = item(row, 1))
        it->setText(value);
    else if (row >= 0 && row < rowCount())
        setItem(row, 1, new QTableWidgetItem(value));
}

void ValueListTable::commitOpenEditor()
{
    if (!isEditing())
        return;
    QWidget* editor = indexWidget(currentIndex());
    if (!editor)
        return;
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void ValueListTable::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !isEditing()) {
        // Accepted, so the key goes no further up to the dialog.
        event->accept();
        emit enterPressed();
        return;
    }
    QTableWidget::keyPressEvent(event);
}
