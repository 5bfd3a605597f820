#pragma once

#include "model/TProjectSettings.h"
#include "model/TTestType.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>
#include <optional>
#include <vector>

class Prompts;
class QWidget;
class TAutoSaveFunction;
class TFileManager;
class TLineSeriesEXT;
class TSeriesManagerExt;
class TSoftwareOptions;
class TTestManager;
class TZPM_Machine;

// Every command of the main window and its end-of-test handler, apart from the window itself.
// The window owns one instance and calls these methods from its buttons, actions, menus and
// the machine link's OnEOT_Main; it holds no widget of the window. Whatever needs a display
// (dialogs, file choosers, the port chooser) goes through the std::function hooks below, which
// come with working defaults and which tests replace to answer headlessly.
//
// Curves that could be lost: loading, deleting and switching the test type are refused with a
// message while a test runs, so new points never land in a loaded or older curve. Every other
// command that would open a dialog or a question (options, About box, file choosers, reports
// and exports, the curve and chart dialogs, the port chooser, Start with its start dialog) is
// refused the same way while the machine moves (the link's motion: a test, the return of the
// cross-head, a jog, a move to a position), and so are Home and the zeroing commands, which
// would move or zero the moving machine: a modal window would keep Stop from the user. The
// refusal is a message that waits for nothing; Stop stays usable throughout. A machine the
// program cannot reach (offline) moves nothing: then nothing is refused.
//
// The end of a test removes short curves only among those its own tests created in this
// session, never a curve that came from a file.
class TMainCommands {
public:
    // Commands whose windows may be missing. The window asks isAvailable() to enable them.
    enum class Command {
        Options,             // options dialog
        CurveProperties,     // curve parameter editor ("Properties", double-click on the list)
        ModulusEvaluation,   // "Elastic/Flexural modulus "
        ReportConfiguration, // report configuration window
        Report,              // "Report": the live window prints through the report window
        XlsxReport,          // "*.xlsx Report"
        DocxReport,          // "*.docx Report": never offered
        ExportToText,        // "Export to Text"
        ExportToExcel,       // "Export to Excel"
    };

    enum class JogDirection { Down, Up };
    // What the port chooser of the status bar answered.
    enum class PortChoice { Connect, Disconnect, Cancel };

    // What the curve-loading chooser is opened with. Filters are Qt name filters;
    // FilterIndex counts from 1 as the file-format option does.
    struct OpenCurvesRequest {
        QString Title;
        QString Folder;
        QStringList Filters;
        int FilterIndex = 1;
    };

    // None of them owned; all must outlive this object.
    TMainCommands(TZPM_Machine& link, TTestManager& tests, TSeriesManagerExt& series,
                  TFileManager& files, TSoftwareOptions& options, Prompts& prompts);
    ~TMainCommands();
    TMainCommands(const TMainCommands&) = delete;
    TMainCommands& operator=(const TMainCommands&) = delete;

    // The parent of the default dialogs (the main window); may be none.
    void setOwnerWidget(QWidget* owner) { FOwner = owner; }
    // The automatic save of the end of a test; by default the curve manager's own one.
    void setAutoSave(TAutoSaveFunction* autoSave) { FAutoSave = autoSave; }
    // Where the port chooser finds port.cfg (empty: the program folder).
    void setPortConfigFolder(const QString& folder) { FPortConfigFolder = folder; }

    // --- hooks (defaults show the program's dialogs on the owner widget) ------------------
    // The start dialog on the record; true with the edited record on OK.
    std::function<bool(TProjectSettings& record)> ShowStartDialog;
    // The save request once "MaxCurvesCount" is reached. Default: the file manager's save
    // dialog; the window hands in the save-request dialog (TfFileSaveDia::ShowOverflowDia).
    std::function<void()> ShowSaveRequest;
    // The comments dialog; true with the text on OK.
    std::function<bool(QString& text)> ShowComments;
    // Files to load; empty when cancelled. filterIndex comes in as the request's and goes out
    // as the one the user chose.
    std::function<QStringList(const OpenCurvesRequest& request, int& filterIndex)> ChooseCurveFiles;
    // One file to write; empty when cancelled. filter: Qt name filters separated by ";;".
    // It asks nothing about an existing file: whoever writes asks "Replace file?".
    std::function<QString(const QString& title, const QString& folder, const QString& filter,
                          const QString& defaultSuffix)>
        ChooseSaveFile;
    // One existing file to read; empty when cancelled.
    std::function<QString(const QString& title, const QString& folder, const QString& filter)>
        ChooseOpenFile;
    // The port chooser; devName and baud come in as the link's and go out as chosen.
    std::function<PortChoice(QString& devName, qint32& baud)> ChoosePort;
    std::function<void()> ShowAbout;
    std::function<void()> ShowScaleDialog;
    // The chart's print preview.
    std::function<void()> ShowChartPrintPreview;
    // Blocks the user-interface thread; queued commands are not sent meanwhile.
    std::function<void(int milliseconds)> Pause;

    // Set by the window (none: the command is not offered).
    std::function<void()> ShowOptionsDialog;
    // The 20 ms timer that sends the queued commands.
    std::function<void(bool enabled)> SetSyncTimerEnabled;
    // The link's communication-error handler, attached again at every connect.
    std::function<void(TZPM_Machine*)> CommErrorHandler;
    // Empties the file status line.
    std::function<void()> ClearFileStatusLine;
    // Shows a short note in the status line (none: the note is not shown).
    std::function<void(const QString& text)> ShowStatusMessage;
    // Windows built later; each command is offered once its hook is set.
    std::function<void(TLineSeriesEXT* curve)> OpenCurveEditor;
    std::function<void(TLineSeriesEXT* curve, TTestType type)> OpenModulusEvaluation;
    std::function<void()> OpenReportConfiguration;
    // The shared report configuration window, shown modally with a report style; the test
    // windows print through it. Setting it offers "Report".
    std::function<void(const QString& reportStyle)> ShowReport;
    std::function<void()> OpenXlsxReport;
    std::function<void()> OpenTextExport;
    std::function<void()> ExportToExcel;

    // Whether a command's window exists (its hook is set); "*.docx Report" never is.
    bool isAvailable(Command command) const;

    // --- machine ("Machine" page) -----------------------------------------------------------
    void StartExecute();
    void StopExecute();
    void HomeExecute();
    void SetZeroExecute();
    // Both ask first and zero only after Yes.
    void ResetLoadcell1Click();
    void Resetposition1Click();
    // Button pressed: the jog speed "V0", then the move with priority.
    void JogPress(JogDirection direction);
    // Button released, and also whenever the window loses focus or is hidden: stops a jog
    // that is moving (the stop, then the jog speed again). Without a moving jog it sends
    // nothing, so it never stops a running test.
    void JogRelease();
    bool JogActive() const { return FJogActive; }
    void OptionsClick();
    void SaveTestingSettingsExecute();
    void LoadTestingSettingsExecute();
    void HelpClick();

    // Indicator menus. Opening answers the row to tick (turning a stored -1 into 0);
    // choosing stores the row.
    int ForceMenuPopup();
    void ForceMenuChoose(int index);
    int PositionMenuPopup();
    void PositionMenuChoose(int index);

    // --- test type ("Method" page) ------------------------------------------------------------
    // Refused with a message while a test runs, and without a word for a type whose window
    // is not built (its command is disabled); answers whether the type was switched.
    bool SelectTestType(TTestType type);
    // The entry of a test-type button's drop-down (by its caption in the test-type table) to
    // tick for the current test type; -1 for none.
    int TestTypeMenuTick(const QString& button) const;

    // --- curve list -----------------------------------------------------------------------------
    void DeleteAllCurvesExecute();
    void LoadCurvesClick();
    void SaveSetExecute();
    void DeleteSelectedExecute();
    void SeriesList1CheckboxClick(int index, bool checked);
    void SeriesList1SelectItem(int index);
    void Editseries1Click();
    void mRenameSeriesClick();
    void SaveTobinfileClick();
    void Elasticmodulustool1Click();
    int FileFormatOption() const { return FFileFormatOption; }
    void setFileFormatOption(int v) { FFileFormatOption = v; }

    // --- chart ----------------------------------------------------------------------------------
    void mainChart1DblClick();
    void Sanpshot1Click();
    void Scalechart1Click();
    void Lineweight1Click();

    // --- reports and exports ------------------------------------------------------------------
    void BReportClick();
    void PrintChartExecute();
    void bReportXLSXClick();
    void bExportToTxt2Click();
    void ExportToExcellExecute();
    void ReportConfigurationClick();
    void BUserLogoClick();

    // --- status bar and language ---------------------------------------------------------------
    void StatusBarPanelClick(int panel);
    void swLang(const QString& code);

    // --- end of test --------------------------------------------------------------------------
    // The handler of the link's OnEOT_Main: EndOfTestSave, then EndOfTestQuestions.
    void onEOT(TZPM_Machine* link);
    // What keeps the ended test, at once whatever is open: its short curves go and the rest
    // is saved automatically with the statistics file.
    void EndOfTestSave();
    // What asks: the return of the cross-head, the save request and the comments (whose text
    // is saved again). The main window runs it once no other question is open. While the
    // cross-head returns, the save request and the comments wait (QuestionsWaitForTheReturn).
    void EndOfTestQuestions(TZPM_Machine* link);
    // Whether the save request and the comments of the last test wait for the return to end.
    bool QuestionsWaitForTheReturn() const { return FQuestionsAfterReturn; }
    // Asks them once the machine no longer moves; the main window calls it when the link's
    // motion changes. Does nothing while it still moves or when nothing waits.
    void QuestionsAfterTheReturn();
    // Notes the curves present before a test starts, so its end knows which curves the test
    // made. StartExecute does it; call it before a test started any other way.
    void noteTestStarting();
    // Whether a curve was made by a test of this session (not loaded from a file).
    bool isSessionCurve(const TLineSeriesEXT* curve) const;
    // The words that refuse `what` while the machine moves: during a test, or on its way
    // otherwise (the return, a jog). The test windows refuse their own dialogs in them too.
    static QString RefusalWhileMoving(const QString& what, bool testRunning);

private:
    bool refuseWhileRunning(const QString& what);
    bool testRunning() const;
    void forgetCurve(const TLineSeriesEXT* curve);
    void pruneSessionCurves();
    bool listed(const TLineSeriesEXT* curve) const;
    void report(const QString& text) const;
    // An existing file is written over only after "Replace file?" was answered Yes (the file
    // choosers leave the question to the commands).
    bool replaceConfirmed(const QString& path);
    // The save request and the comments of the test that ended.
    void RemainingEndOfTestQuestions();
    // Runs one step of the end-of-test work; a failure is reported and the next step runs.
    void endOfTestStep(const char* what, const std::function<void()>& step);
    TAutoSaveFunction* autoSave() const;
    // The automatic save and the statistics file, when curves are new since the last load.
    void saveAfterTest();
    void installDefaultHooks();

    TZPM_Machine& FLink;
    TTestManager& FTests;
    TSeriesManagerExt& FSeries;
    TFileManager& FFiles;
    TSoftwareOptions& FOptions;
    Prompts& FPrompts;
    QWidget* FOwner = nullptr;
    TAutoSaveFunction* FAutoSave = nullptr;
    QString FPortConfigFolder;

    int FFileFormatOption = 1;
    bool FJogActive = false;
    // The save request and the comments wait for the end of the cross-head's return.
    bool FQuestionsAfterReturn = false;
    // Curves made by tests of this session and still listed.
    std::vector<const TLineSeriesEXT*> FSessionCurves;
    // The curves listed when the running test started; none while no start is known.
    std::optional<std::vector<const TLineSeriesEXT*>> FCurvesAtStart;
    // The curve of the test that ended last, for its comments; it may be gone by then.
    const TLineSeriesEXT* FEndedCurve = nullptr;
};
