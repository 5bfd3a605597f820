// The TAPPI T 494 window on a machine link without a machine behind it: its statistics lines,
// the slope window in its settings file, the stop, the evaluation of every curve, and its
// stored report with the table over all curves.
#include "app/TSoftwareOptions.h"
#include "app/WindowReport.h"
#include "machine/TZPM_Machine.h"
#include "model/TInfoCenter.h"
#include "model/TLineSeriesEXT.h"
#include "model/TLocalStats1.h"
#include "model/TSample.h"
#include "model/TSeriesManagerExt.h"
#include "model/calculators/TISO6892_2016.h"
#include "platform/IniFile.h"
#include "platform/report/ReportDocument.h"
#include "platform/widgets/NumberEdit.h"
#include "platform/widgets/PlotChartView.h"
#include "support/ScopedLocale.h"
#include "support/TappiCurves.h"
#include "testtypes/WindowFixture.h"
#include "testtypes/tappi/TTappiT494TestForm.h"

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

const QString kResults = QStringLiteral(
    "W=    15.0 [mm]\rL=   100.0 [mm]\rA=     0.5 [J]\rT.E.A.=   333.3 [J/m2]\rSt=    66.7 [kN/m]\rdF=    60.0 [N]\r"
    "dL=     6.0 [mm]");

class TappiWindow : public ::testing::Test, public WindowFixture<TTappiT494TestForm> {
protected:
    TappiWindow() : WindowFixture(kTAPPIT494)
    {
        window->TestSample()->setSampleType(TSample::kRectangular);
        window->TestSample()->setWidth(15);
        window->TestSample()->setLength(100);
        window->eX1->setText(QStringLiteral("2"));
        window->eX2->setText(QStringLiteral("8"));
    }
    TLineSeriesEXT& newCurve(double width = 15)
    {
        series.CreateSeries(QString(), 0);
        fillTappiCurve(*series.LastExtSeries(), width);
        return *series.LastExtSeries();
    }
    QString stats(TLineSeriesEXT& curve)
    {
        QString text = QStringLiteral("Fmax = 100 N\rFmin = 0 N");
        const QString answer = window->getStatsString(&curve, text);
        EXPECT_EQ(answer, text);  // the lines replace the main window's
        return answer;
    }
};

}  // namespace

TEST_F(TappiWindow, StatisticsAreTheSevenPaperLines)
{
    TLineSeriesEXT& curve = newCurve();
    EXPECT_EQ(stats(curve), kResults);
    {
        const ScopedLocale comma{QLocale(QLocale::German)};
        EXPECT_TRUE(stats(curve).startsWith("W=    15,0 [mm]\rL=   100,0 [mm]\rA=     0,5 [J]"));
    }
    QString untouched = QStringLiteral("kept");
    EXPECT_EQ(window->getStatsString(nullptr, untouched), QString());
    EXPECT_EQ(untouched, "kept");
}

// The results are the curve's (a wider curve halves its TEA and St), the W and L lines the
// window's own sample; odd slope windows and sizes give the calculator's results, still in
// seven lines.
TEST_F(TappiWindow, SlopeWindowAndSizesAsTheCalculatorTakesThem)
{
    struct Case {
        const char* x1;
        const char* x2;
        double curveWidth;
        double windowWidth;
        QString expected;
    };
    const auto lines = [](const char* w, const char* tea, const char* st, const char* df, const char* dl) {
        return QStringLiteral("W=%1 [mm]\rL=   100.0 [mm]\rA=     0.5 [J]\rT.E.A.=%2 [J/m2]\rSt=%3 [kN/m]\rdF=%4 [N]"
                              "\rdL=%5 [mm]")
            .arg(QLatin1String(w), QLatin1String(tea), QLatin1String(st), QLatin1String(df), QLatin1String(dl));
    };
    const std::vector<Case> cases = {
        {"8", "2", 15, 15, kResults},  // reversed: the same window
        {"2", "8", 30, 15, lines("    15.0", "   166.7", "    33.3", "    60.0", "     6.0")},
        {"2", "20", 15, 15, lines("    15.0", "   333.3", "     0.0", "     0.0", "     0.0")},  // beyond the curve
        {"5", "5", 15, 15, lines("    15.0", "   333.3", "     0.0", "     0.0", "     0.0")},   // no width
        {"2", "8", 0, 0, lines("     0.0", "     0.0", "     0.0", "    60.0", "     6.0")},     // no sample width
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x1 << ".." << c.x2 << " curve width " << c.curveWidth);
        series.DeleteAll();
        TLineSeriesEXT& curve = newCurve(c.curveWidth);
        window->TestSample()->setWidth(c.windowWidth);
        window->eX1->setText(QString::fromLatin1(c.x1));
        window->eX2->setText(QString::fromLatin1(c.x2));
        EXPECT_EQ(stats(curve), c.expected);
    }
    // Curves of one point and of none.
    for (int points : {0, 1}) {
        series.CreateSeries(QString(), 0);
        TLineSeriesEXT& curve = *series.LastExtSeries();
        if (points)
            curve.Add_FPT(5, 1, 1, 0, 0);
        EXPECT_EQ(stats(curve).count(QLatin1Char('\r')), 6);
    }
}

// Under imperial units the sample shows inches, but the lines and the report print the
// millimetres their "[mm]" and "|mm|" labels name, also for a curve recorded in inches.
TEST_F(TappiWindow, WidthAndLengthAreMillimetresUnderImperialUnits)
{
    link.decode("U0");
    ASSERT_TRUE(link.EnglishUnits());
    ASSERT_NEAR(window->TestSample()->Width(), 15 / 25.4, 1e-3);
    window->StartTest();
    drain();
    ASSERT_EQ(series.SeriesCount(), 1);
    TLineSeriesEXT& curve = *series.LastExtSeries();
    ASSERT_TRUE(curve.EnglishUnits());
    ASSERT_TRUE(curve.InfoCenter()->Sample()->EnglishUnits());
    EXPECT_TRUE(stats(curve).startsWith("W=    15.0 [mm]\rL=   100.0 [mm]\r")) << stats(curve).toStdString();
    ReportDocument doc;
    ASSERT_TRUE(window->PrepareReport(doc));
    EXPECT_EQ(doc.textsOf("SWidth"), QStringList{"15"});
    EXPECT_EQ(doc.textsOf("SLength"), QStringList{"100"});
    EXPECT_EQ(doc.textsOf("LSWidth"), QStringList{"Width |mm|"});
}

// EMOD/X1 and X2 hold the slope window, right after the TEST section; a text that is no
// number reads as the default.
TEST_F(TappiWindow, SlopeWindowInTheSettingsFile)
{
    const QString file = dir.filePath(QStringLiteral("paper.ini"));
    window->eX1->setText(QStringLiteral("1.5"));
    window->SaveSettings(file);
    const IniFile ini(file);
    EXPECT_EQ(ini.ReadSections().mid(0, 2), (QStringList{"TEST", "EMOD"}));
    EXPECT_EQ(ini.ReadSection(QStringLiteral("EMOD")), (QStringList{"X1", "X2"}));
    EXPECT_EQ(ini.ReadString("EMOD", "X1", ""), "1.5");
    EXPECT_EQ(ini.ReadString("PROJECT", "Method", ""), "ISO 6892");

    struct Case {
        const char* emod;
        const char* x1;
        const char* x2;
    };
    for (const Case& c : {Case{"X1=12,5\r\nX2=abc\r\n", "12,5", "1"}, Case{"", "0", "1"}, Case{"X2=3\r\n", "0", "3"}}) {
        SCOPED_TRACE(c.emod);
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(QByteArray("[EMOD]\r\n") + c.emod);
        out.close();
        window->LoadSettings(file);
        EXPECT_EQ(window->eX1->text(), c.x1);
        EXPECT_EQ(window->eX2->text(), c.x2);
    }
    EXPECT_EQ(window->eX1->Label()->text(), "Slope start:");
    EXPECT_EQ(window->AdvGroupBox3->title(), "Tensile Stiffness scanner");
}

// The stop goes out first; the time base stops once it has left.
TEST_F(TappiWindow, StopThenTheTimeBaseStops)
{
    link.SetHWTimeStampActive(true);
    window->StartTest();
    drain();
    port->written.clear();
    window->StopTest();
    drain();
    EXPECT_EQ(port->written, (QByteArrayList{"H$", "@0$"}));
}

// Every curve is evaluated by ISO 6892-1 on its own limits at each refresh of the caption.
TEST_F(TappiWindow, ProfileNameEvaluatesEveryCurveOnItsOwnLimits)
{
    TLineSeriesEXT& curve = newCurve();
    curve.setx1(0.5);
    curve.setx2(2.0);
    EXPECT_EQ(window->GetProfileName(), "Default");
    EXPECT_DOUBLE_EQ(curve.x1(), 0.5);
    EXPECT_DOUBLE_EQ(curve.x2(), 2.0);
    const double rm = curve.ISO6892()->Rm();
    EXPECT_GT(rm, 0);
    TLineSeriesEXT same;
    fillTappiCurve(same);
    same.setx1(0.5);
    same.setx2(2.0);
    same.ISO6892()->Calc();
    EXPECT_EQ(rm, same.ISO6892()->Rm());
}

// The stored report: a row for every curve, ticked or not, in curve order; the local lists
// rebuilt for each report; the chart drawn at 750 x 480; the layout's own logo without a
// logo file.
TEST(TappiReport, OneRowPerCurveAndTheSameRowsTwice)
{
    PlotChartView chart;
    TSeriesManagerExt series(&chart);
    TestWindowContext context;
    context.Series = &series;
    context.Row = *BuildTestTypeTable().Find(kTAPPIT494);
    TTappiT494TestForm window(context);
    window.eX1->setText(QStringLiteral("2"));
    window.eX2->setText(QStringLiteral("8"));
    window.EMethod->setText(QStringLiteral("T 494"));
    ReportDocument none;
    EXPECT_FALSE(window.PrepareReport(none));
    addTappiCurves(series);

    for (int report = 0; report < 2; ++report) {
        SCOPED_TRACE(report);
        ReportDocument doc;
        ASSERT_TRUE(window.PrepareReport(doc));
        EXPECT_EQ(doc.textsOf("CellNAME"), (QStringList{"C1", "C2", "C3"}));
        EXPECT_EQ(doc.textsOf("CellA"), (QStringList{"0.50", "0.50", "0.50"}));
        EXPECT_EQ(doc.textsOf("CellTEA"), (QStringList{"333.33", "333.33", "333.33"}));
        EXPECT_EQ(doc.textsOf("CellST"), (QStringList{"66.67", "66.67", "66.67"}));
        EXPECT_EQ(window.LocalStats().Dict().at(QStringLiteral("St"))->Count(), 3);
        EXPECT_EQ(window.LocalStats().Dict().size(), 6u);
        EXPECT_EQ(doc.textsOf("SWidth"), QStringList{"15"});
        EXPECT_EQ(doc.textsOf("SLength"), QStringList{"100"});
        EXPECT_EQ(doc.textsOf("Method"), QStringList{"T 494"});
        EXPECT_EQ(doc.textsOf("TitleTEA"), QStringList{QStringLiteral("TEA, |J/m²|")});
        const auto pictures = doc.itemsOf(QStringLiteral("ZPic"));
        ASSERT_EQ(pictures.size(), 1u);
        EXPECT_EQ(pictures[0]->image.size(), QSize(750, 480));
        const auto logos = doc.itemsOf(WindowReport::kLogoPicture);
        ASSERT_EQ(logos.size(), 1u);
        EXPECT_EQ(logos[0]->image.size(), QSize(107, 82));
    }
    // Curves of one point and of none print zeros.
    series.CreateSeries(QStringLiteral("one"), 0);
    series.LastExtSeries()->Add_FPT(5, 1, 1, 0, 0);
    series.CreateSeries(QStringLiteral("empty"), 0);
    ReportDocument doc;
    ASSERT_TRUE(window.PrepareReport(doc));
    EXPECT_EQ(doc.textsOf("CellA").mid(3), (QStringList{"0.00", "0.00"}));
    window.CloseTest();
}

// The user's logo file replaces the layout's logo; printing shows the report in the preview,
// without a chart too.
TEST_F(TappiWindow, PrintShowsThePreviewWithTheUsersLogo)
{
    window->PrintReport();
    EXPECT_TRUE(reportsShown.isEmpty());
    newCurve();
    TSoftwareOptions options;
    const QString logo = dir.filePath(QStringLiteral("logo.png"));
    QImage(40, 20, QImage::Format_RGB32).save(logo);
    options.setUserLogoPath(logo);
    context.Options = &options;
    std::vector<ReportDocument> previews;
    TTappiT494TestForm withLogo(context);
    withLogo.Report().ShowPreview = [&](const ReportDocument& doc) { previews.push_back(doc); };
    withLogo.PrintReport();
    ASSERT_EQ(previews.size(), 1u);
    EXPECT_EQ(previews[0].itemsOf(WindowReport::kLogoPicture)[0]->image.size(), QSize(40, 20));
    EXPECT_EQ(previews[0].textsOf("CellNAME").size(), 1);
    QFile::remove(logo);
    withLogo.PrintReport();
    ASSERT_EQ(previews.size(), 2u);
    EXPECT_EQ(previews[1].itemsOf(WindowReport::kLogoPicture)[0]->image.size(), QSize(107, 82));
    withLogo.CloseTest();
}
