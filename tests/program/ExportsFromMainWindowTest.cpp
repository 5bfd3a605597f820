// The exports, the template report and the modulus evaluation reached from the real main
// window: each command is offered once its window is handed in and works on its curves.
#include "MainWindowFixture.h"
#include "ProgramHarness.h"

#include "app/TMainCommands.h"
#include "app/TSoftwareOptions.h"
#include "app/TTestManager.h"
#include "app/Tmain.h"
#include "model/TLineSeriesEXT.h"
#include "model/TSeriesManagerExt.h"
#include "platform/widgets/DualListBox.h"
#include "reports/ExportFixture.h"
#include "reports/MainWindowExports.h"
#include "reports/TFrmExportToText2.h"
#include "reports/TScanForm.h"
#include "reports/TXlsxTemplates.h"
#include "reports/TfrmLimitsInput.h"
#include "reports/XlsxTemplateReader.h"
#include "support/ModulusCurves.h"
#include "support/ScopedLocale.h"
#include "support/ScriptedPrompts.h"
#include "ui_TFrmExportToText2.h"
#include "ui_TScanForm.h"
#include "ui_TXlsxTemplates.h"
#include "ui_Tmain.h"

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Builds a QString from a UTF-8 literal; the modulus test needs it for a list key that holds a
// non-ASCII character.
QString utf8(const char* s)
{
    return QString::fromUtf8(s);
}

// The real main window: the command is offered once the export is handed in, and its action
// writes the window's curves through the window's file chooser.
using MainWindowCurvesExport = MainWindowFixture;

TEST_F(MainWindowCurvesExport, ExportToExcelIsOfferedAndWritesEveryCurveOfTheWindow)
{
    // The window is built from the fixture's dependencies with blockAutoConnect set and
    // MakeStatsFileWriter as the statistics writer, and it is built before the export is
    // installed, so the disabled action below shows that installing the export is what enables it.
    Tmain::Dependencies deps = dependencies();
    deps.blockAutoConnect = true;
    deps.statsWriter = MakeStatsFileWriter;
    window = std::make_unique<Tmain>(std::move(deps));
    EXPECT_FALSE(window->ui()->actionExportToExcell->isEnabled());

    // Installing the export enables the menu action and makes the command available, as the two
    // checks that follow require.
    InstallCurvesExport(*window);
    EXPECT_TRUE(window->ui()->actionExportToExcell->isEnabled());
    EXPECT_TRUE(window->Commands()->isAvailable(TMainCommands::Command::ExportToExcel));

    // Two curves whose names differ only in case; the second is made inactive, yet the export
    // below must still give it a sheet.
    addCurve(*window->SeriesManager(), QStringLiteral("A"), {{1, 1}, {2, 2}, {3, 3}});
    addCurve(*window->SeriesManager(), QStringLiteral("a"), {{1, 1}})->setActive(false);
    // Refreshes the manager's active list after the setActive(false) call above, so the export
    // sees the same state the window would show.
    window->SeriesManager()->UpdateActiveList();
    const QString target = folder.filePath(QStringLiteral("curves.xlsx"));
    QString proposed;
    // Replaces the window's save dialog: it records the start path the command proposes and
    // returns the temporary target without asking anyone.
    window->Commands()->ChooseSaveFile = [&](const QString&, const QString& start, const QString&,
                                             const QString&) {
        proposed = start;
        return target;
    };
    // Triggering the action runs the whole export at once, so the file can be read straight after.
    window->ui()->actionExportToExcell->trigger();

    // The proposed start path must end in "export_ " followed by the session identifier, spelled
    // exactly as in this literal.
    EXPECT_TRUE(proposed.endsWith(QStringLiteral("export_ ") + window->TestManager()->SessionId())) << proposed.toStdString();
    const QJsonArray sheets = sheetsOf(readWorkbook(target));
    // Two sheets means the inactive curve was written too, not only the active one.
    ASSERT_EQ(sheets.size(), 2);
    // The second curve, "a", is expected on a sheet named "a (2)", while the first sheet belongs
    // to "A".
    EXPECT_EQ(sheets.at(1).toObject().value(QStringLiteral("name")).toString(), QStringLiteral("a (2)"));
    // An export that succeeds shows no message.
    EXPECT_TRUE(prompts.messages.empty());
}

// The modulus evaluation window from its command, on the selected curve.
TEST(ModulusEvaluation, MainWindowCommandOpensTheWindowOnTheSelectedCurveAndClosingWritesTheLimits)
{
    // The C locale is used for this test's scope, so the limit texts "0.05" and "0.1" are read and
    // shown with a dot.
    ScopedLocale c(QLocale::c());
    ProgramHarness bench;
    bench.startOffline();
    ScriptedPrompts& prompts = bench.prompts;
    Tmain& window = bench.window();
    ASSERT_EQ(window.TestManager()->TestType(), kTensileTest);
    EXPECT_TRUE(window.ui()->actionElasticModulus->isEnabled());

    TSeriesManagerExt& series = *window.SeriesManager();
    // Index 0 holds a curve built with too few points for the evaluation and index 1 the tensile
    // curve, whose limits are checked at the end.
    series.AddSeries(modulusShortCurve(3), false);
    series.AddSeries(modulusTensileCurve(), false);
    TLineSeriesEXT* source = series.getExtSeries(1);

    // Nothing selected: nothing happens.
    series.setSelectedIndex(-1);
    window.ui()->actionElasticModulus->trigger();
    EXPECT_TRUE(prompts.messages.empty());

    // A curve too short: a message, no window.
    series.setSelectedIndex(0);
    // Selecting the short curve gives exactly one message and no window, so trigger returns at
    // once.
    window.ui()->actionElasticModulus->trigger();
    ASSERT_EQ(prompts.messages.size(), 1u);

    series.setSelectedIndex(1);
    QString caption;
    QString entered;
    bool limitsShown = false;
    // Inside the window's modal loop: open the limits dialog, enter 0.05 and 0.1 there, then
    // close the window.
    QTimer::singleShot(0, &window, [&] {
        auto* form = qobject_cast<TScanForm*>(QApplication::activeModalWidget());
        if (!form)
            return;
        caption = form->windowTitle();
        // Queued before bLimits is clicked, because that click blocks in the limits dialog's own
        // modal loop until bOK closes it.
        QTimer::singleShot(0, &window, [&] {
            auto* dialog = qobject_cast<TfrmLimitsInput*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            limitsShown = true;
            dialog->Btn1()->setText(QStringLiteral("0.05"));
            dialog->Btn2()->setText(QStringLiteral("0.1"));
            dialog->findChild<QPushButton*>(QStringLiteral("bOK"))->click();
        });
        form->ui()->bLimits->click();
        // Read after the limits dialog has closed; the list must show the second limit, 0.1.
        entered = form->listValue(utf8("ε2, [%]  "));
        // Closing the form ends its modal loop, so the trigger below returns and the checks can
        // run.
        form->close();
    });
    window.ui()->actionElasticModulus->trigger();

    EXPECT_EQ(caption, QStringLiteral("Elastic modulus:Tensile 1"));
    EXPECT_TRUE(limitsShown);
    EXPECT_EQ(entered, QStringLiteral("0.1"));
    // The limits entered in the dialog end up on the selected curve as x1 and x2.
    EXPECT_DOUBLE_EQ(source->x1(), 0.05);
    EXPECT_DOUBLE_EQ(source->x2(), 0.1);
    series.DeleteAll();
}

// The real main window through the program's set-up: "Export to Text" is offered and its
// window writes the window's curves through the window's file chooser.
TEST(TextExportFromMainWindow, ExportToTextOpensTheWindowAndWritesEveryCurve)
{
    ProgramHarness program;
    program.startOffline();
    Tmain& window = program.window();
    QTemporaryDir& folder = program.folder;
    EXPECT_TRUE(window.ui()->actionExportToText->isEnabled());
    EXPECT_TRUE(window.Commands()->isAvailable(TMainCommands::Command::ExportToText));

    // Curve B is made inactive; the expected file below still holds two Position blocks, one for
    // each curve.
    addCurve(*window.SeriesManager(), QStringLiteral("A"), {{1, 1}, {5, 2}});
    addCurve(*window.SeriesManager(), QStringLiteral("B"), {{7, 3}, {2, 4}})->setActive(false);
    window.SeriesManager()->UpdateActiveList();
    const QString target = folder.filePath(QStringLiteral("curves.txt"));
    QString proposed;
    window.Commands()->ChooseSaveFile = [&](const QString&, const QString& start, const QString&,
                                            const QString&) {
        proposed = start;
        return target;
    };
    bool shown = false;
    QStringList opened;
    // The export window is modal, so the work is queued to run inside its loop; a failed ASSERT_NE
    // here leaves only this lambda.
    QTimer::singleShot(0, &window, [&] {
        auto* dialog = window.findChild<TFrmExportToText2*>();
        ASSERT_NE(dialog, nullptr);
        shown = dialog->isVisible() && dialog->isModal();
        // Replaces the step that opens the written file, so the test records the path instead of
        // launching a viewer.
        dialog->OpenPath = [&opened](const QString& path) { opened << path; };
        dialog->ui()->LStat->choose({QStringLiteral("Fmax")});
        dialog->ui()->LValues->choose({QStringLiteral("Position")});
        dialog->ui()->bExport->click();
        // Closing the dialog ends its modal loop and lets the trigger below return.
        dialog->ui()->bClose->click();
    });
    window.ui()->actionExportToText->trigger();

    EXPECT_TRUE(shown);
    EXPECT_TRUE(proposed.endsWith(QStringLiteral("export_txt_") + window.TestManager()->SessionId()))
        << proposed.toStdString();
    // The expected bytes fix the layout: each field ends with a semicolon and each line with CRLF.
    EXPECT_EQ(readFile(target), QByteArray("Fmax;\r\n5;\r\nPosition;\r\n1;\r\n2;\r\n7;\r\nPosition;\r\n3;\r\n4;\r\n"));
    EXPECT_EQ(opened, QStringList{target});
    // The dialog is destroyed after closing, not just hidden.
    EXPECT_EQ(window.findChild<TFrmExportToText2*>(), nullptr) << "freed after closing";
    EXPECT_TRUE(program.prompts.messages.empty());
}

// The real main window through the program's set-up: "*.xlsx Report" refreshes the
// statistics, shows the dialog, asks before replacing and fills the template.
TEST(XlsxTemplateFromMainWindow, XlsxReportFillsTheTemplateAfterTheDialogAndAsksBeforeReplacing)
{
    ProgramHarness program;
    program.startOffline();
    Tmain& window = program.window();
    QTemporaryDir& folder = program.folder;
    ScriptedPrompts& prompts = program.prompts;
    EXPECT_TRUE(window.ui()->actionXlsxReport->isEnabled());

    addCurve(*window.SeriesManager(), QStringLiteral("A"), {{0, 0}, {10, 1}});
    addCurve(*window.SeriesManager(), QStringLiteral("B"), {{0, 0}, {30, 1}});
    window.SeriesManager()->UpdateActiveList();
    const QString output = folder.filePath(QStringLiteral("filled.xlsx"));
    int shown = 0;
    // The dialog filling is queued before trigger because trigger blocks inside the dialog's modal
    // loop; shown counts how often the dialog really opened.
    auto runDialog = [&] {
        QTimer::singleShot(0, &window, [&] {
            auto* dialog = window.findChild<TXlsxTemplates*>();
            ASSERT_NE(dialog, nullptr);
            ++shown;
            dialog->ui()->eTemplate->setText(templatePath("report_openpyxl.xlsx"));
            dialog->ui()->eOutput->setText(output);
            dialog->ui()->bOk->click();
        });
        window.ui()->actionXlsxReport->trigger();
    };
    runDialog();
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(prompts.questions.empty());
    EXPECT_TRUE(prompts.messages.empty());
    QJsonObject out = readReport(output);
    EXPECT_EQ(text(out, "A4"), QStringLiteral("A"));
    // Numbers appear in the report padded and with three decimals, exactly as in these literals.
    EXPECT_EQ(text(out, "B5"), QStringLiteral("  30.000"));
    EXPECT_EQ(text(out, "B6"), QStringLiteral("  20.000"));
    // The chosen output path is kept in the program's options.
    EXPECT_EQ(window.SoftwareOptions()->XLSXOutPath(), output);

    // Existing output: No leaves it; Yes replaces it.
    window.SeriesManager()->checkItem(1, false);
    window.SeriesManager()->UpdateActiveList();
    // The output now exists, so the command asks before writing; No must leave B6 as the first run
    // wrote it.
    prompts.script(PromptButton::No);
    runDialog();
    ASSERT_EQ(prompts.questions.size(), 1u);
    EXPECT_EQ(prompts.questions[0].text, QStringLiteral("Replace file?"));
    EXPECT_EQ(text(readReport(output), "B6"), QStringLiteral("  20.000"));
    // Yes replaces the file, and the report now holds the figures for curve A alone.
    prompts.script(PromptButton::Yes);
    runDialog();
    out = readReport(output);
    EXPECT_EQ(text(out, "A5"), QStringLiteral("Mean"));
    EXPECT_EQ(text(out, "B5"), QStringLiteral("  10.000"));
}

}  // namespace
