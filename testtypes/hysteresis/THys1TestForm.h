#pragma once

#include "testtypes/common/TTestWindowBase.h"

#include <memory>

class QCheckBox;
class QGroupBox;
namespace Ui {
class THys1TestForm;
}

// The hysteresis window: the machine runs the cycles itself; the window sends the set-points,
// the pause and the number of repetitions and starts the cyclic run with one command, and all
// cycles go into one curve. Newer firmware (5.28 on) also takes a separate hysteresis force.
//
// End of test: as the tensile window, the main window's handler runs and saves; this window
// closes its data gate when UpdateTestSeq sees the finished test.
class THys1TestForm : public TTestWindowBase {
    Q_OBJECT
public:
    explicit THys1TestForm(const TestWindowContext& context, QWidget* parent = nullptr);
    ~THys1TestForm() override;

    void UpdateTestSeq() override;
    // The set-points, then the pause and the repetitions that go with the start command.
    void SendParameters() override;
    int getProgressBarValue() override;

    // The firmware number seen at the last tick.
    double HWVersion() const { return FHWVersion; }

    NumberEdit* FICycle = nullptr;
    NumberEdit* FITime = nullptr;
    NumberEdit* FHys = nullptr;
    QGroupBox* AdvGroupBox3 = nullptr;  // "Options"
    QCheckBox* CBCmp = nullptr;

protected:
    void MachineAttached() override;
    QList<SettingsKey> SettingsKeys() const override;
    QString DefaultBottomList(const QString& lang) const override;
    bool StartMachineRun() override;
    // Preload, speed, way, force limit and (from firmware 5.28) the hysteresis force, the way
    // and the forces signed by the box "Compression".
    QList<SetPointSend> SetPoints() const override;
    QList<SummaryItem> SummaryItems() const override;

private:
    bool HysteresisForceAllowed() const;

    void RetranslateTexts() override;

    std::unique_ptr<Ui::THys1TestForm> FUi;
    QWidget* FForm = nullptr;  // the form's own rows, in the group "Machine"
    double FHWVersion = 0.0;
};
