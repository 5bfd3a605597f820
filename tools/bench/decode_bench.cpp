// Decoding of streamed test records through the link's receive path: bytes in chunks as a
// serial port delivers them, split into lines, decoded, and handed to a data-ready handler.
#include "machine/TZPM_Machine.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <string>

namespace {

// Each record is "R", then force and position separated by ";", then either "\n\r" or
// ";extensometer@time\n\r". Force repeats every 1000 records and position every 5000. For i = 3
// with extensometer and time: force 1234.567 + 3·0.731 = 1236.760, position 12.3456 + 3·0.0021 =
// 12.3519, extensometer 0.123519 printed as 0.1235, time 6, giving
// "R1236.760;12.3519;0.1235@6\n\r".
std::string makeStream(int records, bool withExtAndTime)
{
    std::string s;
    char line[96];
    for (int i = 0; i < records; ++i) {
        const double force = 1234.567 + (i % 1000) * 0.731;
        const double position = 12.3456 + (i % 5000) * 0.0021;
        const int n = withExtAndTime
                          ? std::snprintf(line, sizeof line, "R%.3f;%.4f;%.4f@%d\n\r", force, position,
                                          position * 0.01, i * 2)
                          : std::snprintf(line, sizeof line, "R%.3f;%.4f\n\r", force, position);
        // snprintf returns the record's length without its terminator, so only the record's
        // characters are appended.
        s.append(line, std::size_t(n));
    }
    return s;
}

// The whole stream is fed once per iteration through the same link, in slices of `chunk` bytes;
// the last slice is whatever remains. With 64-byte slices, records are cut across ReceiveText
// calls, and the lost-record check shows whether each record still reaches the handler.
void decodeStream(benchmark::State& state, bool withExtAndTime, std::size_t chunk)
{
    const int records = 10000;
    const std::string stream = makeStream(records, withExtAndTime);
    TZPM_Machine link;
    std::int64_t received = 0;
    double sum = 0;
    link.OnChangeStatus = [](TZPM_Machine*) {};
    // Counts the decoded records and folds every decoded value into `sum`, which DoNotOptimize
    // keeps alive so that reading the values is not optimized away.
    link.OnTestDataReady = [&](TZPM_Machine* m) {
        ++received;
        sum += m->TestForce() + m->TestPosition() + m->ExtValue() + m->Timer();
    };
    for (auto _ : state) {
        for (std::size_t pos = 0; pos < stream.size(); pos += chunk)
            link.ReceiveText(stream.data() + pos, std::min(chunk, stream.size() - pos));
        benchmark::DoNotOptimize(sum);
    }
    // `received` accumulates over all iterations, so it must equal iterations times 10000.
    if (received != std::int64_t(state.iterations()) * records)
        state.SkipWithError("records were lost");
    state.SetItemsProcessed(std::int64_t(state.iterations()) * records);
    state.SetBytesProcessed(std::int64_t(state.iterations() * stream.size()));
}

void BM_DecodeTestRecords(benchmark::State& state)
{
    decodeStream(state, false, 4096);
}

void BM_DecodeTestRecordsWithExtensometerAndStamp(benchmark::State& state)
{
    decodeStream(state, true, 4096);
}

void BM_DecodeTestRecordsSmallReads(benchmark::State& state)
{
    decodeStream(state, true, 64);
}

}  // namespace

BENCHMARK(BM_DecodeTestRecords);
BENCHMARK(BM_DecodeTestRecordsWithExtensometerAndStamp);
BENCHMARK(BM_DecodeTestRecordsSmallReads);

BENCHMARK_MAIN();
