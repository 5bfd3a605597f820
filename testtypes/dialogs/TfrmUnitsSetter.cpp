/*
 * Implements the axis caption editor: a list of editable captions with add, copy, paste and delete
 * commands, reached from a drop-down list through editList or editListbySender. runEditor copies
 * the combo box's items into a modal instance and, on OK, refills the combo box from the result.
 * FFilling marks item changes made by the code, so OnEditDone judges only edits made by the user.
 * Each item keeps its last accepted text under AcceptedTextRole, so a refused edit can be
 * restored. OK stays disabled, and accept refuses, while the list is empty.
 */
#include "testtypes/dialogs/TfrmUnitsSetter.h"

#include "ui_TfrmUnitsSetter.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QSignalBlocker>

#include <algorithm>

namespace {
// The previous text of an item, to restore it when an edit in place is refused.
constexpr int AcceptedTextRole = Qt::UserRole + 1;
} // namespace

TfrmUnitsSetter::TfrmUnitsSetter(QWidget* parent)
    : QDialog(parent), FUi(std::make_unique<Ui::TfrmUnitsSetter>())
{
    FUi->setupUi(this);
    FUi->eList->addAction(FUi->Copy1);
    FUi->eList->addAction(FUi->Undo1);
    FUi->eList->addAction(FUi->Cut1);
    // The shortcuts belong to the list: Ctrl+C in the caption edit copies its own text.
    for (QAction* a : {FUi->Copy1, FUi->Undo1, FUi->Cut1})
        a->setShortcutContext(Qt::WidgetShortcut);
    // Editing starts on a double click or the platform's edit key, not on typing.
    FUi->eList->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    // eUnitsChange enables it only once the caption field holds a valid caption.
    FUi->bAdd->setEnabled(false);

    connect(FUi->eUnits, &QLineEdit::textChanged, this, &TfrmUnitsSetter::eUnitsChange);
    connect(FUi->bAdd, &QPushButton::clicked, this, &TfrmUnitsSetter::bAddClick);
    connect(FUi->Copy1, &QAction::triggered, this, &TfrmUnitsSetter::Copy1Click);
    connect(FUi->Undo1, &QAction::triggered, this, &TfrmUnitsSetter::Undo1Click);
    connect(FUi->Cut1, &QAction::triggered, this, &TfrmUnitsSetter::Cut1Click);
    connect(FUi->eList, &QListWidget::itemChanged, this, &TfrmUnitsSetter::OnEditDone);
    connect(FUi->bOK, &QPushButton::clicked, this, &TfrmUnitsSetter::accept);
    // An axis without a caption would have neither title nor conversion: OK needs at least
    // one caption in the list.
    connect(FUi->eList->model(), &QAbstractItemModel::rowsInserted, this, &TfrmUnitsSetter::updateOk);
    connect(FUi->eList->model(), &QAbstractItemModel::rowsRemoved, this, &TfrmUnitsSetter::updateOk);
    connect(FUi->eList->model(), &QAbstractItemModel::modelReset, this, &TfrmUnitsSetter::updateOk);
    updateOk();
    connect(FUi->bCancel, &QPushButton::clicked, this, &QDialog::reject);
}

TfrmUnitsSetter::~TfrmUnitsSetter() = default;

void TfrmUnitsSetter::updateOk()
{
    FUi->bOK->setEnabled(FUi->eList->count() > 0);
}

void TfrmUnitsSetter::accept()
{
    if (FUi->eList->count() == 0)
        return;
    QDialog::accept();
}

bool TfrmUnitsSetter::IsValidCaption(const QString& caption)
{
    const qsizetype p1 = caption.indexOf(QLatin1Char('['));
    const qsizetype p2 = caption.indexOf(QLatin1Char(']'));
    if (p1 < 0 || p2 < 0)
        return false;
    // For "Load [N]" the brackets sit at 5 and 7, which passes; "Load []" has 6 < 7 and fails, as
    // does "]N[" with 0 < 4.
    if (p2 < p1 + 2)
        return false;
    return !caption.contains(QLatin1Char(';'));
}

bool TfrmUnitsSetter::editList(QObject* sender, int& key)
{
    auto* combo = qobject_cast<QComboBox*>(sender);
    if (!combo || key != 13)
        return false;
    key = 0;
    return runEditor(combo);
}

bool TfrmUnitsSetter::editListbySender(QObject* sender)
{
    auto* combo = qobject_cast<QComboBox*>(sender);
    if (!combo)
        return false;
    return runEditor(combo);
}

bool TfrmUnitsSetter::runEditor(QComboBox* combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items.append(combo->itemText(i));
    // Modal and parented to the combo box's window; a cancel leaves the combo box as it was.
    TfrmUnitsSetter dialog(combo->window());
    dialog.setItems(items, combo->currentIndex());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const QStringList result = dialog.Items();
    {
        // One repaint for the whole refill.
        combo->setUpdatesEnabled(false);
        // Blocked so that clearing and refilling emit no index changes; the single signal is sent
        // by hand afterwards with the final index.
        const QSignalBlocker block(combo);
        combo->clear();
        combo->addItems(result);
        // Nothing selected: the first caption, so the axis keeps one.
        combo->setCurrentIndex(std::max(dialog.SelectedIndex(), 0));
        combo->setUpdatesEnabled(true);
    }
    emit combo->currentIndexChanged(combo->currentIndex());
    return true;
}

void TfrmUnitsSetter::setItems(const QStringList& items, int selected)
{
    FFilling = true;
    FUi->eList->clear();
    for (const QString& s : items)
        appendItem(s);
    FFilling = false;
    // An out-of-range index selects nothing.
    FUi->eList->setCurrentRow(selected >= 0 && selected < items.size() ? selected : -1);
}

QStringList TfrmUnitsSetter::Items() const
{
    QStringList out;
    for (int i = 0; i < FUi->eList->count(); ++i)
        out.append(FUi->eList->item(i)->text());
    return out;
}

int TfrmUnitsSetter::SelectedIndex() const
{
    return FUi->eList->currentRow();
}

void TfrmUnitsSetter::appendItem(const QString& text)
{
    // The previous flag is restored, so an appendItem inside setItems keeps the guard of setItems
    // on.
    const bool filling = FFilling;
    FFilling = true;
    auto* item = new QListWidgetItem(text);
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    item->setData(AcceptedTextRole, text);
    FUi->eList->addItem(item);
    FFilling = filling;
}

void TfrmUnitsSetter::eUnitsChange()
{
    FUi->bAdd->setEnabled(IsValidCaption(FUi->eUnits->text()));
}

void TfrmUnitsSetter::bAddClick()
{
    // The button is only enabled for a valid caption; checked again for callers of the slot.
    if (IsValidCaption(FUi->eUnits->text()))
        appendItem(FUi->eUnits->text());
}

void TfrmUnitsSetter::Copy1Click()
{
    if (QListWidgetItem* item = FUi->eList->currentItem())
        QApplication::clipboard()->setText(item->text());
}

void TfrmUnitsSetter::Undo1Click()
{
    // Pasting adds the clipboard text as a new caption, and only when that text is valid.
    const QString text = QApplication::clipboard()->text();
    if (IsValidCaption(text))
        appendItem(text);
}

void TfrmUnitsSetter::Cut1Click()
{
    const int row = FUi->eList->currentRow();
    // takeItem hands the item over, so it is deleted here, and the row removal updates OK through
    // rowsRemoved. Nothing goes to the clipboard.
    if (row >= 0)
        delete FUi->eList->takeItem(row);
}

void TfrmUnitsSetter::OnEditDone(QListWidgetItem* item)
{
    if (FFilling || !item)
        return;
    // setText and setData raise itemChanged again; the flag keeps that from re-entering this
    // method.
    FFilling = true;
    // A valid edit becomes the new accepted text; an invalid one is replaced by the last accepted
    // text.
    if (IsValidCaption(item->text()))
        item->setData(AcceptedTextRole, item->text());
    else
        item->setText(item->data(AcceptedTextRole).toString());
    FFilling = false;
}
