#pragma once

#include "app/ITest.h"

#include <QStringList>
#include <memory>

// A test window of the tests' own: records every call of the contract into a log shared with
// the test (the log outlives the window, which the test manager deletes), and answers with
// the values the test set. Entries are the operation name, followed by ":" and the argument
// where there is one ("SaveSettings:", "LoadSettings:/tmp/a.ini").
class FakeTestWindow : public ITest {
public:
    using Log = std::shared_ptr<QStringList>;

    explicit FakeTestWindow(Log log = std::make_shared<QStringList>(),
                            QString testType = QStringLiteral("Fake"));
    ~FakeTestWindow() override;

    Log log;
    QString testType;
    QString profileName = QStringLiteral("default");
    QString parametersString = QStringLiteral("a;b;");
    QString statsText = QStringLiteral("stats");
    bool statsReplace = false;  // getStatsString replaces the text (else appends)
    int progress = 42;
    TProjectSettings project;
    TTestSettings testing;

    // What the window was handed.
    QString settingsFolder;
    QWidget* dockSite = nullptr;
    TZPM_Machine* machine = nullptr;
    ChartView* chart = nullptr;
    QStringList* parameters = nullptr;

    void StartTest() override;
    void StopTest() override;
    void PrintReport() override;
    void SaveSettings(const QString& fileName) override;
    void LoadSettings(const QString& fileName) override;
    void CloseTest() override;
    void SetSettingStoreFolder(const QString& folder) override;
    void GetParametersList(QStringList& list) override;
    void DockTo(QWidget* site) override;
    void setZPMmachine(TZPM_Machine* m) override;
    void SetChart(ChartView* c) override;
    void CreateSeries() override;
    QString GetTestType() override;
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
    QString GetProfileName() override;
    QString GetParametersString() override;
    QString getStatsString(TLineSeriesEXT* series, QString& text) override;
    void Reload() override;

private:
    void record(const QString& entry) { log->append(entry); }
};
