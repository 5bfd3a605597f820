// The main window's start-up and shutdown order, its two timers and what they show.
#include "MainWindowFixture.h"
#include "support/ErrorOutput.h"

#include "app/TAutoSaveFunction.h"
#include "app/TFileManager.h"
#include "app/TMainCommands.h"
#include "app/TTestManager.h"
#include "model/ResourceStrings.h"
#include "model/TLineSeriesEXT.h"
#include "model/TSeriesManagerExt.h"
#include "model/TTestPoint.h"
#include "model/UnitCaptions.h"
#include "platform/widgets/PlotChartView.h"
#include "ui_Tmain.h"

#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

using MainWindow = MainWindowFixture;

// --- creation -------------------------------------------------------------------------------

TEST_F(MainWindow, TheFirstTestWindowComesLastWithEveryOtherOptionAlreadyLoaded)
{
    writeOptions(keys({{"TESTTYPE", "4"}, {"V0", "450"}, {"AHWRETURN", "True"}, {"COM", "/dev/ttyUSB7"},
                       {"BAUD", "9600"}, {"BlockAutoConnect", "True"}, {"LineThickness", "3"}}));
    build();

    ASSERT_EQ(windows.size(), 1u);
    ProbeWindow& w = *windows.front();
    EXPECT_EQ(w.testType, QStringLiteral("Type4"));
    EXPECT_EQ(window->TestManager()->TestType(), kPeelingTest);
    // The window was handed a link that already held the stored jog speed and return flag.
    EXPECT_EQ(w.seenV0, 450);
    EXPECT_TRUE(w.seenAutoreturn);
    // Docked into the chart pager, drawing on the main chart.
    EXPECT_EQ(w.dockSite, window->ui()->PCChart);
    EXPECT_EQ(w.chart, static_cast<ChartView*>(window->ui()->mainChart1));
    EXPECT_EQ(window->SeriesManager()->GetLineWeight(), 3);
    EXPECT_EQ(link().USBDeviceName(), QStringLiteral("/dev/ttyUSB7"));
    EXPECT_EQ(link().USBBoud(), 9600);
    EXPECT_EQ(window->SeriesManager()->TestTypeSource(), window->TestManager());
}

TEST_F(MainWindow, BlockAutoConnectStartsOfflineWithTheSendTimerOff)
{
    writeOptions(keys({{"BlockAutoConnect", "True"}}));
    build();

    EXPECT_TRUE(transports.empty());  // no port was tried
    EXPECT_EQ(chooser.asked, 0);
    EXPECT_EQ(window->StatusPanelText(1), rsOffline());
    EXPECT_EQ(window->ui()->eCurrentForce->text(), rsOffline());
    EXPECT_EQ(window->ui()->eCurrentPosition->text(), rsOffline());
    EXPECT_FALSE(window->SysTimer()->isActive());
    EXPECT_TRUE(window->EnvTimer()->isActive());
    // A refresh keeps the offline indicators rather than showing a zero reading.
    window->EnvTimerTimer();
    EXPECT_EQ(window->ui()->eCurrentForce->text(), rsOffline());
}

TEST_F(MainWindow, TimersStartOnlyOnceTheWindowIsComplete)
{
    // The port does not open: the chooser comes up while the window is still being built.
    // Like a modal dialog it runs the event loop; nothing may tick meanwhile.
    portOpens = false;
    bool timersRan = false;
    chooser.whileShown = [&] {
        const qsizetype before = log->size();
        QCoreApplication::processEvents();
        for (qsizetype i = before; i < log->size(); ++i)
            if (log->at(i) == QStringLiteral("UpdateTestSeq") || log->at(i) == QStringLiteral("RedrawChart"))
                timersRan = true;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* m = qobject_cast<Tmain*>(w))
                timersRan = timersRan || m->SysTimer()->isActive() || m->EnvTimer()->isActive();
    };
    build();

    EXPECT_EQ(chooser.asked, 1);
    EXPECT_FALSE(timersRan);
    // The user gave up: offline, usable, and the refresh runs from now on.
    EXPECT_EQ(window->StatusPanelText(1), rsOffline());
    EXPECT_TRUE(window->EnvTimer()->isActive());
    EXPECT_TRUE(QTest::qWaitFor([&] { return log->contains(QStringLiteral("RedrawChart")); }, 5000));
}

// --- the 20 ms tick -------------------------------------------------------------------------

TEST_F(MainWindow, TheSendTickSendsAtMostOneCommandPriorityFirst)
{
    build();
    ASSERT_TRUE(link().USBActive());
    // Empty what the open queued.
    while (!link().PriorityQueue().empty() || !link().NormalQueue().empty())
        window->SysTimerTimer();
    written->clear();
    log->clear();

    link().SendCommand("N1$", 0);
    link().SendCommand("N2$", 0);
    link().SendCommand("P1$", 1);

    window->SysTimerTimer();
    EXPECT_EQ(*written, QByteArrayList{"P1$"});
    EXPECT_EQ(log->count(QStringLiteral("UpdateTestSeq")), 1);
    window->SysTimerTimer();
    window->SysTimerTimer();
    EXPECT_EQ(*written, (QByteArrayList{"P1$", "N1$", "N2$"}));
    EXPECT_EQ(log->count(QStringLiteral("UpdateTestSeq")), 3);

    // Offline and busy: nothing leaves and the test sequence does not advance.
    for (int status : {TZPM_Machine::StatusBusy, TZPM_Machine::StatusOffline}) {
        link().setMachineStatus(TZPM_Machine::StatusIdle);
        link().SendCommand("X1$", 1);
        link().setMachineStatus(status);
        written->clear();
        log->clear();
        window->SysTimerTimer();
        EXPECT_TRUE(written->isEmpty()) << status;
        EXPECT_FALSE(log->contains(QStringLiteral("UpdateTestSeq"))) << status;
    }
}

// --- the 250 ms refresh ---------------------------------------------------------------------

TEST_F(MainWindow, TheRefreshFillsIndicatorsPanelsMemoAndPolls)
{
    writeOptions(keys({{"COM", "/dev/ttyS3"}, {"DISP", "2"}}));
    build();
    SetUnitCaptions(false);
    ProbeWindow& w = *windows.back();
    w.parametersString = QStringLiteral("Speed 10 mm/min;Force limit 5 kN;");
    while (!link().PriorityQueue().empty() || !link().NormalQueue().empty())
        window->SysTimerTimer();
    link().setCurrentForce(1234.5678);
    link().setCurrentPosition(-12.34567);
    link().setExtValue(0.5);

    // A grouping locale: the indicators write numbers as every other read-out, ungrouped.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    window->EnvTimerTimer();
    EXPECT_EQ(window->ui()->eCurrentForce->text(), QStringLiteral("1234.568 N"));
    EXPECT_EQ(window->ui()->eCurrentPosition->text(), QStringLiteral("-12.346 mm"));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    window->EnvTimerTimer();
    EXPECT_EQ(window->ui()->eCurrentForce->text(), QStringLiteral("1234,568 N"));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    while (!link().PriorityQueue().empty() || !link().NormalQueue().empty())
        window->SysTimerTimer();
    window->EnvTimerTimer();

    EXPECT_EQ(window->StatusPanelText(1), QStringLiteral("ONLINE (/dev/ttyS3)"));
    EXPECT_EQ(window->StatusPanelText(6), QStringLiteral("42"));  // the window's progress
    EXPECT_EQ(window->StatusPanelText(11), QStringLiteral("[0:1]"));
    EXPECT_EQ(link().NormalQueue().at(0), QByteArray("S$A$"));
    EXPECT_EQ(link().NormalQueue().at(1), QByteArray("U$"));
    // One parameter per line; the blanks inside an item stay.
    EXPECT_EQ(window->ui()->Memo1->toPlainText(), QStringLiteral("Speed 10 mm/min\nForce limit 5 kN"));
    EXPECT_TRUE(window->windowTitle().startsWith(QStringLiteral("QUMBO-2024 ")));
    EXPECT_TRUE(window->windowTitle().endsWith(QStringLiteral(" build: 1.4.24.68 (03.2024) [default]")));
    EXPECT_TRUE(log->contains(QStringLiteral("RedrawChart")));
    EXPECT_FALSE(window->ui()->Label1->text().isEmpty());
    EXPECT_EQ(window->ui()->Label1->text(), window->FileManager()->ResultString());

    // "DISP" -1 is turned into 0 (one decimal); "SOURCE" 1 shows the extensometer.
    options().setForceValuePrecision(-1);
    options().setDiplacementMode(1);
    window->EnvTimerTimer();
    EXPECT_EQ(options().ForceValuePrecision(), 0);
    EXPECT_EQ(window->ui()->eCurrentForce->text(), QStringLiteral("1234.6 N"));
    EXPECT_EQ(window->ui()->eCurrentPosition->text(), QStringLiteral("0.50 mm"));
    QLocale::setDefault(previous);

    // Running and busy.
    link().setMachineStatus(TZPM_Machine::StatusRunning);
    EXPECT_EQ(window->StatusPanelText(1), QStringLiteral("RUNNING... (/dev/ttyS3)"));
    link().setMachineStatus(TZPM_Machine::StatusBusy);
    EXPECT_EQ(window->StatusPanelText(1), QStringLiteral(" (/dev/ttyS3)"));
}

TEST_F(MainWindow, PointsAndStatisticsFollowTheNewestCurve)
{
    writeOptions(keys({{"BlockAutoConnect", "True"}}));
    build();
    window->EnvTimerTimer();
    EXPECT_EQ(window->StatusPanelText(3), QStringLiteral("0"));   // no curve
    EXPECT_TRUE(window->ui()->VLE1->toPlainText().isEmpty());

    TSeriesManagerExt& series = *window->SeriesManager();
    // A grouping locale: the box writes numbers in general form, never "60,000".
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    series.CreateSeries(QStringLiteral("A"), 0);
    for (int i = 0; i < 7; ++i) {
        TTestPoint p;
        p.Force = i * 10000.0;
        p.Position = i * 0.5;
        series.LastExtSeries()->AddStoredPoint(p);
    }
    window->ui()->mainChart1->setLeftAxisTitle(QStringLiteral("Force [N]"));
    window->ui()->mainChart1->setBottomAxisTitle(QStringLiteral("Position [mm]"));
    // What a test window's RedrawChart does: draw the curve for the chart's axes.
    series.LastExtSeries()->RedrawXY(QStringLiteral("Position [mm]"), QStringLiteral("Force [N]"), false, false);
    series.setSelectedIndex(-1);
    windows.back()->statsText = QStringLiteral("\rRm = 1");
    window->EnvTimerTimer();

    EXPECT_EQ(window->StatusPanelText(3), QStringLiteral("7"));
    EXPECT_EQ(series.SelectedIndex(), 0);  // the newest curve got selected
    EXPECT_EQ(window->getUnitsFromChart(0), QStringLiteral("N"));
    EXPECT_EQ(window->getUnitsFromChart(1), QStringLiteral("mm"));
    const QStringList lines = window->ui()->VLE1->toPlainText().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 6);
    QLocale::setDefault(previous);
    EXPECT_EQ(lines[0], QStringLiteral("Max. = 60000N @3 mm"));
    EXPECT_TRUE(lines[4].startsWith(QStringLiteral("Mean = ")));
    EXPECT_TRUE(lines[4].endsWith(QStringLiteral("N")));
    EXPECT_EQ(lines[5], QStringLiteral("Rm = 1"));  // the live window's own lines appended
}

// After a switch of the test type the chart is empty: the count shown is 0, never the count
// of the curve the previous window left.
TEST_F(MainWindow, PointsShowZeroOnceATestTypeSwitchHasClearedTheCurves)
{
    writeOptions(keys({{"BlockAutoConnect", "True"}}));
    build();
    TSeriesManagerExt& series = *window->SeriesManager();
    series.CreateSeries(QStringLiteral("A"), 0);
    for (int i = 0; i < 47; ++i)
        series.LastExtSeries()->Add_FPT(i, 0.1 * i, 0.02 * i, 0, 0);
    window->EnvTimerTimer();
    EXPECT_EQ(window->StatusPanelText(3), QStringLiteral("47"));
    series.LastExtSeries()->setSaved(true);  // no question before the switch
    QTest::mouseClick(window->TestTypeButton(QStringLiteral("Compression test")), Qt::LeftButton);
    ASSERT_EQ(window->TestManager()->TestType(), kCompressionTest);
    ASSERT_EQ(series.SeriesCount(), 0);
    window->EnvTimerTimer();
    EXPECT_EQ(window->StatusPanelText(3), QStringLiteral("0"));
}

// Start while no machine is connected says so in the status line and starts nothing; with a
// machine online it starts the test without that note.
TEST_F(MainWindow, StartWhileOfflineSaysNoMachineIsConnected)
{
    writeOptions(keys({{"BlockAutoConnect", "True"}}));
    build();
    ASSERT_EQ(window->StatusPanelText(1), rsOffline());
    window->ui()->actionStart->trigger();
    EXPECT_FALSE(log->contains(QStringLiteral("StartTest")));
    EXPECT_TRUE(window->ui()->StatusBar->currentMessage().contains(QStringLiteral("No machine connected")))
        << window->ui()->StatusBar->currentMessage().toStdString();
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(MainWindow, StartWithTheMachineOnlineStartsWithoutTheOfflineNote)
{
    build();
    ASSERT_EQ(link().MachineStatus(), TZPM_Machine::StatusIdle);
    window->ui()->actionStart->trigger();
    EXPECT_TRUE(log->contains(QStringLiteral("StartTest")));
    EXPECT_FALSE(window->ui()->StatusBar->currentMessage().contains(QStringLiteral("No machine connected")));
}

// Once the machine went away the note names the port the program used.
TEST_F(MainWindow, StartAfterTheLineWasLostNamesThePort)
{
    build();
    transports.back()->fail(QStringLiteral("Resource temporarily unavailable"));
    QCoreApplication::processEvents();
    log->clear();
    window->ui()->actionStart->trigger();
    EXPECT_FALSE(log->contains(QStringLiteral("StartTest")));
    const QString note = window->ui()->StatusBar->currentMessage();
    EXPECT_TRUE(note.contains(QStringLiteral("No machine connected"))) << note.toStdString();
    EXPECT_TRUE(note.contains(link().USBDeviceName())) << note.toStdString();
}

TEST_F(MainWindow, TheStartGateOpensOnlyStrictlyInsideTheStartWindow)
{
    writeOptions(keys({{"BlockStartIfNotInStartPos", "True"}, {"StartPosWindow", "0.1"}}));
    build();
    for (auto [position, allowed] : {std::pair{0.05, true}, {-0.099, true}, {0.1, false}, {2.0, false}, {0.0, true}}) {
        link().setCurrentPosition(position);
        window->EnvTimerTimer();
        EXPECT_EQ(window->StartAllowed(), allowed) << position;
    }
}

// --- commands shown by option ---------------------------------------------------------------

TEST_F(MainWindow, TestTypeCommandsFollowTheirOptions)
{
    writeOptions(keys({{"EN826", "True"}, {"BlockAutoConnect", "True"}}));
    build();
    auto button = [&](const char* caption) { return window->TestTypeButton(QString::fromLatin1(caption)); };
    EXPECT_NE(button("Compression test")->menu(), nullptr);  // "Standard" and "EN826"
    EXPECT_EQ(button("Tensile test")->menu(), nullptr);
    EXPECT_EQ(button("Peel test")->menu(), nullptr);
    EXPECT_EQ(button("Bending test ")->menu(), nullptr);
    EXPECT_TRUE(button("Bending test ")->isHidden());
    EXPECT_TRUE(button("Friction test")->isHidden());
    EXPECT_TRUE(button("Peel test")->isHidden());
    EXPECT_FALSE(button("Tensile test")->isHidden());

    // Bending variants switched on are applied on the next call.
    for (const char* key : {"ISO5628", "EN12089", "BendUnits"})
        options().JSON().setParameterValue(QString::fromLatin1(key), QStringLiteral("True"));
    window->ApplyTestTypeOptions();
    EXPECT_NE(button("Bending test ")->menu(), nullptr);
    EXPECT_FALSE(button("Bending test ")->isHidden());
}

TEST_F(MainWindow, TheModulusToolIsOfferedForTheFourModulusTypesOnly)
{
    writeOptions(keys({{"BlockAutoConnect", "True"}}));
    build();
    for (auto [type, offered] : {std::pair{kTensileTest, true}, {kCompressionTest, false}, {kEN826, true},
                                 {kISO14125, true}, {kISO178, true}, {kBend1, false}, {kTAPPIT494, false}}) {
        ASSERT_TRUE(window->TestManager()->setTestType(type));
        EXPECT_EQ(window->ui()->actionElasticModulus->isVisible(), offered) << int(type);
    }
}

// --- connecting -----------------------------------------------------------------------------

TEST_F(MainWindow, EveryConnectTellsTheMachineTheTimeStampMode)
{
    writeOptions(keys({{"HWTIMER", "True"}}));
    portOpens = false;
    chooser.answer = true;  // the first open fails; the chooser's port opens
    chooser.pickName = QStringLiteral("/dev/ttyACM0");
    chooser.pickBaud = 115200;
    chooser.whileShown = [&] { portOpens = true; };
    build();

    ASSERT_TRUE(link().USBActive());
    EXPECT_TRUE(link().HWTimeStampActive());
    auto timeStampModeQueued = [&] {
        const auto& q = link().PriorityQueue();
        return std::count(q.begin(), q.end(), QByteArray("@1$"));
    };
    EXPECT_EQ(timeStampModeQueued(), 1);

    // A reconnect later (the machine was switched off in between) tells it again.
    link().USBClose();
    ASSERT_TRUE(link().USBOpen());
    EXPECT_EQ(timeStampModeQueued(), 2);
    window->SysTimerTimer();
    EXPECT_TRUE(written->contains("@1$"));
}

TEST_F(MainWindow, ACommunicationErrorStopsTheSendTimerAndTellsTheUser)
{
    build();
    ASSERT_TRUE(window->SysTimer()->isActive());
    transports.back()->fail(QStringLiteral("Resource temporarily unavailable"));
    EXPECT_FALSE(window->SysTimer()->isActive());
    EXPECT_EQ(window->StatusPanelText(1), rsOffline());
    QCoreApplication::processEvents();
    ASSERT_EQ(prompts.messages.size(), 1u);
    // In words, with the port: not the system's text for a hang-up.
    const QString text = prompts.messages[0].text;
    EXPECT_TRUE(text.contains(QStringLiteral("the line was closed or hung up"))) << text.toStdString();
    EXPECT_TRUE(text.contains(link().USBDeviceName())) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Resource temporarily unavailable"))) << text.toStdString();
}

// The status panel names the port actually open: one the chooser picked when the configured
// one failed, and the new one after a reconnect from the status bar.
TEST_F(MainWindow, TheStatusPanelShowsThePortActuallyOpen)
{
    writeOptions(keys({{"COM", ""}, {"BAUD", "9600"}}));
    Tmain::Dependencies deps = dependencies();
    int made = 0;
    deps.transportFactory = [this, &made]() -> std::unique_ptr<Transport> {
        auto t = std::make_unique<LoggedTransport>(written);
        t->openSucceeds = made++ > 0;  // the configured (empty) port does not open
        return t;
    };
    chooser.answer = true;
    chooser.pickName = QStringLiteral("/dev/ttyUSB0");
    chooser.pickBaud = 115200;
    window = std::make_unique<Tmain>(std::move(deps));
    ASSERT_EQ(chooser.asked, 1);
    EXPECT_EQ(window->StatusPanelText(1), rsOnline() + QStringLiteral(" (/dev/ttyUSB0)"));

    window->Commands()->ChoosePort = [](QString& name, qint32& baud) {
        name = QStringLiteral("/dev/ttyACM1");
        baud = 38400;
        return TMainCommands::PortChoice::Connect;
    };
    window->Commands()->StatusBarPanelClick(1);
    EXPECT_EQ(window->StatusPanelText(1), rsOnline() + QStringLiteral(" (/dev/ttyACM1)"));
    ASSERT_TRUE(link().start());
    EXPECT_EQ(window->StatusPanelText(1), rsRunning() + QStringLiteral(" (/dev/ttyACM1)"));
}

TEST_F(MainWindow, ClosingWithUnsavedCurvesAsksFirst)
{
    writeOptions(keys({{"BlockAutoConnect", "True"}}));
    build();
    window->show();
    EXPECT_TRUE(window->close());  // nothing unsaved: no question
    window->show();
    window->SeriesManager()->CreateSeries(QStringLiteral("A"), 0);
    prompts.script(PromptButton::Cancel);
    EXPECT_FALSE(window->close());
    EXPECT_EQ(prompts.questions.size(), 1u);
    prompts.script(PromptButton::Ok);
    EXPECT_TRUE(window->close());
}

// --- shutdown -------------------------------------------------------------------------------

TEST_F(MainWindow, ShutdownStopsARunningTestAtThePortAndStoresThePortInUse)
{
    writeOptions(keys({{"COM", "/dev/ttyS0"}, {"BAUD", "9600"}, {"TESTTYPE", "1"}}));
    build();
    ASSERT_TRUE(link().USBActive());
    ASSERT_TRUE(link().start());
    window->SysTimerTimer();  // the first "R$" leaves
    log->clear();
    written->clear();

    window.reset();

    // The stop reached the port although both timers were already off.
    EXPECT_EQ(*written, QByteArrayList{"H$"});
    // The live window saved its settings and closed with the test manager.
    EXPECT_EQ(log->join(QLatin1Char(' ')), QStringLiteral("SaveSettings: CloseTest destroyed:Type1"));
    EXPECT_EQ(storedOption(QStringLiteral("COM")), QStringLiteral("/dev/ttyS0"));
    EXPECT_EQ(storedOption(QStringLiteral("BAUD")), QStringLiteral("9600"));
    EXPECT_EQ(storedOption(QStringLiteral("TESTTYPE")), QStringLiteral("1"));
}

TEST_F(MainWindow, ShutdownWithoutAnOpenPortKeepsTheConfiguredPort)
{
    for (bool blocked : {true, false}) {
        writeOptions(keys({{"COM", "/dev/ttyUSB4"}, {"BAUD", "38400"}, {"BlockAutoConnect", blocked ? "True" : "False"}}));
        portOpens = false;  // when tried, the open fails and the chooser is cancelled
        build();
        ASSERT_FALSE(link().USBActive());
        written->clear();
        window.reset();
        EXPECT_TRUE(written->isEmpty());
        EXPECT_EQ(storedOption(QStringLiteral("COM")), QStringLiteral("/dev/ttyUSB4")) << blocked;
        EXPECT_EQ(storedOption(QStringLiteral("BAUD")), QStringLiteral("38400")) << blocked;
    }
}

// A quit signal while the automatic save cannot write: the machine is stopped, the failure
// goes to the error output, no box waits for an answer, and the window closes.
TEST_F(MainWindow, AQuitSignalWhileTheAutomaticSaveFailsShowsNoBoxAndCloses)
{
    QJsonObject o = keys({{"COM", "/dev/ttyS0"}, {"AUTOSAVE", "True"}, {"SAVE_MODE", "0"},
                          {"SHRTXLS", "1"}, {"StatsFileFmt", "1"}});
    o.insert(QStringLiteral("AUTOSAVE_FOLDER"), folder.path() + QStringLiteral("/auto"));
    writeOptions(o);
    build();
    window->show();
    ASSERT_TRUE(link().start());
    window->SeriesManager()->CreateSeries(QStringLiteral("P-1"), 0);
    for (int i = 0; i < 6; ++i)
        window->SeriesManager()->LastExtSeries()->Add_FPT(10.0 * i, 0.5 * i, 0.02 * i, 0, 0);
    auto* save = dynamic_cast<TAutoSaveFunction*>(window->SeriesManager()->AutoSave());
    ASSERT_NE(save, nullptr);
    save->WriteSet = [](const QString& path) { return QStringLiteral("cannot write ") + path; };
    written->clear();

    {
        ErrorOutput capture;
        window->QuitWithoutQuestions();
    }
    const QStringList& errors = ErrorOutput::lines();

    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_TRUE(prompts.questions.empty());
    EXPECT_TRUE(written->contains("H$"));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].startsWith(QStringLiteral("cannot write ") + folder.path() + QStringLiteral("/auto/")))
        << errors[0].toStdString();
}

// The program ends through exit() (its display lost) during a test: the stop leaves first, then
// the curve is saved, and nothing else happens: no box, no window
// closed (the display is gone). Idle, or after a quit signal that saved already, nothing at all.
TEST_F(MainWindow, AnExitDuringATestStopsTheMachineAndThenSavesOnlyThen)
{
    enum class Before { Test, NoTest, QuitSignal };
    for (Before before : {Before::Test, Before::NoTest, Before::QuitSignal}) {
        SCOPED_TRACE(int(before));
        QJsonObject o = keys({{"COM", "/dev/ttyS0"}, {"AUTOSAVE", "True"}, {"SAVE_MODE", "0"}});
        o.insert(QStringLiteral("AUTOSAVE_FOLDER"), folder.path() + QStringLiteral("/auto"));
        writeOptions(o);
        build();
        window->show();
        window->SeriesManager()->CreateSeries(QStringLiteral("P-1"), 0);
        for (int i = 0; i < 6; ++i)
            window->SeriesManager()->LastExtSeries()->Add_FPT(10.0 * i, 0.5 * i, 0.02 * i, 0, 0);
        if (before != Before::NoTest) {
            ASSERT_TRUE(link().start());
        }
        if (before == Before::QuitSignal)
            window->QuitWithoutQuestions();
        auto* save = dynamic_cast<TAutoSaveFunction*>(window->SeriesManager()->AutoSave());
        ASSERT_NE(save, nullptr);
        QStringList saves;
        const auto writeSet = save->WriteSet;
        save->WriteSet = [&](const QString& path) {
            saves << (written->contains("H$") ? QStringLiteral("after the stop") : QStringLiteral("before the stop"));
            return writeSet(path);
        };
        written->clear();
        const bool visible = window->isVisible();

        window->KeepRunningTestAtExit();
        window->KeepRunningTestAtExit();  // once only

        EXPECT_TRUE(prompts.messages.empty());
        EXPECT_TRUE(prompts.questions.empty());
        EXPECT_EQ(window->isVisible(), visible);
        if (before == Before::Test) {
            EXPECT_EQ(saves, QStringList{QStringLiteral("after the stop")});
            EXPECT_EQ(written->count("H$"), 1);
            EXPECT_FALSE(link().TestInProgress());
            EXPECT_TRUE(QFileInfo::exists(save->LastCurvesFile()));
        } else {
            EXPECT_TRUE(saves.isEmpty());
            EXPECT_TRUE(written->isEmpty()) << written->join(' ').toStdString();
        }
        window.reset();
        QDir(folder.path() + QStringLiteral("/auto")).removeRecursively();
    }
}

}  // namespace
