#pragma once

#include "model/TDrawOptions.h"
#include "testtypes/common/TTestWindowBase.h"

#include <memory>

class QComboBox;
class QPlainTextEdit;
class QPushButton;
class WindowReport;
namespace Ui {
class TFrTestForm;
}

// The friction test window: a sled loaded with a normal force is pulled over the sample while
// the window records the friction force over the way. Each curve's friction calculator takes
// the normal force its testing settings keep (Hardness); the window evaluates every curve in
// one scan window (X1 to X1 + X2 mm), shows the results of the selected curve and prints a
// single-curve or a multi-curve report of its own.
//
// The normal force is written into a curve when the curve is made, and into every curve when
// the user changes it (typed or computed with "Calc"); the chart refresh never touches it, so
// a curve loaded from a file keeps its own until then.
//
// End of test: this window's handler first (time base, data gate, scan window), then the
// main window's, which saves the curve once.
class TFrTestForm : public TTestWindowBase {
    Q_OBJECT
public:
    explicit TFrTestForm(const TestWindowContext& context, QWidget* parent = nullptr);
    ~TFrTestForm() override;

    // --- ITest ------------------------------------------------------------------------------
    // A nominal load typed and not yet confirmed is confirmed first, into every curve, at
    // Start, Report and Save; refused, Start and Report do nothing. So the new curve, the
    // earlier ones, the results text and the report always hold the same load.
    void StartTest() override;
    void PrintReport() override;
    void LoadSettings(const QString& fileName) override;
    void SaveSettings(const QString& fileName) override;
    void SetChart(ChartView* chart) override;
    void CloseTest() override;
    void CreateSeries() override;
    int getProgressBarValue() override;
    QString getSeconds() override;
    void RedrawChart() override;
    void SetProjectParameters(const TProjectSettings& settings) override;
    TProjectSettings GetProjectParameters() override;
    void AtEndOfTest(TZPM_Machine* sender) override;
    void SetUpExample(const ExampleTest& example) override;

    // The length and width edits into the window's sample (mm), and back.
    void UpdateSample();
    void UpdateUI();
    // Every curve gets the scan window X1 .. X1 + X2 mm (X1 and X2 both 0: no window).
    void ApplyScanLimits();
    // "Calc": the nominal load from the sled weight in its unit, then into every curve.
    void AdvGlowButton1Click();

    // The report last chosen: 1 single curve, 0 several curves.
    int ReportType() const { return FReportType; }
    WindowReport& SingleReport() { return *FSingleReport; }
    WindowReport& MultiReport() { return *FMultiReport; }
    // The draw options every curve of the window shows.
    TDrawOptions DrawOptions() const { return FDrawOptions; }

    NumberEdit* FIL = nullptr;
    NumberEdit* FIW = nullptr;
    NumberEdit* FINomLoad = nullptr;
    NumberEdit* FILoadInput = nullptr;
    QComboBox* CBLoadUnits = nullptr;
    QPushButton* AdvGlowButton1 = nullptr;  // "Calc"
    NumberEdit* FIX1 = nullptr;
    NumberEdit* FIX2 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;

protected:
    QList<SettingsKey> SettingsKeys() const override;
    QString DefaultMethod() const override { return QStringLiteral("DIN 53 375"); }
    QString DefaultLeftList(const QString& lang) const override;
    QString DefaultBottomList(const QString& lang) const override;
    // "Error! L0 must be >0", before the idle check.
    bool CheckSample() const override;
    // The scan window goes onto every curve right before the machine starts.
    bool StartMachineRun() override;
    void FillNewCurve(TLineSeriesEXT& curve) override;
    double PointExtValue() const override;
    QList<SummaryItem> SummaryItems() const override;
    void FileOpened() override;
    // The form's texts and the sample page's name.
    void RetranslateTexts() override;

private:
    void buildReports();
    // The nominal load into every curve (the user changed it).
    void nominalLoadToCurves();
    // A typed nominal load confirmed (into every curve); false when it is refused.
    bool confirmNominalLoad();
    void fillMemo(TLineSeriesEXT& curve);
    double scanStart() const;
    double scanEnd() const;
    // A number key of one of the window's edits: a stored text that is no number inside the
    // edit's range reads as the default; a number is shown as the system writes it.
    SettingsKey WindowNumberKey(NumberEdit* edit, const QString& key, const QString& def) const;

    std::unique_ptr<Ui::TFrTestForm> FUi;
    QWidget* FForm = nullptr;  // the form's own edits, on the page "Sample description"
    std::unique_ptr<WindowReport> FSingleReport;
    std::unique_ptr<WindowReport> FMultiReport;
    TDrawOptions FDrawOptions;
    int FReportType = 0;
    // The user has typed into the nominal-load edit since it was last confirmed.
    bool FNomLoadTyped = false;
};
