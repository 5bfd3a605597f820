// Whole tests through the main window's commands against the simulated machine on a
// pseudo-terminal: Start, the streamed records into the live window's curve, the machine's
// end of test, the return of the cross-head, the automatic save on disk and the statistics
// file, for each way of returning, and the curve limit of a file.
#include "MainCommandsFixture.h"

#include "tools/simulator/SimulatorThread.h"

#include <QTest>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTimer>

using namespace maincommands;

namespace {

constexpr int LongWait = 120000;  // generous: sanitizer builds are slow
constexpr qint64 Records = 4000;

class MainCommandsCycle : public MainCommandsFixture {
protected:
    void SetUp() override
    {
        SimulatorOptions machine;
        machine.syntheticRecords = Records;
        // 40,000 records per second: the test lasts a tenth of a second, so the second
        // "R$" (one 20 ms tick after the first) reaches a running machine.
        machine.rate = 40000;
        sim = std::make_unique<SimulatorThread>(machine);
        ASSERT_TRUE(sim->start()) << qPrintable(sim->errorString());
        link.setUSBDeviceName(sim->slavePath());
        link.setUSBBoud(1562500);
        ASSERT_TRUE(link.USBOpen());
        QObject::connect(&syncTimer20, &QTimer::timeout, [this] { link.sync(); });
        syncTimer20.start(20);
        QObject::connect(&pollTimer, &QTimer::timeout, [this] { link.getCurrentStatus(); });
        pollTimer.start(250);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !link.Firmware().isEmpty(); }, LongWait));
        makeLiveWindow();

        options.setAutoSave(true);
        options.setShortXLSreport(1);
        options.setStatsFileFmt(1);
        link.OnEOT_Main = [this](TZPM_Machine* l) {
            commands->onEOT(l);
            ++ends;
        };
    }

    void TearDown() override
    {
        syncTimer20.stop();
        pollTimer.stop();
        link.USBClose();
        if (sim)
            sim->stop();
    }

    // Start through the command, then wait for the end of the test, for the machine to have
    // taken every command the end queued and for the cross-head to be back (the next Start is
    // refused before).
    void runOneTest()
    {
        const int before = ends;
        commands->StartExecute();
        ASSERT_EQ(link.MachineStatus(), TZPM_Machine::StatusRunning);
        ASSERT_TRUE(QTest::qWaitFor([&] { return ends > before; }, LongWait));
        ASSERT_TRUE(QTest::qWaitFor([&] { return link.PriorityQueue().empty() && link.NormalQueue().empty(); }, LongWait));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !link.Moving(); }, LongWait));
    }

    bool machineGot(const QString& command)
    {
        return QTest::qWaitFor([&] { return sim->simulator()->commandsReceived().contains(command); },
                         10000);
    }

    // The automatic save read back by a file manager of its own.
    int pointsInSavedFile(const QString& path, int curve)
    {
        TSeriesManagerExt other;
        TFileManager reader(&other, &prompts);
        reader.setFileFormatOption(1);
        reader.LoadFromFile(path);
        return curve < other.SeriesCount() ? other.getExtSeries(curve)->PointsCount() : -1;
    }

    void expectCurveSavedAndStatsWritten(int curves)
    {
        ASSERT_EQ(series.SeriesCount(), curves);
        const int points = series.getExtSeries(curves - 1)->PointsCount();
        EXPECT_GE(points, Records - 1);  // equal neighbours are dropped by the curve
        const QString saved = autoSave->LastCurvesFile();
        ASSERT_TRUE(QFileInfo::exists(saved)) << saved.toStdString();
        EXPECT_EQ(QFileInfo(saved).absolutePath(), dir.filePath("auto"));
        EXPECT_EQ(pointsInSavedFile(saved, curves - 1), points);
        EXPECT_EQ(stats.calls, curves);
        EXPECT_TRUE(QFileInfo(autoSave->FileName()).fileName().endsWith("_Stats.txt"));
        QFile statsFile(autoSave->FileName());
        ASSERT_TRUE(statsFile.open(QIODevice::ReadOnly));
        EXPECT_EQ(statsFile.readAll(), "stats " + QByteArray::number(curves));
    }

    std::unique_ptr<SimulatorThread> sim;
    QTimer syncTimer20;
    QTimer pollTimer;
    int ends = 0;
};

}  // namespace

TEST_F(MainCommandsCycle, ReturnAfterYesThenSaveAndStatistics)
{
    prompts.script(PromptButton::Yes);  // "Return machine cross-head to the start position?"
    runOneTest();
    ASSERT_EQ(prompts.questions.size(), 1u);
    EXPECT_EQ(prompts.questions[0].text, "Return machine cross-head to the start position?");
    EXPECT_TRUE(machineGot("J250"));
    EXPECT_TRUE(machineGot("E"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return std::abs(link.CurrentPosition()) < 1e-9; }, 10000));
    expectCurveSavedAndStatsWritten(1);
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(MainCommandsCycle, AutomaticHardwareReturnAsksNothing)
{
    options.setAutoreturn(true);
    runOneTest();
    EXPECT_TRUE(prompts.questions.empty());
    EXPECT_TRUE(machineGot("E"));
    expectCurveSavedAndStatsWritten(1);
}

TEST_F(MainCommandsCycle, SoftReturnMovesToZeroAfterYes)
{
    options.setSoftwareReturn(true);
    prompts.script(PromptButton::Yes);
    runOneTest();
    ASSERT_EQ(prompts.questions.size(), 1u);
    EXPECT_TRUE(machineGot("XA0"));
    EXPECT_FALSE(sim->simulator()->commandsReceived().contains("E"));
    expectCurveSavedAndStatsWritten(1);
}

TEST_F(MainCommandsCycle, SoftReturnDeclinedStaysPut)
{
    options.setSoftwareReturn(true);
    prompts.script(PromptButton::No);
    runOneTest();
    const QStringList got = sim->simulator()->commandsReceived();
    EXPECT_FALSE(got.contains("XA0"));
    EXPECT_FALSE(got.contains("E"));
    expectCurveSavedAndStatsWritten(1);
}

TEST_F(MainCommandsCycle, CurveLimitAsksToSaveThenRefusesTheNextStart)
{
    options.setAutoreturn(true);
    options.setMaxCurvesCount(2);
    runOneTest();
    EXPECT_FALSE(dialogs.contains("saveRequest"));
    runOneTest();
    EXPECT_EQ(dialogs.count("saveRequest"), 1);
    expectCurveSavedAndStatsWritten(2);

    commands->StartExecute();
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, "The maximum  number of results per file was reached!");
    EXPECT_EQ(link.MachineStatus(), TZPM_Machine::StatusIdle);
    EXPECT_EQ(series.SeriesCount(), 2);
}
