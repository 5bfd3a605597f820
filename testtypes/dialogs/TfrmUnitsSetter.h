#pragma once

#include <QDialog>
#include <QStringList>
#include <memory>

class QComboBox;
class QListWidgetItem;
class QObject;
namespace Ui {
class TfrmUnitsSetter;
}

// "Axis Editor": adds, changes, copies, pastes and deletes the axis captions of one of a test
// window's drop-down lists. A caption is free text with its unit key in brackets ("Load [N]");
// the key picks the conversion of the plotted values and the lists are stored as items
// separated by ";", so a caption without a key, with an empty key or holding ";" is refused.
// The dialog works on a copy of the list's items and writes them back only on OK.
class TfrmUnitsSetter : public QDialog {
    Q_OBJECT
public:
    explicit TfrmUnitsSetter(QWidget* parent = nullptr);
    ~TfrmUnitsSetter() override;

    // Both "[" and "]" occur, at least one character stands between the first "[" and the
    // first "]" (a "]" before the first "[" fails), and no ";" anywhere.
    static bool IsValidCaption(const QString& caption);

    // For the key-press event of a drop-down list: only Enter (13) runs the editor, and the
    // key is then consumed (set to 0). Answers whether the list was changed; a sender that is
    // no drop-down list does nothing.
    static bool editList(QObject* sender, int& key);
    // For the edit buttons beside the lists: runs the editor at once.
    static bool editListbySender(QObject* sender);

    // The working list.
    void setItems(const QStringList& items, int selected);
    QStringList Items() const;
    int SelectedIndex() const;

    // The dialog's commands (also bound to its buttons and context menu).
    void eUnitsChange();
    void bAddClick();
    void Copy1Click();
    void Undo1Click();  // "&Paste"
    void Cut1Click();   // "&Delete"

    Ui::TfrmUnitsSetter* ui() const { return FUi.get(); }

public slots:
    // OK: refused while the list is empty.
    void accept() override;

private:
    static bool runEditor(QComboBox* combo);
    void OnEditDone(QListWidgetItem* item);
    void appendItem(const QString& text);
    void updateOk();

    std::unique_ptr<Ui::TfrmUnitsSetter> FUi;
    bool FFilling = false;
};
