#pragma once

#include <QDialog>

#include <functional>
#include <memory>

class QLabel;
class QMenu;
class NumberEdit;
class Prompts;

namespace Ui {
class TfrmLimitsInput;
}

// The small dialog of the modulus evaluation window that asks for the two evaluation limits
// ("Scan limts"): two edits with two decimals, each with a unit button whose menu changes
// only the buttons' captions. Fx1 and Fx2 hold the edited values once the dialog has closed,
// whichever way; an edit whose text is no number keeps the value it was opened with.
// OK with values that are refused (no number, or what CheckLimits refuses) says why and keeps
// the dialog open with the values as typed.
class TfrmLimitsInput : public QDialog {
    Q_OBJECT
public:
    TfrmLimitsInput(QWidget* owner, double x1, double x2, const QString& units);
    ~TfrmLimitsInput() override;

    double Fx1() const { return FFx1; }
    double Fx2() const { return FFx2; }
    // Whether both edits held numbers when the dialog closed.
    bool ValuesValid() const { return FValid; }

    // Why the caller refuses the two values of an OK; empty: they are taken.
    std::function<QString(double x1, double x2)> CheckLimits;
    // Where refusals are said; none: message boxes on the dialog.
    void setMessages(Prompts* messages) { FMessages = messages; }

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
    // Why the values of an OK are refused; empty when they are taken.
    QString refusal() const;
    void sayRefused(const QString& why);

    std::unique_ptr<Ui::TfrmLimitsInput> ui;
    Prompts* FMessages = nullptr;
    QMenu* FUnitMenu = nullptr;
    double FFx1 = 0.0;
    double FFx2 = 0.0;
    bool FValid = true;
};
