// The text export and the spreadsheet template report.
// BM_TextExport writes 2 000 000 points (4 curves of 500 000; items are points) through
// TextCurvesExport as "Export to Text" writes one file, with the point index, force, position
// and the chart's X and Y of every point. It must reach at least 500 000 points per second.
// BM_TemplateFill fills the test template (per-curve row, mean row, picture) for 200 ticked
// curves (items are curves). It must reach at least 100 curves per second.
#include "app/TSoftwareOptions.h"
#include "model/TLineSeriesEXT.h"
#include "model/TSTats.h"
#include "model/TSeriesManagerExt.h"
#include "BenchSupport.h"
#include "reports/TXLSXReport.h"
#include "reports/TextCurvesExport.h"

#include <QCoreApplication>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <clocale>
#include <cmath>
#include <memory>

namespace {

// Each export iteration writes kTextCurves × kPoints points, and that product is the item count
// the rate is computed from.
constexpr int kTextCurves = 4;
constexpr int kPoints = 500000;

// Each curve is filled through AddStoredPoint after reserving room for all kPoints. Each std::move
// hands a curve to the series, so the returned manager owns every curve.
std::unique_ptr<TSeriesManagerExt> makeSeries()
{
    auto series = std::make_unique<TSeriesManagerExt>();
    for (int c = 0; c < kTextCurves; ++c) {
        auto curve = std::make_unique<TLineSeriesEXT>(nullptr, 0);
        curve->setSeriesName(QStringLiteral("S355-%1").arg(c + 1));
        curve->reservePoints(kPoints);
        for (int i = 0; i < kPoints; ++i) {
            const double x = double(i) / kPoints;
            TTestPoint p;
            p.id = i;
            // Force is rounded to three decimals by scaling by 1000, rounding and dividing back:
            // 12.34567 becomes 12346, then 12.346. Adding c shifts each curve by its index.
            // Position is rounded to four decimals the same way; at i = 250000, x = 0.5 and
            // Position is 12.5.
            p.Force = std::nearbyint((40000.0 * std::sin(3.0 * x) + c) * 1000.0) / 1000.0;
            p.Position = std::nearbyint(25.0 * x * 10000.0) / 10000.0;
            p.Time = i * 0.02;
            curve->AddStoredPoint(p);
        }
        series->AddSeries(std::move(curve), true);
    }
    return series;
}

void BM_TextExport(benchmark::State& state)
{
    const auto series = makeSeries();
    QTemporaryDir dir;
    TextCurvesExport exporter(*series);
    // The exporter reads the axis titles and flags from this callback, so no chart widget has to
    // exist.
    exporter.Axes = [] { return ChartAxes{QStringLiteral("Position [mm]"), QStringLiteral("Force [kN]"), false, false}; };
    exporter.Choice.Stats = {QStringLiteral("Fmax"), QStringLiteral("Xmax")};
    exporter.Choice.Values = {QStringLiteral("point index"), QStringLiteral("Force"), QStringLiteral("Position"),
                              QStringLiteral("X-axis meas"), QStringLiteral("Y-axis meas")};
    // Numbers are written with a comma as the decimal separator, even though main sets the C
    // numeric locale.
    exporter.Choice.DecimalSeparator = QStringLiteral(",");
    const QString path = dir.filePath(QStringLiteral("export.txt"));
    // SkipWithError does not leave the loop, but Iterations(1) allows only one pass.
    for (auto _ : state) {
        const QString error = exporter.SaveToFile(path);
        if (!error.isEmpty())
            state.SkipWithError(qPrintable(error));
    }
    state.SetItemsProcessed(state.iterations() * kTextCurves * kPoints);
}

// One pass is enough: a single export of two million points already takes long, so the time is
// reported in seconds.
BENCHMARK(BM_TextExport)->Iterations(1)->Unit(benchmark::kSecond);


constexpr int kTemplateCurves = 200;

// Order matters here. The stats object and options folder are set first, all curves are added, and
// then the active list is rebuilt. Only after that are the statistics recomputed, so the report
// sees every curve.
void BM_TemplateFill(benchmark::State& state)
{
    QTemporaryDir dir;
    TSeriesManagerExt series;
    series.setStats(std::make_unique<TSTats>(&series));
    series.setOptionsFolder(dir.path());
    for (int c = 0; c < kTemplateCurves; ++c) {
        auto curve = std::make_unique<TLineSeriesEXT>(nullptr, 0);
        curve->setSeriesName(QStringLiteral("S355-%1").arg(c + 1));
        for (int i = 0; i < 200; ++i)
            curve->Add_FPT(100.0 * i + c, 0.05 * i, 0.1 * i, 0, 0);
        series.AddSeries(std::move(curve), true);
    }
    series.UpdateActiveList();
    series.Stats()->update();
    TSoftwareOptions options(dir.filePath(QStringLiteral("options")), dir.path());
    benchsupport::SilentPrompts prompts;
    TXLSXReport report(series, options, prompts);
    report.ShowProgressWindow = false;
    // A blank 900×520 image stands in for the chart picture, so the time covers filling the
    // template rather than drawing.
    report.ChartPicture = [] {
        QImage picture(900, 520, QImage::Format_RGB32);
        picture.fill(Qt::white);
        return picture;
    };
    // UTM_TEST_DATA_DIR is a string macro joined with the literal at compile time.
    const QString templateFile = QStringLiteral(UTM_TEST_DATA_DIR "/xlsx-templates/report_openpyxl.xlsx");
    report.FOutputFile = dir.filePath(QStringLiteral("out.xlsx"));
    for (auto _ : state) {
        const QString error = report.ParceTemplate(templateFile);
        if (!error.isEmpty())
            state.SkipWithError(qPrintable(error));
    }
    // Items are curves, so the reported rate is in curves per second.
    state.SetItemsProcessed(state.iterations() * kTemplateCurves);
}

BENCHMARK(BM_TemplateFill)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The C numeric locale is set after the application object is built, because on Unix
    // QCoreApplication applies the user's locale.
    std::setlocale(LC_NUMERIC, "C");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
