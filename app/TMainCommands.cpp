/*
 * Carries out the main window's commands: test start and stop, the cross-head's return, zeroing,
 * jogging, the options, test type, chart, report, export, port and language commands. Nearly every
 * command that opens a dialog or moves the machine first passes refuseWhileRunning, which warns
 * without a modal loop while the machine moves. Dialogs and windows are reached through optional
 * function members (ShowOptionsDialog, ChooseSaveFile and the like); an unset one makes its
 * command do nothing. The machine link, tests, curves, files, options and prompts are held by
 * reference, so they must outlive this object.
 */
#include "app/TMainCommands.h"

#include "app/TAutoSaveFunction.h"
#include "app/TFileManager.h"
#include "app/TSoftwareOptions.h"
#include "app/TTestManager.h"
#include "machine/TZPM_Machine.h"
#include "model/ResourceStrings.h"
#include "model/TSeriesManagerExt.h"
#include "platform/ChartView.h"
#include "platform/Prompts.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>

namespace {

// The texts of this file, filed by lupdate under the context they are looked up in.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(TMainCommands)
};

}  // namespace

TMainCommands::TMainCommands(TZPM_Machine& link, TTestManager& tests, TSeriesManagerExt& series,
                             TFileManager& files, TSoftwareOptions& options, Prompts& prompts)
    : FLink(link), FTests(tests), FSeries(series), FFiles(files), FOptions(options),
      FPrompts(prompts)
{
    installDefaultHooks();
}

TMainCommands::~TMainCommands() = default;

// Answers whether the function member behind the command is set; DocxReport is never available,
// and a value outside the listed commands answers false.
bool TMainCommands::isAvailable(Command command) const
{
    switch (command) {
    case Command::Options: return bool(ShowOptionsDialog);
    case Command::CurveProperties: return bool(OpenCurveEditor);
    case Command::ModulusEvaluation: return bool(OpenModulusEvaluation);
    case Command::ReportConfiguration: return bool(OpenReportConfiguration);
    case Command::Report: return bool(ShowReport);
    case Command::XlsxReport: return bool(OpenXlsxReport);
    case Command::DocxReport: return false;
    case Command::ExportToText: return bool(OpenTextExport);
    case Command::ExportToExcel: return bool(ExportToExcel);
    }
    return false;
}

// ---------------------------------------------------------------------------------------
// Helpers

bool TMainCommands::testRunning() const
{
    return FLink.TestInProgress();
}

// Example: what "Zeroing" with no test running gives "Zeroing is not possible while the machine
// moves. Stop it first."; with a test running, the text asks to stop the test instead.
QString TMainCommands::RefusalWhileMoving(const QString& what, bool testRunning)
{
    return what + QLatin1Char(' ')
           + (testRunning ? Tr::tr("is not possible while a test is running. Stop the test first.")
                          : Tr::tr("is not possible while the machine moves. Stop it first."));
}

// True means the caller must give up; the warning goes both to the status line (when that member
// is set) and to the prompts' notify.
bool TMainCommands::refuseWhileRunning(const QString& what)
{
    // The cross-head's return (after a test or Home), a jog or a move to a position moves the
    // machine too: a dialog opened then would hold Stop just as during a test. A machine the
    // program cannot reach moves nothing it could stop: nothing is refused then.
    if (!FLink.Moving())
        return false;
    const QString text = RefusalWhileMoving(what, testRunning());
    // Said without a modal loop: a box that waited for its OK would keep Stop from the user.
    if (ShowStatusMessage)
        ShowStatusMessage(text);
    FPrompts.notify(rsWarning(), text, PromptIcon::Warning);
    return true;
}

// True when nothing exists at the path yet, or when the user answers Yes to replacing it; No or
// any other answer keeps the file.
bool TMainCommands::replaceConfirmed(const QString& path)
{
    return !QFileInfo::exists(path)
           || FPrompts.ask(rsWarning(), rsReplaceFile(), int(PromptButton::Yes) | int(PromptButton::No),
                           PromptIcon::Warning) == PromptButton::Yes;
}

// Failures of chart commands are shown here with an error icon under the warning title.
void TMainCommands::report(const QString& text) const
{
    FPrompts.inform(rsWarning(), text, PromptIcon::Error);
}

// ---------------------------------------------------------------------------------------
// Machine

void TMainCommands::StartExecute()
{
    // A second Start while a test runs is refused before anything is noted: the end of the
    // running test must still find the curve it made.
    if (testRunning())
        return;
    // On the cross-head's way back (or a jog) the start dialog and the "max results" box would
    // hold Stop, and the machine is not where a test starts.
    if (refuseWhileRunning(Tr::tr("Starting a test")))
        return;
    // Without a line the windows refuse the start on their own, silently: say why here.
    if (FLink.MachineStatus() == TZPM_Machine::StatusOffline) {
        if (ShowStatusMessage) {
            const QString port = FLink.USBDeviceName();
            ShowStatusMessage(port.isEmpty()
                                  ? Tr::tr("No machine connected: the test cannot start.")
                                  : Tr::tr("No machine connected (%1 is not open): the test cannot start.")
                                        .arg(port));
        }
        return;
    }
    // A limit of 0 or less means no limit; with a limit of 10 and 10 curves loaded, the start is
    // refused with a message.
    const int maxCurves = FOptions.MaxCurvesCount();
    if (maxCurves > 0 && FSeries.SeriesCount() >= maxCurves) {
        FPrompts.inform(Tr::tr("Error"), rsMaxResultsPerFileReached(), PromptIcon::Error);
        return;
    }
    // The test status is cleared before the start dialog, so it stays cleared even when the dialog
    // is then cancelled.
    FLink.setTestStatus(0);
    if (FOptions.ShowPropmtAtStart()) {
        TProjectSettings record = FTests.GetProjectParameters();
        // Without the start dialog, or when it answers false, no test starts and the edited record
        // is dropped.
        if (!ShowStartDialog || !ShowStartDialog(record))
            return;
        FTests.SetProjectParameters(record);
    }
    // The start is noted before StartTest, so the noting is in place when the test begins.
    noteTestStarting();
    FTests.StartTest();
}

void TMainCommands::StopExecute()
{
    // Stop passes no refusal check: it must work while the machine moves.
    FTests.StopTheTest();
}

void TMainCommands::HomeExecute()
{
    if (refuseWhileRunning(Tr::tr("The return of the cross-head")))
        return;
    // The in-position flag is set before the return is queued; the pause of 100 runs only when
    // Pause is set.
    FLink.setInPosition(true);
    FLink.returnTo0();
    if (Pause)
        Pause(100);
}

void TMainCommands::SetZeroExecute()
{
    if (refuseWhileRunning(Tr::tr("Zeroing")))
        return;
    FLink.resetAll();
}

void TMainCommands::ResetLoadcell1Click()
{
    if (refuseWhileRunning(Tr::tr("Zeroing")))
        return;
    // Only a Yes answer resets the force; any other answer leaves the machine untouched.
    if (FPrompts.ask(rsWarning(), rsResetForceOnly(), int(PromptButton::Yes) | int(PromptButton::No),
                     PromptIcon::Warning)
        == PromptButton::Yes)
        FLink.resetForce();
}

void TMainCommands::Resetposition1Click()
{
    if (refuseWhileRunning(Tr::tr("Zeroing")))
        return;
    if (FPrompts.ask(rsWarning(), rsResetPositionOnly(),
                     int(PromptButton::Yes) | int(PromptButton::No), PromptIcon::Warning)
        == PromptButton::Yes)
        FLink.resetPosition();
}

void TMainCommands::JogPress(JogDirection direction)
{
    // The jog speed comes from the option V0 each time, so a V0 changed in the options applies to
    // the next jog; jogging passes no refusal check.
    FLink.SetJogSpeed(FOptions.V0());
    // A jog counts as moving once its move is queued; a refused one needs no stop.
    if (FLink.Jog(direction == JogDirection::Down))
        FJogActive = true;
}

void TMainCommands::JogRelease()
{
    // A release without an accepted jog sends no stop, so a refused jog never stops a move of
    // something else.
    if (!FJogActive)
        return;
    FJogActive = false;
    FLink.stop();
    // After the stop the jog speed is set from V0 again.
    FLink.SetJogSpeed(FOptions.V0());
}

void TMainCommands::OptionsClick()
{
    if (refuseWhileRunning(Tr::tr("Changing the options")))
        return;
    if (ShowOptionsDialog)
        ShowOptionsDialog();
}

void TMainCommands::SaveTestingSettingsExecute()
{
    if (refuseWhileRunning(Tr::tr("Saving or loading testing settings")))
        return;
    FTests.SaveTestSettings();
}

void TMainCommands::LoadTestingSettingsExecute()
{
    if (refuseWhileRunning(Tr::tr("Saving or loading testing settings")))
        return;
    FTests.LoadTestSettings();
}

void TMainCommands::HelpClick()
{
    if (refuseWhileRunning(Tr::tr("The About box")))
        return;
    // The firmware is asked twice, with the nominal load between, and the pause of 300 comes
    // before the About box opens.
    FLink.AskFirmware();
    FLink.GetNominalLoad();
    FLink.AskFirmware();
    if (Pause)
        Pause(300);
    if (ShowAbout)
        ShowAbout();
}

int TMainCommands::ForceMenuPopup()
{
    // The unset value -1 is stored as 0, so the menu always gets an item to tick; the answer is
    // that item's index.
    if (FOptions.ForceValuePrecision() == -1)
        FOptions.setForceValuePrecision(0);
    return FOptions.ForceValuePrecision();
}

void TMainCommands::ForceMenuChoose(int index)
{
    FOptions.setForceValuePrecision(index);
}

int TMainCommands::PositionMenuPopup()
{
    // Same as the force menu: -1 becomes 0 and the stored mode is the index to tick.
    if (FOptions.DiplacementMode() == -1)
        FOptions.setDiplacementMode(0);
    return FOptions.DiplacementMode();
}

void TMainCommands::PositionMenuChoose(int index)
{
    FOptions.setDiplacementMode(index);
}

// ---------------------------------------------------------------------------------------
// Test type

bool TMainCommands::SelectTestType(TTestType type)
{
    // An unavailable type answers false before the moving check, so it shows no warning.
    if (!FTests.WindowAvailable(type))
        return false;
    if (refuseWhileRunning(Tr::tr("Switching the test type")))
        return false;
    const bool switched = FTests.setTestType(type);
    // Runs whether or not the switch answered true.
    pruneSessionCurves();  // the switch deletes every curve
    return switched;
}

int TMainCommands::TestTypeMenuTick(const QString& button) const
{
    // Answers the position of the current test type among the rows of that menu button, or -1
    // without a type table or when the type is not listed there.
    if (!FTests.TestTypes())
        return -1;
    const std::vector<const TestTypeRow*> rows = FTests.TestTypes()->MenuRows(button);
    const TTestType type = FTests.TestType();
    const auto at = std::find_if(rows.begin(), rows.end(), [type](const TestTypeRow* r) { return r->Type == type; });
    return at == rows.end() ? -1 : int(at - rows.begin());
}

// ---------------------------------------------------------------------------------------
// Chart

void TMainCommands::mainChart1DblClick()
{
    // A double click on the chart gives the scaling back to the chart.
    if (ChartView* chart = FSeries.Chart())
        chart->setAutoScale(true);
}

void TMainCommands::Sanpshot1Click()
{
    ChartView* chart = FSeries.Chart();
    if (!chart || !ChooseSaveFile || refuseWhileRunning(Tr::tr("A report or an export")))
        return;
    // The dialog starts in the export folder with PNG, JPEG and PDF filters and "png" as the
    // default extension.
    const QString path = ChooseSaveFile(Tr::tr("Snapshot"), FOptions.ExportFolder(),
                                        Tr::tr("PNG image (*.png)") + QStringLiteral(";;") + Tr::tr("JPEG image (*.jpg)")
                                            + QStringLiteral(";;") + Tr::tr("PDF document (*.pdf)"),
                                        QStringLiteral("png"));
    if (path.isEmpty() || !replaceConfirmed(path))
        return;
    // A failed save names the path and the chart's own error text.
    if (!chart->saveToFile(path))
        report(Tr::tr("The chart could not be saved to \"%1\": %2").arg(path, chart->errorString()));
}

void TMainCommands::Scalechart1Click()
{
    if (ShowScaleDialog && !refuseWhileRunning(Tr::tr("Changing the chart")))
        ShowScaleDialog();
}

void TMainCommands::Lineweight1Click()
{
    if (refuseWhileRunning(Tr::tr("Changing the chart")))
        return;
    // The edit starts with the current weight; a cancelled edit changes nothing.
    QString value = QString::number(FSeries.GetLineWeight());
    if (!FPrompts.inputText(Tr::tr("Line thickness"), Tr::tr("Enter new value. Valid range (0-9)"), value))
        return;
    // The edit takes one character: a single digit is the only value it can give.
    if (value.size() != 1 || !value.at(0).isDigit())
        return;
    // Example: "7" stores 7 in the options and applies it to the curves; "12" or "a" are dropped
    // without a message.
    const int weight = value.at(0).digitValue();
    FOptions.setLineThk(weight);
    FSeries.SetLineWeight(weight);
}

// ---------------------------------------------------------------------------------------
// Reports and exports

void TMainCommands::BReportClick()
{
    // Without the report window the windows' reports have nowhere to go.
    if (!isAvailable(Command::Report) || refuseWhileRunning(Tr::tr("A report or an export")))
        return;
    ChartView* chart = FSeries.Chart();
    // The frame-rate display is hidden while the report prints and shown again afterwards.
    if (chart)
        chart->setFrameRateVisible(false);
    FTests.PrintTheReport();
    if (chart)
        chart->setFrameRateVisible(true);  // the next 250 ms tick applies "FPS" again
}

void TMainCommands::PrintChartExecute()
{
    // Only with at least one active curve is there something to preview.
    if (FSeries.ActiveSeriesCount() > 0 && ShowChartPrintPreview
        && !refuseWhileRunning(Tr::tr("A report or an export")))
        ShowChartPrintPreview();
}

void TMainCommands::bReportXLSXClick()
{
    if (OpenXlsxReport && !refuseWhileRunning(Tr::tr("A report or an export")))
        OpenXlsxReport();
}

void TMainCommands::bExportToTxt2Click()
{
    if (OpenTextExport && !refuseWhileRunning(Tr::tr("A report or an export")))
        OpenTextExport();
}

void TMainCommands::ExportToExcellExecute()
{
    if (ExportToExcel && !refuseWhileRunning(Tr::tr("A report or an export")))
        ExportToExcel();
}

void TMainCommands::ReportConfigurationClick()
{
    if (OpenReportConfiguration && !refuseWhileRunning(Tr::tr("A report or an export")))
        OpenReportConfiguration();
}

void TMainCommands::BUserLogoClick()
{
    if (!ChooseOpenFile || refuseWhileRunning(Tr::tr("Choosing the user logo")))
        return;
    // The dialog starts at the current logo path; a cancelled dialog keeps the stored one.
    const QString path = ChooseOpenFile(
        Tr::tr("User Logo"), FOptions.UserLogoPath(),
        QStringList{Tr::tr("All Graphics Types (*.bmp *.jpg *.jpeg *.png)"), Tr::tr("bitmap (*.bmp)"),
                    Tr::tr("JPG image (*.jpg *.jpeg)"), Tr::tr("PNG image (*.png)")}
            .join(QStringLiteral(";;")));
    if (!path.isEmpty())
        FOptions.setUserLogoPath(path);
}

// ---------------------------------------------------------------------------------------
// Status bar and language

void TMainCommands::StatusBarPanelClick(int panel)
{
    // Only a click on panel 1 (the port panel) does anything.
    if (panel != 1 || !ChoosePort || refuseWhileRunning(Tr::tr("Changing the port")))
        return;
    // The device name and baud rate are handed to the port dialog to edit; they reach the link
    // only on Connect.
    QString devName = FLink.USBDeviceName();
    qint32 baud = FLink.USBBoud();
    switch (ChoosePort(devName, baud)) {
    case PortChoice::Connect:
        // The link is closed before the new name and rate are set, then opened again; the error
        // handler, when set, is installed before opening, and the sync timer starts after it.
        FLink.USBClose();
        FLink.setUSBDeviceName(devName);
        FLink.setUSBBoud(baud);
        if (CommErrorHandler)
            FLink.OnCommError = CommErrorHandler;
        FLink.USBOpen();
        if (SetSyncTimerEnabled)
            SetSyncTimerEnabled(true);
        break;
    case PortChoice::Disconnect:
        // Disconnecting also stops the sync timer.
        FLink.USBClose();
        if (SetSyncTimerEnabled)
            SetSyncTimerEnabled(false);
        break;
    case PortChoice::Cancel:
        break;
    }
}

void TMainCommands::swLang(const QString& code)
{
    // The language code is passed to the tests' Reload.
    FTests.Reload(code);
}
