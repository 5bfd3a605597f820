#include "model/TLineSeriesEXT.h"
#include "support/ScriptedPrompts.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>

#include <cmath>
#include <optional>
#include <vector>

namespace {

// One row of a measured S355 tensile curve, in the file's own units.
struct Row {
    double timeSec = 0.0;
    double crossheadMm = 0.0;
    double loadKN = 0.0;
    std::optional<double> extensPercent; // empty once the extensometer was removed
};

constexpr double kGaugeLengthMm = 60.0;

double readDecimalComma(const QString& text, bool* ok)
{
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return t.toDouble(ok);
}

// Reads "Time;Crosshead separation;Load;Extensometer elongation" with a units line.
std::vector<Row> readCurve(const QString& path)
{
    std::vector<Row> rows;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        ADD_FAILURE() << "cannot open " << path.toStdString();
        return rows;
    }
    const QStringList lines = QString::fromLatin1(file.readAll()).split(QLatin1Char('\n'));
    for (int n = 2; n < lines.size(); ++n) {
        const QString line = lines[n].trimmed();
        if (line.isEmpty())
            continue;
        const QStringList cells = line.split(QLatin1Char(';'));
        if (cells.size() < 3) {
            ADD_FAILURE() << path.toStdString() << ": short line " << n + 1;
            continue;
        }
        Row row;
        bool okT = false, okX = false, okF = false;
        row.timeSec = readDecimalComma(cells[0], &okT);
        row.crossheadMm = readDecimalComma(cells[1], &okX);
        row.loadKN = readDecimalComma(cells[2], &okF);
        if (!(okT && okX && okF)) {
            ADD_FAILURE() << path.toStdString() << ": unreadable line " << n + 1;
            continue;
        }
        if (cells.size() > 3 && !cells[3].trimmed().isEmpty()) {
            bool okE = false;
            row.extensPercent = readDecimalComma(cells[3], &okE);
            if (!okE) {
                ADD_FAILURE() << path.toStdString() << ": unreadable strain, line " << n + 1;
            }
        }
        rows.push_back(row);
    }
    return rows;
}

class S355Curves : public ::testing::TestWithParam<const char*> {};

} // namespace

// Feeds each curve through Add_FPT as the machine link does (N, mm, extensometer in mm, the
// last reading held after the extensometer came off) and checks the curve's answers against
// values worked out here from the file alone.
TEST_P(S355Curves, MaximumForceBreakAndWorkMatchTheMeasurement)
{
    const QString path = testDataPath(QStringLiteral("tensile-s355/%1.csv").arg(GetParam()));
    if (path.isEmpty())
        FAIL() << "measured curves missing from tests/data";
    const std::vector<Row> rows = readCurve(path);
    ASSERT_GT(rows.size(), 100u);

    TLineSeriesEXT curve;
    curve.setExtEnabled(true);
    double heldExtensMm = 0.0;
    double lastMeasuredExtensMm = 0.0;
    bool extensometerRemoved = false;
    for (const Row& r : rows) {
        if (r.extensPercent) {
            heldExtensMm = *r.extensPercent * kGaugeLengthMm / 100.0;
            lastMeasuredExtensMm = heldExtensMm;
        } else {
            extensometerRemoved = true;
        }
        curve.Add_FPT(r.loadKN * 1000.0, r.crossheadMm, r.timeSec, 0.0, heldExtensMm);
    }
    ASSERT_GE(curve.PointsCount(), 2);

    // Expected values straight from the rows.
    std::size_t maxRow = 0;
    for (std::size_t i = 1; i < rows.size(); ++i)
        if (std::fabs(rows[i].loadKN) > std::fabs(rows[maxRow].loadKN))
            maxRow = i;
    double workNmm = 0.0;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const double meanN = (rows[i].loadKN + rows[i - 1].loadKN) * 1000.0 / 2.0;
        workNmm += meanN * (rows[i].crossheadMm - rows[i - 1].crossheadMm);
    }
    const Row& lastRow = rows.back();

    const TTestPoint fmax = curve.GetFmaxPoint();
    EXPECT_DOUBLE_EQ(fmax.Force, rows[maxRow].loadKN * 1000.0);
    EXPECT_DOUBLE_EQ(fmax.Position, rows[maxRow].crossheadMm);
    EXPECT_DOUBLE_EQ(fmax.Time, rows[maxRow].timeSec);
    // Steel of about 120 mm²: the tensile strength lies around 450 to 650 MPa.
    EXPECT_GT(fmax.Force, 120.0 * 450.0);
    EXPECT_LT(fmax.Force, 121.0 * 650.0);
    // The extensometer came off before the maximum: its last reading is held there.
    if (extensometerRemoved) {
        EXPECT_DOUBLE_EQ(fmax.Extens, lastMeasuredExtensMm);
    }

    const TTestPoint brk = curve.GetBreakPoint();
    EXPECT_EQ(brk.id, curve.PointsCount() - 1);
    EXPECT_DOUBLE_EQ(brk.Force, lastRow.loadKN * 1000.0);
    EXPECT_DOUBLE_EQ(brk.Position, lastRow.crossheadMm);

    EXPECT_NEAR(curve.GetWork(0), workNmm * 0.001, std::fabs(workNmm) * 1e-9 * 0.001);
    EXPECT_GT(curve.GetWork(0), 0.0);

    // Stress at the maximum with the nominal 6 x 20 mm cross-section.
    TSample* sample = curve.InfoCenter()->Sample();
    sample->setSampleType(0);
    sample->setWidth(20.0);
    sample->setThickness(6.0);
    sample->setLength(kGaugeLengthMm);
    double strain = 0.0;
    EXPECT_DOUBLE_EQ(curve.Get_sigma(strain, QStringLiteral("MAX")), fmax.Force / 120.0);
    // The extensometer reads elongations: its first reading is an offset, not a gauge length.
    const double firstExtens = curve.GetExtValue(0);
    const double expectedStrain = (fmax.Extens - firstExtens) / kGaugeLengthMm * 100.0;
    EXPECT_NEAR(strain, expectedStrain, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Measured, S355Curves,
                         ::testing::Values("Zd2", "Zd3", "Zx1", "Zx2", "Zx3", "Zx4", "Zy1", "Zy2",
                                           "Zy3", "Zy4"));
