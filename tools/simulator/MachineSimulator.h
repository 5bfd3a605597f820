#pragma once

#include "SimulatorCurve.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>
#include <atomic>
#include <deque>
#include <functional>
#include <random>

class QSocketNotifier;
class QTimer;

struct SimulatorOptions {
    QString csvPath;                  // empty: synthetic curve
    qint64 syntheticRecords = 20000;  // length of the synthetic curve
    double rate = 1000;               // test records per second; 0 = as fast as the line takes
    bool imperial = false;            // lbf and inch; the "U$" reply then reads U0
    bool timeStamps = false;          // "@" + time on records from the start (else "@1$" on)
    bool extensometer = true;         // records carry the extensometer field
    bool absoluteExtensometer = false;// gauge reading (gauge length + elongation) in place of elongation
    double gaugeLength = 60.0;        // mm
    double garbageProbability = 0;    // chance of a garbage line before each test record
    bool splitLines = false;          // write test records in two parts at a random point
    qint64 dropAfter = -1;            // close the line after this many test records; <0 never
    // How long the return ("E$") and a move to a position ("XA...") take, in ms; a jog runs
    // until its stop. During a move the status word says running and "H$" ends it. 0: every
    // move is over at once and a jog moves by its distance.
    int moveMs = 0;
    bool ignoreStart = false;         // a controller that takes no start ("R$", "RH..."): it
                                      // answers everything else
    quint32 seed = 1;                 // for garbage and split points
    QByteArray firmware = "UTM-SIM 1.0";
    double nominalLoad = 100000;      // N
};

// A testing machine's controller behind a pseudo-terminal. It answers the machine protocol
// and streams test records on "R$". Event driven: it lives on the thread that calls start()
// and needs that thread's event loop running. slavePath(), recordsSent() and isTestRunning()
// may be read from any thread.
class MachineSimulator : public QObject {
    Q_OBJECT
public:
    explicit MachineSimulator(SimulatorOptions options = {}, QObject* parent = nullptr);
    ~MachineSimulator() override;

    // Loads the curve and opens the pseudo-terminal; false with errorString() on failure.
    bool start();
    // Closes the line (the client sees a hang-up) and ends any test without end of test.
    void stop();

    bool isOpen() const { return FMasterFd >= 0; }
    QString slavePath() const { return FSlavePath; }
    QString errorString() const { return FError; }
    const SimulatorOptions& options() const { return FOptions; }
    const SimulatorCurve& curve() const { return FCurve; }

    qint64 recordsSent() const { return FRecordsSent.load(); }
    qint64 testsEnded() const { return FTestsEnded.load(); }
    qint64 garbageLinesSent() const { return FGarbageLines.load(); }
    bool isTestRunning() const { return FRunning.load(); }
    // A return, a move to a position or a jog under way (only with moveMs).
    bool isMoving() const { return FMoving.load(); }
    // What the machine ends on its own: a running test as at its limit (with its end-of-test
    // byte), a move or jog as at its target or a limit switch.
    void finish();
    // Silent: commands are still read, nothing at all is answered or streamed (a controller
    // hung, or switched off behind its adapter).
    void setSilent(bool silent) { FSilent = silent; }
    bool dropped() const { return FDropped.load(); }
    QStringList commandsReceived() const;

    // The exact bytes of test record `index` of the curve as the current settings send it
    // (units, extensometer form, time stamps), for checking what a client received.
    QByteArray testRecord(qint64 index) const;

    static constexpr char EndOfTest = 26;

signals:
    void testEnded();
    void lineDropped();

private:
    void onReadable();
    void onWritable();
    void onTick();
    void handleCommand(const QByteArray& command);
    void startTest();
    void endTest(bool stoppedByUser);
    // A timed move (moveMs): under way until `arrive` runs at its end, or until a stop.
    void beginMove(std::function<void()> arrive, bool untilStopped);
    void endMove();
    void produceRecords(qint64 count);
    void appendRecord(QByteArray& out, char letter, double force, double position,
                      double elongation, double time) const;
    void sendLine(const QByteArray& line, bool splittable = false);
    void flush();
    void drop();
    QByteArray garbageLine();
    double machineForce(double newton) const;
    double machineLength(double millimetre) const;

    SimulatorOptions FOptions;
    SimulatorCurve FCurve;
    QString FSlavePath;
    QString FError;
    int FMasterFd = -1;
    int FSlaveFd = -1;
    QSocketNotifier* FReadNotifier = nullptr;
    QSocketNotifier* FWriteNotifier = nullptr;
    QTimer* FTicker = nullptr;
    QTimer* FMoveTimer = nullptr;
    std::function<void()> FArrive;
    QElapsedTimer FTestClock;
    QElapsedTimer FMachineClock;

    QByteArray FCommandBuffer;
    mutable QMutex FCommandsLock;
    QStringList FCommands;
    // Bytes waiting for the line. In split mode each part is a chunk of its own, written by a
    // separate call after a return to the event loop.
    std::deque<QByteArray> FChunks;
    qsizetype FPendingBytes = 0;
    std::mt19937 FRandom;

    // Machine state
    bool FImperial = false;
    bool FStamps = false;
    double FForce = 0;        // N
    double FPosition = 0;     // mm
    double FElongation = 0;   // mm
    double FForceZero = 0;    // N, subtracted after "O$"/"O2$"
    double FForceLimit = 0;   // machine units, 0 = none
    double FPositionLimit = 0;
    double FAutodelta = 0.5;
    int FConverterSpeed = 2;
    qint64 FNextIndex = 0;
    qint64 FTestRecords = 0;  // records of the running test
    bool FDropPending = false;
    bool FPaused = false;     // split mode: a short pause between two parts of a line
    bool FSilent = false;

    std::atomic<qint64> FRecordsSent{0};
    std::atomic<qint64> FTestsEnded{0};
    std::atomic<qint64> FGarbageLines{0};
    std::atomic<bool> FRunning{false};
    std::atomic<bool> FMoving{false};
    std::atomic<bool> FDropped{false};
};
