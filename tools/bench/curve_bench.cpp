// Cost of a long test on the curve: appending a million readings as the machine link does,
// then answering every characteristic point of that curve.
#include "model/TLineSeriesEXT.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr int kPoints = 1000000;

// A tensile-like reading i of n: rising force with noise, falling after the maximum,
// steadily growing position, an extensometer and 20 ms time steps.
struct Reading {
    double force, position, time, extens;
};

Reading reading(int i)
{
    const double s = static_cast<double>(i) / kPoints;
    const double force = 60000.0 * std::sin(3.0 * s) * (s < 0.9 ? 1.0 : 10.0 * (1.0 - s))
                         + 3.0 * std::sin(i * 0.7);
    return {force, 30.0 * s, i * 0.02, 2.4 * s};
}

// The readings are made once, so that the appends alone are timed.
const std::vector<Reading>& readings()
{
    static const std::vector<Reading> all = [] {
        std::vector<Reading> v;
        v.reserve(kPoints);
        for (int i = 0; i < kPoints; ++i)
            v.push_back(reading(i));
        return v;
    }();
    return all;
}

void fill(TLineSeriesEXT& curve)
{
    for (const Reading& r : readings())
        curve.Add_FPT(r.force, r.position, r.time, 0.0, r.extens);
}

std::unique_ptr<TLineSeriesEXT> makeCurve()
{
    auto curve = std::make_unique<TLineSeriesEXT>();
    TSample* sample = curve->InfoCenter()->Sample();
    sample->setSampleType(0);
    sample->setWidth(20.0);
    sample->setThickness(6.0);
    sample->setLength(60.0);
    curve->setExtEnabled(true);
    return curve;
}

// Every characteristic point and value a test window, the statistics and the calculators ask
// for after a test.
double answerAll(const TLineSeriesEXT& curve)
{
    double sink = 0.0;
    sink += curve.GetFmaxPoint().Force;
    sink += curve.GetFmaxAbsPoint().Force;
    sink += curve.GetFminPoint().Force;
    sink += curve.GetFminAbsPoint().Force;
    sink += curve.GetBreakPoint().Force;
    sink += curve.GetStartPoint().Force;
    sink += curve.GetFmean();
    sink += curve.GetCurrentSpeed_MMmin();
    sink += curve.GetCurrentTime();
    sink += curve.ValueAtPos(0.2);
    sink += curve.ValueAtPos(29.9);
    sink += curve.getPointAtPos(0.5, QStringLiteral("[%]")).Force;
    sink += curve.getPointAtPos(25.0, QStringLiteral("[mm]")).Force;
    sink += curve.getPointAtPos(2.0, QStringLiteral("[mm*]")).Force;
    sink += curve.getPointAtF(59000.0).Position;
    double strain = 0.0;
    sink += curve.Get_sigma(strain, QStringLiteral("MAX")) + strain;
    sink += curve.Get_sigma(strain, QStringLiteral("BREAK")) + strain;
    sink += curve.getN25_15(25.0);
    sink += curve.GetWork(0);
    sink += curve.GetWork(kPoints / 2);
    sink += curve.GetWork(kPoints - 1);
    return sink;
}

void BM_Append1e6Points(benchmark::State& state)
{
    readings();
    for (auto _ : state) {
        state.PauseTiming();
        auto curve = makeCurve();
        state.ResumeTiming();
        fill(*curve);
        benchmark::DoNotOptimize(curve->PointsCount());
        state.PauseTiming();
        curve.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kPoints);
}
BENCHMARK(BM_Append1e6Points)->Unit(benchmark::kMillisecond);

// The first answers right after the appends (nothing answered before).
void BM_FirstQueriesAfterAppend(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto curve = makeCurve();
        fill(*curve);
        state.ResumeTiming();
        benchmark::DoNotOptimize(answerAll(*curve));
        state.PauseTiming();
        curve.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kPoints);
}
BENCHMARK(BM_FirstQueriesAfterAppend)->Unit(benchmark::kMillisecond)->Iterations(5);

// The same with a scan range over nearly the whole curve: its summary is built once.
void BM_FirstQueriesWithScanRange(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto curve = makeCurve();
        fill(*curve);
        curve->setScanPoints(curve->getPoint(10), curve->getPoint(kPoints - 10));
        curve->setALimits(true);
        state.ResumeTiming();
        benchmark::DoNotOptimize(answerAll(*curve));
        state.PauseTiming();
        curve.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kPoints);
}
BENCHMARK(BM_FirstQueriesWithScanRange)->Unit(benchmark::kMillisecond)->Iterations(5);

// Asked again on every display refresh while nothing changed.
void BM_RepeatedQueries(benchmark::State& state)
{
    auto curve = makeCurve();
    fill(*curve);
    curve->setScanPoints(curve->getPoint(10), curve->getPoint(kPoints - 10));
    curve->setALimits(true);
    for (auto _ : state)
        benchmark::DoNotOptimize(answerAll(*curve));
    state.SetItemsProcessed(state.iterations() * kPoints);
}
BENCHMARK(BM_RepeatedQueries)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
