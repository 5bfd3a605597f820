/*
 * Implements the recording test window. Most contract calls append their name to the shared log,
 * with the file name after a colon for the settings files. Setters also keep what they were handed
 * in public fields for the test to inspect. The value queries answer from fields the test set, or
 * from fixed texts, without logging. Construction and destruction are logged too, so a test can
 * see when the window was made and deleted.
 */
#include "FakeTestWindow.h"

FakeTestWindow::FakeTestWindow(Log log_, QString testType_)
    : log(std::move(log_)), testType(std::move(testType_))
{
    // Logging the type lets a test that creates several windows on one log tell them apart, for
    // example "created:Fake" by default.
    record(QStringLiteral("created:") + testType);
}

FakeTestWindow::~FakeTestWindow()
{
    record(QStringLiteral("destroyed:") + testType);
}

void FakeTestWindow::StartTest() { record(QStringLiteral("StartTest")); }
void FakeTestWindow::StopTest() { record(QStringLiteral("StopTest")); }
void FakeTestWindow::PrintReport() { record(QStringLiteral("PrintReport")); }

void FakeTestWindow::SaveSettings(const QString& fileName)
{
    record(QStringLiteral("SaveSettings:") + fileName);
}

void FakeTestWindow::LoadSettings(const QString& fileName)
{
    record(QStringLiteral("LoadSettings:") + fileName);
}

void FakeTestWindow::CloseTest() { record(QStringLiteral("CloseTest")); }

void FakeTestWindow::SetSettingStoreFolder(const QString& folder)
{
    settingsFolder = folder;
    record(QStringLiteral("SetSettingStoreFolder"));
}

void FakeTestWindow::GetParametersList(QStringList& list)
{
    // Keeps the address of the caller's list, not a copy, so the pointer is only usable while that
    // list lives.
    parameters = &list;
    record(QStringLiteral("GetParametersList"));
}

void FakeTestWindow::DockTo(QWidget* site)
{
    dockSite = site;
    record(QStringLiteral("DockTo"));
}

void FakeTestWindow::setZPMmachine(TZPM_Machine* m)
{
    machine = m;
    record(QStringLiteral("setZPMmachine"));
}

void FakeTestWindow::SetChart(ChartView* c)
{
    chart = c;
    record(QStringLiteral("SetChart"));
}

void FakeTestWindow::CreateSeries() { record(QStringLiteral("CreateSeries")); }

QString FakeTestWindow::GetTestType()
{
    record(QStringLiteral("GetTestType"));
    return testType;
}

int FakeTestWindow::getProgressBarValue() { return progress; }
// These answers are fixed and do not follow progress or calls, so a test can compare shown texts
// against them.
QString FakeTestWindow::getSeconds() { return QStringLiteral("12.5"); }
QString FakeTestWindow::getCycleNo() { return QStringLiteral("3"); }
void FakeTestWindow::UpdateTestSeq() { record(QStringLiteral("UpdateTestSeq")); }
void FakeTestWindow::RedrawChart() { record(QStringLiteral("RedrawChart")); }
QString FakeTestWindow::getCurrentSpeed() { return QStringLiteral("10"); }
QString FakeTestWindow::getExitValue() { return QStringLiteral("N/A"); }

void FakeTestWindow::SetTestingParameters(const TTestSettings& settings)
{
    testing = settings;
    record(QStringLiteral("SetTestingParameters"));
}

void FakeTestWindow::SetProjectParameters(const TProjectSettings& settings)
{
    project = settings;
    record(QStringLiteral("SetProjectParameters"));
}

TProjectSettings FakeTestWindow::GetProjectParameters() { return project; }
QString FakeTestWindow::GetProfileName() { return profileName; }
QString FakeTestWindow::GetParametersString() { return parametersString; }

QString FakeTestWindow::getStatsString(TLineSeriesEXT*, QString& text)
{
    // Example: with statsText "stats" and text "x", appending gives "xstats" and replacing gives
    // "stats". The returned value is statsText either way.
    if (statsReplace)
        text = statsText;
    else
        text += statsText;
    return statsText;
}

void FakeTestWindow::Reload() { record(QStringLiteral("Reload")); }
