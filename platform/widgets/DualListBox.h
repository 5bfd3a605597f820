#pragma once

#include <QGroupBox>
#include <QListWidget>
#include <QStringList>

class QPushButton;

class DualListBox;

// One side of a DualListBox: takes drops from the other side (a move) and, on the chosen side,
// from itself (a reordering). Drops are decoded from the item model's own drag data, so the
// source widget deletes nothing behind the box's back.
class DualListSide : public QListWidget {
    Q_OBJECT
public:
    DualListSide(DualListBox& box, bool chosenSide, QWidget* parent = nullptr);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    DualListBox& FBox;
    bool FChosen;
};

// Two lists of texts under a caption: the available items on the left, kept sorted
// (case-insensitive), and the chosen items on the right, in the order chosen. Items move
// with the buttons (one or all, both ways), by double click, by drag and drop and by keys
// (Enter or Right on the left side, Delete, Backspace or Left on the right side); on the
// chosen side they are reordered by dragging.
class DualListBox : public QGroupBox {
    Q_OBJECT
public:
    explicit DualListBox(QWidget* parent = nullptr);

    // Every item available, none chosen.
    void setItems(const QStringList& items);
    QStringList available() const;
    QStringList chosen() const;

    // Moves the named items to the chosen side, after its last item or before row `before`
    // (-1: at the end), in the order given. Unknown names are ignored.
    void choose(const QStringList& items, int before = -1);
    // Moves the named items back to the available side.
    void release(const QStringList& items);
    // Moves the named chosen items to row `before` of the chosen side (-1: to the end).
    void reorder(const QStringList& items, int before);

    QListWidget* availableList() const { return FAvailable; }
    QListWidget* chosenList() const { return FChosen; }
    QPushButton* chooseButton() const { return FChooseOne; }
    QPushButton* chooseAllButton() const { return FChooseAll; }
    QPushButton* releaseButton() const { return FReleaseOne; }
    QPushButton* releaseAllButton() const { return FReleaseAll; }

    // The texts of a list's drag data (the item model's own format).
    static QStringList draggedTexts(const QMimeData* data);

signals:
    void changed();

private:
    static QStringList selectedTexts(const QListWidget* list);
    static QListWidgetItem* takeText(QListWidget* list, const QString& text);
    void insertSorted(const QString& text);

    DualListSide* FAvailable;
    DualListSide* FChosen;
    QPushButton* FChooseOne;
    QPushButton* FChooseAll;
    QPushButton* FReleaseOne;
    QPushButton* FReleaseAll;
};
