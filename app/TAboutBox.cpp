/*
 * Builds the About dialog: the constructor loads the form, adds a menu bar holding an empty
 * "Language" menu, translates the texts and wires the two buttons. FormShow fills product, version
 * and the machine fields; it runs at construction, after every retranslation and on every showing.
 * A LanguageChange event retranslates the box and refits its fixed size to the new texts.
 */
#include "app/TAboutBox.h"

#include "machine/TZPM_Machine.h"
#include "model/ResourceStrings.h"
#include "model/UnitCaptions.h"
#include "platform/DisplayNumbers.h"

#include "ui_TAboutBox.h"

#include <QActionGroup>
#include <QEvent>
#include <QMenuBar>

TAboutBox::TAboutBox(const TZPM_Machine* machine, QWidget* parent)
    : QDialog(parent), FUi(std::make_unique<Ui::TAboutBox>()), FMachine(machine)
{
    FUi->setupUi(this);
    auto* menuBar = new QMenuBar(this);
    FLanguageMenu = menuBar->addMenu(QString());
    // Set as the layout's menu bar, so the menu sits above the form rather than inside it.
    layout()->setMenuBar(menuBar);
    retranslate();

    connect(FUi->OKButton, &QPushButton::clicked, this, &QDialog::accept);
    // The flag is set before accept(), so a caller reading HardwareStatusRequested() after exec()
    // already sees it.
    connect(FUi->bHardwareStatus, &QPushButton::clicked, this, [this] {
        FHardwareStatus = true;
        accept();
    });
    FormShow();
}

TAboutBox::~TAboutBox() = default;

void TAboutBox::setLanguages(const QStringList& codes, const QString& current,
                             std::function<void(const QString&)> choose,
                             const std::function<QString(const QString&)>& label)
{
    FLanguageMenu->clear();
    // The group makes the entries exclusive, so choosing one unticks the others.
    auto* group = new QActionGroup(FLanguageMenu);
    for (const QString& code : codes) {
        QAction* action = FLanguageMenu->addAction(label ? label(code) : code);
        action->setCheckable(true);
        action->setChecked(code == current);
        group->addAction(action);
        // choose is copied into each lambda, so it outlives this call; an empty choose makes the
        // entry do nothing.
        connect(action, &QAction::triggered, this, [choose, code] {
            if (choose)
                choose(code);
        });
    }
}

void TAboutBox::retranslate()
{
    FUi->retranslateUi(this);
    FLanguageMenu->setTitle(tr("Language"));
    FormShow();
    // The box keeps a fixed size, fitted to the texts of the language it shows.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    adjustSize();
    setFixedSize(sizeHint());
}

void TAboutBox::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void TAboutBox::FormShow()
{
    FUi->lblTimestamp->setVisible(FMachine && FMachine->HWTimeStampActive());
    FUi->ProductName->setText(QStringLiteral("QUMBO-2024 "));
    FUi->Version->setText(QStringLiteral(" 1.4.24.68 (03.2024)"));
    // Without a machine, these fields keep whatever the form already shows.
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
