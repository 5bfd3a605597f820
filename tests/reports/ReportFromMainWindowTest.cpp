// The report window as the program wires it: made once by the program set-up, reached from
// the main window's "Report" command through the live tensile window.
#include "app/TMainCommands.h"
#include "app/Tmain.h"
#include "model/TLineSeriesEXT.h"
#include "model/TSeriesManagerExt.h"
#include "ProgramBench.h"
#include "program/ProgramSetup.h"
#include "reports/TfrmReport.h"
#include "support/ScriptedPrompts.h"
#include "ui_TfrmReport.h"
#include "ui_Tmain.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

TEST(ReportFromMainWindow, ReportCommandShowsTheWindowAndItsReportForTheTickedCurves)
{
    ProgramBench bench;
    Tmain& window = bench.window();
    TfrmReport& report = bench.program->ReportWindow();
    EXPECT_TRUE(window.Commands()->isAvailable(TMainCommands::Command::ReportConfiguration));
    EXPECT_TRUE(window.ui()->actionReport->isEnabled());

    TSeriesManagerExt& series = *window.SeriesManager();
    for (const QString& name : {QStringLiteral("Shown"), QStringLiteral("Unticked")}) {
        series.CreateSeries(name, kTensileTest);
        TLineSeriesEXT* curve = series.LastExtSeries();
        for (int i = 0; i < 20; ++i)
            curve->Add_FPT(50.0 * i, 0.05 * i, 0.5 * i, 0, 0);
    }
    series.checkItem(1, false);

    std::vector<ReportDocument> previews;
    report.ShowPreview = [&previews](const ReportDocument& doc) { previews.push_back(doc); };
    bool wasVisible = false;
    QString styleShown;
    // Runs inside the window's modal loop: "Show Report", then close it.
    QTimer::singleShot(0, &report, [&] {
        wasVisible = report.isVisible();
        styleShown = report.ReportStyle();
        report.ui()->show1->click();
        report.reject();
    });
    window.ui()->actionReport->trigger();

    EXPECT_TRUE(wasVisible);
    EXPECT_EQ(styleShown, QStringLiteral("Tensile"));
    ASSERT_EQ(previews.size(), 1u);
    EXPECT_EQ(previews[0].textsOf(QStringLiteral("SCol1")), QStringList{QStringLiteral("Shown")});
    EXPECT_EQ(previews[0].textsOf(QStringLiteral("ZCol1")), (QStringList{"MAX", "MIN", "MEAN", "STDDEV"}));
    // Closing wrote the style's settings into the test manager's settings folder.
    EXPECT_TRUE(QFileInfo::exists(report.settingsFilePath()));
    EXPECT_EQ(QFileInfo(report.settingsFilePath()).absolutePath(),
              QFileInfo(window.TestManager()->SettingsFolder() + QStringLiteral("/x")).absolutePath());
}
