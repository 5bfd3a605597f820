// The tensile window in the program as the program set-up builds it, on a pseudo-terminal
// against the simulated machine streaming a measured S355 curve with its extensometer channel.
// After the end of test the window's results are those of the calculator for the same points,
// in metric and in imperial units.
#include "ProgramHarness.h"
#include "platform/DisplayNumbers.h"

#include "model/TInfoCenter.h"
#include "model/TLineSeriesEXT.h"
#include "model/TSample.h"
#include "model/calculators/TISO6892_2016.h"
#include "platform/widgets/NumberEdit.h"
#include "support/S355CurveFile.h"
#include "testtypes/tensile/TTensileTestForm.h"

#include <QTest>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QLocale>
#include <gtest/gtest.h>

namespace {

constexpr double kS0 = 120.5;

struct Results {
    double E = 0, Rm = 0, R02 = 0;
    QString text;
};

class TensileEndToEnd : public ::testing::Test {
protected:
    // One test from Start to the closed data gate; answers the window's results for its curve.
    Results runTest(bool imperial, const QString& screenshotStem = QString())
    {
        Results r;
        csv = testDataPath("tensile-s355/Zx1.csv");
        if (csv.isEmpty())
            return r;
        SimulatorOptions options;
        options.csvPath = csv;
        options.rate = 5000;
        options.imperial = imperial;
        options.gaugeLength = kS355GaugeLengthMm;
        EXPECT_TRUE(h.connect(options)) << qPrintable(h.sim ? h.sim->errorString() : QString());
        // The program's start-up: the stored test type created and docked the window.
        auto* w = dynamic_cast<TTensileTestForm*>(h.manager().Test());
        EXPECT_NE(w, nullptr);
        if (!w)
            return r;
        setUpS355TensileTest(*w, kS0, QStringLiteral("Zx1"));
        // The 250 ms refresh queries the units; start only once the answer was decoded.
        EXPECT_TRUE(QTest::qWaitFor([&] { return h.link().EnglishUnits() == imperial && h.link().MachineStatus() == 0; },
                              ProgramHarness::LongWait));
        h.refresh();
        if (!screenshotStem.isEmpty())
            shoot(screenshotStem + "_before.png");

        h.manager().StartTest();
        EXPECT_EQ(h.series().SeriesCount(), 1);
        EXPECT_TRUE(w->DataGateOpen());
        EXPECT_TRUE(QTest::qWaitFor([&] { return h.mainEndOfTest > 0 && !w->DataGateOpen(); },
                              ProgramHarness::LongWait))
            << h.series().LastExtSeries()->PointsCount() << " points";
        spinFor(300);  // one more refresh
        EXPECT_EQ(h.mainEndOfTest, 1);
        EXPECT_EQ(h.autoSave.saves, 0);  // the main window's handler is the one that saves
        EXPECT_EQ(h.series().SeriesCount(), 1);

        TLineSeriesEXT& curve = *h.series().LastExtSeries();
        EXPECT_EQ(curve.EnglishUnits(), imperial);
        EXPECT_EQ(curve.PointsCount(), int(h.sim->simulator()->curve().size()));
        w->GetProfileName();
        QString text;
        r.text = w->getStatsString(&curve, text);
        r.E = curve.ISO6892()->E();
        r.Rm = curve.ISO6892()->Rm();
        r.R02 = curve.ISO6892()->R02();

        // The calculator on the same points, apart from the window.
        TLineSeriesEXT same;
        same.InfoCenter()->Sample()->setSampleType(TSample::kCustomArea);
        same.InfoCenter()->Sample()->setArea(kS0);
        same.InfoCenter()->Sample()->setLength(kS355GaugeLengthMm);
        same.setExtEnabled(true);
        for (int i = 0; i < curve.PointsCount(); ++i)
            same.AddStoredPoint(curve.getPoint(i));
        same.ISO6892()->CalcBetween(0.02, 0.08);
        EXPECT_EQ(r.E, same.ISO6892()->E());
        EXPECT_EQ(r.Rm, same.ISO6892()->Rm());
        EXPECT_EQ(r.R02, same.ISO6892()->R02());
        EXPECT_GT(r.E, 100000);
        EXPECT_GT(r.R02, 250);
        const auto oneDecimal = [](double v) {
            return DisplayRounded(v, 1);
        };
        EXPECT_EQ(r.text, "\rE = " + oneDecimal(r.E) + " MPa\rRm = " + oneDecimal(r.Rm) + " MPa\rRp0.2 = "
                              + oneDecimal(r.R02) + " MPa");
        if (!screenshotStem.isEmpty())
            shoot(screenshotStem + "_after.png");
        return r;
    }

    // The main window with the tensile window docked beside the chart, for review; in the test
    // process's throw-away home, never the folder the tests were started from.
    void shoot(const QString& name)
    {
        QDir().mkpath(QDir::homePath() + "/screenshots");
        h.window().show();
        QCoreApplication::processEvents();
        const QString path = QDir::homePath() + "/screenshots/" + name;
        EXPECT_TRUE(h.window().grab().save(path)) << qPrintable(path);
    }

    // The calculator on the measured curve read straight from the file.
    static Results fromFile(const QString& csv)
    {
        std::vector<S355Row> rows;
        readS355Csv(csv, rows);
        TLineSeriesEXT ref;
        ref.InfoCenter()->Sample()->setSampleType(TSample::kCustomArea);
        ref.InfoCenter()->Sample()->setArea(kS0);
        ref.InfoCenter()->Sample()->setLength(kS355GaugeLengthMm);
        ref.setExtEnabled(true);
        feedS355Curve(ref, rows);
        ref.ISO6892()->CalcBetween(0.02, 0.08);
        return {ref.ISO6892()->E(), ref.ISO6892()->Rm(), ref.ISO6892()->R02(), {}};
    }

    // The run's results close to the file's own: the line carries 0.001 N and 0.0001 mm.
    void expectTheFilesResults(const Results& r) const
    {
        if (csv.isEmpty())
            FAIL() << "measured curves missing from tests/data";
        if (HasFailure())
            return;
        const Results file = fromFile(csv);
        EXPECT_NEAR(r.Rm, file.Rm, 1e-4 * file.Rm);
        EXPECT_NEAR(r.E, file.E, 0.02 * file.E);
        EXPECT_NEAR(r.R02, file.R02, 0.005 * file.R02);
    }

    ProgramHarness h;
    QString csv;
};

} // namespace

TEST_F(TensileEndToEnd, MetricRunGivesTheCalculatorsResults)
{
    const Results r = runTest(false, "tensile_window");
    expectTheFilesResults(r);
}

TEST_F(TensileEndToEnd, ImperialRunGivesTheSameMetricResults)
{
    const Results r = runTest(true);
    expectTheFilesResults(r);
}
