#include "machine/TStopWatch.h"

#include <chrono>

namespace {

std::int64_t steadyNanoseconds()
{
    using namespace std::chrono;
    return duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

TStopWatch::TStopWatch(bool startOnCreate)
    : TStopWatch(Counter(&steadyNanoseconds), 1'000'000'000, startOnCreate)
{
}

TStopWatch::TStopWatch(Counter counter, std::int64_t frequency, bool startOnCreate)
    : fCounter(std::move(counter)), fFrequency(frequency > 0 ? frequency : 1000)
{
    if (!fCounter) {
        fCounter = &steadyNanoseconds;
        fFrequency = 1'000'000'000;
    }
    // Anything finer than a millisecond counts as high resolution.
    fIsHighResolution = fFrequency > 1000;
    if (startOnCreate)
        Start();
}

std::int64_t TStopWatch::now() const
{
    return fCounter();
}

void TStopWatch::Start()
{
    fStartCount = now();
    fStopCount = fStartCount;
    fIsRunning = true;
}

void TStopWatch::Stop()
{
    if (!fIsRunning)
        return;  // a second Stop must not move the stop time
    fStopCount = now();
    fIsRunning = false;
}

std::int64_t TStopWatch::ElapsedTicks() const
{
    const std::int64_t end = fIsRunning ? now() : fStopCount;
    const std::int64_t ticks = end - fStartCount;
    return ticks > 0 ? ticks : 0;
}

std::int64_t TStopWatch::ElapsedMilliseconds() const
{
    const std::int64_t ticks = ElapsedTicks();
    // Split so that ticks * 1000 cannot overflow on long runs.
    return (ticks / fFrequency) * 1000 + (ticks % fFrequency) * 1000 / fFrequency;
}
