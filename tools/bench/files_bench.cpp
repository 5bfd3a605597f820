// Saving and loading a series of 20 curves of 100 000 points each (about 80 MB as .set):
// each way must take at most a second. Items are points.
#include "app/SetxFile.h"
#include "app/TestDataFiles.h"
#include "model/TLineSeriesEXT.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <clocale>
#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr int kCurves = 20;
constexpr int kPoints = 100000;

struct Series {
    std::vector<std::unique_ptr<TLineSeriesEXT>> curves;
    std::vector<const TLineSeriesEXT*> pointers;
};

const Series& series()
{
    static const Series s = [] {
        Series out;
        for (int c = 0; c < kCurves; ++c) {
            auto curve = std::make_unique<TLineSeriesEXT>(nullptr, 0);
            curve->setSeriesName(QStringLiteral("P-%1").arg(c + 1));
            curve->InfoCenter()->Sample()->setWidth(10.0);
            curve->InfoCenter()->Sample()->setThickness(2.0);
            curve->reservePoints(kPoints);
            for (int i = 0; i < kPoints; ++i) {
                const double x = double(i) / kPoints;
                curve->Add_FPT(40000.0 * std::sin(3.0 * x) + 3.0 * std::sin(i * 0.7) + c,
                               25.0 * x + 1e-6 * c, i * 0.02, 0.0, 2.4 * x);
            }
            out.pointers.push_back(curve.get());
            out.curves.push_back(std::move(curve));
        }
        return out;
    }();
    return s;
}

QString pathFor(const char* name)
{
    static QTemporaryDir dir;
    return dir.filePath(QString::fromLatin1(name));
}

void BM_SaveSet(benchmark::State& state)
{
    const Series& s = series();
    const QString path = pathFor("bench.set");
    for (auto _ : state) {
        if (!TestDataFiles::SaveAsSet(path, s.pointers).isEmpty())
            state.SkipWithError("save failed");
    }
    state.SetItemsProcessed(state.iterations() * kCurves * kPoints);
    state.counters["MB"] = double(QFileInfo(path).size()) / 1e6;
}

void BM_LoadSet(benchmark::State& state)
{
    const QString path = pathFor("bench.set");
    TestDataFiles::SaveAsSet(path, series().pointers);
    for (auto _ : state) {
        TestDataFiles::LoadResult r = TestDataFiles::LoadSetFile(path);
        if (!r.ok() || r.Curves.size() != kCurves)
            state.SkipWithError("load failed");
        benchmark::DoNotOptimize(r.Curves.data());
    }
    state.SetItemsProcessed(state.iterations() * kCurves * kPoints);
}

void BM_SaveSetx(benchmark::State& state)
{
    const Series& s = series();
    const QString path = pathFor("bench.setx");
    for (auto _ : state) {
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
