// The peel window in the real main window: every curve of a file the user opens is evaluated
// with the window's settings, a window closing hears no more files, and a print goes through
// the real title dialog and the real preview.
#include "MainWindowFixture.h"

#include "app/TFileManager.h"
#include "app/TTestManager.h"
#include "files/TestDataFiles.h"
#include "model/TLineSeriesEXT.h"
#include "model/TSeriesManagerExt.h"
#include "model/calculators/TPeelCalcs.h"
#include "platform/widgets/ReportPreview.h"
#include "support/PeelCurve.h"
#include "support/PreviewCloser.h"
#include "testtypes/peel/TPeelTestForm.h"
#include "testtypes/peel/TfrmPeelReport1.h"
#include "ui_Tmain.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

class PeelMainWindow : public MainWindowFixture {
protected:
    ~PeelMainWindow() override { window.reset(); }

    void buildWithPeel(TTestType type = kPeelingTest)
    {
        writeOptions(QJsonObject{{"COM", "/dev/fake0"}, {"TESTTYPE", QString::number(int(type))},
                                 {"AUTOSAVE", "False"}, {"PROMPT", "False"}, {"PathINI", folder.path()}});
        Tmain::Dependencies deps = dependencies();
        deps.testWindowFactory = nullptr;  // the program's own windows
        window = std::make_unique<Tmain>(std::move(deps));
    }
    TPeelTestForm* live() { return dynamic_cast<TPeelTestForm*>(window->TestManager()->Test()); }
    TSeriesManagerExt& series() { return *window->SeriesManager(); }

    // Two synthetic curves in a test data file, evaluated by nobody yet.
    QString curvesFile()
    {
        std::vector<std::unique_ptr<TLineSeriesEXT>> curves;
        curves.push_back(syntheticPeelCurve(QStringLiteral("C1")));
        curves.push_back(syntheticPeelCurve(QStringLiteral("C2")));
        const QString path = QDir(folder.path()).filePath(QStringLiteral("peel.set"));
        const std::vector<const TLineSeriesEXT*> stored{curves[0].get(), curves[1].get()};
        EXPECT_EQ(TestDataFiles::SaveAsSet(path, stored), QString());
        return path;
    }
};

}  // namespace

TEST_F(PeelMainWindow, EveryCurveOfAnOpenedFileIsEvaluatedWithTheWindowsSettings)
{
    buildWithPeel();
    TPeelTestForm* w = live();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(series().ScanCursorCount(), 2);
    w->cbCalcMethod->setCurrentIndex(TPeelCalcs::kAllPeaks);
    w->cbCalcMethodSelect();
    const QString file = curvesFile();
    window->FileManager()->setFileFormatOption(1);
    ASSERT_EQ(window->FileManager()->LoadFromFile(file), TestDataFiles::LoadResult::Outcome::Loaded);
    ASSERT_EQ(series().SeriesCount(), 2);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const TLineSeriesEXT* curve = series().getExtSeries(i);
        EXPECT_EQ(curve->PeelCalcs()->PeeLMethod(), TPeelCalcs::kAllPeaks);
        EXPECT_DOUBLE_EQ(curve->x1(), 10);
        EXPECT_DOUBLE_EQ(curve->PeelCalcs()->PeelFsmax(), 7);
        EXPECT_EQ(curve->PosMarkers().size(), 1u);
    }
    // The chart refresh places the two scan cursors at X1 and X2.
    w->RedrawChart();
    EXPECT_DOUBLE_EQ(series().cursorX(0), 10);
    EXPECT_DOUBLE_EQ(series().cursorX(1), 90);

    // A file opened while the window is being closed reaches it no more.
    w->CloseTest();
    ASSERT_EQ(window->FileManager()->LoadFromFile(file), TestDataFiles::LoadResult::Outcome::Loaded);
    ASSERT_EQ(series().SeriesCount(), 4);
    EXPECT_DOUBLE_EQ(series().getExtSeries(3)->PeelCalcs()->PeelFsmax(), 0);
}

TEST_F(PeelMainWindow, APrintAsksTheTitleInItsDialogAndShowsThePreview)
{
    buildWithPeel();
    TPeelTestForm* w = live();
    ASSERT_NE(w, nullptr);
    series().AddSeries(syntheticPeelCurve(QStringLiteral("C1")), false);
    w->Recalculate();
    w->RedrawChart();
    const int before = link().MachineStatus();
    ASSERT_EQ(before, TZPM_Machine::StatusIdle);
    int statusInDialog = 99;
    bool dialogSeen = false;
    QTimer::singleShot(0, window.get(), [&] {
        auto* dialog = qobject_cast<TfrmPeelReport1*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        dialogSeen = true;
        statusInDialog = link().MachineStatus();
        EXPECT_EQ(dialog->AdvEdit1->text(), QStringLiteral("Report #"));
        dialog->AdvEdit1->setText(QStringLiteral("Report 42"));
        dialog->Button1->click();
    });
    PreviewCloser preview;
    w->PrintReport();
    EXPECT_TRUE(dialogSeen);
    EXPECT_TRUE(preview.shown());
    // The preview offers the PDF and JPEG exports among the standard ones.
    for (const ReportExportFilter& e : standardReportExports())
        EXPECT_TRUE(preview.actions().contains(e.caption)) << e.caption.toStdString();
    EXPECT_TRUE(preview.actions().join(' ').contains(QStringLiteral("PDF")));
    EXPECT_TRUE(preview.actions().join(' ').contains(QStringLiteral("JPEG")));
    EXPECT_EQ(w->ReportTitle(), QStringLiteral("Report 42"));
    EXPECT_EQ(statusInDialog, TZPM_Machine::StatusBusy);
    EXPECT_EQ(link().MachineStatus(), TZPM_Machine::StatusIdle);
}

// Stop pressed while the start waits out its settle pause (300 ms in the program): the
// machine never starts, and no empty curve is left to be saved with the next test.
TEST_F(PeelMainWindow, AStopDuringTheSettlePauseLeavesNoCurve)
{
    buildWithPeel(kISO4674);
    TPeelTestForm* w = live();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(link().MachineStatus(), TZPM_Machine::StatusIdle);
    window->ui()->actionStart->trigger();
    ASSERT_TRUE(w->TestActive());
    window->ui()->actionStop->trigger();
    EXPECT_TRUE(QTest::qWaitFor([&] { return written->contains("H$") && !w->TestActive(); }, 5000));
    (void)QTest::qWaitFor([] { return false; }, 500);  // past the pause
    EXPECT_FALSE(written->contains("R$"));
    EXPECT_EQ(series().SeriesCount(), 0);
    EXPECT_TRUE(window->FileManager()->CountUnsaved());
}
