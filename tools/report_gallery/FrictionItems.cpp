// Items "friction_single" and "friction_multi": the friction window's own reports, each on a
// curve manager of its own with its chart and statistics. The single report shows the
// synthetic curve (a 3 N static peak, then 2 N of sliding; normal force 4 N, scanned from 5 to
// 25 mm); the multi report the curves C1, C2 and C3 sliding at coefficients 0.4, 0.5 and 0.6,
// C2 unticked.
#include "GalleryItems.h"

#include "FrictionCurves.h"

#include "app/WindowReport.h"
#include "model/TInfoCenter.h"
#include "model/TLineSeriesEXT.h"
#include "model/TSample.h"
#include "model/TSTats.h"
#include "model/TSeriesManagerExt.h"
#include "model/TZTestingSettings.h"
#include "platform/report/ReportRenderer.h"
#include "platform/widgets/NumberEdit.h"
#include "platform/widgets/PlotChartView.h"
#include "testtypes/TestTypes.h"
#include "testtypes/common/TestWindowContext.h"
#include "testtypes/friction/TFrTestForm.h"

#include <QDateTime>
#include <QDir>

#include <optional>

namespace {

QString writeFrictionReport(const QString& out, const QString& name,
                            const std::function<void(TSeriesManagerExt&)>& curves)
{
    PlotChartView chart;
    chart.resize(900, 560);
    TSeriesManagerExt series(&chart);
    series.setStats(std::make_unique<TSTats>(&series));
    std::optional<ReportDocument> shown;
    TestWindowContext context;
    context.Series = &series;
    context.Row = *BuildTestTypeTable().Find(kFrictionTest);
    context.PreviewReport = [&shown](const ReportDocument& doc) { shown = doc; };
    TFrTestForm window(context);
    window.FINomLoad->setText(QStringLiteral("4"));
    window.FIX1->setText(QStringLiteral("5"));
    window.FIX2->setText(QStringLiteral("20"));
    window.SetChart(&chart);
    curves(series);
    // What a test of the window would have recorded with its curves.
    for (int i = 0; i < series.SeriesCount(); ++i) {
        TInfoCenter& info = *series.getExtSeries(i)->InfoCenter();
        TZTestingSettings& settings = *info.TestingSettings();
        settings.setMethod(QStringLiteral("DIN 53 375"));
        settings.setSpeed(100);
        settings.setPosLimit(30);
        settings.setOrderNo(QStringLiteral("O-2026-17"));
        settings.setCustomer(QStringLiteral("Foil Works"));
        settings.setTester(QStringLiteral("A. Tester"));
        settings.setStartTime(QDateTime(QDate(2026, 3, 2), QTime(9, 30).addSecs(600 * i)));
        info.Sample()->setLength(63);
        info.Sample()->setWidth(63);
    }
    window.ApplyScanLimits();
    for (int i = 0; i < series.SeriesCount(); ++i)
        series.getExtSeries(i)->RedrawXY(QStringLiteral("Way [mm]"), QStringLiteral("Load [N]"), false, false);
    series.setScanX1(5);
    series.setScanX2(25);
    window.PrintReport();
    QString error = shown ? ReportRenderer::writePdf(*shown, QDir(out).filePath(name + QStringLiteral(".pdf")))
                          : QStringLiteral("the report was not prepared");
    window.CloseTest();
    series.DeleteAll();
    return error;
}

GalleryItemRegistration single(QStringLiteral("friction_single"), [](const QString& out, GalleryCurves&) {
    return writeFrictionReport(out, QStringLiteral("friction_single"), [](TSeriesManagerExt& series) {
        series.AddSeries(frictionStepCurve(4), false);
        series.LastExtSeries()->setSeriesName(QStringLiteral("Step"));
    });
});

GalleryItemRegistration multi(QStringLiteral("friction_multi"), [](const QString& out, GalleryCurves&) {
    return writeFrictionReport(out, QStringLiteral("friction_multi"), [](TSeriesManagerExt& series) {
        series.AddSeries(frictionFlatCurve(QStringLiteral("C1"), 0.4, 4), false);
        series.AddSeries(frictionFlatCurve(QStringLiteral("C2"), 0.5, 4), false);
        series.AddSeries(frictionFlatCurve(QStringLiteral("C3"), 0.6, 4), false);
        series.checkItem(1, false);
    });
});

}  // namespace
