#pragma once

// The program as a user gets it (the program set-up: main window, curve manager, options,
// machine link, test manager, file manager and the window of the stored test type) on a
// throw-away program folder with scripted questions: offline, or connected through a
// pseudo-terminal to the simulated machine on its own thread. The main window's own timers
// drive the link and the refresh.

#include "app/Localizer.h"
#include "app/TTestManager.h"
#include "files/TestDataFiles.h"
#include "app/Tmain.h"
#include "machine/IPortChooser.h"
#include "machine/TZPM_Machine.h"
#include "model/IAutoSave.h"
#include "model/TInfoCenter.h"
#include "model/TLineSeriesEXT.h"
#include "model/TSample.h"
#include "model/TSeriesManagerExt.h"
#include "model/UnitCaptions.h"
#include "platform/widgets/NumberEdit.h"
#include "program/ProgramSetup.h"
#include "support/S355CurveFile.h"
#include "support/ScriptedPrompts.h"
#include "testtypes/common/TTestWindowBase.h"
#include "testtypes/tensile/TTensileTestForm.h"
#include "tools/simulator/SimulatorThread.h"

#include <QTest>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>

// Counts the automatic saves the machine link runs after the window's end-of-test handler.
class CountingAutoSave : public IAutoSave {
public:
    void Save() override { ++saves; }
    int saves = 0;
};

// A port that cannot be opened is a failure of the test, not a question for a user.
class RefusingPortChooser : public IPortChooser {
public:
    int asked = 0;
    bool choose(QString&, qint32&) override
    {
        ++asked;
        return false;
    }
};

// Lets the timers run for a while where a test checks that something does NOT happen
// (no second save, no reopened port); every wait for something to happen is a qWaitFor.
inline void spinFor(int ms)
{
    (void)QTest::qWaitFor([] { return false; }, ms);
}

// Whether `wanted` appear in this order among the commands a machine received (each without
// its "$").
inline bool commandsInOrder(const QStringList& received, const QStringList& wanted)
{
    int next = 0;
    for (QString command : received) {
        if (command.endsWith(QLatin1Char('$')))
            command.chop(1);
        if (next < wanted.size() && command == wanted[next])
            ++next;
    }
    return next == wanted.size();
}

// The commands the simulated machine has received so far, in order.
inline QStringList commandsReceivedBy(SimulatorThread& sim)
{
    QStringList commands;
    sim.runOnSimulatorThread([&](MachineSimulator& m) { commands = m.commandsReceived(); });
    return commands;
}

// Writes <programFolder>/options/options.json with these keys (values as the file holds them).
inline bool writeProgramOptions(const QString& programFolder, const std::map<QString, QString>& keys)
{
    QJsonObject values;
    for (const auto& [key, value] : keys)
        values.insert(key, value);
    const QString folder = programFolder + QStringLiteral("/options");
    QDir().mkpath(folder);
    QFile file(folder + QStringLiteral("/options.json"));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QJsonObject root;
    root.insert(QStringLiteral("Options"), QJsonArray{values});
    return file.write(QJsonDocument(root).toJson()) > 0;
}

// Loads a saved test data file as the file manager does (with the link's unit system) and
// checks that it gives the curve back: the same points, the same sample block (its Color text
// carries the curve's colour in the file) and the same name. Answers the curve read; none
// when the file did not hold exactly one.
inline std::unique_ptr<TLineSeriesEXT> expectFileGivesBack(const QString& path, const TLineSeriesEXT& curve,
                                                           bool englishUnits = false)
{
    TestDataFiles::LoadOptions how;
    how.EnglishUnits = englishUnits;
    TestDataFiles::LoadResult loaded = TestDataFiles::LoadFromFile(path, how);
    EXPECT_TRUE(loaded.ok()) << loaded.ErrorMessage.toStdString();
    EXPECT_EQ(loaded.Curves.size(), 1u);
    if (loaded.Curves.size() != 1)
        return nullptr;
    std::unique_ptr<TLineSeriesEXT> back = std::move(loaded.Curves.front());
    EXPECT_EQ(back->PointsCount(), curve.PointsCount());
    int differing = 0;
    for (int i = 0; i < std::min(back->PointsCount(), curve.PointsCount()); ++i)
        if (!(back->getPoint(i) == curve.getPoint(i)))
            ++differing;
    EXPECT_EQ(differing, 0);
    TSampleInfos stored = back->InfoCenter()->Sample()->SampleInfos();
    TSampleInfos live = curve.InfoCenter()->Sample()->SampleInfos();
    stored.Color = live.Color = QString();
    EXPECT_TRUE(stored == live);
    EXPECT_EQ(back->SeriesName(), curve.SeriesName());
    return back;
}

class ProgramHarness {
public:
    static constexpr int LongWait = 120000;  // generous: sanitizer builds are slow

    ~ProgramHarness()
    {
        // The program (and its link) goes before the machine it talks to.
        program.reset();
        if (sim)
            sim->stop();
        ResetUnitCaptions();
    }

    // The options the program is started with: the simulated machine's port, the tensile
    // window, the return made without a question, no automatic save and no dialogs. Tests
    // change them before connect().
    std::map<QString, QString> options()
    {
        return {{"BAUD", "1562500"},        {"TESTTYPE", "0"},          {"AUTOSAVE", "False"},
                {"SAVE_MODE", "0"},         {"SHRTXLS", "0"},           {"PROMPT", "False"},
                {"StopDia", "False"},       {"AHWRETURN", "True"},      {"ASOFTRETURN", "False"},
                {"MaxCurvesCount", "0"},    {"BlockStartIfNotInStartPos", "False"},
                {"PathSeries", folder.path()}, {"PathINI", folder.path()}};
    }

    // Starts the simulated machine and the program connected to it; true once the machine
    // has identified itself.
    bool connect(const SimulatorOptions& simulator, std::map<QString, QString> keys = {})
    {
        sim = std::make_unique<SimulatorThread>(simulator);
        if (!sim->start())
            return false;
        if (keys.empty())
            keys = options();
        keys[QStringLiteral("COM")] = sim->slavePath();
        if (!writeProgramOptions(folder.path(), keys))
            return false;

        Tmain::Dependencies deps;
        deps.programFolder = folder.path();
        deps.prompts = &prompts;
        deps.portChooser = &chooser;
        deps.localizer = localizer;
        program = std::make_unique<ProgramSetup>(std::move(deps));
        // Probes on the program's own wiring: the main window's end-of-test handler still
        // runs; the link's automatic save (run only when a window routes the end of test to
        // itself) is counted instead.
        link().setAutoSave(&autoSave);
        auto mainHandler = link().OnEOT_Main;
        link().OnEOT_Main = [this, mainHandler](TZPM_Machine* l) {
            ++mainEndOfTest;
            if (mainHandler)
                mainHandler(l);
        };
        if (!link().USBActive())
            return false;
        return QTest::qWaitFor([this] { return !link().Firmware().isEmpty(); }, LongWait);
    }

    // The simulated machine playing the measured S355 curve Zx1 (gauge length 60 mm) at `rate`
    // records a second to the program started with the window of `type`; `changes` go over the
    // options first. False also when the curve is missing from tests/data.
    bool connectMeasured(TTestType type, const std::map<QString, QString>& changes = {}, double rate = 5000)
    {
        SimulatorOptions simulator;
        simulator.csvPath = testDataPath(QStringLiteral("tensile-s355/Zx1.csv"));
        simulator.rate = rate;
        std::map<QString, QString> keys = options();
        for (const auto& [key, value] : changes)
            keys[key] = value;
        keys[QStringLiteral("TESTTYPE")] = QString::number(int(type));
        if (simulator.csvPath.isEmpty()) {
            ADD_FAILURE() << "measured curves missing from tests/data";
            return false;
        }
        return connect(simulator, keys);
    }

    // The live window set up for the measured curve; true once the machine is idle again.
    bool setUpExample()
    {
        if (!testWindow())
            return false;
        testWindow()->SetUpExample(ExampleTest{});
        return QTest::qWaitFor([this] { return link().MachineStatus() == TZPM_Machine::StatusIdle; }, LongWait);
    }

    // Starts the program offline (no port is tried) on the options the folder holds; none: the
    // defaults, the tensile window. The link keeps the program's own automatic save.
    void startOffline()
    {
        Tmain::Dependencies deps;
        deps.programFolder = folder.path();
        deps.prompts = &prompts;
        deps.blockAutoConnect = true;
        deps.localizer = localizer;
        program = std::make_unique<ProgramSetup>(std::move(deps));
    }

    // The main window's 250 ms refresh, now.
    void refresh() { window().EnvTimerTimer(); }

    Tmain& window() const { return program->MainWindow(); }
    TZPM_Machine& link() const { return *window().MachineLink(); }
    TSeriesManagerExt& series() const { return *window().SeriesManager(); }
    TTestManager& manager() const { return *window().TestManager(); }
    TTestWindowBase* testWindow() const { return dynamic_cast<TTestWindowBase*>(manager().Test()); }

    QTemporaryDir folder;
    ScriptedPrompts prompts;
    RefusingPortChooser chooser;
    // The user-interface language; none: the program folder's own (empty) language folder.
    Localizer* localizer = nullptr;
    CountingAutoSave autoSave;
    std::unique_ptr<SimulatorThread> sim;
    std::unique_ptr<ProgramSetup> program;
    int mainEndOfTest = 0;
};

// The tensile window set up for one of the measured S355 curves: a custom area of s0 mm²,
// the 60 mm gauge length, limits far beyond the curve, the modulus between 0.02 % and
// 0.08 % of the extensometer.
inline void setUpS355TensileTest(TTensileTestForm& w, double s0, const QString& partNo)
{
    TSample& sample = *w.TestSample();
    sample.setEnglishUnits(false);
    sample.setSampleType(TSample::kCustomArea);
    sample.setArea(s0);
    sample.setLength(kS355GaugeLengthMm);
    w.FIFl->setText(QStringLiteral("200000"));
    w.FIWay->setText(QStringLiteral("1000"));
    w.fiScanX1->setText(QStringLiteral("0.02"));
    w.fiScanX2->setText(QStringLiteral("0.08"));
    w.cbUseExt->setChecked(true);
    w.EPartNo->setText(partNo);
}
