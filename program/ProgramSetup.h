#pragma once

#include "app/Tmain.h"

#include <functional>
#include <memory>

class TFrmOptions;
class TfrmReport;

// The program's objects wired as a user gets them, in one place for the entry, the end-to-end
// tests and the tools: the test-type table, the main window (which builds the curve manager,
// options, machine link, test manager and file manager, loads the options and so makes the
// first test window, and opens the port), the options dialog and the report configuration
// window.
//
// What comes from outside stays in Tmain::Dependencies: the program folder, prompts,
// transport, port chooser, localiser. Left empty, testTypes is the program's own table.
// The report layer hands in its windows here too: the report configuration window through
// Dependencies::showReport (for the test windows), the export and template windows through
// the main window's command hooks (Tmain::Commands()) right after the window is built.
class ProgramSetup {
public:
    // onStep hears each finished step ("main form created...", "options created...") for the
    // splash window.
    explicit ProgramSetup(Tmain::Dependencies deps = {},
                          const std::function<void(const QString& step)>& onStep = {});
    ~ProgramSetup();
    ProgramSetup(const ProgramSetup&) = delete;
    ProgramSetup& operator=(const ProgramSetup&) = delete;

    Tmain& MainWindow() const { return *FMainWindow; }
    // Owned by the main window.
    TFrmOptions& OptionsDialog() const { return *FOptionsDialog; }
    // The one report configuration window, made right after the main window.
    TfrmReport& ReportWindow() const { return *FReportWindow; }

private:
    std::unique_ptr<Tmain> FMainWindow;
    TFrmOptions* FOptionsDialog = nullptr;
    // Freed before the main window, whose curves and chart it reports on.
    std::unique_ptr<TfrmReport> FReportWindow;
};
