// The machine's motion as one state of the link, through the real serial transport on the
// simulated machine's pseudo-terminal: every way into a motion against every way out of it, as
// the refusals, the quit paths and the emergency stop read it. The machine's moves take as long
// as they are let (a return or a move to a position ends only when the test says so, a jog at
// its stop), so nothing but the way out under test can end them.
#include "machine/EmergencyStop.h"
#include "machine/TZPM_Machine.h"
#include "support/ScriptedPrompts.h"
#include "tools/simulator/SimulatorThread.h"

#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <tuple>

namespace {

using Motion = TZPM_Machine::Motion;
constexpr int LongWait = 120000;  // generous: sanitizer builds are slow
constexpr int PollMs = 250;

void spinFor(int ms)
{
    (void)QTest::qWaitFor([] { return false; }, ms);
}

enum class WayIn {
    Start,
    CyclicStart,
    StartNeverAnswered,
    YesToTheReturnQuestion,
    AutomaticReturn,
    SoftwareReturn,
    Home,
    Jog,
    PositionMove,
};

enum class WayOut {
    FinishedByTheMachine,  // a test's end of test; a move's status that no longer says running
    Stop,                  // "H$" written
    PortClosed,            // USBClose
    PortFailed,            // the line hangs up
    MachineSilent,         // the machine answers nothing any more (and then Stop)
};

struct In {
    WayIn way;
    const char* name;
    Motion motion;
};

constexpr In kWaysIn[] = {
    {WayIn::Start, "Start", Motion::Test},
    {WayIn::CyclicStart, "CyclicStart", Motion::Test},
    {WayIn::StartNeverAnswered, "StartNeverAnswered", Motion::Test},
    {WayIn::YesToTheReturnQuestion, "YesToTheReturnQuestion", Motion::Return},
    {WayIn::AutomaticReturn, "AutomaticReturn", Motion::Return},
    {WayIn::SoftwareReturn, "SoftwareReturn", Motion::Return},
    {WayIn::Home, "Home", Motion::Return},
    {WayIn::Jog, "Jog", Motion::Jog},
    {WayIn::PositionMove, "PositionMove", Motion::Positioning},
};

struct Out {
    WayOut way;
    const char* name;
};

constexpr Out kWaysOut[] = {
    {WayOut::FinishedByTheMachine, "FinishedByTheMachine"},
    {WayOut::Stop, "Stop"},
    {WayOut::PortClosed, "PortClosed"},
    {WayOut::PortFailed, "PortFailed"},
    {WayOut::MachineSilent, "MachineSilent"},
};

void PrintTo(const In& in, std::ostream* os)
{
    *os << in.name;
}

void PrintTo(const Out& out, std::ostream* os)
{
    *os << out.name;
}

class MotionTable : public ::testing::TestWithParam<std::tuple<In, Out>> {
protected:
    void TearDown() override
    {
        syncTimer.stop();
        pollTimer.stop();
        link.setEmergencyStopGuard(false);
        link.USBClose();
        if (sim)
            sim->stop();
    }

    bool isTest(const In& in) const { return in.motion == Motion::Test; }

    void connect(const In& in)
    {
        SimulatorOptions options;
        const bool endsByItself = in.way == WayIn::YesToTheReturnQuestion || in.way == WayIn::AutomaticReturn
                                  || in.way == WayIn::SoftwareReturn;
        // A test that ends by itself within a tenth of a second, or one that outlasts the case.
        options.syntheticRecords = endsByItself ? 400 : 100000;
        options.rate = endsByItself ? 4000 : 200;
        options.moveMs = 600000;
        options.ignoreStart = in.way == WayIn::StartNeverAnswered;
        sim = std::make_unique<SimulatorThread>(options);
        ASSERT_TRUE(sim->start()) << qPrintable(sim->errorString());
        link.setUSBDeviceName(sim->slavePath());
        link.setUSBBoud(1562500);
        link.setPrompts(&prompts);
        link.setEOT_MainFlag(true);
        link.setEmergencyStopGuard(true);
        link.OnEOT_Main = [this, endsByItself](TZPM_Machine* m) {
            ++ends;
            if (endsByItself && ends == 1)
                m->returnTo0();
        };
        ASSERT_TRUE(link.USBOpen());
        QObject::connect(&syncTimer, &QTimer::timeout, [this] { link.sync(); });
        syncTimer.start(20);
        QObject::connect(&pollTimer, &QTimer::timeout, [this] { link.getCurrentStatus(); });
        pollTimer.start(PollMs);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !link.Firmware().isEmpty(); }, LongWait));
    }

    bool machineRuns() const { return sim->simulator()->isTestRunning(); }
    bool machineGot(const QString& command) const
    {
        return QTest::qWaitFor([&] { return sim->simulator()->commandsReceived().contains(command); }, LongWait);
    }

    void enter(const In& in)
    {
        switch (in.way) {
        case WayIn::Start:
            ASSERT_TRUE(link.start());
            break;
        case WayIn::CyclicStart:
            link.setHysteresisPause(1);
            link.setHysteresisRepTimes(3);
            ASSERT_TRUE(link.StartHysteresisTest());
            break;
        case WayIn::StartNeverAnswered:
            ASSERT_TRUE(link.start());
            ASSERT_TRUE(machineGot(QStringLiteral("R")));
            return;  // nothing runs at the machine
        case WayIn::YesToTheReturnQuestion:
            // The user reads the question for a while: polls go out meanwhile and their
            // answers, saying the machine stands still, wait until the question is answered.
            prompts.script(PromptButton::Yes);
            prompts.onQuestion = [] { spinFor(3 * PollMs); };
            ASSERT_TRUE(link.start());
            break;
        case WayIn::AutomaticReturn:
            link.setAutoreturn(true);
            ASSERT_TRUE(link.start());
            break;
        case WayIn::SoftwareReturn:
            // The return as a move to position 0 ("XA0$"), made without a question.
            link.setAutoreturn(true);
            link.setSoftwareReturn(true);
            ASSERT_TRUE(link.start());
            break;
        case WayIn::Home:
            prompts.script(PromptButton::Yes);
            link.setInPosition(true);
            ASSERT_TRUE(link.returnTo0());
            break;
        case WayIn::Jog:
            ASSERT_TRUE(link.SetJogSpeed(300));
            ASSERT_TRUE(link.Jog(true));
            break;
        case WayIn::PositionMove:
            link.setInPosition(true);
            ASSERT_TRUE(link.GoToAbsPos(25));
            break;
        }
        // The machine runs the test, or moves (after the test, for the returns that follow one).
        const bool move = !isTest(in);
        ASSERT_TRUE(QTest::qWaitFor([&] { return move ? sim->simulator()->isMoving() : machineRuns(); }, LongWait));
    }

    // Until the motion is `motion`; then a while longer, in which it must stay so.
    void expectSettlesAt(Motion motion)
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return link.motion() == motion; }, LongWait))
            << "motion " << int(link.motion()) << ", expected " << int(motion);
        spinFor(3 * PollMs);
        EXPECT_EQ(link.motion(), motion);
        EXPECT_EQ(EmergencyStop::moving(), link.Moving());
    }

    ScriptedPrompts prompts;
    std::unique_ptr<SimulatorThread> sim;
    TZPM_Machine link;
    QTimer syncTimer;
    QTimer pollTimer;
    int ends = 0;
};

TEST_P(MotionTable, EachWayInIsOneMotionUntilEachWayOut)
{
    const auto& [in, out] = GetParam();
    connect(in);
    ASSERT_FALSE(HasFailure());
    enter(in);
    ASSERT_FALSE(HasFailure());

    // Polls have come and gone since the motion's command: it is still the motion, and the
    // emergency stop would stop it.
    spinFor(3 * PollMs);
    ASSERT_EQ(link.motion(), in.motion);
    EXPECT_TRUE(link.Moving());
    EXPECT_TRUE(EmergencyStop::moving());
    const int endsBefore = ends;

    Motion after = Motion::Idle;
    switch (out.way) {
    case WayOut::FinishedByTheMachine:
        sim->runOnSimulatorThread([](MachineSimulator& m) { m.finish(); });
        // A start the machine never took has nothing to finish: only a stop ends it.
        after = in.way == WayIn::StartNeverAnswered ? Motion::Test : Motion::Idle;
        break;
    case WayOut::Stop:
        ASSERT_TRUE(link.stop());
        break;
    case WayOut::PortClosed:
        link.USBClose();
        after = Motion::Offline;
        break;
    case WayOut::PortFailed:
        sim->stop();
        after = Motion::Offline;
        break;
    case WayOut::MachineSilent:
        sim->runOnSimulatorThread([](MachineSimulator& m) { m.setSilent(true); });
        // A move whose machine leaves the polls unanswered is over; a running test waits for
        // its stop.
        spinFor((TZPM_Machine::UnansweredPollsLimit + 3) * PollMs);
        EXPECT_EQ(link.motion(), isTest(in) ? Motion::Test : Motion::Idle);
        if (isTest(in)) {
            ASSERT_TRUE(link.stop());
        }
        break;
    }
    expectSettlesAt(after);
    // Only a motion still under way would be stopped by the emergency stop.
    EXPECT_EQ(EmergencyStop::stopIfMoving(), after == Motion::Test);
    // A test ended without its end-of-test byte is handled as its end would be (its curve kept
    // and saved), once.
    const bool testEnded = isTest(in) && after != Motion::Test;
    EXPECT_EQ(ends - endsBefore, testEnded ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Link, MotionTable, ::testing::Combine(::testing::ValuesIn(kWaysIn), ::testing::ValuesIn(kWaysOut)),
                         [](const ::testing::TestParamInfo<std::tuple<In, Out>>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

}  // namespace
