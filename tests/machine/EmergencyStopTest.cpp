// The guarded link's port and motion as the handlers of a fatal end see them: what the
// emergency stop writes to the port's descriptor after each step of a session.
#include "MachineFixture.h"

#include "machine/EmergencyStop.h"

#include <fcntl.h>
#include <functional>
#include <unistd.h>

namespace {

class EmergencyStopTest : public MachineTest {
protected:
    void SetUp() override
    {
        ASSERT_EQ(::pipe2(pipeFds, O_NONBLOCK | O_CLOEXEC), 0);
        port->descriptor = pipeFds[1];
        link.setEmergencyStopGuard(true);
    }
    void TearDown() override
    {
        link.setEmergencyStopGuard(false);
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
    }
    // Every queued command written, as the 20 ms tick writes them.
    void sendAll()
    {
        while (!link.PriorityQueue().empty() || !link.NormalQueue().empty())
            link.sync();
    }
    // What the emergency stop writes now.
    QByteArray emergency()
    {
        EmergencyStop::stopIfMoving();
        QByteArray bytes;
        char buffer[64];
        ssize_t n = 0;
        while ((n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0)
            bytes.append(buffer, n);
        return bytes;
    }

    int pipeFds[2] = {-1, -1};
};

TEST_F(EmergencyStopTest, GoesOutOnlyWhileTheMachineMoves)
{
    struct Step {
        const char* what;
        std::function<void()> act;
        bool moving;
    };
    link.setAutoreturn(true);
    const Step steps[] = {
        {"idle after the open", [] {}, false},
        {"the start written", [&] { link.start(); sendAll(); }, true},
        {"test records", [&] { port->push("R12.5;0.3\n\r"); }, true},
        {"the machine's end of test", [&] { port->push("\x1a\r"); }, false},
        {"the return written", [&] { link.returnTo0(); sendAll(); }, true},
        {"a status asked after it, still running", [&] { link.getCurrentStatus(); sendAll(); port->push("S2\n\r"); }, true},
        {"a status that no longer runs", [&] { port->push("S0\n\r"); }, false},
        {"a jog written", [&] { link.Jog(true); sendAll(); }, true},
        {"a status answered to a poll from before the jog", [&] { port->push("S0\n\r"); }, true},
        {"the stop written", [&] { link.stop(); sendAll(); }, false},
        {"a test the machine started on its own", [&] { port->push("R13;0.4\n\r"); }, true},
        {"the stop written straight to the port, and the end of test", [&] { link.StopNow(); port->push("\x1a\r"); }, false},
        {"a jog written", [&] { link.Jog(false); sendAll(); }, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_EQ(link.Moving(), step.moving);
        EXPECT_EQ(emergency(), step.moving ? QByteArray("H$") : QByteArray());
    }
    // A closed port's descriptor is never written to, whatever moves.
    link.USBClose();
    EXPECT_EQ(emergency(), QByteArray());
}

TEST_F(EmergencyStopTest, AnUnguardedLinkLeavesNoPortBehind)
{
    link.Jog(true);
    sendAll();
    EXPECT_EQ(emergency(), QByteArray("H$"));
    link.setEmergencyStopGuard(false);
    EXPECT_TRUE(link.Moving());
    EXPECT_EQ(emergency(), QByteArray());
}

}  // namespace
