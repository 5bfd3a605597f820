#pragma once

#include <QDialog>

#include <memory>

class QLabel;
class QMenu;
class NumberEdit;

namespace Ui {
class TfrmLimitsInput;
}

// The small dialog of the modulus evaluation window that asks for the two evaluation limits
// ("Scan limts"): two edits with two decimals, each with a unit button whose menu changes
// only the buttons' captions. Fx1 and Fx2 hold the edited values once the dialog has closed,
// whichever way; an edit whose text is no number keeps the value it was opened with.
class TfrmLimitsInput : public QDialog {
    Q_OBJECT
public:
    TfrmLimitsInput(QWidget* owner, double x1, double x2, const QString& units);
    ~TfrmLimitsInput() override;

    double Fx1() const { return FFx1; }
    double Fx2() const { return FFx2; }
    // Whether both edits held numbers when the dialog closed.
    bool ValuesValid() const { return FValid; }

    // The captions in front of the two edits.
    void setEditLabels(const QString& first, const QString& second);
    QString unitsCaption() const;

    NumberEdit* Btn1() const;
    NumberEdit* Btn2() const;
    QLabel* label1() const;
    QLabel* label2() const;
    // The unit menu: "%", "mm", "_".
    QMenu* unitMenu() const { return FUnitMenu; }

    void done(int result) override;

private:
    std::unique_ptr<Ui::TfrmLimitsInput> ui;
    QMenu* FUnitMenu = nullptr;
    double FFx1 = 0.0;
    double FFx2 = 0.0;
    bool FValid = true;
};
