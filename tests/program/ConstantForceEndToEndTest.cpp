// The constant-force and hysteresis windows in the program as the program set-up builds them,
// on a pseudo-terminal against the simulated machine: the main window's 20 ms tick runs the
// sequences, and the machine receives the commands in order.
#include "ProgramHarness.h"

#include "model/ResourceStrings.h"
#include "model/TLineSeriesEXT.h"
#include "model/TTestType.h"
#include "testtypes/constantforce/TForceRegTestForm.h"
#include "testtypes/hysteresis/THys1TestForm.h"

#include <QSpinBox>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

// The machine plays the measured curve at `rate` records a second; askReturn: the return after
// a test is asked.
bool connectAs(ProgramHarness& h, TTestType type, int rate = 5000, bool askReturn = false)
{
    std::map<QString, QString> changes;
    if (askReturn)
        changes[QStringLiteral("AHWRETURN")] = QStringLiteral("False");
    return h.connectMeasured(type, changes, rate);
}

// Load 50, displacement 10, hardness 5, 90 s, and a force limit the recorded curve never
// reaches: approach and hold both play the whole curve.
TForceRegTestForm* setUpHold(ProgramHarness& h)
{
    auto* w = dynamic_cast<TForceRegTestForm*>(h.manager().Test());
    if (!w)
        return nullptr;
    w->FIFl->setText("50");
    w->FISP->setText("10");
    w->eHardness->setValue(5);
    w->FITime->setText("90");
    w->eF0->setText("1000000");
    w->eV0->setText("12.5");
    return w;
}

// The hysteresis window with limits the recorded curve never reaches, on an idle machine.
THys1TestForm* hysteresisOnTheMachine(ProgramHarness& h)
{
    auto* w = dynamic_cast<THys1TestForm*>(h.manager().Test());
    if (!w)
        return nullptr;
    w->FIWay->setText("1000");
    w->FIFl->setText("200000");
    return QTest::qWaitFor([&] { return h.link().MachineStatus() == 0; }, ProgramHarness::LongWait) ? w : nullptr;
}

qsizetype pollsReceived(const ProgramHarness& h)
{
    return h.sim->simulator()->commandsReceived().count(QStringLiteral("S"));
}

} // namespace

TEST(ConstantForceEndToEnd, ApproachHoldAndStopRunFromTheTickWithOneCurveAndOneSave)
{
    ProgramHarness h;
    ASSERT_TRUE(connectAs(h, kConstantForceTest)) << qPrintable(h.sim ? h.sim->errorString() : QString());
    TForceRegTestForm* w = setUpHold(h);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return h.link().MachineStatus() == 0; }, ProgramHarness::LongWait));

    h.manager().StartTest();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->TestStep() == TForceRegTestForm::StepHolding; },
                                ProgramHarness::LongWait));
    EXPECT_EQ(h.autoSave.saves, 0);  // the end of the approach saves nothing
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->TestStep() == TForceRegTestForm::StepIdle && h.autoSave.saves > 0; },
                                ProgramHarness::LongWait));
    EXPECT_TRUE(QTest::qWaitFor([&] { return h.sim->simulator()->commandsReceived().contains("H$")
                                             || h.sim->simulator()->commandsReceived().contains("H"); },
                                ProgramHarness::LongWait));
    spinFor(300);
    EXPECT_EQ(h.autoSave.saves, 1);
    EXPECT_EQ(h.mainEndOfTest, 0);
    EXPECT_EQ(h.series().SeriesCount(), 1);
    EXPECT_GT(h.series().LastExtSeries()->PointsCount(), 0);
    EXPECT_FALSE(w->DataGateOpen());
    const QStringList received = h.sim->simulator()->commandsReceived();
    EXPECT_TRUE(commandsInOrder(received, {"K0", "V12.5", "L300", "F1000000", "P0", "D1000", "R", "K1", "L10", "QH5",
                                           "Q50", "QT90", "R", "H"}))
        << qPrintable(received.join(' '));
}

// The return question at the end of the hold is asked outside the 20 ms tick: while it is open
// the timers run on and the status polls keep leaving for the machine.
TEST(ConstantForceEndToEnd, PollsLeaveForTheMachineWhileTheReturnQuestionIsOpen)
{
    ProgramHarness h;
    ASSERT_TRUE(connectAs(h, kConstantForceTest, 5000, true)) << qPrintable(h.sim ? h.sim->errorString() : QString());
    TForceRegTestForm* w = setUpHold(h);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return h.link().MachineStatus() == 0; }, ProgramHarness::LongWait));
    qsizetype pollsWhileOpen = -1;
    h.prompts.onQuestion = [&] {
        const qsizetype before = pollsReceived(h);
        // Open as long as a user takes to read it: the event loop runs, as in a message box.
        spinFor(800);
        pollsWhileOpen = pollsReceived(h) - before;
    };
    h.prompts.script(PromptButton::No);

    h.manager().StartTest();
    ASSERT_TRUE(QTest::qWaitFor([&] { return pollsWhileOpen >= 0; }, ProgramHarness::LongWait));
    ASSERT_EQ(h.prompts.questions.size(), 1u);
    EXPECT_EQ(h.prompts.questions.front().text, rsReturnToStartPosition());
    EXPECT_GE(pollsWhileOpen, 2);
    EXPECT_EQ(w->TestStep(), TForceRegTestForm::StepIdle);
    h.prompts.onQuestion = nullptr;
}

// Closing the program during the hold: after Yes the machine is stopped, and the question about
// the unsaved curve and the return question come one after the other, never one on top of the
// other (each question runs the event loop while open, as a message box does).
TEST(ConstantForceEndToEnd, ClosingDuringTheHoldAsksOneQuestionAtATime)
{
    ProgramHarness h;
    ASSERT_TRUE(connectAs(h, kConstantForceTest, 500, true)) << qPrintable(h.sim ? h.sim->errorString() : QString());
    TForceRegTestForm* w = setUpHold(h);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return h.link().MachineStatus() == 0; }, ProgramHarness::LongWait));
    h.manager().StartTest();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return w->TestStep() == TForceRegTestForm::StepHolding && h.series().SeriesCount() == 1
                && h.series().LastExtSeries()->PointsCount() > 20;
        },
        ProgramHarness::LongWait));

    h.prompts.onQuestion = [] { spinFor(300); };
    h.prompts.script(PromptButton::Yes);     // stop the test and close
    // The unsaved curve (Cancel: stay) and the return (No), in either order: neither answer is
    // the other's yes.
    h.prompts.script(PromptButton::Cancel);
    h.prompts.script(PromptButton::No);
    EXPECT_FALSE(h.window().close());
    ASSERT_TRUE(QTest::qWaitFor([&] { return h.prompts.questions.size() == 3; }, ProgramHarness::LongWait));
    spinFor(300);
    h.prompts.onQuestion = nullptr;
    EXPECT_EQ(h.prompts.questions.size(), 3u);
    EXPECT_EQ(h.prompts.mostOpenAtOnce, 1);
    EXPECT_EQ(h.prompts.questions.front().text, QStringLiteral("A test is running. Stop the test and close the program?"));
    // The return and the unsaved curve, in whichever order the stop's way to the machine gives.
    int returns = 0;
    for (const auto& question : h.prompts.questions)
        returns += question.text == rsReturnToStartPosition() ? 1 : 0;
    EXPECT_EQ(returns, 1);
    EXPECT_EQ(w->TestStep(), TForceRegTestForm::StepIdle);
    EXPECT_EQ(h.series().SeriesCount(), 1);
}

TEST(HysteresisEndToEnd, TheCyclicRunReachesTheMachineAndLeavesOneCurveWithTheGateClosed)
{
    ProgramHarness h;
    ASSERT_TRUE(connectAs(h, kHys1Test)) << qPrintable(h.sim ? h.sim->errorString() : QString());
    THys1TestForm* w = hysteresisOnTheMachine(h);
    ASSERT_NE(w, nullptr);
    w->FITime->setText("2");
    w->FICycle->setText("3");

    h.manager().StartTest();
    EXPECT_EQ(h.series().SeriesCount(), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return h.mainEndOfTest > 0 && !w->DataGateOpen(); }, ProgramHarness::LongWait));
    spinFor(300);
    EXPECT_EQ(h.series().SeriesCount(), 1);
    EXPECT_GT(h.series().LastExtSeries()->PointsCount(), 0);
    EXPECT_TRUE(commandsInOrder(h.sim->simulator()->commandsReceived(), {"RH2 3"}))
        << qPrintable(h.sim->simulator()->commandsReceived().join(' '));
}

// Curves deleted during the cyclic run: the records that still come (a hundred per 20 ms tick)
// stop the machine, one stop waiting in the queue at a time, not one per record.
TEST(HysteresisEndToEnd, RecordsAfterTheCurveIsDeletedStopTheMachineOnce)
{
    ProgramHarness h;
    ASSERT_TRUE(connectAs(h, kHys1Test)) << qPrintable(h.sim ? h.sim->errorString() : QString());
    THys1TestForm* w = hysteresisOnTheMachine(h);
    ASSERT_NE(w, nullptr);
    // The most stops waiting at once, seen after each record the window has handled (shared:
    // the program, and with it this handler, outlives the test's other locals).
    auto mostQueued = std::make_shared<std::ptrdiff_t>(0);
    const TZPM_Machine::Event windowHandler = h.link().OnTestDataReady;
    ASSERT_TRUE(windowHandler);
    h.link().OnTestDataReady = [mostQueued, windowHandler](TZPM_Machine* link) {
        windowHandler(link);
        const auto& queue = link->PriorityQueue();
        *mostQueued = std::max(*mostQueued, std::count(queue.begin(), queue.end(), QByteArray("H$")));
    };

    h.manager().StartTest();
    ASSERT_TRUE(QTest::qWaitFor([&] { return h.series().SeriesCount() == 1 && h.series().LastExtSeries()->PointsCount() > 50; },
                                ProgramHarness::LongWait));
    h.series().DeleteAll();
    ASSERT_TRUE(QTest::qWaitFor([&] { return h.mainEndOfTest > 0 && !w->DataGateOpen(); }, ProgramHarness::LongWait));
    EXPECT_EQ(*mostQueued, 1);
    const QStringList received = h.sim->simulator()->commandsReceived();
    EXPECT_TRUE(received.contains(QStringLiteral("H$")) || received.contains(QStringLiteral("H")))
        << qPrintable(received.join(' '));
    EXPECT_EQ(h.series().SeriesCount(), 0);
}
