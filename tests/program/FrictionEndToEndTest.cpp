// The friction window in the program: on a pseudo-terminal against the simulated machine (a
// test from Start to its end, the results text filled, one save), and in the real main window
// on a fake port, where an opened test data file gets the window's scan window and keeps its
// own normal force through the refreshes.
#include "ProgramHarness.h"

#include "MainWindowFixture.h"
#include "app/TFileManager.h"
#include "files/TestDataFiles.h"
#include "model/TInfoCenter.h"
#include "model/TLineSeriesEXT.h"
#include "model/TZTestingSettings.h"
#include "model/calculators/TFrictionClc.h"
#include "support/FrictionCurves.h"
#include "testtypes/friction/TFrTestForm.h"
#include "ui_Tmain.h"

#include <QPlainTextEdit>
#include <gtest/gtest.h>

namespace {

TEST(FrictionEndToEnd, ATestFromStartToItsEndFillsTheResultsAndIsSavedOnce)
{
    ProgramHarness h;
    ASSERT_TRUE(h.connectMeasured(kFrictionTest)) << qPrintable(h.sim ? h.sim->errorString() : QString());
    auto* w = dynamic_cast<TFrTestForm*>(h.testWindow());
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(h.setUpExample());

    h.window().ui()->actionStart->trigger();
    ASSERT_TRUE(w->TestActive());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w->TestActive() && h.autoSave.saves + h.mainEndOfTest > 0; },
                                ProgramHarness::LongWait));
    spinFor(600);  // refreshes after the end; no second save
    EXPECT_EQ(h.autoSave.saves + h.mainEndOfTest, 1);
    ASSERT_EQ(h.series().SeriesCount(), 1);
    TLineSeriesEXT* curve = h.series().LastExtSeries();
    EXPECT_GT(curve->PointsCount(), 100);
    EXPECT_FALSE(w->DataGateOpen());
    EXPECT_EQ(curve->InfoCenter()->TestingSettings()->Hardness(), 50000);
    EXPECT_TRUE(curve->ALimits());
    EXPECT_EQ(curve->x1(), 2);
    EXPECT_EQ(curve->x2(), 8);

    const QStringList memo = w->Memo1->toPlainText().split(QLatin1Char('\n'));
    ASSERT_EQ(memo.size(), 8);
    EXPECT_EQ(memo[0], "X1, [mm] = 2        X2, [mm] = 8");
    EXPECT_EQ(memo[3], "Fn, [N] = 50000");
    EXPECT_NE(memo[5], "Dynamic COFF = 0");
    const QStringList received = h.sim->simulator()->commandsReceived();
    EXPECT_TRUE(commandsInOrder(received, {"V100", "L1000", "F200000", "P0", "D10", "K0", "R"})) << qPrintable(received.join(' '));
}

class FrictionMainWindow : public MainWindowFixture {
protected:
    ~FrictionMainWindow() override { window.reset(); }
};

// A file opened through the main window: its curve is evaluated in the window's scan window at
// once, and the refreshes leave its normal force as the file gave it.
TEST_F(FrictionMainWindow, AnOpenedFileGetsTheScanWindowAndKeepsItsNormalForce)
{
    writeOptions(QJsonObject{{"COM", "/dev/fake0"}, {"TESTTYPE", QString::number(int(kFrictionTest))},
                             {"AUTOSAVE", "False"}, {"PROMPT", "False"}, {"PathINI", folder.path()}});
    Tmain::Dependencies deps = dependencies();
    deps.testWindowFactory = nullptr;  // the program's own windows
    window = std::make_unique<Tmain>(std::move(deps));
    auto* w = dynamic_cast<TFrTestForm*>(window->TestManager()->Test());
    ASSERT_NE(w, nullptr);
    w->FINomLoad->setText("4");
    w->FIX1->setText("5");
    w->FIX2->setText("20");

    const QString file = QDir(folder.path()).filePath("step.set");
    {
        auto stored = frictionStepCurve(3);
        const TLineSeriesEXT* curves[] = {stored.get()};
        ASSERT_EQ(TestDataFiles::SaveAsSet(file, curves), QString());
    }
    window->FileManager()->setFileFormatOption(1);
    ASSERT_EQ(window->FileManager()->LoadFromFile(file), TestDataFiles::LoadResult::Outcome::Loaded);
    ASSERT_EQ(window->SeriesManager()->SeriesCount(), 1);
    TLineSeriesEXT* curve = window->SeriesManager()->getExtSeries(0);
    // At once, before any refresh.
    EXPECT_TRUE(curve->ALimits());
    EXPECT_EQ(curve->x1(), 5);
    EXPECT_EQ(curve->x2(), 25);
    EXPECT_EQ(curve->FrictionCals()->COFFDynamic(), 0.6667);

    for (int i = 0; i < 10; ++i)
        window->EnvTimerTimer();
    EXPECT_EQ(curve->InfoCenter()->TestingSettings()->Hardness(), 3);
    EXPECT_EQ(w->Memo1->toPlainText().split(QLatin1Char('\n')).value(3), "Fn, [N] = 3");

    // Moved by the user, the window follows on every curve.
    w->FIX1->setText("10");
    window->EnvTimerTimer();
    EXPECT_EQ(curve->x1(), 10);
    EXPECT_EQ(curve->x2(), 30);
}

}  // namespace
