#include "app/TFrmOptions.h"

#include "app/TSoftwareOptions.h"
#include "machine/TZPM_Machine.h"
#include "model/TextUtils.h"
#include "ui_TFrmOptions.h"

#include <QEvent>
#include <QFileDialog>
#include <QStandardPaths>
#include <array>

namespace {

// Firmware from which the machine reports and takes its converter speed, and after which it
// switches its unit system.
constexpr double ADSpeedFirmware = 5.47;
constexpr double UnitsFirmware = 5.39;

}  // namespace

TFrmOptions::TFrmOptions(TSoftwareOptions* options, TZPM_Machine* link, QWidget* parent)
    : QDialog(parent), FUi(std::make_unique<Ui::TFrmOptions>()), FOptions(options), FLink(link)
{
    FUi->setupUi(this);
    setModal(true);
    FolderChooser = [this](const QString& start) {
        return QFileDialog::getExistingDirectory(this, QString(), start);
    };
    connect(FUi->Button1, &QPushButton::clicked, this, &TFrmOptions::Button1Click);
    connect(FUi->Button2, &QPushButton::clicked, this, &QDialog::reject);
    connect(FUi->eAtosaveFolderBtn, &QToolButton::clicked, this,
            [this] { eAtosaveFolderClickBtn(FUi->eAtosaveFolder); });
    connect(FUi->eExportFolderBtn, &QToolButton::clicked, this,
            [this] { eAtosaveFolderClickBtn(FUi->eExportFolder); });
    connect(FUi->cbStatsFormat, &QComboBox::currentIndexChanged, this,
            &TFrmOptions::updateSeparatorVisibility);
}

TFrmOptions::~TFrmOptions() = default;

QString TFrmOptions::DocumentsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QCheckBox* TFrmOptions::UserOption(int index) const
{
    const std::array<QCheckBox*, 6> items = {FUi->cbUserOption0, FUi->cbUserOption1, FUi->cbUserOption2,
                                             FUi->cbUserOption3, FUi->cbUserOption4, FUi->cbUserOption5};
    return index >= 0 && index < int(items.size()) ? items[std::size_t(index)] : nullptr;
}

void TFrmOptions::showEvent(QShowEvent* event)
{
    FormShow();
    QDialog::showEvent(event);
}

void TFrmOptions::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        FUi->retranslateUi(this);
    QDialog::changeEvent(event);
}

void TFrmOptions::updateSeparatorVisibility()
{
    const bool visible = FUi->cbStatsFormat->currentIndex() == 2;
    FUi->eDataSeparator->setVisible(visible);
    FUi->lblDataSeparator->setVisible(visible);
}

void TFrmOptions::FormShow()
{
    if (!FOptions)
        return;
    TSoftwareOptions& o = *FOptions;
    const double firmware = FLink ? FirmwareNumber(FLink->Firmware()) : 0;

    // 1. Converter speed: asked again, shown as last reported.
    const bool adcOffered = FLink && firmware >= ADSpeedFirmware;
    FUi->cbADCSpeed->setEnabled(adcOffered);
    if (adcOffered) {
        for (int i = 0; i < 4; ++i)
            FLink->ReadADSpeed();
        const double reported = FLink->ADSpeed();
        const int index = reported >= 0 && reported < FUi->cbADCSpeed->count() ? int(reported) : -1;
        FUi->cbADCSpeed->setCurrentIndex(index);
    }
    FShownADSpeed = FUi->cbADCSpeed->currentIndex();

    // 2. Return behaviour.
    FUi->cbReturn0->setChecked(FLink ? FLink->Autoreturn() : o.Autoreturn());
    FUi->cbReturn1->setChecked(FLink ? FLink->SoftwareReturn() : o.SoftwareReturn());

    // 3. File format: a format the group does not list leaves no choice checked.
    FUi->rbFileFormat0->setAutoExclusive(false);
    FUi->rbFileFormat0->setChecked(o.SavingMode() == 0);
    FUi->rbFileFormat0->setAutoExclusive(true);

    // 4. User options.
    const bool user[6] = {o.ShowPropmtAtStart(), o.ShowStopDia(), o.showFPS(),
                          o.ShowExcelOutput(),   o.ShowXLSReport(), o.ShowLegend()};
    for (int i = 0; i < 6; ++i)
        UserOption(i)->setChecked(user[i]);

    // 5. Automatic saving and the most curves a series file takes.
    FUi->cbAutosave->setChecked(o.AutoSave());
    FUi->eMaxCurves->setValue(o.MaxCurvesCount());

    // 6. Empty folders start at the documents folder (kept even when the dialog is cancelled).
    if (o.AutosaveFolder().isEmpty())
        o.setAutosaveFolder(DocumentsFolder());
    FUi->eAtosaveFolder->setText(o.AutosaveFolder());
    if (o.ExportFolder().isEmpty())
        o.setExportFolder(DocumentsFolder());
    FUi->eExportFolder->setText(o.ExportFolder());

    // 7. The statistics file after each test (written, then opened) and the jog speed.
    FUi->cbExportStats->setChecked(o.ShortXLSreport() == 1);
    FUi->cbOpenStats->setChecked(o.showShortXLSReport());
    FUi->eVo->setValue(o.V0());

    // 8. Unit system.
    FUi->cbUnits->setEnabled(FLink && firmware > UnitsFirmware);
    FUi->cbUnits->setCurrentIndex(FLink && FLink->EnglishUnits() ? 1 : 0);
    FShownUnits = FUi->cbUnits->currentIndex();

    // 9. Statistics format; the separator edit always holds the stored separator, so OK
    // never replaces it with a text the user did not see.
    FUi->cbStatsFormat->setCurrentIndex(o.StatsFileFmt() >= 0 && o.StatsFileFmt() < FUi->cbStatsFormat->count()
                                            ? o.StatsFileFmt()
                                            : -1);
    FUi->eDataSeparator->setText(o.StatsDataSeparator());
    updateSeparatorVisibility();

    // 10. The machine's own time stamps on the records.
    FUi->cbZIVTimer->setChecked(o.HWTimer());
}

void TFrmOptions::Button1Click()
{
    if (FOptions) {
        TSoftwareOptions& o = *FOptions;

        // 1, 2. Only what the machine offers and the user changed goes to the machine.
        if (FLink) {
            const int adc = FUi->cbADCSpeed->currentIndex();
            if (FUi->cbADCSpeed->isEnabled() && adc >= 0 && adc != FShownADSpeed)
                FLink->SetADSpeed(adc);
            const int units = FUi->cbUnits->currentIndex();
            if (FUi->cbUnits->isEnabled() && units >= 0 && units != FShownUnits)
                FLink->SwitchUnits(units == 0 ? "M" : "I");
        }

        // 3. An emptied separator keeps the stored one: the statistics file needs one.
        o.setV0(FUi->eVo->value());
        o.setMaxCurvesCount(FUi->eMaxCurves->value());
        if (!FUi->eDataSeparator->text().isEmpty())
            o.setStatsDataSeparator(FUi->eDataSeparator->text());

        // 4. Automatic saving; the return behaviour also goes to the machine link, which holds it.
        o.setAutoSave(FUi->cbAutosave->isChecked());
        o.setAutoreturn(FUi->cbReturn0->isChecked());
        o.setSoftwareReturn(FUi->cbReturn1->isChecked());
        if (FLink) {
            FLink->setAutoreturn(FUi->cbReturn0->isChecked());
            FLink->setSoftwareReturn(FUi->cbReturn1->isChecked());
        }

        // 5. User options.
        o.setShowPropmtAtStart(UserOption(0)->isChecked());
        o.setShowStopDia(UserOption(1)->isChecked());
        o.setshowFPS(UserOption(2)->isChecked());
        o.setShowExcelOutput(UserOption(3)->isChecked());
        o.setShowXLSReport(UserOption(4)->isChecked());
        o.setShowLegend(UserOption(5)->isChecked());

        // 6. The statistics file after each test: whether it is written and opened.
        o.setshowShortXLSReport(FUi->cbOpenStats->isChecked());
        o.setShortXLSreport(FUi->cbExportStats->isChecked() ? 1 : 0);

        // 7. With no choice checked (a format the group does not list) the format stays.
        if (FUi->rbFileFormat0->isChecked())
            o.SetSavingFormat(0);

        // 8. Statistics format; with none chosen the stored one stays.
        if (FUi->cbStatsFormat->currentIndex() >= 0)
            o.setStatsFileFmt(FUi->cbStatsFormat->currentIndex());
        updateSeparatorVisibility();

        // 9. The machine is told only when the time-stamp mode changes.
        const bool hwTimer = FUi->cbZIVTimer->isChecked();
        o.setHWTimer(hwTimer);
        if (FLink && FLink->HWTimeStampActive() != hwTimer)
            FLink->SetHWTimeStampActive(hwTimer);
    }
    accept();
}

void TFrmOptions::eAtosaveFolderClickBtn(QLineEdit* edit)
{
    if (!FOptions || !edit || !FolderChooser)
        return;
    const bool exportFolder = edit->objectName() == QLatin1String("eExportFolder");
    const QString start = exportFolder ? FOptions->ExportFolder() : FOptions->AutosaveFolder();
    const QString chosen = FolderChooser(start);
    if (chosen.isEmpty())
        return;
    edit->setText(chosen);
    if (exportFolder)
        FOptions->setExportFolder(chosen);
    else
        FOptions->setAutosaveFolder(chosen);
}
