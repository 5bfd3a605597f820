// The report window as the program wires it: made once by the program set-up, reached from
// the main window's "Report" command through the live tensile window.
#include "app/TMainCommands.h"
#include "app/TSoftwareOptions.h"
#include "app/TTestManager.h"
#include "app/Tmain.h"
#include "model/TLineSeriesEXT.h"
#include "model/TSeriesManagerExt.h"
#include "ProgramHarness.h"
#include "program/ProgramSetup.h"
#include "reports/TfrmReport.h"
#include <QComboBox>
#include "support/FileDialogInput.h"
#include "support/ScriptedPrompts.h"
#include "ui_TfrmReport.h"
#include "ui_Tmain.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QScreen>
#include <QPushButton>
#include <QToolBar>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

TEST(ReportFromMainWindow, ReportCommandShowsTheWindowAndItsReportForTheTickedCurves)
{
    ProgramHarness bench;
    bench.startOffline();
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

// The hysteresis window prints in a style without a list of its own: its initial columns
// carry the statistics file's headings and values, signed as measured, for a compression run.
TEST(ReportFromMainWindow, HysteresisColumnsHaveHeadersAndTheStatisticsFilesSigns)
{
    ProgramHarness bench;
    bench.startOffline();
    Tmain& window = bench.window();
    TfrmReport& report = bench.program->ReportWindow();
    ASSERT_TRUE(window.Commands()->SelectTestType(kHys1Test));

    // Pressed down to -106.667 N at -0.005 mm, released to -40 N at the end.
    TSeriesManagerExt& series = *window.SeriesManager();
    series.CreateSeries(QStringLiteral("Pressed"), kHys1Test);
    TLineSeriesEXT* curve = series.LastExtSeries();
    const double forces[] = {0.0, -30.0, -80.0, -106.667, -90.0, -60.0, -40.0};
    const double positions[] = {0.0, -0.001, -0.003, -0.005, -0.004, -0.003, -0.002};
    for (int i = 0; i < 7; ++i)
        curve->Add_FPT(forces[i], positions[i], 0.1 * i, 0, 0);

    std::vector<ReportDocument> previews;
    report.ShowPreview = [&previews](const ReportDocument& doc) { previews.push_back(doc); };
    QString styleShown;
    QTimer::singleShot(0, &report, [&] {
        styleShown = report.ReportStyle();
        const char* keys[] = {"Name", "F-max", "X-max", "F-break", "X-break", "None"};
        for (int c = 1; c <= 6; ++c)
            report.columnList(c)->setCurrentText(QString::fromLatin1(keys[c - 1]));
        report.ui()->show1->click();
        report.reject();
    });
    window.ui()->actionReport->trigger();

    EXPECT_EQ(styleShown, QStringLiteral("Hys1"));
    ASSERT_EQ(previews.size(), 1u);
    const ReportDocument& doc = previews[0];
    const QStringList headers = {"Fmax, N", "Xmax, mm", "Fbr, N", "Xbr, mm"};
    const QStringList values = {"-106.667", "-0.005", "-40.000", "-0.002"};
    for (int c = 2; c <= 5; ++c) {
        EXPECT_EQ(doc.textsOf(QStringLiteral("Col%1").arg(c)).value(0), headers[c - 2]) << c;
        EXPECT_EQ(doc.textsOf(QStringLiteral("SCol%1").arg(c)).value(0).trimmed(), values[c - 2]) << c;
    }
}

// The preview of "Show Report" opens large with the page fitted to its width, and its PDF
// export proposes the session identifier in the export folder and writes the file chosen.
TEST(ReportFromMainWindow, PreviewFitsThePageWidthAndItsPdfExportProposesTheSessionName)
{
    ProgramHarness bench;
    bench.startOffline();
    Tmain& window = bench.window();
    TfrmReport& report = bench.program->ReportWindow();
    window.SoftwareOptions()->setExportFolder(bench.folder.path());
    TSeriesManagerExt& series = *window.SeriesManager();
    series.CreateSeries(QStringLiteral("Shown"), kTensileTest);
    for (int i = 0; i < 20; ++i)
        series.LastExtSeries()->Add_FPT(50.0 * i, 0.05 * i, 0.5 * i, 0, 0);

    QSize previewSize;
    QSize screenSize;
    QPrintPreviewWidget::ZoomMode zoomMode = QPrintPreviewWidget::CustomZoom;
    QString proposed;
    const QString chosen = QDir(bench.folder.path()).filePath(QStringLiteral("chosen.pdf"));
    // Polls for the modal windows as they open: the report window, its preview, then the PDF
    // export's dialog.
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* files = qobject_cast<QFileDialog*>(modal)) {
            proposed = files->selectedFiles().value(0);
            typeFileName(*files, chosen);
        } else if (auto* preview = qobject_cast<QPrintPreviewDialog*>(modal)) {
            if (previewSize.isEmpty()) {
                previewSize = preview->size();
                screenSize = preview->screen()->availableGeometry().size();
                zoomMode = preview->findChild<QPrintPreviewWidget*>()->zoomMode();
                for (QAction* a : preview->findChild<QToolBar*>()->actions())
                    if (a->text() == QLatin1String("PDF file")) {
                        QTimer::singleShot(0, a, &QAction::trigger);
                        return;
                    }
            } else if (!proposed.isEmpty()) {
                preview->reject();
            }
        } else if (modal == &report) {
            // Not inside this slot: the preview's own loop must run the poll again.
            if (previewSize.isEmpty())
                QTimer::singleShot(0, report.ui()->show1, &QPushButton::click);
            else
                report.reject();
        }
    });
    poll.start();
    window.ui()->actionReport->trigger();
    poll.stop();

    EXPECT_EQ(zoomMode, QPrintPreviewWidget::FitToWidth);
    EXPECT_GE(previewSize.height(), screenSize.height() * 8 / 10);
    EXPECT_GE(previewSize.width(), std::min(screenSize.width() * 8 / 10, 900));
    const QString session = window.TestManager()->SessionId();
    ASSERT_FALSE(session.isEmpty());
    EXPECT_EQ(proposed, QDir(bench.folder.path()).filePath(session + QStringLiteral(".pdf")));
    QFile pdf(chosen);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF"));
}
