#pragma once

#include "app/ITest.h"
#include "testtypes/common/TestWindowContext.h"

#include <QElapsedTimer>
#include <QList>
#include <QString>
#include <QWidget>
#include <memory>

class IniFile;
class NumberEdit;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QVBoxLayout;
class ValueListTable;
class TSample;
class TZPM_Machine;

// The parts of the frame a window has; the frame builds only these.
struct TestWindowFrame {
    bool MachineEdits = true;  // FISpeed, FIWay, FIF0, FIDelta and the breaking-force button
    bool SampleList = true;    // the page "Sample description" with the sample list
};

// One key of a window's settings file bound to an edit: read into the edit (the default when
// the key is missing) and, unless read only, written from it.
struct SettingsKey {
    QLineEdit* Edit = nullptr;
    QString Section;
    QString Key;
    QString Default;
    bool Written = true;
    bool SetPoint = false;  // a machine set-point, stored metric
};

// The frame every test window shares: the controls of the machine set-points, chart axes,
// project fields and sample, the settings file per window and language, the curve of each
// new test with its information record, the live points from the machine link, the chart
// refresh, and the sample and axis-caption editors. ITest is implemented here once; a test
// type derives and fills in its own parts through the hooks below.
//
// Machine-link events: setZPMmachine sets OnTestDataReady, OnEOT_Unit and OnChangeUnits and
// both end-of-test routing flags (each window states which end-of-test handler runs);
// CloseTest and the destructor clear all three events, so a closed or destroyed window is
// never called by the link. The test manager deletes the window after CloseTest.
class TTestWindowBase : public QWidget, public ITest {
    Q_OBJECT
public:
    ~TTestWindowBase() override;

    // --- ITest ------------------------------------------------------------------------------
    void StartTest() override;
    void StopTest() override;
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
    void Reload() override;
    bool SampleSizeFormat(int& precision, QString& unit) override;

    // Queues the window's machine parameters (always first the constant-force mode off).
    virtual void SendParameters();

    // --- state, for the main window's harness and tests -------------------------------------
    TZPM_Machine* Machine() const { return FMachine; }
    TSample* TestSample() const { return FTestSample.get(); }
    bool DataGateOpen() const { return FUnLock; }
    QString ProfileName() const { return FProfileName; }
    QString SettingsFolder() const { return FSettingsFolder; }
    // The default settings file: folder + the row's settings-file name + language + ".ini".
    QString DefaultSettingsFile() const;
    const TestWindowContext& Context() const { return FContext; }
    // The length of the sequence's timed waits (300 ms; tests set 0).
    int PauseMs() const { return FPauseMs; }
    void setPauseMs(int ms) { FPauseMs = ms; }

    // --- event handlers of the form ------------------------------------------------------------
    void BSendClick() { SendParameters(); }
    void Button1Click();
    void editXClick();
    void editYClick();
    void ValueListEditor1DblClick();
    // Handlers given to the machine link.
    virtual void TestDataReady(TZPM_Machine* sender);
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
    // The end-of-test routing the window sets when it gets the machine link: whether the
    // link runs the window's AtEndOfTest (with the automatic save after it) and whether it
    // runs the main window's handler. Exactly one of them should save.
    virtual bool EOTUnitFlagValue() const { return false; }
    virtual bool EOTMainFlagValue() const { return true; }
    // Run at the end of setZPMmachine, after the subscriptions.
    virtual void MachineAttached() {}
    // The axis inversion of the chart refresh.
    virtual bool InvertX() const { return false; }
    virtual bool InvertY() const { return false; }
    // The extensometer argument of each appended point.
    virtual double PointExtValue() const { return 0.0; }
    // The keys bound to edits: those of section TEST come first in the file, the others after
    // the SAMPLE section. The frame's: its set-points and the project fields.
    virtual QList<SettingsKey> SettingsKeys() const;
    // The window's own keys, right after the TEST keys of the table.
    virtual void LoadOwnSettings(const IniFile&) {}
    virtual void SaveOwnSettings(IniFile&) {}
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
    // The start check beyond the machine being idle: the sample has an area.
    virtual bool CheckSample() const;
    // The shared start sequence: refused unless CheckSample passes and the machine link is
    // idle; then parameters, curve, data gate, start. Answers whether the test started.
    bool StartSequence();
    // Page "Settings", to which a window adds its own groups.
    QVBoxLayout* SettingsLayout() const { return FSettingsLayout; }
    // The chart lists' form items; the left one the load and stress captions every window
    // without an extensometer shares.
    void SetChartLists(const QStringList& bottom);
    // The chart group's inversion boxes ("invert", checked at creation) beside the two lists.
    void AddInvertBoxes(QCheckBox*& invertY, QCheckBox*& invertX);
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

    bool eventFilter(QObject* watched, QEvent* event) override;

    // A timed wait of a step sequence, run on the 20 ms tick: the sequence starts it and
    // holds until it is over, so the user-interface thread never blocks.
    void StartPause() { FPauseClock.start(); }
    bool PauseOver() const { return !FPauseClock.isValid() || FPauseClock.elapsed() >= FPauseMs; }

    TZPM_Machine* FMachine = nullptr;
    QString FSettingsFolder;
    double FCurrentTime = 0.0;
    bool FUnLock = false;
    std::unique_ptr<TSample> FTestSample;
    QString FProfileName = QStringLiteral("Default");
    // The unit system the set-point values are in (they follow the machine's).
    bool FSetPointsEnglish = false;

private:
    void buildFrame();
    void detachMachine();
    void DrawSeries();
    // Brings the values of the edits with a unit caption into the given unit system.
    void setSetPointUnits(bool english);

    TestWindowContext FContext;
    TestWindowFrame FFrame;
    QVBoxLayout* FSettingsLayout = nullptr;
    QElapsedTimer FPauseClock;
    int FPauseMs = 300;
};

