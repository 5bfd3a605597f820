// The program's objects (main window, tensile window, real serial port) against the simulated
// machine on a pseudo-terminal, when a test does not simply run to its end: the line drops, the
// window is closed, the program is told to end by a signal; and two tests in a row with the
// machine's time stamps.
#include "ProgramHarness.h"

#include "app/Localizer.h"
#include "app/QuitSignals.h"
#include "support/ErrorOutput.h"
#include "support/ModalDialog.h"
#include "files/TestDataFiles.h"
#include "app/Tmain.h"
#include "machine/IPortChooser.h"
#include "model/ResourceStrings.h"
#include "model/TLineSeriesEXT.h"
#include "model/TTestPoint.h"
#include "model/UnitCaptions.h"
#include "program/ProgramSetup.h"
#include "testtypes/tensile/TTensileTestForm.h"
#include "ui_Tmain.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QToolButton>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

#include <csignal>
#include <utility>

namespace {

class NoPortChooser : public IPortChooser {
public:
    bool choose(QString&, qint32&) override { return false; }
};

class InterruptedTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        window = nullptr;
        program.reset();  // the window (and its port) goes before the machine it talks to
        if (sim)
            sim->stop();
        ResetUnitCaptions();
    }

    // The machine playing a measured curve, the options, the main window with the tensile
    // window set up for it; answers once the machine has been heard.
    bool begin(SimulatorOptions options, bool hwTimer = false)
    {
        options.csvPath = testDataPath(QStringLiteral("tensile-s355/Zx1.csv"));
        if (options.csvPath.isEmpty()) {
            ADD_FAILURE() << "measured curves missing from tests/data";
            return false;
        }
        sim = std::make_unique<SimulatorThread>(options);
        if (!sim->start()) {
            ADD_FAILURE() << sim->errorString().toStdString();
            return false;
        }
        QJsonObject keys;
        const std::pair<const char*, QString> values[] = {
            {"COM", sim->slavePath()},
            {"BAUD", QStringLiteral("1562500")},
            {"TESTTYPE", QStringLiteral("0")},
            {"AUTOSAVE", QStringLiteral("True")},
            {"AUTOSAVE_FOLDER", saves.path()},
            {"SAVE_MODE", QStringLiteral("0")},
            {"SHRTXLS", QStringLiteral("0")},
            {"PROMPT", QStringLiteral("False")},
            {"StopDia", QStringLiteral("False")},
            {"AHWRETURN", QStringLiteral("True")},
            {"MaxCurvesCount", QStringLiteral("0")},
            {"HWTIMER", hwTimer ? QStringLiteral("True") : QStringLiteral("False")},
            {"PathSeries", folder.path()},
            {"PathINI", folder.path()},
        };
        for (const auto& [key, value] : values)
            keys.insert(QString::fromLatin1(key), value);
        for (auto it = extraKeys.begin(); it != extraKeys.end(); ++it)
            keys.insert(it.key(), it.value());
        QDir().mkpath(folder.path() + QStringLiteral("/options"));
        QFile file(folder.path() + QStringLiteral("/options/options.json"));
        if (!file.open(QIODevice::WriteOnly))
            return false;
        QJsonObject root;
        root.insert(QStringLiteral("Options"), QJsonArray{keys});
        file.write(QJsonDocument(root).toJson());
        file.close();

        Tmain::Dependencies deps;
        deps.programFolder = folder.path();
        deps.prompts = realBoxes ? nullptr : &prompts;
        deps.portChooser = &chooser;
        localizer = std::make_unique<Localizer>(folder.path() + QStringLiteral("/lang"));
        deps.localizer = localizer.get();
        program = std::make_unique<ProgramSetup>(std::move(deps));
        window = &program->MainWindow();
        tensile = dynamic_cast<TTensileTestForm*>(window->TestManager()->Test());
        if (!tensile || !link().USBActive()) {
            ADD_FAILURE() << "no tensile window or no port";
            return false;
        }
        setUpS355TensileTest(*tensile, 120.5, QStringLiteral("Zx1"));
        window->show();
        return QTest::qWaitFor([&] { return !link().Firmware().isEmpty() && link().MachineStatus() == 0; },
                         ProgramHarness::LongWait);
    }

    TZPM_Machine& link() { return *window->MachineLink(); }
    TLineSeriesEXT* newest() { return window->SeriesManager()->LastExtSeries(); }
    QStringList saved() const { return QDir(saves.path()).entryList(QDir::Files); }
    bool machineGot(const QString& command)
    {
        QStringList received;
        sim->runOnSimulatorThread([&](MachineSimulator& m) { received = m.commandsReceived(); });
        return received.contains(command);
    }
    // Starts a test with the window's Start and waits until some points have arrived.
    bool startAndWaitForPoints(int points)
    {
        window->ui()->actionStart->trigger();
        return QTest::qWaitFor([&] { return newest() && newest()->PointsCount() >= points; }, ProgramHarness::LongWait);
    }
    // Runs a test to the machine's end and its handling, until the cross-head is back.
    bool runWholeTest()
    {
        return startAndWaitForPoints(1) &&
               QTest::qWaitFor([&] { return !tensile->DataGateOpen() && link().MachineStatus() == 0 && !link().Moving(); },
                               ProgramHarness::LongWait);
    }
    // Starts a test under the quit signals of the program's entry, the return of the
    // cross-head not automatic (it would be asked after the test's end).
    std::unique_ptr<QuitSignals> startUnderQuitSignals()
    {
        link().setAutoreturn(false);
        auto quitSignals = std::make_unique<QuitSignals>([this](int) { window->QuitWithoutQuestions(); });
        EXPECT_TRUE(quitSignals->isActive());
        EXPECT_TRUE(startAndWaitForPoints(10));
        return quitSignals;
    }

    // After each test also the statistics file, in the format of "StatsFileFmt".
    void writeStatisticsFile(int format)
    {
        extraKeys.insert(QStringLiteral("SHRTXLS"), QStringLiteral("1"));
        extraKeys.insert(QStringLiteral("StatsFileFmt"), QString::number(format));
    }

    // The window's own message boxes in place of the scripted answers.
    bool realBoxes = false;
    // The statistics file's text; empty when there is none.
    QString statsText(const QString& session) const
    {
        QFile f(QDir(saves.path()).filePath(session + QStringLiteral("_Stats.csv")));
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
    }
    // Whether the session's .set holds exactly the newest curve, point for point.
    bool savedAsShown(const QString& session)
    {
        const TestDataFiles::LoadResult file =
            TestDataFiles::LoadSetFile(QDir(saves.path()).filePath(session + QStringLiteral(".set")));
        return file.Curves.size() == 1 && newest() && newest()->PointsCount() > 0
               && file.Curves[0]->PointsCount() == newest()->PointsCount();
    }

    // Options beyond (or in place of) those begin() writes.
    QJsonObject extraKeys;
    QTemporaryDir folder;
    QTemporaryDir saves;
    ScriptedPrompts prompts;
    NoPortChooser chooser;
    std::unique_ptr<Localizer> localizer;
    std::unique_ptr<SimulatorThread> sim;
    std::unique_ptr<ProgramSetup> program;
    Tmain* window = nullptr;
    TTensileTestForm* tensile = nullptr;
};

TEST_F(InterruptedTest, ALostLineEndsTheTestAndKeepsAndSavesItsPoints)
{
    SimulatorOptions options;
    options.rate = 2000;
    options.dropAfter = 600;
    ASSERT_TRUE(begin(options));
    const QString port = sim->slavePath();
    ASSERT_TRUE(startAndWaitForPoints(1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !prompts.messages.empty(); }, ProgramHarness::LongWait));

    // The window takes no more points, the curve is kept and saved as after any test.
    EXPECT_FALSE(tensile->DataGateOpen());
    ASSERT_EQ(window->SeriesManager()->SeriesCount(), 1);
    const int points = newest()->PointsCount();
    EXPECT_GT(points, 0);
    EXPECT_LE(points, 600);
    EXPECT_EQ(saved().size(), 1) << saved().join(QLatin1Char(' ')).toStdString();
    // Told in words: lost, where, and what is kept.
    const QString text = prompts.messages.front().text;
    EXPECT_TRUE(text.contains(QStringLiteral("lost"))) << text.toStdString();
    EXPECT_TRUE(text.contains(port)) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::number(points))) << text.toStdString();
    EXPECT_EQ(prompts.messages.size(), 1u);
    EXPECT_TRUE(prompts.questions.empty());
}

TEST_F(InterruptedTest, ClosingDuringATestStopsTheMachineFirstAndKeepsTheCurve)
{
    SimulatorOptions options;
    options.rate = 100;  // the test outlasts what follows
    ASSERT_TRUE(begin(options));
    ASSERT_TRUE(startAndWaitForPoints(10));

    // "No": nothing happens, the test goes on.
    prompts.script(PromptButton::No);
    EXPECT_FALSE(window->close());
    EXPECT_EQ(prompts.questions.size(), 1u);
    EXPECT_TRUE(link().TestInProgress());
    EXPECT_FALSE(machineGot(QStringLiteral("H")));

    // "Yes": the machine is stopped and ends its test; then the unsaved curve is asked about.
    prompts.script(PromptButton::Yes);
    prompts.script(PromptButton::Cancel);
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(machineGot(QStringLiteral("H")));
    EXPECT_EQ(sim->testsEnded(), 1);
    EXPECT_FALSE(tensile->DataGateOpen());
    ASSERT_EQ(prompts.questions.size(), 3u);
    EXPECT_TRUE(prompts.questions[2].text.contains(QStringLiteral("1"))) << prompts.questions[2].text.toStdString();
    ASSERT_EQ(window->SeriesManager()->SeriesCount(), 1);
    EXPECT_GE(newest()->PointsCount(), 10);

    // Closing again asks only about the unsaved curve.
    prompts.script(PromptButton::Ok);
    EXPECT_TRUE(window->close());
    EXPECT_EQ(prompts.questions.size(), 4u);
}

// The machine ends the test by itself while the close question is open: Yes then stops nothing
// (no "H$" to an idle machine), and the end of that test, held back until the answer, asks its
// return question before the question about the unsaved curve, one question at a time.
TEST_F(InterruptedTest, ATestEndingWhileTheCloseQuestionIsOpenIsNotStoppedAgain)
{
    SimulatorOptions options;
    options.rate = 500;
    writeStatisticsFile(2);
    ASSERT_TRUE(begin(options));
    link().setAutoreturn(false);  // the end of the test asks the return
    ASSERT_TRUE(startAndWaitForPoints(10));
    const QString session = window->TestManager()->SessionId();

    bool closeQuestion = true;
    prompts.onQuestion = [&] {
        if (!std::exchange(closeQuestion, false))
            return;
        // The machine runs its test to the end meanwhile; the event loop runs, as in a box.
        EXPECT_TRUE(QTest::qWaitFor([&] { return sim->testsEnded() == 1 && !link().TestInProgress(); },
                                    ProgramHarness::LongWait));
        spinFor(300);
        // The ended test is on disk before the question is answered: the whole curve and the
        // statistics file.
        EXPECT_EQ(saved(), (QStringList{session + QStringLiteral(".set"), session + QStringLiteral("_Stats.csv")}));
        EXPECT_TRUE(savedAsShown(session));
        EXPECT_TRUE(statsText(session).contains(QStringLiteral("Zx1"))) << statsText(session).toStdString();
    };
    prompts.script(PromptButton::Yes);     // stop the test and close
    prompts.script(PromptButton::No);      // the return
    prompts.script(PromptButton::Cancel);  // the unsaved curve: stay
    EXPECT_FALSE(window->close());
    spinFor(300);
    prompts.onQuestion = nullptr;

    ASSERT_EQ(prompts.questions.size(), 3u);
    EXPECT_EQ(prompts.questions[0].text, QStringLiteral("A test is running. Stop the test and close the program?"));
    EXPECT_EQ(prompts.questions[1].text, rsReturnToStartPosition());
    EXPECT_EQ(prompts.mostOpenAtOnce, 1);
    EXPECT_FALSE(machineGot(QStringLiteral("H")));
    EXPECT_FALSE(machineGot(QStringLiteral("E")));  // No to the return
    // The end of the test was handled once: its curve saved automatically.
    EXPECT_EQ(saved().size(), 2) << saved().join(QLatin1Char(' ')).toStdString();
    ASSERT_EQ(window->SeriesManager()->SeriesCount(), 1);
}

// Each quit signal (a shutdown, Ctrl-C, the terminal closed, Ctrl-\) raised in the process
// during a test: the machine stopped, the running curve and the statistics file on disk, the
// window closed, nothing asked.
class QuitSignal : public InterruptedTest, public ::testing::WithParamInterface<int> {};

TEST_P(QuitSignal, StopsTheTestAndSavesTheCurveWithoutQuestions)
{
    SimulatorOptions options;
    options.rate = 100;
    writeStatisticsFile(2);
    ASSERT_TRUE(begin(options));
    const auto quitSignals = startUnderQuitSignals();
    ASSERT_FALSE(HasFailure());
    const QString session = window->TestManager()->SessionId();

    ASSERT_EQ(std::raise(GetParam()), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->isVisible(); }, ProgramHarness::LongWait));
    EXPECT_FALSE(tensile->DataGateOpen());
    // The curves and the statistics file, as the automatic save writes them after any test.
    EXPECT_EQ(saved(), (QStringList{session + QStringLiteral(".set"), session + QStringLiteral("_Stats.csv")}));
    EXPECT_TRUE(savedAsShown(session));
    EXPECT_TRUE(statsText(session).contains(QStringLiteral("Zx1"))) << statsText(session).toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return machineGot(QStringLiteral("H")); }, ProgramHarness::LongWait));
    // The machine's answer to the stop, arriving while the program ends, asks nothing either.
    EXPECT_TRUE(QTest::qWaitFor([&] { return sim->testsEnded() == 1; }, ProgramHarness::LongWait));
    spinFor(200);
    EXPECT_TRUE(prompts.questions.empty());
}

INSTANTIATE_TEST_SUITE_P(InterruptedTest, QuitSignal, ::testing::Values(SIGTERM, SIGINT, SIGHUP, SIGQUIT),
                         [](const ::testing::TestParamInfo<int>& info) {
                             switch (info.param) {
                             case SIGTERM: return std::string("SIGTERM");
                             case SIGINT: return std::string("SIGINT");
                             case SIGHUP: return std::string("SIGHUP");
                             default: return std::string("SIGQUIT");
                             }
                         });

// The close question is open (the window's own box) when the quit signal comes: the signal
// stops the machine, saves, closes the box and ends the program; the answer is not waited for.
TEST_F(InterruptedTest, AQuitSignalInsideTheCloseQuestionEndsTheProgramWithTheCurveSaved)
{
    SimulatorOptions options;
    options.rate = 100;
    writeStatisticsFile(2);
    realBoxes = true;
    ASSERT_TRUE(begin(options));
    const auto quitSignals = startUnderQuitSignals();
    ASSERT_FALSE(HasFailure());
    const QString session = window->TestManager()->SessionId();

    QString asked;
    bool closed = false;
    const bool boxShown = whileModal<QMessageBox>([&] { closed = window->close(); }, [&](QMessageBox& box) {
        asked = box.text();
        std::raise(SIGTERM);
        // The signal's work closes the box; it is not answered here.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !box.isVisible(); }, ProgramHarness::LongWait));
    });

    EXPECT_TRUE(boxShown);
    EXPECT_TRUE(closed);
    EXPECT_EQ(asked, QStringLiteral("A test is running. Stop the test and close the program?"));
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(saved(), (QStringList{session + QStringLiteral(".set"), session + QStringLiteral("_Stats.csv")}));
    EXPECT_TRUE(savedAsShown(session));
    EXPECT_TRUE(statsText(session).contains(QStringLiteral("Zx1"))) << statsText(session).toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return machineGot(QStringLiteral("H")); }, ProgramHarness::LongWait));
    EXPECT_TRUE(QTest::qWaitFor([&] { return sim->testsEnded() == 1; }, ProgramHarness::LongWait));
}

TEST_F(InterruptedTest, WithMachineStampsEveryTestStartsFromItsOwnTime)
{
    SimulatorOptions options;
    options.rate = 5000;
    ASSERT_TRUE(begin(options, true));
    for (int test = 0; test < 2; ++test) {
        SCOPED_TRACE(test);
        ASSERT_TRUE(startAndWaitForPoints(1));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !tensile->DataGateOpen() && link().MachineStatus() == 0; },
                              ProgramHarness::LongWait));
        const TLineSeriesEXT& curve = *newest();
        ASSERT_GT(curve.PointsCount(), 100);
        EXPECT_LT(curve.getPoint(0).Time, 1.0);
        EXPECT_GT(curve.getPoint(curve.PointsCount() - 1).Time, 100.0);  // the curve's own 0.1 s steps
        for (int i = 1; i < curve.PointsCount(); ++i)
            ASSERT_GE(curve.getPoint(i).Time, curve.getPoint(i - 1).Time) << "point " << i;
    }
}

// The automatic save cannot write (its folder cannot be made) when the signal comes: the
// machine is stopped, the failure goes to the error output, and no box holds up the end.
TEST_F(InterruptedTest, ATerminationSignalWhileTheAutomaticSaveCannotWriteEndsWithoutABox)
{
    SimulatorOptions options;
    options.rate = 100;
    const QString blocker = QDir(folder.path()).filePath(QStringLiteral("blocker"));
    {
        QFile f(blocker);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    extraKeys.insert(QStringLiteral("AUTOSAVE_FOLDER"), blocker + QStringLiteral("/saves"));
    writeStatisticsFile(1);
    ASSERT_TRUE(begin(options));
    const auto quitSignals = startUnderQuitSignals();
    ASSERT_FALSE(HasFailure());

    ErrorOutput errors;
    ASSERT_EQ(std::raise(SIGTERM), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->isVisible(); }, ProgramHarness::LongWait));
    EXPECT_TRUE(QTest::qWaitFor([&] { return machineGot(QStringLiteral("H")); }, ProgramHarness::LongWait));
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_TRUE(prompts.questions.empty());
    // Said for the curves and for the statistics file.
    const QStringList said = ErrorOutput::lines().filter(blocker);
    EXPECT_EQ(said.size(), 2) << ErrorOutput::lines().join(QLatin1Char('\n')).toStdString();
}

// Choosing the same test type again within one minute starts a session under the same
// identifier; each session keeps its own curves and statistics files.
TEST_F(InterruptedTest, TheSameTypeTwiceInOneMinuteGivesEachSessionItsOwnFiles)
{
    SimulatorOptions options;
    options.rate = 5000;
    writeStatisticsFile(2);
    ASSERT_TRUE(begin(options));
    window->TestManager()->setClock([] { return QDateTime(QDate(2024, 3, 5), QTime(14, 7, 12)); });
    const QString session = QStringLiteral("Tensile_240305_1407");

    std::vector<int> points;
    for (const char* partNo : {"first", "second"}) {
        SCOPED_TRACE(partNo);
        if (window->SeriesManager()->SeriesCount() > 0)
            prompts.script(PromptButton::Ok);  // the unsaved curve of the session before
        QTest::mouseClick(window->TestTypeButton(QStringLiteral("Tensile test")), Qt::LeftButton);
        ASSERT_EQ(window->TestManager()->SessionId(), session);
        tensile = dynamic_cast<TTensileTestForm*>(window->TestManager()->Test());
        ASSERT_NE(tensile, nullptr);
        setUpS355TensileTest(*tensile, 120.5, QString::fromLatin1(partNo));
        ASSERT_TRUE(runWholeTest());
        ASSERT_EQ(window->SeriesManager()->SeriesCount(), 1);
        points.push_back(newest()->PointsCount());
    }

    EXPECT_EQ(saved(), (QStringList{session + QStringLiteral(".set"), session + QStringLiteral("_2.set"),
                                    session + QStringLiteral("_2_Stats.csv"), session + QStringLiteral("_Stats.csv")}));
    const QDir dir(saves.path());
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const QString name = i == 0 ? session : session + QStringLiteral("_2");
        const TestDataFiles::LoadResult file = TestDataFiles::LoadSetFile(dir.filePath(name + QStringLiteral(".set")));
        ASSERT_EQ(file.Curves.size(), 1u);
        EXPECT_EQ(file.Curves[0]->PointsCount(), points[std::size_t(i)]);
        QFile stats(dir.filePath(name + QStringLiteral("_Stats.csv")));
        ASSERT_TRUE(stats.open(QIODevice::ReadOnly));
        const QString text = QString::fromLatin1(stats.readAll());
        EXPECT_TRUE(text.contains(QLatin1String(i == 0 ? "first" : "second"))) << text.toStdString();
    }
}

}  // namespace
