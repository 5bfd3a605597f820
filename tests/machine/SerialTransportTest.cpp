// The serial transport on a real pseudo-terminal, against the simulated machine running on the
// same event loop.
#include "machine/SerialTransport.h"
#include "tools/simulator/MachineSimulator.h"

#include <QTest>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>

#include <memory>

namespace {

void spinFor(int ms)
{
    // Unlike qWaitFor, this never returns early: it processes events in slices of at most 5 ms
    // until ms has elapsed.
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// The explicit length of 2 keeps both bytes.
const QByteArray EndOfTest("\x1a\r", 2);

} // namespace

TEST(SerialTransport, TalksToTheMachineOverAPseudoTerminal)
{
    MachineSimulator sim;
    ASSERT_TRUE(sim.start()) << qPrintable(sim.errorString());
    SerialTransport port;
    QByteArray got;
    port.onReceived = [&](const QByteArray& bytes) { got += bytes; };
    int errors = 0;
    port.onError = [&](const QString&) { ++errors; };

    ASSERT_TRUE(port.open(sim.slavePath(), 1562500)) << qPrintable(port.errorString());
    EXPECT_TRUE(port.isOpen());
    EXPECT_EQ(port.deviceName(), sim.slavePath());
    EXPECT_EQ(port.baudRate(), 1562500);
    // Two commands in one write; the replies arrive as one concatenated stream.
    EXPECT_TRUE(port.write("T$U$"));
    // 17 is the expected reply length: 14 bytes for the first answer up to its "\n\r", plus 3 for
    // "U1\r".
    ASSERT_TRUE(QTest::qWaitFor([&] { return got.size() >= 17; }, 10000));
    EXPECT_EQ(got, QByteArray("TUTM-SIM 1.0\n\rU1\r"));
    EXPECT_EQ(sim.commandsReceived(), (QStringList{"T", "U"}));

    port.close();
    EXPECT_FALSE(port.isOpen());
    // A closed port refuses writes instead of buffering them.
    EXPECT_FALSE(port.write("S$"));
    // Reopening the same line works (the port's exclusive lock is given back).
    ASSERT_TRUE(port.open(sim.slavePath(), 38400)) << qPrintable(port.errorString());
    got.clear();
    EXPECT_TRUE(port.write("N$"));
    // A wait on the trailing CR, since this reply's length is not fixed in advance.
    ASSERT_TRUE(QTest::qWaitFor([&] { return got.endsWith('\r'); }, 10000));
    EXPECT_EQ(got, QByteArray("N100000\n\r"));
    EXPECT_EQ(errors, 0);
}

TEST(SerialTransport, ReceivesEveryByteOfALongStreamInOrder)
{
    SimulatorOptions options;
    options.rate = 0;
    options.syntheticRecords = 100000;
    options.timeStamps = true;
    MachineSimulator sim(options);
    ASSERT_TRUE(sim.start());
    SerialTransport port;
    QByteArray got;
    int chunks = 0;
    port.onReceived = [&](const QByteArray& bytes) {
        got += bytes;
        ++chunks;
    };
    ASSERT_TRUE(port.open(sim.slavePath(), 1562500));
    port.write("R$R$");
    // The failure message shows how many bytes arrived before the timeout.
    ASSERT_TRUE(QTest::qWaitFor([&] { return got.endsWith(EndOfTest); }, 60000)) << got.size();

    // The expected stream is rebuilt from the simulator's own records, so any lost, duplicated or
    // reordered byte fails the comparison.
    QByteArray expected;
    for (qint64 i = 0; i < 100000; ++i)
        expected += sim.testRecord(i);
    expected += EndOfTest;
    EXPECT_EQ(got.size(), expected.size());
    // EXPECT_TRUE is used instead of EXPECT_EQ so a mismatch does not print two multi-megabyte
    // arrays.
    EXPECT_TRUE(got == expected);
    // More than one callback proves the stream was reassembled across several reads.
    EXPECT_GT(chunks, 1);
}

TEST(SerialTransport, AFailedOpenIsAFalseResult)
{
    // The three names are an absolute path that does not exist, a bare name with no such port, and
    // an empty name.
    for (const QString& name : {QStringLiteral("/dev/does-not-exist"), QStringLiteral("ttyNOSUCH0"), QString()}) {
        SerialTransport port;
        int errors = 0;
        port.onError = [&](const QString&) { ++errors; };
        EXPECT_FALSE(port.open(name, 115200)) << qPrintable(name);
        EXPECT_FALSE(port.isOpen());
        EXPECT_FALSE(port.errorString().isEmpty());
        EXPECT_FALSE(port.write("S$"));
        // Gives any deferred error time to fire; a failed open must report only through its result
        // and errorString.
        spinFor(20);
        EXPECT_EQ(errors, 0) << qPrintable(name);
    }

    MachineSimulator sim;
    ASSERT_TRUE(sim.start());
    SerialTransport port;
    // Zero and negative rates are refused even on a line that exists.
    EXPECT_FALSE(port.open(sim.slavePath(), 0));
    EXPECT_FALSE(port.open(sim.slavePath(), -5));
    EXPECT_FALSE(port.isOpen());
}

TEST(SerialTransport, ADroppedLineClosesThePortAndReportsOnce)
{
    SimulatorOptions options;
    options.rate = 0;
    options.syntheticRecords = 50000;
    options.dropAfter = 2000;
    MachineSimulator sim(options);
    ASSERT_TRUE(sim.start());
    SerialTransport port;
    QByteArray got;
    int errors = 0, receivedAfterError = 0;
    QString message;
    port.onReceived = [&](const QByteArray& bytes) {
        got += bytes;
        if (errors)
            ++receivedAfterError;
    };
    port.onError = [&](const QString& text) {
        ++errors;
        message = text;
        EXPECT_FALSE(port.isOpen()); // closed before anyone is told
    };
    ASSERT_TRUE(port.open(sim.slavePath(), 1562500));
    port.write("R$");
    ASSERT_TRUE(QTest::qWaitFor([&] { return errors > 0; }, 10000)) << got.size();
    spinFor(200); // a port left open on a hung-up line would report again and again
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(receivedAfterError, 0);
    EXPECT_FALSE(message.isEmpty());
    EXPECT_FALSE(port.isOpen());
    EXPECT_FALSE(port.write("H$"));
    EXPECT_TRUE(sim.dropped());
    // The end-of-test byte never arrived, so the drop happened mid-stream.
    EXPECT_FALSE(got.contains('\x1a'));
}

TEST(SerialTransport, MayBeDestroyedFromItsOwnCallbacks)
{
    // The port is destroyed once from onReceived and once from onError, while the transport is
    // still inside its own call.
    for (const bool inError : {false, true}) {
        SimulatorOptions options;
        options.rate = 0;
        options.syntheticRecords = 20000;
        options.dropAfter = inError ? 100 : -1;
        MachineSimulator sim(options);
        ASSERT_TRUE(sim.start());
        auto port = std::make_unique<SerialTransport>();
        bool done = false;
        const auto destroy = [&] {
            port.reset();
            done = true;
        };
        if (inError)
            port->onError = [&](const QString&) { destroy(); };
        else
            port->onReceived = [&](const QByteArray&) { destroy(); };
        ASSERT_TRUE(port->open(sim.slavePath(), 115200));
        port->write("R$");
        EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, 10000));
        // Lets any events still queued for the destroyed port be processed before the simulator
        // goes out of scope.
        spinFor(50);
    }
}

TEST(SerialTransport, ListsSerialPortNames)
{
    // No port can be relied on here; the list must simply come back without the program
    // holding anything open.
    const QStringList names = SerialTransport::availablePortNames();
    // Only the shape of the result is checked, since which ports exist depends on the host.
    for (const QString& name : names)
        EXPECT_FALSE(name.isEmpty());
}

// What was written last leaves before the port closes, whether it is closed or destroyed at
// once: the stop at shutdown is written with no event loop turn left to send it.
TEST(SerialTransport, ClosingOrDestroyingLetsTheLastWriteLeave)
{
    // The same write must reach the machine whether the port is closed or destroyed straight after
    // it.
    for (const bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "closed");
        MachineSimulator sim;
        ASSERT_TRUE(sim.start()) << qPrintable(sim.errorString());
        auto port = std::make_unique<SerialTransport>();
        ASSERT_TRUE(port->open(sim.slavePath(), 1562500)) << qPrintable(port->errorString());
        ASSERT_TRUE(port->write("H$"));
        if (destroy)
            port.reset();
        else
            port->close();
        // The simulator records "H" only if the bytes actually left before the descriptor closed.
        EXPECT_TRUE(QTest::qWaitFor([&] { return sim.commandsReceived().contains(QStringLiteral("H")); }, 5000));
    }
}
