#pragma once

#include "app/WindowReport.h"
#include "testtypes/bending/BendingVariant.h"
#include "testtypes/common/TTestWindowBase.h"

#include <memory>

class QComboBox;
class QLabel;
class QPlainTextEdit;
struct ReportDocument;
namespace Ui {
class TBendingTestForm;
}

// The bending and flexure windows: ISO 5628 (bending stiffness, two-/three- or four-point),
// EN 12089 (bending strength of insulation products), ISO 14125 and ISO 178 (flexural tests,
// evaluated further in the modulus evaluation window). One class serves the four; the row's
// type chooses the variant (BendingVariant), which holds what differs.
//
// The machine runs to its own limits; travel, force limit and preload are sent negated (the
// cross-head moves down onto the specimen). Points are recorded only while the machine's
// cycle counter is 0; a record arriving during the test while no curve exists stops the
// machine (the frame's rule). The time base starts with each new curve and stops at the end
// of the test and at Stop.
//
// Sample: a width-by-length specimen whose four sizes (length, width, thickness and the
// fourth: L2, a or l, kept as the sample's Diameter) are the edits of the page "Sample
// Settings". They always show millimetres, as the settings file and the report do: a units
// switch of the machine changes neither their captions nor their values, so a start under
// inches takes the sizes as entered. Every accepted change of an edit goes into the sample at
// once; every change of the sample (loading, the start dialog, the machine's unit system)
// is shown in the edits.
class TBendingTestForm : public TTestWindowBase {
    Q_OBJECT
public:
    explicit TBendingTestForm(const TestWindowContext& context, QWidget* parent = nullptr);
    ~TBendingTestForm() override;

    const BendingVariant& Variant() const { return FVariant; }

    // --- ITest ----------------------------------------------------------------------------
    // The window's own report: nothing without curves.
    void PrintReport() override;
    void LoadSettings(const QString& fileName) override;
    void SaveSettings(const QString& fileName) override;
    int getProgressBarValue() override;
    QString getSeconds() override;
    QString getCycleNo() override;
    QString getExitValue() override;
    void RedrawChart() override;
    void SetTestingParameters(const TTestSettings& settings) override;
    void SetProjectParameters(const TProjectSettings& settings) override;
    TProjectSettings GetProjectParameters() override;
    void SetUpExample(const ExampleTest& example) override;

    // The four sample edits into the sample, and back.
    void UpdateSample();
    void UpdateSampleUI();
    // The chosen calculation item; -1 for a window without the list.
    int CalcIndex() const;
    // The report as the window would show it now; false without curves or when it could not
    // be prepared. now: what [Date] and [Time] print (invalid: the current time).
    bool PrepareReport(ReportDocument& doc, const QDateTime& now = QDateTime());
    WindowReport& Report() { return FReport; }

    // --- controls of the window's own (names as in the window layouts) -----------------------
    QComboBox* eCalc = nullptr;  // none in the ISO 178 window
    QLineEdit* EMaterial = nullptr;
    NumberEdit* FILn = nullptr;
    NumberEdit* FIWdt = nullptr;
    NumberEdit* FIThk = nullptr;
    NumberEdit* FourthEdit = nullptr;  // eL2, eA1 or eL1
    QPlainTextEdit* eDesc = nullptr;   // EN 12089's legend
    QLabel* AdvPicture1 = nullptr;     // the first sketch
    QLabel* AdvPicture2 = nullptr;     // the second sketch (ISO 5628, ISO 14125)
    QWidget* SamplePage = nullptr;     // "Sample Settings"

protected:
    void MachineAttached() override;
    // The sample edits shown anew from the sample (what they hold unconfirmed and no number is
    // dropped).
    void UnitsChanged() override { UpdateSampleUI(); }
    QList<SettingsKey> SettingsKeys() const override;
    QString DefaultMethod() const override { return FVariant.Method; }
    QString DefaultLeftList(const QString& lang) const override;
    QString DefaultBottomList(const QString& lang) const override;
    // Any sizes start: zero sizes give results of 0.
    bool CheckSample() const override { return true; }
    // The sample edits into the sample first, then the frame's steps.
    std::vector<TestRun::Step> StartSteps() override;
    // Speed, − travel, − force limit, − preload, break detection.
    QList<SetPointSend> SetPoints() const override;
    // Only the first cycle is recorded.
    bool RecordsPoint() const override;
    QList<SummaryItem> SummaryItems() const override;
    void showEvent(QShowEvent* event) override;
    // The machine captions the window renames, its sample page and the variant's texts.
    void RetranslateTexts() override;

private:
    // A change of one sample edit, stored in the sample when it is a number.
    void sampleEditChanged(NumberEdit* edit);
    // Shows the sketch of the chosen arrangement (ISO 14125).
    void eCalcSelect();
    // Runs with the sample metric, whatever units it shows.
    template <class F> void inMillimetres(F f) const;

    const BendingVariant& FVariant;
    std::unique_ptr<Ui::TBendingTestForm> FUi;
    WindowReport FReport;
    // While the edits are filled from the sample, their changes are not stored back.
    bool FFillingEdits = false;
};
