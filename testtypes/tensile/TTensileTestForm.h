#pragma once

#include "testtypes/tensile/PullTestWindow.h"

#include <memory>

class QCheckBox;
namespace Ui {
class TTensileTestForm;
}

// The tensile test window: pulls the sample with positive set-points until the machine ends
// the test, records force, cross-head position and the extensometer channel, evaluates every
// curve by ISO 6892-1 between the strain limits set here, and shows E, Rm and Rp0.2 in the
// main window's statistics box.
//
// End of test: the main window's handler runs and saves; the window stops its time base and
// closes its data gate when UpdateTestSeq sees the finished test.
class TTensileTestForm : public PullTestWindow {
    Q_OBJECT
public:
    // Made through the test-type table, which hands in the window's row.
    explicit TTensileTestForm(const TestWindowContext& context, QWidget* parent = nullptr);
    ~TTensileTestForm() override;

    // The profile name; every curve is then put on the window's limits and evaluated.
    QString GetProfileName() override;
    QString getStatsString(TLineSeriesEXT* series, QString& text) override;

    // "Set Scan Limits": extensometer choice and strain limits onto every curve, then Calc.
    void bSetLimitsClick();

    NumberEdit* fiScanX1 = nullptr;
    NumberEdit* fiScanX2 = nullptr;
    QCheckBox* cbUseExt = nullptr;
    QPushButton* bSetLimits = nullptr;

protected:
    // The frame's keys with the EMOD section right after the TEST set-points.
    QList<SettingsKey> SettingsKeys() const override;
    void SetUpExample(const ExampleTest& example) override;

private:
    void RetranslateTexts() override;

    std::unique_ptr<Ui::TTensileTestForm> FUi;
    QWidget* FForm = nullptr;  // the form's own part, in the page "Settings"
};
