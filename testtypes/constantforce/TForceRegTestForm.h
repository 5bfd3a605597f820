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
// after it (EOT_UnitFlag on); the end of the approach is seen on the tick, so it saves nothing.
// The main window's handling stays off while the window is live (EOT_MainFlag off), so
// neither phase runs its return, dialogs or save.
class TForceRegTestForm : public TTestWindowBase {
    Q_OBJECT
public:
    // The steps of the sequence.
    enum Step { StepStop = -1, StepIdle = 0, StepApproach = 1, StepApproaching = 2, StepHold = 3, StepHolding = 4 };

    explicit TForceRegTestForm(const TestWindowContext& context, QWidget* parent = nullptr);
    ~TForceRegTestForm() override;

    void StartTest() override;
    void StopTest() override;
    void UpdateTestSeq() override;
    void PrintReport() override;
    void CloseTest() override;
    void CreateSeries() override;
    void SetTestingParameters(const TTestSettings& settings) override;
    int getProgressBarValue() override;
    QString GetParametersString() override;
    // The machine parameters go with the steps of the sequence, never on their own.
    void SendParameters() override {}
    void AtEndOfTest(TZPM_Machine* sender) override;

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
    QCheckBox* CBInvY = nullptr;
    QCheckBox* CBInvX = nullptr;

protected:
    bool EOTUnitFlagValue() const override { return true; }
    bool EOTMainFlagValue() const override { return false; }
    void MachineAttached() override;
    QList<SettingsKey> SettingsKeys() const override;
    void LoadOwnSettings(const IniFile& ini) override;
    void SaveOwnSettings(IniFile& ini) override;
    QString DefaultBottomList(const QString& lang) const override;
    // Saving under a name keeps the profile in use.
    bool NamedSaveSetsProfile() const override { return false; }
    bool InvertX() const override;
    bool InvertY() const override;

private:
    void ExecuteTestStep();
    // Sign of the set-points: -1 while "Compression" is checked.
    double SignFactor() const;

    std::unique_ptr<Ui::TForceRegTestForm> FUi;
    int FTestStep = StepIdle;
    // The hold's set-points are queued and the pause before its start is running.
    bool FHoldSent = false;
};
