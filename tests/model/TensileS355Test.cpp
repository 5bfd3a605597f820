#include "model/TLineSeriesEXT.h"
#include "model/calculators/TISO6892_2016.h"
#include "support/S355CurveFile.h"
#include "support/ScriptedPrompts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace {

constexpr double kS0 = 120.5;   // mm², 6 x 20 mm nominal, measured 120.4 to 120.7
constexpr double kX1 = 0.02;    // %, elastic range
constexpr double kX2 = 0.08;

// Slope of the least-squares line of stress (MPa) over strain (fraction) through the rows
// whose extensometer strain since the first row lies in [lo %, hi %]: the elastic part.
double elasticFit(const std::vector<S355Row>& rows, double lo, double hi)
{
    const double e0 = *rows.front().extensPercent;
    double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (const S355Row& r : rows) {
        if (!r.extensPercent)
            break;
        const double strain = *r.extensPercent - e0;
        if (strain < lo || strain > hi)
            continue;
        const double x = strain / 100.0;
        const double y = r.loadKN * 1000.0 / kS0;
        n += 1;
        sx += x;
        sy += y;
        sxx += x * x;
        sxy += x * y;
    }
    const double d = n * sxx - sx * sx;
    return d > 0 ? (n * sxy - sx * sy) / d : 0.0;
}

class S355Tensile : public ::testing::TestWithParam<const char*> {
protected:
    // The rows of this test's curve; a failure names the file.
    std::vector<S355Row> readRows()
    {
        const QString path = testDataPath(QStringLiteral("tensile-s355/%1.csv").arg(GetParam()));
        std::vector<S355Row> rows;
        QString error;
        if (path.isEmpty())
            ADD_FAILURE() << "measured curves missing from tests/data";
        else if (!readS355Csv(path, rows, &error))
            ADD_FAILURE() << error.toStdString();
        return rows;
    }

    // The rows as a curve with the extensometer on, evaluated between kX1 and kX2; shiftPercent
    // moves every extensometer reading, as an offset of its own would.
    static std::unique_ptr<TLineSeriesEXT> evaluated(std::vector<S355Row> rows,
                                                     double shiftPercent = 0.0)
    {
        for (S355Row& r : rows)
            if (r.extensPercent)
                *r.extensPercent += shiftPercent;
        auto curve = std::make_unique<TLineSeriesEXT>();
        TSample* sample = curve->InfoCenter()->Sample();
        sample->setSampleType(TSample::kCustomArea);
        sample->setArea(kS0);
        sample->setLength(kS355GaugeLengthMm);
        curve->setExtEnabled(true);
        feedS355Curve(*curve, rows);
        curve->ISO6892()->CalcBetween(kX1, kX2);
        return curve;
    }
};

} // namespace

// Each measured curve fed as the machine link would and evaluated with the extensometer
// between 0.02 % and 0.08 %: Rm is the largest force over S0, and the modulus agrees with a
// least-squares line through the elastic part.
TEST_P(S355Tensile, RmAndModulusAgreeWithTheMeasurement)
{
    const std::vector<S355Row> rows = readRows();
    ASSERT_GT(rows.size(), 100u);
    ASSERT_TRUE(rows.front().extensPercent.has_value());

    const auto curve = evaluated(rows);
    const TISO6892_2016& iso = *curve->ISO6892();

    double fmaxN = 0.0;
    for (const S355Row& r : rows)
        if (std::fabs(r.loadKN * 1000.0) > std::fabs(fmaxN))
            fmaxN = r.loadKN * 1000.0;
    EXPECT_NEAR(iso.Rm(), fmaxN / kS0, 1e-9);

    const double fit = elasticFit(rows, kX1, 0.1);
    ASSERT_GT(fit, 100000.0);
    EXPECT_NEAR(iso.E(), fit, 0.12 * fit);
    // The offset line meets the curve between the elastic end and the maximum.
    EXPECT_GT(iso.R02(), 250.0);
    EXPECT_LT(iso.R02(), iso.Rm());
    EXPECT_EQ(iso.Lo(), kS355GaugeLengthMm);
}

// The extensometer reads elongations and starts with an offset of its own (these curves:
// -0.07 % to +0.10 % of 60 mm). Shifting its readings by +/-0.17 % (0.102 mm) is another
// offset, not a gauge length: the results stay those of the curve as measured.
TEST_P(S355Tensile, AnExtensometerOffsetChangesNoResult)
{
    const std::vector<S355Row> rows = readRows();
    ASSERT_GT(rows.size(), 100u);
    const auto measured = evaluated(rows);
    const TISO6892_2016& m = *measured->ISO6892();
    ASSERT_GT(m.E(), 100000.0);
    for (const double shift : {0.17, -0.17}) {
        SCOPED_TRACE(testing::Message() << "shift " << shift << " %");
        const auto shifted = evaluated(rows, shift);
        const TISO6892_2016& r = *shifted->ISO6892();
        EXPECT_EQ(r.Lo(), kS355GaugeLengthMm);
        EXPECT_NEAR(r.E(), m.E(), 1e-6 * m.E());
        EXPECT_DOUBLE_EQ(r.Rm(), m.Rm());
        EXPECT_NEAR(r.R02(), m.R02(), 1e-9 * m.R02());
        EXPECT_NEAR(r.Agt(), m.Agt(), 1e-9);
        EXPECT_NEAR(r.At(), m.At(), 1e-9);
    }
}

// Drawn against "[%*]", each measured curve (Zx2 starts at -0.042 mm on its 60 mm gauge)
// shows the strains the evaluation used: the points taken for the limits are the first drawn
// beyond them, and the break is drawn at At.
TEST_P(S355Tensile, StrainAxisShowsTheEvaluatedStrains)
{
    const std::vector<S355Row> rows = readRows();
    ASSERT_GT(rows.size(), 100u);
    const auto curve = evaluated(rows);
    curve->RedrawXY(QStringLiteral("Strain [%*]"), QStringLiteral("Force [N]"), false, false);
    const std::vector<double>& strain = curve->DrawnX();
    ASSERT_EQ(int(strain.size()), curve->PointsCount());
    const TISO6892_2016& iso = *curve->ISO6892();
    // The readings have five decimals: a strain can fall on a limit, where the drawn value
    // and the search may round apart by a last bit.
    constexpr double kRounding = 1e-9;
    for (const auto& [limit, p] : {std::pair{kX1, iso.p_1()}, std::pair{kX2, iso.p_2()}}) {
        ASSERT_GT(p.id, 0);
        EXPECT_GT(std::fabs(strain[std::size_t(p.id)]), limit - kRounding);
        EXPECT_LE(std::fabs(strain[std::size_t(p.id - 1)]), limit + kRounding);
    }
    EXPECT_NEAR(iso.At(), strain.back(), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Measured, S355Tensile,
                         ::testing::Values("Zd2", "Zd3", "Zx1", "Zx2", "Zx3", "Zx4", "Zy1", "Zy2",
                                           "Zy3", "Zy4"));
