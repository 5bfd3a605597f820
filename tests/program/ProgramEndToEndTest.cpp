// The program as the program set-up builds it for the entry: the main window, its test
// manager and the tensile window it makes, against the simulated machine on a pseudo-terminal
// streaming a measured S355 curve with its extensometer channel. The test is started with the
// main window's Start command; its end runs the main window's end-of-test handler, which
// returns the cross-head after the question and saves the curve automatically.
#include "ProgramHarness.h"

#include "app/Localizer.h"
#include "app/TSoftwareOptions.h"
#include "files/TestDataFiles.h"
#include "app/Tmain.h"
#include "machine/IPortChooser.h"
#include "model/TInfoCenter.h"
#include "model/TLineSeriesEXT.h"
#include "model/TSample.h"
#include "model/calculators/TISO6892_2016.h"
#include "platform/widgets/NumberEdit.h"
#include "support/S355CurveFile.h"
#include "testtypes/tensile/TTensileTestForm.h"
#include "ui_Tmain.h"

#include <QTest>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

namespace {

constexpr double kS0 = 120.5;

struct Results {
    double E = 0, Rm = 0, R02 = 0;
};

// The calculator on a curve with the specimen's sizes, the extensometer and the scan range.
Results evaluate(TLineSeriesEXT& curve)
{
    curve.InfoCenter()->Sample()->setSampleType(TSample::kCustomArea);
    curve.InfoCenter()->Sample()->setArea(kS0);
    curve.InfoCenter()->Sample()->setLength(kS355GaugeLengthMm);
    curve.setExtEnabled(true);
    curve.ISO6892()->CalcBetween(0.02, 0.08);
    return {curve.ISO6892()->E(), curve.ISO6892()->Rm(), curve.ISO6892()->R02()};
}

class ProgramEndToEnd : public ::testing::Test {
protected:
    void TearDown() override { finish(); }

    // The window (and its link) goes before the machine it talks to.
    void finish()
    {
        program.reset();
        if (sim)
            sim->stop();
        sim.reset();
        ResetUnitCaptions();
    }

    void writeOptions(const QString& port)
    {
        const std::map<QString, QString> keys = {
            {"COM", port},
            {"BAUD", "1562500"},
            {"TESTTYPE", "0"},
            {"AUTOSAVE", "True"},
            {"AUTOSAVE_FOLDER", autosaveFolder->path()},
            {"SAVE_MODE", "0"},
            {"SHRTXLS", "0"},
            {"PROMPT", "False"},
            {"StopDia", "False"},
            {"AHWRETURN", "False"},  // the return is asked: answered Yes below
            {"ASOFTRETURN", "False"},
            {"MaxCurvesCount", "0"},
            {"BlockStartIfNotInStartPos", "False"},
            {"PathSeries", folder->path()},
            {"PathINI", folder->path()},
        };
        ASSERT_TRUE(writeProgramOptions(folder->path(), keys));
    }

    // One test through the main window; answers the tensile window's results for its curve.
    Results runTest(bool imperial)
    {
        Results r;
        csv = testDataPath("tensile-s355/Zx1.csv");
        if (csv.isEmpty())
            return r;
        // Each run on a program folder and an automatic-save folder of its own.
        finish();
        folder = std::make_unique<QTemporaryDir>();
        autosaveFolder = std::make_unique<QTemporaryDir>();
        prompts = ScriptedPrompts();
        SimulatorOptions options;
        options.csvPath = csv;
        options.rate = 5000;
        options.imperial = imperial;
        options.gaugeLength = kS355GaugeLengthMm;
        sim = std::make_unique<SimulatorThread>(options);
        EXPECT_TRUE(sim->start()) << qPrintable(sim->errorString());
        writeOptions(sim->slavePath());
        if (HasFailure())
            return r;

        Tmain::Dependencies deps;
        deps.programFolder = folder->path();
        deps.prompts = &prompts;
        deps.portChooser = &chooser;
        localizer = std::make_unique<Localizer>(folder->path() + QStringLiteral("/lang"));
        deps.localizer = localizer.get();
        program = std::make_unique<ProgramSetup>(std::move(deps));
        Tmain* window = &program->MainWindow();
        TZPM_Machine& link = *window->MachineLink();
        EXPECT_TRUE(link.USBActive());
        EXPECT_EQ(chooser.asked, 0);

        // The stored test type made the tensile window while the window was built.
        auto* w = dynamic_cast<TTensileTestForm*>(window->TestManager()->Test());
        EXPECT_NE(w, nullptr);
        if (!w)
            return r;
        setUpS355TensileTest(*w, kS0, QStringLiteral("Zx1"));

        // The window's 250 ms refresh asks for the units: start once the answer was decoded.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                return !link.Firmware().isEmpty() && link.EnglishUnits() == imperial
                    && link.MachineStatus() == TZPM_Machine::StatusIdle;
            },
            ProgramHarness::LongWait));
        EXPECT_TRUE(window->ui()->actionStart->isEnabled());

        prompts.script(PromptButton::Yes);  // "Return machine cross-head to the start position?"
        window->ui()->actionStart->trigger();
        EXPECT_EQ(window->SeriesManager()->SeriesCount(), 1);
        EXPECT_TRUE(w->DataGateOpen());
        const QDir saves(autosaveFolder->path());
        EXPECT_TRUE(QTest::qWaitFor([&] { return !w->DataGateOpen() && !saves.entryList(QDir::Files).isEmpty(); },
                              ProgramHarness::LongWait));
        spinFor(600);  // two more refreshes: nothing saves again

        // The return was asked once and sent; nothing else was asked or reported.
        EXPECT_EQ(prompts.questions.size(), 1u);
        EXPECT_TRUE(prompts.messages.empty()) << (prompts.messages.empty()
                                                      ? std::string()
                                                      : prompts.messages.front().text.toStdString());
        QStringList received;
        sim->runOnSimulatorThread([&](MachineSimulator& m) { received = m.commandsReceived(); });
        EXPECT_TRUE(received.contains(QStringLiteral("E")));

        EXPECT_EQ(window->SeriesManager()->SeriesCount(), 1);
        TLineSeriesEXT& curve = *window->SeriesManager()->LastExtSeries();
        EXPECT_EQ(curve.EnglishUnits(), imperial);
        EXPECT_EQ(curve.PointsCount(), int(sim->simulator()->curve().size()));
        w->GetProfileName();  // what the 250 ms refresh asks: the results of every curve
        r = {curve.ISO6892()->E(), curve.ISO6892()->Rm(), curve.ISO6892()->R02()};

        // The calculator on the same points, apart from the program.
        TLineSeriesEXT same;
        for (int i = 0; i < curve.PointsCount(); ++i)
            same.AddStoredPoint(curve.getPoint(i));
        const Results expected = evaluate(same);
        EXPECT_EQ(r.E, expected.E);
        EXPECT_EQ(r.Rm, expected.Rm);
        EXPECT_EQ(r.R02, expected.R02);

        // Saved once, and the file gives back the same points and sample.
        const QStringList files = saves.entryList(QDir::Files);
        EXPECT_EQ(files.size(), 1) << files.join(QStringLiteral(", ")).toStdString();
        if (files.size() == 1) {
            const auto back = expectFileGivesBack(saves.filePath(files.first()), curve, link.EnglishUnits());
            if (back) {
                EXPECT_EQ(back->InfoCenter()->Sample()->MetricArea(), kS0);
                EXPECT_EQ(back->InfoCenter()->Sample()->MetricLength(), kS355GaugeLengthMm);
                EXPECT_EQ(back->EnglishUnits(), imperial);
            }
        }
        return r;
    }

    // The calculator on the measured curve read straight from the file.
    static Results fromFile(const QString& csv)
    {
        std::vector<S355Row> rows;
        EXPECT_TRUE(readS355Csv(csv, rows));
        TLineSeriesEXT ref;
        feedS355Curve(ref, rows);
        return evaluate(ref);
    }

    void expectFileResults(const Results& r)
    {
        // The line carries 0.001 N and 0.0001 mm (imperial: lbf and inch): close to the file.
        const Results file = fromFile(csv);
        EXPECT_NEAR(r.Rm, file.Rm, 1e-4 * file.Rm);
        EXPECT_NEAR(r.E, file.E, 0.02 * file.E);
        EXPECT_NEAR(r.R02, file.R02, 0.005 * file.R02);
        EXPECT_GT(r.E, 100000);
        EXPECT_GT(r.R02, 250);
    }

    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<QTemporaryDir> autosaveFolder;
    ScriptedPrompts prompts;
    RefusingPortChooser chooser;
    std::unique_ptr<Localizer> localizer;
    std::unique_ptr<SimulatorThread> sim;
    std::unique_ptr<ProgramSetup> program;
    QString csv;
};

TEST_F(ProgramEndToEnd, MetricTestThroughTheMainWindowGivesTheCalculatorsResultsAndOneSavedFile)
{
    const Results r = runTest(false);
    if (csv.isEmpty())
        FAIL() << "measured curves missing from tests/data";
    if (!HasFailure())
        expectFileResults(r);
}

TEST_F(ProgramEndToEnd, ImperialTestGivesTheSameMetricResults)
{
    const Results metric = runTest(false);
    if (csv.isEmpty())
        FAIL() << "measured curves missing from tests/data";
    ASSERT_FALSE(HasFailure());
    const Results r = runTest(true);
    ASSERT_FALSE(HasFailure());
    expectFileResults(r);
    // Imperial readings are converted once, into the same metric results up to the
    // rounding of the line's lbf and inch digits.
    EXPECT_NEAR(r.Rm, metric.Rm, 1e-4 * metric.Rm);
    EXPECT_NEAR(r.R02, metric.R02, 1e-3 * metric.R02);
    EXPECT_NEAR(r.E, metric.E, 0.01 * metric.E);
    std::printf("metric E %.1f Rm %.3f Rp0.2 %.3f; imperial E %.1f Rm %.3f Rp0.2 %.3f\n", metric.E, metric.Rm,
                metric.R02, r.E, r.Rm, r.R02);
}

}  // namespace
