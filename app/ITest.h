#pragma once

#include "model/TProjectSettings.h"
#include "model/TTestSettings.h"

#include <QString>
#include <QStringList>

class ChartView;
class QWidget;
class TLineSeriesEXT;
class TZPM_Machine;

// What every test window offers the rest of the program. Nobody talks to a test window
// directly: the test manager owns the one live window and forwards to it through this
// contract. The operations keep their fixed order; texts answer "N/A" where a value is not
// available.
//
// Lifetime: the manager creates the window through its factory, owns it and deletes it right
// after CloseTest. A window must not delete itself in CloseTest.
class ITest {
public:
    virtual ~ITest() = default;

    // Starts a test with the window's parameters.
    virtual void StartTest() = 0;
    virtual void StopTest() = 0;
    // Prints or shows the window's report.
    virtual void PrintReport() = 0;
    // An empty name means the window's default settings file in its settings folder.
    virtual void SaveSettings(const QString& fileName) = 0;
    virtual void LoadSettings(const QString& fileName) = 0;
    // Detaches every handler the window set on the machine link and closes. Nothing calls the
    // window after this.
    virtual void CloseTest() = 0;
    // The folder of the default settings files, ending in "/".
    virtual void SetSettingStoreFolder(const QString& folder) = 0;
    // Hands over the manager's parameter list (the manager owns it; no window fills it).
    virtual void GetParametersList(QStringList& list) = 0;
    // The main window's dock site: the window docks itself into it and shows itself.
    virtual void DockTo(QWidget* dockSite) = 0;
    // The program's one machine link; the window subscribes to its events here.
    virtual void setZPMmachine(TZPM_Machine* machine) = 0;
    virtual void SetChart(ChartView* chart) = 0;
    // Creates the curve of a new test (the window calls it itself when a test starts).
    virtual void CreateSeries() = 0;
    // The window's name of its test type.
    virtual QString GetTestType() = 0;
    // Progress of the running test in percent, 0 when not available.
    virtual int getProgressBarValue() = 0;
    virtual QString getSeconds() = 0;
    virtual QString getCycleNo() = 0;
    // Called every 20 ms while the machine link is neither offline nor busy.
    virtual void UpdateTestSeq() = 0;
    // Redraws the main chart for the window's axes (every 250 ms).
    virtual void RedrawChart() = 0;
    virtual QString getCurrentSpeed() = 0;
    virtual QString getExitValue() = 0;
    virtual void SetTestingParameters(const TTestSettings& settings) = 0;
    virtual void SetProjectParameters(const TProjectSettings& settings) = 0;
    virtual TProjectSettings GetProjectParameters() = 0;
    virtual QString GetProfileName() = 0;
    // The parameter summary: items each followed by ";".
    virtual QString GetParametersString() = 0;
    // The window's result text for the curve; it either appends it to text or replaces text
    // with it, and answers it.
    virtual QString getStatsString(TLineSeriesEXT* series, QString& text) = 0;
    // Reloads the default settings file (after a language switch).
    virtual void Reload() = 0;

    // Beyond the contract: how the window's sample shows the sizes of the project record
    // (decimals and unit caption, "mm" or "inch"), for the start dialog that edits them.
    // False when the window has no sample of its own.
    virtual bool SampleSizeFormat(int& precision, QString& unit)
    {
        (void)precision;
        (void)unit;
        return false;
    }
};
