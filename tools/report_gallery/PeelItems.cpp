// Items "peel" and "iso4674": the stored reports of the peel and the tear window, each on a
// curve manager and chart of its own holding three copies C1, C2, C3 of the synthetic peel
// curve (5 N, 7 N at 50 mm, 3 N at 60 mm), C2 unticked; left axis "[N]", width 25 mm.
#include "GalleryItems.h"

#include "PeelCurve.h"

#include "model/TSeriesManagerExt.h"
#include "platform/report/ReportRenderer.h"
#include "platform/widgets/NumberEdit.h"
#include "platform/widgets/PlotChartView.h"
#include "app/WindowReport.h"
#include "testtypes/TestTypes.h"
#include "testtypes/common/TestWindowContext.h"
#include "testtypes/iso4674/TfrmISO4674.h"
#include "testtypes/peel/TPeelTestForm.h"

#include <QComboBox>
#include <QDir>
#include <QTemporaryDir>

namespace {

template <class Window>
QString writePeelReport(const QString& out, TTestType type, const QString& name, const QString& title)
{
    QTemporaryDir settings;  // the window reads its defaults; nothing of the user's is touched
    PlotChartView chart;
    chart.resize(1000, 500);
    TSeriesManagerExt series(&chart);
    for (const char* curve : {"C1", "C2", "C3"})
        series.AddSeries(syntheticPeelCurve(QString::fromLatin1(curve), 25.0), false);
    series.checkItem(1, false);

    TestWindowContext context;
    context.Series = &series;
    context.Row = *BuildTestTypeTable().Find(type);
    Window window(context);
    window.SetSettingStoreFolder(settings.path() + QLatin1Char('/'));
    window.LoadSettings(QString());
    window.SetChart(&chart);
    window.FIW->setText(QStringLiteral("25"));
    window.CBLeft->clear();
    window.CBLeft->addItem(QStringLiteral("Load [N]"));
    window.EMethod->setText(QStringLiteral("Synthetic curve"));
    window.EMaterial->setText(QStringLiteral("Tape"));
    window.Recalculate();
    window.RedrawChart();
    chart.replot();

    QString error = QStringLiteral("nothing was printed");
    window.AskReportTitle = [&title](QString& t) {
        t = title;
        return true;
    };
    window.Report().ShowPreview = [&](const ReportDocument& doc) {
        error = ReportRenderer::writePdf(doc, QDir(out).filePath(name + QStringLiteral(".pdf")));
    };
    window.PrintReport();
    window.CloseTest();
    series.DeleteAll();
    return error;
}

GalleryItemRegistration peel(QStringLiteral("peel"), [](const QString& out, GalleryCurves&) {
    return writePeelReport<TPeelTestForm>(out, kPeelingTest, QStringLiteral("peel"), QStringLiteral("Peel report 1"));
});
GalleryItemRegistration iso4674(QStringLiteral("iso4674"), [](const QString& out, GalleryCurves&) {
    return writePeelReport<TfrmISO4674>(out, kISO4674, QStringLiteral("iso4674"), QStringLiteral("Tear report 1"));
});

}  // namespace
