/*
 * Builds the two-limit dialog: two NumberEdit fields with two decimals and their labels, two unit
 * buttons sharing one caption menu, and OK and Cancel wired to accept and reject. Every close
 * passes through done(), which on OK asks refusal() and, given a reason, shows it through
 * sayRefused and stays open; otherwise it stores each acceptable value in FFx1 or FFx2 and whether
 * both were acceptable, then closes.
 */
#include "reports/TfrmLimitsInput.h"

#include "platform/widgets/NumberEdit.h"
#include "platform/widgets/WidgetPrompts.h"
#include "ui_TfrmLimitsInput.h"

#include <QMenu>

TfrmLimitsInput::TfrmLimitsInput(QWidget* owner, double x1, double x2, const QString& units)
    : QDialog(owner), ui(std::make_unique<Ui::TfrmLimitsInput>()), FFx1(x1), FFx2(x2)
{
    ui->setupUi(this);
    ui->Btn1->setLabel(ui->lbl1);
    ui->Btn2->setLabel(ui->lbl2);
    ui->Btn1->setPrecision(2);
    ui->Btn2->setPrecision(2);
    ui->Btn1->setValue(x1);
    ui->Btn2->setValue(x2);

    FUnitMenu = new QMenu(this);
    // Each menu entry sets both unit buttons to its caption; the numbers are not converted.
    for (const char* caption : {"%", "mm", "_"}) {
        QAction* item = FUnitMenu->addAction(QString::fromUtf8(caption));
        connect(item, &QAction::triggered, this, [this, item] {
            ui->bUnits1->setText(item->text());
            ui->bUnits2->setText(item->text());
        });
    }
    for (QToolButton* button : {ui->bUnits1, ui->bUnits2}) {
        button->setText(units);
        button->setMenu(FUnitMenu);
    }
    // A confirmed text that is no number goes back to the last value; say so.
    for (NumberEdit* edit : {ui->Btn1, ui->Btn2})
        connect(edit, &NumberEdit::refused, this, [this, edit](const QString& why) {
            sayRefused(tr("%1: %2.").arg(edit->Label()->text(), why));
        });
    connect(ui->bOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->bCancel, &QPushButton::clicked, this, &QDialog::reject);
}

TfrmLimitsInput::~TfrmLimitsInput() = default;

void TfrmLimitsInput::setEditLabels(const QString& first, const QString& second)
{
    ui->lbl1->setText(first);
    ui->lbl2->setText(second);
}

QString TfrmLimitsInput::unitsCaption() const
{
    return ui->bUnits1->text();
}

NumberEdit* TfrmLimitsInput::Btn1() const
{
    return ui->Btn1;
}

NumberEdit* TfrmLimitsInput::Btn2() const
{
    return ui->Btn2;
}

QLabel* TfrmLimitsInput::label1() const
{
    return ui->lbl1;
}

QLabel* TfrmLimitsInput::label2() const
{
    return ui->lbl2;
}

QString TfrmLimitsInput::refusal() const
{
    for (const NumberEdit* edit : {ui->Btn1, ui->Btn2}) {
        QString why;
        // The first unacceptable edit decides the message, Btn1 before Btn2; CheckLimits is asked
        // only when both hold numbers, and when it is unset the values are taken.
        if (!edit->IsAcceptable(&why))
            return tr("%1: %2.").arg(edit->Label()->text(), why);
    }
    return CheckLimits ? CheckLimits(ui->Btn1->Value(), ui->Btn2->Value()) : QString();
}

void TfrmLimitsInput::sayRefused(const QString& why)
{
    // With FMessages set, no message box opens on the dialog.
    if (FMessages) {
        FMessages->inform(windowTitle(), why, PromptIcon::Warning);
        return;
    }
    WidgetPrompts boxes(this);
    boxes.inform(windowTitle(), why, PromptIcon::Warning);
}

void TfrmLimitsInput::done(int result)
{
    // Only OK is checked; Cancel closes with whatever was typed.
    if (result == QDialog::Accepted) {
        const QString why = refusal();
        if (!why.isEmpty()) {
            // The user corrects what they typed, or cancels.
            sayRefused(why);
            return;
        }
    }
    // A text that is no number must not reach the curve as 0: the caller sees it as invalid.
    FValid = ui->Btn1->IsAcceptable() && ui->Btn2->IsAcceptable();
    // Example: opened with 10, then "abc" typed and cancelled: Fx1 stays 10 and ValuesValid is
    // false.
    if (ui->Btn1->IsAcceptable())
        FFx1 = ui->Btn1->Value();
    if (ui->Btn2->IsAcceptable())
        FFx2 = ui->Btn2->Value();
    QDialog::done(result);
}
