#include "testtypes/hysteresis/THys1TestForm.h"

#include "machine/TZPM_Machine.h"
#include "model/Rounding.h"
#include "model/TSample.h"
#include "model/TSeriesManagerExt.h"
#include "model/TextUtils.h"
#include "model/UnitCaptions.h"
#include "platform/IniFile.h"
#include "platform/widgets/NumberEdit.h"

#include "ui_THys1TestForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The first firmware that takes the hysteresis force.
constexpr double kHysteresisForceFirmware = 5.28;

} // namespace

THys1TestForm::THys1TestForm(const TestWindowContext& context, QWidget* parent)
    : TTestWindowBase(context, parent), FUi(std::make_unique<Ui::THys1TestForm>())
{
    setObjectName(QStringLiteral("THys1TestForm"));
    // No breaking force in a cyclic test.
    FIDelta->hide();
    if (FIDelta->Label())
        FIDelta->Label()->hide();
    Button1->hide();

    auto* own = new QWidget;
    FUi->setupUi(own);
    if (auto* grid = qobject_cast<QGridLayout*>(GroupBox1->layout()))
        grid->addWidget(own, 4, 0, 2, 2);
    FICycle = FUi->FICycle;
    FITime = FUi->FITime;
    FHys = FUi->FHys;
    FICycle->setLabel(FUi->lblFICycle);
    FITime->setLabel(FUi->lblFITime);
    FHys->setLabel(FUi->lblFHys);
    for (NumberEdit* edit : {FICycle, FITime, FHys})
        edit->setPrecision(4);
    FHys->setEnabled(false);

    AdvGroupBox3 = new QGroupBox(tr("Options"));
    AdvGroupBox3->setObjectName(QStringLiteral("AdvGroupBox3"));
    auto* options = new QVBoxLayout(AdvGroupBox3);
    CBCmp = new QCheckBox(tr("Compression"));
    CBCmp->setObjectName(QStringLiteral("CBCmp"));
    options->addWidget(CBCmp);
    SettingsLayout()->addWidget(AdvGroupBox3);
    SettingsLayout()->addStretch(1);

    SetChartLists({QStringLiteral("Displacement [mm]"), QStringLiteral("Strain [%]"), QStringLiteral("Time [sec]")});
    AddInvertBoxes(CBInvY, CBInvX);
}

THys1TestForm::~THys1TestForm() = default;

void THys1TestForm::MachineAttached()
{
    SendParameters();
    FTestSample->setEnglishUnits(FMachine->EnglishUnits());
    FillSampleList();
}

bool THys1TestForm::InvertX() const
{
    return CBInvX->isChecked();
}

bool THys1TestForm::InvertY() const
{
    return CBInvY->isChecked();
}

bool THys1TestForm::HysteresisForceAllowed() const
{
    return FHWVersion >= kHysteresisForceFirmware;
}

void THys1TestForm::SendParameters()
{
    if (!FMachine)
        return;
    const double s = CBCmp->isChecked() ? -1.0 : 1.0;
    FMachine->SetConstantForceMode(false);
    FMachine->SendPreforce(TextToFloat(FIF0->text()));
    FMachine->SendSpeed(TextToFloat(FISpeed->text()));
    FMachine->SendWay(TextToFloat(FIWay->text()) * s);
    FMachine->SendForce(TextToFloat(FIFl->text()) * s);
    if (HysteresisForceAllowed())
        FMachine->SendForceHys(TextToFloat(FHys->text()) * s);
    // Sent with the start command.
    FMachine->setHysteresisPause(int(std::trunc(TextToFloat(FITime->text()))));
    FMachine->setHysteresisRepTimes(int(std::trunc(TextToFloat(FICycle->text()))));
}

void THys1TestForm::UpdateTestSeq()
{
    if (FMachine)
        FHWVersion = FirmwareNumber(FMachine->Firmware());
    FHys->setEnabled(HysteresisForceAllowed());
    TTestWindowBase::UpdateTestSeq();
}

void THys1TestForm::StartTest()
{
    // Only an idle machine starts: a second start while the cycles run would begin a second
    // curve (the cyclic run does not mark the machine as running, its test does).
    if (!FMachine || FMachine->MachineStatus() != TZPM_Machine::StatusIdle || FMachine->TestInProgress()
        || !CheckSample())
        return;
    SendParameters();
    CreateSeries();
    FUnLock = true;
    FMachine->SetConstantForceMode(false);
    FMachine->setIsTestFinished(false);
    FMachine->StartHysteresisTest();
}

void THys1TestForm::TestDataReady(TZPM_Machine* sender)
{
    // Measurements with the gate open but no curve (deleted during the run) stop the machine.
    if (FUnLock && FMachine && (!Series() || Series()->SeriesCount() == 0)) {
        FMachine->stop();
        return;
    }
    TTestWindowBase::TestDataReady(sender);
}

void THys1TestForm::PrintReport()
{
    ShowRowReport();
}

int THys1TestForm::getProgressBarValue()
{
    const double way = TextToFloat(FIWay->text());
    if (!FMachine || FMachine->CurrentPosition() == 0 || way == 0)
        return 0;
    // The magnitude, so a tension test shows its progress as a compression test does.
    return roundToIntClamped(std::abs(FMachine->CurrentPosition() / way) * 100.0);
}

QString THys1TestForm::GetParametersString()
{
    const TUnitCaptions& u = UnitCaptions();
    const QString sep = QStringLiteral(";");
    return windowTitle() + sep + QStringLiteral("Fmax: ") + FIFl->text() + QLatin1Char(' ') + u.ForceUnit + sep
           + QStringLiteral("Xmax: ") + FIWay->text() + QLatin1Char(' ') + u.LengthUnit + sep
           + QStringLiteral("t: ") + FITime->text() + QStringLiteral(" sec. ") + sep + QStringLiteral("n: ")
           + FICycle->text() + sep;
}

QList<SettingsKey> THys1TestForm::SettingsKeys() const
{
    const QString t = QStringLiteral("TEST");
    const QString p = QStringLiteral("PROJECT");
    return {SettingsKey{FISpeed, t, QStringLiteral("SPEED"), QStringLiteral("100"), true, true},
            SettingsKey{FIFl, t, QStringLiteral("FORCE"), QStringLiteral("100"), true, true},
            SettingsKey{FHys, t, QStringLiteral("FORCEH"), QStringLiteral("0"), true, true},
            SettingsKey{FIF0, t, QStringLiteral("F0"), QStringLiteral("0"), true, true},
            SettingsKey{FIWay, t, QStringLiteral("WAY"), QStringLiteral("15"), true, true},
            SettingsKey{FICycle, t, QStringLiteral("Cycle"), QStringLiteral("0")},
            SettingsKey{EPartNo, p, QStringLiteral("PARTNO"), QString()},
            SettingsKey{EOrderNo, p, QStringLiteral("ORDERNO"), QString()},
            SettingsKey{EMethod, p, QStringLiteral("METHOD"), QString()},
            SettingsKey{ETester, p, QStringLiteral("TESTER"), QString()},
            SettingsKey{ECustomer, p, QStringLiteral("CUSTOMER"), QString()}};
}

void THys1TestForm::LoadOwnSettings(const IniFile& ini)
{
    const QString t = QStringLiteral("TEST");
    FITime->setText(QString::number(ini.ReadInteger(t, QStringLiteral("Time"), 0)));
    CBCmp->setChecked(ini.ReadBool(t, QStringLiteral("COMRESSION"), false));
    CBInvY->setChecked(ini.ReadBool(t, QStringLiteral("Yinv"), false));
    CBInvX->setChecked(ini.ReadBool(t, QStringLiteral("Xinv"), false));
}

void THys1TestForm::SaveOwnSettings(IniFile& ini)
{
    const QString t = QStringLiteral("TEST");
    ini.WriteInteger(t, QStringLiteral("Time"), int(std::trunc(TextToFloat(FITime->text()))));
    ini.WriteBool(t, QStringLiteral("COMRESSION"), CBCmp->isChecked());
    ini.WriteBool(t, QStringLiteral("Yinv"), CBInvY->isChecked());
    ini.WriteBool(t, QStringLiteral("Xinv"), CBInvX->isChecked());
}

QString THys1TestForm::DefaultBottomList(const QString& lang) const
{
    return ByLanguage(lang, QStringLiteral("Way [mm];Way [mm*]; Way [%];Time[sec]"),
                      TTestWindowBase::DefaultBottomList(lang),
                      QStringLiteral("Weg [mm];Weg[mm*];Weg [%];Zeit[sec]"));
}
