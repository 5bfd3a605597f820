#include "testtypes/constantforce/TForceRegTestForm.h"

#include "machine/TZPM_Machine.h"
#include "model/Rounding.h"
#include "model/TInfoCenter.h"
#include "model/TLineSeriesEXT.h"
#include "model/TSample.h"
#include "model/TSeriesManagerExt.h"
#include "model/TZMachine.h"
#include "model/TZTestingSettings.h"
#include "model/TextUtils.h"
#include "model/UnitCaptions.h"
#include "platform/DisplayNumbers.h"
#include "platform/IniFile.h"
#include "platform/Prompts.h"
#include "platform/widgets/NumberEdit.h"

#include "ui_TForceRegTestForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr double kMaxHoldingTime = 11000000.0;
constexpr int kDefaultHardness = 5;
constexpr double kDefaultHoldingTime = 1.0;

} // namespace

TForceRegTestForm::TForceRegTestForm(const TestWindowContext& context, QWidget* parent)
    : TTestWindowBase(context, parent, TestWindowFrame{.MachineEdits = false, .SampleList = true}),
      FUi(std::make_unique<Ui::TForceRegTestForm>())
{
    setObjectName(QStringLiteral("TForceRegTestForm"));
    auto* own = new QWidget;
    FUi->setupUi(own);
    // The hold's edits belong to the group "Machine", between the load and "Update".
    if (auto* grid = qobject_cast<QGridLayout*>(GroupBox1->layout()))
        grid->addWidget(own, 4, 0, 1, 2);
    FITime = FUi->FITime;
    FISP = FUi->FISP;
    eHardness = FUi->eHardness;
    eF0 = FUi->eF0;
    eV0 = FUi->eV0;
    FITime->setLabel(FUi->lblFITime);
    FISP->setLabel(FUi->lblFISP);
    eF0->setLabel(FUi->lblF0);
    eV0->setLabel(FUi->lblV0);
    for (NumberEdit* edit : {FITime, FISP})
        edit->setPrecision(4);
    eF0->setPrecision(1);
    eV0->setPrecision(1);
    if (FIFl->Label())
        FIFl->Label()->setText(tr("Load [N]"));

    CBComp = new QCheckBox(tr("Compression"));
    CBComp->setObjectName(QStringLiteral("CBComp"));
    SettingsLayout()->addWidget(CBComp);
    SettingsLayout()->addStretch(1);

    SetChartLists({QStringLiteral("Displacement [mm]"), QStringLiteral("Displacement [in.]"),
                   QStringLiteral("Strain [%]"), QStringLiteral("Time [sec]")});
    AddInvertBoxes(CBInvY, CBInvX);

    connect(CBComp, &QCheckBox::clicked, this, &TForceRegTestForm::CBCompClick);
    connect(FIFl, &QLineEdit::editingFinished, this, &TForceRegTestForm::FIFlValueValidate);
    connect(FISP, &QLineEdit::editingFinished, this, &TForceRegTestForm::FIFlValueValidate);
}

TForceRegTestForm::~TForceRegTestForm() = default;

void TForceRegTestForm::MachineAttached()
{
    // The window's time base is the program's stopwatch.
    FMachine->SetHWTimeStampActive(false);
    FTestSample->setEnglishUnits(FMachine->EnglishUnits());
    FillSampleList();
}

double TForceRegTestForm::SignFactor() const
{
    return CBComp->isChecked() ? -1.0 : 1.0;
}

bool TForceRegTestForm::InvertX() const
{
    return CBInvX->isChecked();
}

bool TForceRegTestForm::InvertY() const
{
    return CBInvY->isChecked();
}

// --- sequence --------------------------------------------------------------------------------

void TForceRegTestForm::StartTest()
{
    // Only an idle machine and an idle sequence start: offline nothing would be sent, and a
    // running sequence is not restarted behind the user's back.
    if (!FMachine || FMachine->MachineStatus() != TZPM_Machine::StatusIdle || FTestStep != StepIdle
        || !CheckSample())
        return;
    const double time = TextToFloat(FITime->text());
    if (time < 0 || time > kMaxHoldingTime) {
        const QString text = tr("The holding time must lie between 0 and 11 000 000 seconds.");
        if (Context().Messages)
            Context().Messages->inform(tr("Error"), text, PromptIcon::Error);
        return;
    }
    // Without a force limit or a speed the approach would never end: the test begins with
    // the hold.
    const bool approach = TextToFloat(eF0->text()) != 0 && TextToFloat(eV0->text()) != 0;
    FTestStep = approach ? StepApproach : StepHold;
    FHoldSent = false;
    FUnLock = false;
}

void TForceRegTestForm::StopTest()
{
    FTestStep = StepStop;
}

void TForceRegTestForm::UpdateTestSeq()
{
    ExecuteTestStep();
}

void TForceRegTestForm::ExecuteTestStep()
{
    if (!FMachine)
        return;
    const double c = SignFactor();
    switch (FTestStep) {
    case StepStop:
        FMachine->stop();
        FTestStep = StepIdle;
        FHoldSent = false;
        FUnLock = false;
        FMachine->returnTo0();
        break;
    case StepApproach:
        // The approach records nothing, so its end must not run the automatic save: it is
        // seen here on the tick instead of through the window's end-of-test handler.
        FMachine->setEOT_UnitFlag(false);
        FMachine->setIsTestFinished(false);
        FMachine->SetConstantForceMode(false);
        FMachine->SendSpeed(TextToFloat(eV0->text()));
        FMachine->SendWay(300.0 * c);
        FMachine->SendForce(TextToFloat(eF0->text()) * c);
        FMachine->SendPreforce(0);
        FMachine->SendDelta(1000);
        FMachine->start();
        FTestStep = StepApproaching;
        break;
    case StepApproaching:
        if (FMachine->IsTestFinished())
            AtEndOfTest(FMachine);
        break;
    case StepHold:
        if (!FHoldSent) {
            // The end of the hold runs the handler and the automatic save after it.
            FMachine->setEOT_UnitFlag(true);
            FMachine->SetConstantForceMode(true);
            const double way = std::abs(TextToFloat(FISP->text())) * c;
            FISP->setText(DisplayShortest(way));
            FMachine->SendWay(way);
            FMachine->SetCFHardness(eHardness->value());
            const double force = std::abs(TextToFloat(FIFl->text())) * c;
            FIFl->setText(DisplayShortest(force));
            FMachine->SendConstantForce(force);
            FMachine->SetCFTime(int(std::trunc(TextToFloat(FITime->text()))));
            // The machine takes the set-points before the start; the wait runs on the tick.
            FHoldSent = true;
            StartPause();
        }
        if (!PauseOver())
            break;
        FHoldSent = false;
        CreateSeries();
        FMachine->setIsTestFinished(false);
        FMachine->start();
        FUnLock = true;
        FTestStep = StepHolding;
        break;
    default:
        break;
    }
}

void TForceRegTestForm::AtEndOfTest(TZPM_Machine*)
{
    // In this order: the end of the approach leads to the hold, not to the stop.
    if (FTestStep == StepApproaching)
        FTestStep = StepHold;
    else if (FTestStep == StepHolding)
        FTestStep = StepStop;
}

void TForceRegTestForm::CloseTest()
{
    if (FMachine) {
        // The main window's end-of-test handling is back; this window's handler goes with it.
        FMachine->setEOT_MainFlag(true);
        FMachine->setEOT_UnitFlag(false);
    }
    FTestStep = StepIdle;
    FHoldSent = false;
    TTestWindowBase::CloseTest();
}

void TForceRegTestForm::PrintReport()
{
    ShowRowReport();
}

void TForceRegTestForm::CreateSeries()
{
    FCurrentTime = 0;
    if (FMachine)
        FMachine->TimerStart();
    if (!Series())
        return;
    Series()->CreateSeries(EPartNo->text(), 0);
    TLineSeriesEXT* curve = Series()->LastExtSeries();
    if (!curve)
        return;
    curve->setEnglishUnits(FMachine && FMachine->EnglishUnits());
    TZTestingSettings* settings = curve->InfoCenter()->TestingSettings();
    settings->setNotes(eNotes->text());
    curve->setSeriesName(EPartNo->text() + QLatin1Char('(') + QString::number(Series()->SeriesCount())
                         + QLatin1Char(')'));
    settings->setSpeed(0);
    settings->setPartNo(EPartNo->text());
    settings->setOrderNo(EOrderNo->text());
    settings->setTester(ETester->text());
    settings->setCustomer(ECustomer->text());
    settings->setPosLimit(TextToFloat(FISP->text()));
    settings->setStartTime(QDateTime::currentDateTime());
    settings->setFlimit(TextToFloat(FIFl->text()));
    settings->setMethod(EMethod->text());
    settings->setHardness(eHardness->value());
    curve->InfoCenter()->Machine()->setFirmware(FMachine ? FMachine->Firmware() : QString());
    if (TSample* sample = curve->InfoCenter()->Sample())
        FTestSample->copyTo(sample);
    Series()->UpdateExtList();
}

// --- direction -------------------------------------------------------------------------------

void TForceRegTestForm::CBCompClick()
{
    const double c = SignFactor();
    FISP->setText(DisplayShortest(std::abs(TextToFloat(FISP->text())) * c));
    FIFl->setText(DisplayShortest(std::abs(TextToFloat(FIFl->text())) * c));
}

void TForceRegTestForm::FIFlValueValidate()
{
    const bool compression = TextToFloat(FIFl->text()) < 0;
    CBComp->setChecked(compression);
    const double way = std::abs(TextToFloat(FISP->text()));
    FISP->setText(DisplayShortest(compression ? -way : way));
}

// --- texts -----------------------------------------------------------------------------------

void TForceRegTestForm::SetTestingParameters(const TTestSettings& settings)
{
    FIFl->setValue(settings.Fmax);
}

int TForceRegTestForm::getProgressBarValue()
{
    const double load = TextToFloat(FIFl->text());
    if (!FMachine || FMachine->CurrentPosition() == 0 || load == 0)
        return 0;
    return roundToIntClamped(std::abs(FMachine->CurrentForce() / load) * 100.0);
}

QString TForceRegTestForm::GetParametersString()
{
    const TUnitCaptions& u = UnitCaptions();
    const QString sep = QStringLiteral(";");
    return windowTitle() + sep + QStringLiteral("Fmax: ") + FIFl->text() + QLatin1Char(' ') + u.ForceUnit + sep
           + QStringLiteral("Xmax: ") + FISP->text() + QLatin1Char(' ') + u.LengthUnit + sep
           + QStringLiteral("t: ") + FITime->text() + QStringLiteral(" sec. ") + sep;
}

// --- settings --------------------------------------------------------------------------------

QList<SettingsKey> TForceRegTestForm::SettingsKeys() const
{
    const QString t = QStringLiteral("TEST");
    const QString p = QStringLiteral("PROJECT");
    // POS and Vo are written as the edits show them, so a displacement or a speed with
    // decimals comes back as it was.
    return {SettingsKey{FIFl, t, QStringLiteral("FORCE"), QStringLiteral("100"), true, true},
            SettingsKey{FISP, t, QStringLiteral("POS"), QStringLiteral("10"), true, true},
            SettingsKey{eV0, t, QStringLiteral("Vo"), QStringLiteral("0"), true, true},
            SettingsKey{eF0, t, QStringLiteral("Fo"), QStringLiteral("10"), true, true},
            SettingsKey{EPartNo, p, QStringLiteral("PROJECT NAME"), QString()},
            SettingsKey{EOrderNo, p, QStringLiteral("Series"), QString()},
            SettingsKey{EMethod, p, QStringLiteral("Method"), QString()},
            SettingsKey{ETester, p, QStringLiteral("Operator"), QString()},
            SettingsKey{ECustomer, p, QStringLiteral("Remark"), QString()}};
}

void TForceRegTestForm::LoadOwnSettings(const IniFile& ini)
{
    const QString t = QStringLiteral("TEST");
    const int hardness = ini.ReadInteger(t, QStringLiteral("HARDNESS"), kDefaultHardness);
    eHardness->setValue(hardness >= 0 && hardness <= 9 ? hardness : kDefaultHardness);
    const double time = ini.ReadFloat(t, QStringLiteral("TIME"), kDefaultHoldingTime);
    FITime->setText(DisplayShortest(time >= 0 && time <= kMaxHoldingTime ? std::trunc(time) : kDefaultHoldingTime));
}

void TForceRegTestForm::SaveOwnSettings(IniFile& ini)
{
    const QString t = QStringLiteral("TEST");
    ini.WriteInteger(t, QStringLiteral("HARDNESS"), eHardness->value());
    ini.WriteInteger(t, QStringLiteral("TIME"), int(std::trunc(TextToFloat(FITime->text()))));
}

QString TForceRegTestForm::DefaultBottomList(const QString& lang) const
{
    return ByLanguage(lang, QStringLiteral("Time[sec]"), QStringLiteral("Temps[sec]"),
                      QStringLiteral("Zeit[sec]"));
}
