/*
 * Wires the main window's export commands: each install function stores a closure in the window's
 * command table, then asks the window to refresh which commands it offers. The closures capture
 * the command table, the window or its test manager by pointer, so a file chooser set on the
 * command table later is still the one used when a command runs. The curve export command is built
 * once and kept alive by its closure. The text export window and the spreadsheet report are built
 * anew on each run and freed when it ends.
 */
#include "reports/MainWindowExports.h"

#include "app/TMainCommands.h"
#include "app/TSoftwareOptions.h"
#include "app/Tmain.h"
#include "reports/CurvesExportCommand.h"
#include "model/IStatistics.h"
#include "model/ResourceStrings.h"
#include "model/TSeriesManagerExt.h"
#include "platform/Prompts.h"
#include "reports/TFrmExportToText2.h"
#include "reports/TXLSXReport.h"
#include "reports/TXlsxTemplates.h"
#include "reports/TStatsFileWriter.h"

#include <QCoreApplication>
#include <QFileInfo>

std::unique_ptr<IStatsFileWriter> MakeStatsFileWriter(Tmain& window)
{
    return std::make_unique<TStatsFileWriter>(*window.SeriesManager(), *window.SoftwareOptions());
}

void InstallCurvesExport(Tmain& window)
{
    TMainCommands* commands = window.Commands();
    // Shared so that the ExportToExcel closure below keeps the command alive for as long as the
    // command table holds that closure.
    auto command = std::make_shared<CurvesExportCommand>(*window.SeriesManager(),
                                                         *window.SoftwareOptions(), window.prompts());
    // The window's chooser as it is when the command runs (tests replace it).
    command->ChooseFile = [commands](const QString& filter, const QString& proposed) {
        // Without a window chooser an empty path is answered.
        if (!commands->ChooseSaveFile)
            return QString();
        return commands->ChooseSaveFile(
            QCoreApplication::translate("MainWindowExports", "Export to Excel"), proposed, filter,
            QStringLiteral("xlsx"));
    };
    TTestManager* tests = window.TestManager();
    // A window without a test manager gives an empty session id.
    command->SessionId = [tests] { return tests ? tests->SessionId() : QString(); };
    commands->ExportToExcel = [command] { command->ExportCurvesDia(); };
    // Called only after the command is set, so the refresh sees Export to Excel as available.
    window.UpdateCommandAvailability();
}

void InstallTextExport(Tmain& window)
{
    TMainCommands* commands = window.Commands();
    Tmain* owner = &window;
    commands->OpenTextExport = [owner, commands] {
        TFrmExportToText2 dialog(*owner->SeriesManager(), owner->prompts(), owner);
        dialog.setObjectName(QStringLiteral("FrmExportToText2"));
        // Capturing the dialog by reference holds because the closure is stored in the dialog
        // itself, which lives only until exec returns; the chooser is titled with the dialog's
        // current window title.
        dialog.ChooseSaveFile = [commands, &dialog](const QString& filter, const QString& proposed,
                                                    const QString& suffix) {
            if (!commands->ChooseSaveFile)
                return QString();
            return commands->ChooseSaveFile(dialog.windowTitle(), proposed, filter, suffix);
        };
        TTestManager* tests = owner->TestManager();
        dialog.SessionId = [tests] { return tests ? tests->SessionId() : QString(); };
        dialog.StartFolder = [owner] { return owner->ExportFolder(); };
        dialog.exec();
    };
    window.UpdateCommandAvailability();
}

void InstallXlsxReport(Tmain& window)
{
    TMainCommands* commands = window.Commands();
    Tmain* owner = &window;
    commands->OpenXlsxReport = [owner, commands] {
        TSeriesManagerExt& series = *owner->SeriesManager();
        // Refreshed before the report and dialog are built so the report reads current values; a
        // manager without statistics skips this.
        if (series.Stats())
            series.Stats()->update();
        TXLSXReport report(series, *owner->SoftwareOptions(), owner->prompts(), owner);
        TXlsxTemplates dialog(*owner->SoftwareOptions(), owner);
        dialog.setObjectName(QStringLiteral("XlsxTemplates"));
        dialog.ChooseOpenFile = [commands](const QString& title, const QString& start, const QString& filter) {
            return commands->ChooseOpenFile ? commands->ChooseOpenFile(title, start, filter) : QString();
        };
        dialog.ChooseSaveFile = [commands](const QString& title, const QString& start, const QString& filter) {
            return commands->ChooseSaveFile ? commands->ChooseSaveFile(title, start, filter, QStringLiteral("xlsx"))
                                            : QString();
        };
        // The dialog is prepared with the count of active curves.
        dialog.FormCreate(series.ActiveSeriesCount());
        if (dialog.exec() != QDialog::Accepted)
            return;
        report.FTemplateFile = dialog.TemplatePath();
        report.FOutputFile = dialog.OutputPath();
        // An existing output file needs an explicit Yes; any other answer ends the command without
        // writing.
        if (QFileInfo::exists(report.FOutputFile) &&
            owner->prompts().ask(rsWarning(), rsReplaceFile(),
                                 int(PromptButton::Yes) | int(PromptButton::No),
                                 PromptIcon::Warning) != PromptButton::Yes)
            return;
        report.ProcessReport();
    };
    window.UpdateCommandAvailability();
}
