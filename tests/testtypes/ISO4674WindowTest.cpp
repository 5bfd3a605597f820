// The ISO 4674-1 tear window: the five scan positions and their cursors, the evaluation of
// every curve over all peaks from the end of the first quarter, the end of a test, its
// statistics, settings and report.
#include "machine/TZPM_Machine.h"
#include "model/TInfoCenter.h"
#include "model/TLineSeriesEXT.h"
#include "model/TSeriesManagerExt.h"
#include "model/TZTestingSettings.h"
#include "model/calculators/TPeelCalcs.h"
#include "platform/IniFile.h"
#include "platform/report/ReportDocument.h"
#include "platform/widgets/NumberEdit.h"
#include "platform/widgets/PlotChartView.h"
#include "app/WindowReport.h"
#include "support/PeelCurve.h"
#include "support/ScopedLocale.h"
#include "testtypes/WindowFixture.h"
#include "testtypes/iso4674/TfrmISO4674.h"

#include <QComboBox>
#include <QFile>
#include <gtest/gtest.h>

namespace {

class ISO4674Window : public ::testing::Test, public WindowFixture<TfrmISO4674> {
protected:
    ISO4674Window() : WindowFixture(kISO4674) {}
    void addCurves(int n)
    {
        for (int i = 0; i < n; ++i)
            series.AddSeries(syntheticPeelCurve(QStringLiteral("C%1").arg(i + 1)), false);
    }
    void limits(const char* x1, const char* x2)
    {
        window->uX1->setText(QString::fromLatin1(x1));
        window->uX2->setText(QString::fromLatin1(x2));
    }
    TPeelCalcs& calcs(int i) { return *series.getExtSeries(i)->PeelCalcs(); }
};

// The window on a curve manager with a chart, as the program has it, for the cursors.
struct ISO4674OnAChart {
    PlotChartView chart;
    TSeriesManagerExt series{&chart};
    std::unique_ptr<TfrmISO4674> window;
    ISO4674OnAChart()
    {
        TestWindowContext context;
        context.Series = &series;
        context.Row = *BuildTestTypeTable().Find(kISO4674);
        window = std::make_unique<TfrmISO4674>(context);
        series.AddSeries(syntheticPeelCurve(QStringLiteral("C1")), false);
    }
    ~ISO4674OnAChart()
    {
        window.reset();
        series.DeleteAll();
    }
    std::vector<double> cursors() const
    {
        std::vector<double> x;
        for (int i = 0; i < series.ScanCursorCount(); ++i)
            x.push_back(series.cursorX(i));
        return x;
    }
};

}  // namespace

TEST_F(ISO4674Window, ScanPositionsCutTheRangeIntoFourParts)
{
    struct Case {
        const char* x1;
        const char* x2;
        std::vector<double> at;
        int error;
    };
    const Case cases[] = {
        {"10", "90", {10, 30, 50, 70, 90}, 0},
        {"90", "10", {90, 70, 50, 30, 10}, 0},
        {"50", "50", {50, 50, 50, 50, 50}, -1},
        {"0", "1", {0, 0.25, 0.5, 0.75, 1}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.x1) + ".." + c.x2);
        limits(c.x1, c.x2);
        const TScanLinesPositions p = window->GetScanPositions();
        EXPECT_EQ((std::vector<double>{p.x1, p.x2, p.x3, p.x4, p.x5}), c.at);
        EXPECT_EQ(p.Error, c.error);
        EXPECT_EQ(p.units, QByteArray("mm"));
    }
    window->uX1UnitChanged(QStringLiteral("%"));
    EXPECT_EQ(window->GetScanPositions().units, QByteArray("%"));
}

TEST(ISO4674Cursors, FiveCursorsStandAtThePositionsAndStayWhereTheyWereWhenX1EqualsX2)
{
    ISO4674OnAChart t;
    t.window->SetChart(&t.chart);
    EXPECT_EQ(t.series.ScanCursorCount(), 4);
    t.window->Recalculate();
    t.window->RedrawChart();
    EXPECT_EQ(t.cursors(), (std::vector<double>{10, 30, 50, 70, 90}));

    t.window->uX1->setText(QStringLiteral("90"));
    t.window->uX2->setText(QStringLiteral("10"));
    t.window->Recalculate();
    t.window->RedrawChart();
    EXPECT_EQ(t.cursors(), (std::vector<double>{90, 70, 50, 30, 10}));

    // With X1 = X2 no cursor is placed, and none is made anew (they keep their places).
    t.window->uX2->setText(QStringLiteral("90"));
    t.window->Recalculate();
    t.window->RedrawChart();
    t.window->RedrawChart();
    EXPECT_EQ(t.cursors(), (std::vector<double>{90, 70, 50, 30, 10}));
}

TEST_F(ISO4674Window, EveryCurveIsEvaluatedOverAllPeaksFromTheEndOfTheFirstQuarter)
{
    ScopedLocale c(QLocale::c());
    addCurves(2);
    series.checkItem(1, false);  // ticked or not
    window->Recalculate();
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(calcs(i).PeeLMethod(), TPeelCalcs::kAllPeaks);
        EXPECT_DOUBLE_EQ(series.getExtSeries(i)->x1(), 30);
        EXPECT_DOUBLE_EQ(series.getExtSeries(i)->x2(), 90);
        EXPECT_DOUBLE_EQ(calcs(i).PeelFsmax(), 7);
        EXPECT_DOUBLE_EQ(calcs(i).PeelFm(), 7);
    }
    // The statistics end with the peak count, whatever the left axis.
    for (const char* left : {"Load [N]", "[N/mm]"}) {
        window->CBLeft->setEditable(true);
        window->CBLeft->setEditText(QString::fromLatin1(left));
        window->RedrawChart();
        QString text;
        window->getStatsString(nullptr, text);
        EXPECT_EQ(text, QStringLiteral("Fm, N = 7\rFsmax, N = 7\rFsmin, N = 7\rPeaks  = 1")) << left;
    }

    // X1 = X2: the curves keep their last evaluation.
    limits("40", "40");
    window->Recalculate();
    EXPECT_DOUBLE_EQ(series.getExtSeries(0)->x1(), 30);
    EXPECT_DOUBLE_EQ(calcs(0).PeelFsmax(), 7);
    EXPECT_EQ(window->ScanPositions().Error, -1);

    // Reversed: given from 70 to 10, the range runs from 70 to the curve's end (no peak there).
    limits("90", "10");
    window->Recalculate();
    EXPECT_DOUBLE_EQ(series.getExtSeries(0)->x1(), 70);
    EXPECT_EQ(series.getExtSeries(0)->PosMarkers().size(), 0u);
    EXPECT_DOUBLE_EQ(calcs(0).PeelFsmax(), 0);
}

// A mean of peaks is shown as the number it is, not with the noise of its sum.
TEST_F(ISO4674Window, StatisticsShowTheMeanOfPeaksWithoutNoise)
{
    ScopedLocale c(QLocale::c());
    auto curve = std::make_unique<TLineSeriesEXT>(nullptr, 0);
    for (int i = 0; i <= 100; ++i)
        curve->Add_FPT(i == 40 ? 0.1 : i == 60 ? 0.2 : 0.0, i, 0.1 * i, 0, 0);
    series.AddSeries(std::move(curve), false);
    window->eSense->setText(QStringLiteral("0.05"));
    window->Recalculate();
    ASSERT_NE(calcs(0).PeelFm(), 0.15);  // 0.1 + 0.2 is not 0.3 in binary
    QString text;
    window->getStatsString(nullptr, text);
    EXPECT_EQ(text, QStringLiteral("Fm, N = 0.15\rFsmax, N = 0.2\rFsmin, N = 0.1\rPeaks  = 2"));
}

// The end of a test evaluates every curve as any other occasion does, not only the newest one
// over whatever limits it had.
TEST_F(ISO4674Window, TheEndOfATestRunsTheWholeEvaluation)
{
    addCurves(2);
    window->SetUpExample(ExampleTest{});
    limits("10", "90");
    window->StartTest();
    for (int i = 0; i < 50 && !written("R$"); ++i)
        tick();
    ASSERT_EQ(series.SeriesCount(), 3);
    TLineSeriesEXT* live = series.LastExtSeries();
    EXPECT_EQ(live->InfoCenter()->TestingSettings()->Method(), QStringLiteral("ISO4574"));
    for (int i = 0; i <= 100; ++i)
        link.decode(QStringLiteral("R%1;%2;0\n").arg(i == 50 ? 7 : 5).arg(i).toLatin1());
    ASSERT_EQ(live->PointsCount(), 101);
    for (int i = 0; i < 3; ++i)
        calcs(i).setPeeLMethod(99);
    endOfTest();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(calcs(i).PeeLMethod(), TPeelCalcs::kAllPeaks);
        EXPECT_DOUBLE_EQ(series.getExtSeries(i)->x1(), 30);
        EXPECT_DOUBLE_EQ(calcs(i).PeelFsmax(), 7);
    }
    EXPECT_FALSE(window->DataGateOpen());
}

TEST_F(ISO4674Window, SettingsWithoutDigitsAndNotesAndItsOwnAxisLists)
{
    EXPECT_EQ(window->cbCalcMethod->count(), 1);
    EXPECT_EQ(window->cbCalcMethod->itemText(0), QStringLiteral("ISO4674-1"));
    EXPECT_FALSE(window->eSense->isHidden());
    EXPECT_EQ(window->eNotes->text(), QStringLiteral("Remark"));
    EXPECT_EQ(window->CBLeft->itemText(0), QStringLiteral("Load [N]"));
    EXPECT_EQ(window->CBBottom->count(), 4);
    window->eNotes->setText(QStringLiteral("not stored"));
    const QString file = dir.filePath(QStringLiteral("tear.ini"));
    window->SaveSettings(file);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    EXPECT_FALSE(text.contains(QStringLiteral("DIGITS")));
    EXPECT_FALSE(text.contains(QStringLiteral("Notes")));
    EXPECT_FALSE(text.contains(QStringLiteral("not stored")));
    IniFile ini(file);
    ini.WriteInteger(QStringLiteral("SCAN"), QStringLiteral("M"), 7);
    ASSERT_TRUE(ini.UpdateFile());
    window->LoadSettings(file);
    EXPECT_EQ(window->cbCalcMethod->currentIndex(), 0);
}

// Every curve of the series, ticked or not, two decimals, no note column, the mean force
// header of the tear test, the width of the edit; the machine is not held.
TEST_F(ISO4674Window, TheReportListsEveryCurve)
{
    ScopedLocale c(QLocale::c());
    addCurves(3);
    series.checkItem(1, false);
    window->FIW->setText(QStringLiteral("20"));
    window->Recalculate();
    window->RedrawChart();
    int statusWhileAsked = 99;
    window->AskReportTitle = [&](QString& title) {
        statusWhileAsked = link.MachineStatus();
        title = QStringLiteral("Tear 1");
        return true;
    };
    std::vector<ReportDocument> shown;
    window->Report().ShowPreview = [&](const ReportDocument& doc) { shown.push_back(doc); };
    window->PrintReport();
    EXPECT_EQ(statusWhileAsked, TZPM_Machine::StatusIdle);
    ASSERT_EQ(shown.size(), 1u);
    const ReportDocument& doc = shown[0];
    EXPECT_EQ(doc.textsOf(QStringLiteral("PeelCalcDataFName")),
              (QStringList{QStringLiteral("C1"), QStringLiteral("C2"), QStringLiteral("C3")}));
    EXPECT_EQ(doc.textsOf(QStringLiteral("PeelCalcDataFpmax")),
              (QStringList{QStringLiteral("7.00"), QStringLiteral("7.00"), QStringLiteral("7.00")}));
    EXPECT_TRUE(doc.textsOf(QStringLiteral("PeelCalcDataFNote")).isEmpty());
    EXPECT_TRUE(doc.textsOf(QStringLiteral("lblNote")).isEmpty());
    EXPECT_EQ(doc.textsOf(QStringLiteral("Memo20")), QStringList{QStringLiteral("Mean Force, N ")});
    EXPECT_EQ(doc.textsOf(QStringLiteral("ZSampleSWidth")), QStringList{QStringLiteral("20")});
    EXPECT_EQ(doc.textsOf(QStringLiteral("RepNo")), QStringList{QStringLiteral("Tear 1")});
}
