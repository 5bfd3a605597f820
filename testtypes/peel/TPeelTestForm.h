#pragma once

#include "model/TDrawOptions.h"
#include "testtypes/common/TTestWindowBase.h"

#include <QDateTime>

#include <functional>
#include <memory>

class QComboBox;
class QGroupBox;
class QToolButton;
class WindowReport;
namespace Ui {
class TPeelTestForm;
}

// The peel window: the machine pulls the sample at a set speed to a set way; every curve of
// the series is evaluated by its peel calculator between the scan limits X1 and X2 (in mm or
// in % of the way) with a calculation method and a peak sensitivity. Its sample is a width and
// a material; it prints a report of its own whose title the user types each time.
//
// End of test: this window's handler re-evaluates every curve, then the main window's handling
// runs and saves the test once.
class TPeelTestForm : public TTestWindowBase {
    Q_OBJECT
public:
    // Unit of the report's value columns.
    enum ReportType { ReportNewtons = 0, ReportPerWidth = 1, ReportGramForce = 2 };
    // Newtons per gram-force: the divisor of the gram-force column.
    static constexpr double kNewtonsPerGramForce = 0.009806805923310779;

    // What the tear window shares of this one; its own differences come through the hooks below.
    struct Variant {
        QStringList Methods;
        bool SenseAlwaysShown = false;
        int ScanCursors = 2;
        QString CurveMethod;
        bool BusyWhilePrinting = true;
        bool ReportAllCurves = false;
        bool NoteColumn = true;
        QString NumberFormat;
        QString MeanLabel = QStringLiteral("Avg.");  // the mean column's first word
        bool StoresDigitsAndNotes = true;
    };

    explicit TPeelTestForm(const TestWindowContext& context, QWidget* parent = nullptr);
    ~TPeelTestForm() override;

    // --- ITest where the window differs from the frame ---------------------------------------
    void PrintReport() override;
    void LoadSettings(const QString& fileName) override;
    void DockTo(QWidget* dockSite) override;
    void SetChart(ChartView* chart) override;
    void CreateSeries() override;
    int getProgressBarValue() override;
    QString getSeconds() override;
    QString getCurrentSpeed() override;
    void RedrawChart() override;
    QString getStatsString(TLineSeriesEXT* series, QString& text) override;
    void SetProjectParameters(const TProjectSettings& settings) override;
    TProjectSettings GetProjectParameters() override;
    void AtEndOfTest(TZPM_Machine* sender) override;
    void SetUpExample(const ExampleTest& example) override;

    // Every curve evaluated again with the window's scan limits, method and sensitivity.
    virtual void Recalculate();
    void RecalculatePeel() { Recalculate(); }
    // The sense edit follows the method, then every curve is evaluated again.
    virtual void cbCalcMethodSelect();
    // Both scan limits take the unit, then every curve is evaluated again.
    void uX1UnitChanged(const QString& unit);
    // The unit of the scan limits: "mm" or "%".
    QString ScanUnit() const { return FScanUnit; }

    // Asks the user for the report title (default: the title dialog); false when cancelled.
    std::function<bool(QString& title)> AskReportTitle;
    // The stored report (layout, data sets, preview hook).
    WindowReport& Report() const { return *FReport; }
    // Fills the report's data and header texts as a print does and prepares it; false when
    // there is nothing to print. For tools and tests; PrintReport shows it.
    bool PrepareReport(ReportDocument& doc, const QDateTime& now = QDateTime());
    int ReportTypeValue() const { return FReportType; }
    QString ReportTitle() const { return FReportTitle; }

    // --- controls (names as in the window layout) ----------------------------------------------
    QGroupBox* AdvGroupBox3 = nullptr;  // "Scan limits"
    NumberEdit* uX1 = nullptr;
    NumberEdit* uX2 = nullptr;
    QToolButton* uX1Unit = nullptr;
    QToolButton* uX2Unit = nullptr;
    QGroupBox* AdvGroupBox4 = nullptr;  // "Options"
    QComboBox* cbCalcMethod = nullptr;
    NumberEdit* eSense = nullptr;
    QGroupBox* AdvGroupBox1 = nullptr;  // "Shape"
    QLineEdit* EMaterial = nullptr;
    NumberEdit* FIW = nullptr;

protected:
    TPeelTestForm(const TestWindowContext& context, QWidget* parent, const Variant& variant);

    QList<SettingsKey> SettingsKeys() const override;
    QString DefaultLeftList(const QString& lang) const override;
    QString DefaultBottomList(const QString& lang) const override;
    // The form's groups, the machine captions and project group the window renames, its
    // sample page and the calculation methods.
    void RetranslateTexts() override;
    // A width of 0 is refused with a message, before the machine's state is looked at.
    bool CheckSample() const override;
    std::vector<TestRun::Step> StartSteps() override;
    void FillNewCurve(TLineSeriesEXT& curve) override;
    QList<SummaryItem> SummaryItems() const override;
    void FileOpened() override { Recalculate(); }

    // The statistics lines of a curve.
    virtual QString StatsText(TLineSeriesEXT& curve) const;
    // The refresh's first part: the settings lock and the chart titles; false without a curve
    // manager.
    bool RefreshTitles();
    // Draws every curve of more than one point (first with the window's scan limits when
    // asked).
    void RedrawCurves(bool withScanLimits);
    // Notes what the curves were evaluated with, so an entry that changes nothing is not
    // evaluated again.
    void NoteEvaluatedInputs();
    // The header texts of the value columns (mean, max, min) for a report type.
    QStringList ReportHeaders(int reportType) const;
    // "SWidth" of the report's sample data.
    virtual QVariant ReportSampleWidth() const;
    // The window's sample filled from the edits in the machine's unit system.
    void FillSampleFromEdits();
    // The report's value divisor for a curve and the report type.
    double ReportDivisor(const TLineSeriesEXT& curve) const;
    // The curve of report row r.
    TLineSeriesEXT* ReportCurve(int r) const;
    int ReportRowCount() const;
    // The metric value of a set-point edit (the report's units are metric).
    double MetricValue(const NumberEdit* edit) const;
    // A scan limit of the edits in mm: a "%" limit is that share of the way, the first curve's
    // sample length (the window's sample before there is a curve).
    double ScanLimitMm(double limit) const;
    // Where a scan limit stands on the chart's X axis: on a way axis in the axis' unit; a time
    // or strain axis takes the limit as it is.
    double ScanLimitOnXAxis(double limit) const;

    TDrawOptions FDrawOptions{};
    int FReportType = ReportNewtons;
    QString FReportTitle;

private:
    void buildControls();
    void buildReport();
    void setScanUnit(const QString& unit);
    // After a confirmed entry: evaluated again when a value changed since the last evaluation.
    void limitsEdited();

    Variant FVariant;
    std::unique_ptr<Ui::TPeelTestForm> FUi;
    std::unique_ptr<WindowReport> FReport;
    QString FScanUnit = QStringLiteral("mm");
    QStringList FEvaluatedWith;
};
