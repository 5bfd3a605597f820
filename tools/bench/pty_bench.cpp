// Test records per second that the serial transport takes from the simulated machine over a
// pseudo-terminal, with nothing dropped. The machine link's end-to-end target is 50,000
// records per second; the line itself must leave it ample room.
#include "machine/SerialTransport.h"
#include "tools/simulator/MachineSimulator.h"
#include "tools/simulator/SimulatorThread.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>

namespace {

constexpr qint64 RecordsPerTest = 200000;

struct Counter {
    qint64 records = 0;
    qint64 bytes = 0;
    bool ended = false;
    void take(const QByteArray& chunk)
    {
        bytes += chunk.size();
        records += chunk.count('\n');
        if (chunk.contains('\x1a'))
            ended = true;
    }
};

// Runs one test through `port` and answers whether every record arrived.
bool runTest(SerialTransport& port, Counter& counter, qint64 expected)
{
    counter = Counter{};
    port.write("R$R$");
    QElapsedTimer clock;
    clock.start();
    while (!counter.ended && clock.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    return counter.ended && counter.records == expected;
}

void report(benchmark::State& state, qint64 records, qint64 bytes)
{
    state.SetItemsProcessed(records);
    state.SetBytesProcessed(bytes);
}

SimulatorOptions fastOptions(bool stamps)
{
    SimulatorOptions options;
    options.rate = 0;
    options.syntheticRecords = RecordsPerTest;
    options.timeStamps = stamps;
    return options;
}

// The machine on a thread of its own, as a real controller would be.
void BM_PtyRecords_SimulatorThread(benchmark::State& state)
{
    SimulatorThread sim(fastOptions(state.range(0) != 0));
    if (!sim.start()) {
        state.SkipWithError(qPrintable(sim.errorString()));
        return;
    }
    SerialTransport port;
    Counter counter;
    port.onReceived = [&](const QByteArray& chunk) { counter.take(chunk); };
    if (!port.open(sim.slavePath(), 1562500)) {
        state.SkipWithError(qPrintable(port.errorString()));
        return;
    }
    qint64 records = 0, bytes = 0;
    for (auto _ : state) {
        if (!runTest(port, counter, RecordsPerTest)) {
            state.SkipWithError("records lost or test not ended");
            return;
        }
        records += counter.records;
        bytes += counter.bytes;
    }
    report(state, records, bytes);
}
BENCHMARK(BM_PtyRecords_SimulatorThread)->Arg(0)->Arg(1)->ArgName("stamps")->Unit(benchmark::kMillisecond)->UseRealTime();

// Machine and transport sharing one event loop, as the in-process tests run them.
void BM_PtyRecords_SameThread(benchmark::State& state)
{
    MachineSimulator sim(fastOptions(false));
    if (!sim.start()) {
        state.SkipWithError(qPrintable(sim.errorString()));
        return;
    }
    SerialTransport port;
    Counter counter;
    port.onReceived = [&](const QByteArray& chunk) { counter.take(chunk); };
    if (!port.open(sim.slavePath(), 1562500)) {
        state.SkipWithError(qPrintable(port.errorString()));
        return;
    }
    qint64 records = 0, bytes = 0;
    for (auto _ : state) {
        if (!runTest(port, counter, RecordsPerTest)) {
            state.SkipWithError("records lost or test not ended");
            return;
        }
        records += counter.records;
        bytes += counter.bytes;
    }
    report(state, records, bytes);
}
BENCHMARK(BM_PtyRecords_SameThread)->Unit(benchmark::kMillisecond)->UseRealTime();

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
