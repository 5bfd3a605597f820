#pragma once

#include <QLineEdit>
#include <QPointer>

class QLabel;

// A one-line edit for numbers with an attached caption label and a number of decimals.
// The label carries the quantity and its bracketed unit ("Speed [mm/min]"); when the machine
// changes its unit system the window switches the label and sets the decimals to suit the new
// unit. The edit does not own its label: the label lives in the window's layout like any other.
class NumberEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit NumberEdit(QWidget* parent = nullptr);

    QLabel* Label() const;
    void setLabel(QLabel* label);

    // Decimals shown by setValue. Changing it leaves the text as it is, so a value the user
    // typed is never rounded behind their back; the next setValue uses the new decimals.
    int Precision() const { return FPrecision; }
    void setPrecision(int decimals);

    // Shows the value with Precision decimals in the system locale (halves to even). The text
    // is read back with the program's tolerant number reading (TextToFloat).
    void setValue(double value);

private:
    QPointer<QLabel> FLabel;  // cleared by Qt when the label is destroyed first
    int FPrecision = 2;
};
