#include "app/Tmain.h"

#include "platform/DisplayNumbers.h"

#include <algorithm>

#include "app/FileManagerShell.h"
#include "app/IFileManager.h"
#include "app/Localizer.h"
#include "app/FileDialogs.h"
#include "app/IStatsFileWriter.h"
#include "app/TAboutBox.h"
#include "app/TAutoSaveFunction.h"
#include "app/TFileManager.h"
#include "app/TFrmOptions.h"
#include "app/TExtendedSeriesEditor.h"
#include "app/TMainCommands.h"
#include "app/TfFileSaveDia.h"
#include "app/TSoftwareOptions.h"
#include "machine/PortSelectorChooser.h"
#include "machine/TfrmDiagnose.h"
#include "machine/TZPM_Machine.h"
#include "model/IAutoSave.h"
#include "model/ResourceStrings.h"
#include "model/TLineSeriesEXT.h"
#include "model/TSTats.h"
#include "model/TSeriesManagerExt.h"
#include "model/UnitCaptions.h"
#include "platform/widgets/CurveListWidget.h"
#include "platform/widgets/PlotChartView.h"
#include "platform/widgets/WidgetPrompts.h"

#include "ui_Tmain.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QStandardPaths>
#include <QGuiApplication>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QProgressBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>

#include <qcustomplot.h>

#include <cmath>

namespace {

QString programFileFolder()
{
    return QCoreApplication::applicationDirPath();
}

// Numbers in the user interface: the system's format, shortest form up to 15 digits.
QString uiNumber(double v)
{
    return DisplayNumber(v);
}

// A test-type button's caption in the test-type table (its text is translated).
constexpr char kButtonCaption[] = "testTypeButton";

QString translatedTestTypeText(const QString& text)
{
    return QCoreApplication::translate("TestTypes", text.toUtf8().constData());
}

// The fixed captions of the status bar's panels (none: a panel that shows a value).
const char* const kStatusCaptions[12] = {QT_TRANSLATE_NOOP("Tmain", "Status:"), nullptr,
                                         QT_TRANSLATE_NOOP("Tmain", "Points:"), nullptr,
                                         QT_TRANSLATE_NOOP("Tmain", "Cycle No:"), nullptr, nullptr,
                                         QT_TRANSLATE_NOOP("Tmain", "Time [s]"), nullptr,
                                         QT_TRANSLATE_NOOP("Tmain", "Speed:"), nullptr, nullptr};

QToolButton* ribbonButton(QAction* action, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setDefaultAction(action);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setAutoRaise(true);
    button->setMinimumSize(72, 56);
    return button;
}

}  // namespace

Tmain::Tmain() : Tmain(Dependencies()) {}

Tmain::Tmain(Dependencies deps, QWidget* parent)
    : QMainWindow(parent), FUi(std::make_unique<Ui::Tmain>()), FTestTypes(std::move(deps.testTypes))
{
    FUi->setupUi(this);
    buildRibbon();
    buildStatusBar();

    FSysTimer = new QTimer(this);
    FSysTimer->setInterval(20);
    connect(FSysTimer, &QTimer::timeout, this, [this] { SysTimerTimer(); });
    FEnvTimer = new QTimer(this);
    FEnvTimer->setInterval(250);
    connect(FEnvTimer, &QTimer::timeout, this, [this] { EnvTimerTimer(); });
    FDateTimer = new QTimer(this);
    FDateTimer->setInterval(1000);
    connect(FDateTimer, &QTimer::timeout, this, [this] {
        FUi->DateLabel1->setText(QDateTime::currentDateTime().toString(QStringLiteral("d-M-yyyy hh:mm:ss")));
    });
    FUi->DateLabel1->setText(QDateTime::currentDateTime().toString(QStringLiteral("d-M-yyyy hh:mm:ss")));

    FormCreate(deps);

    // Only a finished window ticks: the port chooser that a failed open brings up ran above,
    // with no timer touching half-made objects.
    FEnvTimer->start();
    FDateTimer->start();
    if (FSysTimerWanted)
        FSysTimer->start();
}

Tmain::~Tmain()
{
    FormDestroy();
}

// --- creation ------------------------------------------------------------------------------

void Tmain::FormCreate(Dependencies& deps)
{
    FProgramFolder = deps.programFolder.isEmpty() ? programFileFolder() : deps.programFolder;
    if (deps.prompts) {
        FPrompts = deps.prompts;
    } else {
        FOwnPrompts = std::make_unique<WidgetPrompts>(this);
        FPrompts = FOwnPrompts.get();
    }
    if (deps.fileDialogs) {
        FDialogs = deps.fileDialogs;
    } else {
        FFileDialogs = std::make_unique<WidgetFileDialogs>(this);
        FDialogs = FFileDialogs.get();
    }
    if (deps.localizer) {
        FLocalizer = deps.localizer;
    } else {
        FOwnLocalizer = std::make_unique<Localizer>(FProgramFolder + QStringLiteral("/lang"));
        FLocalizer = FOwnLocalizer.get();
    }

    // 1. The user interface reads and shows numbers in the system's format (QLocale() follows
    //    it); the machine protocol keeps "." on its own.
    QLocale::setDefault(QLocale::system());

    // 2. The curve manager on the main chart and the curve list.
    FSeriesManager = std::make_unique<TSeriesManagerExt>(FUi->mainChart1);
    FSeriesManager->setExtList(FUi->SeriesList1);
    FSeriesManager->setStats(std::make_unique<TSTats>(FSeriesManager.get()));

    // 3. The options, defaults only.
    const QString optionsFolder =
        deps.optionsFolder.isEmpty() ? FProgramFolder + QStringLiteral("/options") : deps.optionsFolder;
    FSoftwareOptions = std::make_unique<TSoftwareOptions>(optionsFolder, FProgramFolder);
    FSeriesManager->setOptionsFolder(FSoftwareOptions->OptionsStorePath());

    // 4. The machine link.
    FMachineLink = std::make_unique<TZPM_Machine>();
    FMachineLink->setPrompts(FPrompts);
    if (deps.transportFactory)
        FMachineLink->setTransportFactory(deps.transportFactory);
    if (deps.portChooser) {
        FMachineLink->setPortChooser(deps.portChooser);
    } else {
        // port.cfg lives beside the program file.
        FOwnChooser = std::make_unique<PortSelectorChooser>(this, FPrompts, FProgramFolder);
        FMachineLink->setPortChooser(FOwnChooser.get());
    }
    FMachineLink->OnChangeStatus = [this](TZPM_Machine*) { ChangeSoftwareStatus(); };
    FMachineLink->OnEOT_Main = [this](TZPM_Machine* link) { onEOT(link); };
    FMachineLink->OnMotionChange = [this](TZPM_Machine*) { MotionChanged(); };
    FMachineLink->setEOT_MainFlag(true);
    // Whatever way the program ends, a moving machine is stopped (see EmergencyStop).
    FMachineLink->setEmergencyStopGuard(true);
    FSoftwareOptions->setMachineLink(FMachineLink.get());

    // 5. The test manager.
    FTestManager = std::make_unique<TTestManager>(*FPrompts, FProgramFolder);
    FTestManager->setTestTypes(&FTestTypes);
    TestWindowServices services;
    services.Series = FSeriesManager.get();
    services.Options = FSoftwareOptions.get();
    services.Messages = FPrompts;
    services.Lang = [this] { return FTestManager ? FTestManager->Lang() : QStringLiteral("EN"); };
    services.ShowReport = deps.showReport;
    services.SubscribeFileOpen = [this](std::function<void()> handler) {
        FFileOpenHandler = std::move(handler);
        return ++FFileOpenToken;
    };
    services.ReportFileProposal = [this] { return ReportFileProposal(); };
    services.UnsubscribeFileOpen = [this](int token) {
        if (token == FFileOpenToken)
            FFileOpenHandler = nullptr;
    };
    FShowReport = deps.showReport;  // also offers "Report" once the commands exist
    FTestManager->setWindowServices(std::move(services));
    FTestManager->setFactory(deps.testWindowFactory);
    FTestManager->setZPMmachine(FMachineLink.get());
    FTestManager->settoDockSite(FUi->PCChart);
    FTestManager->setParentChart(FUi->mainChart1);
    FTestManager->setSeriesManager(FSeriesManager.get());
    FTestManager->setFileDialogs(FDialogs);  // "Save testing settings", "LoadTestingSettings"
    FTestManager->setPathINIAccess([this] { return FSoftwareOptions->PathINI(); },
                                   [this](const QString& path) { FSoftwareOptions->setPathINI(path); });
    FTestManager->OnChangeTestType = [this](TTestManager*) { CangeTestType(); };
    FSeriesManager->setTestTypeSource(FTestManager.get());

    // 6. The language code only; no window exists yet.
    FTestManager->Reload(FLocalizer->CurrentCode());

    // 7. The file manager, and the automatic save after each test.
    FFileManager = std::make_unique<TFileManager>(FSeriesManager.get(), FPrompts);
    FFileManager->setOptions(FSoftwareOptions.get());
    FFileManager->setMachineLink(FMachineLink.get());
    FFileManager->OnUpdate = [this](TFileManager*) { FileUpdate(); };
    FFileManager->OnFileOpen = [this](TFileManager*) {
        // A copy: the handler may unsubscribe itself.
        if (auto handler = FFileOpenHandler)
            handler();
    };
    FFileManager->setFileFormat(FSoftwareOptions->SavingMode());
    FSoftwareOptions->OnSavingFormatChanged = [this](int format) { FFileManager->setFileFormat(format); };
    FFileManagerShell = std::make_unique<FileManagerShell>(*FFileManager);
    FTestManager->setFileManager(FFileManagerShell.get());
    auto autoSave = std::make_unique<TAutoSaveFunction>(FSoftwareOptions.get(), FFileManager.get(), FPrompts);
    autoSave->setSessionIdSource([this] { return FTestManager ? FTestManager->SessionId() : QString(); });
    autoSave->setSessionNumberSource([this] { return FTestManager ? FTestManager->SessionNumber() : 0; });
    // A curve whose automatic save failed is named by the questions until a save writes it.
    TAutoSaveFunction* save = autoSave.get();
    FFileManager->NotAutoSaved = [save] { return save->NotAutoSaved(); };
    FSeriesManager->OnListChange = [save](TLineSeriesEXT* curve, TCurveListChange change) {
        if (change == TCurveListChange::Removed)
            save->CurveRemoved(curve);
    };
    if (deps.statsWriter) {
        FStatsWriter = deps.statsWriter(*this);
        autoSave->setStatsWriter(FStatsWriter.get());
    }
    autoSave->OnStatusMessage = [this](const QString& text) { FUi->StatusBar->showMessage(text, 15000); };
    FSeriesManager->setAutoSave(std::move(autoSave));
    FMachineLink->setAutoSave(FSeriesManager->AutoSave());

    // 7a. The commands, on the objects made so far; the language switch below already runs
    //     through them.
    createCommands();

    // 8. Every key, then "TESTTYPE" last: the first test window already sees the stored jog
    //    speed, units, language and return flags.
    FSoftwareOptions->OnApplyTestType = [this](int type) {
        FTestManager->setLang(FSoftwareOptions->Lang());
        FTestManager->setTestType(static_cast<TTestType>(type));
    };
    FSoftwareOptions->LoadSettings(FPrompts);
    FStartupCOM = FSoftwareOptions->USBport();

    // 9. Line weight.
    FSeriesManager->SetLineWeight(FSoftwareOptions->LineThk());

    // 10. The language of the option "Lang".
    FLocalizer->OnLanguageChanged = [this](const QString& code) { swLang(code); };
    // A stored language whose file is gone (or damaged) gives English, without a word: the
    // test window then reads its English settings file, as the user interface reads.
    if (!FLocalizer->SwitchTo(FTestManager->Lang()) && FTestManager->Lang() != FLocalizer->CurrentCode())
        swLang(FLocalizer->CurrentCode());

    // 11. The configured port, or the one given for this run.
    FMachineLabel = deps.machineLabel;
    FPortOverridden = !deps.port.isEmpty();
    if (FPortOverridden)
        FStartupCOM = deps.port;
    FMachineLink->setUSBDeviceName(FPortOverridden ? deps.port : FSoftwareOptions->USBport());
    FMachineLink->setUSBBoud(FPortOverridden && deps.baud > 0 ? deps.baud : FSoftwareOptions->USBbaud());

    // 12. A line that fails or hangs up is said by the main window, which stops its tick.
    FMachineLink->OnCommError = [this](TZPM_Machine*) { CommError(); };

    // 13. Offline by request, else open the port (the chooser comes up when that fails).
    if (FSoftwareOptions->BlockAutoConnect() || deps.blockAutoConnect) {
        FMachineLink->setMachineStatus(TZPM_Machine::StatusOffline);
        FSysTimerWanted = false;
    } else {
        FMachineLink->USBOpen();
    }

    // 14. The time-stamp mode. A successful open has told the machine already (see
    //     ChangeSoftwareStatus, which tells it on every connect); offline only the flag is set.
    if (FMachineLink->MachineStatus() < 0)
        FMachineLink->SetHWTimeStampActive(FSoftwareOptions->HWTimer());

    // 15. The report configuration window joins here with the reports.

    // 16., 17. The test-type buttons and menu entries as the options show them; the commands on
    //     their actions, enabled where their window exists, the modulus command for the type.
    ApplyTestTypeOptions();
    connectCommands();
    UpdateCommandAvailability();
    CangeTestType();
}

void Tmain::buildRibbon()
{
    Ui::Tmain& ui = *FUi;

    // Machine page: the commands, then the parameter memo at the right.
    auto* machine = ui.machineLayout;
    const int memoAt = machine->indexOf(ui.Memo1);
    int at = memoAt;
    for (QAction* a : {ui.actionStart, ui.actionStop, ui.actionHome, ui.actionSetZero, ui.actionDown,
                       ui.actionUp, ui.actionOptions, ui.actionSaveTestingSettings,
                       ui.actionLoadTestingSettings, ui.actionHelp}) {
        QToolButton* b = ribbonButton(a, ui.tabMachine);
        if (a == ui.actionDown)
            FJogDown = b;
        if (a == ui.actionUp)
            FJogUp = b;
        if (a == ui.actionSetZero) {
            auto* zeroMenu = new QMenu(b);
            zeroMenu->addAction(ui.actionResetLoadcell);
            zeroMenu->addAction(ui.actionResetPosition);
            b->setMenu(zeroMenu);
            b->setPopupMode(QToolButton::MenuButtonPopup);
        }
        machine->insertWidget(at++, b);
    }
    machine->insertStretch(at, 1);

    // Method page: a button per group of the test-type table, with its drop-down of variants.
    for (const QString& caption : FTestTypes.Buttons()) {
        auto* b = new QToolButton(ui.tabMethod);
        const TestTypeRow* own = FTestTypes.ButtonRow(caption);
        if (own)
            b->setObjectName(own->ButtonObjectName);
        b->setProperty(kButtonCaption, caption);
        b->setText(translatedTestTypeText(caption));
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setAutoRaise(true);
        b->setMinimumSize(88, 56);
        auto* menu = new QMenu(b);
        for (const TestTypeRow* row : FTestTypes.MenuRows(caption)) {
            QAction* entry = menu->addAction(translatedTestTypeText(row->MenuItem));
            entry->setCheckable(true);
            FTestTypeEntries.emplace_back(row->Type, entry);
        }
        ui.methodLayout->addWidget(b);
        FTestTypeButtons.push_back(b);
        FTestTypeMenus.push_back(menu);
    }
    ui.methodLayout->addStretch(1);

    // Report page.
    for (QAction* a : {ui.actionReport, ui.actionPrintChart, ui.actionXlsxReport, ui.actionDocxReport,
                       ui.actionExportToText, ui.actionExportToExcell, ui.actionUserLogo}) {
        QToolButton* b = ribbonButton(a, ui.tabReport);
        if (a == ui.actionDocxReport)
            FDocxButton = b;
        ui.reportLayout->addWidget(b);
    }
    ui.reportLayout->addStretch(1);

    // Curve panel: a row of commands above the list, and the list's own menu.
    auto* curveRow = new QHBoxLayout;
    for (QAction* a : {ui.actionDeleteAllCurves, ui.actionLoadCurves, ui.actionSaveFile, ui.actionDeleteSelected}) {
        auto* b = new QToolButton(ui.leftPanel);
        b->setDefaultAction(a);
        curveRow->addWidget(b);
    }
    curveRow->addStretch(1);
    ui.leftLayout->insertLayout(ui.leftLayout->indexOf(ui.SeriesList1), curveRow);
    FCurveRow = curveRow;
    fitLeftPanel();
    ui.mainSplitter->setStretchFactor(0, 0);
    ui.mainSplitter->setStretchFactor(1, 1);
    ui.mainSplitter->setSizes({350, 930});

    ui.SeriesList1->addActions({ui.actionDeleteSelected, ui.actionProperties, ui.actionRenameSeries,
                                ui.actionSaveToBin, ui.actionElasticModulus});

}

void Tmain::fitLeftPanel()
{
    // The chart takes the room; the panel at its left keeps a readable width, wide enough for
    // its row of commands in any font and language.
    Ui::Tmain& ui = *FUi;
    const QMargins margins = ui.leftLayout->contentsMargins();
    FCurveRow->invalidate();
    const int rowWidth = FCurveRow->sizeHint().width() + margins.left() + margins.right();
    ui.leftPanel->setMinimumWidth(std::max(340, rowWidth));
    ui.leftPanel->setMaximumWidth(std::max(420, rowWidth));
}

void Tmain::buildStatusBar()
{
    // The panels between the captions start with these values.
    const char* values[12] = {nullptr, nullptr, nullptr, "0", nullptr, "0", nullptr, nullptr, "0", nullptr, "0", "[0:0]"};
    for (int i = 0; i < 12; ++i) {
        if (i == 1) {
            FStatusButton = new QToolButton(FUi->StatusBar);
            FStatusButton->setObjectName(QStringLiteral("StatusPanel1"));
            FStatusButton->setAutoRaise(true);
            FStatusButton->setText(rsOffline());
            FStatusButton->setMinimumWidth(140);
            connect(FStatusButton, &QToolButton::clicked, this, [this] { StatusBarPanelClick(1); });
            FUi->StatusBar->addWidget(FStatusButton);
        } else if (i == 6) {
            FProgress = new QProgressBar(FUi->StatusBar);
            FProgress->setRange(0, 100);
            FProgress->setValue(0);
            FProgress->setMaximumWidth(160);
            FUi->StatusBar->addWidget(FProgress);
        } else {
            FPanels[i] = new QLabel(kStatusCaptions[i] ? tr(kStatusCaptions[i]) : QString::fromLatin1(values[i]),
                                    FUi->StatusBar);
            FPanels[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
            if (i == 3 || i == 5 || i == 8 || i == 10)
                FPanels[i]->setMinimumWidth(60);
            FUi->StatusBar->addWidget(FPanels[i]);
        }
    }
}

QString Tmain::ExportFolder() const
{
    const QString folder = FSoftwareOptions ? FSoftwareOptions->ExportFolder() : QString();
    return folder.trimmed().isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                                      : folder;
}

QString Tmain::ReportFileProposal() const
{
    const QString session = FTestManager ? FTestManager->SessionId() : QString();
    return session.isEmpty() ? QString() : QDir(ExportFolder()).filePath(session);
}

QString Tmain::StatusPanelText(int index) const
{
    if (index == 1)
        return FStatusButton->text();
    if (index == 6)
        return QString::number(FProgress->value());
    if (index < 0 || index >= 12)
        return QString();
    return FPanels[index]->text();
}

QToolButton* Tmain::TestTypeButton(const QString& caption) const
{
    for (QToolButton* b : FTestTypeButtons)
        if (b->property(kButtonCaption).toString() == caption)
            return b;
    return nullptr;
}

QAction* Tmain::TestTypeMenuEntry(TTestType type) const
{
    for (const auto& [entryType, entry] : FTestTypeEntries)
        if (entryType == type)
            return entry;
    return nullptr;
}

// --- test-type commands ---------------------------------------------------------------------

void Tmain::ApplyTestTypeOptions()
{
    TSoftwareOptions& o = *FSoftwareOptions;
    const auto shown = [&o](const QString& key) { return key.isEmpty() || o.getOptionValue(key, false); };
    for (const auto& [type, entry] : FTestTypeEntries)
        entry->setVisible(shown(FTestTypes.Find(type)->MenuItemOption));
    for (std::size_t i = 0; i < FTestTypeButtons.size(); ++i) {
        QToolButton* button = FTestTypeButtons[i];
        QMenu* menu = FTestTypeMenus[i];
        const TestTypeRow* own = FTestTypes.ButtonRow(button->property(kButtonCaption).toString());
        button->setVisible(!own || shown(own->ButtonOption));
        // A drop-down with fewer than two choices is no choice: the button keeps only its own
        // test type.
        int visible = 0;
        for (QAction* item : menu->actions())
            if (item->isVisible())
                ++visible;
        if (visible >= 2) {
            button->setMenu(menu);
            button->setPopupMode(QToolButton::MenuButtonPopup);
        } else {
            button->setMenu(nullptr);
            button->setPopupMode(QToolButton::DelayedPopup);
        }
    }
}

void Tmain::CangeTestType()
{
    const TestTypeRow* row = FTestTypes.Find(FTestManager->TestType());
    const bool modulus = row && row->ModulusWindow;
    FUi->actionElasticModulus->setVisible(modulus);
    FUi->actionElasticModulus->setEnabled(
        modulus && FCommands && FCommands->isAvailable(TMainCommands::Command::ModulusEvaluation));
}

// --- showing and closing --------------------------------------------------------------------

void Tmain::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!FShown) {
        FShown = true;
        FormShow();
    }
}

void Tmain::FormShow()
{
    FUi->mainChart1->setPalette({QColor(0xFF0000), QColor(0x000080), QColor(0x008080), QColor(0x0000FF),
                                 QColor(0x008000), QColor(0x800000), QColor(0x800080), QColor(0x808000)});
    // A tool button does not follow its action's visibility: the button is hidden itself.
    FUi->actionDocxReport->setVisible(false);
    FUi->actionDocxReport->setEnabled(false);
    FDocxButton->setVisible(false);
}

void Tmain::closeEvent(QCloseEvent* event)
{
    if (FormCloseQuery())
        event->accept();
    else
        event->ignore();
}

bool Tmain::FormCloseQuery()
{
    if (FQuietClose)
        return true;
    // A running test is stopped before anything else: the machine must not go on pulling with
    // nobody listening, and its curve then counts among the unsaved ones asked about below.
    const auto running = [this] {
        return FMachineLink->TestInProgress() && FMachineLink->MachineStatus() == TZPM_Machine::StatusRunning;
    };
    if (running()) {
        const bool stop = FPrompts->askYesNo(tr("Confirm"), tr("A test is running. Stop the test and close the program?"));
        // A quit signal came while the question was open: it has stopped and saved.
        if (FQuietClose)
            return true;
        if (!stop)
            return false;
        // The machine ran on while the question was open: a test that has ended meanwhile is
        // not stopped again (its end, held back until the answer, is handled below).
        if (running())
            stopRunningTest(true);
    }
    // What waited for the question (the end of a test that ended meanwhile: the return
    // question, the automatic save) comes before the question about unsaved curves.
    FPrompts->RunWaiting();
    if (!FFileManager->UnsavedFoundDia())
        return FQuietClose;
    // The program closes: nothing that came up meanwhile is asked any more.
    FPrompts->DropWaiting();
    return true;
}

void Tmain::stopRunningTest(bool wait)
{
    FTestManager->StopTheTest();
    FMachineLink->StopNow();
    if (!wait)
        return;
    // The machine answers the stop with its end of test, whose handling (return, short
    // curves, automatic save) runs as after any test. A dead line ends the wait.
    QDeadlineTimer deadline(3000);
    while (FMachineLink->TestInProgress() && FMachineLink->MachineStatus() == TZPM_Machine::StatusRunning
           && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // The window sees its test's end now, not on a tick that may never come.
    if (!FMachineLink->TestInProgress())
        FTestManager->UpdateTestSeq();
}

void Tmain::QuitWithoutQuestions()
{
    if (FLockTimer || FQuietClose)
        return;
    if (FMachineLink->TestInProgress()) {
        stopRunningTest(false);
        keepStoppedTest();
    } else if (FMachineLink->Moving()) {
        FMachineLink->StopNow();  // a jog or the return
    }
    FQuietClose = true;
    // Nothing more is asked: what waits is dropped, and every box, dialog and menu open now
    // closes as if cancelled, so that its loop ends and the close below (or the one whose
    // question was open) goes through.
    FPrompts->DropWaiting();
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget == this || !widget->isVisible())
            continue;
        if (auto* dialog = qobject_cast<QDialog*>(widget))
            dialog->reject();
        else if (qobject_cast<QMenu*>(widget))
            widget->close();
    }
    close();
}

void Tmain::keepStoppedTest()
{
    FMachineLink->EndTestHere();
    FTestManager->UpdateTestSeq();
    // Both files, as after any test; a failure goes to the error output, as nobody may be
    // there to close a message box (a shutdown waits for the program).
    if (auto* save = dynamic_cast<TAutoSaveFunction*>(FSeriesManager->AutoSave())) {
        save->setFailureReport(TAutoSaveFunction::Failures::ErrorOutput);
        save->Save();
        save->SaveStats();
    }
}

void Tmain::KeepRunningTestAtExit()
{
    if (FLockTimer || FQuietClose)
        return;  // closing, or a quit signal has stopped and saved already
    if (!FMachineLink->TestInProgress())
        return;  // nothing to keep; a jog or a return the emergency stop's exit handler stops
    // The stop before anything else, straight to the port; once it has left, the emergency
    // stop's own exit handler, which runs after this one, has nothing more to send.
    if (FMachineLink->StopNow())
        FMachineLink->setEmergencyStopGuard(false);
    FTestManager->StopTheTest();
    keepStoppedTest();
    FQuietClose = true;
}

void Tmain::FormDestroy()
{
    // 1. Nothing ticks into objects that are being freed.
    FLockTimer = true;
    FEnvTimer->stop();
    FSysTimer->stop();
    FDateTimer->stop();

    // 2. A moving machine (a test, a jog, the return) is stopped for real: the stop goes
    //    straight to the port and has left before it closes (a queued one would never leave,
    //    the timers are off).
    if (FMachineLink->Moving())
        FMachineLink->StopNow();
    FMachineLink->stop();

    // 3. The port in use; without an open port the configured one stays, so the next start
    //    opens the same machine. A port given for this run only is not stored.
    if (FMachineLink->USBActive() && !FPortOverridden) {
        FSoftwareOptions->setUSBport(FMachineLink->USBDeviceName());
        FSoftwareOptions->setUSBbaud(FMachineLink->USBBoud());
    }
    FSoftwareOptions->setTestType(FTestManager->TestType());
    FSoftwareOptions->setLang(FTestManager->Lang());
    FSoftwareOptions->setLineThk(FSeriesManager->GetLineWeight());

    // 4. The options file, with what was just taken in.
    FSoftwareOptions->SaveOptions(FPrompts);

    // 5. The live window saves its settings and closes with the test manager; the commands
    //    that reach them go first.
    FMachineLink->OnEOT_Main = nullptr;
    if (FDiagnose)
        FDiagnose->setMachine(nullptr);  // the window outlives the link it shows
    FCommands.reset();
    FSeriesManager->setTestTypeSource(nullptr);
    FMachineLink->setAutoSave(nullptr);
    FFileManager->NotAutoSaved = nullptr;  // the automatic save goes with the curve manager
    FSoftwareOptions->OnSavingFormatChanged = nullptr;
    FTestManager.reset();
    FSeriesManager.reset();
    FMachineLink.reset();
    FFileManager.reset();
    FFileManagerShell.reset();
    FStatsWriter.reset();

    // 6. The options go last, once nothing reads them; the parameter box is emptied and the
    //    language switch no longer calls this window.
    FUi->Memo1->clear();
    FSoftwareOptions.reset();
    if (FLocalizer)
        FLocalizer->OnLanguageChanged = nullptr;
}

// --- timers ---------------------------------------------------------------------------------

void Tmain::SysTimerTimer()
{
    if (FLockTimer || FMachineLink->MachineStatus() < 0)
        return;
    FMachineLink->sync();
    FTestManager->UpdateTestSeq();
}

void Tmain::EnvTimerTimer()
{
    if (FLockTimer)
        return;
    try {
        // The caption: program, build and the live window's settings profile.
        setWindowTitle(ProductName() + QGuiApplication::applicationDisplayName() + QStringLiteral(" build: ")
                       + BuildNumber() + QStringLiteral(" (") + BuildDate() + QStringLiteral(") ")
                       + FTestManager->GetProfileName());
        // Force and position indicators, the machine's status asked for, the chart's frame rate
        // shown as the options say.
        UpdateIndicators();
        FMachineLink->getCurrentStatus();
        FUi->mainChart1->setFrameRateVisible(FSoftwareOptions->showFPS());
        // The status panels: points of the live curve, cycles, time, speed, messages received.
        // The live curve's count; 0 without one, never the count of a curve already gone.
        FPanels[3]->setText(QString::number(
            FSeriesManager->SeriesCount() > 0 ? FSeriesManager->LastExtSeries()->PointsCount() : 0));
        FPanels[5]->setText(FTestManager->getCyclesNo());
        FPanels[8]->setText(FTestManager->getLatestTimeValue());
        FPanels[10]->setText(FTestManager->getCurrentSpeed());
        FPanels[11]->setText(FMachineLink->getMsgCount());
        // The parameter box: one parameter per line; only ";" separates.
        FUi->Memo1->setPlainText(
            FTestManager->getParametersString().split(QLatin1Char(';'), Qt::SkipEmptyParts).join(QLatin1Char('\n')));
        // The chart, the progress bar, the statistics box and the file state line.
        FTestManager->RedrawChart1();
        ProgressBarUpdate();
        UpdateStatisticBox();
        FFileManager->sync();
        // The machine's unit system asked for (a change switches every caption); the legend as
        // the options say.
        FMachineLink->AskUnits();
        if (FUi->mainChart1->legendVisible() != FSoftwareOptions->ShowLegend())
            FUi->mainChart1->setLegendVisible(FSoftwareOptions->ShowLegend());
        // Start only near the start position, where the options ask for that.
        applyStartGate();
    } catch (...) {
        // The next tick starts afresh.
    }
}

void Tmain::applyStartGate()
{
    if (!FSoftwareOptions->BlockStartIfNotInStartPos())
        return;
    FStartAllowed = FSoftwareOptions->StartPosWindow() > std::fabs(FMachineLink->CurrentPosition());
    FUi->actionStart->setEnabled(FStartAllowed);
}

void Tmain::UpdateIndicators()
{
    if (FSoftwareOptions->ForceValuePrecision() == -1)
        FSoftwareOptions->setForceValuePrecision(0);
    // Without a machine there is nothing to show: the indicators keep "OFFLINE" rather than
    // a zero that looks like a reading.
    if (FMachineLink->MachineStatus() == TZPM_Machine::StatusOffline) {
        FUi->eCurrentForce->setText(rsOffline());
        FUi->eCurrentPosition->setText(rsOffline());
        return;
    }
    // As every other read-out: the system's number format without digit grouping.
    const int decimals = std::clamp(FSoftwareOptions->ForceValuePrecision() + 1, 0, 15);
    FUi->eCurrentForce->setText(DisplayFixed(FMachineLink->CurrentForce(), decimals) + QLatin1Char(' ')
                                + UnitCaptions().ForceUnit);
    if (FSoftwareOptions->DiplacementMode() > 0)
        FUi->eCurrentPosition->setText(DisplayFixed(FMachineLink->ExtValue(), 2) + QLatin1Char(' ')
                                       + UnitCaptions().LengthUnit);
    else
        FUi->eCurrentPosition->setText(DisplayFixed(FMachineLink->CurrentPosition(), 3) + QLatin1Char(' ')
                                       + UnitCaptions().LengthUnit);
}

QString Tmain::getUnitsFromChart(int axis) const
{
    const QString title = axis == 0 ? FUi->mainChart1->leftAxisTitle() : FUi->mainChart1->bottomAxisTitle();
    const int open = title.indexOf(QLatin1Char('['));
    const int close = title.indexOf(QLatin1Char(']'));
    if (open < 0 || close <= open)
        return QString();
    return title.mid(open + 1, close - open - 1);
}

void Tmain::UpdateStatisticBox()
{
    FUi->VLE1->clear();
    const int count = FSeriesManager->SeriesCount();
    if (FSeriesManager->Selected() == nullptr && count > 0)
        FSeriesManager->setSelectedIndex(count - 1);
    TLineSeriesEXT* curve = FSeriesManager->Selected();
    if (!curve || curve->PointsCount() == 0)
        return;
    const QString yu = getUnitsFromChart(0);
    const QString xu = getUnitsFromChart(1);
    // A window whose forces run negative takes the maximum by magnitude: when it lies below
    // zero the box shows every value in the test's direction, as the inverted chart of the
    // compression windows does, so the maximum is never below the minimum.
    double direction = 1.0;
    if (curve->MaxByMagnitude()) {
        double y = 0, x = 0;
        curve->GetYmax(y, x);
        if (y < 0)
            direction = -1.0;
    }
    const auto inDirection = [direction](double y) { return direction * y + 0.0; };  // no "-0"
    auto line = [&](const QString& label, void (TLineSeriesEXT::*get)(double&, double&) const) {
        double y = 0, x = 0;
        (curve->*get)(y, x);
        return label + uiNumber(inDirection(y)) + yu + QStringLiteral(" @") + uiNumber(x) + QLatin1Char(' ') + xu;
    };
    QString text = line(tr("Max. = "), &TLineSeriesEXT::GetYmax) + QLatin1Char('\r')
        + line(tr("Min. = "), &TLineSeriesEXT::GetYmin) + QLatin1Char('\r')
        + line(tr("Start = "), &TLineSeriesEXT::GetYStart) + QLatin1Char('\r')
        + line(tr("Break = "), &TLineSeriesEXT::GetYbreak) + QLatin1Char('\r')
        + tr("Mean = ") + uiNumber(inDirection(curve->GetYmean())) + yu;
    FTestManager->GetStatsString(curve, text);
    // The box shows one line per CR (the windows' result lines use CR as well).
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    FUi->VLE1->setPlainText(shown);
}

void Tmain::ProgressBarUpdate()
{
    FProgress->setValue(std::clamp(FTestManager->UpdateProgressBar(), 0, 100));
}

// --- machine link events --------------------------------------------------------------------

void Tmain::ChangeSoftwareStatus()
{
    const int status = FMachineLink->MachineStatus();
    showStatusText();
    // Every (re)connect tells the machine the time-stamp mode of "HWTIMER": a controller that
    // was switched off in between has forgotten it.
    const int previous = FLastStatus;
    FLastStatus = status;
    if (previous == TZPM_Machine::StatusOffline && status == TZPM_Machine::StatusIdle
        && FMachineLink->USBActive() && FSoftwareOptions)
        FMachineLink->SetHWTimeStampActive(FSoftwareOptions->HWTimer());
}

void Tmain::showStatusText()
{
    const int status = FMachineLink->MachineStatus();
    const QString port = QStringLiteral(" (") + portShown() + QLatin1Char(')');
    switch (status) {
    case TZPM_Machine::StatusOffline:
        FStatusButton->setText(rsOffline());
        FUi->eCurrentForce->setText(rsOffline());
        FUi->eCurrentPosition->setText(rsOffline());
        break;
    case TZPM_Machine::StatusIdle:
        FStatusButton->setText(rsOnline() + port);
        break;
    case TZPM_Machine::StatusRunning:
        FStatusButton->setText(rsRunning() + port);
        break;
    default:
        FStatusButton->setText(port);
        break;
    }
}

QString Tmain::portShown() const
{
    // The port actually open (a reconnect through the chooser may have picked another);
    // without one, the configured name.
    QString name = FMachineLink && FMachineLink->USBActive() ? FMachineLink->USBDeviceName() : FStartupCOM;
    if (!FMachineLabel.isEmpty())
        name = name.isEmpty() ? FMachineLabel : name + QStringLiteral(", ") + FMachineLabel;
    return name;
}

void Tmain::CommError()
{
    FSysTimer->stop();
    FSysTimerWanted = false;
    const QString port = FMachineLink->USBDeviceName();
    const bool duringTest = FMachineLink->TestInProgress();
    const TLineSeriesEXT* running = duringTest ? FSeriesManager->LastExtSeries() : nullptr;
    // Told after the link has finished its own closing and the cut test its end-of-test work
    // (short curves removed, automatic save), outside the link's callback.
    QTimer::singleShot(0, this, [this, port, duringTest, running] {
        if (FLockTimer)
            return;
        // The system's words for a hang-up ("Resource temporarily unavailable") tell the user
        // nothing; say what happened to the line.
        QString text =
            tr("The connection to the machine on %1 was lost: the line was closed or hung up "
               "(cable pulled, machine switched off or port closed).")
                .arg(port);
        if (duringTest) {
            bool kept = false;
            for (int i = 0; running && i < FSeriesManager->SeriesCount(); ++i) {
                if (FSeriesManager->getExtSeries(i) == running) {
                    text += QLatin1Char(' ')
                        + tr("The test was ended there; its curve \"%1\" keeps the %2 points received.")
                              .arg(running->SeriesName())
                              .arg(running->PointsCount());
                    kept = true;
                }
            }
            if (!kept)
                text += QLatin1Char(' ') + tr("The test was ended there; too few points had arrived to keep its curve.");
        }
        FPrompts->inform(tr("Error"), text, PromptIcon::Error);
    });
}

void Tmain::FileUpdate()
{
    FUi->Label1->setText(FFileManager->ResultString());
}

// --- commands -------------------------------------------------------------------------------

void Tmain::onEOT(TZPM_Machine* link)
{
    // Without a line the 20 ms tick does not run, and with it the live window's own check for
    // the end of its test: it closes its data gate here.
    if (FMachineLink->MachineStatus() < 0 && !FLockTimer)
        FTestManager->UpdateTestSeq();
    if (!FCommands || FLockTimer)
        return;
    // The test is kept at once, whatever is open; a question open now (the close question, a
    // message) is answered before the end of the test asks its own (the return).
    FCommands->EndOfTestSave();
    FPrompts->AfterQuestions(this, [this, link] {
        if (FCommands && !FLockTimer)
            FCommands->EndOfTestQuestions(link);
    });
}

void Tmain::MotionChanged()
{
    // The end of a test's save request and comments waited for the cross-head's return; they
    // are asked from the event loop, not inside the reply that ended the return.
    if (FLockTimer || !FCommands || FMachineLink->Moving() || !FCommands->QuestionsWaitForTheReturn())
        return;
    FPrompts->FromEventLoop(this, [this] {
        if (FCommands && !FLockTimer)
            FCommands->QuestionsAfterTheReturn();
    });
}

void Tmain::swLang(const QString& code)
{
    if (FCommands)
        FCommands->swLang(code);
    else
        FTestManager->Reload(code);
}

void Tmain::StatusBarPanelClick(int index)
{
    FCommands->StatusBarPanelClick(index);
}

void Tmain::JogRelease()
{
    if (FCommands)
        FCommands->JogRelease();
}

void Tmain::ShowAboutBox()
{
    bool hardwareStatus = false;
    {
        TAboutBox box(FMachineLink.get(), this);
        Localizer* localizer = FLocalizer;
        box.setLanguages(localizer->Languages(), localizer->CurrentCode(),
                         [localizer](const QString& code) { localizer->SwitchTo(code); },
                         [localizer](const QString& code) { return localizer->MenuText(code); });
        box.exec();
        hardwareStatus = box.HardwareStatusRequested();
    }
    if (hardwareStatus)
        ShowDiagnoseWindow();
}

void Tmain::ShowDiagnoseWindow()
{
    // Made once, on the live link, and kept: later requests show the same window again.
    if (!FDiagnose)
        FDiagnose = new TfrmDiagnose(FMachineLink.get(), this);
    FDiagnose->show();
    FDiagnose->raise();
    FDiagnose->activateWindow();
}

void Tmain::setOptionsDialog(TFrmOptions* dialog)
{
    FOptionsDialog = dialog;
    UpdateCommandAvailability();
}

void Tmain::createCommands()
{
    FCommands = std::make_unique<TMainCommands>(*FMachineLink, *FTestManager, *FSeriesManager, *FFileManager,
                                                *FSoftwareOptions, *FPrompts);
    FCommands->setOwnerWidget(this);
    FCommands->setAutoSave(dynamic_cast<TAutoSaveFunction*>(FSeriesManager->AutoSave()));
    FCommands->setPortConfigFolder(FProgramFolder);
    FCommands->ShowSaveRequest = [this] {
        TfFileSaveDia::ShowOverflowDia(*FFileManagerShell, FSeriesManager->SeriesCount(), *FPrompts,
                                       FDialogs, FSoftwareOptions->PathSeries(), this);
    };
    FCommands->SetSyncTimerEnabled = [this](bool enabled) {
        FSysTimerWanted = enabled;
        if (!enabled)
            FSysTimer->stop();
        else if (!FLockTimer)
            FSysTimer->start();
    };
    FCommands->CommErrorHandler = [this](TZPM_Machine*) { CommError(); };
    FCommands->ClearFileStatusLine = [this] { FUi->Label1->clear(); };
    FCommands->ShowStatusMessage = [this](const QString& text) { FUi->StatusBar->showMessage(text, 15000); };
    FCommands->ShowAbout = [this] { ShowAboutBox(); };
    FCommands->ShowReport = FShowReport;
    FCommands->ShowOptionsDialog = [this] {
        if (FOptionsDialog)
            FOptionsDialog->exec();
    };
    FCommands->OpenCurveEditor = [this](TLineSeriesEXT* curve) {
        TExtendedSeriesEditor editor(curve, *FMachineLink, *FTestManager, *FSeriesManager, *FPrompts, this);
        editor.exec();
        FFileManager->sync();  // a Save marks the curve unsaved, a Delete removes it
    };
}

void Tmain::connectCommands()
{
    Ui::Tmain& ui = *FUi;
    TMainCommands* c = FCommands.get();
    const auto on = [this](QAction* action, auto handler) {
        connect(action, &QAction::triggered, this, handler);
    };

    // Machine page.
    on(ui.actionStart, [c] { c->StartExecute(); });
    on(ui.actionStop, [c] { c->StopExecute(); });
    on(ui.actionHome, [c] { c->HomeExecute(); });
    on(ui.actionSetZero, [c] { c->SetZeroExecute(); });
    on(ui.actionResetLoadcell, [c] { c->ResetLoadcell1Click(); });
    on(ui.actionResetPosition, [c] { c->Resetposition1Click(); });
    on(ui.actionOptions, [c] { c->OptionsClick(); });
    on(ui.actionSaveTestingSettings, [c] { c->SaveTestingSettingsExecute(); });
    on(ui.actionLoadTestingSettings, [c] { c->LoadTestingSettingsExecute(); });
    on(ui.actionHelp, [c] { c->HelpClick(); });
    // The jog moves while its button is held: press and release, not the click.
    connect(FJogDown, &QToolButton::pressed, this, [c] { c->JogPress(TMainCommands::JogDirection::Down); });
    connect(FJogUp, &QToolButton::pressed, this, [c] { c->JogPress(TMainCommands::JogDirection::Up); });
    connect(FJogDown, &QToolButton::released, this, [this] { JogRelease(); });
    connect(FJogUp, &QToolButton::released, this, [this] { JogRelease(); });

    // The indicators: double-click zeroes one value, the context menu picks the format.
    for (QLineEdit* edit : {ui.eCurrentForce, ui.eCurrentPosition}) {
        edit->installEventFilter(this);
        edit->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(edit, &QWidget::customContextMenuRequested, this,
                [this, edit](const QPoint& at) { showIndicatorMenu(edit == FUi->eCurrentForce, at); });
    }

    // Method page: a button selects its own test type, a menu entry its row's; opening a
    // menu ticks the entry of the current test type.
    for (std::size_t i = 0; i < FTestTypeButtons.size(); ++i) {
        QToolButton* button = FTestTypeButtons[i];
        QMenu* menu = FTestTypeMenus[i];
        const QString caption = button->property(kButtonCaption).toString();
        if (const TestTypeRow* own = FTestTypes.ButtonRow(caption))
            connect(button, &QToolButton::clicked, this, [c, t = own->Type] { c->SelectTestType(t); });
        connect(menu, &QMenu::aboutToShow, this, [c, menu, caption] {
            const int tick = c->TestTypeMenuTick(caption);
            const QList<QAction*> rows = menu->actions();
            for (int i = 0; i < rows.size(); ++i)
                rows[i]->setChecked(i == tick);
        });
    }
    for (const auto& [type, entry] : FTestTypeEntries)
        on(entry, [c, t = type] { c->SelectTestType(t); });

    // Report page.
    on(ui.actionReport, [c] { c->BReportClick(); });
    on(ui.actionPrintChart, [c] { c->PrintChartExecute(); });
    on(ui.actionXlsxReport, [c] { c->bReportXLSXClick(); });
    on(ui.actionExportToText, [c] { c->bExportToTxt2Click(); });
    on(ui.actionExportToExcell, [c] { c->ExportToExcellExecute(); });
    on(ui.actionUserLogo, [c] { c->BUserLogoClick(); });

    // Curve panel and list (ticks and selection reach the curve manager through the list).
    on(ui.actionDeleteAllCurves, [c] { c->DeleteAllCurvesExecute(); });
    on(ui.actionLoadCurves, [c] { c->LoadCurvesClick(); });
    on(ui.actionSaveFile, [c] { c->SaveSetExecute(); });
    on(ui.actionDeleteSelected, [c] { c->DeleteSelectedExecute(); });
    on(ui.actionProperties, [c] { c->Editseries1Click(); });
    on(ui.actionRenameSeries, [c] { c->mRenameSeriesClick(); });
    on(ui.actionSaveToBin, [c] { c->SaveTobinfileClick(); });
    on(ui.actionElasticModulus, [c] { c->Elasticmodulustool1Click(); });
    connect(ui.SeriesList1, &QTreeWidget::itemDoubleClicked, this, [c] { c->Editseries1Click(); });

    // Chart: double-click rescales, the context menu holds the chart's own commands.
    QCustomPlot* plot = ui.mainChart1->plot();
    connect(plot, &QCustomPlot::mouseDoubleClick, this, [c] { c->mainChart1DblClick(); });
    plot->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(plot, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) { showChartMenu(at); });
}

void Tmain::UpdateCommandAvailability()
{
    if (!FCommands)
        return;
    using Cmd = TMainCommands::Command;
    Ui::Tmain& ui = *FUi;
    for (QAction* a : findChildren<QAction*>(Qt::FindDirectChildrenOnly))
        a->setEnabled(true);
    // A test type whose window is not built yet is shown disabled; a button stays usable
    // while any of its types has a window.
    for (const auto& [type, entry] : FTestTypeEntries)
        entry->setEnabled(FTestManager->WindowAvailable(type));
    for (QToolButton* b : FTestTypeButtons) {
        const QString caption = b->property(kButtonCaption).toString();
        bool any = false;
        for (const TestTypeRow& row : FTestTypes.Rows())
            if (row.Button == caption)
                any = any || FTestManager->WindowAvailable(row.Type);
        b->setEnabled(any);
    }
    const std::pair<QAction*, Cmd> windows[] = {
        {ui.actionOptions, Cmd::Options},           {ui.actionProperties, Cmd::CurveProperties},
        {ui.actionReport, Cmd::Report},
        {ui.actionXlsxReport, Cmd::XlsxReport},     {ui.actionDocxReport, Cmd::DocxReport},
        {ui.actionExportToText, Cmd::ExportToText}, {ui.actionExportToExcell, Cmd::ExportToExcel}};
    for (const auto& [action, command] : windows)
        action->setEnabled(FCommands->isAvailable(command));
    // The options command needs the dialog the program entry makes.
    if (!FOptionsDialog)
        ui.actionOptions->setEnabled(false);
    FUi->actionStart->setEnabled(FStartAllowed);
    CangeTestType();
}

void Tmain::showIndicatorMenu(bool force, const QPoint& at)
{
    QMenu menu(this);
    const QStringList rows = force ? QStringList{QStringLiteral("0.0"), QStringLiteral("0.00"),
                                                 QStringLiteral("0.000"), QStringLiteral("0.0000")}
                                   : QStringList{tr("Encoder"), tr("Extensometer")};
    const int ticked = force ? FCommands->ForceMenuPopup() : FCommands->PositionMenuPopup();
    for (int i = 0; i < rows.size(); ++i) {
        QAction* a = menu.addAction(rows.at(i));
        a->setCheckable(true);
        a->setChecked(i == ticked);
        a->setData(i);
    }
    QLineEdit* edit = force ? FUi->eCurrentForce : FUi->eCurrentPosition;
    if (QAction* chosen = menu.exec(edit->mapToGlobal(at))) {
        if (force)
            FCommands->ForceMenuChoose(chosen->data().toInt());
        else
            FCommands->PositionMenuChoose(chosen->data().toInt());
    }
}

void Tmain::showChartMenu(const QPoint& at)
{
    QMenu menu(this);
    TMainCommands* c = FCommands.get();
    connect(menu.addAction(tr("Snapshot")), &QAction::triggered, this, [c] { c->Sanpshot1Click(); });
    connect(menu.addAction(tr("Scaling")), &QAction::triggered, this, [c] { c->Scalechart1Click(); });
    connect(menu.addAction(tr("Line thickness")), &QAction::triggered, this, [c] { c->Lineweight1Click(); });
    menu.exec(FUi->mainChart1->plot()->mapToGlobal(at));
}

bool Tmain::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick && FCommands) {
        if (watched == FUi->eCurrentForce) {
            FCommands->ResetLoadcell1Click();
            return true;
        }
        if (watched == FUi->eCurrentPosition) {
            FCommands->Resetposition1Click();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void Tmain::hideEvent(QHideEvent* event)
{
    JogRelease();
    QMainWindow::hideEvent(event);
}

void Tmain::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        JogRelease();
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QMainWindow::changeEvent(event);
}

void Tmain::retranslate()
{
    // The form's own texts (menus, actions and so the ribbon's buttons, pages, labels), then
    // what the window built in code. The docked test window and the other windows each
    // follow the switch on their own.
    FUi->retranslateUi(this);
    for (QToolButton* button : FTestTypeButtons)
        button->setText(translatedTestTypeText(button->property(kButtonCaption).toString()));
    for (const auto& [type, entry] : FTestTypeEntries)
        if (const TestTypeRow* row = FTestTypes.Find(type))
            entry->setText(translatedTestTypeText(row->MenuItem));
    for (int i = 0; i < 12; ++i)
        if (kStatusCaptions[i] && FPanels[i])
            FPanels[i]->setText(tr(kStatusCaptions[i]));
    showStatusText();
    UpdateIndicators();
    fitLeftPanel();
    if (!FLockTimer && FShown)
        EnvTimerTimer();
}
