// The constant-force window on a machine link without a machine behind it: the step machine
// as the commands it queues, the direction handlers, progress and the settings file.
#include "machine/TZPM_Machine.h"
#include "model/IAutoSave.h"
#include "model/TInfoCenter.h"
#include "model/TLineSeriesEXT.h"
#include "model/TSeriesManagerExt.h"
#include "model/TZTestingSettings.h"
#include "model/UnitCaptions.h"
#include "platform/IniFile.h"
#include "platform/widgets/NumberEdit.h"
#include "testtypes/TestTypes.h"
#include "testtypes/constantforce/TForceRegTestForm.h"
#include "testtypes/WindowFixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QFile>
#include <QLineEdit>
#include <QSpinBox>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <tuple>
#include <vector>

namespace {

class ConstantForce : public ::testing::Test, public WindowFixture<TForceRegTestForm> {
protected:
    ConstantForce() : WindowFixture(kConstantForceTest) { link.setOptionV0(50); }
    // The compression test of the examples: load 50, displacement 10, hardness 5, time 90.7,
    // F0 5, V0 12.5.
    void enterExample(bool compression)
    {
        window->FIFl->setText("50");
        window->FISP->setText("10");
        window->eHardness->setValue(5);
        window->FITime->setText("90.7");
        window->eF0->setText("5");
        window->eV0->setText("12.5");
        window->CBComp->setChecked(compression);
    }
    // What the next tick queues, once what was queued before has gone out (the main window's
    // timer writes the queue between its calls of the sequence).
    std::vector<QByteArray> tick()
    {
        while (!link.PriorityQueue().empty())
            link.sync();
        window->UpdateTestSeq();
        betweenTicks();
        return queued();
    }
};

const std::vector<QByteArray> kStart{"R$", "R$"};

std::vector<QByteArray> join(std::vector<QByteArray> a, const std::vector<QByteArray>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace

TEST_F(ConstantForce, ApproachHoldAndStopQueueTheirSetPointsWithTheCompressionSign)
{
    enterExample(true);
    window->StartTest();
    EXPECT_EQ(window->TestStep(), TForceRegTestForm::StepApproach);
    EXPECT_EQ(tick(), join({"K0$", "J50$", "V12.5$", "L-300$", "F-5$", "P0$", "D1000$"}, kStart));
    EXPECT_EQ(series.SeriesCount(), 0);  // the approach is not recorded

    endOfTest();
    EXPECT_TRUE(tick().empty());  // the tick that sees the end moves on to the hold
    EXPECT_EQ(window->TestStep(), TForceRegTestForm::StepHold);
    EXPECT_EQ(saves.saves, 0);  // the end of the approach saves nothing

    EXPECT_EQ(tick(), join({"K1$", "L-10$", "QH5$", "Q-50$", "QT90$"}, kStart));
    EXPECT_EQ(window->FIFl->text(), "-50");
    EXPECT_EQ(window->FISP->text(), "-10");
    EXPECT_EQ(window->TestStep(), TForceRegTestForm::StepHolding);
    ASSERT_EQ(series.SeriesCount(), 1);
    EXPECT_TRUE(window->DataGateOpen());
    EXPECT_EQ(series.LastExtSeries()->InfoCenter()->TestingSettings()->Flimit(), -50);

    endOfTest();
    EXPECT_EQ(window->TestStep(), TForceRegTestForm::StepStop);
    EXPECT_EQ(saves.saves, 1);
    EXPECT_EQ(tick(), (std::vector<QByteArray>{"H$"}));
    // The return (and its question) only once the stop has gone out.
    const std::vector<QByteArray> back = tick();
    ASSERT_FALSE(back.empty());
    EXPECT_EQ(back.front(), "J50$");
    EXPECT_EQ(window->TestStep(), TForceRegTestForm::StepIdle);
    EXPECT_FALSE(window->DataGateOpen());
    EXPECT_EQ(series.SeriesCount(), 1);
    EXPECT_EQ(saves.saves, 1);
}

// Without the approach the hold still sends the limits the approach would have left, never
// those an earlier window left in the machine.
TEST_F(ConstantForce, NoForceLimitOrNoSpeedSkipsTheApproach)
{
    for (const auto& [f0, v0, limit] : std::vector<std::tuple<QString, QString, QByteArray>>{
             {"0", "12.5", "F0$"}, {"5", "0", "F5$"}}) {
        SCOPED_TRACE(("F0 " + f0 + ", V0 " + v0).toStdString());
        enterExample(false);
        window->eF0->setText(f0);
        window->eV0->setText(v0);
        link.setMachineStatus(TZPM_Machine::StatusIdle);
        window->StartTest();
        EXPECT_EQ(tick(), join({limit, "P0$", "D1000$", "K1$", "L10$", "QH5$", "Q50$", "QT90$"}, kStart));
        EXPECT_EQ(window->TestStep(), TForceRegTestForm::StepHolding);
        window->StopTest();
        tick();
        tick();
        endOfTest();
        EXPECT_EQ(window->TestStep(), TForceRegTestForm::StepIdle);
    }
}

TEST_F(ConstantForce, StartIsRefusedWhileRunningOfflineOrWithoutSample)
{
    enterExample(false);
    window->StartTest();
    tick();
    ASSERT_EQ(window->TestStep(), TForceRegTestForm::StepApproaching);
    link.setMachineStatus(TZPM_Machine::StatusIdle);
    window->StartTest();  // a running sequence is not restarted
    EXPECT_EQ(window->TestStep(), TForceRegTestForm::StepApproaching);
    window->StopTest();
    tick();

    link.setMachineStatus(TZPM_Machine::StatusOffline);
    window->StartTest();
    EXPECT_EQ(window->TestStep(), TForceRegTestForm::StepIdle);

    link.setMachineStatus(TZPM_Machine::StatusIdle);
    window->FITime->setText("11000001");
    window->StartTest();
    EXPECT_EQ(window->TestStep(), TForceRegTestForm::StepIdle);
    window->FITime->setText("-1");
    window->StartTest();
    EXPECT_EQ(window->TestStep(), TForceRegTestForm::StepIdle);
    EXPECT_EQ(series.SeriesCount(), 0);
}

TEST_F(ConstantForce, EndOfTestOutsideTheRunningPhasesChangesNothing)
{
    enterExample(false);
    window->StartTest();
    for (int step : {TForceRegTestForm::StepApproach, TForceRegTestForm::StepIdle}) {
        SCOPED_TRACE(step);
        window->AtEndOfTest(&link);
        EXPECT_EQ(window->TestStep(), step);
        window->StopTest();
        tick();
    }
    window->eF0->setText("0");
    window->StartTest();
    window->AtEndOfTest(&link);
    EXPECT_EQ(window->TestStep(), TForceRegTestForm::StepHold);
}

TEST_F(ConstantForce, StopDuringThePauseOrTheApproachStopsWithoutACurve)
{
    enterExample(false);
    window->setPauseMs(60000);
    window->eF0->setText("0");
    window->StartTest();
    EXPECT_EQ(tick(), (std::vector<QByteArray>{"F0$", "P0$", "D1000$", "K1$", "L10$", "QH5$", "Q50$", "QT90$"}));
    EXPECT_TRUE(tick().empty());  // still waiting, and the tick returns at once
    window->StopTest();
    EXPECT_EQ(queued(), std::vector<QByteArray>{"H$"});  // at once, not at the next tick
    EXPECT_EQ(tick().front(), "J50$");
    EXPECT_EQ(window->TestStep(), TForceRegTestForm::StepIdle);

    window->eF0->setText("5");
    link.setMachineStatus(TZPM_Machine::StatusIdle);
    window->StartTest();
    tick();
    window->StopTest();
    EXPECT_EQ(queued().back(), "H$");
    EXPECT_EQ(tick().front(), "J50$");
    EXPECT_EQ(series.SeriesCount(), 0);
    EXPECT_EQ(saves.saves, 0);
}

TEST_F(ConstantForce, CurvesDeletedDuringTheHoldDropThePoints)
{
    enterExample(false);
    window->eF0->setText("0");
    window->StartTest();
    tick();
    ASSERT_TRUE(window->DataGateOpen());
    series.DeleteAll();
    window->TestDataReady(&link);  // no curve to append to: dropped
    EXPECT_EQ(series.SeriesCount(), 0);
}

TEST_F(ConstantForce, DirectionFollowsTheBoxAndTheSignOfTheLoad)
{
    window->FIFl->setText("50");
    window->FISP->setText("10");
    window->CBComp->click();
    EXPECT_EQ(window->FIFl->text(), "-50");
    EXPECT_EQ(window->FISP->text(), "-10");
    window->CBComp->click();
    EXPECT_EQ(window->FIFl->text(), "50");
    EXPECT_EQ(window->FISP->text(), "10");

    window->FIFl->setText("-20");
    window->FIFlValueValidate();
    EXPECT_TRUE(window->CBComp->isChecked());
    EXPECT_EQ(window->FISP->text(), "-10");
    window->FIFl->setText("20");
    window->FISP->setText("-7");
    window->FIFlValueValidate();
    EXPECT_FALSE(window->CBComp->isChecked());
    EXPECT_EQ(window->FISP->text(), "7");

    // The box, not the edits, decides the sign that is sent.
    window->FIFl->setText("-50");
    window->CBComp->setChecked(false);
    window->eF0->setText("0");
    window->StartTest();
    const std::vector<QByteArray> hold = tick();
    EXPECT_NE(std::find(hold.begin(), hold.end(), "Q50$"), hold.end());
    EXPECT_EQ(window->FIFl->text(), "50");
}

TEST_F(ConstantForce, ProgressIsTheForceAsAShareOfTheLoad)
{
    link.setCurrentForce(50);
    link.setCurrentPosition(1);
    for (const auto& [load, expected] : std::vector<std::pair<QString, int>>{{"200", 25}, {"-200", 25}, {"0", 0}}) {
        window->FIFl->setText(load);
        EXPECT_EQ(window->getProgressBarValue(), expected) << load.toStdString();
    }
    window->FIFl->setText("200");
    link.setCurrentPosition(0);
    EXPECT_EQ(window->getProgressBarValue(), 0);
}

TEST_F(ConstantForce, RoutesItsOwnEndOfTestAndGivesTheMainOneBackAtClose)
{
    link.SetHWTimeStampActive(true);
    link.setEOT_MainFlag(true);
    window->setZPMmachine(&link);
    EXPECT_TRUE(link.EOT_UnitFlag());
    EXPECT_FALSE(link.EOT_MainFlag());
    EXPECT_FALSE(link.HWTimeStampActive());
    window->CloseTest();
    EXPECT_TRUE(link.EOT_MainFlag());
    EXPECT_FALSE(bool(link.OnEOT_Unit));
    window.reset();
}

TEST_F(ConstantForce, SettingsRoundTripWithItsOwnKeys)
{
    enterExample(false);
    window->EPartNo->setText("P1");
    window->ETester->setText("Ann");
    const QString file = dir.path() + "/named.ini";
    window->SaveSettings(file);
    EXPECT_EQ(window->ProfileName(), "Default");  // a named save keeps the profile in use

    const IniFile ini(file);
    EXPECT_EQ(ini.ReadString("TEST", "TIME", ""), "90");
    EXPECT_EQ(ini.ReadString("TEST", "Vo", ""), "12.5");
    EXPECT_EQ(ini.ReadString("TEST", "POS", ""), "10");
    EXPECT_EQ(ini.ReadString("TEST", "HARDNESS", ""), "5");
    EXPECT_EQ(ini.ReadString("PROJECT", "PROJECT NAME", ""), "P1");
    EXPECT_EQ(ini.ReadString("PROJECT", "Operator", ""), "Ann");
    for (const char* frameKey : {"SPEED", "WAY", "DELTA", "F0"})
        EXPECT_EQ(ini.ReadString("TEST", frameKey, "none"), "none") << frameKey;
    EXPECT_EQ(ini.ReadString("PROJECT", "PART", "none"), "none");

    window->eV0->setText("1");
    window->LoadSettings(file);
    EXPECT_EQ(window->eV0->text(), "12.5");
    EXPECT_EQ(window->FITime->text(), "90");
    EXPECT_EQ(window->EPartNo->text(), "P1");
}

TEST_F(ConstantForce, BadSettingsValuesFallBackToTheDefaults)
{
    const QString file = dir.path() + "/bad.ini";
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("[TEST]\nTIME=abc\nVo=12,5\nHARDNESS=12\n");
    out.close();
    window->LoadSettings(file);
    EXPECT_EQ(window->FITime->text(), "1");
    EXPECT_EQ(window->eHardness->value(), 5);
    EXPECT_EQ(window->FISP->text(), "10");  // no POS
    window->eF0->setText("0");
    window->StartTest();
    const std::vector<QByteArray> hold = tick();
    EXPECT_NE(std::find(hold.begin(), hold.end(), "QT1$"), hold.end());
    window->StopTest();
    tick();
    endOfTest();

    window->eF0->setText("5");
    link.setMachineStatus(TZPM_Machine::StatusIdle);
    window->StartTest();
    const std::vector<QByteArray> approach = tick();
    ASSERT_GE(approach.size(), 3u);
    EXPECT_EQ(approach[2], "V12.5$");  // the comma form reads as the point form
}

TEST_F(ConstantForce, OfflineLinkHoldsTheSequenceAndAStopAfterReconnectingStopsAndReturns)
{
    enterExample(false);
    window->StartTest();
    tick();
    ASSERT_EQ(window->TestStep(), TForceRegTestForm::StepApproaching);
    // Offline the main window's tick does not run the sequence; Stop waits for the line.
    link.setMachineStatus(TZPM_Machine::StatusOffline);
    window->StopTest();
    const std::vector<QByteArray> waiting = queued();
    EXPECT_EQ(std::find(waiting.begin(), waiting.end(), "H$"), waiting.end());  // refused while offline
    link.setMachineStatus(TZPM_Machine::StatusIdle);
    EXPECT_EQ(tick(), std::vector<QByteArray>{"H$"});
    EXPECT_EQ(tick().front(), "J50$");
    EXPECT_EQ(window->TestStep(), TForceRegTestForm::StepIdle);
}

TEST(TestWindowReport, ShowsTheRowsStyleOnlyWithCurves)
{
    for (TTestType type : {kConstantForceTest, kHys1Test}) {
        TSeriesManagerExt series;
        TestWindowContext context;
        context.Series = &series;
        context.Row = *BuildTestTypeTable().Find(type);
        QStringList shown;
        context.ShowReport = [&](const QString& style) { shown << style; };
        std::unique_ptr<ITest> window(context.Row.Factory ? context.Row.Factory(context.Row, context) : nullptr);
        ASSERT_NE(window, nullptr);
        window->PrintReport();
        EXPECT_TRUE(shown.isEmpty());
        series.CreateSeries(QString(), 0);
        window->PrintReport();
        EXPECT_EQ(shown, QStringList{context.Row.ReportStyle});
        window->CloseTest();
    }
}

// The load and the holding time take numbers in their range only: "abc" once started a 0 N
// hold ("Q0$"), "99999999999" was saved as TIME=-2147483648 and sent as "QT2147483648$".
TEST_F(ConstantForce, LoadAndHoldingTimeAreRefusedWhereTheyAreTyped)
{
    enterExample(false);
    window->eF0->setText("0");
    for (const auto& [edit, typed, range] : std::vector<std::tuple<NumberEdit*, QString, QString>>{
             {window->FIFl, "abc", ""}, {window->FITime, "99999999999", "11000000"},
             {window->FITime, "-1", "11000000"}, {window->FIFl, "1e7", "999999"}}) {
        SCOPED_TRACE(typed.toStdString());
        const QString before = edit->text();
        const QString message = type(edit, typed);
        EXPECT_TRUE(message.contains(edit->Label()->text())) << message.toStdString();
        EXPECT_TRUE(message.contains(range)) << message.toStdString();
        EXPECT_EQ(edit->text(), before);
    }
    window->SaveSettings(QString());
    EXPECT_EQ(IniFile(window->DefaultSettingsFile()).ReadString("TEST", "TIME", ""), "90");
    window->StartTest();
    const std::vector<QByteArray> hold = tick();
    EXPECT_NE(std::find(hold.begin(), hold.end(), "Q50$"), hold.end());
    EXPECT_NE(std::find(hold.begin(), hold.end(), "QT90$"), hold.end());
    EXPECT_EQ(std::find(hold.begin(), hold.end(), "Q0$"), hold.end());
}

// A time the program is handed beyond the range during the approach goes out at its bound.
TEST_F(ConstantForce, AHoldingTimeOutOfRangeIsSentAtItsBound)
{
    enterExample(false);
    window->StartTest();
    tick();
    window->FITime->setText("99999999999");
    endOfTest();
    tick();
    const std::vector<QByteArray> hold = tick();
    EXPECT_NE(std::find(hold.begin(), hold.end(), "QT11000000$"), hold.end());
}

// The chart is inverted for a compression hold only: a tension hold once showed "Max. = 0N".
TEST_F(ConstantForce, TheInvertBoxesFollowTheDirectionOfTheHold)
{
    EXPECT_FALSE(window->CBInvY->isChecked());
    EXPECT_FALSE(window->CBInvX->isChecked());
    window->CBComp->click();
    EXPECT_TRUE(window->CBInvY->isChecked());
    EXPECT_TRUE(window->CBInvX->isChecked());
    window->FIFl->setText("50");
    window->FIFlValueValidate();
    EXPECT_FALSE(window->CBInvY->isChecked());

    // A saved compression hold comes back as a compression hold.
    window->FIFl->setText("-50");
    window->FIFlValueValidate();
    const QString file = dir.filePath("compression.ini");
    window->SaveSettings(file);
    WindowFixture<TForceRegTestForm> other(kConstantForceTest);
    other.window->LoadSettings(file);
    EXPECT_TRUE(other.window->CBComp->isChecked());
    EXPECT_TRUE(other.window->CBInvY->isChecked());

    // A tension hold draws its force rising: the curve's maximum is the load.
    enterExample(false);
    window->eF0->setText("0");
    window->StartTest();
    tick();
    ASSERT_EQ(series.SeriesCount(), 1);
    for (double force : {10.0, 40.0, 50.0}) {
        link.setTestForce(force);
        link.setTestPosition(force / 10);
        window->TestDataReady(&link);
    }
    window->RedrawChart();
    EXPECT_DOUBLE_EQ(series.LastExtSeries()->GetFmaxPoint().Force, 50.0);
    EXPECT_FALSE(window->CBInvY->isChecked());
}
