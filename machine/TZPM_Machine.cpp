#include "machine/TZPM_Machine.h"

#include "machine/EmergencyStop.h"
#include "machine/ProtocolNumbers.h"
#include "machine/SerialTransport.h"
#include "model/ResourceStrings.h"
#include "platform/Prompts.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdlib>

namespace {

using EmergencyStop::kStopCommand;

QByteArray intText(qint64 v)
{
    return QByteArray::number(v);
}

// The motion a command begins once the machine takes it; Idle for none.
TZPM_Machine::Motion motionOf(const QByteArray& command)
{
    using Motion = TZPM_Machine::Motion;
    if (command == "R$" || command.startsWith("RH"))
        return Motion::Test;
    if (command == "E$")
        return Motion::Return;
    if (command.startsWith("XA"))
        return Motion::Positioning;
    if (command.startsWith('X'))
        return Motion::Jog;
    return Motion::Idle;
}

bool isStatusPoll(const QByteArray& command)
{
    return command.startsWith("S$");
}

}  // namespace

TZPM_Machine::TZPM_Machine()
    : FCollector([this](std::string_view line) { decode(line); }),
      FSwatch(std::make_unique<TStopWatch>(false))
{
    // The program-wide unit captions start metric.
    FEnglishUnits = false;
    FEnglishUnitsOld = false;
    DoChangeUnits();
}

TZPM_Machine::~TZPM_Machine()
{
    setEmergencyStopGuard(false);
    detach(FTransport.get());
}

// ---------------------------------------------------------------------------------------
// Collaborators

void TZPM_Machine::detach(Transport* transport)
{
    if (transport) {
        transport->onReceived = nullptr;
        transport->onError = nullptr;
    }
}

void TZPM_Machine::setTransport(std::unique_ptr<Transport> transport)
{
    detach(FTransport.get());
    FCollector.clear();  // a partial line of the old port never continues on a new one
    FTransport = std::move(transport);
    if (FTransport)
        FTransport->onReceived = [this](const QByteArray& bytes) { ReceiveText(bytes); };
    publishGuard();
}

std::unique_ptr<Transport> TZPM_Machine::takeTransport()
{
    detach(FTransport.get());
    FCollector.clear();  // a partial line of the old port never continues on a new one
    std::unique_ptr<Transport> taken = std::move(FTransport);
    publishGuard();
    return taken;
}

void TZPM_Machine::setStopWatch(std::unique_ptr<TStopWatch> watch)
{
    if (watch)
        FSwatch = std::move(watch);
}

// ---------------------------------------------------------------------------------------
// Serial port

bool TZPM_Machine::USBOpen()
{
    for (;;) {
        bool opened = false;
        try {
            if (!FTransport)
                setTransport(FTransportFactory ? FTransportFactory() : std::make_unique<SerialTransport>());
            if (FTransport) {
                // A port still open from before is reopened from scratch, without its old
                // partial line or error handler.
                auto transport = takeTransport();
                if (transport->isOpen())
                    transport->close();
                setTransport(std::move(transport));
                opened = FTransport->open(FDeviceName, FBaud) && FTransport->isOpen();
            }
        } catch (...) {
            opened = false;  // the chooser takes the place of the message
        }

        if (opened) {
            FCommErrorReported = false;
            FCommErrorDuringTest = false;
            FLastCommError.clear();
            FTransport->onError = [this](const QString& message) { onTransportError(message); };
            publishGuard();
            setMachineStatus(StatusIdle);
            GetNominalLoad();
            AskFirmware();
            TimeStamp("?");
            ReadADSpeed();
            return true;
        }

        // A refused open is handled like a thrown one: offline, no port, the chooser offered.
        closePort();
        if (!FPortChooser)
            return false;
        QString devName = FDeviceName;
        qint32 baud = FBaud;
        if (!FPortChooser->choose(devName, baud))
            return false;  // the configured port stays as the user set it
        FDeviceName = devName;
        FBaud = baud;
    }
}

void TZPM_Machine::USBClose()
{
    if (FTransport)
        closePort();
    setMachineStatus(StatusOffline);
}

void TZPM_Machine::closePort()
{
    const bool testCut = TestInProgress();
    setMachineStatus(StatusOffline);
    std::unique_ptr<Transport> transport = takeTransport();
    if (transport && transport->isOpen())
        transport->close();
    // As with a line lost: the test's end-of-test byte cannot come any more.
    if (testCut)
        endTestCutShort();
}

QString TZPM_Machine::USBDeviceName() const
{
    return FTransport ? FTransport->deviceName() : FDeviceName;
}

qint32 TZPM_Machine::USBBoud() const
{
    return FTransport ? FTransport->baudRate() : FBaud;
}

void TZPM_Machine::onTransportError(const QString& message)
{
    // One report per opened port: a dying device may complain more than once.
    if (FCommErrorReported)
        return;
    FCommErrorReported = true;
    FLastCommError = message;
    FCommErrorDuringTest = TestInProgress();
    if (FEmergencyGuard)
        EmergencyStop::setPort(-1);  // the descriptor is about to be closed
    // The port is closed at the first error (no storm of further errors, no busy loop); the
    // object stays until USBClose or the next USBOpen, as the status bar's reconnect expects.
    if (FTransport && FTransport->isOpen())
        FTransport->close();
    DoCommError();
    setMachineStatus(StatusOffline);
    // A test cut short by the line ends here: no end-of-test byte will come.
    if (FCommErrorDuringTest)
        endTestCutShort();
}

// ---------------------------------------------------------------------------------------
// Queues and sending

bool TZPM_Machine::SendCommand(const QByteArray& command, int priority)
{
    if (!accepting())
        return false;
    if (priority == 0) {
        if (FNormalQueue.size() >= NormalQueueLimit)
            return false;  // dropped: the caller learns it was not sent
        FNormalQueue.push_back(command);
    } else {
        FPriorityQueue.push_back(command);
    }
    // The machine moves from the moment its command is queued: a dialog opened before it
    // leaves would hold Stop once it has.
    if (const Motion motion = motionOf(command); motion != Motion::Idle)
        enterMotion(motion);
    return true;
}

bool TZPM_Machine::SendCommand(const QString& command, int priority)
{
    // Commands are plain ASCII; anything else becomes "?" rather than a stray byte.
    return SendCommand(command.toLatin1(), priority);
}

bool TZPM_Machine::SendCommand(const char* command, int priority)
{
    return SendCommand(QByteArray(command), priority);
}

bool TZPM_Machine::queueValue(const QByteArray& name, const QByteArray& value, int priority)
{
    QByteArray command;
    command.reserve(name.size() + value.size() + 1);
    command += name;
    command += value;
    command += '$';
    return SendCommand(command, priority);
}

bool TZPM_Machine::SendParameter(const QByteArray& name, double value, int priority)
{
    if (FMachineStatus == StatusOffline)
        return false;
    const QByteArray text = FormatProtocolValue(value);
    if (text.isEmpty())
        return false;  // NaN or infinity: no set-point the machine could take
    return queueValue(name, text, priority);
}

bool TZPM_Machine::SendParameter(const QByteArray& name, int value, int priority)
{
    return queueValue(name, intText(value), priority);
}

void TZPM_Machine::sync()
{
    if (!FTransport || !FTransport->isOpen() || !accepting())
        return;
    std::deque<QByteArray>* queue = !FPriorityQueue.empty() ? &FPriorityQueue
                                  : !FNormalQueue.empty()   ? &FNormalQueue
                                                            : nullptr;
    if (!queue)
        return;
    const QByteArray command = queue->front();
    queue->pop_front();
    if (!FTransport->write(command)) {
        queue->push_front(command);  // not taken: it goes out on a later tick
        return;
    }
    noteWritten(command);
}

void TZPM_Machine::setMotion(Motion motion)
{
    if (motion == FMotion)
        return;
    FMotion = motion;
    FMotionWritten = false;
    FStopWritten = false;
    FStatusAsked = false;
    FReceivedAtPoll.reset();
    FPollsUnanswered = 0;
    FMotionAfterTest = Motion::Idle;
    FMotionAfterTestWritten = false;
    publishGuard();
    fire(OnMotionChange);
}

void TZPM_Machine::enterMotion(Motion motion)
{
    if (FMotion == Motion::Offline || motion == Motion::Idle)
        return;  // nothing goes out without a line
    if (FMotion == Motion::Test && motion != Motion::Test) {
        FMotionAfterTest = motion;
        return;
    }
    setMotion(motion);
}

bool TZPM_Machine::watchingStatus() const
{
    return FMotion == Motion::Test ? FStopWritten : Moving() && FMotionWritten;
}

void TZPM_Machine::noteWritten(const QByteArray& command)
{
    const Motion begun = motionOf(command);
    if (command == kStopCommand) {
        if (FMotion == Motion::Test) {
            // The test ends with the machine's end of test; from now on also with a status
            // that no longer says running, or with the machine's silence. A move written
            // meanwhile is stopped too.
            FMotionAfterTest = Motion::Idle;
            FMotionAfterTestWritten = false;
            if (!FStopWritten) {
                FStopWritten = true;
                FStatusAsked = false;
                FReceivedAtPoll.reset();
                FPollsUnanswered = 0;
            }
        } else if (Moving() && FMotionWritten) {
            setMotion(Motion::Idle);  // a move still queued behind the stop goes on after it
        }
    } else if (begun != Motion::Idle) {
        if (FMotion == Motion::Test && begun != Motion::Test) {
            FMotionAfterTest = begun;
            FMotionAfterTestWritten = true;
            return;
        }
        // A motion's own command, or one whose motion a stop or a status ended before it left.
        if (FMotion == Motion::Idle)
            setMotion(begun);
        // The software return is a move to position 0.
        const bool own = FMotion == begun || (FMotion == Motion::Return && begun == Motion::Positioning);
        if (!own)
            return;  // the current motion's own command is still to come
        FMotionWritten = true;
        FStatusAsked = false;
        FReceivedAtPoll.reset();
        FPollsUnanswered = 0;
    } else if (isStatusPoll(command) && watchingStatus()) {
        FStatusAsked = true;
        FPollsUnanswered = FReceivedAtPoll && *FReceivedAtPoll == FBytesReceived ? FPollsUnanswered + 1 : 0;
        FReceivedAtPoll = FBytesReceived;
        // Not a byte back to this many polls: the machine cannot be reached.
        if (FPollsUnanswered >= UnansweredPollsLimit)
            motionOver();
    }
}

void TZPM_Machine::noteStatusReply(bool running)
{
    // Only a status asked after the motion's command can tell that the motion is over; one
    // answered to an earlier poll tells nothing about it.
    if (watchingStatus() && FStatusAsked && !running)
        motionOver();
}

void TZPM_Machine::motionOver()
{
    if (FMotion == Motion::Test)
        endTestCutShort();
    else if (Moving())
        setMotion(Motion::Idle);
}

void TZPM_Machine::endTestCutShort()
{
    if (FMotion != Motion::Test && FMotion != Motion::Offline)
        return;
    FIsTestFinished = true;
    if (FMachineStatus != StatusOffline) {
        setStatusFromReply(StatusIdle);
        FInPosition = true;
    }
    endOfTestRouting();
}

void TZPM_Machine::dropQueuedMotion()
{
    for (std::deque<QByteArray>* queue : {&FPriorityQueue, &FNormalQueue})
        queue->erase(std::remove_if(queue->begin(), queue->end(),
                                    [](const QByteArray& c) { return motionOf(c) != Motion::Idle; }),
                     queue->end());
}

bool TZPM_Machine::Moving() const
{
    return FMotion == Motion::Test || FMotion == Motion::Return || FMotion == Motion::Jog
           || FMotion == Motion::Positioning;
}

void TZPM_Machine::EndTestHere()
{
    FIsTestFinished = true;
    if (FMotion == Motion::Test)
        setMotion(Motion::Idle);
}

void TZPM_Machine::setEmergencyStopGuard(bool guard)
{
    if (FEmergencyGuard == guard)
        return;
    if (!guard) {
        EmergencyStop::setPort(-1);
        EmergencyStop::setMoving(false);
    }
    FEmergencyGuard = guard;
    publishGuard();
}

void TZPM_Machine::publishGuard()
{
    if (!FEmergencyGuard)
        return;
    EmergencyStop::setPort(FTransport && FTransport->isOpen() ? FTransport->nativeDescriptor() : -1);
    EmergencyStop::setMoving(Moving());
}

QString TZPM_Machine::getMsgCount() const
{
    return QStringLiteral("[%1:%2]").arg(FPriorityQueue.size()).arg(FNormalQueue.size());
}

// ---------------------------------------------------------------------------------------
// Commands

bool TZPM_Machine::SendSpeed(double v)
{
    const bool jog = SendParameter("J", FOptionV0, 1);
    const bool speed = SendParameter("V", v, 1);
    return jog && speed;
}

bool TZPM_Machine::SendWay(double v)
{
    FWay = v - FPosOffset;
    return SendParameter("L", v, 1);
}

bool TZPM_Machine::SendForce(double v)
{
    FForceLimit = v;
    return SendParameter("F", v, 1);
}

bool TZPM_Machine::SendForceHys(double v)
{
    return SendParameter("FH", v, 1);
}

bool TZPM_Machine::SendPreforce(double v)
{
    return SendParameter("P", v, 1);
}

bool TZPM_Machine::SendDelta(double v)
{
    FDeltaForce = v;
    return SendParameter("D", v, 1);
}

bool TZPM_Machine::SetConstantForceMode(bool on)
{
    return SendParameter("K", on ? 1 : 0, 1);
}

bool TZPM_Machine::SendConstantForce(double v)
{
    FConstantForce = v;
    return SendParameter("Q", v, 1);
}

bool TZPM_Machine::SetCFHardness(int h)
{
    FConstantForceHardness = h;
    return SendParameter("QH", h, 1);
}

bool TZPM_Machine::SetCFTime(int t)
{
    FConstantForceTime = t;
    // Widened first: the magnitude of the smallest int does not fit an int.
    return queueValue("QT", intText(std::llabs(qint64(t))), 1);
}

void TZPM_Machine::testStarting()
{
    enterMotion(Motion::Test);
    // No stamp of an earlier test carries over into this one.
    FTestCtime = 0;
    FCtime = 0;
    // The machine stamps the records only once it knows the mode: it goes ahead of the start
    // command, whatever the previous test's end queued.
    if (FHardwareTimeStampActive)
        SendCommand("@1$", 1);
}

bool TZPM_Machine::start()
{
    // Without a machine (or while busy) nothing starts and the status never shows running.
    if (!accepting())
        return false;
    testStarting();
    setMachineStatus(StatusRunning);
    FInPosition = false;
    const bool first = SendCommand("R$", 1);
    const bool second = SendCommand("R$", 1);
    return first && second;
}

bool TZPM_Machine::StartHysteresisTest()
{
    if (!accepting())
        return false;
    testStarting();
    QByteArray command = "RH" + intText(FHysteresisPause) + ' ' + intText(FHysteresisRepTimes) + '$';
    return SendCommand(command, 1);
}

bool TZPM_Machine::stop()
{
    return SendCommand(kStopCommand, 1);
}

bool TZPM_Machine::StopQueued() const
{
    return std::find(FPriorityQueue.begin(), FPriorityQueue.end(), QByteArray(kStopCommand)) != FPriorityQueue.end();
}

bool TZPM_Machine::StopNow(int timeoutMs)
{
    if (!FTransport || !FTransport->isOpen() || !accepting())
        return false;
    if (!FTransport->write(QByteArray(kStopCommand)))
        return false;
    noteWritten(kStopCommand);
    return FTransport->flush(timeoutMs);
}

bool TZPM_Machine::resetAll()
{
    return SendCommand("O$", 1);
}

bool TZPM_Machine::resetPosition()
{
    return SendCommand("O1$", 1);
}

bool TZPM_Machine::resetForce()
{
    if (!SendCommand("O2$", 1))
        return false;
    FLodcellNulled = false;
    return true;
}

bool TZPM_Machine::getCurrentStatus()
{
    return SendCommand("S$A$", 0);
}

bool TZPM_Machine::GetNominalLoad()
{
    return SendCommand("N$", 0);
}

bool TZPM_Machine::AskFirmware()
{
    return SendCommand("T$", 0);
}

double TZPM_Machine::GetAutodelta()
{
    SendCommand("DA$", 0);
    return FAutodelta;
}

bool TZPM_Machine::ReadADSpeed()
{
    return SendCommand("US-1$", 1);
}

bool TZPM_Machine::SetADSpeed(double index)
{
    return SendParameter("US", index, 1);
}

bool TZPM_Machine::SwitchUnits(const QByteArray& system)
{
    if (system == "M")
        return SendCommand("UM$", 1);
    if (system == "I")
        return SendCommand("UI$", 1);
    return false;
}

bool TZPM_Machine::SetJogSpeed(double v)
{
    return SendParameter("J", std::abs(v), 1);
}

bool TZPM_Machine::Jog(bool down)
{
    return SendCommand(down ? "X-400$" : "X400$", 1);
}

bool TZPM_Machine::AskUnits()
{
    return SendCommand("U$", 0);
}

bool TZPM_Machine::GoToAbsPos(double x)
{
    if (!FInPosition)
        return false;
    if (!SendParameter("XA", x + FPosOffset, 1))
        return false;  // refused: the next attempt may still move
    FInPosition = false;
    return true;
}

bool TZPM_Machine::returnTo0()
{
    if (!accepting())
        return false;  // no question about a machine that cannot move
    SendParameter("J", FOptionV0, 1);

    const auto confirmed = [this] {
        if (FAutoreturn)
            return true;
        if (!FPrompts)
            return false;
        // The question is the resource string, so a language file translates it.
        return FPrompts->askYesNo(QCoreApplication::translate("TZPM_Machine", "Confirm"),
                                  rsReturnToStartPosition());
    };

    if (!FSoftwareReturn) {
        if (confirmed())
            SendCommand("E$", 1);
    } else if (std::abs(FCurrentPosition) > 0.1) {
        if (confirmed() && GoToAbsPos(0))
            enterMotion(Motion::Return);
    }
    return true;
}

// ---------------------------------------------------------------------------------------
// Time base

void TZPM_Machine::SetHWTimeStampActive(bool active)
{
    FHardwareTimeStampActive = active;
    SendCommand(active ? "@1$" : "@0$", 1);
}

bool TZPM_Machine::TimeStamp(const QByteArray& argument)
{
    return SendCommand("@" + argument + "$", 0);
}

// With machine stamps the mode commands share the priority queue with the start and stop
// commands, so they reach the machine in the order they were given: a "@0$" of one test's end
// never overtakes the next test's start.
void TZPM_Machine::TimerStart()
{
    if (FHardwareTimeStampActive) {
        FTestCtime = 0;
        FCtime = 0;
        SendCommand("@1$", 1);
    } else {
        FSwatch->Start();
    }
}

void TZPM_Machine::TimerStop()
{
    if (FHardwareTimeStampActive)
        SendCommand("@0$", 1);
    else
        FSwatch->Stop();
}

void TZPM_Machine::TimerReset()
{
    if (FHardwareTimeStampActive) {
        SendCommand("O3$", 1);
    } else {
        FSwatch->Stop();
        FSwatch->Start();
    }
}

double TZPM_Machine::Timer() const
{
    if (FHardwareTimeStampActive)
        return FCtime / 10000.0;
    return double(FSwatch->ElapsedMilliseconds()) / 1000.0;
}

// ---------------------------------------------------------------------------------------
// State

void TZPM_Machine::setMachineStatus(int status)
{
    FMachineStatus = status;
    if (status == StatusOffline) {
        FCurrentForce = 0;
        FCurrentPosition = 0;
        // Nothing the program could stop moves without a line, and nothing queued before
        // starts to move on a reconnect.
        dropQueuedMotion();
        setMotion(Motion::Offline);
    } else if (FMotion == Motion::Offline && status != StatusBusy) {
        setMotion(Motion::Idle);
    }
    publishGuard();
    fire(OnChangeStatus);
}

void TZPM_Machine::setCycleNo(int v)
{
    if (v == FCycleNo)
        return;
    FCycleNo = v;
    fire(OnCycleChange);
}

void TZPM_Machine::fire(const Event& event)
{
    if (!event)
        return;
    // A handler may reassign or clear its own event; run a copy so that cannot pull the
    // callable out from under the running call.
    const Event handler = event;
    handler(this);
}
