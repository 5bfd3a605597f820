/*
 * A tool dialog holding one plain-text memo: OK accepts and Cancel rejects, and the caller reads
 * or presets the memo through Text and setText.
 */
#include "app/TfrmStopDia.h"

#include "ui_TfrmStopDia.h"

TfrmStopDia::TfrmStopDia(QWidget* parent) : QDialog(parent), FUi(std::make_unique<Ui::TfrmStopDia>())
{
    FUi->setupUi(this);
    setWindowFlag(Qt::Tool);
    connect(FUi->bOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(FUi->bCancel, &QPushButton::clicked, this, &QDialog::reject);
}

TfrmStopDia::~TfrmStopDia() = default;

QString TfrmStopDia::Text() const
{
    return FUi->Memo1->toPlainText();
}

void TfrmStopDia::setText(const QString& text)
{
    FUi->Memo1->setPlainText(text);
}
