#pragma once

#include "app/ITest.h"
#include "platform/Prompts.h"
#include "testtypes/common/TestRun.h"
#include "testtypes/common/TestWindowContext.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class IniFile;
class NumberEdit;
class QCheckBox;
class QComboBox;
class QDialog;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QVBoxLayout;
class ValueListTable;
class TLineSeriesEXT;
class TSample;
class TZTestingSettings;
class TZPM_Machine;

// The frame's machine edits, as bits of TestWindowFrame::MachineEdits.
namespace MachineEdit {
constexpr unsigned Speed = 1;            // FISpeed
constexpr unsigned Way = 2;              // FIWay
constexpr unsigned MaxLoad = 4;          // FIFl
constexpr unsigned Preload = 8;          // FIF0
constexpr unsigned Delta = 16;           // FIDelta
constexpr unsigned AutoDeltaButton = 32; // Button1 "Read Breaking Force"
constexpr unsigned All = 63;
}  // namespace MachineEdit

// What a window declares of the frame once, at construction: the parts the frame builds and
// the behaviour it gives the window. The defaults are the tensile window's.
struct TestWindowFrame {
    unsigned MachineEdits = MachineEdit::All;
    bool SampleList = true;  // the page "Sample description" with the sample list
    // Who handles the end of a test.
    EndOfTestRoute EndOfTest = EndOfTestRoute::MainWindow;
    // The window's own start check (and its message) comes before the idle check.
    bool OwnCheckFirst = false;
    // SendParameters queues the constant-force mode off before the set-points; a
    // window whose start sends it at a step of its own leaves it out.
    bool ParametersSetModeOff = true;
    // A pause (PauseMs) after the set-points, run on the tick; the new curve is made once it
    // is over, right before the machine's start.
    bool SettlePause = false;
    // "Read Breaking Force" takes an answer of 0 as well.
    bool AcceptZeroAutodelta = false;
    // The curve type of each new curve.
    int CurveType = 0;
    // The chart group's "invert" boxes CBInvY and CBInvX, and their state at creation.
    bool InvertBoxes = false;
    bool InvertBoxesChecked = true;
    // The axis lists in the delimited-text form (items holding a quote, ";" or "," quoted).
    bool DelimitedAxisLists = false;
    // The time base of a new curve starts once the curve is complete (sample copied,
    // FillNewCurve run) instead of right after its notes.
    bool TimeBaseAfterSample = false;
    // The window's sample stays metric whatever units the machine reports (its size edits
    // keep millimetres).
    bool MetricSample = false;
    // The time base: restarted when the window gets the link; stopped once a stop has left
    // the queue (before the window's StopSteps); the machine's own time stamps switched on or
    // off when the window gets the link (none: as the link has them).
    bool TimeBaseResetOnAttach = false;
    bool TimeBaseStopsAfterStop = false;
    std::optional<bool> HardwareTimeStamps;
};

// The machine's set-points, as SendParameters sends them.
enum class SetPoint { Speed, Way, Force, ForceHys, Preload, Delta };

// One set-point a window sends: which one, the edit holding its value, and the sign it goes
// out with.
struct SetPointSend {
    SetPoint Which = SetPoint::Speed;
    const NumberEdit* Edit = nullptr;
    double Sign = 1.0;
};

// How a units switch of the machine treats a number edit with a unit caption.
enum class UnitsSwitch {
    Convert,      // caption and decimals switch, the value is converted (set-points)
    CaptionOnly,  // caption and decimals switch, the window refreshes the value itself
    Keep,         // neither: the value stays in the unit its caption names
};

// One key of a window's settings file: how it is read into the window (the default when the
// key is missing) and, unless read only, written from it. The frame builds the usual kinds.
struct SettingsKey {
    QString Section;
    QString Key;
    std::function<void(const IniFile&, const SettingsKey&)> Load;
    std::function<void(IniFile&, const SettingsKey&)> Save;  // none: read only
};

// One item of the parameter summary: label, the edit's text, what follows it (unit).
struct SummaryItem {
    QString Label;
    const QLineEdit* Edit = nullptr;
    QString Suffix;
};

// The simulated test a window is set up for in tools and end-to-end tests: limits beyond a
// measured curve, so the machine's own end of test ends it.
struct ExampleTest {
    double Area = 120.5;        // mm²
    double GaugeLength = 60.0;  // mm
    QString PartNo;
};

// The frame every test window shares: the controls of the machine set-points, chart axes,
// project fields and sample, the settings file per window and language, the curve of each
// new test with its information record, the live points from the machine link, the chart
// refresh, and the sample and axis-caption editors. ITest is implemented here once; a test
// type declares what differs (TestWindowFrame, its settings keys, how a units switch treats
// each edit, its start steps, its report) and overrides the hooks below.
//
// Machine-link events: setZPMmachine sets OnTestDataReady, OnEOT_Unit and OnChangeUnits, the
// window's end-of-test routing and its declared time base (through TestRun); CloseTest and the destructor clear all
// three events and give the routing back, so a closed or destroyed window is never called by
// the link. The test manager deletes the window after CloseTest.
class TTestWindowBase : public QWidget, public ITest {
    Q_OBJECT
public:
    ~TTestWindowBase() override;

    // --- ITest ------------------------------------------------------------------------------
    // Refused unless the machine is idle, every number edit holds a number and the window's
    // start check passes; then the start steps (StartSteps) run, as far as they can at once.
    void StartTest() override;
    // The stop goes to the machine at once; the window's follow-up (StopSteps) runs after it
    // has left the queue.
    void StopTest() override;
    // The row's report style, only with curves to print.
    void PrintReport() override;
    void SaveSettings(const QString& fileName) override;
    void LoadSettings(const QString& fileName) override;
    void CloseTest() override;
    void SetSettingStoreFolder(const QString& folder) override;
    void GetParametersList(QStringList& list) override;
    void DockTo(QWidget* dockSite) override;
    void setZPMmachine(TZPM_Machine* machine) override;
    void SetChart(ChartView* chart) override;
    void CreateSeries() override;
    int getProgressBarValue() override;
    QString getSeconds() override;
    QString getCycleNo() override;
    void UpdateTestSeq() override;
    void RedrawChart() override;
    QString getCurrentSpeed() override;
    QString getExitValue() override;
    void SetTestingParameters(const TTestSettings& settings) override;
    void SetProjectParameters(const TProjectSettings& settings) override;
    TProjectSettings GetProjectParameters() override;
    // The test-type text of the window's row.
    QString GetTestType() override;
    QString GetProfileName() override;
    QString GetParametersString() override;
    QString getStatsString(TLineSeriesEXT* series, QString& text) override;
    // Reads the settings file of the current language; during a test, once the test is over. A
    // language without a file of its own keeps what the window shows (its next save writes it
    // there).
    void Reload() override;
    bool SampleSizeFormat(int& precision, QString& unit) override;

    // Queues the window's machine parameters: first the constant-force mode off (unless the
    // window declares otherwise), then the set-points of SetPoints in their order.
    virtual void SendParameters();

    // --- state, for the main window's harness, tools and tests ------------------------------
    TZPM_Machine* Machine() const { return FMachine; }
    TSample* TestSample() const { return FTestSample.get(); }
    bool DataGateOpen() const { return FUnLock; }
    // Whether a test of this window is under way: steps left to run, the gate open or the
    // machine running a test.
    bool TestActive() const;
    QString ProfileName() const { return FProfileName; }
    QString SettingsFolder() const { return FSettingsFolder; }
    // The default settings file: folder + the row's settings-file name + language + ".ini".
    QString DefaultSettingsFile() const;
    const TestWindowContext& Context() const { return FContext; }
    const TestWindowFrame& Frame() const { return FFrame; }
    // The length of the sequence's timed waits (300 ms; tests set 0).
    int PauseMs() const { return FPauseMs; }
    void setPauseMs(int ms) { FPauseMs = ms; }
    // How a units switch treats the edit (Convert unless the window declared otherwise).
    UnitsSwitch UnitsSwitchOf(const NumberEdit* edit) const;
    // Sets the window up for a measured curve played by the simulated machine: the sample,
    // limits beyond the curve, and what else the window needs for its test to run to the
    // machine's end of test.
    virtual void SetUpExample(const ExampleTest& example);
    // The number an edit stands for: the value the program set behind it while its text is
    // shown, else its text read tolerantly.
    static double EditNumber(const NumberEdit* edit);
    // Checks every number edit as a confirmation does; the first refused one is reported
    // (field and why) and false answered.
    bool CheckNumberEdits();
    // Checks what the new curve's record would hold: every set-point as stored (metric) and the
    // sample's sizes and area, each a value the test data files hold (StorableNumbers.h). The
    // first that is not is reported (field and why) and false answered. Sizes reach the sample
    // by more ways than the edits (its editor, settings files, the start dialog) and an area
    // is their product, so this holds at the start whatever way they came.
    bool CheckRecordValues();

    // --- event handlers of the form ------------------------------------------------------------
    void BSendClick();
    void Button1Click();
    void editXClick();
    void editYClick();
    void ValueListEditor1DblClick();
    // Handlers given to the machine link. A record that comes while the data gate is open but
    // no curve is there to take it (deleted during the test) stops the machine: one stop
    // queued while none waits in the queue, not one per record.
    void TestDataReady(TZPM_Machine* sender);
    virtual void AtEndOfTest(TZPM_Machine* sender);
    void ChangeUnits(TZPM_Machine* sender);

    // --- controls (names as in the window layouts) -------------------------------------------
    QTabWidget* AdvOfficePager1 = nullptr;
    QWidget* AdvOfficePager11 = nullptr;  // "Settings"
    QWidget* AdvOfficePager12 = nullptr;  // "Sample description"
    QGroupBox* GroupBox1 = nullptr;       // "Machine"
    NumberEdit* FISpeed = nullptr;
    NumberEdit* FIWay = nullptr;
    NumberEdit* FIFl = nullptr;
    NumberEdit* FIF0 = nullptr;
    NumberEdit* FIDelta = nullptr;
    QPushButton* Button1 = nullptr;       // "Read Breaking Force"
    QPushButton* BSend = nullptr;         // "Update"
    QGroupBox* AdvGroupBox2 = nullptr;    // "Chart"
    QComboBox* CBLeft = nullptr;
    QComboBox* CBBottom = nullptr;
    QPushButton* editY = nullptr;
    QPushButton* editX = nullptr;
    QCheckBox* CBInvY = nullptr;          // "invert", when the window has the boxes
    QCheckBox* CBInvX = nullptr;
    QGroupBox* GroupBox2 = nullptr;       // "Project"
    QLineEdit* EPartNo = nullptr;
    QLineEdit* EOrderNo = nullptr;
    QLineEdit* EMethod = nullptr;
    QLineEdit* ETester = nullptr;
    QLineEdit* ECustomer = nullptr;
    QLineEdit* eNotes = nullptr;
    ValueListTable* ValueListEditor1 = nullptr;
    QLabel* Image2 = nullptr;

protected:
    // The window's caption and settings-file name come from its row in the context.
    explicit TTestWindowBase(const TestWindowContext& context, QWidget* parent = nullptr,
                             const TestWindowFrame& frame = {});

    // --- hooks of a test type ---------------------------------------------------------------
    // Run at the end of setZPMmachine, after the subscriptions and the routing.
    virtual void MachineAttached() {}
    // Run at the end of the units-changed handler, once captions, set-points and the sample's
    // unit system follow the machine's.
    virtual void UnitsChanged() {}
    // The axis inversion of the chart refresh: the "invert" boxes when the window has them.
    virtual bool InvertX() const;
    virtual bool InvertY() const;
    // The extensometer argument of each appended point.
    virtual double PointExtValue() const { return 0.0; }
    // Whether the record that has come goes into the curve (the frame's: every one).
    virtual bool RecordsPoint() const { return true; }
    // The set-points SendParameters sends, in order, with their signs. The frame's: speed,
    // way, maximal load, preload and breaking force of the edits the window has, as entered.
    virtual QList<SetPointSend> SetPoints() const;
    // The settings file's keys in file order, after TEST/PROFILE; COORDS follows them. The
    // frame's: MachineKeys(), SampleKeys(), ProjectKeys().
    virtual QList<SettingsKey> SettingsKeys() const;
    // Whether saving under a name makes that name the profile in use.
    virtual bool NamedSaveSetsProfile() const { return true; }
    // PROJECT/Method when missing.
    virtual QString DefaultMethod() const { return QString(); }
    // COORDS/LEFTLIST and BOTTOMLIST when missing, by language extension.
    // The French, German or (for every other language) English text of a default list.
    static QString ByLanguage(const QString& lang, const QString& english, const QString& french,
                              const QString& german);
    virtual QString DefaultLeftList(const QString& lang) const;
    virtual QString DefaultBottomList(const QString& lang) const;
    // The window's start check (with its own message, if any): the sample has an area.
    virtual bool CheckSample() const;
    // The steps of a start. The frame's: SendParameters, the settle pause, CreateSeries, data
    // gate open, constant-force mode off, StartMachineRun.
    virtual std::vector<TestRun::Step> StartSteps();
    // Starts the machine's run of a test (the frame's: TestRun::startMachine).
    virtual bool StartMachineRun();
    // What follows a stop once it has left the queue (the frame's: nothing).
    virtual std::vector<TestRun::Step> StopSteps() { return {}; }
    // The window's own fields of a new curve, after the frame has filled its information
    // record and copied the sample (the frame writes Cycles 1, which shares its stored value
    // with Hardness: a window that keeps a normal force there writes it here).
    virtual void FillNewCurve(TLineSeriesEXT&) {}
    // The parameter summary after the caption. The frame's: Fmax, Xmax, V, Fo.
    virtual QList<SummaryItem> SummaryItems() const;
    // Called after a test data file was opened, once the window has asked for it with
    // WatchFileOpen (until CloseTest).
    virtual void FileOpened() {}

    // --- services for a test type -----------------------------------------------------------
    // Settings keys of the usual kinds. A number edit reads a stored text that is no
    // acceptable number as its default; a set-point is stored metric.
    SettingsKey TextKey(QLineEdit* edit, const QString& section, const QString& key, const QString& def,
                        bool written = true) const;
    SettingsKey NumberKey(NumberEdit* edit, const QString& section, const QString& key, const QString& def,
                          bool written = true) const;
    SettingsKey SetPointKey(NumberEdit* edit, const QString& section, const QString& key, const QString& def,
                            bool written = true) const;
    SettingsKey CheckKey(QCheckBox* box, const QString& section, const QString& key, bool def) const;
    SettingsKey IndexKey(QComboBox* combo, const QString& section, const QString& key, int def) const;
    // A sample size in millimetres (the sample is metric while the file is read or written).
    SettingsKey SampleSizeKey(const QString& key, double (TSample::*get)() const, void (TSample::*set)(double),
                              const QString& def) const;
    // The frame's TEST set-points: SPEED, FORCE, F0, WAY, DELTA of the edits the window has.
    QList<SettingsKey> MachineKeys() const;
    // SAMPLE: EMATERIAL, SHAPE, DIGITS_M, DIGITS_I (read only), S, L, W, B, D; and its parts,
    // for a window with a SAMPLE section of its own.
    QList<SettingsKey> SampleKeys() const;
    SettingsKey SampleMaterialKey() const;
    SettingsKey SampleShapeKey() const;
    QList<SettingsKey> SampleDigitsKeys() const;
    // PROJECT: the five project edits under the given key names.
    QList<SettingsKey> ProjectKeys(const QStringList& names) const;
    // How a units switch treats one of the window's number edits.
    void setUnitsSwitch(NumberEdit* edit, UnitsSwitch behaviour);
    // Adds a window's own rows to the group "Machine", above "Update".
    void AddMachineRows(QWidget* rows);
    // Page "Settings", to which a window adds its own groups.
    QVBoxLayout* SettingsLayout() const { return FSettingsLayout; }
    // The chart lists' form items; the left one the load and stress captions every window
    // without an extensometer shares.
    void SetChartLists(const QStringList& bottom);
    // The caption, then each item followed by ";".
    QString ParametersSummary(const QList<SummaryItem>& items) const;
    // Shows the report window in the row's style, only when there are curves to print.
    void ShowRowReport();
    // Refills the sample list and picture.
    void FillSampleList();
    QString Lang() const;
    TSeriesManagerExt* Series() const { return FContext.Series; }
    // Whether the machine works in imperial units (the link's report, or before the link is
    // handed over the program-wide captions).
    bool UnitsEnglish() const;
    // The text of a set-point edit as the settings file stores it: metric.
    QString SetPointTextForFile(const NumberEdit* edit) const;
    // The value of a set-point edit in mm/min, mm or N (as a new curve's record holds it).
    double MetricSetPoint(const NumberEdit* edit) const;
    // Puts a metric value into a set-point edit in the unit the edit shows (lbs for newtons
    // under imperial units).
    void SetMetricSetPoint(NumberEdit* edit, double metric);
    // Where a way in mm stands on the chart's X axis when that axis shows the way (in its unit,
    // inches under imperial units); none for a time, strain or other axis.
    std::optional<double> WayOnXAxis(double mm) const;
    // Says which field refused what, through the window's messages.
    void ReportRefusal(const QString& field, const QString& why);
    // A message of the window: during a test or while the machine moves in a box that does
    // not wait for its OK (a modal box would keep Stop from the user), otherwise a modal one;
    // the warning output when the window has no messages.
    void ShowMessage(const QString& title, const QString& text, PromptIcon icon) const;
    // A refusal (of a number, of a start): always in a box that does not wait for its OK. It
    // may come up while the cross-head still returns after a test or as a jog button takes
    // the focus, when no test of the window runs but the machine moves all the same.
    void ShowRefusal(const QString& title, const QString& text, PromptIcon icon) const;
    // Whether `what` (a dialog of the window's own, opened by the user) is refused now: while
    // a test runs or the machine moves (its return, a jog) a modal dialog would keep Stop from
    // the user, so it is refused in a box that does not wait for its OK.
    bool RefusedWhileMoving(const QString& what) const;
    // Whether the window's test is under way or the machine moves all the same (its return,
    // a jog): then nothing the window shows may wait for an answer.
    bool MachineMoves() const;
    // Has FileOpened called after every opened file, until CloseTest or destruction.
    void WatchFileOpen();
    // Shows a dialog of the window's own modally (through the services' RunDialog when
    // given) and answers its result.
    int RunModal(QDialog& dialog);
    // After a language switch, once the frame shows its own texts in the new language: the
    // texts the window built itself (retranslateUi of its form, captions set in code, and
    // any frame caption the window replaced, which the frame leaves alone). Unit captions
    // switch afterwards.
    virtual void RetranslateTexts() {}

    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

    TZPM_Machine* FMachine = nullptr;
    QString FSettingsFolder;
    double FCurrentTime = 0.0;
    bool FUnLock = false;
    std::unique_ptr<TSample> FTestSample;
    QString FProfileName = QStringLiteral("Default");
    // The unit system the set-point values are in (they follow the machine's).
    bool FSetPointsEnglish = false;
    // The machine link's test state, the routing and the start and stop steps.
    TestRun FRun;

private:
    void buildFrame();
    // The frame's own texts in the current language; a text a window has replaced stays the
    // window's.
    void retranslateFrame();
    void frameText(const QObject* owner, const QString& shown, const QString& text,
                   const std::function<void(const QString&)>& show);
    void detachMachine();
    void unwatchFileOpen();
    void DrawSeries();
    // Brings the values of the edits that convert into the given unit system.
    void setSetPointUnits(bool english);
    // Reports the refusals of every number edit of the window.
    void watchNumberEdits();
    void numberRefused(const QString& why);
    void loadAxisList(QComboBox* combo, const QString& text);
    // After a switch to a language without a settings file: the list takes that language's
    // defaults when it holds those of the language it was loaded in.
    void followLanguage(QComboBox* combo, QString (TTestWindowBase::*defaults)(const QString&) const);
    // The edits whose unit a units switch keeps, with their captions.
    QList<const QWidget*> KeptUnitWidgets() const;
    QString axisListText(const QComboBox* combo) const;

    TestWindowContext FContext;
    TestWindowFrame FFrame;
    QVBoxLayout* FSettingsLayout = nullptr;
    QGridLayout* FMachineGrid = nullptr;
    int FMachineRows = 6;
    QHash<const NumberEdit*, UnitsSwitch> FUnitsSwitch;
    int FPauseMs = 300;
    int FFileOpenToken = 0;  // 0: not watching
    QLabel* FYAxisLabel = nullptr;
    QLabel* FXAxisLabel = nullptr;
    QGroupBox* FDimensions = nullptr;
    // The text the frame last gave each of its captions.
    QHash<const QObject*, QString> FFrameTexts;
    // A language switch during a test: the settings file of the new language is read once
    // the test is over (the test runs on with the settings it started with).
    bool FReloadPending = false;
    // The language whose defaults the axis lists were last given (or read from its file).
    QString FAxisListsLang = QStringLiteral("EN");
};
