/*
 * Checks the exact bytes TZPM_Machine queues for each command and how sync drains its two queues
 * onto the fixture's fake port. Each command lands in a priority queue or a normal queue. The
 * tests read them back through PriorityQueue, NormalQueue and getMsgCount, whose text reads
 * "[priority:normal]". sync writes one command per call, priority first, and only while a port is
 * open and the status is neither offline nor busy. Further tests cover locale-independent number
 * text, refusals while offline or busy, the return-to-start choices and their question, and which
 * motion the link believes is under way.
 */
#include "MachineFixture.h"
#include "support/ScriptedPrompts.h"
#include "machine/ProtocolNumbers.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>
#include <climits>
#include <clocale>
#include <cmath>
#include <limits>

namespace {

// One row of the command table: call acts on a fresh machine and must return true, and prio and
// normal are the exact contents, in order, it must leave in each queue.
struct CommandCase {
    const char* name;
    std::function<bool(TZPM_Machine&)> call;
    QByteArrayList prio;
    QByteArrayList normal;
};

}  // namespace

// Every command's exact bytes and the queue it goes to.
TEST_F(MachineTest, CommandsQueueTheirExactBytes)
{
    // Rows pin the edge cases as well as the forms: a speed goes out as J300$ followed by its V
    // value, 0.000001 switches to exponent text, a negative time or jog speed is sent as its
    // magnitude, and INT_MIN gives 2147483648 without wrapping.
    const std::vector<CommandCase> cases = {
        {"SendSpeed", [](TZPM_Machine& m) { return m.SendSpeed(50); }, {"J300$", "V50$"}, {}},
        {"SendWay", [](TZPM_Machine& m) { return m.SendWay(120.5); }, {"L120.5$"}, {}},
        {"SendForce", [](TZPM_Machine& m) { return m.SendForce(12.5); }, {"F12.5$"}, {}},
        {"SendForce tiny", [](TZPM_Machine& m) { return m.SendForce(0.000001); }, {"F1E-6$"}, {}},
        {"SendForceHys", [](TZPM_Machine& m) { return m.SendForceHys(100); }, {"FH100$"}, {}},
        {"SendPreforce", [](TZPM_Machine& m) { return m.SendPreforce(2.5); }, {"P2.5$"}, {}},
        {"SendDelta", [](TZPM_Machine& m) { return m.SendDelta(0.5); }, {"D0.5$"}, {}},
        {"ConstantForceMode on", [](TZPM_Machine& m) { return m.SetConstantForceMode(true); }, {"K1$"}, {}},
        {"ConstantForceMode off", [](TZPM_Machine& m) { return m.SetConstantForceMode(false); }, {"K0$"}, {}},
        {"SendConstantForce", [](TZPM_Machine& m) { return m.SendConstantForce(25); }, {"Q25$"}, {}},
        {"SetCFHardness", [](TZPM_Machine& m) { return m.SetCFHardness(7); }, {"QH7$"}, {}},
        {"SetCFTime negative", [](TZPM_Machine& m) { return m.SetCFTime(-30); }, {"QT30$"}, {}},
        {"SetCFTime INT_MIN", [](TZPM_Machine& m) { return m.SetCFTime(INT_MIN); }, {"QT2147483648$"}, {}},
        {"start", [](TZPM_Machine& m) { return m.start(); }, {"R$", "R$"}, {}},
        {"StartHysteresisTest",
         [](TZPM_Machine& m) {
             // Pause and repeat count are only stored here; StartHysteresisTest sends both in one
             // RH command, pause first, as "RH5 10$".
             m.setHysteresisPause(5);
             m.setHysteresisRepTimes(10);
             return m.StartHysteresisTest();
         },
         {"RH5 10$"}, {}},
        {"stop", [](TZPM_Machine& m) { return m.stop(); }, {"H$"}, {}},
        {"resetAll", [](TZPM_Machine& m) { return m.resetAll(); }, {"O$"}, {}},
        {"resetPosition", [](TZPM_Machine& m) { return m.resetPosition(); }, {"O1$"}, {}},
        {"resetForce", [](TZPM_Machine& m) { return m.resetForce(); }, {"O2$"}, {}},
        {"getCurrentStatus", [](TZPM_Machine& m) { return m.getCurrentStatus(); }, {}, {"S$A$"}},
        {"GetNominalLoad", [](TZPM_Machine& m) { return m.GetNominalLoad(); }, {}, {"N$"}},
        {"AskFirmware", [](TZPM_Machine& m) { return m.AskFirmware(); }, {}, {"T$"}},
        {"GetAutodelta", [](TZPM_Machine& m) { return m.GetAutodelta() == 0.0; }, {}, {"DA$"}},
        {"ReadADSpeed", [](TZPM_Machine& m) { return m.ReadADSpeed(); }, {"US-1$"}, {}},
        {"SetADSpeed", [](TZPM_Machine& m) { return m.SetADSpeed(2); }, {"US2$"}, {}},
        {"SwitchUnits M", [](TZPM_Machine& m) { return m.SwitchUnits("M"); }, {"UM$"}, {}},
        {"SwitchUnits I", [](TZPM_Machine& m) { return m.SwitchUnits("I"); }, {"UI$"}, {}},
        {"SwitchUnits other", [](TZPM_Machine& m) { return !m.SwitchUnits("X"); }, {}, {}},
        {"SetJogSpeed", [](TZPM_Machine& m) { return m.SetJogSpeed(-200); }, {"J200$"}, {}},
        {"GoToAbsPos",
         [](TZPM_Machine& m) {
             // GoToAbsPos needs the cross-head in position (the next row shows the refusal); it
             // adds the offset, 10 + 1.5 = 11.5, and the move clears InPosition.
             m.setInPosition(true);
             m.setPosOffset(1.5);
             return m.GoToAbsPos(10) && !m.InPosition();
         },
         {"XA11.5$"}, {}},
        {"GoToAbsPos not in position", [](TZPM_Machine& m) { return !m.GoToAbsPos(10); }, {}, {}},
        {"HW time stamps on", [](TZPM_Machine& m) { m.SetHWTimeStampActive(true); return m.HWTimeStampActive(); }, {"@1$"}, {}},
        {"HW time stamps off", [](TZPM_Machine& m) { m.SetHWTimeStampActive(false); return !m.HWTimeStampActive(); }, {"@0$"}, {}},
        {"TimeStamp query", [](TZPM_Machine& m) { return m.TimeStamp("?"); }, {}, {"@?$"}},
        {"TimerStart with HW",
         [](TZPM_Machine& m) {
             // With hardware stamps on, TimerStart queues the mode again behind the setter's @1$,
             // in the same queue as start and stop, so the order between them holds.
             m.SetHWTimeStampActive(true);
             m.TimerStart();
             return true;
         },
         // The mode commands keep their order with the start and stop commands.
         {"@1$", "@1$"}, {}},
        {"TimerStop with HW",
         [](TZPM_Machine& m) {
             m.SetHWTimeStampActive(true);
             m.TimerStop();
             return true;
         },
         {"@1$", "@0$"}, {}},
        {"start with HW: the mode goes ahead of the start command",
         [](TZPM_Machine& m) {
             // TimerStop leaves @1$ @0$ queued; start then puts @1$ ahead of its two R$ so the new
             // test is stamped again.
             m.SetHWTimeStampActive(true);
             m.TimerStop();  // the end of the previous test
             return m.start();
         },
         {"@1$", "@0$", "@1$", "R$", "R$"}, {}},
        {"StartHysteresisTest with HW",
         [](TZPM_Machine& m) {
             m.SetHWTimeStampActive(true);
             m.setHysteresisPause(5);
             m.setHysteresisRepTimes(10);
             return m.StartHysteresisTest();
         },
         {"@1$", "@1$", "RH5 10$"}, {}},
        {"TimerReset with HW",
         [](TZPM_Machine& m) {
             // TimerReset queues O3$ behind the mode and must leave the stopwatch halted.
             m.SetHWTimeStampActive(true);
             m.TimerReset();
             return !m.StopWatch().IsRunning();
         },
         {"@1$", "O3$"}, {}},
    };
    // Each row gets its own machine, so the queues hold only what that call put there; the trace
    // names the row in any failure.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TZPM_Machine m;
        EXPECT_TRUE(c.call(m));
        EXPECT_EQ(toList(m.PriorityQueue()), c.prio);
        EXPECT_EQ(toList(m.NormalQueue()), c.normal);
    }
}

// Each setter stores its value and queues its command, except setPosOffset, which queues nothing:
// five setters, four commands, and the time stays -30 while QT carries 30.
TEST_F(MachineTest, SetPointSettersStoreTheirValues)
{
    link.setForceLimit(10);
    link.setDeltaForce(2);
    link.setPosOffset(1);
    link.setWay(50);
    link.setConstantForceTime(-30);
    EXPECT_EQ(link.ForceLimit(), 10);
    EXPECT_EQ(link.DeltaForce(), 2);
    EXPECT_EQ(link.Way(), 49);  // stored minus the offset
    EXPECT_EQ(link.ConstantForceTime(), -30);
    EXPECT_EQ(prio(), QByteArrayList({"F10$", "D2$", "L50$", "QT30$"}));
}

TEST(ProtocolNumbers, ValueTextUsesTheShortFormWithDotAndExponent)
{
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {12.5, "12.5"},
        {0.000001, "1E-6"},
        {0.00001, "0.00001"},
        {0.0000123, "0.0000123"},
        {0.00000123, "1.23E-6"},
        {0.1, "0.1"},
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {-2.5, "-2.5"},
        {100, "100"},
        {300, "300"},
        {123456789012345, "123456789012345"},
        {1e15, "1E15"},
        {1e20, "1E20"},
        {-1.5e-7, "-1.5E-7"},
        {0.0, "0"},
        {-0.0, "0"},
        {1234.5678, "1234.5678"},
        {std::numeric_limits<double>::quiet_NaN(), ""},
        {std::numeric_limits<double>::infinity(), ""},
    };
    // Streaming the value names the failing row.
    for (const auto& c : cases)
        EXPECT_EQ(FormatProtocolValue(c.value), QByteArray(c.text)) << c.value;
}

// Qt's default locale and the C library's LC_NUMERIC both switch to decimal-comma locales. Neither
// may reach the sent text or the decoded reply, and the 2,25 in the reply shows a comma is still
// accepted on input.
TEST_F(MachineTest, ValueTextIgnoresACommaLocale)
{
    const QLocale oldDefault;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    bool cLocaleSet = false;
    // Locale names differ between systems, so the first name setlocale accepts is kept; if none is
    // installed, the checks still run under QLocale and the test reports a skip at its end.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "de_DE"})
        if (std::setlocale(LC_NUMERIC, name)) {
            cLocaleSet = true;
            break;
        }
    link.SendForce(12.5);
    link.SendForce(0.000001);
    link.SendSpeed(0.75);
    link.ReceiveText("A1.5;2,25;-0.5\n\r");
    // The C library locale goes back to "C" before any check runs.
    std::setlocale(LC_NUMERIC, "C");
    EXPECT_EQ(link.CurrentForce(), 1.5);
    EXPECT_EQ(link.CurrentPosition(), 2.25);
    EXPECT_EQ(link.ExtValue(), -0.5);
    QLocale::setDefault(oldDefault);
    EXPECT_EQ(prio(), QByteArrayList({"F12.5$", "F1E-6$", "J300$", "V0.75$"}));
    if (!cLocaleSet)
        GTEST_SKIP() << "no C locale with a decimal comma installed; checked under QLocale only";
}

// Both set-points are refused, yet the expectation keeps the J300$ that SendSpeed queues ahead of
// its value.
TEST_F(MachineTest, NonFiniteSetPointIsRefused)
{
    EXPECT_FALSE(link.SendForce(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_FALSE(link.SendSpeed(std::numeric_limits<double>::infinity()));
    EXPECT_EQ(prio(), QByteArrayList({"J300$"}));
}

// One command per sync, the priority queue first; the normal queue waits.
TEST_F(MachineTest, SyncWritesOneCommandPerCallPriorityFirst)
{
    // Two polls go to the normal queue, and two R$ plus F5$ go to the priority queue: "[3:2]".
    link.getCurrentStatus();
    link.GetNominalLoad();
    link.start();
    link.SendForce(5);
    EXPECT_EQ(link.getMsgCount(), "[3:2]");

    const QByteArrayList expected = {"R$", "R$", "F5$", "H$", "S$A$", "N$"};
    // Each tick must add exactly one write; the stop queued after the first tick lands behind F5$
    // but still ahead of both polls.
    for (qsizetype i = 0; i < expected.size(); ++i) {
        link.sync();
        ASSERT_EQ(port->written.size(), i + 1);
        EXPECT_EQ(port->written.last(), expected[i]);
        if (i == 0)  // a priority command queued between ticks still overtakes the normal ones
            link.stop();
    }
    // With both queues empty, a tick writes nothing and the counts drop to zero.
    link.sync();
    EXPECT_EQ(port->written.size(), 6);
    EXPECT_EQ(link.getMsgCount(), "[0:0]");
}

// A stop counts as queued from the moment it is queued until sync has written it, whatever
// waits before or after it; the normal queue holds no stop.
TEST_F(MachineTest, StopQueuedUntilTheStopIsWritten)
{
    EXPECT_FALSE(link.StopQueued());
    link.SendCommand("H$", 0);  // not the priority queue: no stop the window waits for
    link.start();
    EXPECT_FALSE(link.StopQueued());
    // The stop now waits in the priority queue behind the two R$ and ahead of F5$, so it stays
    // queued until the third tick.
    link.stop();
    link.SendForce(5);
    EXPECT_TRUE(link.StopQueued());
    link.sync();  // R$
    link.sync();  // R$
    EXPECT_TRUE(link.StopQueued());
    link.sync();  // H$
    EXPECT_EQ(port->written.last(), "H$");
    EXPECT_FALSE(link.StopQueued());
}

// The normal queue takes 100 entries; SendCommand with priority 0 meets the same limit.
TEST_F(MachineTest, NormalQueueFullAnswersFalse)
{
    for (int i = 0; i < 100; ++i)
        ASSERT_TRUE(link.getCurrentStatus());
    EXPECT_FALSE(link.getCurrentStatus());  // the 101st is dropped and says so
    EXPECT_FALSE(link.SendCommand("U$", 0));
    EXPECT_TRUE(link.SendCommand("H$", 1));  // the priority queue has no limit
    EXPECT_EQ(link.getMsgCount(), "[1:100]");
}

TEST_F(MachineTest, SyncWaitsWithoutAnOpenPortOrWhileRefusing)
{
    link.stop();
    // Three ticks must not write: the port closed, then open but offline, then open but busy.
    port->close();
    link.sync();
    port->open("/dev/fake", 1562500);
    for (int status : {TZPM_Machine::StatusOffline, TZPM_Machine::StatusBusy}) {
        link.setMachineStatus(status);
        link.sync();
    }
    EXPECT_TRUE(port->written.isEmpty());
    EXPECT_EQ(link.getMsgCount(), "[1:0]");  // nothing empties the queues

    // The fake port refuses the write, so H$ must stay at the head of the queue for the next tick.
    port->acceptWrites = false;
    link.setMachineStatus(TZPM_Machine::StatusIdle);
    link.sync();
    EXPECT_EQ(link.getMsgCount(), "[1:0]");  // a refused write keeps its command
    port->acceptWrites = true;
    link.sync();
    EXPECT_EQ(port->written, QByteArrayList({"H$"}));

    // A machine built without setTransport has no port at all, and sync leaves its queue alone.
    TZPM_Machine noPort;
    noPort.stop();
    noPort.sync();  // no transport: nothing happens
    EXPECT_EQ(noPort.getMsgCount(), "[1:0]");
}

// Offline (-1) and busy (-2) refuse every command and change nothing the command would.
TEST_F(MachineTest, CommandsAreRefusedWhileOfflineOrBusy)
{
    // These are the entry points that queue something, including returnTo0 and GoToAbsPos, which
    // could otherwise ask a question or clear InPosition.
    const std::vector<std::pair<const char*, std::function<bool(TZPM_Machine&)>>> commands = {
        {"SendCommand prio", [](TZPM_Machine& m) { return m.SendCommand("H$", 1); }},
        {"SendCommand normal", [](TZPM_Machine& m) { return m.SendCommand("U$", 0); }},
        {"SendParameter int", [](TZPM_Machine& m) { return m.SendParameter("QH", 3, 1); }},
        {"SendSpeed", [](TZPM_Machine& m) { return m.SendSpeed(5); }},
        {"SendForce", [](TZPM_Machine& m) { return m.SendForce(10); }},
        {"SetCFTime", [](TZPM_Machine& m) { return m.SetCFTime(5); }},
        {"start", [](TZPM_Machine& m) { return m.start(); }},
        {"StartHysteresisTest", [](TZPM_Machine& m) { return m.StartHysteresisTest(); }},
        {"stop", [](TZPM_Machine& m) { return m.stop(); }},
        {"resetForce", [](TZPM_Machine& m) { return m.resetForce(); }},
        {"getCurrentStatus", [](TZPM_Machine& m) { return m.getCurrentStatus(); }},
        {"SwitchUnits", [](TZPM_Machine& m) { return m.SwitchUnits("I"); }},
        {"GoToAbsPos", [](TZPM_Machine& m) { return m.GoToAbsPos(0); }},
        {"returnTo0", [](TZPM_Machine& m) { return m.returnTo0(); }},
        {"TimeStamp", [](TZPM_Machine& m) { return m.TimeStamp("?"); }},
    };
    for (int status : {TZPM_Machine::StatusOffline, TZPM_Machine::StatusBusy}) {
        for (const auto& [name, call] : commands) {
            SCOPED_TRACE(std::string(name) + " in status " + std::to_string(status));
            TZPM_Machine m;
            ScriptedPrompts prompts;  // no answers: a question would fail the test
            m.setPrompts(&prompts);
            // In position and nulled are set first, so a refused command that still cleared either
            // would fail the checks below.
            m.setInPosition(true);
            m.setLodcellNulled(true);
            m.setMachineStatus(status);
            int statusEvents = 0;
            // Counting status events shows that a refused start does not even announce a change.
            m.OnChangeStatus = [&](TZPM_Machine*) { ++statusEvents; };
            EXPECT_FALSE(call(m));
            EXPECT_EQ(m.getMsgCount(), "[0:0]");
            EXPECT_EQ(m.MachineStatus(), status);  // start never shows running
            EXPECT_EQ(statusEvents, 0);
            EXPECT_TRUE(m.InPosition());
            EXPECT_TRUE(m.LodcellNulled());
            EXPECT_TRUE(prompts.questions.empty());
        }
    }
}

// While offline, the set-point and the stamp mode are still stored even though nothing is queued.
TEST_F(MachineTest, RefusedSetPointIsStillStored)
{
    link.setMachineStatus(TZPM_Machine::StatusOffline);
    link.SendForce(10);
    link.SetHWTimeStampActive(true);
    EXPECT_EQ(link.ForceLimit(), 10);
    EXPECT_TRUE(link.HWTimeStampActive());
    EXPECT_EQ(link.getMsgCount(), "[0:0]");
}

TEST_F(MachineTest, StatusSetterFiresAlwaysAndOfflineZeroesReadings)
{
    link.setCurrentForce(12);
    link.setCurrentPosition(3);
    recordEvents();
    // setMachineStatus fires ChangeStatus on every call, even when the value is unchanged.
    link.setMachineStatus(0);
    link.setMachineStatus(0);
    EXPECT_EQ(events.size(), 2u);
    EXPECT_EQ(link.CurrentForce(), 12);
    // Going offline zeroes the current force and position.
    link.setMachineStatus(TZPM_Machine::StatusOffline);
    EXPECT_EQ(link.CurrentForce(), 0);
    EXPECT_EQ(link.CurrentPosition(), 0);
}

// start sets running, clears InPosition and fires only ChangeStatus; its two R$ need two ticks,
// since each tick writes one command.
TEST_F(MachineTest, StartMarksRunningAndLeavesStartPosition)
{
    link.setInPosition(true);
    recordEvents();
    EXPECT_TRUE(link.start());
    EXPECT_EQ(link.MachineStatus(), TZPM_Machine::StatusRunning);
    EXPECT_FALSE(link.InPosition());
    EXPECT_EQ(events, std::vector<std::string>{"ChangeStatus"});
    link.sync();
    link.sync();
    EXPECT_EQ(port->written, QByteArrayList({"R$", "R$"}));  // two ticks for the two starts
}

TEST_F(MachineTest, ResetForceClearsNulledFlag)
{
    // resetForce clears the nulled flag; the queued O2$ is checked in the command table.
    link.setLodcellNulled(true);
    link.resetForce();
    EXPECT_FALSE(link.LodcellNulled());
}

// returnTo0 chooses between the hardware return E$ and a software move XA0$, always after the
// J300$ speed. Automatic mode never asks; otherwise one question is asked, and No leaves only
// J300$. A software return is skipped without a question when the position is within 0.1 of zero
// (0.05 and -0.1 both count), and it needs InPosition.
TEST_F(MachineTest, ReturnToStartPosition)
{
    const PromptButton none = PromptButton::None;
    const struct {
        const char* name;
        bool software, automatic;
        double position;
        bool inPosition;
        PromptButton answer;  // None: no question expected
        QByteArrayList prio;
    } cases[] = {
        {"hardware, automatic", false, true, 25, false, none, {"J300$", "E$"}},
        {"hardware, confirmed", false, false, 25, false, PromptButton::Yes, {"J300$", "E$"}},
        {"hardware, declined", false, false, 25, false, PromptButton::No, {"J300$"}},
        {"software, within 0.1", true, true, 0.05, true, none, {"J300$"}},
        {"software, at exactly 0.1", true, false, -0.1, true, none, {"J300$"}},
        {"software, automatic, not in position", true, true, 25, false, none, {"J300$"}},
        {"software, automatic, in position", true, true, 25, true, none, {"J300$", "XA0$"}},
        {"software, confirmed", true, false, -25, true, PromptButton::Yes, {"J300$", "XA0$"}},
        {"software, declined", true, false, 25, true, PromptButton::No, {"J300$"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TZPM_Machine m;
        ScriptedPrompts prompts;
        // A row that expects no question scripts no answer.
        if (c.answer != none)
            prompts.script(c.answer);
        m.setPrompts(&prompts);
        m.setSoftwareReturn(c.software);
        m.setAutoreturn(c.automatic);
        m.setCurrentPosition(c.position);
        m.setInPosition(c.inPosition);
        EXPECT_TRUE(m.returnTo0());
        EXPECT_EQ(toList(m.PriorityQueue()), c.prio);
        // ASSERT so that questions[0] is read only when exactly one question was asked.
        ASSERT_EQ(prompts.questions.size(), c.answer != none ? 1u : 0u);
        if (c.answer != none) {
            EXPECT_EQ(prompts.questions[0].text, "Return machine cross-head to the start position?");
        }
    }
}

// The return question is the program's resource string: a language file translates it.
TEST_F(MachineTest, ReturnQuestionComesFromTheResourceStrings)
{
    // Answers only the return question in the ResourceStrings context; returning an empty QString
    // leaves every other text untranslated, and isEmpty reports false because nothing is loaded
    // into it.
    class ResourceTranslator : public QTranslator {
    public:
        QString translate(const char* context, const char* source, const char*, int) const override
        {
            if (QByteArray(context) == "ResourceStrings"
                && QByteArray(source) == "Return machine cross-head to the start position?")
                return QStringLiteral("Traverse in die Startposition fahren?");
            return QString();
        }
        bool isEmpty() const override { return false; }
    } translator;
    ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
    ScriptedPrompts prompts;
    prompts.script(PromptButton::Yes);
    link.setPrompts(&prompts);
    link.returnTo0();
    // The translator is removed before the ASSERT, so an early return on failure cannot leave it
    // installed for later tests.
    QCoreApplication::removeTranslator(&translator);
    ASSERT_EQ(prompts.questions.size(), 1u);
    EXPECT_EQ(prompts.questions[0].text, "Traverse in die Startposition fahren?");
}

TEST_F(MachineTest, ReturnUsesTheOptionV0AndAsksNobodyWithoutPrompts)
{
    // The speed sent before a return follows option V0; with no Prompts set, the question counts
    // as No, so only J450$ is queued.
    link.setOptionV0(450);
    EXPECT_TRUE(link.returnTo0());  // no prompts: treated as "No"
    EXPECT_EQ(prio(), QByteArrayList({"J450$"}));
}

namespace {

// Every queued command written, as the 20 ms tick writes them.
void sendAll(TZPM_Machine& link)
{
    // Each sync writes one command, so this loops until both queues are empty.
    while (!link.PriorityQueue().empty() || !link.NormalQueue().empty())
        link.sync();
}

}  // namespace

// A stop ends only the motion whose command left before it: a return queued behind the stop
// moves the machine once it leaves. A status answered to a poll from before the return says
// nothing about it. Motion commands still queued when the port closes never leave on a
// reconnect: the machine would move with nobody having asked for it then.
TEST_F(MachineTest, AMotionIsLeftOnlyByWhatCameAfterItsCommand)
{
    using Motion = TZPM_Machine::Motion;
    // Autoreturn lets returnTo0 queue J300$ and E$ without a question.
    link.setAutoreturn(true);
    link.getCurrentStatus();
    sendAll(link);
    // The stop goes out before the return, so H$ must not end the return that follows it.
    link.stop();
    link.returnTo0();
    EXPECT_EQ(link.motion(), Motion::Return);
    sendAll(link);
    EXPECT_EQ(port->written, (QByteArrayList{"S$A$", "H$", "J300$", "E$"}));
    EXPECT_EQ(link.motion(), Motion::Return);
    // An S0 answering a poll written before E$ must not end the return.
    port->push("S0\n\r");  // the poll written before the return
    EXPECT_EQ(link.motion(), Motion::Return);
    link.getCurrentStatus();
    sendAll(link);
    // S2 answers a poll sent after the return and keeps it going; the next S0 ends it.
    port->push("S2\n\r");
    EXPECT_EQ(link.motion(), Motion::Return);
    port->push("S0\n\r");
    EXPECT_EQ(link.motion(), Motion::Idle);

    // The jog and the set-point are still unsent when the port closes; USBClose sets the motion to
    // Offline, drops the jog command and keeps F10$.
    ASSERT_TRUE(link.Jog(true));
    ASSERT_TRUE(link.SendForce(10));
    EXPECT_EQ(link.motion(), Motion::Jog);
    link.USBClose();
    EXPECT_EQ(link.motion(), Motion::Offline);
    EXPECT_FALSE(link.Moving());
    EXPECT_EQ(prio(), (QByteArrayList{"F10$"}));  // set-points wait for the next connection
}
