#pragma once

#include "platform/report/ReportDocument.h"
#include "platform/report/ReportLayout.h"
#include "platform/widgets/ReportPreview.h"

#include <QDateTime>
#include <QSize>
#include <QString>
#include <QVariant>

#include <functional>

class ChartView;
class QWidget;
class TLineSeriesEXT;
class TSeriesManagerExt;
struct TestWindowServices;

// The fields of the printed reports' "ZSettings" data set from a curve's testing settings:
// Speed (mm/min), Distance (the travel limit, mm), PreLoad, MaxLoad (the force limit) and
// Delta (N); none for another field. The record holds them in these units on every machine.
QVariant testingSettingsReportValue(const TLineSeriesEXT& curve, const QString& field);

// The printing of a window that keeps a report layout of its own (and of the shared report
// configuration window): the user's logo and the main chart go into the layout's pictures, the
// layout is prepared into pages, and the pages are shown in the preview with the standard
// exports. The window builds the layout (bands, objects, its data sets) through layout().
class WindowReport {
public:
    // The picture the logo option fills, and how large a logo is read at most.
    static inline const QString kLogoPicture = QStringLiteral("ULogo");
    static constexpr int kLogoMaxSide = 2000;

    // The main chart from the services' curve manager, the logo from the options' "LOGO".
    explicit WindowReport(const TestWindowServices& services, QWidget* previewParent = nullptr);
    // series: the main chart's curve manager (its chart is asked for at each drawing); none:
    // no chart. logoFile: the logo file's path; none or empty: no logo.
    WindowReport(TSeriesManagerExt* series, std::function<QString()> logoFile,
                 QWidget* previewParent = nullptr);
    // A window with a chart of its own: chart answers it at each drawing (none: no chart).
    WindowReport(std::function<ChartView*()> chart, std::function<QString()> logoFile,
                 QWidget* previewParent = nullptr);
    WindowReport(const WindowReport&) = delete;
    WindowReport& operator=(const WindowReport&) = delete;

    ReportLayout& layout() { return FLayout; }
    const ReportLayout& layout() const { return FLayout; }

    // The main chart is drawn into the picture of this name at this size (pixels; a side of 0:
    // the chart's own size on screen) while the report is prepared. No name (the default): the
    // report has no chart picture.
    void setChartPicture(const QString& name, const QSize& sizePx);
    QString chartPictureName() const { return FChartPicture; }
    QSize chartPictureSize() const { return FChartSize; }

    // Reads the logo file into kLogoPicture. A missing or unreadable file (or none) is not
    // reported: the layout keeps the picture it holds. Answers whether the logo was read.
    bool loadLogo();
    // Draws the main chart into the chart picture; false (the picture untouched) without a
    // chart picture or without a chart.
    bool drawChart();

    // Logo, chart picture, then the pages; the chart picture is dropped again afterwards, as
    // it is drawn anew each time. now: what [Date] and [Time] print (invalid: the current
    // time). Needs no display. False, and doc untouched, when the layout has a chart picture
    // but there is no chart to draw it.
    bool prepare(ReportDocument& doc, const QDateTime& now = QDateTime());
    // Prepares the report and hands it to ShowPreview; false when nothing was prepared.
    bool print(const QDateTime& now = QDateTime());

    // Shows a prepared report. Default: showStandardPreview with the preview parent and
    // Saving. Tests replace it.
    std::function<void(const ReportDocument& doc)> ShowPreview;
    // Where the default preview's exports go (the services' proposal and save dialog).
    ReportSaving Saving;
    // The platform preview (modal) with the standard exports: PDF, JPEG, HTML.
    static void showStandardPreview(const ReportDocument& doc, QWidget* parent = nullptr,
                                    const ReportSaving& saving = {});

private:
    std::function<ChartView*()> FChart;
    std::function<QString()> FLogoFile;
    ReportLayout FLayout;
    QString FChartPicture;
    QSize FChartSize;
};
