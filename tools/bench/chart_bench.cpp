// Chart drawing speed for live curves: growing by 1 000 points per step up to 10^6 points
// (append + replot, target at most 10 ms per step at 10^6 points) and a full redraw of a
// 10^6-point curve into other units (all points replaced + replot, target at most 50 ms).
#include "BenchSupport.h"
#include "platform/widgets/PlotChartView.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <random>
#include <time.h>

namespace {

constexpr std::size_t kFull = 1000000;
constexpr std::size_t kStep = 1000;

// A noisy tensile curve with unload/reload loops, so that the thinning keeps many points per
// bucket (the worst case for the display copy).
struct Data {
    std::vector<double> position, force, time, stress;
};

const Data& data()
{
    static const Data d = [] {
        Data d;
        std::mt19937 random(7);
        std::normal_distribution<double> noise(0, 2);
        for (std::size_t i = 0; i < kFull; ++i) {
            const double s = 20.0 * double(i) / double(kFull);
            const double loop = std::sin(double(i) / 20000.0);
            d.position.push_back(s - 0.3 * loop);
            d.force.push_back(1000 * (1 - std::exp(-s / 3)) + 40 * loop + noise(random));
            d.time.push_back(double(i) * 0.02);
            d.stress.push_back(d.force.back() / 19.6);
        }
        return d;
    }();
    return d;
}

struct Chart {
    Chart()
    {
        view.resize(1200, 800);
        view.show();
        QApplication::processEvents();
        series = view.createSeries();
        view.setBottomAxisTitle(QStringLiteral("Position [mm]"));
        view.setLeftAxisTitle(QStringLiteral("Force [N]"));
    }
    void append(std::size_t from, std::size_t count)
    {
        const Data& d = data();
        series->appendPoints(std::span(d.position).subspan(from, count),
                             std::span(d.force).subspan(from, count));
    }
    PlotChartView view;
    std::unique_ptr<ChartSeriesView> series;
};

double threadCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

// Steps near 10^6 points: the chart is grown to 950 000 points first, then every iteration
// appends 1 000 points and replots, ending at 10^6.
void BM_LiveStepNearMillion(benchmark::State& state)
{
    Chart chart;
    const std::size_t start = kFull - 50 * kStep;
    for (std::size_t at = 0; at < start; at += kStep)
        chart.append(at, kStep);
    chart.view.replot();
    std::size_t at = start;
    for (auto _ : state) {
        chart.append(at, kStep);
        chart.view.replot();
        at += kStep;
    }
    state.SetItemsProcessed(std::int64_t(state.iterations()) * std::int64_t(kStep));
    state.counters["points_at_end"] = double(chart.series->pointCount());
}
BENCHMARK(BM_LiveStepNearMillion)->Iterations(50)->Unit(benchmark::kMillisecond);

// The whole live test: 1 000 steps from 0 to 10^6 points, each appended and replotted.
void BM_LiveGrowthToMillion(benchmark::State& state)
{
    for (auto _ : state) {
        Chart chart;
        double worst = 0, worstAt = 0, worstAppend = 0, worstReplot = 0, lastHundred = 0;
        int over10 = 0;
        for (std::size_t at = 0; at < kFull; at += kStep) {
            const auto t0 = std::chrono::steady_clock::now();
            const double cpu0 = threadCpuMs();
            chart.append(at, kStep);
            const double cpu1 = threadCpuMs();
            chart.view.replot();
            const double cpu2 = threadCpuMs();
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            if (at == 0)
                continue;  // the very first replot also sets up fonts and buffers
            worstAppend = std::max(worstAppend, cpu1 - cpu0);
            worstReplot = std::max(worstReplot, cpu2 - cpu1);
            if (ms > 10)
                ++over10;
            if (ms > worst) {
                worst = ms;
                worstAt = double(at + kStep);
            }
            if (at >= kFull - 100 * kStep)
                lastHundred += ms;
        }
        state.counters["mean_step_ms_last_100"] = lastHundred / 100;
        state.counters["worst_step_ms"] = worst;
        state.counters["worst_step_points"] = worstAt;
        state.counters["steps_over_10ms"] = over10;
        // Thread CPU time of the two halves of a step, to tell work from preemption.
        state.counters["worst_append_cpu_ms"] = worstAppend;
        state.counters["worst_replot_cpu_ms"] = worstReplot;
    }
    state.SetItemsProcessed(std::int64_t(state.iterations()) * std::int64_t(kFull));
}
BENCHMARK(BM_LiveGrowthToMillion)->Iterations(1)->Unit(benchmark::kMillisecond);

// A redraw into other units: every one of 10^6 points replaced, then replotted. Alternates
// between two unit choices so that each iteration really changes all values.
void BM_FullRedrawMillion(benchmark::State& state)
{
    Chart chart;
    const Data& d = data();
    chart.series->setPoints(d.position, d.force);
    chart.view.replot();
    bool other = false;
    for (auto _ : state) {
        other = !other;
        chart.view.setBottomAxisTitle(other ? QStringLiteral("Time [sec]") : QStringLiteral("Position [mm]"));
        chart.view.setLeftAxisTitle(other ? QStringLiteral("Stress [MPa]") : QStringLiteral("Force [N]"));
        if (other)
            chart.series->setPoints(d.time, d.stress);
        else
            chart.series->setPoints(d.position, d.force);
        chart.view.replot();
    }
    state.SetItemsProcessed(std::int64_t(state.iterations()) * std::int64_t(kFull));
}
BENCHMARK(BM_FullRedrawMillion)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return benchsupport::runWithWidgets(argc, argv, [] { data(); });
}
