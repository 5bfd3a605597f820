#pragma once

#include "app/IStatsFileWriter.h"
#include "app/TTestManager.h"
#include "app/TestTypeTable.h"
#include "machine/Transport.h"

#include <QMainWindow>
#include <QString>

#include <memory>

class IPortChooser;
class FileDialogs;
class Localizer;
class Prompts;
class QAction;
class QHBoxLayout;
class QLabel;
class QMenu;
class QProgressBar;
class QTimer;
class QToolButton;
class TSeriesManagerExt;
class TSoftwareOptions;
class TFileManager;
class TFrmOptions;
class TfrmDiagnose;
class TMainCommands;
class TZPM_Machine;
class WidgetFileDialogs;
class WidgetPrompts;
class PortSelectorChooser;

namespace Ui {
class Tmain;
}

// The program's one top-level window. Building it builds every program-wide object in a
// fixed order (curve manager, options, machine link, test manager, file manager), loads the
// options and opens the port; destroying it stores the options and frees them again. Two
// timers drive everything live: every 20 ms at most one queued command goes to the machine and
// the live test window advances its step sequence; every 250 ms the caption, indicators,
// status bar, parameter memo, chart, statistics box and file status line are refreshed.
//
// Nothing here is global: the objects are created by the window and handed to whoever needs
// them. The outside world (program folder, serial transport, prompts, port chooser, test
// windows, localiser) comes in through Dependencies so that tests build the real window
// against fakes or the machine simulator.
class Tmain : public QMainWindow {
    Q_OBJECT
public:
    struct Dependencies {
        // The settings/ folder of the test windows and the base of the report folders; empty:
        // the program file's folder.
        QString programFolder;
        // Where options.json lives; empty: programFolder + "/options".
        QString optionsFolder;
        // Every message box and question; none: message boxes on this window.
        Prompts* prompts = nullptr;
        // Makes the transport the port is opened on; none: the serial port.
        TransportFactory transportFactory;
        // Asked after a port could not be opened; none: the port selector dialog.
        IPortChooser* portChooser = nullptr;
        // The test types: the "Method" page's buttons and menus, the session prefixes and the
        // windows, made on the window's objects. Empty: no test types.
        TestTypeTable testTypes;
        // Makes the windows in place of the table's factories (tests).
        TTestManager::TestWindowFactory testWindowFactory;
        // Every file chooser of the window (settings files, the save request); none: Qt's.
        FileDialogs* fileDialogs = nullptr;
        // The shared report configuration window with a report style, for the test windows
        // that print through it; none: they print nothing.
        std::function<void(const QString& reportStyle)> showReport;
        // The user-interface language; none: one of the window's own on programFolder/lang.
        Localizer* localizer = nullptr;
        // Start offline as "BlockAutoConnect" does, without storing that option (screenshots,
        // runs without a machine).
        bool blockAutoConnect = false;
        // The port (and baud rate, when above 0) of this run in place of the options "COM" and
        // "BAUD", which stay as stored: a run on the simulator's pseudo-terminal or a port
        // given on the command line does not change the user's configured machine.
        QString port;
        qint32 baud = 0;
        // Said beside the port name in the status bar, e.g. "simulator".
        QString machineLabel;
        // The writer of the statistics file after each test, made on the window's objects
        // while the window is being built (the window owns it); none: no statistics file.
        std::function<std::unique_ptr<IStatsFileWriter>(Tmain&)> statsWriter;
    };

    Tmain();
    explicit Tmain(Dependencies deps, QWidget* parent = nullptr);
    ~Tmain() override;

    // --- the program-wide objects ----------------------------------------------------------
    TSeriesManagerExt* SeriesManager() const { return FSeriesManager.get(); }
    TSoftwareOptions* SoftwareOptions() const { return FSoftwareOptions.get(); }
    TZPM_Machine* MachineLink() const { return FMachineLink.get(); }
    TTestManager* TestManager() const { return FTestManager.get(); }
    TFileManager* FileManager() const { return FFileManager.get(); }
    // Where exports start: the export folder, the documents folder while none is set.
    QString ExportFolder() const;
    // What a report's exports propose: the export folder and the session identifier, without
    // suffix.
    QString ReportFileProposal() const;
    // Every command of the window and its end-of-test handler; tests replace its dialog hooks.
    TMainCommands* Commands() const { return FCommands.get(); }
    Prompts& prompts() const { return *FPrompts; }
    Localizer& localizer() const { return *FLocalizer; }
    Ui::Tmain* ui() const { return FUi.get(); }
    // The options dialog the program entry creates once (not owned; its owner is this window).
    TFrmOptions* OptionsDialog() const { return FOptionsDialog; }
    // Setting it offers the options command.
    void setOptionsDialog(TFrmOptions* dialog);

    // --- timers and refresh ----------------------------------------------------------------
    // 20 ms: nothing while locked or while the link is offline or busy; otherwise at most one
    // queued command leaves (priority queue first), then the live window's step sequence.
    void SysTimerTimer();
    // 250 ms: caption, indicators, polls, status panels, memo, chart, statistics, file line,
    // legend and the Start gate. An error in any step ends the tick silently.
    void EnvTimerTimer();
    QTimer* SysTimer() const { return FSysTimer; }
    QTimer* EnvTimer() const { return FEnvTimer; }
    bool LockTimer() const { return FLockTimer; }

    void UpdateIndicators();
    void UpdateStatisticBox();
    void ProgressBarUpdate();
    // Handler of the link's OnChangeStatus.
    void ChangeSoftwareStatus();
    // Handler of the link's OnCommError: the 20 ms timer stops; the user is told in words
    // which port was lost and, during a test, how many points of its curve are kept.
    void CommError();
    // Ends the program without a question (the quit signals), from whatever question or dialog
    // is open: a running test is stopped at the machine and its curve and statistics file
    // saved by the automatic-save rules (a moving jog or return is stopped), every open box
    // and dialog closes as if cancelled, then the window closes.
    void QuitWithoutQuestions();
    // The program ends through exit() from inside a library (the display lost): a running
    // test is stopped at the machine first, then its curve and statistics file are saved by
    // the automatic-save rules, failures to the error output. No window, box or event loop is
    // touched: the display is gone. Nothing when the window is closing or a quit signal came.
    void KeepRunningTestAtExit();
    // Handler of the file manager's OnUpdate: its status line into Label1.
    void FileUpdate();
    // Handler of the test manager's OnChangeTestType.
    void CangeTestType();
    // Shows or hides the test-type commands by their option keys.
    void ApplyTestTypeOptions();
    // The unit of an axis title (0 left, 1 bottom): the text between its first "[" and "]".
    QString getUnitsFromChart(int axis) const;

    // The status-bar panel texts (0 to 11; panel 6 answers the progress value).
    QString StatusPanelText(int index) const;
    QProgressBar* ProgressBar() const { return FProgress; }
    // The test-type button of the ribbon by its table caption ("Tensile test", ...).
    QToolButton* TestTypeButton(const QString& caption) const;
    // Every test-type button, in ribbon order.
    const std::vector<QToolButton*>& TestTypeButtons() const { return FTestTypeButtons; }
    // The drop-down entry of a test type; none for a type without one.
    QAction* TestTypeMenuEntry(TTestType type) const;
    const TestTypeTable& TestTypes() const { return FTestTypes; }
    // Whether the Start gate of "BlockStartIfNotInStartPos" lets a test start now.
    bool StartAllowed() const { return FStartAllowed; }
    // The ribbon's jog buttons ("Down", "Up"): pressed moves, released stops.
    QToolButton* JogButton(bool up) const { return up ? FJogUp : FJogDown; }
    // Stops a moving jog; also run when the window loses focus or is hidden, so a mouse
    // release that never arrives cannot leave the cross-head moving.
    void JogRelease();
    // Enables every command whose window exists; the others stay shown but disabled.
    void UpdateCommandAvailability();
    // The About box: its "Language" menu from the localiser; "Hardware status" closes it and
    // shows the diagnose window.
    void ShowAboutBox();
    // The diagnose window on the live link, made on the first request and kept (not modal).
    void ShowDiagnoseWindow();
    TfrmDiagnose* DiagnoseWindow() const { return FDiagnose; }

    // The window's version texts.
    static QString ProductName() { return QStringLiteral("QUMBO-2024 "); }
    static QString BuildNumber() { return QStringLiteral("1.4.24.68"); }
    static QString BuildDate() { return QStringLiteral("03.2024"); }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate(Dependencies& deps);
    void FormShow();
    bool FormCloseQuery();
    void FormDestroy();
    void buildRibbon();
    void buildStatusBar();
    // The curve panel as wide as its row of commands needs.
    void fitLeftPanel();
    void applyStartGate();
    void createCommands();
    void connectCommands();
    void showIndicatorMenu(bool force, const QPoint& at);
    void showChartMenu(const QPoint& at);

    void onEOT(TZPM_Machine* link);
    // The link's motion changed: the questions that waited for the return come now.
    void MotionChanged();
    // Stops a running test at the machine now; with wait, until its end of test has been
    // handled (bounded).
    void stopRunningTest(bool wait);
    // The stopped test ends here, without its end-of-test work (it asks questions nobody is
    // there to answer): the window takes no more points, and its curve and the statistics
    // file are saved as the automatic save saves them after any test.
    void keepStoppedTest();
    QString portShown() const;
    void swLang(const QString& code);
    // Every text of the window in the language just switched to.
    void retranslate();
    // The status panel's text for the link's state (and port).
    void showStatusText();
    void StatusBarPanelClick(int index);

    std::unique_ptr<Ui::Tmain> FUi;
    QString FProgramFolder;

    std::unique_ptr<WidgetPrompts> FOwnPrompts;
    Prompts* FPrompts = nullptr;
    std::unique_ptr<PortSelectorChooser> FOwnChooser;
    std::unique_ptr<Localizer> FOwnLocalizer;
    Localizer* FLocalizer = nullptr;

    std::unique_ptr<IStatsFileWriter> FStatsWriter;  // used by the automatic save
    std::unique_ptr<TSeriesManagerExt> FSeriesManager;
    std::unique_ptr<TSoftwareOptions> FSoftwareOptions;
    std::unique_ptr<TZPM_Machine> FMachineLink;
    std::unique_ptr<TTestManager> FTestManager;
    std::unique_ptr<TFileManager> FFileManager;
    std::unique_ptr<IFileManager> FFileManagerShell;  // what the test manager sees of it
    std::unique_ptr<WidgetFileDialogs> FFileDialogs;  // the own choosers, when none came in
    FileDialogs* FDialogs = nullptr;
    std::unique_ptr<TMainCommands> FCommands;

    TFrmOptions* FOptionsDialog = nullptr;
    TfrmDiagnose* FDiagnose = nullptr;  // owned by this window as a child
    std::function<void(const QString&)> FShowReport;  // the report window, when handed in
    // The test window's handler of opened files, and the token of its subscription.
    std::function<void()> FFileOpenHandler;
    int FFileOpenToken = 0;

    QTimer* FSysTimer = nullptr;
    QTimer* FEnvTimer = nullptr;
    QTimer* FDateTimer = nullptr;
    bool FSysTimerWanted = true;  // the 20 ms timer's state, applied once creation is done
    bool FLockTimer = false;
    bool FShown = false;
    bool FStartAllowed = true;
    int FFileFormatOption = 1;
    int FLastStatus = -1;  // no port before the first open
    QString FStartupCOM;  // the "COM" as loaded at start-up, shown while no port is open
    QString FMachineLabel;
    bool FPortOverridden = false;
    bool FQuietClose = false;  // closing without questions (signals)

    QToolButton* FStatusButton = nullptr;
    QLabel* FPanels[12] = {};
    QProgressBar* FProgress = nullptr;
    TestTypeTable FTestTypes;
    std::vector<QToolButton*> FTestTypeButtons;
    std::vector<QMenu*> FTestTypeMenus;  // each button's drop-down, also while not attached
    std::vector<std::pair<TTestType, QAction*>> FTestTypeEntries;
    QToolButton* FJogDown = nullptr;
    QToolButton* FJogUp = nullptr;
    QToolButton* FDocxButton = nullptr;
    QHBoxLayout* FCurveRow = nullptr;  // the commands above the curve list
};
