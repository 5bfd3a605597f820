// The tensile window on a machine link without a machine behind it: event routing and
// detaching, the start refusals, set-points as typed, the evaluation and its texts.
#include "app/TSoftwareOptions.h"
#include "machine/TZPM_Machine.h"
#include "model/IAutoSave.h"
#include "model/TInfoCenter.h"
#include "model/TLineSeriesEXT.h"
#include "model/TSample.h"
#include "model/TSeriesManagerExt.h"
#include "model/TZTestingSettings.h"
#include "model/UnitCaptions.h"
#include "model/calculators/TISO6892_2016.h"
#include "platform/widgets/NumberEdit.h"
#include "support/S355CurveFile.h"
#include "support/ScriptedPrompts.h"
#include "testtypes/TestTypes.h"
#include "testtypes/tensile/TTensileTestForm.h"
#include "testtypes/WindowFixture.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <climits>
#include <memory>

namespace {

class TensileWindow : public ::testing::Test, public WindowFixture<TTensileTestForm> {
protected:
    TensileWindow() : WindowFixture(kTensileTest, false) {}
    bool queued(const QByteArray& command) const { return holds(command); }
    // Forgets what was queued so far (as if sent).
    void f_drainQueues()
    {
        while (!link.PriorityQueue().empty())
            link.sync();
    }
};

} // namespace

TEST(TestTypeTable, MakesTheTensileWindowAndNoneForARowWithoutFactory)
{
    std::unique_ptr<ITest> tensile(CreateTestWindow(kTensileTest));
    ASSERT_NE(dynamic_cast<TTensileTestForm*>(tensile.get()), nullptr);
    EXPECT_EQ(tensile->GetTestType(), "Tensile test");
    // A row without a factory (a type whose window is not built) and a type without a row.
    TestTypeTable table = BuildTestTypeTable();
    for (TestTypeRow& row : table.Rows())
        if (row.Type == kCompressionTest)
            row.Factory = nullptr;
    for (TTestType t : {kCompressionTest, TTestType(200)})
        EXPECT_EQ(table.CreateWindow(t, {}), nullptr);
    EXPECT_EQ(CreateTestWindow(TTestType(200)), nullptr);
}

// Getting the link sets both routing flags to the window's own values, whatever the window
// before left: the link's automatic save after the window's handler stays off, the main
// window's handler (which saves) on. Closing detaches every event.
TEST_F(TensileWindow, RoutingFlagsOnAttachAndEveryEventDetachedOnClose)
{
    link.setEOT_UnitFlag(true);
    link.setEOT_MainFlag(false);
    int mainEnds = 0;
    link.OnEOT_Main = [&](TZPM_Machine*) { ++mainEnds; };
    window->setZPMmachine(&link);
    EXPECT_FALSE(link.EOT_UnitFlag());
    EXPECT_TRUE(link.EOT_MainFlag());
    EXPECT_TRUE(link.OnTestDataReady);
    EXPECT_TRUE(link.OnEOT_Unit);
    EXPECT_TRUE(link.OnChangeUnits);

    window->StartTest();
    link.decode("R10;0.1;0.01\n");
    link.decode("R20;0.2;0.02\n");
    link.decode("\x1a");
    EXPECT_EQ(saves.saves, 0);  // one save per test: the main window's
    EXPECT_EQ(mainEnds, 1);
    window->UpdateTestSeq();  // the window sees the end on its next tick
    EXPECT_FALSE(window->DataGateOpen());
    link.decode("R30;0.3;0.03\n");  // after the end: no point
    EXPECT_EQ(series.LastExtSeries()->PointsCount(), 2);

    window->CloseTest();
    EXPECT_FALSE(link.OnTestDataReady);
    EXPECT_FALSE(link.OnEOT_Unit);
    EXPECT_FALSE(link.OnChangeUnits);
    EXPECT_EQ(window->Machine(), nullptr);
    window.reset();
    // A destroyed window is never called.
    link.decode("R10;0.1;0.01\n");
    link.decode("\x1a");
    link.decode("U0");
}

TEST_F(TensileWindow, ADestroyedWindowWithoutCloseIsNeverCalled)
{
    window->setZPMmachine(&link);
    window->StartTest();
    window.reset();
    link.decode("R10;0.1;0.01\n");
    link.setEOT_UnitFlag(true);
    link.decode("\x1a");
    link.decode("U0");
    EXPECT_FALSE(link.OnTestDataReady);
}

// Start only from an idle machine: running (a second Start) or offline or busy starts
// nothing, queues nothing and creates no curve.
TEST_F(TensileWindow, StartIsRefusedUnlessTheMachineIsIdle)
{
    window->setZPMmachine(&link);
    for (int status : {TZPM_Machine::StatusOffline, TZPM_Machine::StatusBusy}) {
        link.setMachineStatus(status);
        window->StartTest();
        EXPECT_EQ(series.SeriesCount(), 0) << status;
        EXPECT_FALSE(window->DataGateOpen());
    }
    link.setMachineStatus(TZPM_Machine::StatusIdle);
    window->StartTest();
    EXPECT_EQ(series.SeriesCount(), 1);
    EXPECT_EQ(link.MachineStatus(), TZPM_Machine::StatusRunning);
    link.decode("R10;0.1;0.01\n");
    const std::size_t queuedBefore = link.PriorityQueue().size();
    window->StartTest();  // second Start while running
    EXPECT_EQ(series.SeriesCount(), 1);
    EXPECT_EQ(link.PriorityQueue().size(), queuedBefore);
    link.decode("R20;0.2;0.02\n");
    EXPECT_EQ(series.LastExtSeries()->PointsCount(), 2);

    // No sample area: refused as well.
    link.decode("\x1a");
    window->TestSample()->setWidth(0);
    window->StartTest();
    EXPECT_EQ(series.SeriesCount(), 1);

    // Without a link nothing starts.
    window->CloseTest();
    window->TestSample()->setWidth(20);
    window->StartTest();
    EXPECT_EQ(series.SeriesCount(), 1);
}

// Set-points typed with a decimal comma or point reach the machine as 12.5 under a ","
// locale; the curve's record takes the same values.
TEST_F(TensileWindow, SetPointsAreReadTolerantlyUnderACommaLocale)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    window->FISpeed->setText("12,5");
    window->FIWay->setText("12.5");
    window->FIFl->setText("12,5");
    window->FIF0->setText("12.5");
    window->FIDelta->setText("12,5");
    window->setZPMmachine(&link);  // queues the parameters at once
    for (const QByteArray c : {"K0$", "V12.5$", "L12.5$", "F12.5$", "P12.5$", "D12.5$"})
        EXPECT_TRUE(queued(c)) << c.constData();
    window->StartTest();
    const TZTestingSettings& s = *series.LastExtSeries()->InfoCenter()->TestingSettings();
    EXPECT_DOUBLE_EQ(s.Speed(), 12.5);
    EXPECT_DOUBLE_EQ(s.PosLimit(), 12.5);
    EXPECT_DOUBLE_EQ(s.Flimit(), 12.5);
    EXPECT_DOUBLE_EQ(s.PreLoad(), 12.5);
    EXPECT_DOUBLE_EQ(s.Delta(), 12.5);
    QLocale::setDefault(QLocale::c());
}

// The curve of a test: name, record, sample copy, and the unit system of the link, so an
// imperial reading is converted once (by the curve).
TEST_F(TensileWindow, CreateSeriesFillsTheRecordAndTakesTheLinksUnits)
{
    window->setZPMmachine(&link);
    window->EPartNo->setText("P7");
    window->EMethod->setText("ISO 6892-1");
    window->TestSample()->setLength(60);
    link.setFirmware("FW 2.1");
    window->StartTest();
    TLineSeriesEXT& c = *series.LastExtSeries();
    EXPECT_EQ(c.SeriesName(), "P7(1)");
    EXPECT_EQ(c.InfoCenter()->TestingSettings()->PartNo(), "P7");
    EXPECT_EQ(c.InfoCenter()->TestingSettings()->Method(), "ISO 6892-1");
    EXPECT_EQ(c.InfoCenter()->TestingSettings()->Notes(), "---");
    EXPECT_EQ(c.InfoCenter()->Machine()->Firmware(), "FW 2.1");
    EXPECT_DOUBLE_EQ(c.InfoCenter()->Sample()->MetricLength(), 60);
    EXPECT_FALSE(c.EnglishUnits());
    link.decode("\x1a");
    window->UpdateTestSeq();

    link.decode("U0");  // the machine now works in lbf and inches
    ASSERT_TRUE(link.EnglishUnits());
    EXPECT_TRUE(window->TestSample()->EnglishUnits());
    EXPECT_TRUE(window->FIWay->Label()->text().contains("[in.]"));
    EXPECT_TRUE(window->CBLeft->itemText(0).contains("[lbs]"));
    window->StartTest();
    TLineSeriesEXT& imperial = *series.LastExtSeries();
    EXPECT_TRUE(imperial.EnglishUnits());
    link.decode("R100;1;0\n");
    ASSERT_EQ(imperial.PointsCount(), 1);
    EXPECT_NEAR(imperial.GetForceValue(0), 444.822, 0.001);
    EXPECT_NEAR(imperial.GetPosValue(0), 25.4, 1e-9);
}

// The limits and the extensometer choice of the window reach every curve, loaded ones
// included, at each profile-name request; the statistics lines round to one decimal.
TEST_F(TensileWindow, LimitsReachEveryCurveAndTheStatisticsLinesFollow)
{
    const QString path = testDataPath("tensile-s355/Zx1.csv");
    if (path.isEmpty())
        FAIL() << "measured curves missing from tests/data";
    std::vector<S355Row> rows;
    ASSERT_TRUE(readS355Csv(path, rows));
    for (int i = 0; i < 2; ++i) {
        series.CreateSeries(QString(), 0);
        TLineSeriesEXT& c = *series.LastExtSeries();
        c.InfoCenter()->Sample()->setSampleType(TSample::kCustomArea);
        c.InfoCenter()->Sample()->setArea(120.5);
        c.InfoCenter()->Sample()->setLength(kS355GaugeLengthMm);
        feedS355Curve(c, rows);
    }
    window->fiScanX1->setText("0,02");
    window->fiScanX2->setText("0.08");
    window->cbUseExt->setChecked(true);
    EXPECT_EQ(window->GetProfileName(), "Default");

    TLineSeriesEXT ref;
    ref.InfoCenter()->Sample()->setSampleType(TSample::kCustomArea);
    ref.InfoCenter()->Sample()->setArea(120.5);
    ref.InfoCenter()->Sample()->setLength(kS355GaugeLengthMm);
    ref.setExtEnabled(true);
    feedS355Curve(ref, rows);
    ref.ISO6892()->CalcBetween(0.02, 0.08);
    for (int i = 0; i < 2; ++i) {
        TLineSeriesEXT& c = *series.getExtSeries(i);
        EXPECT_TRUE(c.ExtEnabled());
        EXPECT_DOUBLE_EQ(c.ISO6892()->E(), ref.ISO6892()->E());
        EXPECT_DOUBLE_EQ(c.ISO6892()->R02(), ref.ISO6892()->R02());
    }

    QString text = "Fmax = 1";
    const QString answer = window->getStatsString(series.getExtSeries(0), text);
    const auto oneDecimal = [](double v) {
        return QLocale::c().toString(std::nearbyint(v * 10) / 10, 'f', QLocale::FloatingPointShortest);
    };
    EXPECT_EQ(answer, "\rE = " + oneDecimal(ref.ISO6892()->E()) + " MPa\rRm = " + oneDecimal(ref.ISO6892()->Rm())
                          + " MPa\rRp0.2 = " + oneDecimal(ref.ISO6892()->R02()) + " MPa");
    EXPECT_EQ(text, "Fmax = 1" + answer);

    // The caption refresh asks for the profile name four times a second: unchanged curves
    // answer from their cached results; a curve that grew is evaluated again, alone.
    const auto evaluations = [&](int i) { return series.getExtSeries(i)->ISO6892()->Evaluations(); };
    const quint64 first = evaluations(0), second = evaluations(1);
    for (int tick = 0; tick < 3; ++tick) {
        window->GetProfileName();
        window->getStatsString(series.getExtSeries(1), text);
    }
    EXPECT_EQ(evaluations(0), first);
    EXPECT_EQ(evaluations(1), second);
    series.getExtSeries(1)->Add_FPT(1.0, 500.0, 1000.0, 0, 0);
    window->GetProfileName();
    window->getStatsString(series.getExtSeries(1), text);
    EXPECT_EQ(evaluations(0), first);
    EXPECT_EQ(evaluations(1), second + 1);

    // Changing a limit changes E at the next refresh without the button.
    const double before = series.getExtSeries(0)->ISO6892()->E();
    window->fiScanX2->setText("0.05");
    window->GetProfileName();
    EXPECT_NE(series.getExtSeries(0)->ISO6892()->E(), before);
    EXPECT_EQ(evaluations(0), first + 1);
    EXPECT_EQ(window->getStatsString(nullptr, text), "");
}

TEST_F(TensileWindow, ResultsPrintedInTheShortestForm)
{
    // A curve whose modulus is a round number: a straight line of 210000 MPa.
    series.CreateSeries(QString(), 0);
    TLineSeriesEXT& c = *series.LastExtSeries();
    c.InfoCenter()->Sample()->setSampleType(TSample::kCustomArea);
    c.InfoCenter()->Sample()->setArea(100);
    c.InfoCenter()->Sample()->setLength(100);
    for (int i = 0; i <= 200; ++i)
        c.Add_FPT(i * 0.005 * 210000.0 * 100 / 100.0, i * 0.005, i * 0.1, 0, 0);
    window->fiScanX1->setText("0.1");
    window->fiScanX2->setText("0.5");
    window->GetProfileName();
    QString text;
    const QString answer = window->getStatsString(&c, text);
    EXPECT_TRUE(answer.startsWith("\rE = 210000 MPa\r")) << answer.toStdString();
}

TEST_F(TensileWindow, ProgressByWayAndReportOnlyWithCurves)
{
    window->setZPMmachine(&link);
    window->FIWay->setText("20");
    link.decode("A10;5\n");
    EXPECT_EQ(window->getProgressBarValue(), 25);
    // Readings far beyond any way stop at the ends of the integer range, never overflow it.
    const struct {
        const char* record;
        int progress;
    } cases[] = {
        {"A1;-3\n", -15},
        {"A1;100000000000000000000\n", INT_MAX},
        {"A1;-100000000000000000000\n", INT_MIN},
        {"A1;429496730\n", INT_MAX},
    };
    for (const auto& c : cases) {
        link.decode(c.record);
        EXPECT_EQ(window->getProgressBarValue(), c.progress) << c.record;
    }
    window->FIWay->setText("0");
    EXPECT_EQ(window->getProgressBarValue(), 0);

    QStringList shown;
    context.ShowReport = [&](const QString& style) { shown << style; };
    TTensileTestForm reporting(context);
    reporting.PrintReport();
    EXPECT_TRUE(shown.isEmpty());
    series.CreateSeries(QString(), 0);
    reporting.PrintReport();
    EXPECT_EQ(shown, QStringList({"Tensile"}));
}

// The settings lock of the options disables the "Machine" group at the next chart refresh and
// enables it again when switched off; the refresh draws every curve with the chosen axes.
TEST_F(TensileWindow, SettingsLockAndChartRefresh)
{
    TSoftwareOptions options(dir.path() + "/options", dir.path());
    context.Options = &options;
    TTensileTestForm w(context);
    w.LoadSettings(QString());
    series.CreateSeries(QString(), 0);
    series.LastExtSeries()->Add_FPT(10, 1, 0.1, 0, 0);
    series.LastExtSeries()->Add_FPT(20, 2, 0.2, 0, 0);

    options.setLockTestingSettins(true);
    w.RedrawChart();
    EXPECT_FALSE(w.GroupBox1->isEnabled());
    EXPECT_EQ(series.LastExtSeries()->BottomAxsUnits(), "[mm]");
    options.setLockTestingSettins(false);
    w.CBLeft->setCurrentIndex(1);
    w.RedrawChart();
    EXPECT_TRUE(w.GroupBox1->isEnabled());
    EXPECT_EQ(series.LastExtSeries()->LeftAxsUnits(), "[N/mm2]");
}

// The set-point edits take numbers only: "abc" once sent "F0$" (no force limit), "1e6" sent
// "F16$", "-500" a limit never reached in tension, and a speed of "fast" started a test at 0.
TEST_F(TensileWindow, SetPointsTakeNumbersOnlyAndSayWhichFieldRefused)
{
    window->setZPMmachine(&link);
    f_drainQueues();
    struct Case {
        NumberEdit* edit;
        const char* typed;
        const char* sent;  // null: refused, nothing queued from it
    };
    const Case cases[] = {
        {window->FIFl, "abc", nullptr},    {window->FIFl, "1e6", "F1000000$"}, {window->FIFl, "-500", nullptr},
        {window->FIFl, "12,5", "F12.5$"},  {window->FISpeed, "fast", nullptr}, {window->FISpeed, " 7 ", "V7$"},
        {window->FIWay, "1e400", nullptr}, {window->FIWay, "2.5E1", "L25$"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const QString before = c.edit->text();
        const QString message = type(c.edit, QString::fromLatin1(c.typed));
        f_drainQueues();
        window->BSendClick();
        if (c.sent) {
            EXPECT_TRUE(message.isEmpty()) << message.toStdString();
            EXPECT_TRUE(holds(c.sent));
        } else {
            EXPECT_TRUE(message.contains(c.edit->Label()->text())) << message.toStdString();
            EXPECT_EQ(c.edit->text(), before);  // back to what it held
        }
    }
    // A text that never went through a confirmation is refused at Start: no curve, no "R$".
    f_drainQueues();
    window->FISpeed->setText("fast");
    window->StartTest();
    EXPECT_EQ(series.SeriesCount(), 0);
    EXPECT_FALSE(holds("R$"));
    EXPECT_FALSE(holds("V0$"));
    EXPECT_TRUE(prompts.messages.back().text.contains("Speed")) << prompts.messages.back().text.toStdString();
}
