// The compression, EN 826 and TAPPI windows in the program as the program set-up builds it:
// one test each against the simulated machine on a pseudo-terminal, from the main window's
// Start through the streamed records to the end of test and one automatic save whose file
// gives back the same points and sample; and the printing of the compression and EN 826
// windows through the program's own report configuration window.
#include "ProgramHarness.h"

#include "model/TInfoCenter.h"
#include "model/TLineSeriesEXT.h"
#include "model/TSample.h"
#include "model/calculators/TTappiT494Clc.h"
#include "reports/TfrmReport.h"
#include "testtypes/compression/TCTTestForm.h"
#include "testtypes/tappi/TTappiT494TestForm.h"
#include "ui_Tmain.h"

#include <QDir>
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
