// Curve drawing speed: a live curve growing by 1 000 points per step up to 10^6 points, drawn
// (RedrawXY + replot) after every step (target at most 10 ms per step at 10^6 points), and a
// full RedrawXY of a 10^6-point curve into other units (target at most 50 ms).
#include "BenchSupport.h"
#include "model/TLineSeriesEXT.h"
#include "model/TSample.h"
#include "platform/widgets/PlotChartView.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <random>

namespace {

constexpr int kFull = 1000000;
constexpr int kStep = 1000;

struct Reading {
    double force, position, time;
};

// A noisy tensile curve with unload/reload loops.
const std::vector<Reading>& readings()
{
    static const std::vector<Reading> r = [] {
        std::vector<Reading> r;
        r.reserve(kFull);
        std::mt19937 random(11);
        std::normal_distribution<double> noise(0, 2);
        for (int i = 0; i < kFull; ++i) {
            const double s = 20.0 * i / kFull;
            const double loop = std::sin(i / 20000.0);
            r.push_back({1000 * (1 - std::exp(-s / 3)) + 40 * loop + noise(random),
                         s - 0.3 * loop, i * 0.02});
        }
        return r;
    }();
    return r;
}

struct Chart {
    Chart() : curve(&view)
    {
        view.resize(1200, 800);
        view.show();
        QApplication::processEvents();
        TSample* s = curve.InfoCenter()->Sample();
        s->setWidth(10);
        s->setThickness(2);
        s->setLength(80);
        curve.reservePoints(kFull);
    }
    void add(int from, int count)
    {
        const auto& r = readings();
        for (int i = from; i < from + count; ++i)
            curve.Add_FPT(r[std::size_t(i)].force, r[std::size_t(i)].position,
                          r[std::size_t(i)].time, 0, 0);
    }
    void draw(const QString& x, const QString& y)
    {
        curve.RedrawXY(x, y, false, false);
        view.replot();
    }
    PlotChartView view;
    TLineSeriesEXT curve;
};

const QString kPos = QStringLiteral("Position [mm]");
const QString kForce = QStringLiteral("Force [N]");

// Steps near 10^6 points: grown to 950 000 points first, then each iteration appends 1 000
// points, redraws the curve and replots, ending at 10^6.
void BM_LiveStepNearMillion(benchmark::State& state)
{
    Chart chart;
    const int start = kFull - 50 * kStep;
    for (int at = 0; at < start; at += kStep) {
        chart.add(at, kStep);
        chart.curve.RedrawXY(kPos, kForce, false, false);
    }
    chart.view.replot();
    int at = start;
    double redrawMs = 0, replotMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        chart.add(at, kStep); // the machine's appends are not the drawing's cost
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        chart.curve.RedrawXY(kPos, kForce, false, false);
        const auto t1 = std::chrono::steady_clock::now();
        chart.view.replot();
        const auto t2 = std::chrono::steady_clock::now();
        redrawMs += std::chrono::duration<double, std::milli>(t1 - t0).count();
        replotMs += std::chrono::duration<double, std::milli>(t2 - t1).count();
        at += kStep;
    }
    state.SetItemsProcessed(std::int64_t(state.iterations()) * kStep);
    state.counters["redrawxy_ms"] = redrawMs / double(state.iterations());
    state.counters["replot_ms"] = replotMs / double(state.iterations());
    state.counters["points_at_end"] = chart.curve.PointsCount();
}
BENCHMARK(BM_LiveStepNearMillion)->Iterations(50)->Unit(benchmark::kMillisecond);

// The whole live test: 1 000 steps from 0 to 10^6 points, each appended, redrawn, replotted.
void BM_LiveGrowthToMillion(benchmark::State& state)
{
    for (auto _ : state) {
        Chart chart;
        double worst = 0, lastHundred = 0;
        int over10 = 0;
        for (int at = 0; at < kFull; at += kStep) {
            chart.add(at, kStep);
            const auto t0 = std::chrono::steady_clock::now();
            chart.draw(kPos, kForce);
            const double ms = std::chrono::duration<double, std::milli>(
                                  std::chrono::steady_clock::now() - t0)
                                  .count();
            if (at == 0)
                continue; // the first replot also sets up fonts and buffers
            worst = std::max(worst, ms);
            over10 += ms > 10 ? 1 : 0;
            if (at >= kFull - 100 * kStep)
                lastHundred += ms;
        }
        state.counters["mean_step_ms_last_100"] = lastHundred / 100;
        state.counters["worst_step_ms"] = worst;
        state.counters["steps_over_10ms"] = over10;
    }
    state.SetItemsProcessed(std::int64_t(state.iterations()) * kFull);
}
BENCHMARK(BM_LiveGrowthToMillion)->Iterations(1)->Unit(benchmark::kMillisecond);

// A full redraw of 10^6 points into other units, alternating [mm]/[N] and [%]/[MPa] so that
// every iteration converts and hands over all points; with and without the replot.
void fullRedraw(benchmark::State& state, bool replot)
{
    Chart chart;
    chart.add(0, kFull);
    chart.draw(kPos, kForce);
    bool other = false;
    for (auto _ : state) {
        other = !other;
        const QString x = other ? QStringLiteral("Strain [%]") : kPos;
        const QString y = other ? QStringLiteral("Stress [MPa]") : kForce;
        if (replot)
            chart.draw(x, y);
        else
            chart.curve.RedrawXY(x, y, false, false);
    }
    state.SetItemsProcessed(std::int64_t(state.iterations()) * kFull);
}
void BM_FullRedrawMillion(benchmark::State& state)
{
    fullRedraw(state, true);
}
BENCHMARK(BM_FullRedrawMillion)->Iterations(20)->Unit(benchmark::kMillisecond);
void BM_FullRedrawXYOnlyMillion(benchmark::State& state)
{
    fullRedraw(state, false);
}
BENCHMARK(BM_FullRedrawXYOnlyMillion)->Iterations(20)->Unit(benchmark::kMillisecond);

// The derived keys, which the curve computes itself; with and without the replot.
void fullRedrawDerived(benchmark::State& state, bool replot)
{
    Chart chart;
    chart.add(0, kFull);
    chart.draw(kPos, kForce);
    bool other = false;
    for (auto _ : state) {
        other = !other;
        const QString x = other ? QStringLiteral("Strain [mm/mm]") : QStringLiteral("Time [sec]");
        const QString y = other ? QStringLiteral("Stress [MPa_]") : QStringLiteral("Rate [N/sec]");
        if (replot)
            chart.draw(x, y);
        else
            chart.curve.RedrawXY(x, y, false, false);
    }
    state.SetItemsProcessed(std::int64_t(state.iterations()) * kFull);
}
void BM_FullRedrawDerivedMillion(benchmark::State& state)
{
    fullRedrawDerived(state, true);
}
BENCHMARK(BM_FullRedrawDerivedMillion)->Iterations(20)->Unit(benchmark::kMillisecond);
void BM_FullRedrawDerivedXYOnlyMillion(benchmark::State& state)
{
    fullRedrawDerived(state, false);
}
BENCHMARK(BM_FullRedrawDerivedXYOnlyMillion)->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return benchsupport::runWithWidgets(argc, argv, [] { readings(); });
}
