// Item "tappi": the TAPPI T 494 window's own report (tappi.pdf) on a curve manager of its own
// with three paper curves of known results (TappiCurves.h), C2 unticked, the window's sample
// 15 mm wide and 100 mm long and its slope window from 2 to 8 mm.
#include "GalleryItems.h"

#include "TappiCurves.h"

#include "model/TSample.h"
#include "model/TSeriesManagerExt.h"
#include "platform/report/ReportRenderer.h"
#include "platform/widgets/NumberEdit.h"
#include "platform/widgets/PlotChartView.h"
#include "testtypes/TestTypes.h"
#include "testtypes/tappi/TTappiT494TestForm.h"

#include <QDir>
#include <QLineEdit>

namespace {

QString writeTappiReport(const QString& out)
{
    PlotChartView chart;
    chart.resize(900, 600);
    TSeriesManagerExt series(&chart);
    addTappiCurves(series);
    TestWindowContext context;
    context.Series = &series;
    context.Row = *BuildTestTypeTable().Find(kTAPPIT494);
    TTappiT494TestForm window(context);
    TSample& sample = *window.TestSample();
    sample.setSampleType(TSample::kRectangular);
    sample.setWidth(15);
    sample.setLength(100);
    window.eX1->setText(QStringLiteral("2"));
    window.eX2->setText(QStringLiteral("8"));
    window.EMethod->setText(QStringLiteral("TAPPI T 494"));
    window.ETester->setText(QStringLiteral("Gallery"));
    window.RedrawChart();
    chart.replot();

    ReportDocument doc;
    QString error;
    if (!window.PrepareReport(doc))
        error = QStringLiteral("the report was not prepared");
    else
        error = ReportRenderer::writePdf(doc, QDir(out).filePath(QStringLiteral("tappi.pdf")));
    window.CloseTest();
    return error;
}

GalleryItemRegistration tappi(QStringLiteral("tappi"), [](const QString& out, GalleryCurves&) {
    return writeTappiReport(out);
});

}  // namespace
