// Test records per second the machine link takes from the simulated machine over a
// pseudo-terminal: serial transport, line splitting, decoder and a data-ready handler that
// stores each point, with nothing dropped. Target: at least 50,000 records per second.
#include "machine/TZPM_Machine.h"
#include "tools/simulator/SimulatorThread.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

constexpr qint64 RecordsPerTest = 200000;

struct StoredPoint {
    double force, position, extens, time;
};

void BM_LinkRecordsOverPty(benchmark::State& state)
{
    SimulatorOptions options;
    options.rate = 0;  // as fast as the line takes them
    options.syntheticRecords = RecordsPerTest;
    SimulatorThread sim(options);
    if (!sim.start()) {
        state.SkipWithError(qPrintable(sim.errorString()));
        return;
    }

    TZPM_Machine link;
    std::vector<StoredPoint> points;
    points.reserve(RecordsPerTest);
    bool ended = false;
    link.setEOT_MainFlag(true);
    link.OnTestDataReady = [&](TZPM_Machine* m) {
        points.push_back({m->TestForce(), m->TestPosition(), m->ExtValue(), m->Timer()});
    };
    link.OnEOT_Main = [&](TZPM_Machine*) { ended = true; };
    link.setUSBDeviceName(sim.slavePath());
    link.setUSBBoud(1562500);
    if (!link.USBOpen()) {
        state.SkipWithError("port did not open");
        return;
    }
    // The main window's 20 ms send timer.
    QTimer syncTimer;
    QObject::connect(&syncTimer, &QTimer::timeout, [&] { link.sync(); });
    syncTimer.start(20);

    qint64 records = 0;
    for (auto _ : state) {
        points.clear();
        ended = false;
        link.TimerStart();
        link.start();
        QElapsedTimer clock;
        clock.start();
        while (!ended && link.MachineStatus() >= 0 && clock.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (!ended || qint64(points.size()) != RecordsPerTest) {
            state.SkipWithError("records lost or test not ended");
            return;
        }
        records += qint64(points.size());
    }
    state.SetItemsProcessed(records);
    link.USBClose();
}
BENCHMARK(BM_LinkRecordsOverPty)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
