#pragma once

#include <QTableWidget>

// A two-column "Parameter" / "Value" list in which only values are edited. Enter on a row
// that is not being edited is reported (enterPressed) instead of closing the dialog, and an
// editor still open can be committed from outside, so that a value typed without Enter is
// not lost when the dialog's OK is clicked.
class ValueListTable : public QTableWidget {
    Q_OBJECT
public:
    explicit ValueListTable(QWidget* parent = nullptr);

    // Removes every row.
    void clearRows();
    // Appends a row; answers its index.
    int appendRow(const QString& key, const QString& value);
    // The row of a key, or -1.
    int rowOfKey(const QString& key) const;
    QString keyAt(int row) const;
    QString valueAt(int row) const;
    void setValueAt(int row, const QString& value);

    // Takes the text of an open editor into its cell and closes the editor.
    void commitOpenEditor();
    bool isEditing() const { return state() == QAbstractItemView::EditingState; }

signals:
    void enterPressed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // The column titles follow a language switch.
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
};
