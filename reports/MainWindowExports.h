#pragma once

#include <memory>

class IStatsFileWriter;
class Tmain;

// How the main window gets its exports; the program's set-up calls both.

// The statistics file writer on the window's curve manager and options, for
// Tmain::Dependencies::statsWriter.
std::unique_ptr<IStatsFileWriter> MakeStatsFileWriter(Tmain& window);

// Gives the window's "Export to Excel" command the curve export, which offers the command from
// then on. The file chooser is the window's (Commands()->ChooseSaveFile).
void InstallCurvesExport(Tmain& window);

// Gives the window's "Export to Text" command the text export window, shown modally on the
// window's curves; the file chooser is the window's (Commands()->ChooseSaveFile).
void InstallTextExport(Tmain& window);

// Gives the window's "*.xlsx Report" command the spreadsheet template report: the statistics
// refreshed, the "Excel report" dialog, "Replace file?" (Yes/No) for an existing output, then
// the report. The window's file choosers serve the dialog.
void InstallXlsxReport(Tmain& window);
