// The text export: BM_TextExport writes 2 000 000 points (4 curves of 500 000; items are
// points) through TextCurvesExport as "Export to Text" writes one file, with the point index,
// force, position and the chart's X and Y of every point. It must reach at least 500 000
// points per second.
#include "model/TLineSeriesEXT.h"
#include "model/TSeriesManagerExt.h"
#include "reports/TextCurvesExport.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <clocale>
#include <cmath>
#include <memory>

namespace {

// kCurves × kPoints gives the two million points counted as items per export.
constexpr int kCurves = 4;
constexpr int kPoints = 500000;

// Builds the curves with AddStoredPoint after reserving room for every point. The manager returned
// owns the moved curves.
std::unique_ptr<TSeriesManagerExt> makeSeries()
{
    auto series = std::make_unique<TSeriesManagerExt>();
    for (int c = 0; c < kCurves; ++c) {
        auto curve = std::make_unique<TLineSeriesEXT>(nullptr, 0);
        curve->setSeriesName(QStringLiteral("S355-%1").arg(c + 1));
        curve->reservePoints(kPoints);
        for (int i = 0; i < kPoints; ++i) {
            const double x = double(i) / kPoints;
            TTestPoint p;
            p.id = i;
            // Rounding to three decimals works by scaling by 1000, rounding and dividing back, so
            // 12.34567 becomes 12.346. Each curve is shifted by c. Position keeps four decimals;
            // at i = 250000 it is 12.5.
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
    // Axis titles come from this callback, so the export runs without a chart.
    exporter.Axes = [] { return ChartAxes{QStringLiteral("Position [mm]"), QStringLiteral("Force [kN]"), false, false}; };
    exporter.Choice.Stats = {QStringLiteral("Fmax"), QStringLiteral("Xmax")};
    exporter.Choice.Values = {QStringLiteral("point index"), QStringLiteral("Force"), QStringLiteral("Position"),
                              QStringLiteral("X-axis meas"), QStringLiteral("Y-axis meas")};
    // A comma is used as the decimal separator even though main sets the C numeric locale.
    exporter.Choice.DecimalSeparator = QStringLiteral(",");
    const QString path = dir.filePath(QStringLiteral("export.txt"));
    for (auto _ : state) {
        const QString error = exporter.SaveToFile(path);
        if (!error.isEmpty())
            state.SkipWithError(qPrintable(error));
    }
    // The item count is iterations times two million, which yields the points-per-second figure.
    state.SetItemsProcessed(state.iterations() * kCurves * kPoints);
}

// A single export is already long, so there is one iteration and the time is reported in seconds.
BENCHMARK(BM_TextExport)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The C locale is set after QCoreApplication, because on Unix QCoreApplication applies the
    // user's locale.
    std::setlocale(LC_NUMERIC, "C");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
