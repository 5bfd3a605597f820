/*
 * A tool-window progress dialog whose bar runs from 0 to 100 and recolours its chunk through a
 * style sheet on every change of value.
 */
#include "app/TfrmProgress1.h"

#include "ui_TfrmProgress1.h"

#include <QProgressBar>

TfrmProgress1::TfrmProgress1(QWidget* parent)
    : QDialog(parent), FUi(std::make_unique<Ui::TfrmProgress1>())
{
    FUi->setupUi(this);
    setWindowFlag(Qt::Tool);
    FUi->PBar1->setRange(0, 100);
    FUi->PBar1->setValue(0);
    connect(FUi->PBar1, &QProgressBar::valueChanged, this, &TfrmProgress1::updateColor);
    // setValue(0) ran before the connection was made, so the start colour is applied by hand.
    updateColor(0);
}

TfrmProgress1::~TfrmProgress1() = default;

QProgressBar* TfrmProgress1::PBar1() const
{
    return FUi->PBar1;
}

QColor TfrmProgress1::BarColor(int position)
{
    // For example, 95 gives red, 75 gives amber and 69 gives green.
    if (position >= 90)
        return QColor(200, 40, 40);
    if (position >= 70)
        return QColor(230, 160, 20);
    return QColor(40, 160, 60);
}

void TfrmProgress1::updateColor(int position)
{
    FUi->PBar1->setStyleSheet(QStringLiteral("QProgressBar::chunk { background-color: %1; }")
                                  .arg(BarColor(position).name()));
}
