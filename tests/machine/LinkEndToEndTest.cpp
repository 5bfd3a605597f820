// The machine link with its serial transport against the simulated machine on a real
// pseudo-terminal: identification, set-points, long tests received whole and in order,
// damaged streams, and a line that drops mid-test. The machine runs on its own thread, as a
// controller would; this thread drives sync() from a 20 ms timer like the main window.
#include "machine/TZPM_Machine.h"
#include "tools/simulator/SimulatorThread.h"

#include <QTest>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace {

struct Point {
    double force, position, extens, time;
};

// Fields of one record as the machine sent it: "R" force ";" position [";" ext] ["@" t] LF CR.
Point parseRecord(const QByteArray& record)
{
    Point p{0, 0, 0, -1};
    QByteArray body = record.mid(1).trimmed();
    const qsizetype at = body.indexOf('@');
    if (at >= 0) {
        p.time = body.mid(at + 1).toDouble() / 10000.0;
        body.truncate(at);
    }
    const QList<QByteArray> fields = body.split(';');
    p.force = fields.value(0).toDouble();
    p.position = fields.value(1).toDouble();
    p.extens = fields.value(2).toDouble();
    return p;
}

void spinFor(int ms)
{
    (void)QTest::qWaitFor([] { return false; }, ms);
}

constexpr int LongWait = 120000;  // generous: sanitizer builds are slow

class LinkEndToEnd : public ::testing::Test {
protected:
    void connectTo(SimulatorOptions options)
    {
        sim = std::make_unique<SimulatorThread>(options);
        ASSERT_TRUE(sim->start()) << qPrintable(sim->errorString());
        link.setUSBDeviceName(sim->slavePath());
        link.setUSBBoud(1562500);
        link.setEOT_MainFlag(true);
        link.OnTestDataReady = [this](TZPM_Machine* m) {
            points.push_back({m->TestForce(), m->TestPosition(), m->ExtValue(), m->Timer()});
        };
        link.OnEOT_Main = [this](TZPM_Machine*) { ++testsEnded; };
        link.OnCommError = [this](TZPM_Machine*) { ++commErrors; };
        ASSERT_TRUE(link.USBOpen());

        QObject::connect(&syncTimer, &QTimer::timeout, [this] { link.sync(); });
        syncTimer.start(20);
        QObject::connect(&pollTimer, &QTimer::timeout, [this] { link.getCurrentStatus(); });
        pollTimer.start(250);

        ASSERT_TRUE(QTest::qWaitFor([&] { return !link.Firmware().isEmpty() && link.LoadcellNominalLoad() > 0; },
                              LongWait));
        EXPECT_EQ(link.Firmware(), "UTM-SIM 1.0");
        EXPECT_EQ(link.LoadcellNominalLoad(), 100000);
    }

    // The set-points of a test, then the start; true once the machine has taken the start.
    void startTest()
    {
        EXPECT_TRUE(link.SendSpeed(10));
        EXPECT_TRUE(link.SendForce(200000));  // beyond the curve: the whole curve plays
        EXPECT_TRUE(link.SendWay(1000));
        EXPECT_TRUE(link.SendDelta(5));
        link.TimerStart();
        ASSERT_TRUE(link.start());
        EXPECT_EQ(link.MachineStatus(), 1);
    }

    // What the machine sent for each record of its curve, read on its own thread.
    std::vector<Point> expectedPoints()
    {
        std::vector<Point> out;
        sim->runOnSimulatorThread([&](MachineSimulator& m) {
            for (qint64 i = 0; i < m.curve().size(); ++i)
                out.push_back(parseRecord(m.testRecord(i)));
        });
        return out;
    }

    // Every received point equals the record sent at its place; answers the first mismatch.
    qint64 firstMismatch(const std::vector<Point>& expected, bool checkTime) const
    {
        for (std::size_t i = 0; i < points.size(); ++i) {
            if (i >= expected.size())
                return qint64(i);
            const Point& a = points[i];
            const Point& e = expected[i];
            if (std::abs(a.force - e.force) > 1e-9 || std::abs(a.position - e.position) > 1e-9
                || std::abs(a.extens - e.extens) > 1e-9 || (checkTime && std::abs(a.time - e.time) > 1e-9))
                return qint64(i);
        }
        return -1;
    }

    std::unique_ptr<SimulatorThread> sim;
    TZPM_Machine link;
    std::vector<Point> points;
    int testsEnded = 0;
    int commErrors = 0;
    QTimer syncTimer;
    QTimer pollTimer;
};

SimulatorOptions fastMachine(qint64 records)
{
    SimulatorOptions options;
    options.rate = 0;  // as fast as the line takes them
    options.syntheticRecords = records;
    return options;
}

} // namespace

TEST_F(LinkEndToEnd, ALongTestArrivesWholeAndInOrder)
{
    constexpr qint64 Records = 25000;
    // 100,000 records per second: the test lasts a quarter of a second, so the link's second
    // "R$" (one 20 ms tick after the first) reaches a running machine, as it would a real one.
    SimulatorOptions options = fastMachine(Records);
    options.rate = 100000;
    connectTo(options);
    if (HasFatalFailure())
        return;
    startTest();
    ASSERT_TRUE(QTest::qWaitFor([&] { return testsEnded > 0; }, LongWait)) << points.size() << " points";

    EXPECT_EQ(testsEnded, 1);
    EXPECT_EQ(link.MachineStatus(), 0);
    EXPECT_TRUE(link.IsTestFinished());
    EXPECT_EQ(commErrors, 0);
    const std::vector<Point> expected = expectedPoints();
    ASSERT_EQ(expected.size(), std::size_t(Records));
    EXPECT_EQ(points.size(), expected.size());
    EXPECT_EQ(firstMismatch(expected, false), -1);
    // Stopwatch times only grow.
    for (std::size_t i = 1; i < points.size(); ++i)
        ASSERT_GE(points[i].time, points[i - 1].time) << i;

    // The machine saw the identification, the set-points and the start, in that order (the
    // time-stamp query waits in the normal queue behind the priority commands).
    const QStringList commands = sim->simulator()->commandsReceived();
    const qsizetype startAt = commands.indexOf("R");
    ASSERT_GE(startAt, 0);
    EXPECT_EQ(commands.count("R"), 2);
    EXPECT_TRUE(QTest::qWaitFor([&] { return sim->simulator()->commandsReceived().contains("@?"); }, LongWait));
    EXPECT_EQ(testsEnded, 1);  // the second "R$" started nothing more
    EXPECT_EQ(points.size(), std::size_t(Records));
    for (const char* c : {"US-1", "N", "T", "V10", "F200000", "L1000", "D5"}) {
        const qsizetype at = commands.indexOf(c);
        EXPECT_GE(at, 0) << c;
        EXPECT_LT(at, startAt) << c;
    }
    EXPECT_EQ(link.ADSpeed(), 2);
}

TEST_F(LinkEndToEnd, GarbageAndSplitLinesLoseNoWholeRecord)
{
    constexpr qint64 Records = 20000;
    SimulatorOptions options = fastMachine(Records);
    options.garbageProbability = 0.05;
    options.splitLines = true;
    options.seed = 7;
    connectTo(options);
    if (HasFatalFailure())
        return;
    // Machine time stamps this time, so each point's time is the one its record carried.
    link.SetHWTimeStampActive(true);
    startTest();
    ASSERT_TRUE(QTest::qWaitFor([&] { return testsEnded > 0; }, LongWait)) << points.size() << " points";

    EXPECT_GT(sim->simulator()->garbageLinesSent(), 100);
    const std::vector<Point> expected = expectedPoints();
    ASSERT_EQ(expected.size(), std::size_t(Records));
    ASSERT_GE(expected.back().time, 0) << "records carry no time stamps";
    EXPECT_EQ(points.size(), expected.size());
    EXPECT_EQ(firstMismatch(expected, true), -1);
    EXPECT_EQ(testsEnded, 1);
    EXPECT_EQ(commErrors, 0);
}

TEST_F(LinkEndToEnd, ADroppedLineLeavesTheLinkOfflineWithThePointsKept)
{
    SimulatorOptions options = fastMachine(25000);
    options.dropAfter = 5000;
    connectTo(options);
    if (HasFatalFailure())
        return;
    startTest();
    ASSERT_TRUE(QTest::qWaitFor([&] { return commErrors > 0; }, LongWait)) << points.size() << " points";
    const std::size_t received = points.size();
    spinFor(300);  // the timers keep running against the dead line

    EXPECT_EQ(commErrors, 1);
    EXPECT_EQ(testsEnded, 1);  // the cut test ended once, as a test end
    EXPECT_TRUE(link.IsTestFinished());
    EXPECT_EQ(link.MachineStatus(), -1);
    EXPECT_FALSE(link.USBActive());
    EXPECT_FALSE(link.LastCommError().isEmpty());
    EXPECT_EQ(points.size(), received);
    EXPECT_GT(received, 0u);
    EXPECT_LE(received, 5000u);
    EXPECT_EQ(firstMismatch(expectedPoints(), false), -1);

    // The user later disconnects through the status bar: nothing breaks.
    link.USBClose();
    EXPECT_EQ(link.MachineStatus(), -1);
    EXPECT_EQ(points.size(), received);
}
