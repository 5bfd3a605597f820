#pragma once

#include "app/WindowReport.h"
#include "platform/report/ReportDocument.h"
#include "platform/report/ReportLayout.h"

#include <QDateTime>
#include <QDialog>
#include <QStringList>

#include <functional>
#include <memory>

class Prompts;
class QComboBox;
class TLineSeriesEXT;
class TSTats;
class TSeriesManagerExt;

namespace Ui {
class TfrmReport;
}

// The report configuration window ("Report configuration") shared by the tensile,
// compression, constant-force, hysteresis and EN 826 windows, and its printed report. Each
// showing fills the six column lists for the report style and loads the style's settings
// file ("r" + style + ".ini" in the settings folder); hiding writes it back. "Show Report"
// fills the printed report from the ticked curves and their statistics and shows its preview.
//
// Made once by the program's set-up and kept for the whole run.
class TfrmReport : public QDialog {
    Q_OBJECT
public:
    struct Context {
        // The curves, the main chart (through the manager) and the statistics. Required.
        TSeriesManagerExt* Series = nullptr;
        // The test manager's settings folder; none or empty: the working folder.
        std::function<QString()> SettingsFolder;
        // The option "LOGO": the user's logo file; none or empty: no logo.
        std::function<QString()> LogoFile;
        // Where a settings file that could not be written is reported; none: not reported.
        Prompts* Messages = nullptr;
        // What the preview's exports propose (folder and base name); none: no proposal.
        std::function<QString()> ReportFileProposal;
    };

    explicit TfrmReport(Context context, QWidget* parent = nullptr);
    ~TfrmReport() override;

    // The program-wide window, with no owner.
    static std::unique_ptr<TfrmReport> createSelf(Context context);

    QString ReportStyle() const { return FReportStyle; }
    // Only stores the style; lists and settings follow at the next showing.
    void setReportStyle(const QString& style) { FReportStyle = style; }

    // Sets the style and shows the window modally (the test windows' printing).
    void showForStyle(const QString& style);

    // Lists for the style, its settings file, the project texts of the first ticked curve.
    void FormShow();
    // Writes the style's settings file from the controls; false (error in LastError) when it
    // could not be written.
    bool FormClose();
    QString LastError() const { return FLastError; }
    QString settingsFilePath() const;

    // "Show Report": prepares the report and hands it to ShowPreview. Nothing without a chart
    // or without curves.
    void show1Execute();
    // The report as "Show Report" prepares it; false (and nothing prepared) without a chart or
    // without curves.
    bool prepareReport(ReportDocument& doc, const QDateTime& now = QDateTime());

    // Shows a prepared report. Default: the preview window with the standard exports (PDF,
    // JPEG picture, HTML).
    std::function<void(const ReportDocument& doc)> ShowPreview;

    // The column keys (list texts) and the chosen statistics, in box order.
    QStringList columnKeys() const;
    QStringList statArray() const { return FStatArry; }
    QComboBox* columnList(int column) const;  // 1 .. 6
    Ui::TfrmReport* ui() const { return FUi.get(); }
    ReportLayout& layout() { return FPrinting.layout(); }

    // Column header of a key (see the window's labels and the chart's axis titles).
    QString columnHeader(const QString& key) const;
    // The statistics key a column key's values are read from under the current style.
    QString statsKey(const QString& key) const;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    // A language switch: the window follows it (the printed report's captions take the language
    // of the moment the report is prepared in).
    void changeEvent(QEvent* event) override;

private:
    void fillLists();
    void loadSettings();
    void buildLayout();
    void setDataSets();
    void applyVisibility();
    TLineSeriesEXT* tickedCurve(int n) const;
    TSTats* stats() const;
    QVariant cellValue(int column, int record) const;
    QColor cellColor(int column, int record) const;
    QVariant summaryValue(int column, int record) const;
    QString timeStatistic(const QString& stat) const;
    QString sampleSize(double value, bool withUnit) const;

    std::unique_ptr<Ui::TfrmReport> FUi;
    Context FContext;
    QString FReportStyle = QStringLiteral("Tensile");
    QStringList FStatArry;
    QString FLastError;
    // The printed report's layout with its logo and chart picture.
    WindowReport FPrinting;
};
