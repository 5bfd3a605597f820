// The simulated machine over a real pseudo-terminal, driven by a plain POSIX client while it
// runs on its own thread.
#include "PtyClient.h"
#include "support/ScriptedPrompts.h"
#include "tools/simulator/SimulatorThread.h"

#include <QTemporaryDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Every streamed test ends with these two bytes, Ctrl-Z then CR. The CR makes the marker a line of
// its own, so linesOf yields it as the lone "\x1a" that the garbage test matches.
const QByteArray EndOfTest("\x1a\r", 2);

// Predicate for readUntil: reading stops as soon as the bytes gathered so far end with the marker.
bool endsTest(const QByteArray& bytes)
{
    return bytes.endsWith(EndOfTest);
}

// The lines of a stream, each without its CR.
QList<QByteArray> linesOf(const QByteArray& bytes)
{
    // A stream that ends in CR leaves an empty last piece, which is dropped. For example,
    // "R1\rR2\r\x1a\r" splits to four pieces and keeps three, so 1000 records come back as 1001
    // lines. A "\n" before the CR stays inside its line.
    QList<QByteArray> lines = bytes.split('\r');
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

// Concatenates the simulator's own testRecord for indices 0 to count-1, so the tests compare the
// wire bytes against the simulator's formatting rather than hand-written records. A count of 0
// gives an empty array.
QByteArray expectedStream(const MachineSimulator& sim, qint64 count)
{
    QByteArray out;
    for (qint64 i = 0; i < count; ++i)
        out += sim.testRecord(i);
    return out;
}

// Starts the simulator thread on construction and opens a client only when the start succeeded.
// Otherwise client stays null, which is why each test asserts started before using it.
struct Running {
    explicit Running(SimulatorOptions options) : thread(std::move(options))
    {
        started = thread.start();
        if (started)
            client = std::make_unique<PtyClient>(thread.slavePath());
    }
    // Declared before client, so members are destroyed in reverse order: the client closes its
    // descriptor before the thread is torn down.
    SimulatorThread thread;
    bool started = false;
    std::unique_ptr<PtyClient> client;
};

} // namespace

TEST(MachineSimulator, AnswersEveryQuery)
{
    struct Case {
        bool imperial;
        QByteArray command;
        QByteArray reply;
    };
    // A rejected value keeps the previous setting: "US3$US-1$" answers 3 twice. Commands such as
    // @1, UI, UM and the set-points produce no reply of their own, so only the queries after them
    // appear in the expected bytes.
    const Case cases[] = {
        {false, "S$A$", "S0\n\rA0.000;0.0000;0.0000\n\r"},
        {false, "U$", "U1\r"},
        {true, "U$", "U0\r"},
        {false, "T$", "TUTM-SIM 1.0\n\r"},
        {false, "N$", "N100000\n\r"},
        {true, "N$", "N22480.89431\n\r"},
        {false, "US-1$", "US2\n\r"},
        {false, "US3$US-1$", "US3\n\rUS3\n\r"},
        {false, "US100000000000000000000$", "US2\n\r"},  // beyond any int: ignored
        {false, "DA$", "DA0.5\n\r"},
        {false, "@?$", "@0\r"},
        {false, "@1$@?$", "@1\r"},
        {false, "UI$U$", "U0\rU0\r"},
        {true, "UM$U$", "U1\rU1\r"},
        {false, "O$O1$O2$O3$", "OK\rOK\rOK\r"},
        {false, "XA12.5$A$", "XA\rA0.000;12.5000;0.0000\n\r"},
        {true, "XA1$A$", "XA\rA0.0000;1.000000;0.000000\n\r"},
        {false, "X-4$E$A$", "X\rE\rA0.000;0.0000;0.0000\n\r"},
        {false, "H$", "H\r"},
        {false, "QT30$QH5$Q10$", "QT\rQH\rQ\r"},
        // set-points are taken without a reply
        {false, "F5000$L20$V10$P5$D50$J300$FH9$K1$S$", "S0\n\r"},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh simulator, so units, the @ flag or US set by one case cannot leak
        // into the next.
        SimulatorOptions options;
        options.imperial = c.imperial;
        Running run(options);
        ASSERT_TRUE(run.started) << qPrintable(run.thread.errorString());
        ASSERT_TRUE(run.client->isOpen());
        run.client->send(c.command);
        // Stops once as many bytes as expected have arrived, or after 2000 ms of silence. The
        // following readQuiet(50) must then see nothing, which catches a reply that is longer than
        // expected or repeated.
        const QByteArray reply = run.client->readUntil(
            [&](const QByteArray& got) { return got.size() >= c.reply.size(); }, 2000);
        EXPECT_EQ(reply, c.reply) << c.command.constData();
        EXPECT_EQ(run.client->readQuiet(50), QByteArray()) << c.command.constData();
    }
}

TEST(MachineSimulator, StreamsTheWholeCurveOnceThenEndOfTest)
{
    SimulatorOptions options;
    options.rate = 0;
    options.syntheticRecords = 5000;
    Running run(options);
    ASSERT_TRUE(run.started);
    run.client->send("R$R$"); // the second start while running is ignored
    const QByteArray got = run.client->readUntil(endsTest);
    // Exactly 5000 records and a single marker prove that the second R$ added neither a second run
    // nor a reply.
    EXPECT_EQ(got, expectedStream(*run.thread.simulator(), 5000) + EndOfTest);
    EXPECT_EQ(run.client->readQuiet(), QByteArray());
    EXPECT_EQ(run.thread.recordsSent(), 5000);
    EXPECT_EQ(run.thread.testsEnded(), 1);

    // A new start plays the curve again from its beginning.
    run.client->send("R$");
    // The first 40 bytes are enough to show the second run starts again at record 0.
    EXPECT_EQ(run.client->readUntil(endsTest).left(40), got.left(40));
}

TEST(MachineSimulator, EndsAtTheLimitsAndOnStop)
{
    struct Case {
        const char* name;
        QByteArray setPoints;
        bool imperial;
        qint64 records; // records sent before the end of test
    };
    // Record i carries position (i+1) um and force (i+1)·1333.333 N, and the record that crosses
    // the limit is still sent. Worked: 0.2505 mm is first passed by record 250 (0.251), giving 251
    // records. 0.01001 in is 0.254254 mm, first passed at 0.255, giving 255. 19990 N is passed by
    // the 15th record (20000 N), and 4494 lbf is about 19990.3 N, so it also gives 15.
    const Case cases[] = {
        // position grows 1 um per record
        {"position limit", "L0.2505$", false, 251},
        {"position limit in inch", "L0.01001$", true, 255},
        // elastic rise: 40000 N over the first 3 % of 1000 records, 1333.3 N per record
        {"force limit", "F19990$", false, 15},
        {"force limit in lbf", "F4494$", true, 15},
        {"negative limits count by size", "F-19990$", false, 15},
    };
    for (const Case& c : cases) {
        SimulatorOptions options;
        options.rate = 0;
        options.syntheticRecords = 1000;
        options.imperial = c.imperial;
        Running run(options);
        ASSERT_TRUE(run.started);
        run.client->send(c.setPoints + "R$");
        const QByteArray got = run.client->readUntil(endsTest);
        EXPECT_EQ(got, expectedStream(*run.thread.simulator(), c.records) + EndOfTest) << c.name;
    }

    // With a paced rate the run is still going when H$ is sent after five lines. The expected
    // stream is built from recordsSent once the run has ended.
    SimulatorOptions slow;
    slow.rate = 200;
    Running run(slow);
    ASSERT_TRUE(run.started);
    run.client->send("R$");
    // Waits for five CRs, which are five complete records.
    QByteArray got = run.client->readUntil([](const QByteArray& b) { return b.count('\r') >= 5; });
    run.client->send("H$");
    got += run.client->readUntil(endsTest);
    ASSERT_TRUE(got.endsWith(QByteArray("H\r") + EndOfTest));
    const qint64 sent = run.thread.recordsSent();
    EXPECT_GE(sent, 5);
    EXPECT_LT(sent, 20000);
    // The H reply arrives after the last record sent and before the marker.
    EXPECT_EQ(got, expectedStream(*run.thread.simulator(), sent) + "H\r" + EndOfTest);
}

TEST(MachineSimulator, RecordFormsFollowUnitsExtensometerAndTimeStamps)
{
    struct Case {
        const char* name;
        bool imperial, stamps, absolute, extensometer;
        QByteArray first, second;
    };
    // Synthetic curve of 1000 records at 1000/s: force 40000/30 N per record, 1 um per record,
    // elongation 0.6 um per record, 1 ms per record.
    const Case cases[] = {
        {"metric", false, false, false, true, "R1333.333;0.0010;0.0006\n\r", "R2666.667;0.0020;0.0012\n\r"},
        {"no extensometer", false, false, false, false, "R1333.333;0.0010\n\r", "R2666.667;0.0020\n\r"},
        {"time stamps", false, true, false, true, "R1333.333;0.0010;0.0006@0\n\r", "R2666.667;0.0020;0.0012@10\n\r"},
        {"gauge reading", false, false, true, true, "R1333.333;0.0010;60.0006\n\r", "R2666.667;0.0020;60.0012\n\r"},
        {"imperial", true, true, true, true, "R299.7453;0.000039;2.362228@0\n\r", "R599.4905;0.000079;2.362252@10\n\r"},
    };
    // Imperial values are the metric ones converted: 1333.333 N / 4.44822 = 299.7453 lbf, 0.001 mm
    // / 25.4 = 0.000039 in, 60.0006 mm / 25.4 = 2.362228 in. The gauge reading adds 60 mm to the
    // elongation.
    for (const Case& c : cases) {
        SimulatorOptions options;
        options.syntheticRecords = 1000;
        options.imperial = c.imperial;
        options.timeStamps = c.stamps;
        options.absoluteExtensometer = c.absolute;
        options.extensometer = c.extensometer;
        options.rate = 0;
        Running run(options);
        ASSERT_TRUE(run.started);
        run.client->send("R$");
        const QList<QByteArray> lines = linesOf(run.client->readUntil(endsTest));
        // 1000 records plus the marker line.
        ASSERT_EQ(lines.size(), 1001) << c.name;
        // linesOf strips only the CR, so the "\n" is still there and the CR is put back before
        // comparing with the full record.
        EXPECT_EQ(lines[0] + '\r', c.first) << c.name;
        EXPECT_EQ(lines[1] + '\r', c.second) << c.name;
    }

    // "@1$" switches the stamps on for the next records.
    Running run(SimulatorOptions{});
    ASSERT_TRUE(run.started);
    run.client->send("@1$S$A$");
    // @1$ itself is silent, so the two lines are the S0 reply and the A reply. value(1) yields an
    // empty line if the second is missing, so the check fails instead of indexing past the end.
    const QByteArray idle = run.client->readUntil([](const QByteArray& b) { return b.count('\r') >= 2; });
    EXPECT_TRUE(linesOf(idle).value(1).contains('@')) << idle.constData();
}

TEST(MachineSimulator, PlaysBackMeasuredCsvCurves)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("small.csv"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Time;Crosshead separation;Load;Extensometer elongation\n"
               "(sec);(mm);(kN);(%)\n"
               "0;-0,0004;0,27944;0,1\n"
               "0,1;0,5;1,5;\n"          // empty extensometer cell: last value
               "garbage;;;\n"             // no numbers: skipped
               "0,25;1;2;0,5\n");
    file.close();

    SimulatorOptions options;
    options.csvPath = path;
    options.rate = 0;
    options.timeStamps = true;
    Running run(options);
    ASSERT_TRUE(run.started);
    run.client->send("R$");
    // Cells use decimal commas and the units row: 0,27944 kN prints as 279.440 N, and 0.1 % prints
    // as 0.0600 (0.5 % gives 0.3000). Stamps count 0.1 ms, so 0,1 s is @1000 and 0,25 s is @2500.
    // The empty cell repeats 0.0600, and the garbage row yields no record.
    EXPECT_EQ(run.client->readUntil(endsTest), QByteArray("R279.440;-0.0004;0.0600@0\n\r"
                                                          "R1500.000;0.5000;0.0600@1000\n\r"
                                                          "R2000.000;1.0000;0.3000@2500\n\r")
                                                   + EndOfTest);

    SimulatorOptions missing;
    missing.csvPath = dir.filePath(QStringLiteral("none.csv"));
    SimulatorThread none(missing);
    // Built without Running because start fails for a missing file and no client is opened.
    EXPECT_FALSE(none.start());
    EXPECT_FALSE(none.errorString().isEmpty());
}

TEST(MachineSimulator, PlaysBackARealTensileCurve)
{
    const QString path = testDataPath(QStringLiteral("tensile-s355/Zd2.csv"));
    // The test fails rather than skips when the data file cannot be found.
    if (path.isEmpty())
        FAIL() << "measured curves missing from tests/data";
    SimulatorOptions options;
    options.csvPath = path;
    options.rate = 0;
    Running run(options);
    ASSERT_TRUE(run.started);
    // The curve is loaded by start, so its size is known before R$ is sent.
    const qint64 count = run.thread.simulator()->curve().size();
    EXPECT_EQ(count, 12332); // every line but the header and the units
    run.client->send("R$");
    const QByteArray got = run.client->readUntil(endsTest);
    EXPECT_EQ(got, expectedStream(*run.thread.simulator(), count) + EndOfTest);
    EXPECT_TRUE(got.startsWith("R279.440;-0.0004;0.0582\n\r")) << got.left(40).constData();
}

TEST(MachineSimulator, GarbageLinesNeverLookLikeReplies)
{
    SimulatorOptions options;
    options.rate = 0;
    options.syntheticRecords = 3000;
    // At probability 0.5 over 3000 records, more than 1000 garbage lines are expected.
    options.garbageProbability = 0.5;
    Running run(options);
    ASSERT_TRUE(run.started);
    run.client->send("R$");
    const QByteArray got = run.client->readUntil(endsTest);

    QByteArray records;
    qint64 garbage = 0;
    for (const QByteArray& line : linesOf(got)) {
        // Records and the marker are rebuilt with their CR and must equal the clean stream, which
        // shows garbage only ever comes between whole lines.
        if (line.startsWith('R') || line == "\x1a") {
            records += line + '\r';
            continue;
        }
        ++garbage;
        // Garbage must hold no upper-case letter and no Ctrl-Z, so a client keying replies on a
        // capital letter or on the marker cannot take it for one.
        for (char ch : line) {
            EXPECT_FALSE(ch >= 'A' && ch <= 'Z') << "reply key in garbage: " << line.toHex().constData();
            EXPECT_NE(ch, '\x1a');
        }
    }
    EXPECT_EQ(records, expectedStream(*run.thread.simulator(), 3000) + EndOfTest);
    EXPECT_EQ(garbage, run.thread.simulator()->garbageLinesSent());
    EXPECT_GT(garbage, 1000);
}

TEST(MachineSimulator, SplitLinesArriveInPiecesAndWhole)
{
    SimulatorOptions options;
    options.rate = 0;
    options.syntheticRecords = 400;
    options.splitLines = true;
    Running run(options);
    ASSERT_TRUE(run.started);
    run.client->send("R$");
    const QByteArray got = run.client->readUntil(endsTest);
    EXPECT_EQ(got, expectedStream(*run.thread.simulator(), 400) + EndOfTest);
    // A read not ending on CR stopped inside a line. Since the bytes still match exactly, the
    // pieces were reassembled whole.
    EXPECT_GT(run.client->partialReads, 0);
}

TEST(MachineSimulator, DropsTheLineMidTest)
{
    SimulatorOptions options;
    options.rate = 0;
    options.syntheticRecords = 5000;
    options.dropAfter = 300;
    Running run(options);
    ASSERT_TRUE(run.started);
    run.client->send("R$");
    // readUntil stops when the line hangs up, so this returns at the drop rather than after the
    // full 3000 ms of quiet.
    const QByteArray got = run.client->readQuiet(3000);
    EXPECT_TRUE(run.client->hungUp());
    EXPECT_TRUE(run.thread.dropped());
    EXPECT_EQ(run.thread.recordsSent(), 300);
    EXPECT_FALSE(got.contains('\x1a'));
    // What arrived before the hang-up is a clean prefix of the records.
    EXPECT_TRUE(expectedStream(*run.thread.simulator(), 300).startsWith(got));
}
