// ISO 6892-1 evaluation speed: one evaluation of a curve of 10^6 points (target: at most
// 20 ms), and the refresh of the tensile window, which recomputes 50 unchanged curves of 10^5
// points every 250 ms (target: at most 1 ms, served from the cached results).

#include "model/TLineSeriesEXT.h"
#include "model/calculators/TISO6892_2016.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// A steel-like curve: linear to 400 MPa at 0.2 %, hardening to the maximum at 80 % of the
// points, then necking; So = 10 mm², Lo = 50 mm, strain up to 20 %. A brittle curve stays
// linear to the end: the offset search then reads every point (the slowest case).
std::unique_ptr<TLineSeriesEXT> makeCurve(int points, bool extensometer, bool brittle = false)
{
    auto curve = std::make_unique<TLineSeriesEXT>();
    TSample* sample = curve->InfoCenter()->Sample();
    sample->setWidth(5.0);
    sample->setThickness(2.0);
    sample->setLength(50.0);
    curve->setExtEnabled(extensometer);
    curve->reservePoints(points);
    const double maxStrain = 0.2;
    for (int i = 0; i < points; ++i) {
        const double eps = maxStrain * i / (points - 1);
        double sigma = eps <= 0.002 || brittle ? 200000.0 * eps : 400.0 + 2000.0 * (eps - 0.002);
        if (i > points * 8 / 10 && !brittle)
            sigma -= 5000.0 * (eps - maxStrain * 0.8);
        const double position = eps * 50.0;
        curve->Add_FPT(sigma * 10.0, position, i * 0.01, 0.0, position + 0.03);
    }
    return curve;
}

void BM_Iso6892Evaluation(benchmark::State& state)
{
    const int points = static_cast<int>(state.range(0));
    // range(1): 0 cross-head, 1 extensometer, 2 brittle (cross-head).
    auto curve = makeCurve(points, state.range(1) == 1, state.range(1) == 2);
    TISO6892_2016& iso = *curve->ISO6892();
    double limit = 0.05;
    for (auto _ : state) {
        // A new upper limit each time, so that every iteration evaluates in full.
        limit = limit == 0.05 ? 0.0500001 : 0.05;
        iso.CalcBetween(0.01, limit);
        benchmark::DoNotOptimize(iso.R02());
    }
    state.SetItemsProcessed(state.iterations() * points);
}
BENCHMARK(BM_Iso6892Evaluation)
    ->Args({1000000, 0})
    ->Args({1000000, 1})
    ->Args({1000000, 2})
    ->Unit(benchmark::kMillisecond);

void BM_Iso6892RefreshUnchanged(benchmark::State& state)
{
    const int curves = static_cast<int>(state.range(0));
    const int points = static_cast<int>(state.range(1));
    std::vector<std::unique_ptr<TLineSeriesEXT>> list;
    for (int c = 0; c < curves; ++c) {
        list.push_back(makeCurve(points, c % 2 == 1));
        list.back()->ISO6892()->CalcBetween(0.01, 0.05);
    }
    for (auto _ : state) {
        for (auto& curve : list) {
            curve->ISO6892()->CalcBetween(0.01, 0.05);
            benchmark::DoNotOptimize(curve->ISO6892()->E());
        }
    }
    state.SetItemsProcessed(state.iterations() * curves);
}
BENCHMARK(BM_Iso6892RefreshUnchanged)->Args({50, 100000})->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
