#include "MachineFixture.h"
#include "machine/TStopWatch.h"

#include <memory>

namespace {

// A counter the test moves by hand, in microseconds.
struct ManualClock {
    std::shared_ptr<std::int64_t> now = std::make_shared<std::int64_t>(1'000'000);
    TStopWatch::Counter counter() const
    {
        auto n = now;
        return [n] { return *n; };
    }
    void advanceMs(std::int64_t ms) { *now += ms * 1000; }
};

}  // namespace

TEST(StopWatch, KeepsItsReadingAfterStop)
{
    ManualClock clock;
    TStopWatch w(clock.counter(), 1'000'000);
    EXPECT_TRUE(w.IsHighResolution());
    EXPECT_EQ(w.ElapsedMilliseconds(), 0);  // never started
    w.Start();
    clock.advanceMs(1500);
    EXPECT_TRUE(w.IsRunning());
    EXPECT_EQ(w.ElapsedMilliseconds(), 1500);
    w.Stop();
    clock.advanceMs(700);
    EXPECT_FALSE(w.IsRunning());
    EXPECT_EQ(w.ElapsedMilliseconds(), 1500);
    w.Stop();  // a second stop does not move the stop time
    EXPECT_EQ(w.ElapsedMilliseconds(), 1500);
    w.Start();
    clock.advanceMs(2);
    EXPECT_EQ(w.ElapsedMilliseconds(), 2);
}

TEST(StopWatch, MillisecondsAreWholeAndLongRunsDoNotOverflow)
{
    ManualClock clock;
    TStopWatch w(clock.counter(), 1'000'000, true);
    *clock.now += 1999;  // 1.999 ms
    EXPECT_EQ(w.ElapsedMilliseconds(), 1);
    *clock.now += std::int64_t(200) * 24 * 3600 * 1'000'000;  // 200 days
    EXPECT_EQ(w.ElapsedMilliseconds(), std::int64_t(200) * 24 * 3600 * 1000 + 1);

    TStopWatch real;  // the monotonic clock
    EXPECT_TRUE(real.IsHighResolution());
    real.Start();
    EXPECT_GE(real.ElapsedMilliseconds(), 0);
}

TEST_F(MachineTest, TimerFollowsTheStopwatchAndKeepsTheStopTime)
{
    ManualClock clock;
    link.setStopWatch(std::make_unique<TStopWatch>(clock.counter(), 1'000'000));
    EXPECT_EQ(link.Timer(), 0);
    link.TimerStart();
    clock.advanceMs(2500);
    EXPECT_DOUBLE_EQ(link.Timer(), 2.5);
    link.TimerStop();
    clock.advanceMs(1000);
    // A record arriving after the stop gets the stop time, not 0.
    EXPECT_DOUBLE_EQ(link.Timer(), 2.5);
    link.TimerReset();
    EXPECT_EQ(link.Timer(), 0);
    clock.advanceMs(250);
    EXPECT_DOUBLE_EQ(link.Timer(), 0.25);
    EXPECT_EQ(link.getMsgCount(), "[0:0]");  // the software time base sends nothing
}

TEST_F(MachineTest, TimerReadsTheMachineStampWithHardwareTimeStamps)
{
    link.SetHWTimeStampActive(true);
    link.ReceiveText("R1;2@123456\n\r");
    EXPECT_DOUBLE_EQ(link.Timer(), 12.3456);
    link.ReceiveText("R1;3\n\r");  // no stamp: the last one stays
    EXPECT_DOUBLE_EQ(link.Timer(), 12.3456);
    link.TimerStart();
    link.TimerReset();
    EXPECT_FALSE(link.StopWatch().IsRunning());  // untouched by the hardware time base
    EXPECT_EQ(prio(), QByteArrayList({"@1$", "@1$", "O3$"}));
    EXPECT_TRUE(normal().isEmpty());
}

// With machine time stamps every test starts from its own time: the mode goes out before the
// start command (even with the previous test's "@0$" still queued), and a test record without
// a stamp takes the last stamp of its own test, never one of an earlier test or an idle record.
TEST_F(MachineTest, EveryTestStartsFromItsOwnStamps)
{
    link.SetHWTimeStampActive(true);
    std::vector<double> times;
    link.OnTestDataReady = [&](TZPM_Machine* m) { times.push_back(m->Timer()); };

    ASSERT_TRUE(link.start());
    port->push("R1;2@1294220\n\r\x1a\r");
    link.TimerStop();  // the window's end of test
    EXPECT_DOUBLE_EQ(times.back(), 129.422);

    ASSERT_TRUE(link.start());  // the next test, with the end's "@0$" still waiting
    while (!link.PriorityQueue().empty() || !link.NormalQueue().empty())
        link.sync();
    const QByteArrayList& sent = port->written;
    const qsizetype end = sent.lastIndexOf("@0$");
    ASSERT_GE(end, 0);
    const qsizetype mode = sent.indexOf("@1$", end);
    ASSERT_GE(mode, 0) << "the second test runs without stamps";
    EXPECT_LT(mode, sent.indexOf("R$", end));

    times.clear();
    port->push("A5;6@99990000\n\r");  // an idle record's stamp is no test time
    port->push("R1;2\n\rR1;3\n\rR1;4@4000\n\rR1;5\n\r");
    EXPECT_EQ(times, (std::vector<double>{0, 0, 0.4, 0.4}));
}
