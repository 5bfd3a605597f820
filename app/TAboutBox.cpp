#include "app/TAboutBox.h"

#include "machine/TZPM_Machine.h"
#include "model/ResourceStrings.h"
#include "model/UnitCaptions.h"
#include "platform/DisplayNumbers.h"

#include "ui_TAboutBox.h"

#include <QActionGroup>
#include <QMenuBar>

TAboutBox::TAboutBox(const TZPM_Machine* machine, QWidget* parent)
    : QDialog(parent), FUi(std::make_unique<Ui::TAboutBox>()), FMachine(machine)
{
    FUi->setupUi(this);
    auto* menuBar = new QMenuBar(this);
    FLanguageMenu = menuBar->addMenu(tr("Language"));
    layout()->setMenuBar(menuBar);
    setFixedSize(sizeHint());

    connect(FUi->OKButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(FUi->bHardwareStatus, &QPushButton::clicked, this, [this] {
        FHardwareStatus = true;
        accept();
    });
    FormShow();
}

TAboutBox::~TAboutBox() = default;

void TAboutBox::setLanguages(const QStringList& names, const QString& current,
                             std::function<void(const QString&)> choose)
{
    FLanguageMenu->clear();
    auto* group = new QActionGroup(FLanguageMenu);
    for (const QString& name : names) {
        QAction* action = FLanguageMenu->addAction(name);
        action->setCheckable(true);
        action->setChecked(name == current);
        group->addAction(action);
        connect(action, &QAction::triggered, this, [choose, name] {
            if (choose)
                choose(name);
        });
    }
}

void TAboutBox::FormShow()
{
    FUi->lblTimestamp->setVisible(FMachine && FMachine->HWTimeStampActive());
    FUi->ProductName->setText(QStringLiteral("QUMBO-2024 "));
    FUi->Version->setText(QStringLiteral(" 1.4.24.68 (03.2024)"));
    if (FMachine) {
        FUi->Firmware->setText(FMachine->Firmware());
        FUi->NominalLoad->setText(DisplayNumber(FMachine->LoadcellNominalLoad())
                                  + UnitCaptions().ForceUnit);
        FUi->Units->setText(FMachine->EnglishUnits() ? rsEnglish() : rsMetric());
    }
}

void TAboutBox::showEvent(QShowEvent* event)
{
    FormShow();
    QDialog::showEvent(event);
}
