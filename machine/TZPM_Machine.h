#pragma once

#include "machine/IPortChooser.h"
#include "machine/LineCollector.h"
#include "machine/TStopWatch.h"
#include "machine/Transport.h"

#include <QByteArray>
#include <QString>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

class Prompts;
class IAutoSave;

// The link to the testing machine: its last reported state, the set-points last sent, two
// outgoing command queues, the reply decoder with its events, and the time base.
//
// Callers never write to the port: a command method queues a short ASCII command ending in
// "$", and the owner's 20 ms timer calls sync(), which writes at most one of them. Received
// bytes arrive through ReceiveText(), are split into CR-terminated lines and decoded.
// While MachineStatus is -1 (offline) or -2 (busy) every command is refused (answers false)
// and nothing is sent; the queues keep what they hold.
class TZPM_Machine {
public:
    using Event = std::function<void(TZPM_Machine*)>;

    static constexpr int StatusOffline = -1;
    static constexpr int StatusIdle = 0;
    static constexpr int StatusRunning = 1;
    static constexpr int StatusBusy = -2;
    static constexpr std::size_t NormalQueueLimit = 100;

    TZPM_Machine();
    ~TZPM_Machine();
    TZPM_Machine(const TZPM_Machine&) = delete;
    TZPM_Machine& operator=(const TZPM_Machine&) = delete;

    // --- Collaborators ------------------------------------------------------------------
    // The byte pipe to the controller. The link takes ownership, routes its received bytes
    // into ReceiveText and writes through it in sync(). USBOpen/USBClose below make, open and
    // free it; these two attach or take one directly (tests, tools).
    void setTransport(std::unique_ptr<Transport> transport);
    std::unique_ptr<Transport> takeTransport();
    Transport* transport() const { return FTransport.get(); }

    // --- Serial port ----------------------------------------------------------------------
    // Makes the transport that USBOpen opens. Without one (the default) it is a
    // SerialTransport; tests hand in fakes or transports on a pseudo-terminal.
    void setTransportFactory(TransportFactory factory) { FTransportFactory = std::move(factory); }
    // Asked after an open failed; without one a failed open simply leaves the link offline.
    // The main window hands in the port chooser dialog (PortSelectorChooser). Not owned.
    void setPortChooser(IPortChooser* chooser) { FPortChooser = chooser; }

    // Opens the port FDeviceName at FBaud. On success: status 0 (online), the receive and
    // error handlers attached, and "N$", "T$", "@?$" (normal) and "US-1$" (priority) queued.
    // A failed open (a false answer or an exception) runs the closing step (status -1, no
    // port afterwards) and offers the port chooser; "Connect" there retries with its choice,
    // anything else ends offline with the configured name and baud rate unchanged.
    // Answers whether a port is open now.
    bool USBOpen();
    // The closing step when a port exists, then status -1 (OnChangeStatus fires twice with a
    // port, once without).
    void USBClose();
    // The configured port: the name and baud rate the port is (or would be) opened with.
    // They stay as set when an open fails or the chooser is cancelled, so the user's setting
    // survives a session without the machine; USBActive tells whether a port is open.
    QString USBDeviceName() const;
    void setUSBDeviceName(const QString& name) { FDeviceName = name; }
    qint32 USBBoud() const;
    void setUSBBoud(qint32 baud) { FBaud = baud; }
    bool USBActive() const { return FTransport && FTransport->isOpen(); }
    // What the device said at the last serial error, for the OnCommError handler to show.
    QString LastCommError() const { return FLastCommError; }

    // Where the return question is asked; none: the question answers No.
    void setPrompts(Prompts* prompts) { FPrompts = prompts; }
    // The curve manager's automatic save, run after OnEOT_Unit unless the main window's handler
    // (which saves for itself) is routed too.
    void setAutoSave(IAutoSave* autoSave) { FAutoSave = autoSave; }
    // The option "V0": jog and return speed, filled by the options store.
    void setOptionV0(int v0) { FOptionV0 = v0; }
    int OptionV0() const { return FOptionV0; }

    // --- Queues and sending -------------------------------------------------------------
    // Queues one complete command (the caller includes the "$"). Priority 1: priority queue
    // (unbounded); 0: normal queue (at most NormalQueueLimit; a command beyond it is dropped
    // and answers false). False also while offline or busy.
    bool SendCommand(const QByteArray& command, int priority);
    bool SendCommand(const QString& command, int priority);
    bool SendCommand(const char* command, int priority);
    // Queues name + value + "$". The value uses "." whatever the locale; a NaN or infinite
    // value is refused.
    bool SendParameter(const QByteArray& name, double value, int priority);
    bool SendParameter(const QByteArray& name, int value, int priority);

    // Writes at most one queued command, the priority queue first. Does nothing without an
    // open transport or while offline or busy.
    void sync();
    // "[" + priority count + ":" + normal count + "]".
    QString getMsgCount() const;
    const std::deque<QByteArray>& PriorityQueue() const { return FPriorityQueue; }
    const std::deque<QByteArray>& NormalQueue() const { return FNormalQueue; }

    // --- Commands (true when queued) ----------------------------------------------------
    bool SendSpeed(double v);
    bool SendWay(double v);
    bool SendForce(double v);
    bool SendForceHys(double v);
    bool SendPreforce(double v);
    bool SendDelta(double v);
    bool SetConstantForceMode(bool on);
    bool SendConstantForce(double v);
    bool SetCFHardness(int h);
    bool SetCFTime(int t);
    // Marks the test running and queues "R$" twice; refused (status unchanged) while
    // offline or busy.
    bool start();
    bool StartHysteresisTest();
    bool stop();
    // Whether a stop waits in the priority queue, not yet written to the port.
    bool StopQueued() const;
    // The stop written straight to the port, ahead of anything queued, and waited for until it
    // has left (at most timeoutMs): for moments when the send timer will not run again
    // (shutdown, closing or ending the program during a test). False when it could not go.
    bool StopNow(int timeoutMs = 500);
    // What the machine does, as far as the link knows: one state, changed in one place (the
    // private setMotion) and read by every refusal, the quit paths and the emergency stop.
    //   Offline      the port is closed or failed (also before the first open when automatic
    //                connection is blocked): nothing moves that the program could stop.
    //   Idle         online, nothing moving.
    //   Test         from a start ("R$", "RH...") or a test record the machine sent unasked,
    //                until the test's end of test; after a stop was written, also a status
    //                asked after it that no longer says running, or status polls the machine
    //                leaves unanswered (it cannot be reached), end it as its end would.
    //   Return       the cross-head returning to its start position ("E$", or the move to 0
    //                of the software return), from the command queued;
    //   Jog          a jog ("X-400$", "X400$");
    //   Positioning  a move to a position ("XA...").
    // Return, Jog and Positioning end at the stop written, or at a status asked after their
    // command left that no longer says running, or when the machine leaves status polls
    // unanswered; every motion ends when the port closes or fails. A test's end of test leaves
    // Idle, or the move written meanwhile (a return queued right after a stop).
    enum class Motion { Offline, Idle, Test, Return, Jog, Positioning };
    Motion motion() const { return FMotion; }
    // Status polls left unanswered after a motion's command (or a test's stop) that end it:
    // the machine cannot be reached.
    static constexpr int UnansweredPollsLimit = 8;
    // A test is the motion (see Motion).
    bool TestInProgress() const { return FMotion == Motion::Test; }
    // The program is done with the running test without waiting for the machine's end of test
    // (it is ending): the test counts as finished, and its end-of-test byte, when it still
    // comes, runs no end-of-test work.
    void EndTestHere();
    // Whether the machine moves: a test, a return, a jog or a move to a position.
    bool Moving() const;
    // This link's open port and motion are what EmergencyStop stops when the program ends
    // without its shutdown (the main window's link; one link at a time).
    void setEmergencyStopGuard(bool guard);
    // Whether the last serial error cut a running test short (its end-of-test routing ran).
    bool LastCommErrorDuringTest() const { return FCommErrorDuringTest; }
    bool resetAll();
    bool resetPosition();
    bool resetForce();
    bool getCurrentStatus();
    bool GetNominalLoad();
    bool AskFirmware();
    // Queues "DA$" and answers the Autodelta known now; the reply updates it later.
    double GetAutodelta();
    bool ReadADSpeed();
    bool SetADSpeed(double index);
    bool SwitchUnits(const QByteArray& system);  // "M" or "I"
    bool SetJogSpeed(double v);
    // A jog move up or down at the jog speed, until the stop that ends it.
    bool Jog(bool down);
    // Asks which unit system the machine shows; the reply switches EnglishUnits.
    bool AskUnits();
    // Only while InPosition; clears it, so a second move waits for the next end of test.
    bool GoToAbsPos(double x);
    // Queues the jog speed and returns the cross-head to its start position, asking first
    // unless Autoreturn. False (and no question) while offline or busy.
    bool returnTo0();

    // --- Time base ----------------------------------------------------------------------
    bool HWTimeStampActive() const { return FHardwareTimeStampActive; }
    void SetHWTimeStampActive(bool active);
    void setHWTimeStampActive(bool active) { SetHWTimeStampActive(active); }
    bool TimeStamp(const QByteArray& argument);
    void TimerStart();
    void TimerStop();
    void TimerReset();
    // Seconds: the machine's stamp with hardware time stamps, else the stopwatch.
    double Timer() const;
    TStopWatch& StopWatch() { return *FSwatch; }
    // Replaces the stopwatch (tests hand in one on their own clock).
    void setStopWatch(std::unique_ptr<TStopWatch> watch);

    // --- Receiving ----------------------------------------------------------------------
    // Takes bytes as they arrive, in chunks of any size.
    void ReceiveText(const QByteArray& bytes);
    void ReceiveText(const char* data, std::size_t size);
    // Decodes one line (without its CR). Always true.
    bool decode(std::string_view line);
    bool decode(const QByteArray& line) { return decode(std::string_view(line.constData(), std::size_t(line.size()))); }
    bool decode(const char* line) { return decode(std::string_view(line)); }

    // --- State --------------------------------------------------------------------------
    int MachineStatus() const { return FMachineStatus; }
    // Stores the value (offline also zeroes force and position) and fires OnChangeStatus,
    // also when the value did not change.
    void setMachineStatus(int status);

    double CurrentForce() const { return FCurrentForce; }
    void setCurrentForce(double v) { FCurrentForce = v; }
    double CurrentPosition() const { return FCurrentPosition; }
    void setCurrentPosition(double v) { FCurrentPosition = v; }
    double TestForce() const { return FTestForce; }
    void setTestForce(double v) { FTestForce = v; }
    double TestPosition() const { return FTestPosition; }
    void setTestPosition(double v) { FTestPosition = v; }
    double ExtValue() const { return FExtValue; }
    void setExtValue(double v) { FExtValue = v; }
    bool isTestDataActive() const { return FisTestDataActive; }
    void setisTestDataActive(bool v) { FisTestDataActive = v; }
    bool IsTestFinished() const { return FIsTestFinished; }
    void setIsTestFinished(bool v) { FIsTestFinished = v; }
    bool InPosition() const { return FInPosition; }
    void setInPosition(bool v) { FInPosition = v; }
    double PosOffset() const { return FPosOffset; }
    void setPosOffset(double v) { FPosOffset = v; }

    double ForceLimit() const { return FForceLimit; }
    void setForceLimit(double v) { SendForce(v); }
    double DeltaForce() const { return FDeltaForce; }
    void setDeltaForce(double v) { SendDelta(v); }
    double Way() const { return FWay; }
    void setWay(double v) { SendWay(v); }
    double ConstantForce() const { return FConstantForce; }
    void setConstantForce(double v) { SendConstantForce(v); }
    int ConstantForceHardness() const { return FConstantForceHardness; }
    void setConstantForceHardness(int v) { SetCFHardness(v); }
    int ConstantForceTime() const { return FConstantForceTime; }
    void setConstantForceTime(int v) { SetCFTime(v); }
    void setConstantForceMode(bool v) { SetConstantForceMode(v); }
    int HysteresisPause() const { return FHysteresisPause; }
    void setHysteresisPause(int v) { FHysteresisPause = v; }
    int HysteresisRepTimes() const { return FHysteresisRepTimes; }
    void setHysteresisRepTimes(int v) { FHysteresisRepTimes = v; }

    double MaxForce() const { return FMaxForce; }
    double MaxPosition() const { return FMaxPosition; }
    double BreakForce() const { return FBreakForce; }
    double BreakPosition() const { return FBreakPosition; }
    bool isMaxValuesSet() const { return FisMaxValuesSet; }
    void setisMaxValuesSet(bool v) { FisMaxValuesSet = v; }
    double LoadcellNominalLoad() const { return FLoadcellNominalLoad; }
    void setLoadcellNominalLoad(double v) { FLoadcellNominalLoad = v; }
    QString Firmware() const { return FFirmware; }
    void setFirmware(const QString& v) { FFirmware = v; }
    double Autodelta() const { return FAutodelta; }
    void setAutodelta(double v) { FAutodelta = v; }
    bool AutodeltaIsSet() const { return FAutodeltaIsSet; }
    void setAutodeltaIsSet(bool v) { FAutodeltaIsSet = v; }
    double ADSpeed() const { return FADSpeed; }
    bool EnglishUnits() const { return FEnglishUnits; }
    bool LodcellNulled() const { return FLodcellNulled; }
    void setLodcellNulled(bool v) { FLodcellNulled = v; }
    int MachineStatusValue() const { return FMachineStatusValue; }

    bool LedFastMode() const { return FLeds[0]; }
    bool LedRunning() const { return FLeds[1]; }
    bool LedFollowingError() const { return FLeds[2]; }
    bool LedForceRegulation() const { return FLeds[3]; }
    bool LedRefSwitch() const { return FLeds[4]; }
    bool LedEndSwitchDWN() const { return FLeds[5]; }
    bool LedEndSwitchUP() const { return FLeds[6]; }
    bool LedOverload() const { return FLeds[7]; }
    bool LedUpDir() const { return FLeds[8]; }
    bool LedMotorError() const { return FLeds[9]; }
    bool LedOTWWarning() const { return FLeds[10]; }
    // Bit 0 to 10 of the status word, for the LED rows.
    bool Led(int bit) const { return bit >= 0 && bit < LedCount ? FLeds[bit] : false; }
    void setLed(int bit, bool on)
    {
        if (bit >= 0 && bit < LedCount)
            FLeds[bit] = on;
    }

    bool Autoreturn() const { return FAutoreturn; }
    void setAutoreturn(bool v) { FAutoreturn = v; }
    bool SoftwareReturn() const { return FSoftwareReturn; }
    void setSoftwareReturn(bool v) { FSoftwareReturn = v; }
    bool EOT_UnitFlag() const { return FEOT_UnitFlag; }
    void setEOT_UnitFlag(bool v) { FEOT_UnitFlag = v; }
    bool EOT2Flag() const { return FEOT2Flag; }
    void setEOT2Flag(bool v) { FEOT2Flag = v; }
    bool EOT_MainFlag() const { return FEOT_MainFlag; }
    void setEOT_MainFlag(bool v) { FEOT_MainFlag = v; }

    // Software force limit and preload watch: nothing in the program arms them yet.
    bool IsFlimit() const { return FIsFlimit; }
    void setIsFlimit(bool v) { FIsFlimit = v; }
    bool IsSoftwareLimitActive() const { return FIsSoftwareLimitActive; }
    void setIsSoftwareLimitActive(bool v) { FIsSoftwareLimitActive = v; }
    double SwPreforceValue() const { return FSwPreforceValue; }
    void setSwPreforceValue(double v) { FSwPreforceValue = v; }
    bool SwPreforceActive() const { return FSwPreforceActive; }
    void setSwPreforceActive(bool v) { FSwPreforceActive = v; }
    bool SwInPreforce() const { return FSwInPreforce; }
    void setSwInPreforce(bool v) { FSwInPreforce = v; }
    int CycleNo() const { return FCycleNo; }
    void setCycleNo(int v);
    // The exit value of the last test, as a window shows it; the main window's Start sets 0.
    double TestStatus() const { return FTestStatus; }
    void setTestStatus(double v) { FTestStatus = v; }

    // --- Events (one subscriber each; the argument is this link) ------------------------
    Event OnChangeStatus;
    Event OnUpdateStatus2;
    Event OnCurrentDataRecieved;
    Event OnCurrentDataReady;
    Event OnTestDataReady;
    Event OnTestDataReady2;
    Event OnEOT_Unit;
    Event OnEndOfTest2;
    Event OnEOT_Main;
    Event OnChangeUnits;
    Event OnSwPreforce;
    Event OnExtSignal1;
    Event OnExtSignal2;
    Event OnCommError;
    Event OnCycleChange;
    // After every change of motion().
    Event OnMotionChange;

    // Fires OnCommError (for the port layer's error handler).
    void DoCommError() { fire(OnCommError); }

private:
    static constexpr int LedCount = 11;

    bool queueValue(const QByteArray& name, const QByteArray& value, int priority);
    bool accepting() const { return FMachineStatus != StatusOffline && FMachineStatus != StatusBusy; }
    void fire(const Event& event);

    // Decoder steps (TZPM_MachineDecode.cpp).
    void setStatusFromReply(int status);
    void decodeRecord(std::string_view& rest, bool testRecord);
    void decodeStatusWord(std::string_view rest);
    void endOfTest();
    void endOfTestRouting();
    void testStarting();
    void softwareForceLimit();
    void DoChangeUnits();

    // Port steps.
    void closePort();
    // Hands the port's descriptor and the motion to EmergencyStop while this link guards.
    void publishGuard();
    // The one place the motion changes: the state stored, the bookkeeping of the motion left
    // behind dropped, the emergency stop told, OnMotionChange fired.
    void setMotion(Motion motion);
    // Notes what a command written to the port does to the motion.
    void noteWritten(const QByteArray& command);
    // A status word received: whether it ends the motion.
    void noteStatusReply(bool running);
    // A motion command queued or written: the motion it begins (a move during a test follows
    // the test's end).
    void enterMotion(Motion motion);
    // Whether status replies may end the motion now (its command, or a test's stop, has left).
    bool watchingStatus() const;
    // The machine said (or by its silence showed) that the motion is over.
    void motionOver();
    // The running test ends without its end-of-test byte (the line lost, the machine stopped
    // or out of reach): its points are a curve to keep like any other.
    void endTestCutShort();
    // Motion commands still queued when the port goes: a motion ended with the line must not
    // start on a reconnect.
    void dropQueuedMotion();
    void onTransportError(const QString& message);
    void detach(Transport* transport);

    std::unique_ptr<Transport> FTransport;
    TransportFactory FTransportFactory;
    IPortChooser* FPortChooser = nullptr;
    QString FDeviceName;
    qint32 FBaud = 0;
    QString FLastCommError;
    bool FCommErrorReported = false;  // one report per opened port
    bool FCommErrorDuringTest = false;
    bool FEmergencyGuard = false;
    Motion FMotion = Motion::Idle;
    // Bookkeeping of the current motion, dropped with it.
    bool FMotionWritten = false;   // its command has left for the port
    bool FStopWritten = false;     // a test's stop has left: the machine's status may end it
    bool FStatusAsked = false;     // a status poll has left after the command (or the stop)
    // Bytes received so far, and their count when the previous such poll left: the machine's
    // silence is polls in a row with not a byte between.
    std::uint64_t FBytesReceived = 0;
    std::optional<std::uint64_t> FReceivedAtPoll;
    int FPollsUnanswered = 0;
    Motion FMotionAfterTest = Motion::Idle;  // a move queued while the test still ran
    bool FMotionAfterTestWritten = false;    // and written
    Prompts* FPrompts = nullptr;
    IAutoSave* FAutoSave = nullptr;
    int FOptionV0 = 300;

    std::deque<QByteArray> FPriorityQueue;
    std::deque<QByteArray> FNormalQueue;
    LineCollector FCollector;

    std::unique_ptr<TStopWatch> FSwatch;
    bool FHardwareTimeStampActive = false;
    double FCtime = 0;
    // The last stamp of the running test's own records: a test record without a stamp takes
    // this one, never one of an earlier test or of an idle record.
    double FTestCtime = 0;

    int FMachineStatus = StatusIdle;
    double FCurrentForce = 0, FCurrentPosition = 0;
    double FTestForce = 0, FTestPosition = 0;
    double FExtValue = 0;
    bool FisTestDataActive = false;
    bool FIsTestFinished = false;
    bool FInPosition = false;
    double FPosOffset = 0;

    double FForceLimit = 0, FDeltaForce = 0, FWay = 0;
    double FConstantForce = 0;
    int FConstantForceHardness = 0, FConstantForceTime = 0;
    int FHysteresisPause = 0, FHysteresisRepTimes = 0;

    double FMaxForce = 0, FMaxPosition = 0, FBreakForce = 0, FBreakPosition = 0;
    bool FisMaxValuesSet = false;
    double FLoadcellNominalLoad = 0;
    QString FFirmware;
    double FAutodelta = 0;
    bool FAutodeltaIsSet = false;
    double FADSpeed = 0;
    bool FEnglishUnits = false;
    bool FEnglishUnitsOld = false;
    bool FLodcellNulled = false;
    int FMachineStatusValue = 0;
    int FMachineStatusValueOld = 0;
    bool FLeds[LedCount] = {};

    bool FAutoreturn = false, FSoftwareReturn = false;
    bool FEOT_UnitFlag = false, FEOT2Flag = false, FEOT_MainFlag = false;

    bool FIsFlimit = false, FIsSoftwareLimitActive = false;
    double FSwPreforceValue = 0;
    bool FSwPreforceActive = false, FSwInPreforce = false;
    int FCycleNo = 0;
    double FTestStatus = 0;
};
