#pragma once

#include <QImage>
#include <QString>

#include <functional>

class Prompts;
class TSeriesManagerExt;
class TSoftwareOptions;
class QWidget;

// A spreadsheet report: a user's .xlsx template filled with the results of the ticked curves.
// Cells whose text holds "[" and "]" are placeholders of the statistics (decoded in upper
// case); the row of the first placeholder with "#" is repeated once per ticked curve, its "#"
// becoming the curve's number; a cell "[PIC]" receives the chart picture. The template is
// never written: the result goes to the output file.
class TXLSXReport {
public:
    // None owned; all must outlive the report.
    TXLSXReport(TSeriesManagerExt& series, const TSoftwareOptions& options, Prompts& prompts,
                QWidget* parent = nullptr);

    QString FTemplateFile;
    QString FOutputFile;

    // Each step of the fill: the progress bar's position and the caption shown.
    std::function<void(int bar, const QString& caption)> OnProgress;
    // Opens the output file afterwards when "SHOWXLSREPORT" is set; by default the desktop's.
    std::function<void(const QString& path)> OpenFile;
    // The chart's picture for "[PIC]"; by default the curve manager's chart.
    std::function<QImage()> ChartPicture;
    // Whether the progress window is shown while the report runs (tests and tools say no).
    bool ShowProgressWindow = true;

    // Runs the report for FTemplateFile and FOutputFile; a missing template, an output that is
    // the template itself or a failure is shown as a message.
    void ProcessReport();
    // Fills the template into FOutputFile. Empty on success (also with no ticked curve, when
    // nothing is done), otherwise the message.
    QString ParceTemplate(const QString& fileName);

private:
    TSeriesManagerExt& FSeries;
    const TSoftwareOptions& FOptions;
    Prompts& FPrompts;
    QWidget* FParent;
};
