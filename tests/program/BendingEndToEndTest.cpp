// The ISO 5628 and EN 12089 windows in the program as the program set-up builds it, on a
// pseudo-terminal against the simulated machine playing a measured curve: the main window's
// Start sets the exit value to 0, travel and force limit reach the machine negated, the points'
// times increase through the test (the time base runs from the new curve on) and the test is
// saved exactly once, whichever way its end goes.
#include "ProgramHarness.h"

#include "model/TLineSeriesEXT.h"
#include "model/PointStore.h"
#include "testtypes/bending/TBendingTestForm.h"
#include "ui_Tmain.h"

#include <QAction>
#include <gtest/gtest.h>

namespace {

void runToTheEnd(TTestType type)
{
    ProgramHarness h;
    ASSERT_TRUE(h.connectMeasured(type)) << qPrintable(h.sim ? h.sim->errorString() : QString());
    auto* w = dynamic_cast<TBendingTestForm*>(h.testWindow());
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(h.setUpExample());

    h.link().setTestStatus(4);
    EXPECT_EQ(w->getExitValue(), QStringLiteral("4"));
    h.window().ui()->actionStart->trigger();
    ASSERT_TRUE(w->TestActive());
    EXPECT_EQ(w->getExitValue(), QStringLiteral("0"));
    const auto saves = [&] { return h.autoSave.saves + h.mainEndOfTest; };
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w->TestActive() && saves() > 0; }, ProgramHarness::LongWait));
    spinFor(300);  // no second save follows
    EXPECT_EQ(saves(), 1) << "link " << h.autoSave.saves << ", main window " << h.mainEndOfTest;

    ASSERT_EQ(h.series().SeriesCount(), 1);
    const TLineSeriesEXT* curve = h.series().LastExtSeries();
    ASSERT_GT(curve->PointsCount(), 100);
    const PointStore& points = curve->TestPoints();
    int decreasing = 0;
    for (int i = 1; i < points.size(); ++i)
        decreasing += points[i].Time < points[i - 1].Time ? 1 : 0;
    EXPECT_EQ(decreasing, 0);
    EXPECT_GT(points[points.size() - 1].Time, points[0].Time);
    EXPECT_EQ(curve->SeriesType(), 1);
    EXPECT_FALSE(w->DataGateOpen());
    // Travel and force limit reached the machine negated.
    const QStringList received = h.sim->simulator()->commandsReceived();
    for (const QString& want : {QStringLiteral("L-1000"), QStringLiteral("F-200000")})
        EXPECT_TRUE(received.contains(want) || received.contains(want + QLatin1Char('$'))) << qPrintable(want);
}

}  // namespace

TEST(BendOnTheSimulator, PointTimesIncreaseAndTheTestIsSavedOnce)
{
    runToTheEnd(kBend1);
}

TEST(EN12089OnTheSimulator, PointTimesIncreaseAndTheTestIsSavedOnce)
{
    runToTheEnd(kEN12089);
}
