#pragma once

// The program-wide objects wired as the main window wires them, around one TMainCommands:
// a machine link online on a fake transport (or on the simulator), the test manager with a
// small live test window that makes a curve at each start and appends the streamed points,
// the real file manager, options in a temporary folder and the automatic save with a
// statistics writer of the tests' own. Every dialog hook answers from the fixture.

#include "app/FileManagerShell.h"
#include "app/IFileManager.h"
#include "app/IStatsFileWriter.h"
#include "app/TAutoSaveFunction.h"
#include "app/TFileManager.h"
#include "app/TMainCommands.h"
#include "app/TSoftwareOptions.h"
#include "app/TTestManager.h"
#include "testtypes/TestTypes.h"
#include "machine/TZPM_Machine.h"
#include "model/TLineSeriesEXT.h"
#include "model/TSeriesManagerExt.h"

#include "support/FakeTestWindow.h"
#include "support/FakeTransport.h"
#include "support/ScriptedPrompts.h"

#include <QByteArrayList>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace maincommands {

using FileManagerBridge = FileManagerShell;

// Writes a small statistics file and counts its calls; failWith makes it fail.
class StatsWriter : public IStatsFileWriter {
public:
    int calls = 0;
    QString failWith;
    QString write(const QString& fileName)
    {
        ++calls;
        if (!failWith.isEmpty())
            return failWith;
        QFile file(fileName);
        if (!file.open(QIODevice::WriteOnly))
            return QStringLiteral("cannot write ") + fileName;
        file.write("stats " + QByteArray::number(calls));
        return QString();
    }
    QString ExportStatsToXlsx(const QString& f, bool) override { return write(f); }
    QString ExportStatsToTxt(const QString& f, bool) override { return write(f); }
    QString ExportStatsToCsv(const QString& f, bool) override { return write(f); }
};

// A live test window: a new curve at each start, the set-points and the start of the machine,
// and every streamed record appended to the newest curve.
class LiveTestWindow : public FakeTestWindow {
public:
    LiveTestWindow(Log log, TSeriesManagerExt& series) : FakeTestWindow(std::move(log)), FSeries(series) {}

    void StartTest() override
    {
        FakeTestWindow::StartTest();
        if (!machine || machine->MachineStatus() != TZPM_Machine::StatusIdle)
            return;
        FSeries.CreateSeries(QStringLiteral("Test %1").arg(++FStarted), 0);
        machine->SendSpeed(10);
        machine->SendForce(200000);  // beyond the simulated curve: the whole curve plays
        machine->SendWay(1000);
        machine->TimerStart();
        machine->start();
    }
    void setZPMmachine(TZPM_Machine* m) override
    {
        FakeTestWindow::setZPMmachine(m);
        if (m)
            m->OnTestDataReady = [this](TZPM_Machine* link) {
                if (TLineSeriesEXT* curve = FSeries.LastExtSeries())
                    curve->Add_FPT(link->TestForce(), link->TestPosition(), link->Timer(), 0,
                                   link->ExtValue());
            };
    }
    void CloseTest() override
    {
        if (machine)
            machine->OnTestDataReady = nullptr;
        FakeTestWindow::CloseTest();
    }

private:
    TSeriesManagerExt& FSeries;
    int FStarted = 0;
};

class MainCommandsFixture : public ::testing::Test {
protected:
    MainCommandsFixture()
        : options(dir.filePath("options"), dir.path()), tests(prompts, dir.path()),
          files(&series, &prompts), bridge(files)
    {
        options.setMachineLink(&link);
        options.setV0(250);
        options.setAutosaveFolder(dir.filePath("auto"));
        options.setPathSeries(dir.path());
        link.setPrompts(&prompts);
        files.setOptions(&options);
        files.setMachineLink(&link);

        auto save = std::make_unique<TAutoSaveFunction>(&options, &files, &prompts);
        autoSave = save.get();
        autoSave->setSessionIdSource([this] { return tests.SessionId(); });
        autoSave->setStatsWriter(&stats);
        series.setAutoSave(std::move(save));
        series.setTestTypeSource(&tests);

        tests.setFactory([this](TTestType) -> ITest* {
            window = new LiveTestWindow(log, series);
            return window;
        });
        tests.setTestTypes(&testTypes);
        tests.setFileManager(&bridge);
        tests.setSeriesManager(&series);
        tests.setZPMmachine(&link);

        commands = std::make_unique<TMainCommands>(link, tests, series, files, options, prompts);
        link.setEOT_MainFlag(true);
        link.OnEOT_Main = [this](TZPM_Machine* l) { commands->onEOT(l); };
        // As the main window does (it waits for the event loop first): what waited for the
        // end of the cross-head's return is asked once the link no longer moves.
        link.OnMotionChange = [this](TZPM_Machine*) { commands->QuestionsAfterTheReturn(); };
        answerDialogsHeadlessly();
    }

    // Every hook answers from the fixture and records that it ran.
    void answerDialogsHeadlessly()
    {
        commands->Pause = [this](int ms) { pauses.append(ms); };
        commands->ShowStartDialog = [this](TProjectSettings& record) {
            dialogs.append("start");
            if (!startDialogOk)
                return false;
            record.PartNo = QStringLiteral("edited");
            return true;
        };
        commands->ShowSaveRequest = [this] { dialogs.append("saveRequest"); };
        commands->ShowComments = [this](QString& text) {
            dialogs.append("comments");
            text = commentText;
            return true;
        };
        commands->ChooseCurveFiles = [this](const TMainCommands::OpenCurvesRequest& r, int& index) {
            dialogs.append("openCurves");
            openRequest = r;
            index = chosenFilterIndex;
            return chosenFiles;
        };
        commands->ChooseSaveFile = [this](const QString&, const QString&, const QString&,
                                          const QString&) {
            dialogs.append("saveFile");
            return chosenSavePath;
        };
        commands->ChooseOpenFile = [this](const QString&, const QString&, const QString&) {
            dialogs.append("openFile");
            return chosenFiles.value(0);
        };
        commands->ChoosePort = [this](QString& dev, qint32& baud) {
            dialogs.append("port");
            if (portChoice == TMainCommands::PortChoice::Connect) {
                dev = QStringLiteral("/dev/fake1");
                baud = 115200;
            }
            return portChoice;
        };
        commands->ShowAbout = [this] { dialogs.append("about"); };
        commands->ShowScaleDialog = [this] { dialogs.append("scale"); };
        commands->ShowChartPrintPreview = [this] { dialogs.append("printPreview"); };
        commands->SetSyncTimerEnabled = [this](bool on) { syncTimer.append(on); };
    }

    // The link online on a fake port, queues empty.
    void goOnline()
    {
        auto t = makeOpenFakeTransport();
        port = t.get();
        link.setTransport(std::move(t));
        link.setMachineStatus(TZPM_Machine::StatusIdle);
    }

    // The live window of the tensile type.
    void makeLiveWindow() { ASSERT_TRUE(tests.setTestType(kTensileTest)); }

    // A curve with n points, appended as a reader or a test would leave it.
    TLineSeriesEXT* addCurve(const QString& name, int points, bool saved = false)
    {
        series.CreateSeries(name, 0);
        TLineSeriesEXT* curve = series.LastExtSeries();
        for (int i = 0; i < points; ++i)
            curve->Add_FPT(10.0 * (i + 1), 0.5 * (i + 1), 0.1 * i, 0, 0);
        curve->setSaved(saved);
        return curve;
    }

    // Both queues drained, as the 20 ms timer would send them.
    QByteArrayList drain()
    {
        QByteArrayList out(link.PriorityQueue().begin(), link.PriorityQueue().end());
        out += QByteArrayList(link.NormalQueue().begin(), link.NormalQueue().end());
        while (!link.PriorityQueue().empty() || !link.NormalQueue().empty())
            link.sync();
        return out;
    }
    QByteArrayList priority() const { return {link.PriorityQueue().begin(), link.PriorityQueue().end()}; }
    QByteArrayList normal() const { return {link.NormalQueue().begin(), link.NormalQueue().end()}; }
    void clearQueues() { drain(); }

    QStringList seriesNames() const
    {
        QStringList names;
        for (int i = 0; i < series.SeriesCount(); ++i)
            names << series.getExtSeries(i)->SeriesName();
        return names;
    }

    QTemporaryDir dir;
    ScriptedPrompts prompts;
    TSeriesManagerExt series;
    TSoftwareOptions options;
    TZPM_Machine link;
    FakeTransport* port = nullptr;
    TestTypeTable testTypes = BuildTestTypeTable();
    TTestManager tests;
    TFileManager files;
    FileManagerBridge bridge;
    StatsWriter stats;
    TAutoSaveFunction* autoSave = nullptr;
    FakeTestWindow::Log log = std::make_shared<QStringList>();
    LiveTestWindow* window = nullptr;
    std::unique_ptr<TMainCommands> commands;

    // What the hooks answer and what ran.
    QStringList dialogs;
    QList<int> pauses;
    QList<bool> syncTimer;
    bool startDialogOk = true;
    QString commentText = QStringLiteral("cracked at the grip");
    QStringList chosenFiles;
    int chosenFilterIndex = 1;
    QString chosenSavePath;
    TMainCommands::OpenCurvesRequest openRequest;
    TMainCommands::PortChoice portChoice = TMainCommands::PortChoice::Cancel;
};

}  // namespace maincommands
