// Items "iso5628", "en12089", "iso14125", "iso178": the reports of the bending and flexure
// windows, each on a curve manager and chart of its own holding three copies C1, C2, C3 of the
// window's synthetic curve, C2 unticked, so the report lists C1 and C3.
#include "GalleryItems.h"

#include "BendingCurves.h"

#include "model/TLineSeriesEXT.h"
#include "model/TSeriesManagerExt.h"
#include "platform/report/ReportRenderer.h"
#include "platform/widgets/PlotChartView.h"
#include "testtypes/TestTypes.h"
#include "testtypes/bending/TBendingTestForm.h"

#include <QDir>

#include <memory>

namespace {

QString writeBendingReport(const QString& out, TTestType type, const QString& name)
{
    PlotChartView chart;
    chart.resize(900, 560);
    TSeriesManagerExt series(&chart);
    for (int i = 1; i <= 3; ++i) {
        auto curve = type == kBend1 ? iso5628Curve() : en12089Curve();
        curve->setSeriesName(QStringLiteral("C%1").arg(i));
        series.AddSeries(std::move(curve), false);
    }
    series.checkItem(1, false);

    TestWindowServices services;
    services.Series = &series;
    std::unique_ptr<ITest> made(CreateTestWindow(type, services));
    auto* window = dynamic_cast<TBendingTestForm*>(made.get());
    if (!window)
        return QStringLiteral("no bending window for this type");
    window->RedrawChart();  // axis titles and curves as the window draws them
    chart.replot();
    ReportDocument doc;
    QString error;
    if (!window->PrepareReport(doc))
        error = QStringLiteral("the report was not prepared");
    else
        error = ReportRenderer::writePdf(doc, QDir(out).filePath(name + QStringLiteral(".pdf")));
    window->CloseTest();
    made.reset();
    series.DeleteAll();
    return error;
}

GalleryItemRegistration iso5628(QStringLiteral("iso5628"), [](const QString& out, GalleryCurves&) {
    return writeBendingReport(out, kBend1, QStringLiteral("iso5628"));
});
GalleryItemRegistration en12089(QStringLiteral("en12089"), [](const QString& out, GalleryCurves&) {
    return writeBendingReport(out, kEN12089, QStringLiteral("en12089"));
});
GalleryItemRegistration iso14125(QStringLiteral("iso14125"), [](const QString& out, GalleryCurves&) {
    return writeBendingReport(out, kISO14125, QStringLiteral("iso14125"));
});
GalleryItemRegistration iso178(QStringLiteral("iso178"), [](const QString& out, GalleryCurves&) {
    return writeBendingReport(out, kISO178, QStringLiteral("iso178"));
});

}  // namespace
