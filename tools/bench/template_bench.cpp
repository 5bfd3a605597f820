// The spreadsheet template report: BM_TemplateFill fills the test template (per-curve row,
// mean row, picture) for 200 ticked curves (items are curves). It must reach at least 100
// curves per second.
#include "app/TSoftwareOptions.h"
#include "model/TLineSeriesEXT.h"
#include "model/TSTats.h"
#include "model/TSeriesManagerExt.h"
#include "platform/Prompts.h"
#include "reports/TXLSXReport.h"

#include <QCoreApplication>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <clocale>
#include <memory>

namespace {

// This is the number of curves in the series, and each template fill counts them as items.
constexpr int kCurves = 200;

// Prompts that never block the run: every question is answered No, messages are dropped, and text
// input is refused.
class SilentPrompts : public Prompts {
public:
    PromptButton ask(const QString&, const QString&, PromptButtons, PromptIcon) override
    {
        return PromptButton::No;
    }
    void inform(const QString&, const QString&, PromptIcon) override {}
    bool inputText(const QString&, const QString&, QString&) override { return false; }
};

void BM_TemplateFill(benchmark::State& state)
{
    QTemporaryDir dir;
    TSeriesManagerExt series;
    series.setStats(std::make_unique<TSTats>(&series));
    series.setOptionsFolder(dir.path());
    // Each curve holds 200 points whose first value is offset by its index c, so the curves
    // differ.
    for (int c = 0; c < kCurves; ++c) {
        auto curve = std::make_unique<TLineSeriesEXT>(nullptr, 0);
        curve->setSeriesName(QStringLiteral("S355-%1").arg(c + 1));
        for (int i = 0; i < 200; ++i)
            curve->Add_FPT(100.0 * i + c, 0.05 * i, 0.1 * i, 0, 0);
        series.AddSeries(std::move(curve), true);
    }
    // The active list and statistics are rebuilt only after all curves are added, so the report
    // sees all kCurves of them.
    series.UpdateActiveList();
    series.Stats()->update();
    TSoftwareOptions options(dir.filePath(QStringLiteral("options")), dir.path());
    SilentPrompts prompts;
    TXLSXReport report(series, options, prompts);
    report.ShowProgressWindow = false;
    // The chart picture is a blank white image, so no chart has to be drawn.
    report.ChartPicture = [] {
        QImage picture(900, 520, QImage::Format_RGB32);
        picture.fill(Qt::white);
        return picture;
    };
    const QString templateFile = QStringLiteral(UTM_TEST_DATA_DIR "/xlsx-templates/report_openpyxl.xlsx");
    report.FOutputFile = dir.filePath(QStringLiteral("out.xlsx"));
    // Every iteration parses the template again and rewrites FOutputFile. An error marks the run
    // as skipped but does not end the loop.
    for (auto _ : state) {
        const QString error = report.ParceTemplate(templateFile);
        if (!error.isEmpty())
            state.SkipWithError(qPrintable(error));
    }
    state.SetItemsProcessed(state.iterations() * kCurves);
}

BENCHMARK(BM_TemplateFill)->Unit(benchmark::kMillisecond);

}  // namespace

// The C numeric locale is set after QCoreApplication, because on Unix QCoreApplication applies the
// user's locale.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
