// Saving and loading a series of 20 curves of 100 000 points each (about 80 MB as .set):
// each way must take at most a second, and loading the .set at most 0.8 of the time its save
// took in the same run (the counter load_to_save of BM_LoadSet, given when BM_SaveSet ran
// before it). Items are points.
#include "BenchSeries.h"
#include "files/SetxFile.h"
#include "files/TestDataFiles.h"
#include "model/TLineSeriesEXT.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>
#include <clocale>
#include <cmath>
#include <memory>
#include <vector>

namespace {

using benchseries::kCurves;
using benchseries::kPoints;
using benchseries::Series;

// Built once on first use and shared by all four benchmarks, so building it is never timed.
const Series& series()
{
    static const Series s = benchseries::make();
    return s;
}

// Wall-clock milliseconds per iteration of the last BM_SaveSet, 0 before it ran.
double saveSetMs = 0.0;

double msSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Shared temporary directory; the same name always gives the same path.
QString pathFor(const char* name)
{
    static QTemporaryDir dir;
    return dir.filePath(QString::fromLatin1(name));
}

void BM_SaveSet(benchmark::State& state)
{
    const Series& s = series();
    const QString path = pathFor("bench.set");
    // Timed by wall clock around the whole loop, so saveSetMs is the mean time per iteration,
    // including loop overhead.
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        if (!TestDataFiles::SaveAsSet(path, s.pointers).isEmpty())
            state.SkipWithError("save failed");
    }
    saveSetMs = msSince(start) / double(state.iterations());
    state.SetItemsProcessed(state.iterations() * kCurves * kPoints);
    // Size of the last written file in decimal megabytes.
    state.counters["MB"] = double(QFileInfo(path).size()) / 1e6;
}

void BM_LoadSet(benchmark::State& state)
{
    const QString path = pathFor("bench.set");
    // The file is rewritten here, untimed, so loading works even when BM_SaveSet was filtered out;
    // the save's result is not checked.
    TestDataFiles::SaveAsSet(path, series().pointers);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        TestDataFiles::LoadResult r = TestDataFiles::LoadSetFile(path);
        if (!r.ok() || r.Curves.size() != kCurves)
            state.SkipWithError("load failed");
        benchmark::DoNotOptimize(r.Curves.data());
    }
    // The ratio is given only when BM_SaveSet ran earlier in this process, as the registration
    // order arranges. For example, loading in 600 ms after saving in 900 ms gives 0.67, within the
    // 0.8 limit.
    if (saveSetMs > 0.0)
        state.counters["load_to_save"] = msSince(start) / double(state.iterations()) / saveSetMs;
    state.SetItemsProcessed(state.iterations() * kCurves * kPoints);
}

void BM_SaveSetx(benchmark::State& state)
{
    const Series& s = series();
    const QString path = pathFor("bench.setx");
    for (auto _ : state) {
        // An empty result means success, as with SaveAsSet.
        if (!SetxFile::SaveAsXML(path, s.pointers).isEmpty())
            state.SkipWithError("save failed");
    }
    state.SetItemsProcessed(state.iterations() * kCurves * kPoints);
    state.counters["MB"] = double(QFileInfo(path).size()) / 1e6;
}

void BM_LoadSetx(benchmark::State& state)
{
    const QString path = pathFor("bench.setx");
    SetxFile::SaveAsXML(path, series().pointers);
    for (auto _ : state) {
        TestDataFiles::LoadResult r = SetxFile::LoadFromXML(path);
        if (!r.ok() || r.Curves.size() != kCurves)
            state.SkipWithError("load failed");
        benchmark::DoNotOptimize(r.Curves.data());
    }
    state.SetItemsProcessed(state.iterations() * kCurves * kPoints);
}

// Each benchmark repeats until at least 2 s have been measured, so the counters are averages over
// several saves or loads.
BENCHMARK(BM_SaveSet)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_LoadSet)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_SaveSetx)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_LoadSetx)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
