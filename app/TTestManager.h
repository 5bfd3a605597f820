#pragma once

#include "app/ITest.h"
#include "app/TestTypeTable.h"
#include "model/ITestTypeSource.h"
#include "model/TTestType.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class ChartView;
class FileDialogs;
class IFileManager;
class Prompts;
class QWidget;
class TSeriesManagerExt;
class TZPM_Machine;

// Owns the one live test window, creates it for the chosen test type and forwards the main
// window's requests to it. The windows come from the test-type table that the program entry
// builds (or from a factory that tests set), so this layer never knows the window classes.
class TTestManager : public ITestTypeSource {
public:
    // Makes the window of a test type; none for a type without a window. The manager owns
    // the answer.
    using TestWindowFactory = std::function<ITest*(TTestType type)>;
    using Clock = std::function<QDateTime()>;

    // programFolder: where the "settings" folder of the windows lies (created when missing);
    // empty means the program file's folder. prompts answers the unsaved-curves and overwrite
    // questions; it must outlive the manager.
    explicit TTestManager(Prompts& prompts, const QString& programFolder = QString());
    ~TTestManager() override;
    TTestManager(const TTestManager&) = delete;
    TTestManager& operator=(const TTestManager&) = delete;

    // --- collaborators (none owned; set them before the first switch) -------------------
    // The test types: session prefixes, and the windows made on the services.
    void setTestTypes(const TestTypeTable* table) { FTestTypes = table; }
    const TestTypeTable* TestTypes() const { return FTestTypes; }
    void setWindowServices(TestWindowServices services) { FServices = std::move(services); }
    // Makes the windows in place of the table's factories (tests); types the table does not
    // list still get none.
    void setFactory(TestWindowFactory factory) { FFactory = std::move(factory); }
    // Whether a switch to the type would make a window.
    bool WindowAvailable(TTestType type) const;
    void setFileManager(IFileManager* files) { FFiles = files; }
    void setSeriesManager(TSeriesManagerExt* series) { FSeries = series; }
    void setFileDialogs(FileDialogs* dialogs) { FDialogs = dialogs; }
    // The local time for session identifiers and proposed file names (tests fix it).
    void setClock(Clock clock);
    // The option "PathINI": where the settings-file dialogs open, and where they remember the
    // chosen folder (with its trailing "/").
    void setPathINIAccess(std::function<QString()> get, std::function<void(const QString&)> set);

    // --- properties ------------------------------------------------------------------------
    TTestType TestType() const override { return FTestType; }
    // The statistics' standard of the current test type's row.
    TStatsStandard StatsStandard() const override;
    // The switch: closes the live window (after saving its settings), deletes every curve and
    // creates the window of v. Refused (false, nothing changed) when the user declines the
    // unsaved-curves question, while a test is running, and when v has no window while
    // curves exist (they would be deleted for nothing). The same type is not skipped: the
    // window is made anew. A value without a window class leaves the manager without one.
    bool setTestType(TTestType v);
    QString TestTypeStr() const { return FTestTypeStr; }
    // Fired after every switch, with the manager.
    std::function<void(TTestManager* sender)> OnChangeTestType;
    ChartView* ParentChart() const { return FParentChart; }
    void setParentChart(ChartView* chart) { FParentChart = chart; }
    const QStringList& ParametersList() const { return FTestParameters; }
    QWidget* toDockSite() const { return FtoDockSite; }
    void settoDockSite(QWidget* site) { FtoDockSite = site; }
    TZPM_Machine* ZPMmachine() const { return FZPMmachine; }
    void setZPMmachine(TZPM_Machine* machine) { FZPMmachine = machine; }
    // The folder of the windows' default settings files, ending in "/".
    QString SettingsFolder() const { return FSettingsStoreFolder; }
    QString Lang() const { return FLang; }
    void setLang(const QString& lang) { FLang = lang; }
    // Test-type prefix + the window's creation time "yymmdd_hhnn"; names automatic saves.
    QString SessionId() const { return FSessionId; }
    // Counts the sessions of this run: every switch that makes a window starts a new one,
    // also when its SessionId equals an earlier one's (the same type within one minute).
    quint64 SessionNumber() const { return FSessionNumber; }
    // The live window, or none.
    ITest* Test() const { return FTest.get(); }

    // The prefix of a test type's session identifiers ("Tensile_"); empty for other values.
    QString SessionPrefix(TTestType type) const;

    // Lang := lang, then the live window reloads its settings file.
    void Reload(const QString& lang);

    // --- forwarders to the live window (defaults without one) ---------------------------
    void StartTest();
    void StopTheTest();
    void PrintTheReport();
    void UpdateTestSeq();
    int UpdateProgressBar();                // 0
    QString getCurrentSpeed();              // ""
    QString getCyclesNo();                  // ""
    QString getLatestTimeValue();           // ""
    QString getParametersString();          // "---"
    QString GetProfileName();               // "[" + name + "]", or "[----]"
    TProjectSettings GetProjectParameters(const TProjectSettings& current = {});
    // The live window's SampleSizeFormat; false without a window or sample.
    bool SampleSizeFormat(int& precision, QString& unit);
    QString GetStatsString(TLineSeriesEXT* series, QString& text);  // text unchanged
    // The next three do nothing until ParentChart is set.
    void RedrawChart1();
    void SetProjectParameters(const TProjectSettings& settings);
    void SetTestingParameters(const TTestSettings& settings);

    // The main window's "LoadTestingSettings" and "Save testing settings" commands: a file
    // dialog in the folder of "PathINI", then the live window loads or saves that file.
    // Nothing happens without a live window or without file dialogs.
    void LoadTestSettings();
    void SaveTestSettings();

private:
    void closeWindow();

    Prompts& FPrompts;
    TTestType FTestType = kTensileTest;
    std::unique_ptr<ITest> FTest;
    QString FSettingsStoreFolder;
    QStringList FTestParameters;
    QWidget* FtoDockSite = nullptr;
    TZPM_Machine* FZPMmachine = nullptr;
    ChartView* FParentChart = nullptr;
    QString FTestTypeStr;
    QString FLang;
    QString FSessionId;
    quint64 FSessionNumber = 0;

    const TestTypeTable* FTestTypes = nullptr;
    TestWindowServices FServices;
    TestWindowFactory FFactory;
    IFileManager* FFiles = nullptr;
    TSeriesManagerExt* FSeries = nullptr;
    FileDialogs* FDialogs = nullptr;
    Clock FClock;
    std::function<QString()> FGetPathINI;
    std::function<void(const QString&)> FSetPathINI;
};
