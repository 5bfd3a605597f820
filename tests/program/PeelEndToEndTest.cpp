// The peel and the tear window in the program on the simulated machine playing a measured
// curve: started from the main window, the test records its curve, ends on the machine's end
// of test, is evaluated with the window's scan limits and is saved exactly once.
#include "ProgramHarness.h"

#include "model/TInfoCenter.h"
#include "model/TLineSeriesEXT.h"
#include "model/TZTestingSettings.h"
#include "model/calculators/TPeelCalcs.h"
#include "testtypes/iso4674/TfrmISO4674.h"
#include "testtypes/peel/TPeelTestForm.h"
#include "ui_Tmain.h"

#include <QAction>
#include <gtest/gtest.h>

namespace {

struct SimulatedRun {
    ProgramHarness h;

    bool run(TTestType type)
    {
        if (!h.connectMeasured(type) || !h.setUpExample())
            return false;
        h.window().ui()->actionStart->trigger();
        if (!h.testWindow()->TestActive())
            return false;
        if (!QTest::qWaitFor([&] { return !h.testWindow()->TestActive() && saves() > 0; }, ProgramHarness::LongWait))
            return false;
        spinFor(300);  // no second save follows
        return true;
    }
    int saves() const { return h.autoSave.saves + h.mainEndOfTest; }
    // The one curve of the run, saved once, recorded with its times, its method stored.
    TLineSeriesEXT* recorded(const QString& method) const
    {
        EXPECT_EQ(saves(), 1);
        TLineSeriesEXT* curve = h.series().SeriesCount() == 1 ? h.series().LastExtSeries() : nullptr;
        if (!curve)
            return nullptr;
        EXPECT_GT(curve->PointsCount(), 100);
        // The time base ran: the points carry their times.
        EXPECT_GT(curve->GetCurrentTime(), 0);
        EXPECT_EQ(curve->InfoCenter()->TestingSettings()->Method(), method);
        EXPECT_FALSE(h.testWindow()->DataGateOpen());
        return curve;
    }
};

}  // namespace

TEST(PeelOnTheSimulator, ATestRecordsEndsIsEvaluatedAndSavedOnce)
{
    SimulatedRun r;
    ASSERT_TRUE(r.run(kPeelingTest)) << qPrintable(r.h.sim ? r.h.sim->errorString() : QString());
    TLineSeriesEXT* curve = r.recorded(QStringLiteral("Peel test"));
    ASSERT_NE(curve, nullptr);
    // Evaluated at the end over the window's scan limits (2 to 8 mm of the example).
    EXPECT_NEAR(curve->x1(), 2, 0.5);
    EXPECT_NEAR(curve->x2(), 8, 0.5);
    EXPECT_GT(curve->PeelCalcs()->PeelFm(), 0);
    EXPECT_GE(curve->PeelCalcs()->PeelFsmax(), curve->PeelCalcs()->PeelFm());
    QString text;
    r.h.testWindow()->getStatsString(curve, text);
    EXPECT_TRUE(text.startsWith(QStringLiteral("Fa, N = ")) || text.startsWith(QStringLiteral("Pm, "))) << qPrintable(text);
}

TEST(ISO4674OnTheSimulator, ATestRecordsEndsIsEvaluatedAndSavedOnce)
{
    SimulatedRun r;
    ASSERT_TRUE(r.run(kISO4674)) << qPrintable(r.h.sim ? r.h.sim->errorString() : QString());
    TLineSeriesEXT* curve = r.recorded(QStringLiteral("ISO4574"));
    ASSERT_NE(curve, nullptr);
    // All peaks from the end of the first quarter (2 + 6/4 = 3.5 mm) to X2.
    EXPECT_EQ(curve->PeelCalcs()->PeeLMethod(), TPeelCalcs::kAllPeaks);
    EXPECT_NEAR(curve->x1(), 3.5, 0.5);
    EXPECT_NEAR(curve->x2(), 8, 0.5);
}
