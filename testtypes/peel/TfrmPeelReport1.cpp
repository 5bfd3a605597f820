/*
 * Builds the report-title dialog from its form and keeps the typed text as the title only when its
 * button accepts.
 */
#include "testtypes/peel/TfrmPeelReport1.h"

#include "ui_TfrmPeelReport1.h"

#include <QLineEdit>
#include <QPushButton>

// The dialog's parent is the owner's top-level window, and the dialog has a fixed size.
TfrmPeelReport1::TfrmPeelReport1(QWidget* owner)
    : QDialog(owner ? owner->window() : nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint),
      FUi(std::make_unique<Ui::TfrmPeelReport1>())
{
    FUi->setupUi(this);
    AdvEdit1 = FUi->AdvEdit1;
    Button1 = FUi->Button1;
    connect(Button1, &QPushButton::clicked, this, &TfrmPeelReport1::Button1Click);
}

TfrmPeelReport1::~TfrmPeelReport1() = default;

void TfrmPeelReport1::Button1Click()
{
    FReportTitle = AdvEdit1->text();
    accept();
}
