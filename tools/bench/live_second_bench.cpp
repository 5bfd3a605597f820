// One second of a live tensile test through the whole program, with a long curve already
// recorded: the 5 000 records the machine sends per second arrive through the link's decoder
// in the chunks of the 20 ms ticks and are appended to the live curve by the tensile window,
// and the main window refreshes four times (caption, indicators, status panels, chart,
// progress, statistics box with the window's ISO 6892-1 lines), each followed by the chart's
// replot. The cost of such a second must not grow with the curve: the second at 3·10^6 points
// takes at most 1.5 times the one at 10^5 points (BM_LiveSecondLongToShort checks it).
#include "BenchSupport.h"
#include "app/Tmain.h"
#include "machine/TZPM_Machine.h"
#include "model/TLineSeriesEXT.h"
#include "model/TSeriesManagerExt.h"
#include "platform/widgets/PlotChartView.h"
#include "program/ProgramSetup.h"

#include "ui_Tmain.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <memory>

namespace {

constexpr int kRecordsPerSecond = 5000;
constexpr int kTicksPerSecond = 50;     // the 20 ms timer
constexpr int kRefreshesPerSecond = 4;  // the 250 ms timer

// A steel-like pull on the window's default sample (150 mm², 100 mm): elastic to 0.2 %,
// hardening, then necking; position 10 µm per record, extensometer half the position, a little
// noise on the force.
struct Reading {
    double force, position, ext;
};
Reading reading(long long i)
{
    const double position = 1e-5 * double(i);
    const double strain = position / 100.0;
    double stress = strain <= 0.002 ? 200000.0 * strain : 400.0 + 600.0 * (strain - 0.002);
    if (strain > 0.25)
        stress -= 2000.0 * (strain - 0.25);
    return {stress * 150.0 + 2.0 * std::sin(double(i) * 0.7), position, position * 0.5};
}

// The serial line: writes go nowhere, received bytes are handed in by the benchmark.
class BenchTransport : public Transport {
public:
    bool open(const QString& deviceName, qint32 baudRate) override
    {
        FName = deviceName;
        FBaud = baudRate;
        FOpen = true;
        return true;
    }
    void close() override { FOpen = false; }
    bool isOpen() const override { return FOpen; }
    QString deviceName() const override { return FName; }
    qint32 baudRate() const override { return FBaud; }
    QString errorString() const override { return {}; }
    bool write(const QByteArray&) override { return FOpen; }

private:
    QString FName;
    qint32 FBaud = 0;
    bool FOpen = false;
};

bool writeOptions(const QString& folder)
{
    QJsonObject keys{{"TESTTYPE", "0"},      {"AUTOSAVE", "False"},    {"PROMPT", "False"},
                     {"StopDia", "False"},   {"AHWRETURN", "False"},   {"MaxCurvesCount", "0"},
                     {"PathSeries", folder}, {"PathINI", folder},      {"SHRTXLS", "0"},
                     {"BlockStartIfNotInStartPos", "False"}};
    QDir().mkpath(folder + QStringLiteral("/options"));
    QFile file(folder + QStringLiteral("/options/options.json"));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QJsonObject root;
    root.insert(QStringLiteral("Options"), QJsonArray{keys});
    return file.write(QJsonDocument(root).toJson()) > 0;
}

// The records i .. i+count-1 as the machine sends them (force; position; extensometer).
QByteArray records(long long from, int count)
{
    QByteArray out;
    out.reserve(count * 40);
    char line[96];
    for (long long i = from; i < from + count; ++i) {
        const Reading r = reading(i);
        const int n = std::snprintf(line, sizeof line, "R%.3f;%.5f;%.5f\n\r", r.force, r.position, r.ext);
        out.append(line, n);
    }
    return out;
}

// The program with a tensile test running on a curve of `before` points.
class LiveTest {
public:
    explicit LiveTest(long long before) : FNext(before)
    {
        if (!writeOptions(FFolder.path()))
            return;
        Tmain::Dependencies deps;
        deps.programFolder = FFolder.path();
        deps.prompts = &FPrompts;
        deps.port = QStringLiteral("bench");
        deps.transportFactory = [this]() -> std::unique_ptr<Transport> {
            auto t = std::make_unique<BenchTransport>();
            FLine = t.get();
            return t;
        };
        FProgram = std::make_unique<ProgramSetup>(std::move(deps));
        Tmain& window = FProgram->MainWindow();
        window.resize(1400, 900);
        window.show();
        QApplication::processEvents();
        // The benchmark drives both timers itself.
        window.SysTimer()->stop();
        window.EnvTimer()->stop();
        if (!FLine || window.MachineLink()->MachineStatus() != TZPM_Machine::StatusIdle)
            return;
        window.ui()->actionStart->trigger();
        if (window.SeriesManager()->SeriesCount() != 1)
            return;
        // The curve recorded so far, appended as the window appends the decoded records.
        FCurve = window.SeriesManager()->LastExtSeries();
        FCurve->reservePoints(int(before) + 100 * kRecordsPerSecond);
        for (long long i = 0; i < before; ++i) {
            const Reading r = reading(i);
            FCurve->Add_FPT(r.force, r.position, double(i) / kRecordsPerSecond, 0.0, r.ext);
        }
        FChart = dynamic_cast<PlotChartView*>(window.ui()->mainChart1);
        // The user watches the chart page while the test runs.
        window.ui()->PCChart->setCurrentIndex(window.ui()->PCChart->indexOf(window.ui()->tabChart));
        QApplication::processEvents();
        // A first second draws the recorded curve in full, as the first refresh after the
        // curve was recorded would.
        if (FChart)
            play(nextRecords());
        receiveMs = refreshMs = replotMs = 0;
    }
    ~LiveTest()
    {
        if (FCurve)
            FProgram->MainWindow().ui()->actionStop->trigger();
    }
    bool running() const { return FCurve && FChart; }
    TLineSeriesEXT& curve() const { return *FCurve; }

    // The records of the next second as the machine sends them.
    QByteArray nextRecords()
    {
        const QByteArray out = records(FNext, kRecordsPerSecond);
        FNext += kRecordsPerSecond;
        return out;
    }

    // One second: the records in the chunks of the 20 ms ticks, each tick's command, and the
    // four refreshes of the 250 ms timer, each with its replot.
    [[gnu::noinline]] void second(const QByteArray& records) { play(records); }

    double receiveMs = 0, refreshMs = 0, replotMs = 0;

private:
    using Clock = std::chrono::steady_clock;
    static double since(Clock::time_point t0)
    {
        return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    }

    void play(const QByteArray& records)
    {
        Tmain& window = FProgram->MainWindow();
        const qsizetype chunk = records.size() / kTicksPerSecond;
        for (int tick = 0; tick < kTicksPerSecond; ++tick) {
            const auto t0 = Clock::now();
            FLine->onReceived(records.mid(chunk * tick, tick + 1 == kTicksPerSecond ? -1 : chunk));
            window.SysTimerTimer();
            receiveMs += since(t0);
            // The 250 ms timer fires after ticks 13, 25, 38 and 50.
            if ((tick + 1) * kRefreshesPerSecond / kTicksPerSecond
                > tick * kRefreshesPerSecond / kTicksPerSecond) {
                const auto t1 = Clock::now();
                window.EnvTimerTimer();
                refreshMs += since(t1);
                const auto t2 = Clock::now();
                FChart->replot();
                replotMs += since(t2);
            }
        }
    }

    QTemporaryDir FFolder;
    benchsupport::SilentPrompts FPrompts;
    BenchTransport* FLine = nullptr;
    std::unique_ptr<ProgramSetup> FProgram;
    TLineSeriesEXT* FCurve = nullptr;
    PlotChartView* FChart = nullptr;
    long long FNext;
};

void BM_LiveSecondOfTensileTest(benchmark::State& state)
{
    const long long before = state.range(0);
    LiveTest test(before);
    if (!test.running()) {
        state.SkipWithError("the test did not start");
        return;
    }
    const int start = test.curve().PointsCount();
    for (auto _ : state) {
        state.PauseTiming();
        const QByteArray records = test.nextRecords();
        state.ResumeTiming();
        test.second(records);
    }
    const long long appended = test.curve().PointsCount() - start;
    if (appended != (long long)state.iterations() * kRecordsPerSecond)
        state.SkipWithError("records were lost");
    state.SetItemsProcessed(appended);
    const double seconds = double(state.iterations());
    state.counters["receive_ms"] = test.receiveMs / seconds;
    state.counters["refresh_ms"] = test.refreshMs / seconds;
    state.counters["replot_ms"] = test.replotMs / seconds;
    state.counters["points_before"] = double(before);
}
BENCHMARK(BM_LiveSecondOfTensileTest)
    ->Arg(100000)
    ->Arg(3000000)
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// The target: both tests side by side, a second of each in turn, each timed by the processor
// time of this thread, so that other work on the machine weighs on neither. A second at
// 3·10^6 points may cost at most 1.5 times one at 10^5 points.
void BM_LiveSecondLongToShort(benchmark::State& state)
{
    constexpr double kTarget = 1.5;
    LiveTest shortTest(100000);
    LiveTest longTest(3000000);
    if (!shortTest.running() || !longTest.running()) {
        state.SkipWithError("the tests did not start");
        return;
    }
    double shortMs = 0, longMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QByteArray shortRecords = shortTest.nextRecords();
        const QByteArray longRecords = longTest.nextRecords();
        state.ResumeTiming();
        double t0 = threadCpuMs();
        shortTest.second(shortRecords);
        double t1 = threadCpuMs();
        shortMs += t1 - t0;
        longTest.second(longRecords);
        longMs += threadCpuMs() - t1;
    }
    const double seconds = double(state.iterations());
    state.counters["second_at_1e5_ms"] = shortMs / seconds;
    state.counters["second_at_3e6_ms"] = longMs / seconds;
    state.counters["ratio"] = longMs / shortMs;
    state.SetItemsProcessed(std::int64_t(state.iterations()) * 2 * kRecordsPerSecond);
    state.SetLabel(longMs <= kTarget * shortMs ? "target met (ratio at most 1.5)"
                                               : "TARGET MISSED: ratio above 1.5");
}
BENCHMARK(BM_LiveSecondLongToShort)->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return benchsupport::runWithWidgets(argc, argv);
}
