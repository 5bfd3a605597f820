#pragma once

#include <cstdint>
#include <functional>

// Software time base of a test: time since Start, read in milliseconds. Runs on a monotonic
// clock; tests hand in their own counter so no test has to wait for real time to pass.
class TStopWatch {
public:
    // A counter reading in ticks; `frequency` ticks make one second.
    using Counter = std::function<std::int64_t()>;

    explicit TStopWatch(bool startOnCreate = false);
    TStopWatch(Counter counter, std::int64_t frequency, bool startOnCreate = false);

    void Start();
    void Stop();

    bool IsRunning() const { return fIsRunning; }
    bool IsHighResolution() const { return fIsHighResolution; }
    std::int64_t Frequency() const { return fFrequency; }

    // Ticks between Start and now (running) or between Start and Stop (stopped).
    std::int64_t ElapsedTicks() const;
    // The same in whole milliseconds. A stopped watch keeps its reading, so points that
    // arrive after Stop get the stop time rather than 0; before the first Start it reads 0.
    std::int64_t ElapsedMilliseconds() const;

private:
    std::int64_t now() const;

    Counter fCounter;
    std::int64_t fFrequency = 1000;
    bool fIsRunning = false;
    bool fIsHighResolution = false;
    std::int64_t fStartCount = 0;
    std::int64_t fStopCount = 0;
};
