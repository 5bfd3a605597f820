// The whole main window against the simulated machine on a pseudo-terminal, through the real
// serial transport and the window's own timers: it goes online, follows the cross-head and the
// force while the machine moves, and goes offline when the machine drops the line.
#include "MainWindowFixture.h"

#include "model/ResourceStrings.h"
#include "tools/simulator/MachineSimulator.h"
#include "ui_Tmain.h"

#include <QTest>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QLocale>
#include <QSet>
#include <QTimer>
#include <QToolButton>

namespace {

constexpr int LongWait = 60000;  // generous: sanitizer builds are slow

using MainWindowEndToEnd = MainWindowFixture;

TEST_F(MainWindowEndToEnd, GoesOnlineFollowsTheMachineAndGoesOfflineWhenTheLineDrops)
{
    SimulatorOptions simOptions;
    simOptions.rate = 500;
    MachineSimulator sim(simOptions);
    ASSERT_TRUE(sim.start()) << sim.errorString().toStdString();

    QJsonObject keys;
    keys.insert(QStringLiteral("COM"), sim.slavePath());
    keys.insert(QStringLiteral("BAUD"), QStringLiteral("115200"));
    keys.insert(QStringLiteral("HWTIMER"), QStringLiteral("True"));
    writeOptions(keys);
    Tmain::Dependencies deps = dependencies();
    deps.transportFactory = nullptr;  // the real serial port
    window = std::make_unique<Tmain>(std::move(deps));
    Ui::Tmain& ui = *window->ui();

    // Online on the configured port; the machine was told the time-stamp mode.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->StatusPanelText(1).startsWith(rsOnline()); }, LongWait));
    EXPECT_EQ(window->StatusPanelText(1), rsOnline() + QStringLiteral(" (") + sim.slavePath() + QStringLiteral(")"));
    EXPECT_EQ(chooser.asked, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return sim.commandsReceived().contains(QStringLiteral("@1")); }, LongWait));

    // The jog button held: the move goes out on the line, and the status poll of the refresh
    // brings the new position (400 mm) to the indicator; released, the cross-head stops.
    const QString at400 = QLocale().toString(400.0, 'f', 3);
    QTest::mousePress(window->JogButton(true), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ui.eCurrentPosition->text().startsWith(at400); }, LongWait))
        << ui.eCurrentPosition->text().toStdString();
    QTest::mouseRelease(window->JogButton(true), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return sim.commandsReceived().contains(QStringLiteral("H")); }, LongWait));

    // A test: the machine streams its records, the indicators follow them.
    ASSERT_TRUE(window->MachineLink()->start());
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->StatusPanelText(1).startsWith(rsRunning()); }, LongWait));
    QSet<QString> forces, positions;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            forces.insert(ui.eCurrentForce->text());
            positions.insert(ui.eCurrentPosition->text());
            return forces.size() >= 4 && positions.size() >= 4;
        },
        LongWait))
        << forces.size() << " forces, " << positions.size() << " positions";
    EXPECT_GT(sim.recordsSent(), 0);

    // The machine drops the line: offline, the send timer stops, the user is told.
    sim.stop();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->StatusPanelText(1) == rsOffline(); }, LongWait));
    EXPECT_EQ(ui.eCurrentForce->text(), rsOffline());
    EXPECT_FALSE(window->SysTimer()->isActive());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !prompts.messages.empty(); }, LongWait));
    EXPECT_EQ(prompts.messages.front().title, QStringLiteral("Error"));
}

// The stop of a running test at shutdown reaches a real port: the port closes only once it
// has left.
TEST_F(MainWindowEndToEnd, ShutdownSendsStopThroughARealPort)
{
    SimulatorOptions simOptions;
    simOptions.rate = 200;
    MachineSimulator sim(simOptions);
    ASSERT_TRUE(sim.start()) << sim.errorString().toStdString();
    QJsonObject keys;
    keys.insert(QStringLiteral("COM"), sim.slavePath());
    keys.insert(QStringLiteral("BAUD"), QStringLiteral("115200"));
    writeOptions(keys);
    Tmain::Dependencies deps = dependencies();
    deps.transportFactory = nullptr;  // the real serial port
    window = std::make_unique<Tmain>(std::move(deps));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->StatusPanelText(1).startsWith(rsOnline()); }, LongWait));

    ASSERT_TRUE(window->MachineLink()->start());
    ASSERT_TRUE(QTest::qWaitFor([&] { return sim.isTestRunning() && sim.recordsSent() > 0; }, LongWait));
    window.reset();

    EXPECT_TRUE(QTest::qWaitFor([&] { return sim.commandsReceived().contains(QStringLiteral("H")); }, LongWait))
        << sim.commandsReceived().join(QLatin1Char(' ')).toStdString();
    EXPECT_FALSE(sim.isTestRunning());
}

}  // namespace
