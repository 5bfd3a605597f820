// The compression, EN 826 and TAPPI windows in the program as the program set-up builds it:
// one test each against the simulated machine on a pseudo-terminal, from the main window's
// Start through the streamed records to the end of test and one automatic save whose file
// gives back the same points and sample; and the printing of the compression and EN 826
// windows through the program's own report configuration window.
#include "ProgramHarness.h"

#include "app/TAboutBox.h"

#include "model/TInfoCenter.h"
#include "model/TLineSeriesEXT.h"
#include "model/TSample.h"
#include "model/calculators/TTappiT494Clc.h"
#include "reports/TfrmReport.h"
#include "testtypes/compression/TCTTestForm.h"
#include "testtypes/compression/TfrmEN826.h"
#include "testtypes/tappi/TTappiT494TestForm.h"
#include "ui_Tmain.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class SavedTestOnTheSimulator : public ::testing::Test {
protected:
    // One test of the type's window, started from the main window and saved automatically.
    // Answers the curve of the test (none on failure).
    TLineSeriesEXT* runTest(TTestType type)
    {
        const QString csv = testDataPath(QStringLiteral("tensile-s355/Zx1.csv"));
        if (csv.isEmpty()) {
            ADD_FAILURE() << "measured curves missing from tests/data";
            return nullptr;
        }
        SimulatorOptions options;
        options.csvPath = csv;
        options.rate = 5000;
        options.gaugeLength = 60;
        auto keys = h.options();
        keys[QStringLiteral("TESTTYPE")] = QString::number(int(type));
        keys[QStringLiteral("AUTOSAVE")] = QStringLiteral("True");
        keys[QStringLiteral("AUTOSAVE_FOLDER")] = saves.path();
        if (!h.connect(options, keys)) {
            ADD_FAILURE() << qPrintable(h.sim ? h.sim->errorString() : QStringLiteral("no connection"));
            return nullptr;
        }
        w = h.testWindow();
        if (!w) {
            ADD_FAILURE() << "the program made no window";
            return nullptr;
        }
        w->SetUpExample(ExampleTest{120.5, 60.0, QStringLiteral("Zx1")});
        EXPECT_TRUE(QTest::qWaitFor([&] { return h.link().MachineStatus() == TZPM_Machine::StatusIdle; },
                                    ProgramHarness::LongWait));
        h.window().ui()->actionStart->trigger();
        EXPECT_TRUE(w->DataGateOpen());
        const QDir folder(saves.path());
        EXPECT_TRUE(QTest::qWaitFor([&] { return !w->TestActive() && !folder.entryList(QDir::Files).isEmpty(); },
                                    ProgramHarness::LongWait));
        spinFor(600);  // two more refreshes: nothing saves again
        EXPECT_TRUE(h.prompts.messages.empty())
            << (h.prompts.messages.empty() ? std::string() : h.prompts.messages.front().text.toStdString());
        if (h.series().SeriesCount() != 1) {
            ADD_FAILURE() << h.series().SeriesCount() << " curves";
            return nullptr;
        }
        TLineSeriesEXT& curve = *h.series().LastExtSeries();
        EXPECT_EQ(curve.PointsCount(), int(h.sim->simulator()->curve().size()));
        EXPECT_FALSE(w->DataGateOpen());

        const QStringList files = folder.entryList(QDir::Files);
        EXPECT_EQ(files.size(), 1) << files.join(QStringLiteral(", ")).toStdString();
        if (files.size() == 1) {
            const auto back = expectFileGivesBack(folder.filePath(files.first()), curve);
            if (back) {
                EXPECT_DOUBLE_EQ(back->InfoCenter()->Sample()->MetricArea(), 120.5);
            }
        }
        return &curve;
    }

    ProgramHarness h;
    QTemporaryDir saves;
    TTestWindowBase* w = nullptr;
};

class CompressionEndToEnd : public SavedTestOnTheSimulator {};
class EN826EndToEnd : public SavedTestOnTheSimulator {};
class TappiEndToEnd : public SavedTestOnTheSimulator {};

}  // namespace

// The compression curve marks its absolute force extremes (the test manager handed over the
// chart) and is drawn inverted on both axes.
TEST_F(CompressionEndToEnd, ATestIsSavedOnceAndLoadsBackWithItsSample)
{
    TLineSeriesEXT* curve = runTest(kCompressionTest);
    ASSERT_NE(curve, nullptr);
    ASSERT_NE(dynamic_cast<TCTTestForm*>(w), nullptr);
    EXPECT_TRUE(curve->DrawOptions().FShowFmaxAbs);
    EXPECT_TRUE(curve->DrawOptions().FShowFminAbs);
    EXPECT_FALSE(curve->DrawOptions().FShowFmax);
    h.refresh();
    EXPECT_TRUE(curve->IsXinv());
    EXPECT_TRUE(curve->IsYinv());
    // The machine got the limits negated.
    const QStringList received = h.sim->simulator()->commandsReceived();
    EXPECT_TRUE(received.contains(QStringLiteral("L-1000"))) << received.join(' ').toStdString();
    EXPECT_TRUE(received.contains(QStringLiteral("F-200000"))) << received.join(' ').toStdString();
}

TEST_F(EN826EndToEnd, ATestIsSavedOnceAndLoadsBackWithItsSample)
{
    TLineSeriesEXT* curve = runTest(kEN826);
    ASSERT_NE(curve, nullptr);
    EXPECT_TRUE(curve->DrawOptions().FShowFmax);
    EXPECT_EQ(curve->InfoCenter()->Sample()->SampleNorm(), "EN826");
}

// The statistics box shows the seven paper lines alone.
TEST_F(TappiEndToEnd, ATestIsSavedOnceAndLoadsBackWithItsSample)
{
    TLineSeriesEXT* curve = runTest(kTAPPIT494);
    ASSERT_NE(curve, nullptr);
    auto* tappi = dynamic_cast<TTappiT494TestForm*>(w);
    ASSERT_NE(tappi, nullptr);
    h.refresh();
    QString expected;
    tappi->getStatsString(curve, expected);
    expected.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    EXPECT_EQ(h.window().ui()->VLE1->toPlainText(), expected);
    EXPECT_EQ(expected.count(QLatin1Char('\n')), 6);
    EXPECT_GT(curve->TappiT594()->A(), 0);
}

// Through the program's own report configuration window, in the row's style, with a report
// to show.
TEST(CompressionWindows, PrintThroughTheSharedReportWindowInTheirStyles)
{
    for (const auto& [type, style] : {std::pair{kCompressionTest, "Compression"}, std::pair{kEN826, "EN826"}}) {
        SCOPED_TRACE(style);
        ProgramHarness program;
        const QString folder = program.folder.path();
        ASSERT_TRUE(writeProgramOptions(folder, {{"TESTTYPE", QString::number(int(type))},
                                                 {"PathINI", folder},
                                                 {"PathSeries", folder}}));
        program.startOffline();
        ITest* test = program.manager().Test();
        ASSERT_NE(test, nullptr);
        TSeriesManagerExt& series = program.series();
        series.CreateSeries(QStringLiteral("S1"), 0);
        for (int i = 0; i < 20; ++i)
            series.LastExtSeries()->Add_FPT(-50.0 * i, -0.05 * i, 0.5 * i, 0, 0);

        TfrmReport& report = program.program->ReportWindow();
        QString shownStyle;
        bool prepared = false;
        QTimer::singleShot(0, &report, [&] {
            shownStyle = report.ReportStyle();
            ReportDocument doc;
            prepared = report.isVisible() && report.prepareReport(doc) && doc.pageCount() > 0;
            report.reject();
        });
        test->PrintReport();
        EXPECT_EQ(shownStyle, QString::fromLatin1(style));
        EXPECT_TRUE(prepared);
    }
}

// "Automatic Settings" against the simulated machine: the load cell as its "N" reply carries it
// on the line (lbs under imperial units, as the About box shows it), 0.9 of it in the force
// limit edit with the unit's decimals, and at "Update" the machine gets the limits whole, not
// the digits the edits show. A 50 mm slab: a tenth of it a minute, 0.15 of it as the way.
TEST(EN826OnTheSimulator, AutomaticSettingsTakeTheLoadCellAsTheMachineReportsIt)
{
    struct Case {
        bool imperial;
        const char* aboutLoad;  // the About box: the reply's value and the force unit
        const char* forceCaption;
        const char* speed;  // the edits as shown
        const char* way;
        const char* force;
        QStringList sent;  // the set-points at "Update"
    };
    const Case cases[] = {
        {false, "10000N", "Maximal Load [N]", "5", "7.5", "9000", {"V5", "L-7.5", "F-9000"}},
        // 10000 N is 2248.089431 lbs on the line (ten digits); 0.9 of it is 2023.2804879.
        {true, "2248.089431lbs", "Maximal Load [lbs]", "0.197", "0.2953", "2023.3",
         {"V0.196850393700787", "L-0.295275590551181", "F-2023.2804879"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.imperial ? "imperial" : "metric");
        ProgramHarness h;
        SimulatorOptions options;
        options.imperial = c.imperial;
        options.nominalLoad = 10000;
        auto keys = h.options();
        keys[QStringLiteral("TESTTYPE")] = QString::number(int(kEN826));
        ASSERT_TRUE(h.connect(options, keys)) << qPrintable(h.sim ? h.sim->errorString() : QString());
        auto* w = dynamic_cast<TfrmEN826*>(h.testWindow());
        ASSERT_NE(w, nullptr);
        // The 250 ms refresh asks for the units; the load cell was asked for at the connection.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return h.link().EnglishUnits() == c.imperial && h.link().LoadcellNominalLoad() > 0
                       && w->FIFl->Label()->text() == QLatin1String(c.forceCaption);
            },
            ProgramHarness::LongWait));
        TAboutBox about(&h.link());
        about.FormShow();
        EXPECT_EQ(about.findChild<QLineEdit*>("NominalLoad")->text(), QLatin1String(c.aboutLoad));

        TSample& sample = *w->TestSample();
        sample.setEnglishUnits(false);
        sample.setThickness(50);
        sample.setEnglishUnits(c.imperial);
        w->bAuto->click();
        EXPECT_EQ(w->FISpeed->text(), QLatin1String(c.speed));
        EXPECT_EQ(w->FIWay->text(), QLatin1String(c.way));
        EXPECT_EQ(w->FIFl->text(), QLatin1String(c.force));
        EXPECT_TRUE(h.prompts.messages.empty());

        w->BSend->click();
        const auto sent = [&] { return commandsInOrder(h.sim->simulator()->commandsReceived(), c.sent); };
        EXPECT_TRUE(QTest::qWaitFor(sent, ProgramHarness::LongWait))
            << h.sim->simulator()->commandsReceived().join(' ').toStdString();
    }
}
