/*
 * Plays a testing machine's controller on a pseudo-terminal. start() loads a CSV or synthetic
 * curve, opens the master/slave pair and creates notifiers and timers on the calling thread's
 * event loop. onReadable collects '$'-terminated commands and handleCommand applies each one to
 * the machine state and queues its replies. Every outgoing byte passes through sendLine into
 * FChunks and leaves by flush on the non-blocking master, with the write notifier armed while
 * bytes wait or fast playback is producing. A test streams either from the ticker at a fixed rate
 * or, at rate 0, in batches from onWritable; produceRecords ends it at the curve's end or at a
 * force or position limit, or closes the line after dropAfter records.
 */
#include "MachineSimulator.h"

#include "model/Units.h"

#include <QMutexLocker>
#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace {

// The machine's own firmware converts with the exact definition of the pound-force; the
// program reads its values with its own factor (units::NewtonsPerPoundForce).
constexpr double MachineNewtonsPerPoundForce = 4.4482216152605;
constexpr qsizetype ChunkLimit = 64 * 1024;       // bytes per write call
constexpr qsizetype BacklogLimit = 256 * 1024;    // stop producing records beyond this
constexpr qint64 FastBatch = 512;                 // records per pass at rate 0
// Ticker period; at rate 1000 records/s each 5 ms tick owes about five records.
constexpr int TickMs = 5;

// std::to_chars writes without regard to locale, so 12.34567 with 3 decimals always becomes
// "12.346"; NaN and infinities are written as 0.
void appendFixed(QByteArray& out, double value, int decimals)
{
    char buf[64];
    if (!std::isfinite(value))
        value = 0;
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
    out.append(buf, res.ptr - buf);
}

void appendInteger(QByteArray& out, long long value)
{
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, value);
    out.append(buf, res.ptr - buf);
}

// Parses the text after the first `prefix` bytes, trimmed; unparseable or non-finite text gives 0.
// For example, "F 500" with prefix 1 gives 500, and "Fabc" gives 0.
double numberAfter(const QByteArray& command, int prefix)
{
    bool ok = false;
    const double v = command.mid(prefix).trimmed().toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0.0;
}

} // namespace

// The seed fixes the random sequence, so garbage lines and split points repeat between runs; units
// and time stamps start from the options, but commands can change them later.
MachineSimulator::MachineSimulator(SimulatorOptions options, QObject* parent)
    : QObject(parent), FOptions(std::move(options)), FRandom(FOptions.seed)
{
    FImperial = FOptions.imperial;
    FStamps = FOptions.timeStamps;
}

MachineSimulator::~MachineSimulator()
{
    stop();
}

bool MachineSimulator::start()
{
    // Calling start() again while the line is open keeps the current curve and the current pty.
    if (isOpen())
        return true;
    FError.clear();
    FDropped = false;
    if (!FOptions.csvPath.isEmpty()) {
        if (!FCurve.loadCsv(FOptions.csvPath, FOptions.gaugeLength, &FError))
            return false;
    } else {
        // The synthetic curve receives 1/rate as its second argument, for example 0.001 at rate
        // 1000; at rate 0 it receives 0.001.
        FCurve = SimulatorCurve::synthetic(FOptions.syntheticRecords,
                                           FOptions.rate > 0 ? 1.0 / FOptions.rate : 0.001);
    }

    // posix_openpt, grantpt, unlockpt and ptsname_r is the POSIX sequence that yields the slave's
    // path; each failure closes the master and leaves the reason in FError.
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0) {
        FError = QStringLiteral("posix_openpt: %1").arg(QString::fromLocal8Bit(strerror(errno)));
        return false;
    }
    char name[128];
    if (::grantpt(master) != 0 || ::unlockpt(master) != 0 || ::ptsname_r(master, name, sizeof name) != 0) {
        FError = QStringLiteral("pseudo-terminal: %1").arg(QString::fromLocal8Bit(strerror(errno)));
        ::close(master);
        return false;
    }
    // Holding the slave open keeps its raw settings for every client and spares the master a
    // hang-up each time a client closes; a client that connects before setting its own mode
    // still sees the bytes unchanged (no CR/LF translation, no echo).
    const int slave = ::open(name, O_RDWR | O_NOCTTY);
    if (slave < 0) {
        FError = QStringLiteral("%1: %2").arg(QString::fromLocal8Bit(name), QString::fromLocal8Bit(strerror(errno)));
        ::close(master);
        return false;
    }
    // If tcgetattr fails, the slave keeps its default settings and start() still succeeds.
    termios tio{};
    if (::tcgetattr(slave, &tio) == 0) {
        ::cfmakeraw(&tio);
        ::tcsetattr(slave, TCSANOW, &tio);
    }
    ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);

    // The master has just been made non-blocking, so flush and onReadable get EAGAIN instead of
    // stalling the event loop.
    FMasterFd = master;
    FSlaveFd = slave;
    FSlavePath = QString::fromLocal8Bit(name);
    // The machine clock runs from the opening of the line and supplies the time in "A" replies;
    // "O3$" restarts it.
    FMachineClock.start();

    FReadNotifier = new QSocketNotifier(master, QSocketNotifier::Read, this);
    connect(FReadNotifier, &QSocketNotifier::activated, this, &MachineSimulator::onReadable);
    FWriteNotifier = new QSocketNotifier(master, QSocketNotifier::Write, this);
    // The write notifier stays off until bytes are queued or a fast test starts; a writable pty
    // would otherwise fire it on every pass of the event loop.
    FWriteNotifier->setEnabled(false);
    connect(FWriteNotifier, &QSocketNotifier::activated, this, &MachineSimulator::onWritable);
    FTicker = new QTimer(this);
    // The ticker derives the owed records from the elapsed test time, so a late tick catches up
    // instead of drifting.
    FTicker->setTimerType(Qt::PreciseTimer);
    FTicker->setInterval(TickMs);
    connect(FTicker, &QTimer::timeout, this, &MachineSimulator::onTick);
    FMoveTimer = new QTimer(this);
    FMoveTimer->setSingleShot(true);
    // FArrive is moved out before endMove clears it, then run; the flush then sends any reply the
    // arrival action queued, such as "E\r".
    connect(FMoveTimer, &QTimer::timeout, this, [this] {
        const std::function<void()> arrive = std::move(FArrive);
        endMove();
        if (arrive)
            arrive();
        flush();
    });
    return true;
}

void MachineSimulator::stop()
{
    // FRunning is cleared first so no records are produced during teardown; endMove discards a
    // pending arrival without running it.
    FRunning = false;
    endMove();
    // Later deletion: stop() may run inside a notifier's own signal (a write that failed).
    for (QObject* helper : {static_cast<QObject*>(FReadNotifier), static_cast<QObject*>(FWriteNotifier),
                            static_cast<QObject*>(FTicker), static_cast<QObject*>(FMoveTimer)})
        if (helper)
            helper->deleteLater();
    // deleteLater keeps the helpers alive until control returns to the event loop, so they are
    // disabled and stopped here to fire no more.
    if (FReadNotifier)
        FReadNotifier->setEnabled(false);
    if (FWriteNotifier)
        FWriteNotifier->setEnabled(false);
    if (FTicker)
        FTicker->stop();
    FReadNotifier = nullptr;
    FWriteNotifier = nullptr;
    FTicker = nullptr;
    FMoveTimer = nullptr;
    // Closing the master gives the client a hang-up. The queue and flags are reset so a later
    // start() begins empty; FDropped keeps whatever drop() set.
    if (FMasterFd >= 0)
        ::close(FMasterFd);
    if (FSlaveFd >= 0)
        ::close(FSlaveFd);
    FMasterFd = FSlaveFd = -1;
    FChunks.clear();
    FPendingBytes = 0;
    FDropPending = false;
    FPaused = false;
}

QStringList MachineSimulator::commandsReceived() const
{
    // The mutex guards FCommands because other threads may read it while handleCommand appends on
    // the simulator's thread.
    QMutexLocker lock(&FCommandsLock);
    return FCommands;
}

double MachineSimulator::machineForce(double newton) const
{
    // In imperial mode, for example, 4448.2216152605 N becomes 1000 lbf.
    return FImperial ? newton / MachineNewtonsPerPoundForce : newton;
}

double MachineSimulator::machineLength(double millimetre) const
{
    return FImperial ? millimetre / units::MillimetresPerInch : millimetre;
}

void MachineSimulator::appendRecord(QByteArray& out, char letter, double force, double position,
                                    double elongation, double time) const
{
    // Record layout: the letter, force, ';', position, an optional ';' and extensometer value, an
    // optional '@' and time in 0.1 ms, then "\n\r". For example, with metric units, an
    // extensometer and stamps, 1234.5 N, 2.5 mm, 0.1 mm and 0.25 s give
    // "R1234.500;2.5000;0.1000@2500\n\r".
    const int forceDecimals = FImperial ? 4 : 3;
    const int lengthDecimals = FImperial ? 6 : 4;
    out.append(letter);
    appendFixed(out, machineForce(force), forceDecimals);
    out.append(';');
    appendFixed(out, machineLength(position), lengthDecimals);
    if (FOptions.extensometer) {
        out.append(';');
        // In absolute form, a gauge length of 60 mm and an elongation of 0.1 mm are sent as
        // 60.1000.
        const double reading = FOptions.absoluteExtensometer ? FOptions.gaugeLength + elongation : elongation;
        appendFixed(out, machineLength(reading), lengthDecimals);
    }
    if (FStamps) {
        out.append('@');
        appendInteger(out, std::llround(time * 10000.0)); // 0.1 ms
    }
    out.append("\n\r", 2);
}

// Time is counted from the curve's first point, as in produceRecords, so the bytes match a
// streamed record sent under the same settings; an index outside the curve gives an empty array.
QByteArray MachineSimulator::testRecord(qint64 index) const
{
    QByteArray out;
    if (index < 0 || index >= FCurve.size())
        return out;
    const auto& pts = FCurve.points();
    const SimulatorPoint& p = pts[static_cast<size_t>(index)];
    appendRecord(out, 'R', p.force, p.position, p.elongation, p.time - pts.front().time);
    return out;
}

void MachineSimulator::sendLine(const QByteArray& line, bool splittable)
{
    // While the simulator is silent, lines are discarded, not held back for later.
    if (FMasterFd < 0 || line.isEmpty() || FSilent)
        return;
    // The cut lies between 1 and size-1, so both parts are non-empty; a 20-byte line cut at 7
    // gives chunks of 7 and 13 bytes, then an empty seal.
    if (splittable && FOptions.splitLines && line.size() > 1) {
        const auto cut = std::uniform_int_distribution<qsizetype>(1, line.size() - 1)(FRandom);
        FChunks.push_back(line.left(cut));
        FChunks.push_back(line.mid(cut));
        FChunks.push_back(QByteArray()); // a sealed end: the next line starts a new chunk
    } else {
        // Other lines join the last chunk up to ChunkLimit; in split mode an empty last chunk is a
        // seal, so the line starts a fresh chunk after it.
        if (FChunks.empty() || FChunks.back().size() + line.size() > ChunkLimit
            || (FOptions.splitLines && FChunks.back().isEmpty()))
            FChunks.push_back(QByteArray());
        FChunks.back().append(line);
    }
    // FPendingBytes counts queued but unwritten bytes; onTick and onWritable use it as
    // back-pressure.
    FPendingBytes += line.size();
}

void MachineSimulator::flush()
{
    // During a split pause, writes are held; the one-shot timer clears the pause and calls
    // onWritable.
    if (FPaused)
        return;
    while (FMasterFd >= 0 && !FChunks.empty()) {
        QByteArray& chunk = FChunks.front();
        if (chunk.isEmpty()) {
            FChunks.pop_front();
            continue;
        }
        const ssize_t n = ::write(FMasterFd, chunk.constData(), static_cast<size_t>(chunk.size()));
        // EINTR retries, and EAGAIN leaves the data for the write notifier; any other error closes
        // the line through drop().
        if (n < 0) {
            if (errno == EINTR)
                continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK)
                break;
            drop();
            return;
        }
        FPendingBytes -= n;
        // After a partial write, the rest stays at the front of the queue and waits for the next
        // writable signal.
        if (n < chunk.size()) {
            chunk.remove(0, n);
            break;
        }
        FChunks.pop_front();
        // Split parts go out by separate writes, one per pass of the event loop. The pty
        // hands bytes on in the background, so back-to-back writes still tend to arrive
        // together: now and then a millisecond's pause makes a reader see half a line.
        if (FOptions.splitLines && !FChunks.empty()) {
            // One time in sixteen, the next part waits 1 ms with the notifier off; otherwise the
            // loop breaks, so the next part goes out on a later writable signal.
            if (std::uniform_int_distribution<int>(0, 15)(FRandom) == 0) {
                FPaused = true;
                FWriteNotifier->setEnabled(false);
                QTimer::singleShot(1, this, [this] {
                    FPaused = false;
                    onWritable();
                });
                return;
            }
            break;
        }
    }
    if (FMasterFd < 0)
        return;
    // A pending drop waits until every queued byte has been written, then closes the line.
    if (FChunks.empty() && FDropPending) {
        drop();
        return;
    }
    // The write notifier stays armed while bytes wait or while a rate-0 test is still producing,
    // so onWritable keeps generating batches.
    const bool producing = FRunning && FOptions.rate <= 0 && !FDropPending;
    FWriteNotifier->setEnabled(!FChunks.empty() || producing);
}

void MachineSimulator::onWritable()
{
    flush();
    // At rate 0 a new batch is made only while less than ChunkLimit bytes wait, so the client's
    // reading speed sets the pace.
    if (FMasterFd >= 0 && FRunning && FOptions.rate <= 0 && !FDropPending && FPendingBytes < ChunkLimit) {
        produceRecords(FastBatch);
        flush();
    }
}

void MachineSimulator::onTick()
{
    if (!FRunning || FDropPending)
        return;
    // Records due equal elapsed seconds times rate: 0.0123 s at rate 1000 gives 12 due, and with 9
    // already sent, 3 are produced. At most 100000 are produced per tick, and none while the
    // backlog is at BacklogLimit; the rest are caught up later.
    const double due = static_cast<double>(FTestClock.nsecsElapsed()) * 1e-9 * FOptions.rate;
    qint64 count = static_cast<qint64>(due) - FTestRecords;
    if (count > 0 && FPendingBytes < BacklogLimit) {
        produceRecords(std::min<qint64>(count, 100000));
        flush();
    }
}

void MachineSimulator::onReadable()
{
    char buf[4096];
    for (;;) {
        const ssize_t n = ::read(FMasterFd, buf, sizeof buf);
        if (n > 0) {
            FCommandBuffer.append(buf, n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        break; // EAGAIN; EIO would mean no slave, which cannot happen while we hold one
    }
    qsizetype end;
    // Commands end at '$' and are trimmed, so " S $A$" yields "S" and then "A", and empty commands
    // are skipped; the FMasterFd check stops the loop if a handler closed the line.
    while (FMasterFd >= 0 && (end = FCommandBuffer.indexOf('$')) >= 0) {
        const QByteArray command = FCommandBuffer.left(end).trimmed();
        FCommandBuffer.remove(0, end + 1);
        if (!command.isEmpty())
            handleCommand(command);
    }
    if (FCommandBuffer.size() > 4096) // noise without "$": a machine would drop it too
        FCommandBuffer.clear();
    // One flush after all the commands, so their replies leave together.
    flush();
}

QByteArray MachineSimulator::garbageLine()
{
    // Noise that no reply can take for its own: no upper-case letter (every reply key is
    // one), no end-of-test byte, no CR (that would end the line early).
    std::uniform_int_distribution<int> length(1, 40), byte(0, 255);
    QByteArray line;
    // Rejected bytes are drawn again, so the line always has its drawn length of 1 to 40 bytes
    // before the '\r'.
    const int n = length(FRandom);
    while (line.size() < n) {
        const int b = byte(FRandom);
        if (b == 13 || b == EndOfTest || (b >= 'A' && b <= 'Z'))
            continue;
        line.append(static_cast<char>(b));
    }
    line.append('\r');
    return line;
}

void MachineSimulator::startTest()
{
    if (FRunning)
        return; // the link sends "R$" twice at a start
    endMove();  // the test takes the cross-head where it is
    FRunning = true;
    FNextIndex = 0;
    FTestRecords = 0;
    FDropPending = false;
    FTestClock.start();
    // An empty curve ends the test at once, which still queues the end-of-test byte.
    if (FCurve.empty()) {
        endTest(false);
        return;
    }
    // A positive rate is paced by the ticker; rate 0 is driven by the write notifier through
    // onWritable.
    if (FOptions.rate > 0)
        FTicker->start();
    else
        FWriteNotifier->setEnabled(true);
}

void MachineSimulator::endTest(bool stoppedByUser)
{
    if (!FRunning)
        return;
    FRunning = false;
    if (FTicker)
        FTicker->stop();
    FForce = 0; // the sample is broken or unloaded; the cross-head stays where it stopped
    FElongation = 0;
    // On a user stop, "H\r" is queued before the end-of-test byte; the caller's flush sends both.
    if (stoppedByUser)
        sendLine("H\r");
    sendLine(QByteArray(1, EndOfTest) + '\r');
    ++FTestsEnded;
    emit testEnded();
}

void MachineSimulator::beginMove(std::function<void()> arrive, bool untilStopped)
{
    FMoving = true;
    FArrive = std::move(arrive);
    // A move with untilStopped gets no timer and lasts until "H$", finish() or endMove.
    if (FMoveTimer && !untilStopped)
        FMoveTimer->start(FOptions.moveMs);
}

void MachineSimulator::endMove()
{
    FMoving = false;
    FArrive = nullptr;
    if (FMoveTimer)
        FMoveTimer->stop();
}

void MachineSimulator::finish()
{
    // A running test ends as if it had reached its limit; otherwise a move under way arrives now
    // and runs its arrival action.
    if (FRunning) {
        endTest(false);
    } else if (FMoving) {
        const std::function<void()> arrive = std::move(FArrive);
        endMove();
        if (arrive)
            arrive();
    }
    flush();
}

void MachineSimulator::produceRecords(qint64 count)
{
    const auto& pts = FCurve.points();
    const double t0 = pts.empty() ? 0.0 : pts.front().time;
    QByteArray line;
    // The loop also stops as soon as a record ends the test or sets a pending drop.
    for (qint64 i = 0; i < count && FRunning && !FDropPending; ++i) {
        if (FNextIndex >= FCurve.size()) {
            endTest(false);
            return;
        }
        const SimulatorPoint& p = pts[static_cast<size_t>(FNextIndex++)];
        // A garbage line goes in front of its record as one whole, never split.
        if (FOptions.garbageProbability > 0
            && std::uniform_real_distribution<double>(0, 1)(FRandom) < FOptions.garbageProbability) {
            sendLine(garbageLine());
            ++FGarbageLines;
        }
        line.clear();
        appendRecord(line, 'R', p.force, p.position, p.elongation, p.time - t0);
        sendLine(line, true);
        FForce = p.force;
        FPosition = p.position;
        FElongation = p.elongation;
        ++FTestRecords;
        ++FRecordsSent;
        // With dropAfter set to 100, for example, the 100th record is queued, nothing more is
        // produced, and flush closes the line once the queue has emptied.
        if (FOptions.dropAfter >= 0 && FTestRecords >= FOptions.dropAfter) {
            FDropPending = true; // the line goes once these bytes are out
            return;
        }
        // Limits are in machine units, so the converted value is compared: an imperial limit of
        // 500 lbf is reached at about 2224 N.
        const bool forceReached = FForceLimit > 0 && std::fabs(machineForce(p.force)) >= FForceLimit;
        const bool positionReached = FPositionLimit > 0 && std::fabs(machineLength(p.position)) >= FPositionLimit;
        if (forceReached || positionReached) {
            endTest(false);
            return;
        }
    }
}

void MachineSimulator::drop()
{
    // wasOpen makes a second drop() emit lineDropped no more than once.
    const bool wasOpen = isOpen();
    FDropped = true; // before the close, which a client on another thread sees at once
    stop();
    if (wasOpen)
        emit lineDropped();
}

void MachineSimulator::handleCommand(const QByteArray& command)
{
    {
        QMutexLocker lock(&FCommandsLock);
        FCommands.append(QString::fromLatin1(command));
    }
    const auto unitsLine = [this] { sendLine(FImperial ? "U0\r" : "U1\r"); };
    const auto numberLine = [this](const char* key, double value) {
        QByteArray line(key);
        line.append(QByteArray::number(value, 'g', 10));
        line.append("\n\r", 2);
        sendLine(line);
    };

    // "RESET" starts with 'R' but is neither "R" nor "RH...", so it falls through to its own
    // branch.
    if (command == "R" || command.startsWith("RH")) {
        if (!FOptions.ignoreStart)
            startTest();
    } else if (command.startsWith("RESET")) {
        endTest(false);
        FForceZero = 0;
        FForceLimit = FPositionLimit = 0;
    } else if (command == "H") {
        endMove();  // the cross-head stops where it is
        if (FRunning)
            endTest(true);
        else
            sendLine("H\r");
    } else if (command == "S") {
        QByteArray line("S");
        // The status word has bits 1 and 8 set (258) during a test or a move, and is 0 otherwise.
        appendInteger(line, FRunning || FMoving ? (1 << 1) | (1 << 8) : 0);
        line.append("\n\r", 2);
        sendLine(line);
    } else if (command == "A") {
        QByteArray line;
        // The "A" reply subtracts the tare force and stamps the time from the machine clock, not
        // the test clock.
        appendRecord(line, 'A', FForce - FForceZero, FPosition, FElongation,
                     static_cast<double>(FMachineClock.nsecsElapsed()) * 1e-9);
        sendLine(line);
    } else if (command == "U") {
        unitsLine();
    } else if (command == "UI" || command == "UM") {
        FImperial = command == "UI";
        unitsLine();
    } else if (command.startsWith("US")) {
        // Range-checked before the conversion: a huge number must not overflow the integer.
        const double index = numberAfter(command, 2);
        // Only 0 to 3 is accepted: "US7$" keeps the old value and replies with it, for example
        // "US2".
        if (index >= 0 && index <= 3)
            FConverterSpeed = static_cast<int>(index);
        numberLine("US", FConverterSpeed);
    } else if (command == "T") {
        sendLine("T" + FOptions.firmware + "\n\r");
    } else if (command == "N") {
        numberLine("N", machineForce(FOptions.nominalLoad));
    } else if (command == "DA") {
        numberLine("DA", FAutodelta);
    } else if (command == "@?") {
        sendLine(FStamps ? "@1\r" : "@0\r");
    } else if (command == "@1" || command == "@0") {
        FStamps = command == "@1";
    } else if (command == "O" || command == "O1" || command == "O2") {
        // "O$" tares the force and zeroes the position, "O1$" only zeroes the position, "O2$" only
        // tares the force; each replies "OK".
        if (command != "O1")
            FForceZero = FForce;
        if (command != "O2")
            FPosition = 0;
        sendLine("OK\r");
    } else if (command == "O3") {
        FMachineClock.restart();
    } else if (command == "E") {
        // A timed return tells its arrival; during a test the cross-head stays.
        if (!FRunning && FOptions.moveMs > 0) {
            beginMove([this] {
                FPosition = 0;
                sendLine("E\r");
            }, false);
        } else {
            if (!FRunning)
                FPosition = 0;
            sendLine("E\r");
        }
    } else if (command.startsWith("XA") || command.startsWith("X")) {
        const bool absolute = command.startsWith("XA");
        // In imperial mode the target is in inches, so "XA1$" means 25.4 mm.
        const double target = numberAfter(command, absolute ? 2 : 1)
                              * (FImperial ? units::MillimetresPerInch : 1.0);
        sendLine(absolute ? "XA\r" : "X\r");
        // During a test the cross-head belongs to the test. A timed move to a position arrives
        // after moveMs; a timed jog runs until its stop.
        if (!FRunning && FOptions.moveMs > 0)
            beginMove([this, target] { FPosition = target; }, !absolute);
        else if (!FRunning)
            FPosition = absolute ? target : FPosition + target;
    } else if (command.startsWith("F") && !command.startsWith("FH")) {
        // The sign is dropped, and "F0$" removes the force limit; "FH..." commands are excluded
        // here.
        FForceLimit = std::fabs(numberAfter(command, 1));
    } else if (command.startsWith("L")) {
        FPositionLimit = std::fabs(numberAfter(command, 1));
    } else if (command.startsWith("QH") || command.startsWith("QT")) {
        // "QH..." and "QT..." are echoed by their two letters; any other "Q..." is answered with
        // "Q\r".
        sendLine(command.left(2) + '\r');
    } else if (command.startsWith("Q")) {
        sendLine("Q\r");
    }
    // Other set-points (speed, jog speed, preload, delta, hysteresis force, constant-force
    // mode) and unknown commands are taken without a reply; playback does not need them.
}
