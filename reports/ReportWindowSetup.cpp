/*
 * Creates the report configuration window with its settings folder, logo path and report file
 * proposal read only when asked for, then points the main window's command at it.
 */
#include "reports/ReportWindowSetup.h"

#include "app/TMainCommands.h"
#include "app/TSoftwareOptions.h"
#include "app/TTestManager.h"
#include "app/Tmain.h"
#include "reports/TfrmReport.h"

std::unique_ptr<TfrmReport> createReportWindow(Tmain& window)
{
    TfrmReport::Context context;
    context.Series = window.SeriesManager();
    TTestManager* tests = window.TestManager();
    context.SettingsFolder = [tests] { return tests ? tests->SettingsFolder() : QString(); };
    TSoftwareOptions* options = window.SoftwareOptions();
    context.LogoFile = [options] { return options ? options->UserLogoPath() : QString(); };
    context.Messages = &window.prompts();
    Tmain* owner = &window;
    context.ReportFileProposal = [owner] { return owner->ReportFileProposal(); };
    auto report = TfrmReport::createSelf(std::move(context));
    // The command keeps a plain pointer, so the returned window must outlive the command, while
    // the caller keeps ownership.
    TfrmReport* shown = report.get();
    window.Commands()->OpenReportConfiguration = [shown] { shown->exec(); };
    window.UpdateCommandAvailability();
    return report;
}
