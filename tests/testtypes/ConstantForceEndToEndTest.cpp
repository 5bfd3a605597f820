// The constant-force and hysteresis windows in the program as the program set-up builds them,
// on a pseudo-terminal against the simulated machine: the main window's 20 ms tick runs the
// sequences, and the machine receives the commands in order.
#include "TestWindowHarness.h"

#include "model/TLineSeriesEXT.h"
#include "model/TTestType.h"
#include "testtypes/constantforce/TForceRegTestForm.h"
#include "testtypes/hysteresis/THys1TestForm.h"

#include <QSpinBox>
#include <gtest/gtest.h>

namespace {

// Builds the connection for one test type: the type goes in through the TESTTYPE key of the
// harness options, and the simulator replays the recorded curve at rate 5000. An empty data path
// returns false without calling connect.
bool connectAs(TestWindowHarness& h, TTestType type)
{
    SimulatorOptions options;
    options.csvPath = testDataPath("tensile-s355/Zx1.csv");
    options.rate = 5000;
    auto keys = h.options();
    keys[QStringLiteral("TESTTYPE")] = QString::number(int(type));
    return !options.csvPath.isEmpty() && h.connect(options, keys);
}

} // namespace

TEST(ConstantForceEndToEnd, ApproachHoldAndStopRunFromTheTickWithOneCurveAndOneSave)
{
    TestWindowHarness h;
    ASSERT_TRUE(connectAs(h, kConstantForceTest)) << qPrintable(h.sim ? h.sim->errorString() : QString());
    // dynamic_cast gives null if the manager built another window type, so the next assertion
    // fails the test instead of crashing it.
    auto* w = dynamic_cast<TForceRegTestForm*>(h.manager().Test());
    ASSERT_NE(w, nullptr);
    w->FIFl->setText("50");
    w->FISP->setText("10");
    w->eHardness->setValue(5);
    w->FITime->setText("90");
    // A force limit the recorded curve never reaches: both runs play the whole curve.
    w->eF0->setText("1000000");
    w->eV0->setText("12.5");
    // Waits for machine status 0 so that StartTest below runs against the connected machine.
    ASSERT_TRUE(QTest::qWaitFor([&] { return h.link().MachineStatus() == 0; }, TestWindowHarness::LongWait));

    // StartTest only begins the approach. The steps then advance from the main window's tick, so
    // the test waits on TestStep instead of driving the sequence itself.
    h.manager().StartTest();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->TestStep() == TForceRegTestForm::StepHolding; },
                                TestWindowHarness::LongWait));
    EXPECT_EQ(h.autoSave.saves, 0);  // the end of the approach saves nothing
    // Idle together with at least one save marks the end of the hold.
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->TestStep() == TForceRegTestForm::StepIdle && h.autoSave.saves > 0; },
                                TestWindowHarness::LongWait));
    // The stop counts in either form, with or without the trailing "$".
    EXPECT_TRUE(QTest::qWaitFor([&] { return h.sim->simulator()->commandsReceived().contains("H$")
                                             || h.sim->simulator()->commandsReceived().contains("H"); },
                                TestWindowHarness::LongWait));
    // Lets more ticks run, so a second save or an end of test reaching the main window would show
    // in the counts below.
    spinFor(300);
    EXPECT_EQ(h.autoSave.saves, 1);
    EXPECT_EQ(h.mainEndOfTest, 0);
    EXPECT_EQ(h.series().SeriesCount(), 1);
    EXPECT_GT(h.series().LastExtSeries()->PointsCount(), 0);
    EXPECT_FALSE(w->DataGateOpen());
    const QStringList received = h.sim->simulator()->commandsReceived();
    // The approach block (K0 up to R) comes before the hold block (K1 up to R), and the stop comes
    // last.
    EXPECT_TRUE(commandsInOrder(received, {"K0", "V12.5", "L300", "F1000000", "P0", "D1000", "R", "K1", "L10", "QH5",
                                           "Q50", "QT90", "R", "H"}))
        << qPrintable(received.join(' '));
}

TEST(HysteresisEndToEnd, TheCyclicRunReachesTheMachineAndLeavesOneCurveWithTheGateClosed)
{
    TestWindowHarness h;
    ASSERT_TRUE(connectAs(h, kHys1Test)) << qPrintable(h.sim ? h.sim->errorString() : QString());
    auto* w = dynamic_cast<THys1TestForm*>(h.manager().Test());
    ASSERT_NE(w, nullptr);
    w->FIWay->setText("1000");
    w->FIFl->setText("200000");
    w->FITime->setText("2");
    w->FICycle->setText("3");
    ASSERT_TRUE(QTest::qWaitFor([&] { return h.link().MachineStatus() == 0; }, TestWindowHarness::LongWait));

    h.manager().StartTest();
    // The curve exists as soon as the run starts, whereas the constant-force approach is not
    // recorded.
    EXPECT_EQ(h.series().SeriesCount(), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return h.mainEndOfTest > 0 && !w->DataGateOpen(); }, TestWindowHarness::LongWait));
    spinFor(300);
    EXPECT_EQ(h.series().SeriesCount(), 1);
    EXPECT_GT(h.series().LastExtSeries()->PointsCount(), 0);
    // The holding time 2 and the cycle count 3 go out together in one command.
    EXPECT_TRUE(commandsInOrder(h.sim->simulator()->commandsReceived(), {"RH2 3"}))
        << qPrintable(h.sim->simulator()->commandsReceived().join(' '));
}
