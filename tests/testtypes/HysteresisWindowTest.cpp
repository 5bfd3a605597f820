// The hysteresis window on a machine link without a machine behind it: the set-points and
// the start as queued commands, the firmware condition of the hysteresis force, the data
// gate, progress and the settings file.
#include "machine/TZPM_Machine.h"
#include "model/TSeriesManagerExt.h"
#include "model/UnitCaptions.h"
#include "platform/IniFile.h"
#include "platform/widgets/NumberEdit.h"
#include "testtypes/TestTypes.h"
#include "testtypes/hysteresis/THys1TestForm.h"
#include "testtypes/WindowFixture.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace {

// Each test starts from the same set-points typed in the constructor; queuedBy and holds then look
// only at what one action adds to the link's priority queue.
class Hysteresis : public ::testing::Test, public WindowFixture<THys1TestForm> {
protected:
    // The expected commands below come from these texts. Speed 10 gives "V10$", F0 2 gives "P2$",
    // and hysteresis 5 gives "FH5$". Pause "2.9" and repetitions "10.6" go out whole, as "RH2
    // 10$".
    Hysteresis() : WindowFixture(kHys1Test)
    {
        window->FISpeed->setText("10");
        window->FIWay->setText("20");
        window->FIFl->setText("100");
        window->FIF0->setText("2");
        window->FHys->setText("5");
        window->FITime->setText("2.9");
        window->FICycle->setText("10.6");
    }
    // The queue length is noted before the action, and only entries past that point are returned,
    // so commands queued by the constructor or by earlier steps are not counted.
    std::vector<QByteArray> queuedBy(const std::function<void()>& action)
    {
        const std::size_t before = link.PriorityQueue().size();
        action();
        const auto& queue = link.PriorityQueue();
        return {queue.begin() + std::ptrdiff_t(before), queue.end()};
    }
    static bool holds(const std::vector<QByteArray>& commands, const QByteArray& command)
    {
        return std::find(commands.begin(), commands.end(), command) != commands.end();
    }
};

} // namespace

TEST_F(Hysteresis, HysteresisForceOnlyFromFirmware528)
{
    struct Case {
        const char* firmware;
        bool allowed;
    };
    // "Z5.28" and "Z5.3" are accepted. "Z5.27" is refused, and so is "5.28" without its leading
    // letter. Both the edit's enabled state and the sending of "FH5$" follow the same rule.
    for (const Case& c : {Case{"Z5.28", true}, Case{"Z5.3", true}, Case{"Z5.27", false}, Case{"5.28", false}}) {
        SCOPED_TRACE(c.firmware);
        link.setFirmware(c.firmware);
        // This runs after each setFirmware so that the window judges the new firmware before the
        // checks.
        window->UpdateTestSeq();
        EXPECT_EQ(window->FHys->isEnabled(), c.allowed);
        const auto sent = queuedBy([&] { window->SendParameters(); });
        EXPECT_EQ(holds(sent, "FH5$"), c.allowed);
    }
}

TEST_F(Hysteresis, StartSendsTheSignedSetPointsAndTheCyclicRun)
{
    link.setFirmware("Z5.28");
    window->UpdateTestSeq();
    window->CBCmp->setChecked(true);
    const auto sent = queuedBy([&] { window->StartTest(); });
    // With compression ticked, way, force and hysteresis force go out negative. "K0$" is queued
    // both before the set-points and right before the cyclic run "RH2 10$".
    const std::vector<QByteArray> expected{"K0$", "P2$", "J300$", "V10$", "L-20$", "F-100$", "FH-5$", "K0$", "RH2 10$"};
    EXPECT_EQ(sent, expected);
    EXPECT_EQ(series.SeriesCount(), 1);
    EXPECT_TRUE(window->DataGateOpen());

    // No second curve in a running test, none offline.
    window->StartTest();
    link.setMachineStatus(TZPM_Machine::StatusOffline);
    window->StartTest();
    EXPECT_EQ(series.SeriesCount(), 1);
}

TEST_F(Hysteresis, RoutesLikeTheTensileWindowAndClosesTheGateAtTheEnd)
{
    // The unit's end-of-test flag is off and the main one is on, as for the tensile window.
    EXPECT_FALSE(link.EOT_UnitFlag());
    EXPECT_TRUE(link.EOT_MainFlag());
    window->StartTest();
    ASSERT_TRUE(window->DataGateOpen());
    // Once the link has decoded this byte and UpdateTestSeq has run, the gate must be closed.
    link.decode("\x1a");
    window->UpdateTestSeq();
    EXPECT_FALSE(window->DataGateOpen());
}

// Records that come with the gate open but the curve deleted stop the machine once: one stop
// waits in the queue, not one per record; a record after it has left asks again. With the
// gate closed a record stops nothing.
TEST_F(Hysteresis, RecordsWithoutCurveQueueOneStopUntilItHasLeft)
{
    window->StartTest();
    drain();
    // Earlier writes are cleared so that only the stops sent after the curve is deleted are
    // compared.
    port->written.clear();
    series.DeleteAll();
    for (const char* record : {"R10;0.1;0.01\n", "R11;0.2;0.02\n", "R12;0.3;0.03\n"})
        link.decode(record);
    EXPECT_EQ(std::count(link.PriorityQueue().begin(), link.PriorityQueue().end(), QByteArray("H$")), 1);
    drain();
    EXPECT_EQ(port->written, QByteArrayList{"H$"});
    link.decode("R13;0.4;0.04\n");
    drain();
    EXPECT_EQ(port->written, (QByteArrayList{"H$", "H$"}));

    // After the end of the test and one tick the gate is closed, so the next record queues no
    // stop.
    endOfTest();
    tick();
    ASSERT_FALSE(window->DataGateOpen());
    link.decode("R14;0.5;0.05\n");
    EXPECT_FALSE(link.StopQueued());
}

TEST_F(Hysteresis, ProgressIsTheShareOfTheWayInEitherDirection)
{
    struct Case {
        double position;
        const char* way;
        int expected;
    };
    // The share is |position| / way × 100. Both +5 and -5 of 20 give 25. A way of 0 or a position
    // of 0 gives 0.
    for (const Case& c : {Case{-5, "20", 25}, Case{5, "20", 25}, Case{5, "0", 0}, Case{0, "20", 0}}) {
        link.setCurrentPosition(c.position);
        window->FIWay->setText(c.way);
        EXPECT_EQ(window->getProgressBarValue(), c.expected) << c.position << " " << c.way;
    }
}

TEST_F(Hysteresis, SettingsRoundTripWithItsOwnKeys)
{
    window->EPartNo->setText("P7");
    window->CBCmp->setChecked(true);
    // The pause is stored whole ("2" from "2.9"), while repetitions keep the typed "10.6".
    // Compression is read under the key "COMRESSION", and no DELTA key is written.
    const QString file = dir.path() + "/hys.ini";
    window->SaveSettings(file);
    const IniFile ini(file);
    EXPECT_EQ(ini.ReadString("TEST", "Time", ""), "2");
    EXPECT_EQ(ini.ReadString("TEST", "Cycle", ""), "10.6");
    EXPECT_EQ(ini.ReadString("TEST", "FORCEH", ""), "5");
    EXPECT_TRUE(ini.ReadBool("TEST", "COMRESSION", false));
    EXPECT_EQ(ini.ReadString("PROJECT", "PARTNO", ""), "P7");
    EXPECT_EQ(ini.ReadString("TEST", "DELTA", "none"), "none");

    window->EPartNo->setText("x");
    window->CBCmp->setChecked(false);
    window->LoadSettings(file);
    EXPECT_EQ(window->EPartNo->text(), "P7");
    EXPECT_TRUE(window->CBCmp->isChecked());
    EXPECT_EQ(window->FITime->text(), "2");
}

// Pause and repetitions are whole, non-negative and bounded: "99999999999" once went out as
// "RH0 -2147483648$", "-5" and "-3" as "RH-5 -3$".
TEST_F(Hysteresis, PauseAndRepetitionsAreRefusedOutsideTheirRange)
{
    for (const auto& [edit, typed] : std::vector<std::pair<NumberEdit*, QString>>{
             {window->FITime, "99999999999"}, {window->FICycle, "99999999999"}, {window->FITime, "-5"},
             {window->FICycle, "-3"}, {window->FICycle, "10000"}, {window->FITime, "11000001"}}) {
        SCOPED_TRACE(typed.toStdString());
        // The refusal message names the edit's label and its upper bound: 11000000 for the pause,
        // 9999 for repetitions.
        const QString message = type(edit, typed);
        EXPECT_TRUE(message.contains(edit->Label()->text())) << message.toStdString();
        EXPECT_TRUE(message.contains(edit == window->FITime ? "11000000" : "9999")) << message.toStdString();
    }
    // The refused entries left the fixture's values in place, so the start still sends pause 2 and
    // 10 repetitions.
    const auto sent = queuedBy([&] { window->StartTest(); });
    EXPECT_TRUE(holds(sent, "RH2 10$"));
    // The largest values still fit: the machine gets them whole.
    EXPECT_TRUE(type(window->FITime, "11000000").isEmpty());
    EXPECT_TRUE(type(window->FICycle, "9999").isEmpty());
    // SendParameters hands the edits' values to the link, which is where HysteresisPause and
    // HysteresisRepTimes are read back.
    window->SendParameters();
    EXPECT_EQ(link.HysteresisPause(), 11000000);
    EXPECT_EQ(link.HysteresisRepTimes(), 9999);
    // A damaged file gives the defaults, never a negative count.
    const QString file = dir.filePath("bad.ini");
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // One value is above the pause's bound and the other is negative; on load each falls back to
    // 0.
    out.write("[TEST]\r\nTime=99999999999\r\nCycle=-3\r\n");
    out.close();
    window->LoadSettings(file);
    EXPECT_EQ(window->FITime->text(), "0");
    EXPECT_EQ(window->FICycle->text(), "0");
}
