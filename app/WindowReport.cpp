/*
 * Fills a report layout's logo and chart pictures from callbacks asked anew at each print, turns
 * the layout into a ReportDocument and hands it to a replaceable preview. The three constructors
 * delegate down to the one taking a chart callback. The services one wraps the curve manager's
 * chart and the options' logo path, then adds the save proposal and the program's preview. A free
 * function maps a curve's testing settings to report fields by name.
 */
#include "app/WindowReport.h"

#include "app/TSoftwareOptions.h"
#include "app/TestTypeTable.h"
#include "model/TInfoCenter.h"
#include "model/TLineSeriesEXT.h"
#include "model/TSeriesManagerExt.h"
#include "model/TZTestingSettings.h"
#include "platform/ChartView.h"
#include "platform/report/ReportEngine.h"
#include "platform/report/ReportPicture.h"

#include <QFileInfo>

// The lambda captures the options pointer, not the path, so a logo changed later in the options is
// read at the next print.
WindowReport::WindowReport(const TestWindowServices& services, QWidget* previewParent)
    : WindowReport(services.Series,
                   [options = services.Options] { return options ? options->UserLogoPath() : QString(); },
                   previewParent)
{
    // Set after delegation; the default ShowPreview reads Saving through this only when called, so
    // the proposal still reaches the standard preview.
    Saving.ProposedPath = services.ReportFileProposal;
    // The program's own way of showing a window's report (tests watch it there).
    if (services.PreviewReport)
        ShowPreview = services.PreviewReport;
}

WindowReport::WindowReport(TSeriesManagerExt* series, std::function<QString()> logoFile,
                           QWidget* previewParent)
    : WindowReport([series]() -> ChartView* { return series ? series->Chart() : nullptr; }, std::move(logoFile),
                   previewParent)
{
}

WindowReport::WindowReport(std::function<ChartView*()> chart, std::function<QString()> logoFile,
                           QWidget* previewParent)
    : FChart(std::move(chart)), FLogoFile(std::move(logoFile))
{
    // Captures this, which is one reason copying is deleted: a copy would preview through the
    // original.
    ShowPreview = [this, previewParent](const ReportDocument& doc) {
        showStandardPreview(doc, previewParent, Saving);
    };
}

void WindowReport::setChartPicture(const QString& name, const QSize& sizePx)
{
    FChartPicture = name;
    FChartSize = sizePx;
}

bool WindowReport::loadLogo()
{
    const QString path = FLogoFile ? FLogoFile() : QString();
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return false;
    const QImage logo = readReportPicture(path, kLogoMaxSide);
    if (logo.isNull())
        return false;
    FLayout.setPicture(kLogoPicture, logo);
    return true;
}

bool WindowReport::drawChart()
{
    ChartView* chart = FChart ? FChart() : nullptr;
    if (FChartPicture.isEmpty() || !chart)
        return false;
    FLayout.setPicture(FChartPicture, chart->renderImage(FChartSize.width(), FChartSize.height()));
    return true;
}

bool WindowReport::prepare(ReportDocument& doc, const QDateTime& now)
{
    // No chart picture name skips the chart; a name without a chart fails before the logo is read,
    // leaving doc as given.
    if (!FChartPicture.isEmpty() && !drawChart())
        return false;
    loadLogo();
    doc = ReportEngine::prepare(FLayout, now);
    // Only needed while the pages are made, and it can be large.
    if (!FChartPicture.isEmpty())
        FLayout.setPicture(FChartPicture, QImage());
    return true;
}

bool WindowReport::print(const QDateTime& now)
{
    ReportDocument doc;
    if (!prepare(doc, now))
        return false;
    if (ShowPreview)
        ShowPreview(doc);
    return true;
}

void WindowReport::showStandardPreview(const ReportDocument& doc, QWidget* parent, const ReportSaving& saving)
{
    showReportPreview(doc, standardReportExports(), parent, saving);
}

QVariant testingSettingsReportValue(const TLineSeriesEXT& curve, const QString& field)
{
    // The curve must have an info centre with testing settings. Field names compare exactly, so
    // "speed" yields an invalid QVariant.
    const TZTestingSettings& settings = *curve.InfoCenter()->TestingSettings();
    if (field == QLatin1String("Speed"))
        return settings.Speed();
    if (field == QLatin1String("Distance"))
        return settings.PosLimit();
    if (field == QLatin1String("PreLoad"))
        return settings.PreLoad();
    if (field == QLatin1String("MaxLoad"))
        return settings.Flimit();
    if (field == QLatin1String("Delta"))
        return settings.Delta();
    return QVariant();
}
