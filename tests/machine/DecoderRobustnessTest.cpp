#include "MachineFixture.h"
#include "machine/LineCollector.h"
#include "machine/ProtocolNumbers.h"
#include "model/TextUtils.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <random>
#include <tuple>

namespace {

struct Point {
    double force, position, ext, time;
    bool operator==(const Point&) const = default;
};

}  // namespace

// Damaged replies of every kind: no crash, and the good record after each is decoded.
TEST_F(MachineTest, BadLinesNeverStopTheNextGoodRecord)
{
    QByteArray allBytes;
    for (int b = 0; b < 256; ++b)
        if (b != '\r' && b != 26)
            allBytes += char(b);
    const QByteArray bad[] = {
        "",
        QByteArray(5, '\0'),
        "R", "R;", "R;\n", "R;;;;@@@@\n", "R-;-\n", "R--1;..2\n", "R1,2,3;4.5.6\n",
        "A;", "A\n;", "R1e400;2\n", "R" + QByteArray(400, '9') + ";" + QByteArray(400, '9') + "\n",
        "B", "B;", "M", "M1", "N", "D", "DA", "O", "Z", "Z1", "Z2;", "Z1Z2Z1\n", "T", "S", "S\n",
        "S-5\n", "S1e20\n", "S" + QByteArray(40, '9') + "\n", "U", "US", "USxyz", "Q", "X", "@", "\n\n\n",
        QByteArray("R1;2\0;3\n", 8), allBytes, allBytes + '\n',
    };
    for (const QByteArray& line : bad) {
        SCOPED_TRACE(line.left(40).toPercentEncoding().toStdString());
        TZPM_Machine m;
        double force = -1;
        m.OnTestDataReady = [&](TZPM_Machine* x) { force = x->TestForce(); };
        m.ReceiveText(line + "\r");
        force = -1;
        m.ReceiveText("R42.5;1\n\r");
        EXPECT_EQ(force, 42.5);
    }
}

TEST_F(MachineTest, HugeAndNegativeStatusWordsAreSafe)
{
    link.ReceiveText("S1e20\n\r");  // "120": the letter is dropped
    EXPECT_EQ(link.MachineStatusValue(), 120);
    link.ReceiveText("S" + QByteArray(40, '9') + "\n\r");  // clamped before it becomes an int
    EXPECT_EQ(link.MachineStatusValue(), INT_MAX);
    EXPECT_TRUE(link.LedOTWWarning());
    link.ReceiveText("S-5\n\r");  // ignored
    EXPECT_EQ(link.MachineStatusValue(), INT_MAX);
    link.ReceiveText("S2.5\n\rS3.5\n\r");  // half to even
    EXPECT_EQ(link.MachineStatusValue(), 4);
}

// Lines up to the cap decode; a longer one is dropped whole, also when it comes in pieces.
TEST_F(MachineTest, OverlongLinesAreDroppedWhole)
{
    std::vector<double> forces;
    link.OnTestDataReady = [&](TZPM_Machine* m) { forces.push_back(m->TestForce()); };
    const auto padded = [](const QByteArray& record, qsizetype length) {
        return QByteArray(length - record.size(), ' ') + record;
    };
    link.ReceiveText(padded("R1;0\n", LineCollector::MaxLineLength) + "\r");
    link.ReceiveText(padded("R2;0\n", LineCollector::MaxLineLength + 1) + "\r");
    const QByteArray longLine = padded("R3;0\n", 100000) + "\r";
    for (qsizetype i = 0; i < longLine.size(); i += 1000)
        port->push(longLine.mid(i, 1000));
    link.ReceiveText("R4;0\n\r");
    EXPECT_EQ(forces, (std::vector<double>{1, 4}));
}

// The fast field reader agrees with the general tolerant reader on odd fields.
TEST(ProtocolNumbers, FieldReaderAgreesWithTextToFloat)
{
    std::mt19937 rng(12345);
    const std::string alphabet = "0123456789-.,xE; @\n\t";
    std::uniform_int_distribution<int> len(0, 24), pick(0, int(alphabet.size()) - 1);
    for (int i = 0; i < 20000; ++i) {
        std::string field;
        for (int n = len(rng); n > 0; --n)
            field += alphabet[std::size_t(pick(rng))];
        const double expected = TextToFloat(QString::fromStdString(field));
        EXPECT_EQ(ReadTolerantNumber(field), expected) << field;
    }
    EXPECT_EQ(ReadTolerantNumber(std::string(200, '1') + ".5"), TextToFloat(QString(200, '1') + ".5"));
    EXPECT_EQ(ReadTolerantNumber(",5"), 0.5);
    EXPECT_EQ(ReadTolerantNumber("R-12,75;"), -12.75);
}

// A seeded stream of a few MB: valid test records, each alone in its line, mixed with garbage
// lines, cut into random reads. Every valid record comes out once and in order.
TEST_F(MachineTest, RandomStreamDeliversEveryRecordOnceInOrder)
{
    std::mt19937_64 rng(20240611);
    std::uniform_int_distribution<int> byte(0, 255), percent(0, 99), shortLen(0, 120);
    std::uniform_int_distribution<int> longLen(4000, 9000), chunkLen(1, 3000);

    QByteArray stream;
    std::vector<Point> expected;
    int index = 0;
    while (stream.size() < 4 * 1024 * 1024) {
        if (percent(rng) < 55) {
            ++index;
            const Point p{index * 0.25 - 5000, (index % 977) * 0.5, index * 0.125, double(index)};
            const std::string rec = "R" + std::string(FormatProtocolValue(p.force)) + ";" +
                                    std::string(FormatProtocolValue(p.position)) + ";" +
                                    std::string(FormatProtocolValue(p.ext)) + "@" +
                                    std::string(FormatProtocolValue(p.time)) + "\n\r";
            stream.append(rec.data(), qsizetype(rec.size()));
            expected.push_back(p);
        } else {
            // Garbage: any byte but CR and Ctrl-Z, and no "U" that could start a reply
            // taking its line or switching the units.
            const int n = percent(rng) < 2 ? longLen(rng) : shortLen(rng);
            QByteArray g;
            g.reserve(n + 1);
            for (int i = 0; i < n; ++i) {
                char c = char(byte(rng));
                if (c == '\r' || c == 26 || c == 'U')
                    c = '#';
                g += c;
            }
            stream += g;
            stream += '\r';
        }
    }

    link.SetHWTimeStampActive(true);
    std::vector<Point> seen;
    seen.reserve(expected.size() * 2);
    link.OnTestDataReady = [&](TZPM_Machine* m) {
        seen.push_back({m->TestForce(), m->TestPosition(), m->ExtValue(), std::nearbyint(m->Timer() * 10000)});
    };
    for (qsizetype pos = 0; pos < stream.size();) {
        const qsizetype n = chunkLen(rng);
        port->push(stream.mid(pos, n));
        pos += n;
    }

    // Valid records must appear as an ordered subsequence, each exactly once; garbage may
    // add records of its own, but never one of the valid values.
    std::size_t next = 0;
    std::size_t matches = 0;
    for (const Point& p : seen) {
        if (next < expected.size() && p == expected[next]) {
            ++next;
            ++matches;
        } else if (p.time >= 1 && p.time <= double(expected.size()) &&
                   expected[std::size_t(p.time) - 1] == p) {
            ++matches;  // a valid record seen twice
        }
    }
    EXPECT_EQ(next, expected.size());
    EXPECT_EQ(matches, expected.size());
    EXPECT_GT(expected.size(), 20000u);
}
