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

#include <algorithm>
#include <cmath>

namespace {

constexpr double kMaxHoldingTime = 11000000.0;
constexpr double kMaxLoad = 999999.0;
constexpr double kMaxDisplacement = 9999.0;
constexpr int kDefaultHardness = 5;
constexpr double kDefaultHoldingTime = 1.0;

// Only the load edit of the frame's machine edits; the chart's "invert" boxes start clear,
// as a tension hold (the box "Compression" is clear at creation).
TestWindowFrame constantForceFrame()
{
    TestWindowFrame frame;
    frame.MachineEdits = MachineEdit::MaxLoad;
    frame.EndOfTest = EndOfTestRoute::WindowThenAutoSave;
    frame.InvertBoxes = true;
    frame.InvertBoxesChecked = false;
    // The window's time base is the program's stopwatch.
    frame.HardwareTimeStamps = false;
    return frame;
}

// The edit's number with a new sign; a value held behind the edit (a converted limit) stays
// whole.
void setSigned(NumberEdit* edit, double value)
{
    if (edit->HoldsValue())
        edit->setRoundedValue(value);
    else
        edit->setText(DisplayShortest(value));
}

} // namespace

TForceRegTestForm::TForceRegTestForm(const TestWindowContext& context, QWidget* parent)
    : TTestWindowBase(context, parent, constantForceFrame()), FUi(std::make_unique<Ui::TForceRegTestForm>())
{
    setObjectName(QStringLiteral("TForceRegTestForm"));
    auto* own = new QWidget;
    FUi->setupUi(own);
    FForm = own;
    // The hold's edits belong to the group "Machine", between the load and "Update".
    AddMachineRows(own);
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
    FIFl->setRange(-kMaxLoad, kMaxLoad);
    FISP->setRange(-kMaxDisplacement, kMaxDisplacement);
    FITime->setRange(0, kMaxHoldingTime);
    CBComp = new QCheckBox;
    CBComp->setObjectName(QStringLiteral("CBComp"));
    SettingsLayout()->addWidget(CBComp);
    SettingsLayout()->addStretch(1);
    RetranslateTexts();

    SetChartLists({QStringLiteral("Displacement [mm]"), QStringLiteral("Displacement [in.]"),
                   QStringLiteral("Strain [%]"), QStringLiteral("Time [sec]")});

    connect(CBComp, &QCheckBox::clicked, this, &TForceRegTestForm::CBCompClick);
    connect(CBComp, &QCheckBox::toggled, this, &TForceRegTestForm::followDirection);
    connect(FIFl, &QLineEdit::editingFinished, this, &TForceRegTestForm::FIFlValueValidate);
    connect(FISP, &QLineEdit::editingFinished, this, &TForceRegTestForm::FIFlValueValidate);
}

TForceRegTestForm::~TForceRegTestForm() = default;

void TForceRegTestForm::RetranslateTexts()
{
    FUi->retranslateUi(FForm);
    // The frame's "Maximal Load" is the load held here.
    if (FIFl->Label())
        FIFl->Label()->setText(tr("Load [N]"));
    CBComp->setText(tr("Compression"));
}

void TForceRegTestForm::MachineAttached()
{
    FTestSample->setEnglishUnits(FMachine->EnglishUnits());
    FillSampleList();
}

double TForceRegTestForm::SignFactor() const
{
    return CBComp->isChecked() ? -1.0 : 1.0;
}

void TForceRegTestForm::followDirection()
{
    CBInvY->setChecked(CBComp->isChecked());
    CBInvX->setChecked(CBComp->isChecked());
}

// --- sequence --------------------------------------------------------------------------------

std::vector<TestRun::Step> TForceRegTestForm::StartSteps()
{
    // Without a force limit or a speed the approach would never end: the test begins with
    // the hold.
    const bool approach = EditNumber(eF0) != 0 && EditNumber(eV0) != 0;
    FTestStep = approach ? StepApproach : StepHold;
    FUnLock = false;
    std::vector<TestRun::Step> steps;
    // The sequence runs from the 20 ms tick, one step per tick.
    steps.push_back(TestRun::nextTick());
    if (approach) {
        steps.push_back(TestRun::once([this] { sendApproach(); }));
        steps.push_back(TestRun::until([this] {
            if (FTestStep == StepApproaching && !FRun.finished())
                return false;
            FTestStep = StepHold;
            return true;
        }));
        // The tick that sees the end of the approach only moves on to the hold.
        steps.push_back(TestRun::nextTick());
    }
    steps.push_back(TestRun::once([this, approach] { sendHold(approach); }));
    // The machine takes the set-points before the start; the wait runs on the tick.
    steps.push_back(TestRun::pause(PauseMs()));
    steps.push_back(TestRun::once([this] {
        CreateSeries();
        FRun.startMachine(true);
        FUnLock = true;
        FTestStep = StepHolding;
    }));
    // The end of the hold (the window's handler) asks for the stop.
    steps.push_back(TestRun::until([this] { return FTestStep == StepStop; }));
    steps.push_back(TestRun::once([this] { FRun.stop(StopSteps()); }));
    return steps;
}

void TForceRegTestForm::sendApproach()
{
    const double c = SignFactor();
    FRun.constantForceMode(false);
    FMachine->SendSpeed(EditNumber(eV0));
    FMachine->SendWay(300.0 * c);
    FMachine->SendForce(EditNumber(eF0) * c);
    FMachine->SendPreforce(0);
    FMachine->SendDelta(1000);
    // The approach records nothing: its end goes to nobody.
    FRun.startMachine(false);
    FTestStep = StepApproaching;
}

void TForceRegTestForm::sendHold(bool afterApproach)
{
    const double c = SignFactor();
    if (!afterApproach) {
        // The limits the approach would have left: never those of an earlier window.
        FMachine->SendForce(EditNumber(eF0) * c);
        FMachine->SendPreforce(0);
        FMachine->SendDelta(1000);
    }
    FRun.constantForceMode(true);
    followDirection();
    const double way = std::abs(EditNumber(FISP)) * c;
    setSigned(FISP, way);
    FMachine->SendWay(way);
    FMachine->SetCFHardness(eHardness->value());
    const double force = std::abs(EditNumber(FIFl)) * c;
    setSigned(FIFl, force);
    FMachine->SendConstantForce(force);
    // Whole seconds inside the machine's range, whatever the edit was given meanwhile.
    FMachine->SetCFTime(std::clamp(truncToIntClamped(TextToFloat(FITime->text())), 0, int(kMaxHoldingTime)));
}

std::vector<TestRun::Step> TForceRegTestForm::StopSteps()
{
    return {TestRun::once([this] {
        FTestStep = StepIdle;
        FUnLock = false;
        // Asked only now: the stop has reached the machine.
        returnToStart();
    })};
}

void TForceRegTestForm::returnToStart()
{
    // The return question is asked from the event loop, not inside the 20 ms tick this step
    // runs in: a question open there would hold that timer, and with it every command and poll
    // to the machine, until it is answered. It also waits for a question already open.
    const auto back = [this] {
        // A new start that came first has the machine now.
        if (FMachine && FTestStep == StepIdle && !FRun.busy())
            FMachine->returnTo0();
    };
    if (Context().Messages)
        Context().Messages->FromEventLoop(this, back);
    else
        QMetaObject::invokeMethod(this, back, Qt::QueuedConnection);
}

void TForceRegTestForm::StopTest()
{
    FTestStep = StepStop;
    TTestWindowBase::StopTest();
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
    FTestStep = StepIdle;
    TTestWindowBase::CloseTest();
}

void TForceRegTestForm::FillNewCurve(TLineSeriesEXT& curve)
{
    TZTestingSettings* settings = curve.InfoCenter()->TestingSettings();
    settings->setPosLimit(MetricSetPoint(FISP));
    settings->setHardness(eHardness->value());
}

void TForceRegTestForm::LoadSettings(const QString& fileName)
{
    TTestWindowBase::LoadSettings(fileName);
    // The direction is not stored, the load's sign is: a saved compression hold must not come
    // back as a tension hold.
    FIFlValueValidate();
}

void TForceRegTestForm::SetUpExample(const ExampleTest& example)
{
    TTestWindowBase::SetUpExample(example);
    // Load and force limit beyond the curve: approach and hold play the whole curve.
    FIFl->setText(QStringLiteral("50"));
    eF0->setText(QStringLiteral("1000000"));
    eV0->setText(QStringLiteral("12.5"));
    FISP->setText(QStringLiteral("10"));
    CBComp->setChecked(false);
    followDirection();
}

// --- direction -------------------------------------------------------------------------------

void TForceRegTestForm::CBCompClick()
{
    const double c = SignFactor();
    setSigned(FISP, std::abs(EditNumber(FISP)) * c);
    setSigned(FIFl, std::abs(EditNumber(FIFl)) * c);
    followDirection();
}

void TForceRegTestForm::FIFlValueValidate()
{
    const bool compression = EditNumber(FIFl) < 0;
    CBComp->setChecked(compression);
    const double way = std::abs(EditNumber(FISP));
    setSigned(FISP, compression ? -way : way);
    followDirection();
}

// --- texts -----------------------------------------------------------------------------------

void TForceRegTestForm::SetTestingParameters(const TTestSettings& settings)
{
    SetMetricSetPoint(FIFl, settings.Fmax);
}

int TForceRegTestForm::getProgressBarValue()
{
    const double load = EditNumber(FIFl);
    if (!FMachine || FMachine->CurrentPosition() == 0 || load == 0)
        return 0;
    return roundToIntClamped(std::abs(FMachine->CurrentForce() / load) * 100.0);
}

QList<SummaryItem> TForceRegTestForm::SummaryItems() const
{
    const TUnitCaptions& u = UnitCaptions();
    return {SummaryItem{QStringLiteral("Fmax: "), FIFl, QStringLiteral(" ") + u.ForceUnit},
            SummaryItem{QStringLiteral("Xmax: "), FISP, QStringLiteral(" ") + u.LengthUnit},
            SummaryItem{QStringLiteral("t: "), FITime, QStringLiteral(" sec. ")}};
}

// --- settings --------------------------------------------------------------------------------

QList<SettingsKey> TForceRegTestForm::SettingsKeys() const
{
    const QString t = QStringLiteral("TEST");
    QSpinBox* hardness = eHardness;
    NumberEdit* time = FITime;
    const SettingsKey hardnessKey{t, QStringLiteral("HARDNESS"),
                                  [hardness](const IniFile& ini, const SettingsKey& self) {
                                      const int v = ini.ReadInteger(self.Section, self.Key, kDefaultHardness);
                                      hardness->setValue(v >= 0 && v <= 9 ? v : kDefaultHardness);
                                  },
                                  [hardness](IniFile& ini, const SettingsKey& self) {
                                      ini.WriteInteger(self.Section, self.Key, hardness->value());
                                  }};
    const SettingsKey timeKey{t, QStringLiteral("TIME"),
                              [time](const IniFile& ini, const SettingsKey& self) {
                                  const double v = ini.ReadFloat(self.Section, self.Key, kDefaultHoldingTime);
                                  time->setText(DisplayShortest(v >= 0 && v <= kMaxHoldingTime ? std::trunc(v)
                                                                                              : kDefaultHoldingTime));
                              },
                              [time](IniFile& ini, const SettingsKey& self) {
                                  ini.WriteInteger(self.Section, self.Key, truncToIntClamped(TextToFloat(time->text())));
                              }};
    // POS and Vo are written as the edits show them, so a displacement or a speed with
    // decimals comes back as it was.
    return QList<SettingsKey>{SetPointKey(FIFl, t, QStringLiteral("FORCE"), QStringLiteral("100")),
                              SetPointKey(FISP, t, QStringLiteral("POS"), QStringLiteral("10")),
                              SetPointKey(eV0, t, QStringLiteral("Vo"), QStringLiteral("0")),
                              SetPointKey(eF0, t, QStringLiteral("Fo"), QStringLiteral("10")),
                              hardnessKey, timeKey}
           + SampleKeys()
           + ProjectKeys({QStringLiteral("PROJECT NAME"), QStringLiteral("Series"), QStringLiteral("Method"),
                          QStringLiteral("Operator"), QStringLiteral("Remark")});
}

QString TForceRegTestForm::DefaultBottomList(const QString& lang) const
{
    return ByLanguage(lang, QStringLiteral("Time[sec]"), QStringLiteral("Temps[sec]"),
                      QStringLiteral("Zeit[sec]"));
}
