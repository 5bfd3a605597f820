/*
 * Tests the test manager, which holds at most one test window at a time and makes it through an
 * injected factory. The fixture wires the manager with fakes, as the main window does. Every fake
 * window writes its calls to one shared log, so a test can check the order of a whole hand-over as
 * one string. A fixed clock makes the session ids predictable, and a counter records each
 * OnChangeTestType callback. The tests cover switching order, the two guards (a running machine
 * and unsaved curves), the fallback values when no window exists, the settings-file dialogs,
 * destruction, and the statistics standard.
 */
#include "app/TTestManager.h"
#include "testtypes/TestTypes.h"
#include "machine/TZPM_Machine.h"
#include "model/TSeriesManagerExt.h"
#include "platform/widgets/PlotChartView.h"

#include "support/FakeFileDialogs.h"
#include "support/FakeFileManager.h"
#include "support/FakeTestWindow.h"
#include "support/ScriptedPrompts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Call logs compared as one readable line.
std::string joined(const QStringList& calls)
{
    // The " | " separator makes a failed comparison print both whole sequences, so a missing or
    // reordered call shows in context.
    return calls.join(" | ").toStdString();
}

// A manager wired as the main window wires it, with fake windows whose calls all land in one
// log, and a fixed clock: 3 February 2024, 09:05.
struct ManagerFixture : ::testing::Test {
    // The temporary folder is the manager's base path, and its settings subfolder is created
    // inside it. The folder is removed with the fixture, so each test starts empty.
    QTemporaryDir folder;
    ScriptedPrompts prompts;
    FakeFileManager files;
    TSeriesManagerExt series;
    TZPM_Machine machine;
    QWidget dockSite;
    // One shared list for all windows lets calls from the old window and the new one, including
    // "created:" and "destroyed:" entries, interleave in a single ordered log.
    FakeTestWindow::Log log = std::make_shared<QStringList>();
    std::vector<FakeTestWindow*> windows;  // every window made, in order (not owned)
    TestTypeTable testTypes = BuildTestTypeTable();
    // The manager is held by pointer so that a test can reset it and watch what destruction does
    // to the live window.
    std::unique_ptr<TTestManager> manager;
    // Counts OnChangeTestType callbacks, one for each accepted switch.
    int changes = 0;

    void SetUp() override
    {
        // The manager is built from the prompts and the base folder, and the setters below supply
        // the rest of its wiring before any switch happens.
        manager = std::make_unique<TTestManager>(prompts, folder.path());
        manager->setTestTypes(&testTypes);
        manager->setFactory([this](TTestType type) -> ITest* {
            // Each window is named "Type" plus the enum's integer, so log entries such as
            // "created:Type1" name the type that was made. The window is recorded before it is
            // handed back.
            auto* w = new FakeTestWindow(log, QStringLiteral("Type%1").arg(int(type)));
            windows.push_back(w);
            return w;
        });
        manager->setFileManager(&files);
        manager->setSeriesManager(&series);
        manager->setZPMmachine(&machine);
        manager->settoDockSite(&dockSite);
        // The clock includes seconds (41), but session ids keep only hours and minutes, so the id
        // ends in "0905".
        manager->setClock([] { return QDateTime(QDate(2024, 2, 3), QTime(9, 5, 41)); });
        // The callback checks that the sender is this fixture's manager, so a misrouted callback
        // fails the test.
        manager->OnChangeTestType = [this](TTestManager* sender) {
            EXPECT_EQ(sender, manager.get());
            ++changes;
        };
    }
};

}  // namespace

TEST_F(ManagerFixture, CreationMakesSettingsFolderAndStartsWithoutWindow)
{
    // The settings folder is the base path plus "/settings/", with a trailing slash, and
    // construction already creates it on disk.
    EXPECT_EQ(manager->SettingsFolder(), folder.path() + "/settings/");
    EXPECT_TRUE(QDir(manager->SettingsFolder()).exists());
    // The manager starts at the tensile type, but no window exists until the first setTestType
    // call.
    EXPECT_EQ(manager->TestType(), kTensileTest);
    EXPECT_EQ(manager->Test(), nullptr);
}

TEST_F(ManagerFixture, FirstSwitchHandsOverInOrderAndNamesTheSession)
{
    ASSERT_TRUE(manager->setTestType(kCompressionTest));

    // With no old window to close, the sequence starts at creation. The new window gets the
    // settings folder, is docked, gets the chart, the parameter list and the machine, and then the
    // manager reads the type back from it.
    const QStringList expected = {"created:Type1",  "SetSettingStoreFolder", "DockTo",
                                  "SetChart",       "GetParametersList",     "setZPMmachine",
                                  "GetTestType"};
    EXPECT_EQ(joined(*log), joined(expected));
    ASSERT_EQ(windows.size(), 1u);
    FakeTestWindow* w = windows[0];
    EXPECT_EQ(w->settingsFolder, manager->SettingsFolder());
    EXPECT_EQ(w->dockSite, &dockSite);
    EXPECT_EQ(w->machine, &machine);
    // These are address comparisons, so they show the window was handed the manager's own
    // parameter list object.
    EXPECT_EQ(w->parameters, &manager->ParametersList());
    EXPECT_EQ(manager->TestType(), kCompressionTest);
    EXPECT_EQ(manager->TestTypeStr(), "Type1");
    // The session id is the type's prefix followed by the clock formatted as yyMMdd_HHmm.
    EXPECT_EQ(manager->SessionId(), "Compression_240203_0905");
    EXPECT_EQ(files.deleteAllCalls, 1);  // also without a live window
    EXPECT_EQ(changes, 1);
}

TEST_F(ManagerFixture, SessionPrefixesOfEveryType)
{
    const char* prefixes[] = {"Tensile_", "Compression_", "ForceReg_", "Hys_",     "Peel_",
                              "ISO4674_", "Friction_",    "Bend_",     "EN12089_", "EN826_",
                              "ISO14125_", "ISO178_",     "TAPPIT494_"};
    // Enum values 0 to 12 index the prefix table in order, so each accepted switch must produce
    // that type's prefix.
    for (int t = 0; t <= 12; ++t) {
        ASSERT_TRUE(manager->setTestType(TTestType(t)));
        EXPECT_EQ(manager->SessionId(), QString(prefixes[t]) + "240203_0905") << t;
    }
    // Midnight and the afternoon: hours run 00 to 23.
    manager->setClock([] { return QDateTime(QDate(2025, 12, 31), QTime(23, 59)); });
    // The clock is read anew on every switch, so even switching to the same type again renews the
    // session id.
    manager->setTestType(kTensileTest);
    EXPECT_EQ(manager->SessionId(), "Tensile_251231_2359");
    manager->setClock([] { return QDateTime(QDate(2030, 1, 1), QTime(0, 0)); });
    manager->setTestType(kTensileTest);
    EXPECT_EQ(manager->SessionId(), "Tensile_300101_0000");
}

TEST_F(ManagerFixture, SwitchingAgainClosesTheOldWindowFirstEvenForTheSameType)
{
    manager->setTestType(kTensileTest);
    series.SetScanLines(2);
    log->clear();

    ASSERT_TRUE(manager->setTestType(kTensileTest));
    // A switch to the same type still fully replaces the window: the old one saves its settings
    // with an empty path and closes before it is destroyed, then the usual creation sequence
    // follows.
    const QStringList expected = {"SaveSettings:",         "CloseTest", "destroyed:Type0",
                                  "created:Type0",         "SetSettingStoreFolder",
                                  "DockTo",                "SetChart",  "GetParametersList",
                                  "setZPMmachine",         "GetTestType"};
    EXPECT_EQ(joined(*log), joined(expected));
    EXPECT_EQ(series.ScanCursorCount(), 0);
    // One DeleteAll call per switch, the first one included.
    EXPECT_EQ(files.deleteAllCalls, 2);
    EXPECT_EQ(changes, 2);
}

TEST_F(ManagerFixture, DeclinedUnsavedQuestionChangesNothing)
{
    manager->setTestType(kPeelingTest);
    const QString session = manager->SessionId();
    // Three unsaved curves make the manager ask before switching. The count appears in the
    // question text.
    files.unsaved = 3;
    files.curves = 3;
    log->clear();
    prompts.script(PromptButton::Cancel);

    EXPECT_FALSE(manager->setTestType(kFrictionTest));
    ASSERT_EQ(prompts.questions.size(), 1u);
    EXPECT_EQ(prompts.questions[0].text,
              "Warining! 3 unsaved testing curve(s) found. Do you want to continue?");
    // After Cancel, the old window is neither saved nor closed, and the type, session id and
    // curves all stay as they were.
    EXPECT_TRUE(log->isEmpty());
    EXPECT_EQ(manager->TestType(), kPeelingTest);
    EXPECT_EQ(manager->SessionId(), session);
    EXPECT_EQ(files.curves, 3);
    // The count is still 1, from the first switch only.
    EXPECT_EQ(changes, 1);

    prompts.script(PromptButton::Ok);
    // After Ok, the switch goes ahead and the curves are cleared.
    EXPECT_TRUE(manager->setTestType(kFrictionTest));
    EXPECT_EQ(manager->TestType(), kFrictionTest);
    EXPECT_EQ(files.curves, 0);
}

TEST_F(ManagerFixture, NoSwitchWhileATestRuns)
{
    manager->setTestType(kTensileTest);
    // While the machine reports running, the switch is refused without any prompt. DeleteAll is
    // not called again, so the count stays at 1 from the first switch.
    machine.setMachineStatus(TZPM_Machine::StatusRunning);
    log->clear();
    EXPECT_FALSE(manager->setTestType(kCompressionTest));
    EXPECT_TRUE(log->isEmpty());
    EXPECT_EQ(manager->TestType(), kTensileTest);
    EXPECT_EQ(files.deleteAllCalls, 1);
}

TEST_F(ManagerFixture, TypeWithoutWindowLeavesForwardersAtTheirDefaults)
{
    manager->setTestType(kTensileTest);
    // A stored "TESTTYPE" of 13 or -1 reduced to one byte.
    for (int stored : {13, -1}) {
        // The cast to quint8 keeps 13 as 13 and turns -1 into 255. Both fall outside 0 to 12, so
        // the switch is accepted, the old window is closed, and no new window is made.
        ASSERT_TRUE(manager->setTestType(TTestType(quint8(stored))));
        EXPECT_EQ(manager->Test(), nullptr);
        EXPECT_EQ(manager->SessionId(), "");
        EXPECT_EQ(manager->getParametersString(), "---");
        EXPECT_EQ(manager->GetProfileName(), "[----]");
        EXPECT_EQ(manager->UpdateProgressBar(), 0);
        EXPECT_EQ(manager->getCurrentSpeed(), "");
        EXPECT_EQ(manager->getCyclesNo(), "");
        EXPECT_EQ(manager->getLatestTimeValue(), "");
        QString text = "kept";
        // With no window, GetStatsString returns the text it was given and leaves it unchanged.
        EXPECT_EQ(manager->GetStatsString(nullptr, text), "kept");
        EXPECT_EQ(text, "kept");
        TProjectSettings record;
        record.PartNo = "P1";
        // With no window, GetProjectParameters hands back the record it was passed.
        EXPECT_EQ(manager->GetProjectParameters(record), record);
        manager->StartTest();
        manager->LoadTestSettings();
    }
    // Only the first window was ever made, and it was closed once. StartTest and LoadTestSettings
    // logged nothing. The change count of 3 is the first switch plus the two out-of-range ones.
    EXPECT_EQ(windows.size(), 1u);
    EXPECT_EQ(log->count("CloseTest"), 1);
    EXPECT_EQ(changes, 3);
}

TEST_F(ManagerFixture, ForwardersReachTheLiveWindow)
{
    manager->setTestType(kTensileTest);
    FakeTestWindow* w = windows[0];
    // These expected values are the fake window's fixed answers, which proves each forwarder
    // reached the window.
    EXPECT_EQ(manager->GetProfileName(), "[default]");
    EXPECT_EQ(manager->getParametersString(), "a;b;");
    EXPECT_EQ(manager->UpdateProgressBar(), 42);
    EXPECT_EQ(manager->getLatestTimeValue(), "12.5");
    EXPECT_EQ(manager->getCyclesNo(), "3");
    QString text = "base ";
    EXPECT_EQ(manager->GetStatsString(nullptr, text), "stats");
    // The window's statistics are appended to the caller's text: "base " becomes "base stats".
    EXPECT_EQ(text, "base stats");

    // Without the chart the parameter hand-overs and the redraw are ignored.
    TTestSettings testing{10, 500, 5, 100, 0};
    TProjectSettings project;
    project.Tester = "Ann";
    log->clear();
    manager->SetTestingParameters(testing);
    manager->SetProjectParameters(project);
    manager->RedrawChart1();
    EXPECT_TRUE(log->isEmpty());

    PlotChartView chart;
    // Once a parent chart is set, the parameter hand-overs and the redraw reach the window, in the
    // order they were called.
    manager->setParentChart(&chart);
    manager->SetTestingParameters(testing);
    manager->SetProjectParameters(project);
    manager->RedrawChart1();
    manager->StartTest();
    manager->StopTheTest();
    manager->PrintTheReport();
    manager->UpdateTestSeq();
    // Reload forwards to the window and also sets the language that Lang() reports.
    manager->Reload("DE");
    const QStringList expected = {"SetTestingParameters", "SetProjectParameters", "RedrawChart",
                                  "StartTest",            "StopTest",             "PrintReport",
                                  "UpdateTestSeq",        "Reload"};
    EXPECT_EQ(joined(*log), joined(expected));
    EXPECT_EQ(w->testing, testing);
    EXPECT_EQ(w->project.Tester, "Ann");
    // Reading the project settings back without an argument returns what was just set.
    EXPECT_EQ(manager->GetProjectParameters().Tester, "Ann");
    EXPECT_EQ(manager->Lang(), "DE");
}

TEST_F(ManagerFixture, DestructionSavesAndClosesTheLiveWindow)
{
    manager->setTestType(kBend1);
    log->clear();
    // Resetting the pointer runs the destructor, which saves the live window's settings with an
    // empty path, closes it, and destroys it.
    manager.reset();
    const QStringList expected = {"SaveSettings:", "CloseTest", "destroyed:Type7"};
    EXPECT_EQ(joined(*log), joined(expected));
}

TEST_F(ManagerFixture, SettingsFilesThroughDialogsRememberTheFolder)
{
    FakeFileDialogs dialogs;
    manager->setFileDialogs(&dialogs);
    QString pathIni = folder.path() + "/ini/";
    QDir().mkpath(pathIni);
    // The test holds the remembered "PathINI" folder itself, and the manager reads and writes it
    // only through this getter and setter pair.
    manager->setPathINIAccess([&] { return pathIni; }, [&](const QString& v) { pathIni = v; });
    manager->setTestType(kTensileTest);
    // The clock is changed after the switch so that only the suggested file name uses the new
    // date.
    manager->setClock([] { return QDateTime(QDate(2024, 12, 31), QTime(10, 0)); });
    log->clear();

    // Cancelled: nothing, "PathINI" included.
    manager->LoadTestSettings();
    // No answer has been set, so the dialog is cancelled after being opened at the remembered
    // folder with the ini filter.
    EXPECT_EQ(dialogs.asked.back().title, "Load setting from *.ini file");
    EXPECT_EQ(dialogs.asked.back().path, folder.path() + "/ini/");
    EXPECT_EQ(dialogs.asked.back().filter, "ini files (*.ini)");
    EXPECT_TRUE(log->isEmpty());

    QDir().mkpath(folder.path() + "/other");
    dialogs.answer = folder.path() + "/other/my.ini";
    manager->LoadTestSettings();
    // Choosing a file makes its folder, with a trailing slash, the remembered folder.
    EXPECT_EQ(pathIni, folder.path() + "/other/");
    EXPECT_EQ(log->last(), "LoadSettings:" + dialogs.answer);

    // Save proposes "<test type> dd-mm-yyyy"; a new file is written at once.
    dialogs.answer = folder.path() + "/other/new.ini";
    manager->SaveTestSettings();
    EXPECT_EQ(dialogs.asked.back().title, "Save your setting to *.ini file");
    // The suggested name is the remembered folder, then the type string, then the clock's date as
    // dd-mm-yyyy.
    EXPECT_EQ(dialogs.asked.back().path, folder.path() + "/other/Type0 31-12-2024");
    EXPECT_EQ(dialogs.asked.back().suffix, "ini");
    EXPECT_EQ(log->last(), "SaveSettings:" + dialogs.answer);
    // A file that does not exist yet is saved without the overwrite question.
    EXPECT_TRUE(prompts.questions.empty());

    // An existing file: only Yes overwrites; No keeps the remembered folder changed.
    QFile existing(folder.path() + "/exists.ini");
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    dialogs.answer = existing.fileName();
    log->clear();
    prompts.script(PromptButton::No);
    manager->SaveTestSettings();
    EXPECT_EQ(prompts.questions.back().text, "overwrite selected file?");
    EXPECT_EQ(joined(*log), "GetTestType");
    // After No, only the manager's GetTestType call is logged and nothing is saved, yet the
    // remembered folder has already moved to the existing file's folder.
    EXPECT_EQ(pathIni, folder.path() + "/");
    log->clear();
    prompts.script(PromptButton::Yes);
    manager->SaveTestSettings();
    const QStringList expected = {"GetTestType", "SaveSettings:" + existing.fileName()};
    EXPECT_EQ(joined(*log), joined(expected));
}

// The statistics take their standard from the live type's row, not from a curve.
TEST_F(ManagerFixture, StatisticsFollowTheStandardOfTheLiveType)
{
    // Each row pairs a type with the standard its table row gives. Type 13 has no row and no
    // window, so it yields None.
    const std::pair<TTestType, TStatsStandard> rows[] = {{kEN826, TStatsStandard::EN826},
                                                         {kTensileTest, TStatsStandard::ISO6892},
                                                         {kCompressionTest, TStatsStandard::None},
                                                         {kTAPPIT494, TStatsStandard::None},
                                                         {TTestType(13), TStatsStandard::None}};
    for (const auto& [type, standard] : rows) {
        manager->setTestType(type);
        EXPECT_EQ(manager->StatsStandard(), standard) << int(type);
    }
}
