// The peel window's stored report: the value columns by the unit of the left axis, one row per
// ticked curve with its name in the curve's colour, the title the user typed, the header texts,
// the machine held while the dialog and the preview are open, and the title dialog itself.
#include "machine/TZPM_Machine.h"
#include "model/TInfoCenter.h"
#include "model/TLineSeriesEXT.h"
#include "model/TSample.h"
#include "model/TSeriesManagerExt.h"
#include "platform/report/ReportDocument.h"
#include "platform/widgets/NumberEdit.h"
#include "platform/widgets/PlotChartView.h"
#include "support/PdfText.h"
#include "support/PeelCurve.h"
#include "support/ScopedLocale.h"
#include "app/WindowReport.h"
#include "testtypes/WindowFixture.h"
#include "testtypes/peel/TPeelTestForm.h"
#include "testtypes/peel/TfrmPeelReport1.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class PeelReport : public ::testing::Test, public WindowFixture<TPeelTestForm> {
protected:
    PeelReport() : WindowFixture(kPeelingTest)
    {
        window->AskReportTitle = [this](QString& title) {
            statusWhileAsked = link.MachineStatus();
            title = QStringLiteral("Report 7");
            return true;
        };
        window->Report().ShowPreview = [this](const ReportDocument& doc) {
            statusInPreview = link.MachineStatus();
            shown.push_back(doc);
        };
    }
    void addCurve(const QString& name, double width = 25.0, double scale = 1.0)
    {
        series.AddSeries(syntheticPeelCurve(name, width, scale), false);
    }
    // Evaluated and drawn with this left axis, as the window leaves them before a print.
    void evaluateWith(const QString& left)
    {
        window->CBLeft->setEditable(true);
        window->CBLeft->setEditText(left);
        window->Recalculate();
        window->RedrawChart();
    }
    QStringList column(const char* field) const
    {
        return shown.empty() ? QStringList() : shown.back().textsOf(QStringLiteral("PeelCalcData") + QLatin1String(field));
    }

    int statusWhileAsked = 99;
    int statusInPreview = 99;
    std::vector<ReportDocument> shown;
};

QStringList trimmed(QStringList texts)
{
    for (QString& t : texts)
        t = t.trimmed();
    return texts;
}

}  // namespace

// The value columns are in N, in N/mm of each curve's width, or in gram-force, by the unit key
// of the newest curve's left axis exactly.
TEST_F(PeelReport, ValueColumnsFollowTheLeftAxisUnit)
{
    ScopedLocale c(QLocale::c());
    struct Case {
        const char* left;
        double width;
        double scale;
        QStringList avg, max, min;
        QString header;  // of the mean column
    };
    const Case cases[] = {
        {"Load [N]", 25, 1, {"5.0000"}, {"7.0000"}, {"3.0000"}, "Avg. Force, N "},
        {"[N/mm]", 25, 1, {"0.2000"}, {"0.2800"}, {"0.1200"}, "Avg. Load, N/mm "},
        // A curve without a width prints in N.
        {"[N/mm]", 0, 1, {"5.0000"}, {"7.0000"}, {"3.0000"}, "Avg. Load, N/mm "},
        // A mean of 1 N is 101.97 gram-force.
        {"[gf]", 25, 0.2, {"101.9700"}, {"142.7580"}, {"61.1820"}, "Avg. Load, gf "},
        // Grams are not gram-force.
        {"Load [g]", 25, 0.2, {"1.0000"}, {"1.4000"}, {"0.6000"}, "Avg. Force, N "},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.left);
        series.DeleteAll();
        shown.clear();
        addCurve(QStringLiteral("C1"), k.width, k.scale);
        evaluateWith(QString::fromLatin1(k.left));
        window->PrintReport();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(trimmed(column("Fpavg")), k.avg);
        EXPECT_EQ(trimmed(column("Fpmax")), k.max);
        EXPECT_EQ(trimmed(column("Fpmin")), k.min);
        EXPECT_EQ(shown[0].textsOf(QStringLiteral("Memo20")), QStringList{k.header});
    }
}

TEST_F(PeelReport, RowsAreTheTickedCurvesWithNamesInTheirColoursAndTheTypedTitle)
{
    ScopedLocale c(QLocale::c());
    addCurve(QStringLiteral("C1"), 30);
    addCurve(QStringLiteral("C2"));
    addCurve(QStringLiteral("C3"));
    series.checkItem(0, false);
    const QColor colours[] = {Qt::red, Qt::darkGreen, Qt::blue};
    for (int i = 0; i < 3; ++i)
        series.getExtSeries(i)->setColor(colours[i]);
    window->EMethod->setText(QStringLiteral("ISO 8510-2"));
    window->EMaterial->setText(QStringLiteral("PET tape"));
    evaluateWith(QStringLiteral("[N]"));
    window->PrintReport();
    ASSERT_EQ(shown.size(), 1u);
    const ReportDocument& doc = shown[0];
    EXPECT_EQ(column("FName"), (QStringList{QStringLiteral("C2"), QStringLiteral("C3")}));
    const auto names = doc.itemsOf(QStringLiteral("PeelCalcDataFName"));
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0]->color, series.getExtSeries(1)->Color());
    EXPECT_EQ(names[1]->color, series.getExtSeries(2)->Color());
    EXPECT_NE(names[0]->color, names[1]->color);
    // The width of the first curve, ticked or not.
    EXPECT_EQ(doc.textsOf(QStringLiteral("ZSampleSWidth")), QStringList{QStringLiteral("30")});
    EXPECT_EQ(doc.textsOf(QStringLiteral("RepNo")), QStringList{QStringLiteral("Report 7")});
    EXPECT_EQ(window->ReportTitle(), QStringLiteral("Report 7"));
    const auto title = doc.itemsOf(QStringLiteral("RepNo"));
    ASSERT_EQ(title.size(), 1u);
    EXPECT_TRUE(title[0]->alignment & Qt::AlignHCenter);
    EXPECT_GT(title[0]->font.pointSizeF(), 12);
    EXPECT_EQ(doc.textsOf(QStringLiteral("ZSampleMethod")), QStringList{QStringLiteral("ISO 8510-2")});

    const QString text = reportPdfText(doc, dir.filePath(QStringLiteral("peel.pdf")));
    for (const char* s : {"Report 7", "Results", "Avg. Force, N", "Max. Force, N", "Min. Force, N", "Note",
                          "Width |mm|", "PET tape", "Start scan X1 |mm|", "End scan X2 |mm|", "C3", "7.0000"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(s))) << s << " missing from\n" << text.toStdString();
}

// Every value stands under the unit its label names: the scan limits print as millimetres
// under "|mm|", a "%" limit as that share of the first curve's way (200 mm here), and the speed
// in mm/min also when the machine works in inches.
TEST_F(PeelReport, TheScanLimitsAndTheSpeedPrintInTheirLabelsUnits)
{
    ScopedLocale c(QLocale::c());
    window->FISpeed->setText(QStringLiteral("254"));
    addCurve(QStringLiteral("C1"));
    series.getExtSeries(0)->InfoCenter()->Sample()->setLength(200);
    struct Case {
        const char* units;  // the machine's units reply
        const char* scanUnit;
        const char* x1;
        const char* x2;
    };
    for (const Case& k : {Case{"U1", "mm", "10", "90"}, Case{"U1", "%", "20", "180"}, Case{"U0", "%", "20", "180"},
                          Case{"U0", "mm", "10", "90"}}) {
        SCOPED_TRACE(testing::Message() << k.units << " " << k.scanUnit);
        link.decode(k.units);
        window->uX1UnitChanged(QString::fromLatin1(k.scanUnit));
        shown.clear();
        window->PrintReport();
        ASSERT_EQ(shown.size(), 1u);
        const ReportDocument& doc = shown[0];
        EXPECT_EQ(doc.textsOf(QStringLiteral("lblZSampleSX1")), QStringList{QStringLiteral("Start scan X1 |mm|")});
        EXPECT_EQ(doc.textsOf(QStringLiteral("ZSampleSX1")), QStringList{QString::fromLatin1(k.x1)});
        EXPECT_EQ(doc.textsOf(QStringLiteral("ZSampleSX2")), QStringList{QString::fromLatin1(k.x2)});
        EXPECT_EQ(doc.textsOf(QStringLiteral("ZSettingsSpeed")), QStringList{QStringLiteral("254")});
    }
}

// A 50 mm strip tested in imperial units: the edit shows the width with four decimals, the curve
// gets the width whole from the value behind it, and the report, as written to PDF, prints
// "50" under "Width |mm|", not "49.9999999999999".
TEST_F(PeelReport, TheWidthOfAnImperialTestPrintsAsEntered)
{
    ScopedLocale c(QLocale::c());
    window->FIW->setText(QStringLiteral("50"));
    link.decode("U0");
    EXPECT_EQ(window->FIW->text(), QStringLiteral("1.9685"));
    window->StartTest();
    for (int i = 0; i < 50 && !written("R$"); ++i)
        tick();
    ASSERT_EQ(series.SeriesCount(), 1);
    window->StopTest();
    drain();
    evaluateWith(QStringLiteral("[N]"));
    window->PrintReport();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].textsOf(QStringLiteral("ZSampleSWidth")), QStringList{QStringLiteral("50")});
    const QString text = reportPdfText(shown[0], dir.filePath(QStringLiteral("imperial.pdf")));
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Width \\|mm\\|\\s+50\\b")))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("49.99"))) << text.toStdString();
}

TEST_F(PeelReport, TheMachineIsHeldOnlyFromIdleAndFreedWhenThePreviewCloses)
{
    addCurve(QStringLiteral("C1"));
    evaluateWith(QStringLiteral("[N]"));
    window->PrintReport();
    EXPECT_EQ(statusWhileAsked, TZPM_Machine::StatusBusy);
    EXPECT_EQ(statusInPreview, TZPM_Machine::StatusBusy);
    EXPECT_EQ(link.MachineStatus(), TZPM_Machine::StatusIdle);

    // A running test goes on: the state stays 1.
    link.setMachineStatus(TZPM_Machine::StatusRunning);
    window->PrintReport();
    EXPECT_EQ(statusWhileAsked, TZPM_Machine::StatusRunning);
    EXPECT_EQ(statusInPreview, TZPM_Machine::StatusRunning);
    EXPECT_EQ(link.MachineStatus(), TZPM_Machine::StatusRunning);

    // Cancelled title: printed with an empty title, the machine freed.
    link.setMachineStatus(TZPM_Machine::StatusIdle);
    window->AskReportTitle = [this](QString& title) {
        statusWhileAsked = link.MachineStatus();
        title = QStringLiteral("typed but cancelled");
        return false;
    };
    shown.clear();
    window->PrintReport();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].textsOf(QStringLiteral("RepNo")), QStringList{QString()});
    EXPECT_EQ(link.MachineStatus(), TZPM_Machine::StatusIdle);

    // No curve: nothing asked, nothing shown, the machine as it was.
    series.DeleteAll();
    statusWhileAsked = 99;
    shown.clear();
    window->PrintReport();
    EXPECT_EQ(statusWhileAsked, 99);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(link.MachineStatus(), TZPM_Machine::StatusIdle);
}

TEST_F(PeelReport, CurvesOfNoneOrOnePointPrintAsZeroRows)
{
    ScopedLocale c(QLocale::c());
    series.CreateSeries(QString(), 0);
    series.CreateSeries(QString(), 0);
    series.LastExtSeries()->Add_FPT(4, 1, 0.1, 0, 0);
    evaluateWith(QStringLiteral("[N/mm]"));
    window->PrintReport();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(column("Fpavg").size(), 2);
    EXPECT_EQ(link.MachineStatus(), TZPM_Machine::StatusIdle);
}

// The dialog as the user sees it: caption, label, start text; the title only with OK.
TEST(PeelReportTitleDialog, StartsWithReportNumberAndGivesTheTitleOnlyWithOk)
{
    for (bool ok : {true, false}) {
        SCOPED_TRACE(ok);
        TfrmPeelReport1 dialog;
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Report Title"));
        EXPECT_EQ(dialog.AdvEdit1->text(), QStringLiteral("Report #"));
        EXPECT_EQ(dialog.findChild<QLabel*>()->text(), QStringLiteral("Report title:"));
        EXPECT_EQ(dialog.Button1->text(), QStringLiteral("OK"));
        QTimer::singleShot(0, &dialog, [&dialog, ok] {
            dialog.AdvEdit1->setText(QStringLiteral("Report #12"));
            if (ok)
                dialog.Button1->click();
            else
                dialog.reject();
        });
        const int result = dialog.exec();
        EXPECT_EQ(result == QDialog::Accepted, ok);
        EXPECT_EQ(dialog.ReportTitle(), ok ? QStringLiteral("Report #12") : QString());
    }
}
