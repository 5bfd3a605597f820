/*
 * Builds the window for a cyclic hysteresis test on top of TTestWindowBase and adds edits for the
 * cycle count, the pause and the hysteresis force, plus a "Compression" box. When a machine is
 * attached, SendParameters sends the base set-points and then the pause and the repetition count.
 * SetPoints decides which set-points go out and with what sign. UpdateTestSeq reads the firmware
 * number on each call; that number alone enables the hysteresis-force edit and adds its set-point.
 * The run starts through FRun.startCycles, and the settings are stored in the section TEST.
 */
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
#include <limits>

namespace {

// The first firmware that takes the hysteresis force.
constexpr double kHysteresisForceFirmware = 5.28;

} // namespace

namespace {

// No breaking force in a cyclic test; the chart's "invert" boxes, checked until a file says.
TestWindowFrame hysteresisFrame()
{
    TestWindowFrame frame;
    frame.MachineEdits = MachineEdit::Speed | MachineEdit::Way | MachineEdit::MaxLoad | MachineEdit::Preload;
    frame.InvertBoxes = true;
    return frame;
}

// kMaxCycles bounds the cycle edit. kMaxPause bounds the pause edit and also the pause value read
// back from a settings file.
constexpr double kMaxCycles = 9999;
constexpr double kMaxPause = 11000000;

}  // namespace

THys1TestForm::THys1TestForm(const TestWindowContext& context, QWidget* parent)
    : TTestWindowBase(context, parent, hysteresisFrame()), FUi(std::make_unique<Ui::THys1TestForm>())
{
    setObjectName(QStringLiteral("THys1TestForm"));
    // setupUi builds the generated rows into this plain widget. FForm keeps the widget so
    // RetranslateTexts can retranslate it later, and AddMachineRows hands it to the base layout.
    auto* own = new QWidget;
    FUi->setupUi(own);
    FForm = own;
    AddMachineRows(own);
    // The generated edits are copied to public members, so other code reaches them without knowing
    // the Ui type.
    FICycle = FUi->FICycle;
    FITime = FUi->FITime;
    FHys = FUi->FHys;
    FICycle->setLabel(FUi->lblFICycle);
    FITime->setLabel(FUi->lblFITime);
    FHys->setLabel(FUi->lblFHys);
    for (NumberEdit* edit : {FICycle, FITime, FHys})
        edit->setPrecision(4);
    // The machine takes whole, non-negative counts and seconds.
    FICycle->setRange(0, kMaxCycles);
    // The box "Compression" gives way and forces their sign.
    for (NumberEdit* edit : {FIWay, FIFl, FHys})
        edit->setRange(0, std::numeric_limits<double>::max());
    // The pause edit accepts 0..kMaxPause; the settings reader applies the same bound.
    FITime->setRange(0, kMaxPause);
    // The edit stays disabled until UpdateTestSeq finds firmware at or above
    // kHysteresisForceFirmware.
    FHys->setEnabled(false);

    // The "Options" group is built by hand because the generated form does not hold it. The
    // stretch added after it keeps the groups packed at the top.
    AdvGroupBox3 = new QGroupBox;
    AdvGroupBox3->setObjectName(QStringLiteral("AdvGroupBox3"));
    auto* options = new QVBoxLayout(AdvGroupBox3);
    CBCmp = new QCheckBox;
    CBCmp->setObjectName(QStringLiteral("CBCmp"));
    options->addWidget(CBCmp);
    SettingsLayout()->addWidget(AdvGroupBox3);
    SettingsLayout()->addStretch(1);
    // This call must come after AdvGroupBox3 and CBCmp exist, because RetranslateTexts sets their
    // texts.
    RetranslateTexts();

    SetChartLists({QStringLiteral("Displacement [mm]"), QStringLiteral("Strain [%]"), QStringLiteral("Time [sec]")});
}

THys1TestForm::~THys1TestForm() = default;

// Retranslates the generated rows through FForm, then the two widgets made by hand, which
// retranslateUi does not know.
void THys1TestForm::RetranslateTexts()
{
    FUi->retranslateUi(FForm);
    AdvGroupBox3->setTitle(tr("Options"));
    CBCmp->setText(tr("Compression"));
}

void THys1TestForm::MachineAttached()
{
    // The set-points go out first. The sample then takes the machine's English-units flag before
    // the sample list is refilled, so the list reflects those units.
    SendParameters();
    FTestSample->setEnglishUnits(FMachine->EnglishUnits());
    FillSampleList();
}

bool THys1TestForm::HysteresisForceAllowed() const
{
    // FHWVersion stays 0.0 until UpdateTestSeq runs with a machine, so without one the check is
    // false. With firmware 5.27 it is false; with 5.28 it is true.
    return FHWVersion >= kHysteresisForceFirmware;
}

QList<SetPointSend> THys1TestForm::SetPoints() const
{
    // The box "Compression" gives way and forces their sign.
    const double s = CBCmp->isChecked() ? -1.0 : 1.0;
    QList<SetPointSend> points{{SetPoint::Preload, FIF0},
                               {SetPoint::Speed, FISpeed},
                               {SetPoint::Way, FIWay, s},
                               {SetPoint::Force, FIFl, s}};
    // ForceHys is appended last and only for capable firmware, so older firmware receives four
    // set-points.
    if (HysteresisForceAllowed())
        points << SetPointSend{SetPoint::ForceHys, FHys, s};
    return points;
}

void THys1TestForm::SendParameters()
{
    // Without a machine nothing is sent, including the base set-points.
    if (!FMachine)
        return;
    TTestWindowBase::SendParameters();
    // Sent with the start command.
    FMachine->setHysteresisPause(truncToIntClamped(TextToFloat(FITime->text())));
    FMachine->setHysteresisRepTimes(truncToIntClamped(TextToFloat(FICycle->text())));
}

void THys1TestForm::UpdateTestSeq()
{
    // Without a machine the last firmware number is kept, so the enabled state of FHys does not
    // change.
    if (FMachine)
        FHWVersion = FirmwareNumber(FMachine->Firmware());
    FHys->setEnabled(HysteresisForceAllowed());
    TTestWindowBase::UpdateTestSeq();
}

bool THys1TestForm::StartMachineRun()
{
    // A single command makes the machine run all the cycles. Its result is passed back to the
    // caller.
    return FRun.startCycles();
}

int THys1TestForm::getProgressBarValue()
{
    const double way = EditNumber(FIWay);
    // A zero position or a zero way gives 0 and avoids the division. With position -7.5 and way 15
    // the bar shows round(|-0.5| * 100) = 50.
    if (!FMachine || FMachine->CurrentPosition() == 0 || way == 0)
        return 0;
    // The magnitude, so a tension test shows its progress as a compression test does.
    return roundToIntClamped(std::abs(FMachine->CurrentPosition() / way) * 100.0);
}

QList<SummaryItem> THys1TestForm::SummaryItems() const
{
    const TUnitCaptions& u = UnitCaptions();
    // Way and force carry the machine's unit captions, the pause is in seconds, and the cycle
    // count has no unit.
    return {SummaryItem{QStringLiteral("Fmax: "), FIFl, QStringLiteral(" ") + u.ForceUnit},
            SummaryItem{QStringLiteral("Xmax: "), FIWay, QStringLiteral(" ") + u.LengthUnit},
            SummaryItem{QStringLiteral("t: "), FITime, QStringLiteral(" sec. ")},
            SummaryItem{QStringLiteral("n: "), FICycle, QString()}};
}

QList<SettingsKey> THys1TestForm::SettingsKeys() const
{
    const QString t = QStringLiteral("TEST");
    NumberEdit* time = FITime;
    // The pause is read as an integer and kept only within 0..kMaxPause; -5 or 12000000 both
    // become 0. It is written back as the truncated integer of the edit's text.
    const SettingsKey pause{t, QStringLiteral("Time"),
                            [time](const IniFile& ini, const SettingsKey& self) {
                                const int v = ini.ReadInteger(self.Section, self.Key, 0);
                                time->setText(QString::number(v >= 0 && v <= kMaxPause ? v : 0));
                            },
                            [time](IniFile& ini, const SettingsKey& self) {
                                ini.WriteInteger(self.Section, self.Key, truncToIntClamped(TextToFloat(time->text())));
                            }};
    // Defaults are speed 100, force 100, hysteresis force 0, preload 0, way 15 and 0 cycles. The
    // sample keys and the project keys follow this list.
    return QList<SettingsKey>{SetPointKey(FISpeed, t, QStringLiteral("SPEED"), QStringLiteral("100")),
                              SetPointKey(FIFl, t, QStringLiteral("FORCE"), QStringLiteral("100")),
                              SetPointKey(FHys, t, QStringLiteral("FORCEH"), QStringLiteral("0")),
                              SetPointKey(FIF0, t, QStringLiteral("F0"), QStringLiteral("0")),
                              SetPointKey(FIWay, t, QStringLiteral("WAY"), QStringLiteral("15")),
                              NumberKey(FICycle, t, QStringLiteral("Cycle"), QStringLiteral("0")),
                              pause,
                              CheckKey(CBCmp, t, QStringLiteral("COMRESSION"), false),
                              CheckKey(CBInvY, t, QStringLiteral("Yinv"), false),
                              CheckKey(CBInvX, t, QStringLiteral("Xinv"), false)}
           + SampleKeys()
           + ProjectKeys({QStringLiteral("PARTNO"), QStringLiteral("ORDERNO"), QStringLiteral("METHOD"),
                          QStringLiteral("TESTER"), QStringLiteral("CUSTOMER")});
}

QString THys1TestForm::DefaultBottomList(const QString& lang) const
{
    // The middle language takes the base window's default list; the other two get the way/time
    // list defined here.
    return ByLanguage(lang, QStringLiteral("Way [mm];Way [mm*]; Way [%];Time[sec]"),
                      TTestWindowBase::DefaultBottomList(lang),
                      QStringLiteral("Weg [mm];Weg[mm*];Weg [%];Zeit[sec]"));
}
