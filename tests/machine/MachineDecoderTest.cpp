/*
 * Feeds raw reply bytes into TZPM_Machine through ReceiveText, decode or the fake port, and checks
 * the fields and events the decoder produces. A record ends with LF and is decoded once a CR
 * follows; a record missing its LF or a field sets nothing. Table tests cover each reply letter
 * and the order of its events. Other tests cover end-of-test routing through the flags, the
 * handlers and IAutoSave, input split at every byte, and lines that arrive while a modal question
 * is open.
 */
#include "MachineFixture.h"
#include "model/IAutoSave.h"
#include "platform/Prompts.h"
#include "model/UnitCaptions.h"

#include <cmath>

using Events = std::vector<std::string>;

namespace {

// One decoder check: line is sent with a CR added, read pulls one field out as a double, and
// expected is the value it must hold.
struct FieldCase {
    const char* line;  // sent with a CR after it
    std::function<double(const TZPM_Machine&)> read;
    double expected;
};

// Turns one LED bit into 0 or 1 so that several can be summed in one check.
double led(const TZPM_Machine& m, int bit)
{
    return m.Led(bit) ? 1 : 0;
}

}  // namespace

// Each reply form decoded into the link's fields.
TEST_F(MachineTest, RepliesSetTheirFields)
{
    // Several rows repeat a line to read different fields from it. A12.5, which has one field, and
    // A12.5;7, which has no LF, leave the force at 0. The comma in A1,5 still decodes as 1.5,
    // Z15;6 gives force 5 and position 6, and S1029 lights exactly three of the eleven named LEDs.
    const std::vector<FieldCase> cases = {
        {"R12.5;3.25@45678\n", [](auto& m) { return m.TestForce(); }, 12.5},
        {"R12.5;3.25@45678\n", [](auto& m) { return m.TestPosition(); }, 3.25},
        {"R12.5;3.25@45678\n", [](auto& m) { return m.CurrentForce(); }, 12.5},
        {"R12.5;3.25@45678\n", [](auto& m) { return m.ExtValue(); }, 0},
        {"R12.5;3.25@45678\n", [](auto& m) { return double(m.MachineStatus()); }, 1},
        {"R12.5;3.25@45678\n", [](auto& m) { return double(m.isTestDataActive()); }, 1},
        {"R1;2;3.5\n", [](auto& m) { return m.ExtValue(); }, 3.5},
        {"R1;2;3.5@40\n", [](auto& m) { return m.ExtValue(); }, 3.5},
        {"R-1.5;-2;-0.25@7\n", [](auto& m) { return m.TestPosition(); }, -2},
        {"A1,5;2\n", [](auto& m) { return m.CurrentForce(); }, 1.5},
        {"A1,5;2\n", [](auto& m) { return m.CurrentPosition(); }, 2},
        {"A1,5;2\n", [](auto& m) { return double(m.isTestDataActive()); }, 0},
        {"A1,5;2\n", [](auto& m) { return m.TestForce(); }, 0},
        {"A12.5\n", [](auto& m) { return m.CurrentForce(); }, 0},
        {"A12.5;7", [](auto& m) { return m.CurrentForce(); }, 0},  // no LF: not a record
        {"B100.5;5\n", [](auto& m) { return m.BreakForce(); }, 100.5},
        {"B100.5;5\n", [](auto& m) { return m.BreakPosition(); }, 5},
        {"B100.5;5\n", [](auto& m) { return double(m.isMaxValuesSet()); }, 1},
        {"M200;7;\n", [](auto& m) { return m.MaxForce(); }, 200},
        {"M200;7;\n", [](auto& m) { return m.MaxPosition(); }, 7},
        {"N5000\n", [](auto& m) { return m.LoadcellNominalLoad(); }, 5000},
        {"DA0.25\n", [](auto& m) { return m.Autodelta(); }, 0.25},
        {"DA0.25\n", [](auto& m) { return double(m.AutodeltaIsSet()); }, 1},
        {"D0.25\n", [](auto& m) { return double(m.AutodeltaIsSet()); }, 0},
        {"US3\nH\n", [](auto& m) { return m.ADSpeed(); }, 3},
        {"OK\n", [](auto& m) { return double(m.LodcellNulled()); }, 1},
        {"S1029\n", [](auto& m) { return double(m.MachineStatusValue()); }, 1029},
        {"S1029\n", [](auto& m) { return led(m, 0) + led(m, 2) + led(m, 10); }, 3},
        {"S1029\n", [](auto& m) { return double(m.LedFastMode() + m.LedFollowingError() + m.LedOTWWarning()); }, 3},
        {"S1029\n", [](auto& m) { return double(m.LedRunning() + m.LedForceRegulation() + m.LedRefSwitch() +
                                                m.LedEndSwitchDWN() + m.LedEndSwitchUP() + m.LedOverload() +
                                                m.LedUpDir() + m.LedMotorError()); }, 0},
        {"S64\n", [](auto& m) { return double(m.LedEndSwitchUP()); }, 1},
        {"S32\n", [](auto& m) { return double(m.LedEndSwitchDWN()); }, 1},
        {"U0\n", [](auto& m) { return double(m.EnglishUnits()); }, 1},
        {"U0\nU1\n", [](auto& m) { return double(m.EnglishUnits()); }, 0},
        {"Z15;6\n", [](auto& m) { return m.TestForce(); }, 5},
        {"Z15;6\n", [](auto& m) { return m.TestPosition(); }, 6},
        // The firmware text is never read as replies ("M", "E", "H", "U0" inside it).
        {"TZPM-2 V6.12\n", [](auto& m) { return m.MaxForce(); }, 0},
        {"TZPM-2 V6.12", [](auto& m) { return m.MaxForce(); }, 0},
        {"TZPM-2 V6.12 U0 E H", [](auto& m) { return double(m.EnglishUnits()); }, 0},
        {"TZPM-2 V6.12 U0 E H", [](auto& m) { return double(m.MachineStatus()); }, -2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        TZPM_Machine m;
        // Firmware lines start with T; those rows begin busy (-2) to show the text changes no
        // status, and the others begin idle.
        m.setMachineStatus(std::string_view(c.line).find('T') == 0 ? -2 : 0);
        m.ReceiveText(QByteArray(c.line) + '\r');
        // EXPECT_DOUBLE_EQ lets 0/1 flags and decoded numbers share one comparison.
        EXPECT_DOUBLE_EQ(c.read(m), c.expected);
    }
}

TEST_F(MachineTest, FirmwareTakesItsTextWithOrWithoutLF)
{
    // The leading T is dropped and the rest up to the CR becomes the firmware text, LF or not; the
    // M5;6 inside it is never decoded as a max record.
    link.ReceiveText("TZPM-2 V6.12\n\r");
    EXPECT_EQ(link.Firmware(), "ZPM-2 V6.12");
    link.ReceiveText("TZPM-3 V7.0 M5;6\r");
    EXPECT_EQ(link.Firmware(), "ZPM-3 V7.0 M5;6");
    EXPECT_EQ(link.MaxForce(), 0);
}

TEST_F(MachineTest, PositionOffsetIsSubtracted)
{
    // The offset of 1 is subtracted in both records: A1;5 gives 4, then R2;7 gives 6 for the test
    // position and, because R also updates the current reading, 6 for the current position.
    link.setPosOffset(1);
    link.ReceiveText("A1;5\n\rR2;7\n\r");
    EXPECT_EQ(link.CurrentPosition(), 6);
    EXPECT_EQ(link.TestPosition(), 6);
}

// Each reply form with the events it fires, in order.
TEST_F(MachineTest, RepliesFireTheirEventsInOrder)
{
    // Events are logged by name in firing order. A repeated S1029 or U0 fires only once, and S0 or
    // U1 on a fresh machine fire nothing.
    const struct {
        const char* line;
        Events events;
    } cases[] = {
        {"R12.5;3.25@45678\n", {"ChangeStatus", "CurrentDataRecieved", "TestDataReady", "TestDataReady2"}},
        {"A1;2\n", {"CurrentDataRecieved", "CurrentDataReady"}},
        {"A1;2\nA3;4\n", {"CurrentDataRecieved", "CurrentDataReady", "CurrentDataRecieved", "CurrentDataReady"}},
        {"A12.5\n", {}},
        {"Z15;6\n", {"ExtSignal1", "ChangeStatus", "CurrentDataRecieved", "TestDataReady", "TestDataReady2"}},
        {"Z25;6\n", {"ExtSignal2", "ChangeStatus", "CurrentDataRecieved", "TestDataReady", "TestDataReady2"}},
        {"Z3\n", {}},
        {"B1;2\n", {"UpdateStatus2"}},
        {"M1;2;\n", {"UpdateStatus2"}},
        {"N1\n", {"UpdateStatus2"}},
        {"DA1\n", {"UpdateStatus2"}},
        {"D1\n", {}},
        {"H\n", {"ChangeStatus", "UpdateStatus2"}},
        {"E\n", {"ChangeStatus"}},
        {"OK\n", {"ChangeStatus"}},
        {"O\n", {}},
        {"TV1\n", {"UpdateStatus2"}},
        {"S1029\n", {"UpdateStatus2"}},
        {"S1029\nS1029\n", {"UpdateStatus2"}},
        {"S0\n", {}},
        {"S1029", {}},  // cut before its LF: the status stays
        {"U0\n", {"ChangeUnits"}},
        {"U0\nU0\n", {"ChangeUnits"}},
        {"U1\n", {}},
        {"U0\nU1\n", {"ChangeUnits", "ChangeUnits"}},
        {"US3\nH\n", {}},
        {"QTH\nXRA\n@123\n", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        TZPM_Machine m;
        Events seen;
        // Binds one event slot to a handler that appends the given name to the log.
        const auto on = [&seen](TZPM_Machine::Event& ev, const char* name) {
            ev = [&seen, name](TZPM_Machine*) { seen.emplace_back(name); };
        };
        on(m.OnChangeStatus, "ChangeStatus");
        on(m.OnUpdateStatus2, "UpdateStatus2");
        on(m.OnCurrentDataRecieved, "CurrentDataRecieved");
        on(m.OnCurrentDataReady, "CurrentDataReady");
        on(m.OnTestDataReady, "TestDataReady");
        on(m.OnTestDataReady2, "TestDataReady2");
        on(m.OnChangeUnits, "ChangeUnits");
        on(m.OnExtSignal1, "ExtSignal1");
        on(m.OnExtSignal2, "ExtSignal2");
        on(m.OnSwPreforce, "SwPreforce");
        m.ReceiveText(QByteArray(c.line) + '\r');
        EXPECT_EQ(seen, c.events);
    }
}

TEST_F(MachineTest, UnitsReportSwitchesTheProgramCaptions)
{
    // Captions are shared by the whole program, so they are reset first; creating a machine leaves
    // them metric.
    ResetUnitCaptions();
    TZPM_Machine m;
    EXPECT_EQ(UnitCaptions().ForceUnit, "N");  // metric from creation on
    m.ReceiveText("U0\n\r");
    EXPECT_EQ(UnitCaptions().ForceUnit, "lbs");
    EXPECT_EQ(UnitCaptions().StressUnit, "psi");
    m.ReceiveText("U1\n\r");
    EXPECT_EQ(UnitCaptions().LengthUnit, "mm");
}

TEST_F(MachineTest, ArmedSoftwareLimitAndPreloadWatchAct)
{
    // The first A record trips the armed limit and queues one H$, and the limit then disarms
    // itself, so the second record queues nothing. The preload watch stays armed and fires
    // SwPreforce for each record.
    recordEvents();
    link.setIsFlimit(true);
    link.setIsSoftwareLimitActive(true);
    link.setSwPreforceActive(true);
    link.setSwPreforceValue(-10);
    link.ReceiveText("A12;0\n\rA13;0\n\r");
    EXPECT_EQ(prio(), QByteArrayList({"H$"}));  // once: the limit disarms itself
    EXPECT_FALSE(link.IsSoftwareLimitActive());
    EXPECT_TRUE(link.SwInPreforce());
    EXPECT_EQ(std::count(events.begin(), events.end(), "SwPreforce"), 2);
}

namespace {

// Writes AutoSave into the same log as the events, so the save's place among them can be checked.
struct CountingSave : IAutoSave {
    void Save() override { log->push_back("AutoSave"); }
    Events* log;
};

}  // namespace

// End-of-test routing by the flags.
TEST_F(MachineTest, EndOfTestRoutesByTheFlags)
{
    const struct {
        const char* name;
        bool unit, eot2, main, unitHandler;
        Events events;
    } cases[] = {
        {"no flag", false, false, false, true, {"ChangeStatus", "UpdateStatus2"}},
        {"main", false, false, true, true, {"ChangeStatus", "EOT_Main", "UpdateStatus2"}},
        {"unit", true, false, false, true, {"ChangeStatus", "EOT_Unit", "AutoSave", "UpdateStatus2"}},
        {"unit, no handler", true, false, false, false, {"ChangeStatus", "AutoSave", "UpdateStatus2"}},
        // The main window's handler saves: the link's own save is left out.
        {"unit and main", true, false, true, true, {"ChangeStatus", "EOT_Unit", "EOT_Main", "UpdateStatus2"}},
        {"second", false, true, false, true, {"ChangeStatus", "EndOfTest2", "UpdateStatus2"}},
    };
    // Each row sets the three flags and whether an EOT_Unit handler exists, then sends the 0x1A
    // end-of-test byte. start comes first because that byte counts only inside a started test, and
    // the handlers are attached after it so that start's own ChangeStatus is not logged.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TZPM_Machine m;
        Events seen;
        CountingSave save;
        save.log = &seen;
        m.setAutoSave(&save);
        m.setEOT_UnitFlag(c.unit);
        m.setEOT2Flag(c.eot2);
        m.setEOT_MainFlag(c.main);
        m.start();
        m.OnChangeStatus = [&](TZPM_Machine*) { seen.emplace_back("ChangeStatus"); };
        m.OnUpdateStatus2 = [&](TZPM_Machine*) { seen.emplace_back("UpdateStatus2"); };
        if (c.unitHandler)
            m.OnEOT_Unit = [&](TZPM_Machine*) { seen.emplace_back("EOT_Unit"); };
        m.OnEndOfTest2 = [&](TZPM_Machine*) { seen.emplace_back("EndOfTest2"); };
        m.OnEOT_Main = [&](TZPM_Machine*) { seen.emplace_back("EOT_Main"); };
        m.ReceiveText("\x1a\r");
        EXPECT_EQ(seen, c.events);
        // Every route leaves the test finished, the cross-head in position and the status idle.
        EXPECT_TRUE(m.IsTestFinished());
        EXPECT_TRUE(m.InPosition());
        EXPECT_EQ(m.MachineStatus(), 0);
    }
}

// A field search stays inside its own record.
TEST_F(MachineTest, RepliesNeverReadIntoTheNextRecord)
{
    std::vector<std::pair<double, double>> seen;
    link.OnCurrentDataReady = [&](TZPM_Machine* m) { seen.emplace_back(m->CurrentForce(), m->CurrentPosition()); };
    link.OnTestDataReady = [&](TZPM_Machine* m) { seen.emplace_back(m->TestForce(), m->TestPosition()); };
    // Each push puts a record in front of another: two A records, N before R, a one-field B (force
    // 7, position 0) before R, a short A that is never reported before R, and an M without its
    // trailing semicolon before R. Every R must still decode its own two fields.
    link.ReceiveText("A1;2\nA3;4\n\r");
    link.ReceiveText("N500\nR5;6\n\r");
    link.ReceiveText("B7\nR8;9\n\r");
    link.ReceiveText("A12\nR10;11\n\r");  // a broken record before a good one
    link.ReceiveText("M1;2\nR12;13\n\r");
    EXPECT_EQ(seen, (std::vector<std::pair<double, double>>{{1, 2}, {3, 4}, {5, 6}, {8, 9}, {10, 11}, {12, 13}}));
    EXPECT_EQ(link.LoadcellNominalLoad(), 500);
    EXPECT_EQ(link.BreakForce(), 7);
    EXPECT_EQ(link.BreakPosition(), 0);
    EXPECT_EQ(link.MaxPosition(), 2);
}

// A stream split at every possible place decodes as if it came whole.
TEST_F(MachineTest, SplitReadsDecodeAsWhole)
{
    // The stream mixes every record kind, an end-of-test byte and a final R record with no CR
    // after it.
    const QByteArray stream = "R1.5;2.25;0.5@100\nA3;4\n\rS5\n\rR6;7@200\n\rTZPM V6\n\r\x1a\rR8;9\n";
    const auto run = [&](qsizetype chunk) {
        TZPM_Machine m;
        auto t = makeOpenFakeTransport();
        FakeTransport* p = t.get();
        m.setTransport(std::move(t));
        Events log;
        m.OnCurrentDataRecieved = [&](TZPM_Machine* x) {
            log.push_back(std::to_string(x->CurrentForce()) + "/" + std::to_string(x->CurrentPosition()) + "/" +
                          std::to_string(x->ExtValue()));
        };
        m.OnUpdateStatus2 = [&](TZPM_Machine* x) { log.push_back("status " + x->Firmware().toStdString()); };
        p->pushInChunks(stream, chunk);
        return log;
    };
    const Events whole = run(stream.size());
    ASSERT_EQ(whole.size(), 6u);  // the last record waits for its CR
    // Every chunk size, from one byte up to one less than the whole stream, must give the same log
    // as a single push.
    for (qsizetype chunk = 1; chunk < stream.size(); ++chunk)
        EXPECT_EQ(run(chunk), whole) << "chunk " << chunk;
}

namespace {

// Answers like a user, and while its question is open the machine keeps sending.
class DeliveringPrompts : public Prompts {
public:
    // Runs inside ask, once per question, to push bytes as if they arrived while the dialog was
    // open; it may replace itself.
    std::function<void()> whileOpen;
    PromptButton answer = PromptButton::Yes;
    int asked = 0;
    PromptButton ask(const QString&, const QString&, PromptButtons, PromptIcon) override
    {
        ++asked;
        if (whileOpen)
            whileOpen();
        return answer;
    }
    void inform(const QString&, const QString&, PromptIcon) override {}
    bool inputText(const QString&, const QString&, QString&) override { return false; }
};

}  // namespace

// Lines that arrive while a modal question is open are decoded after it, once, in order.
TEST_F(MachineTest, LinesArrivingDuringAModalQuestionFollowInOrder)
{
    DeliveringPrompts prompts;
    link.setPrompts(&prompts);
    link.setEOT_MainFlag(true);
    link.OnEOT_Main = [](TZPM_Machine* m) { m->returnTo0(); };
    std::vector<double> forces;
    link.OnCurrentDataRecieved = [&](TZPM_Machine* m) { forces.push_back(m->CurrentForce()); };
    prompts.whileOpen = [&] {
        port->push("R2;0\n\rR3;");
        port->push("0\n\r\x1a\r");  // a second end of test asks again
        port->push("R4;0\n\r");
        EXPECT_TRUE(forces.empty());  // nothing decoded inside the question
        prompts.whileOpen = [&] { port->push("R5;0\n\r"); };
    };
    // The first 0x1A ends the test and OnEOT_Main calls returnTo0, which asks; R2, R3, a second
    // end of test and R4 arrive meanwhile. After the answer, A1 and the held lines decode in
    // order, and the second end of test asks again while R5 arrives. That gives two questions,
    // forces 1 to 5, and two J300$ E$ returns behind start's two R$.
    ASSERT_TRUE(link.start());
    port->push("\x1a" "A1;0\n\r");  // the end of test, then more of the same line
    EXPECT_EQ(prompts.asked, 2);
    EXPECT_EQ(forces, (std::vector<double>{1, 2, 3, 4, 5}));
    port->push("R9;0\n\r");
    EXPECT_EQ(forces.back(), 9);
    EXPECT_EQ(prio(), QByteArrayList({"R$", "R$", "J300$", "E$", "J300$", "E$"}));
}

TEST_F(MachineTest, HandlerMayReplaceItsOwnEvent)
{
    int calls = 0;
    // Clearing OnTestDataReady inside itself must take effect at once, so the second R record
    // calls nothing.
    link.OnTestDataReady = [&calls](TZPM_Machine* m) {
        ++calls;
        m->OnTestDataReady = nullptr;  // a window detaching inside its own handler
    };
    link.ReceiveText("R1;2\n\rR3;4\n\r");
    EXPECT_EQ(calls, 1);
}

// Offline belongs to the port: late bytes still deliver their points but never make the
// link look connected or running.
TEST_F(MachineTest, RepliesNeverLiftTheOfflineStatus)
{
    link.setMachineStatus(TZPM_Machine::StatusOffline);
    int points = 0;
    link.OnTestDataReady = [&](TZPM_Machine*) { ++points; };
    // While offline, the R record still delivers its point, but H, E, OK and the end-of-test byte
    // change no status.
    link.ReceiveText("R1;2\n\rH\n\rE\n\rOK\n\r\x1a\r");
    EXPECT_EQ(points, 1);
    EXPECT_EQ(link.MachineStatus(), TZPM_Machine::StatusOffline);
    EXPECT_FALSE(link.IsTestFinished());  // no test was started: the end-of-test byte is noise

    link.setMachineStatus(TZPM_Machine::StatusIdle);
    // decode takes a record without a CR; from idle, an R record marks the link running.
    link.decode("R3;4\n");
    EXPECT_EQ(link.MachineStatus(), TZPM_Machine::StatusRunning);
    EXPECT_EQ(points, 2);
}

TEST_F(MachineTest, NewTransportStartsWithAnEmptyLine)
{
    std::vector<double> forces;
    link.OnTestDataReady = [&](TZPM_Machine* m) { forces.push_back(m->TestForce()); };
    // The half record R1; belongs to the old transport's line and must not join the bytes from the
    // new one.
    port->push("R1;");
    auto fresh = makeOpenFakeTransport();
    FakeTransport* second = fresh.get();
    link.setTransport(std::move(fresh));
    port = nullptr;  // freed with the old transport
    second->push("R2;0\n\r");
    EXPECT_EQ(forces, std::vector<double>{2});
    // takeTransport hands the transport back and leaves the link with none.
    EXPECT_NE(link.takeTransport(), nullptr);
    EXPECT_EQ(link.transport(), nullptr);
}

// Each started test ends once: an end-of-test byte outside a test (a noisy line, a repeated
// byte) neither returns the cross-head nor saves again.
TEST_F(MachineTest, EndOfTestRunsOncePerStartedTest)
{
    link.setEOT_MainFlag(true);
    link.setAutoreturn(true);
    int ends = 0;
    link.OnEOT_Main = [&](TZPM_Machine* m) {
        ++ends;
        m->returnTo0();
    };
    const auto returns = [&] { return prio().count("E$"); };

    // Before any start, both end-of-test bytes are ignored: no handler, no return, not finished
    // and not in position.
    port->push("\x1a\r\x1a\r");
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(returns(), 0);
    EXPECT_FALSE(link.IsTestFinished());
    EXPECT_FALSE(link.InPosition());

    ASSERT_TRUE(link.start());
    EXPECT_TRUE(link.TestInProgress());
    // The started test ends at the first 0x1A; the repeats in this push and in the next one are
    // ignored.
    port->push("R1;2\n\r\x1a\r\x1a\r");
    port->push("\x1a\r");
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(returns(), 1);
    EXPECT_FALSE(link.TestInProgress());

    // A test the machine started on its own (its records come without our start) ends once too.
    port->push("R3;4\n\r\x1a\r\x1a\r");
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(returns(), 2);
}
