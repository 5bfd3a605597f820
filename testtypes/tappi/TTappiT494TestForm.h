#pragma once

#include "testtypes/tensile/PullTestWindow.h"

#include <QDateTime>

#include <memory>

class QGroupBox;
class TLocalStats1;
class WindowReport;
struct ReportDocument;
namespace Ui {
class TTappiT494TestForm;
}

// The TAPPI T 494 window (tensile properties of paper and board): it drives the machine as
// the tensile window does, takes a slope window (cross-head positions in mm) for the tensile
// stiffness, shows the paper results of the curve's TAPPI calculator as the whole statistics
// text, and prints a report of its own with a table of work, tensile energy absorption and
// stiffness over all curves.
//
// End of test: as the tensile window, the main window's handler runs and saves.
class TTappiT494TestForm : public PullTestWindow {
    Q_OBJECT
public:
    explicit TTappiT494TestForm(const TestWindowContext& context, QWidget* parent = nullptr);
    ~TTappiT494TestForm() override;

    // The stored report in the preview; nothing without curves or when it cannot be prepared.
    void PrintReport() override;
    // The time of the last point of the selected curve.
    QString getSeconds() override;
    // The profile name; every curve is then evaluated by ISO 6892-1 on its own limits.
    QString GetProfileName() override;
    // Seven lines of the curve's paper results (the window's own sample width and length);
    // they replace the statistics text.
    QString getStatsString(TLineSeriesEXT* series, QString& text) override;

    // The report as PrintReport shows it: the local lists rebuilt from every curve, logo and
    // chart drawn in. False (doc untouched) without curves or when it cannot be prepared.
    bool PrepareReport(ReportDocument& doc, const QDateTime& now = QDateTime());
    const TLocalStats1& LocalStats() const { return *FlocalStats; }
    WindowReport& Report() { return *FReport; }

    QGroupBox* AdvGroupBox3 = nullptr;  // "Tensile Stiffness scanner"
    NumberEdit* eX1 = nullptr;          // slope start, mm
    NumberEdit* eX2 = nullptr;          // slope end, mm

protected:
    // The EMOD section (slope window) right after the TEST set-points.
    QList<SettingsKey> SettingsKeys() const override;
    void SetUpExample(const ExampleTest& example) override;
    void RetranslateTexts() override;

private:
    // The curve's calculator on the window's slope window, computed.
    void calculate(TLineSeriesEXT& curve) const;
    QVariant sampleValue(const QString& field) const;
    QVariant resultValue(const QString& field, int record) const;

    std::unique_ptr<Ui::TTappiT494TestForm> FUi;
    QWidget* FForm = nullptr;  // the scanner group's holder, on the page "Settings"
    std::unique_ptr<TLocalStats1> FlocalStats;
    std::unique_ptr<WindowReport> FReport;
};
