/*
 * Moves texts between an available list and a chosen list. DualListBox holds the items in two
 * DualListSide lists and changes them only through choose, release and reorder, each emitting
 * changed() only when an item actually moved. The box wires the buttons and double clicks; the
 * sides turn keys and drops into calls back to the box. Items are found by their text (takeText),
 * and drops are decoded into texts by draggedTexts, so the text is what identifies an item.
 * insertSorted keeps the available side sorted without regard to case.
 */
#include "platform/widgets/DualListBox.h"

#include <QDataStream>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMimeData>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The MIME type under which Qt's item models serialise dragged items.
const QString kItemListFormat = QStringLiteral("application/x-qabstractitemmodeldatalist");

}  // namespace

DualListSide::DualListSide(DualListBox& box, bool chosenSide, QWidget* parent)
    : QListWidget(parent), FBox(box), FChosen(chosenSide)
{
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Each list can both start drags and take drops; moving is the default drag action.
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
}

void DualListSide::dragEnterEvent(QDragEnterEvent* event)
{
    // Only item drags are accepted; plain text or files dragged in from elsewhere are ignored.
    if (event->mimeData()->hasFormat(kItemListFormat))
        event->acceptProposedAction();
    else
        event->ignore();
}

void DualListSide::dragMoveEvent(QDragMoveEvent* event)
{
    if (event->mimeData()->hasFormat(kItemListFormat))
        event->acceptProposedAction();
    else
        event->ignore();
}

void DualListSide::dropEvent(QDropEvent* event)
{
    const QStringList texts = DualListBox::draggedTexts(event->mimeData());
    if (texts.isEmpty()) {
        event->ignore();
        return;
    }
    // Dragged texts are split into those already on this side and those coming from the other
    // side.
    const QStringList own = FChosen ? FBox.chosen() : FBox.available();
    QStringList fromOther;
    QStringList fromHere;
    for (const QString& t : texts)
        (own.contains(t) ? fromHere : fromOther) << t;
    int before = -1;
    // The row under the drop point becomes the insertion row; a drop below the last item leaves
    // -1, which means the end.
    if (QListWidgetItem* target = itemAt(event->position().toPoint()))
        before = row(target);
    // On the chosen side, its own items are reordered first, then foreign ones are chosen at the
    // same row. On the available side, its own items are ignored because that side stays sorted,
    // and the drop row plays no part.
    if (FChosen) {
        if (!fromHere.isEmpty())
            FBox.reorder(fromHere, before);
        if (!fromOther.isEmpty())
            FBox.choose(fromOther, before);
    } else if (!fromOther.isEmpty()) {
        FBox.release(fromOther);
    }
    // The box has moved the items itself; a move action would make the source delete them.
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
}

void DualListSide::keyPressEvent(QKeyEvent* event)
{
    QStringList selected;
    // The selected texts, or the current item's text when nothing is selected.
    for (const QListWidgetItem* item : selectedItems())
        selected << item->text();
    if (selected.isEmpty() && currentItem())
        selected << currentItem()->text();
    const int key = event->key();
    // The handled keys are not passed on, so Right or Left moves items instead of the cursor.
    if (!FChosen && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Right)) {
        FBox.choose(selected);
        return;
    }
    if (FChosen && (key == Qt::Key_Delete || key == Qt::Key_Backspace || key == Qt::Key_Left)) {
        FBox.release(selected);
        return;
    }
    // Every other key, and the move keys on the wrong side, get the list's usual handling.
    QListWidget::keyPressEvent(event);
}

DualListBox::DualListBox(QWidget* parent)
    : QGroupBox(parent), FAvailable(new DualListSide(*this, false, this)),
      FChosen(new DualListSide(*this, true, this)), FChooseOne(new QPushButton(QStringLiteral(">"), this)),
      FChooseAll(new QPushButton(QStringLiteral(">>"), this)),
      FReleaseOne(new QPushButton(QStringLiteral("<"), this)),
      FReleaseAll(new QPushButton(QStringLiteral("<<"), this))
{
    FAvailable->setObjectName(QStringLiteral("available"));
    FChosen->setObjectName(QStringLiteral("chosen"));
    auto* buttons = new QVBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {FChooseOne, FChooseAll, FReleaseOne, FReleaseAll}) {
        // With auto-default off, a focused arrow button does not become the dialog's default
        // button and react to Enter.
        b->setAutoDefault(false);
        b->setMaximumWidth(40);
        buttons->addWidget(b);
    }
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(FAvailable);
    layout->addLayout(buttons);
    layout->addWidget(FChosen);

    connect(FChooseOne, &QPushButton::clicked, this, [this] { choose(selectedTexts(FAvailable)); });
    connect(FChooseAll, &QPushButton::clicked, this, [this] { choose(available()); });
    connect(FReleaseOne, &QPushButton::clicked, this, [this] { release(selectedTexts(FChosen)); });
    connect(FReleaseAll, &QPushButton::clicked, this, [this] { release(chosen()); });
    // A double click moves that one item across.
    connect(FAvailable, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { choose({item->text()}); });
    connect(FChosen, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { release({item->text()}); });
}

void DualListBox::setItems(const QStringList& items)
{
    // Clearing deletes every item on both sides. changed() is emitted even for an empty list.
    FAvailable->clear();
    FChosen->clear();
    for (const QString& t : items)
        insertSorted(t);
    emit changed();
}

QStringList DualListBox::available() const
{
    QStringList out;
    for (int i = 0; i < FAvailable->count(); ++i)
        out << FAvailable->item(i)->text();
    return out;
}

QStringList DualListBox::chosen() const
{
    QStringList out;
    for (int i = 0; i < FChosen->count(); ++i)
        out << FChosen->item(i)->text();
    return out;
}

void DualListBox::choose(const QStringList& items, int before)
{
    bool moved = false;
    for (const QString& t : items) {
        // Names not on the available side, because they are already chosen or unknown, are
        // skipped.
        QListWidgetItem* item = takeText(FAvailable, t);
        if (!item)
            continue;
        // A negative or too-large row appends. Otherwise before++ keeps the given order:
        // choose({"a","b"}, 1) puts a at row 1 and b at row 2.
        if (before < 0 || before > FChosen->count())
            FChosen->addItem(item);
        else
            FChosen->insertItem(before++, item);
        moved = true;
    }
    if (moved)
        emit changed();
}

void DualListBox::release(const QStringList& items)
{
    bool moved = false;
    for (const QString& t : items) {
        if (QListWidgetItem* item = takeText(FChosen, t)) {
            // The item is deleted and a fresh one holding only the text is inserted in sorted
            // order.
            delete item;
            insertSorted(t);
            moved = true;
        }
    }
    if (moved)
        emit changed();
}

void DualListBox::reorder(const QStringList& items, int before)
{
    // The anchor is an item, not a row number, because taking items shifts the rows. With rows A B
    // C D, reorder({"A"}, 2) anchors on C; after A is taken, C is row 1, giving B A C D.
    QListWidgetItem* anchor = before >= 0 && before < FChosen->count() ? FChosen->item(before) : nullptr;
    QList<QListWidgetItem*> taken;
    for (const QString& t : items) {
        if (anchor && anchor->text() == t)
            anchor = nullptr;  // dropped on itself: the row after it stays the anchor
        if (QListWidgetItem* item = takeText(FChosen, t))
            taken << item;
    }
    // With no anchor, the taken items go to the end in the order given.
    int at = anchor ? FChosen->row(anchor) : FChosen->count();
    for (QListWidgetItem* item : taken)
        FChosen->insertItem(at++, item);
    if (!taken.isEmpty())
        emit changed();
}

QStringList DualListBox::draggedTexts(const QMimeData* data)
{
    QStringList texts;
    if (!data || !data->hasFormat(kItemListFormat))
        return texts;
    QByteArray bytes = data->data(kItemListFormat);
    QDataStream stream(&bytes, QIODevice::ReadOnly);
    // Each record is a row, a column and a role-to-value map; reading stops at the first record
    // that fails to decode.
    while (!stream.atEnd()) {
        int row = 0;
        int column = 0;
        QMap<int, QVariant> roles;
        stream >> row >> column >> roles;
        if (stream.status() != QDataStream::Ok)
            break;
        const QString text = roles.value(Qt::DisplayRole).toString();
        // Empty and repeated texts are dropped; the first occurrence keeps its place.
        if (!text.isEmpty() && !texts.contains(text))
            texts << text;
    }
    return texts;
}

QStringList DualListBox::selectedTexts(const QListWidget* list)
{
    // In list order, not in the order of clicking.
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->isSelected())
            out << list->item(i)->text();
    return out;
}

QListWidgetItem* DualListBox::takeText(QListWidget* list, const QString& text)
{
    // A linear search that takes the first item with exactly this text.
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text() == text)
            return list->takeItem(i);
    return nullptr;
}

void DualListBox::insertSorted(const QString& text)
{
    int at = 0;
    // The scan passes every item that compares equal or lower, so a new text goes after its
    // case-insensitive equals: "b" into a, B, c gives a, B, b, c.
    while (at < FAvailable->count() &&
           FAvailable->item(at)->text().compare(text, Qt::CaseInsensitive) <= 0)
        ++at;
    FAvailable->insertItem(at, text);
}
