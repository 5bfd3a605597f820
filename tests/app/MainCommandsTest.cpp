// The main window's commands on an online link with a fake port: the bytes each command
// queues, the questions that guard them, the curve list commands and their refusals while a
// test runs, and the end-of-test handler's order and choices.
#include "MainCommandsFixture.h"

#include "files/TestDataFiles.h"

#include "model/ResourceStrings.h"
#include "model/TInfoCenter.h"
#include "model/TZTestingSettings.h"

#include "platform/widgets/PlotChartView.h"

#include <QFileInfo>

using namespace maincommands;

// Tests TMainCommands in two ways, both built on MainCommandsFixture. A parameterized suite
// replays the kCases table: each case sets options and scripted answers through `before`, runs one
// command, and compares the fixture's priority() and normal() queues and then the fake port's
// written bytes. The MainCommands fixture brings the window live and online in SetUp and runs
// whole tests by pushing records and the end-of-test frame into the fake port. It then checks
// prompts, dialogs, the log, the series manager and saved files. The type is declared ahead
// because CommandCase's `before` names it, while its own definition needs CommandCase as its
// parameter type.
class MainCommandBytes;

namespace {

// Joins with spaces so that a failed comparison prints readable commands; an empty list gives an
// empty string, which is what cases that expect nothing compare against.
std::string text(const QByteArrayList& list)
{
    return list.join(' ').toStdString();
}

// One row of the byte table; `before` may be nullptr and is then skipped, and `priority`/`normal`
// hold the expected queue contents in queue order.
struct CommandCase {
    const char* name;
    std::function<void(MainCommandBytes&)> before;  // options and scripted answers
    std::function<void(TMainCommands&)> run;
    QByteArrayList priority;
    QByteArrayList normal;
};

// Names the case in test listings (the default prints raw bytes, addresses included).
void PrintTo(const CommandCase& c, std::ostream* os) { *os << c.name; }

}  // namespace

// The case lambdas live outside any fixture, so this class gives them named access to the
// fixture's prompts, options and link.
class MainCommandBytes : public MainCommandsFixture, public ::testing::WithParamInterface<CommandCase> {
public:
    // Scripts the answer for the one question the command under test is expected to ask; it must
    // be set before the command runs.
    void yes() { prompts.script(PromptButton::Yes); }
    void no() { prompts.script(PromptButton::No); }
    TSoftwareOptions& Options() { return options; }
    TZPM_Machine& Link() { return link; }
};

namespace {

// Declined Home still queues J250$ but not E$, automatic return queues E$ without asking, and Help
// fills only the normal queue. Each name also becomes the test name, so it must be unique and made
// of letters, digits or underscores only.
const CommandCase kCases[] = {
    {"Home", [](MainCommandBytes& f) { f.yes(); }, [](TMainCommands& c) { c.HomeExecute(); },
     {"J250$", "E$"}, {}},
    {"HomeDeclined", [](MainCommandBytes& f) { f.no(); }, [](TMainCommands& c) { c.HomeExecute(); },
     {"J250$"}, {}},
    {"HomeAutomatic",
     [](MainCommandBytes& f) { f.Options().setAutoreturn(true); },
     [](TMainCommands& c) { c.HomeExecute(); }, {"J250$", "E$"}, {}},
    {"HomeSoftReturn",
     [](MainCommandBytes& f) {
         // With software return on and the cross-head reported at 12.5, the Yes answer queues XA0$
         // where plain Home queues E$.
         f.Options().setSoftwareReturn(true);
         f.Link().setCurrentPosition(12.5);
         f.yes();
     },
     [](TMainCommands& c) { c.HomeExecute(); }, {"J250$", "XA0$"}, {}},
    {"SetZero", nullptr, [](TMainCommands& c) { c.SetZeroExecute(); }, {"O$"}, {}},
    {"ResetLoadcellYes", [](MainCommandBytes& f) { f.yes(); },
     [](TMainCommands& c) { c.ResetLoadcell1Click(); }, {"O2$"}, {}},
    {"ResetLoadcellNo", [](MainCommandBytes& f) { f.no(); },
     [](TMainCommands& c) { c.ResetLoadcell1Click(); }, {}, {}},
    {"ResetPositionYes", [](MainCommandBytes& f) { f.yes(); },
     [](TMainCommands& c) { c.Resetposition1Click(); }, {"O1$"}, {}},
    {"ResetPositionNo", [](MainCommandBytes& f) { f.no(); },
     [](TMainCommands& c) { c.Resetposition1Click(); }, {}, {}},
    {"JogDown", nullptr, [](TMainCommands& c) { c.JogPress(TMainCommands::JogDirection::Down); },
     {"J250$", "X-400$"}, {}},
    {"JogUp", nullptr, [](TMainCommands& c) { c.JogPress(TMainCommands::JogDirection::Up); },
     {"J250$", "X400$"}, {}},
    {"JogPressAndRelease", nullptr,
     [](TMainCommands& c) {
         // A release after a press queues H$ and then J250$ again, after the press's own two
         // commands.
         c.JogPress(TMainCommands::JogDirection::Down);
         c.JogRelease();
     },
     {"J250$", "X-400$", "H$", "J250$"}, {}},
    {"JogReleasedTwice", nullptr,
     [](TMainCommands& c) {
         c.JogPress(TMainCommands::JogDirection::Up);
         c.JogRelease();
         c.JogRelease();  // focus lost after the button was released: nothing more
     },
     {"J250$", "X400$", "H$", "J250$"}, {}},
    {"ReleaseWithoutJog", nullptr, [](TMainCommands& c) { c.JogRelease(); }, {}, {}},
    {"Help", nullptr, [](TMainCommands& c) { c.HelpClick(); }, {}, {"T$", "N$", "T$"}},
    {"Start", nullptr, [](TMainCommands& c) { c.StartExecute(); },
     {"J250$", "V10$", "F200000$", "L1000$", "R$", "R$"}, {}},
};

}  // namespace

// Bytes must match both in which queue they land and in order; a command that queues nothing must
// leave both queues empty.
TEST_P(MainCommandBytes, QueuesItsCommands)
{
    const CommandCase& c = GetParam();
    makeLiveWindow();
    goOnline();
    // Options and scripted answers are applied only once the window is live and online, just
    // before the command.
    if (c.before)
        c.before(*this);
    c.run(*commands);
    // Queues are read before drain(), which sends their contents to the fake port.
    EXPECT_EQ(text(priority()), text(c.priority));
    EXPECT_EQ(text(normal()), text(c.normal));
    // The queued bytes reach the port in order, priority first.
    QByteArrayList all = c.priority;
    all += c.normal;
    drain();
    EXPECT_EQ(text(port->written), text(all));
}

// The name generator prints each instance as its case name instead of a parameter index.
INSTANTIATE_TEST_SUITE_P(Commands, MainCommandBytes, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<CommandCase>& info) {
                             return std::string(info.param.name);
                         });

namespace {

// A test run through the fake port: Start, n records, the machine's end of test.
class MainCommands : public MainCommandsFixture {
protected:
    // Every scenario starts live and online, so commands that need a connected machine run from
    // the first line.
    void SetUp() override
    {
        makeLiveWindow();
        goOnline();
    }

    // Fails unless Start really put the link into the running state; the queues are then emptied
    // so later checks see only what follows Start.
    void startTest()
    {
        commands->StartExecute();
        ASSERT_EQ(link.MachineStatus(), TZPM_Machine::StatusRunning);
        clearQueues();
    }
    // Pushes numbered records; for i = 2 the port receives "R10;0.5" followed by "\n\r", so record
    // i carries 5·i and 0.25·i.
    void stream(int records)
    {
        for (int i = 1; i <= records; ++i)
            port->push(QByteArray("R") + QByteArray::number(5.0 * i) + ';'
                       + QByteArray::number(0.25 * i) + "\n\r");
    }
    // Pushes byte 26 followed by a carriage return, the frame that ends the running test.
    void endTest() { port->push(QByteArray(1, char(26)) + '\r'); }
    // One whole test, its return question answered by `returnAnswer`.
    void runTest(int records, PromptButton returnAnswer = PromptButton::No)
    {
        startTest();
        stream(records);
        prompts.script(returnAnswer);
        endTest();
    }
    // Reads the file into a separate manager so that the test's own series stay untouched; gives
    // -1 unless the file yields exactly one curve.
    int pointsInFile(const QString& path)
    {
        TSeriesManagerExt other;
        TFileManager reader(&other, &prompts);
        reader.LoadFromFile(path);
        return other.SeriesCount() == 1 ? other.getExtSeries(0)->PointsCount() : -1;
    }
    QString notesOf(int index) const
    {
        return series.getExtSeries(index)->InfoCenter()->TestingSettings()->Notes();
    }
    // A 3-point curve written to a .bin file and loaded back through the command.
    void loadShortCurveFromFile()
    {
        TLineSeriesEXT* curve = addCurve("FromFile", 3);
        const QString path = dir.filePath("short.bin");
        ASSERT_TRUE(files.SaveAsBin(path, curve));
        series.DeleteAll();
        chosenFiles = {path};
        commands->LoadCurvesClick();
        ASSERT_EQ(series.SeriesCount(), 1);
    }
};

}  // namespace

TEST_F(MainCommands, ConnectAndDisconnectThroughThePortChooser)
{
    // Connecting through the chooser builds a new fake transport from this factory instead of
    // reusing the fixture's port.
    link.setTransportFactory([] { return std::make_unique<FakeTransport>(); });
    // A no-op handler, so that the check on OnCommError only shows that connecting hooked one up.
    commands->CommErrorHandler = [](TZPM_Machine*) {};

    portChoice = TMainCommands::PortChoice::Cancel;
    commands->StatusBarPanelClick(1);
    EXPECT_EQ(link.transport(), port);  // nothing changed
    EXPECT_TRUE(syncTimer.isEmpty());

    // The count is 1 from the cancelled click on panel 1; panel 0 opened no chooser.
    commands->StatusBarPanelClick(0);  // other panels do nothing
    EXPECT_EQ(dialogs.count("port"), 1);

    // Connecting starts the sync timer once and queues US-1$ with priority and N$, T$, @?$ as
    // normal commands.
    portChoice = TMainCommands::PortChoice::Connect;
    commands->StatusBarPanelClick(1);
    ASSERT_TRUE(link.USBActive());
    EXPECT_EQ(link.USBDeviceName(), "/dev/fake1");
    EXPECT_EQ(link.USBBoud(), 115200);
    EXPECT_TRUE(bool(link.OnCommError));
    EXPECT_EQ(syncTimer, QList<bool>{true});
    EXPECT_EQ(text(priority()), "US-1$");
    EXPECT_EQ(text(normal()), "N$ T$ @?$");

    // Disconnecting stops the timer, which appears as a second entry, false.
    portChoice = TMainCommands::PortChoice::Disconnect;
    commands->StatusBarPanelClick(1);
    EXPECT_FALSE(link.USBActive());
    EXPECT_EQ(link.MachineStatus(), TZPM_Machine::StatusOffline);
    EXPECT_EQ(syncTimer, (QList<bool>{true, false}));
}

TEST_F(MainCommands, StartStopsAtTheCurveLimit)
{
    // With three curves already present, a limit of 3 refuses Start with a message and sends
    // nothing to the machine.
    options.setMaxCurvesCount(3);
    for (int i = 0; i < 3; ++i)
        addCurve(QStringLiteral("C%1").arg(i), 10);
    commands->StartExecute();
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, "The maximum  number of results per file was reached!");
    EXPECT_FALSE(log->contains("StartTest"));
    EXPECT_TRUE(link.PriorityQueue().empty());

    // Once the limit is lifted, Start adds the running test's curve as a fourth series.
    options.setMaxCurvesCount(0);  // no limit
    commands->StartExecute();
    EXPECT_TRUE(log->contains("StartTest"));
    EXPECT_EQ(series.SeriesCount(), 4);
}

TEST_F(MainCommands, StartDialogCancelledStartsNothing)
{
    options.setShowPropmtAtStart(true);
    window->project.PartNo = QStringLiteral("original");
    // The fake start dialog returns Cancel, so neither the project record nor the machine may
    // change.
    startDialogOk = false;
    commands->StartExecute();
    EXPECT_EQ(dialogs, QStringList{"start"});
    EXPECT_FALSE(log->contains("StartTest"));
    EXPECT_FALSE(log->contains("SetProjectParameters"));
    EXPECT_EQ(window->project.PartNo, "original");
    EXPECT_EQ(link.MachineStatus(), TZPM_Machine::StatusIdle);
}

TEST_F(MainCommands, StartDialogOkHandsTheRecordOverThenStarts)
{
    PlotChartView chart;
    tests.setParentChart(&chart);  // the manager hands records over only with a chart
    options.setShowPropmtAtStart(true);
    // The fake start dialog accepts and edits PartNo; the record must reach the tests manager
    // before StartTest is logged.
    startDialogOk = true;
    commands->StartExecute();
    EXPECT_EQ(dialogs, QStringList{"start"});
    EXPECT_EQ(window->project.PartNo, "edited");
    const qsizetype handed = log->indexOf("SetProjectParameters");
    ASSERT_GE(handed, 0);
    EXPECT_GT(log->indexOf("StartTest"), handed);
    EXPECT_EQ(link.MachineStatus(), TZPM_Machine::StatusRunning);
}

// Refused commands must leave both the earlier curve and the running test's curve alone.
TEST_F(MainCommands, CommandsThatCouldLoseCurvesAreRefusedWhileATestRuns)
{
    addCurve("Old", 20);
    series.setSelectedIndex(0);
    startTest();
    // Index 0 is "Old" and index 1 is the running test's curve, so Delete selected would target
    // "Old".
    ASSERT_EQ(series.SeriesCount(), 2);
    series.setSelectedIndex(0);

    commands->LoadCurvesClick();
    commands->DeleteSelectedExecute();
    commands->DeleteAllCurvesExecute();
    // SelectTestType reports its refusal as false, and the test type stays tensile.
    EXPECT_FALSE(commands->SelectTestType(kCompressionTest));

    EXPECT_EQ(prompts.messages.size(), 4u);  // each refusal says why
    for (const auto& m : prompts.messages)
        EXPECT_TRUE(m.text.contains("while a test is running")) << m.text.toStdString();
    EXPECT_TRUE(prompts.questions.empty());
    EXPECT_TRUE(dialogs.isEmpty());  // no file chooser opened
    EXPECT_EQ(series.SeriesCount(), 2);
    EXPECT_EQ(tests.TestType(), kTensileTest);
    EXPECT_EQ(log->count("CloseTest"), 0);

    // Points keep landing in the running test's curve.
    stream(6);
    EXPECT_EQ(series.getExtSeries(1)->PointsCount(), 6);
    EXPECT_EQ(series.getExtSeries(0)->PointsCount(), 20);

    // Save to *.bin is refused silently.
    chosenSavePath = dir.filePath("x.bin");
    commands->SaveTobinfileClick();
    EXPECT_FALSE(QFileInfo::exists(chosenSavePath));
}

// Every command that would open a dialog or a question, and Home and the zeroing commands
// (which would move or zero the running machine), says why in a message that waits for nothing
// while a test runs: no dialog, no question, no pause, nothing queued for the machine.
TEST_F(MainCommands, CommandsWithADialogHomeAndZeroAreRefusedWhileATestRuns)
{
    addCurve("Old", 20);
    // Every hook is installed before Start because commands without their window are not offered
    // at all, so each refusal below comes from the running test and not from a missing window.
    for (auto* hook : {&commands->ShowOptionsDialog, &commands->OpenReportConfiguration, &commands->OpenXlsxReport,
                       &commands->OpenTextExport, &commands->ExportToExcel})
        *hook = [this] { dialogs.append("window"); };
    commands->ShowReport = [this](const QString&) { dialogs.append("report"); };
    commands->OpenCurveEditor = [this](TLineSeriesEXT*) { dialogs.append("editor"); };
    commands->OpenModulusEvaluation = [this](TLineSeriesEXT*, TTestType) { dialogs.append("modulus"); };
    startTest();
    series.setSelectedIndex(0);

    const std::pair<const char*, std::function<void()>> attempts[] = {
        {"Options", [&] { commands->OptionsClick(); }},
        {"About", [&] { commands->HelpClick(); }},
        {"Home", [&] { commands->HomeExecute(); }},
        {">0<", [&] { commands->SetZeroExecute(); }},
        {"Reset Loadcell", [&] { commands->ResetLoadcell1Click(); }},
        {"Reset Position", [&] { commands->Resetposition1Click(); }},
        {"Save testing settings", [&] { commands->SaveTestingSettingsExecute(); }},
        {"Load testing settings", [&] { commands->LoadTestingSettingsExecute(); }},
        {"Save file", [&] { commands->SaveSetExecute(); }},
        {"Properties", [&] { commands->Editseries1Click(); }},
        {"Rename", [&] { commands->mRenameSeriesClick(); }},
        {"Modulus", [&] { commands->Elasticmodulustool1Click(); }},
        {"Scaling", [&] { commands->Scalechart1Click(); }},
        {"Line thickness", [&] { commands->Lineweight1Click(); }},
        {"Report", [&] { commands->BReportClick(); }},
        {"Report configuration", [&] { commands->ReportConfigurationClick(); }},
        {"xlsx Report", [&] { commands->bReportXLSXClick(); }},
        {"Export to Text", [&] { commands->bExportToTxt2Click(); }},
        {"Export to Excel", [&] { commands->ExportToExcellExecute(); }},
        {"User Logo", [&] { commands->BUserLogoClick(); }},
        {"Port", [&] { commands->StatusBarPanelClick(1); }},
    };
    // SCOPED_TRACE tags any failure with the command's name, and the ASSERT stops at the first
    // command that gives no message or more than one.
    for (const auto& [name, attempt] : attempts) {
        SCOPED_TRACE(name);
        const std::size_t before = prompts.messages.size();
        attempt();
        ASSERT_EQ(prompts.messages.size(), before + 1);
        EXPECT_FALSE(prompts.messages.back().waited);
        EXPECT_TRUE(prompts.messages.back().text.contains("while a test is running"))
            << prompts.messages.back().text.toStdString();
    }
    EXPECT_TRUE(prompts.questions.empty());
    EXPECT_TRUE(dialogs.isEmpty()) << dialogs.join(' ').toStdString();
    EXPECT_TRUE(pauses.isEmpty());
    EXPECT_TRUE(priority().isEmpty()) << priority().join(' ').toStdString();
    EXPECT_TRUE(normal().isEmpty()) << normal().join(' ').toStdString();
    EXPECT_EQ(link.MachineStatus(), TZPM_Machine::StatusRunning);

    // Stop still reaches the live window.
    commands->StopExecute();
    EXPECT_EQ(log->count("StopTest"), 1);
}

TEST_F(MainCommands, DialogsAreRefusedWhileTheCrossHeadReturnsAndOpenOnceItHasArrived)
{
    commands->ShowOptionsDialog = [this] { dialogs.append("options"); };
    // The return is run after going online; with Yes scripted, returnTo0 asks its question and
    // sends the return, leaving the link moving but not running.
    goOnline();
    prompts.script(PromptButton::Yes);  // "Return machine cross-head to the start position?"
    link.returnTo0();
    drain();
    ASSERT_TRUE(link.Moving());
    ASSERT_NE(link.MachineStatus(), TZPM_Machine::StatusRunning);

    // On its way back: refused without waiting, in words that speak of the motion; Start
    // (its start dialog, its "max results" box) and "Save to *.bin" (its file chooser) too.
    options.setShowPropmtAtStart(true);
    addCurve("A", 10);
    series.setSelectedIndex(0);
    commands->OptionsClick();
    commands->SetZeroExecute();
    commands->StartExecute();
    commands->SaveTobinfileClick();
    ASSERT_EQ(prompts.messages.size(), 4u);
    for (const auto& message : prompts.messages) {
        EXPECT_FALSE(message.waited);
        EXPECT_TRUE(message.text.contains("while the machine moves")) << message.text.toStdString();
    }
    EXPECT_TRUE(dialogs.isEmpty()) << dialogs.join(' ').toStdString();
    // A refused command must not queue anything, so draining writes nothing.
    EXPECT_TRUE(drain().isEmpty());

    // A status asked after the return that no longer says running: the machine has arrived.
    link.getCurrentStatus();
    drain();
    port->push("S0\n\r");
    ASSERT_FALSE(link.Moving());
    commands->OptionsClick();
    EXPECT_EQ(dialogs, QStringList{"options"});
    // Options now opens its dialog without adding a message.
    EXPECT_EQ(prompts.messages.size(), 4u);
}

TEST_F(MainCommands, DeleteSelectedAsksWithTheCurveName)
{
    addCurve("Alpha", 10);
    addCurve("Beta", 10);
    series.setSelectedIndex(0);

    // Cancel counts as a refusal: the question is asked once and both curves stay.
    prompts.script(PromptButton::Cancel);
    commands->DeleteSelectedExecute();
    ASSERT_EQ(prompts.questions.size(), 1u);
    EXPECT_EQ(prompts.questions[0].title, "Warning");
    EXPECT_EQ(prompts.questions[0].text,
              "Delete selected curve (Alpha) ? This operation cannot be undone.");
    EXPECT_EQ(seriesNames(), (QStringList{"Alpha", "Beta"}));

    prompts.script(PromptButton::Ok);
    commands->DeleteSelectedExecute();
    EXPECT_EQ(seriesNames(), QStringList{"Beta"});

    // With no selection the command returns before asking, so the question count stays at 2.
    series.setSelectedIndex(-1);
    commands->DeleteSelectedExecute();  // nothing selected: no question
    EXPECT_EQ(prompts.questions.size(), 2u);
    EXPECT_EQ(files.CurvesCount(), 0);  // synced in every case: nothing saved yet
    EXPECT_EQ(files.NewCount(), 1);
}

TEST_F(MainCommands, DeleteAllAsksOnlyWithCurves)
{
    // With no curves there is nothing to lose, so no question is asked.
    commands->DeleteAllCurvesExecute();
    EXPECT_TRUE(prompts.questions.empty());

    addCurve("A", 10);
    addCurve("B", 10);
    prompts.script(PromptButton::No);
    commands->DeleteAllCurvesExecute();
    EXPECT_EQ(series.SeriesCount(), 2);
    prompts.script(PromptButton::Yes);
    commands->DeleteAllCurvesExecute();
    ASSERT_EQ(prompts.questions.size(), 2u);
    // Index 1 is the question of the second call, the one answered Yes.
    EXPECT_EQ(prompts.questions[1].text, "Delete all?");
    EXPECT_EQ(series.SeriesCount(), 0);
}

TEST_F(MainCommands, LoadingSeveralFilesKeepsTheirOrderAndFolder)
{
    const QString sub = dir.filePath("series");
    ASSERT_TRUE(QDir().mkpath(sub));
    QStringList paths;
    // Files are created in the order c, a, b, and the loaded list must keep that order rather than
    // sort them.
    for (const char* name : {"c", "a", "b"}) {
        TLineSeriesEXT* curve = addCurve(QString::fromLatin1(name), 8);
        paths << sub + "/" + name + ".bin";
        ASSERT_TRUE(files.SaveAsBin(paths.back(), curve));
    }
    series.DeleteAll();
    // With saving mode 0, the load records the chosen filter, index 1, as the file format in both
    // the file manager and the commands.
    options.setSavingMode(0);
    int cleared = 0;
    commands->ClearFileStatusLine = [&] { ++cleared; };

    chosenFiles = paths;
    chosenFilterIndex = 1;
    commands->LoadCurvesClick();
    EXPECT_EQ(openRequest.Title, "Load test data from *.set, *.bin, *.setx file");
    // The chooser opens in the earlier series folder; after the load the series path is the folder
    // the files came from.
    EXPECT_EQ(openRequest.Folder, dir.path());
    EXPECT_EQ(openRequest.Filters.size(), 2);
    ASSERT_EQ(series.SeriesCount(), 3);
    for (int i = 0; i < 3; ++i)  // a .bin curve is named after its file
        EXPECT_EQ(QFileInfo(series.getExtSeries(i)->SeriesName()).baseName(),
                  QFileInfo(paths[i]).baseName());
    EXPECT_EQ(options.PathSeries(), sub);
    EXPECT_EQ(cleared, 1);
    EXPECT_EQ(files.FileFormatOption(), 1);
    EXPECT_EQ(commands->FileFormatOption(), 1);
    // Loaded curves are none of this session's.
    EXPECT_FALSE(commands->isSessionCurve(series.getExtSeries(0)));

    // An empty choice stands for a cancelled chooser and must leave the list as it is.
    chosenFiles.clear();  // cancelled: nothing changes
    commands->LoadCurvesClick();
    EXPECT_EQ(series.SeriesCount(), 3);
}

TEST_F(MainCommands, ListTickSelectRenameAndLineThickness)
{
    addCurve("A", 10);
    addCurve("B", 10);
    // Unticking curve 0 leaves one active curve; selecting is a separate step from ticking.
    commands->SeriesList1CheckboxClick(0, false);
    EXPECT_EQ(series.ActiveSeriesCount(), 1);
    commands->SeriesList1SelectItem(1);
    EXPECT_EQ(series.SelectedIndex(), 1);

    prompts.scriptInput("Renamed");
    commands->mRenameSeriesClick();
    EXPECT_EQ(series.getExtSeries(1)->SeriesName(), "Renamed");

    // Rejected inputs include 12 and -1 as well as non-numbers and an empty string; each leaves
    // the weight at 1.
    for (const char* bad : {"12", "x", "", "-1"}) {
        prompts.scriptInput(bad);
        commands->Lineweight1Click();
        EXPECT_EQ(series.GetLineWeight(), 1) << bad;
    }
    // An accepted weight is applied to the chart and also stored in the options.
    prompts.scriptInput("4");
    commands->Lineweight1Click();
    EXPECT_EQ(series.GetLineWeight(), 4);
    EXPECT_EQ(options.LineThk(), 4);
}

TEST_F(MainCommands, MenusTickTheCurrentChoice)
{
    // A precision of -1 still ticks the first entry, 0.
    options.setForceValuePrecision(-1);
    EXPECT_EQ(commands->ForceMenuPopup(), 0);
    commands->ForceMenuChoose(3);
    EXPECT_EQ(options.ForceValuePrecision(), 3);
    options.setDiplacementMode(-1);
    EXPECT_EQ(commands->PositionMenuPopup(), 0);
    commands->PositionMenuChoose(1);
    EXPECT_EQ(commands->PositionMenuPopup(), 1);

    // The labels must match the menu titles exactly, trailing space included; -1 means that menu
    // ticks no entry.
    const QString tensile = "Tensile test", compression = "Compression test", bending = "Bending test ";
    const struct {
        TTestType type;
        int tensile, compression, bending;
    } rows[] = {{kTensileTest, 0, -1, -1}, {kTAPPIT494, 1, -1, -1}, {kEN826, -1, 1, -1},
                {kEN12089, -1, -1, 1},     {kISO178, -1, -1, 3},    {kFrictionTest, -1, -1, -1}};
    for (const auto& r : rows) {
        ASSERT_TRUE(commands->SelectTestType(r.type));
        EXPECT_EQ(tests.TestType(), r.type);
        EXPECT_EQ(commands->TestTypeMenuTick(tensile), r.tensile) << int(r.type);
        EXPECT_EQ(commands->TestTypeMenuTick(compression), r.compression) << int(r.type);
        EXPECT_EQ(commands->TestTypeMenuTick(bending), r.bending) << int(r.type);
    }
}

TEST_F(MainCommands, LaterWindowsAreNotOfferedUntilTheyExist)
{
    using C = TMainCommands::Command;
    // Without the hooks of their windows none of these commands is offered.
    for (C c : {C::Options, C::CurveProperties, C::ModulusEvaluation, C::ReportConfiguration,
                C::Report, C::XlsxReport, C::DocxReport, C::ExportToText, C::ExportToExcel})
        EXPECT_FALSE(commands->isAvailable(c)) << int(c);

    addCurve("A", 10);
    series.setSelectedIndex(0);
    TLineSeriesEXT* edited = nullptr;
    // Called before its hook exists, the command does nothing and opens no editor.
    commands->Editseries1Click();  // not offered: does nothing
    commands->OpenCurveEditor = [&](TLineSeriesEXT* c) { edited = c; };
    EXPECT_TRUE(commands->isAvailable(C::CurveProperties));
    commands->Editseries1Click();
    EXPECT_EQ(edited, series.getExtSeries(0));
    // Setting the xlsx hook does not make the docx report available.
    commands->OpenXlsxReport = [] {};
    EXPECT_FALSE(commands->isAvailable(C::DocxReport));
}

TEST_F(MainCommands, StopReportLanguageAndHelpReachTheirTargets)
{
    commands->StopExecute();
    commands->BReportClick();  // no report window yet: not offered, nothing printed
    EXPECT_FALSE(log->contains("PrintReport"));
    commands->ShowReport = [](const QString&) {};
    EXPECT_TRUE(commands->isAvailable(TMainCommands::Command::Report));
    commands->BReportClick();
    // Switching the language reloads the window and passes the code on to the tests manager.
    commands->swLang("de");
    EXPECT_TRUE(log->contains("StopTest"));
    EXPECT_TRUE(log->contains("PrintReport"));
    EXPECT_TRUE(log->contains("Reload"));
    EXPECT_EQ(tests.Lang(), "de");

    // Declined Home and then Help leave the pauses 100 and 300, in that order.
    prompts.script(PromptButton::No);
    commands->HomeExecute();
    commands->HelpClick();
    EXPECT_EQ(pauses, (QList<int>{100, 300}));
    EXPECT_TRUE(dialogs.contains("about"));

    // Print preview opens only when at least one curve is ticked, so the curve added next makes it
    // open once.
    commands->PrintChartExecute();  // no ticked curve: no preview
    addCurve("A", 10);
    commands->PrintChartExecute();
    EXPECT_EQ(dialogs.count("printPreview"), 1);
}

// --- end of test ------------------------------------------------------------------------------

TEST_F(MainCommands, EndOfTestRunsItsStepsInOrder)
{
    // A limit of 1 curve does not remove the curve of the test that just ended.
    options.setMaxCurvesCount(1);
    options.setShowStopDia(true);
    options.setAutoSave(true);
    options.setShortXLSreport(1);
    // The Yes answer to the return question queues J250$ and E$ while the test is being closed.
    runTest(12, PromptButton::Yes);

    EXPECT_EQ(link.MachineStatus(), TZPM_Machine::StatusIdle);
    ASSERT_EQ(prompts.questions.size(), 1u);
    EXPECT_EQ(prompts.questions[0].text, "Return machine cross-head to the start position?");
    EXPECT_EQ(text(priority()), "J250$ E$");
    // The save request and the comments are modal: they wait until the cross-head is back.
    EXPECT_TRUE(link.Moving());
    EXPECT_TRUE(dialogs.isEmpty()) << dialogs.join(' ').toStdString();
    drain();
    link.getCurrentStatus();
    drain();
    port->push("S2\n\r");
    EXPECT_TRUE(dialogs.isEmpty()) << dialogs.join(' ').toStdString();
    port->push("S0\n\r");
    EXPECT_FALSE(link.Moving());
    EXPECT_EQ(dialogs, (QStringList{"saveRequest", "comments"}));
    ASSERT_EQ(series.SeriesCount(), 1);
    EXPECT_EQ(series.getExtSeries(0)->PointsCount(), 12);
    // The fake comments dialog supplies these notes, and they must also be in the saved file.
    EXPECT_EQ(notesOf(0), "cracked at the grip");
    EXPECT_TRUE(QFileInfo::exists(autoSave->LastCurvesFile())) << autoSave->LastCurvesFile().toStdString();
    // Saved at the end of the test before anything was asked, and again with the comments.
    EXPECT_EQ(stats.calls, 2);
    const TestDataFiles::LoadResult file = TestDataFiles::LoadSetFile(autoSave->LastCurvesFile());
    ASSERT_EQ(file.Curves.size(), 1u);
    EXPECT_EQ(file.Curves[0]->InfoCenter()->TestingSettings()->Notes(), "cracked at the grip");
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(MainCommands, EndOfTestRemovesOnlyThisSessionsShortCurves)
{
    options.setShowStopDia(true);
    loadShortCurveFromFile();            // 3 points, from a file: stays
    const TLineSeriesEXT* fromFile = series.getExtSeries(0);
    runTest(4);                          // 4 points: removed, so no comments dialog
    ASSERT_EQ(series.SeriesCount(), 1);
    EXPECT_EQ(series.getExtSeries(0), fromFile);
    EXPECT_EQ(fromFile->PointsCount(), 3);
    EXPECT_FALSE(dialogs.contains("comments"));

    // A 9-point curve is long enough to stay and gets the comments; the earlier curve gets none.
    runTest(9);                          // kept; the comments go to it
    ASSERT_EQ(series.SeriesCount(), 2);
    EXPECT_EQ(series.getExtSeries(1)->PointsCount(), 9);
    EXPECT_EQ(notesOf(1), "cracked at the grip");
    EXPECT_EQ(notesOf(0), "");
    EXPECT_TRUE(commands->isSessionCurve(series.getExtSeries(1)));
    EXPECT_FALSE(commands->isSessionCurve(series.getExtSeries(0)));
}

// A second Start while the test runs starts nothing and changes nothing its end relies on:
// the comments go to the running test's curve, and a short one is still removed.
TEST_F(MainCommands, SecondStartKeepsTheRunningTest)
{
    options.setShowStopDia(true);
    startTest();
    // The second Start comes after three records and must neither log a second StartTest nor queue
    // anything.
    stream(3);
    commands->StartExecute();
    EXPECT_EQ(log->count("StartTest"), 1);
    EXPECT_TRUE(link.PriorityQueue().empty());
    stream(6);
    prompts.script(PromptButton::No);
    endTest();
    ASSERT_EQ(series.SeriesCount(), 1);
    EXPECT_EQ(dialogs, QStringList{"comments"});
    EXPECT_EQ(notesOf(0), "cracked at the grip");

    // Two records, as in the first test's short case, make the curve short enough to be removed at
    // the end.
    startTest();
    stream(2);
    commands->StartExecute();
    prompts.script(PromptButton::No);
    endTest();
    EXPECT_EQ(series.SeriesCount(), 1);  // the short curve of the second test went
}

TEST_F(MainCommands, CommentsNeverGoToAnOlderCurve)
{
    options.setShowStopDia(true);
    addCurve("Earlier", 30);
    // The removed 2-point curve was the one that ended, so no comments dialog opens and "Earlier"
    // keeps empty notes.
    runTest(2);  // too short: removed; "Earlier" is not the curve that ended
    EXPECT_EQ(seriesNames(), QStringList{"Earlier"});
    EXPECT_FALSE(dialogs.contains("comments"));
    EXPECT_EQ(notesOf(0), "");
}

TEST_F(MainCommands, SaveFailuresAreReportedAndTheStatisticsStillFollow)
{
    options.setAutoSave(true);
    options.setShortXLSreport(1);
    runTest(8);
    ASSERT_EQ(stats.calls, 1);
    const QString setFile = autoSave->LastCurvesFile();
    ASSERT_TRUE(QFileInfo::exists(setFile));
    // The session's file turned into a folder: the next save of the curves cannot replace it.
    ASSERT_TRUE(QFile::remove(setFile));
    ASSERT_TRUE(QDir().mkpath(setFile));
    stats.failWith = QStringLiteral("statistics refused");
    runTest(8);

    // The first message names the file that could not be written, and the statistics failure is
    // reported as its own message.
    EXPECT_EQ(stats.calls, 2);  // ran although the curves' save failed
    ASSERT_EQ(prompts.messages.size(), 2u);
    EXPECT_TRUE(prompts.messages[0].text.contains(QFileInfo(setFile).fileName()))
        << prompts.messages[0].text.toStdString();
    bool statsReported = false;
    for (const auto& m : prompts.messages)
        statsReported = statsReported || m.text == "statistics refused";
    EXPECT_TRUE(statsReported);
    EXPECT_EQ(series.SeriesCount(), 2);
}

TEST_F(MainCommands, NothingUnsavedMeansNoAutomaticSave)
{
    options.setAutoSave(true);
    options.setShortXLSreport(1);
    loadShortCurveFromFile();
    // The 3-point test curve is removed, so nothing unsaved remains and neither the curves nor the
    // statistics are saved.
    runTest(3);  // removed: only the saved file curve is left
    EXPECT_EQ(stats.calls, 0);
    EXPECT_TRUE(autoSave->LastCurvesFile().isEmpty());
}

TEST_F(MainCommands, ZeroingAsksItsQuestionAndSendsOnlyAfterYes)
{
    const struct {
        void (TMainCommands::*command)();
        const char* question;
        const char* sent;
    } rows[] = {{&TMainCommands::ResetLoadcell1Click, "Do you want to reset the Force value ONLY?", "O2$"},
                {&TMainCommands::Resetposition1Click, "Do you want to reset the Position value ONLY?", "O1$"}};
    // Each row is called twice through its member pointer: once answered No, which queues nothing,
    // and once answered Yes, which queues its command.
    for (const auto& r : rows) {
        prompts.questions.clear();
        prompts.script(PromptButton::No);
        (commands.get()->*r.command)();
        ASSERT_EQ(prompts.questions.size(), 1u);
        EXPECT_EQ(prompts.questions[0].text, r.question);
        EXPECT_TRUE(link.PriorityQueue().empty()) << r.sent;
        prompts.script(PromptButton::Yes);
        (commands.get()->*r.command)();
        EXPECT_EQ(text(priority()), r.sent);
        // The queues are emptied so that the next row's check sees only its own command.
        clearQueues();
    }
}

TEST_F(MainCommands, LosingFocusDuringATestNeverStopsIt)
{
    startTest();
    // A release with no jog moving must not queue H$, so the test keeps running through later
    // records.
    commands->JogRelease();  // the window lost focus; no jog was moving
    EXPECT_TRUE(link.PriorityQueue().empty());
    stream(6);
    EXPECT_EQ(link.MachineStatus(), TZPM_Machine::StatusRunning);
}

TEST_F(MainCommands, SaveSelectedCurveToBinAndUserLogo)
{
    addCurve("Alpha", 10);
    // With nothing selected, Save to *.bin opens no chooser.
    series.setSelectedIndex(-1);
    commands->SaveTobinfileClick();  // nothing selected: no chooser
    EXPECT_TRUE(dialogs.isEmpty());
    series.setSelectedIndex(0);
    chosenSavePath = dir.filePath("alpha.bin");
    commands->SaveTobinfileClick();
    ASSERT_TRUE(QFileInfo::exists(chosenSavePath));
    // The saved file must load back as a single curve with all 10 points.
    EXPECT_EQ(pointsInFile(chosenSavePath), 10);

    chosenFiles = {dir.filePath("logo.png")};
    commands->BUserLogoClick();
    EXPECT_EQ(options.UserLogoPath(), dir.filePath("logo.png"));
    // An empty choice stands for a cancelled chooser and keeps the logo path that was set before.
    chosenFiles.clear();  // cancelled: the logo stays
    commands->BUserLogoClick();
    EXPECT_EQ(options.UserLogoPath(), dir.filePath("logo.png"));
}
