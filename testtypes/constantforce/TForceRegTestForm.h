#pragma once

#include "testtypes/common/TTestWindowBase.h"

#include <memory>

class QCheckBox;
class QSpinBox;
namespace Ui {
class TForceRegTestForm;
}

// The constant-force window: an approach at speed V0 up to the force F0, then a hold of the
// load in the machine's constant-force mode for the holding time, then stop and return. The
// window runs the steps itself from the 20 ms tick; only the hold is recorded.
//
// End of test: the end of the hold runs this window's handler and the link's automatic save
// after it; the main window's handling (return, dialogs, save) is off while the window is
// live. The approach records nothing: its end is seen on the tick and routed to nobody.
class TForceRegTestForm : public TTestWindowBase {
    Q_OBJECT
public:
    // The steps of the sequence.
    enum Step { StepStop = -1, StepIdle = 0, StepApproach = 1, StepApproaching = 2, StepHold = 3, StepHolding = 4 };

    explicit TForceRegTestForm(const TestWindowContext& context, QWidget* parent = nullptr);
    ~TForceRegTestForm() override;

    void StopTest() override;
    void CloseTest() override;
    void LoadSettings(const QString& fileName) override;
    void SetTestingParameters(const TTestSettings& settings) override;
    int getProgressBarValue() override;
    // The machine parameters go with the steps of the sequence, never on their own.
    void SendParameters() override {}
    void AtEndOfTest(TZPM_Machine* sender) override;
    void SetUpExample(const ExampleTest& example) override;

    int TestStep() const { return FTestStep; }

    // The compression box gives both limits its sign.
    void CBCompClick();
    // After an entry in the load or the displacement: the load's sign decides the direction.
    void FIFlValueValidate();

    NumberEdit* FITime = nullptr;
    NumberEdit* FISP = nullptr;
    QSpinBox* eHardness = nullptr;
    NumberEdit* eF0 = nullptr;
    NumberEdit* eV0 = nullptr;
    QCheckBox* CBComp = nullptr;

protected:
    void MachineAttached() override;
    QList<SettingsKey> SettingsKeys() const override;
    QString DefaultBottomList(const QString& lang) const override;
    // Saving under a name keeps the profile in use.
    bool NamedSaveSetsProfile() const override { return false; }
    void RetranslateTexts() override;
    // Approach (unless F0 or V0 is 0), hold, stop; one step per tick.
    std::vector<TestRun::Step> StartSteps() override;
    // Gate closed, cross-head back to its start, sequence idle.
    std::vector<TestRun::Step> StopSteps() override;
    void FillNewCurve(TLineSeriesEXT& curve) override;
    QList<SummaryItem> SummaryItems() const override;

private:
    void sendApproach();
    void sendHold(bool afterApproach);
    // The jog speed and the return of the cross-head (with its question), outside the tick.
    void returnToStart();
    // Sign of the set-points: -1 while "Compression" is checked.
    double SignFactor() const;
    // The "invert" boxes follow the direction: a compression hold is drawn rising.
    void followDirection();

    std::unique_ptr<Ui::TForceRegTestForm> FUi;
    QWidget* FForm = nullptr;  // the form's own rows, in the group "Machine"
    int FTestStep = StepIdle;
};
