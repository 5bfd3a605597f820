#pragma once

#include "app/WindowReport.h"
#include "model/TTestType.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <memory>

class PlotChartView;
class Prompts;
class QTableWidget;
class TLineSeriesEXT;
class TSeriesManagerExt;
class TfrmLimitsInput;
struct ModulusEvaluationMode;

namespace Ui {
class TScanForm;
}

// The modulus evaluation window ("Elastic modulus:" + the curve's name): evaluates one curve
// again between limits of the user's choice on a private clone, in a chart of its own with
// the evaluation cursors and red construction lines, lists the results of the curve's
// standard, changes the limits through TfrmLimitsInput and prints the evaluation report.
// Closing, whichever way, writes the clone's two limits into the source curve.
class TScanForm : public QDialog {
    Q_OBJECT
public:
    struct Context {
        // Clones the curve. Required.
        const TSeriesManagerExt* Series = nullptr;
        // The option "LOGO"; none or empty: no logo.
        std::function<QString()> LogoFile;
        // Where refused limits are said; none: message boxes on the limits dialog.
        Prompts* Messages = nullptr;
    };

    // The window on a clone of curve; none when the curve cannot be cloned (fewer than 5
    // points, or none) or the mode has no modulus evaluation (tensile, EN 826, ISO 14125 and
    // ISO 178 have one).
    static std::unique_ptr<TScanForm> create(const Context& context, TLineSeriesEXT* curve, TTestType mode,
                                             QWidget* owner = nullptr);
    ~TScanForm() override;

    TTestType Mode() const;
    TLineSeriesEXT* Clone() const { return FSeries.get(); }
    TLineSeriesEXT* MasterSeries() const { return FMasterSeries1; }
    QString Xchrd() const { return FXchrd; }
    QString Ychrd() const { return FYchrd; }
    bool XInverted() const { return isXinv; }
    bool YInverted() const { return isYinv; }
    QString Units() const { return FUnits; }

    // The list's rows as shown: label and value text.
    QList<std::pair<QString, QString>> listRows() const;
    // The value text of the row with that label; empty when there is none.
    QString listValue(const QString& label) const;
    // The report's two result texts, as the last ShowEvaluationReport filled them.
    QString resultsText() const;
    QString results2Text() const;

    // Chart indexes of the cursors and lines.
    static constexpr int SCANX1 = 0;
    static constexpr int SCANX2 = 1;
    static constexpr int R02 = 2;
    // The draw-line tool's lines: the two construction lines first, then what the user drew
    // with the middle button.
    static constexpr int ELine = 0;
    static constexpr int R02Line = 1;
    PlotChartView* chart() const;
    QTableWidget* list() const;
    Ui::TScanForm* ui() const { return FUi.get(); }

    void bLimitsClick();
    void VLE1DblClick();
    void BReportClick();
    void CBUseExtClick();
    void Chart1DblClick();

    // How the limits dialog is shown; answers whether it ended with OK. Default: modal.
    // Limits it refuses keep it open (the dialog's result stays Rejected until they are taken).
    std::function<bool(TfrmLimitsInput& dialog)> RunLimitsDialog;
    // The evaluation report (its ShowPreview shows the pages; tests replace it).
    WindowReport& report() { return FReport; }
    // Fills the report's texts and data sets and prepares it (no display needed).
    bool prepareEvaluationReport(ReportDocument& doc, const QDateTime& now = QDateTime());

    // Closing: the limits go back to the source curve.
    void done(int result) override;

private:
    TScanForm(const Context& context, std::unique_ptr<TLineSeriesEXT> clone, TLineSeriesEXT* master,
              const ModulusEvaluationMode& mode, QWidget* owner);

    void SetupAxes();
    void RedrawCurve();
    void fillList();
    void DrawMarkers();
    void EditScanLimits();
    void ShowEvaluationReport();
    void calculate();
    void fillReportTexts();
    void addRow(const QString& label, const QString& value);
    // Why limits entered in the dialog's units are refused (equal, negative strains, beyond
    // the curve); empty when they are taken.
    QString limitsRefusal(double a, double b) const;
    void FormClose();

    std::unique_ptr<Ui::TScanForm> FUi;
    std::unique_ptr<TLineSeriesEXT> FSeries;
    TLineSeriesEXT* FMasterSeries1;
    // What the mode shows and evaluates.
    const ModulusEvaluationMode& FMode;
    Prompts* FMessages;
    QString FXchrd;
    QString FYchrd;
    bool isXinv = false;
    bool isYinv = false;
    QString FUnits;
    bool FClosed = false;
    WindowReport FReport;
    QString FResults;
    QString FResults2;
};
