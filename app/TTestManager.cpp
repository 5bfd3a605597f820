/*
 * Keeps the single live ITest window and rebuilds it on each test-type switch. setTestType first
 * checks the machine, the curves and the unsaved-files question, then closes the old window and
 * deletes all series. It then makes the new window, through the test factory if one is set and
 * otherwise through the TestTypeTable, and wires it up in a fixed order. Most other methods
 * forward to FTest and return a fixed fallback when there is none. LoadTestSettings and
 * SaveTestSettings open file dialogs at the "PathINI" folder and store the chosen folder back
 * through the setter callback. Collaborators are raw pointers that are not owned; the clock can be
 * replaced.
 */
#include "app/TTestManager.h"

#include "app/FileDialogs.h"
#include "app/IFileManager.h"
#include "app/UnsavedCurvesQuestion.h"
#include "machine/TZPM_Machine.h"
#include "model/ResourceStrings.h"
#include "model/TSeriesManagerExt.h"
#include "platform/Prompts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// Both settings dialogs use this filter; the save dialog also gets kIniSuffix as the default
// suffix.
const char kIniFilter[] = "ini files (*.ini)";
const char kIniSuffix[] = "ini";

// The folder of a chosen file, as "PathINI" keeps it: with its trailing "/".
QString folderOf(const QString& file)
{
    // absolutePath has no trailing separator except at the root. "/data/run.ini" gives "/data" and
    // then "/data/", while "/run.ini" gives "/" unchanged.
    QString folder = QFileInfo(file).absolutePath();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

}  // namespace

// By default the clock is the current local time.
TTestManager::TTestManager(Prompts& prompts, const QString& programFolder)
    : FPrompts(prompts), FClock([] { return QDateTime::currentDateTime(); })
{
    const QString base =
        programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : programFolder;
    // The result is "<base>/settings/". mkpath also creates missing parents and does not fail when
    // the folder already exists.
    FSettingsStoreFolder = QDir(base).filePath(QStringLiteral("settings")) + QLatin1Char('/');
    QDir().mkpath(FSettingsStoreFolder);
}

// The live window is closed while the machine pointer is still set, so its SaveSettings and
// CloseTest run with the link present. The machine itself is not owned and is only forgotten.
TTestManager::~TTestManager()
{
    FTestParameters.clear();
    closeWindow();
    FZPMmachine = nullptr;
}

void TTestManager::setClock(Clock clock)
{
    // An empty function is ignored, so FClock can always be called.
    if (clock)
        FClock = std::move(clock);
}

void TTestManager::setPathINIAccess(std::function<QString()> get,
                                    std::function<void(const QString&)> set)
{
    FGetPathINI = std::move(get);
    FSetPathINI = std::move(set);
}

QString TTestManager::SessionPrefix(TTestType type) const
{
    // Without a table, every type has an empty prefix.
    const TestTypeRow* row = FTestTypes ? FTestTypes->Find(type) : nullptr;
    return row ? row->SessionPrefix : QString();
}

TStatsStandard TTestManager::StatsStandard() const
{
    const TestTypeRow* row = FTestTypes ? FTestTypes->Find(FTestType) : nullptr;
    return row ? row->StatsStandard : TStatsStandard::None;
}

bool TTestManager::WindowAvailable(TTestType type) const
{
    const TestTypeRow* row = FTestTypes ? FTestTypes->Find(type) : nullptr;
    // When a factory is set, any type listed in the table counts, even if its row has no Factory
    // of its own.
    return row && (FFactory || row->HasWindow());
}

void TTestManager::closeWindow()
{
    if (!FTest)
        return;
    // Saves with an empty file name, unlike SaveTestSettings, which passes the chosen file. It
    // then closes the test before the window is destroyed.
    FTest->SaveSettings(QString());
    FTest->CloseTest();
    FTest.reset();
}

bool TTestManager::setTestType(TTestType v)
{
    // Switching deletes every curve: never while the machine records one.
    if (FZPMmachine && FZPMmachine->MachineStatus() == 1)
        return false;
    // The curves go before the new window is made: never for a type that has none.
    const bool makesWindow = WindowAvailable(v);
    if (!makesWindow && FSeries && FSeries->SeriesCount() > 0)
        return false;
    // The unsaved-curves question is asked only when a file manager is set. Declining returns
    // before any state has changed.
    if (FFiles && !UnsavedFoundDia(FPrompts, FFiles->CountUnsaved(), FFiles->NotAutoSaved()))
        return false;

    // Every refusal has already been checked; from here on the switch always completes and returns
    // true.
    FTestType = v;
    if (FTest) {
        closeWindow();
        // The scan lines are reset only when a window existed.
        if (FSeries)
            FSeries->SetScanLines(0);
    }
    if (FFiles)
        FFiles->DeleteAllSeries();

    FSessionId = SessionPrefix(v);
    FTestTypeStr.clear();
    // The factory takes precedence over the table. closeWindow has already reset FTest, so FTest
    // stays empty unless a window is made here.
    if (makesWindow)
        FTest.reset(FFactory ? FFactory(v) : FTestTypes->CreateWindow(v, FServices));
    if (FTest) {
        // The window docks (and loads its default settings) before it gets the machine link.
        FTest->SetSettingStoreFolder(FSettingsStoreFolder);
        FTest->DockTo(FtoDockSite);
        FTest->SetChart(FParentChart);
        FTest->GetParametersList(FTestParameters);
        FTest->setZPMmachine(FZPMmachine);
        FTestTypeStr = FTest->GetTestType();
        // The session id becomes the prefix plus two-digit year, month and day, an underscore,
        // then hour and minute.
        FSessionId += FClock().toString(QStringLiteral("yyMMdd_HHmm"));
        // Only switches that produce a window count; a factory that returns none leads to the else
        // branch.
        ++FSessionNumber;
    } else {
        FSessionId.clear();
    }

    // The callback also fires when the switch left no window.
    if (OnChangeTestType)
        OnChangeTestType(this);
    return true;
}

void TTestManager::Reload(const QString& lang)
{
    FLang = lang;
    // The language is stored even when there is no window to reload.
    if (FTest)
        FTest->Reload();
}

void TTestManager::StartTest()
{
    if (FTest)
        FTest->StartTest();
}

void TTestManager::StopTheTest()
{
    if (FTest)
        FTest->StopTest();
}

void TTestManager::PrintTheReport()
{
    if (FTest)
        FTest->PrintReport();
}

void TTestManager::UpdateTestSeq()
{
    if (FTest)
        FTest->UpdateTestSeq();
}

int TTestManager::UpdateProgressBar()
{
    return FTest ? FTest->getProgressBarValue() : 0;
}

QString TTestManager::getCurrentSpeed()
{
    return FTest ? FTest->getCurrentSpeed() : QString();
}

QString TTestManager::getCyclesNo()
{
    return FTest ? FTest->getCycleNo() : QString();
}

QString TTestManager::getLatestTimeValue()
{
    return FTest ? FTest->getSeconds() : QString();
}

QString TTestManager::getParametersString()
{
    return FTest ? FTest->GetParametersString() : QStringLiteral("---");
}

QString TTestManager::GetProfileName()
{
    // For example, a profile "Default" gives "[Default]".
    return FTest ? QLatin1Char('[') + FTest->GetProfileName() + QLatin1Char(']')
                 : QStringLiteral("[----]");
}

TProjectSettings TTestManager::GetProjectParameters(const TProjectSettings& current)
{
    // Without a window, the caller's own record comes back unchanged.
    return FTest ? FTest->GetProjectParameters() : current;
}

bool TTestManager::SampleSizeFormat(int& precision, QString& unit)
{
    // precision and unit are left untouched when there is no window.
    return FTest && FTest->SampleSizeFormat(precision, unit);
}

QString TTestManager::GetStatsString(TLineSeriesEXT* series, QString& text)
{
    return FTest ? FTest->getStatsString(series, text) : text;
}

void TTestManager::RedrawChart1()
{
    // The three chart-related forwarders need both a window and a chart.
    if (FTest && FParentChart)
        FTest->RedrawChart();
}

void TTestManager::SetProjectParameters(const TProjectSettings& settings)
{
    if (FTest && FParentChart)
        FTest->SetProjectParameters(settings);
}

void TTestManager::SetTestingParameters(const TTestSettings& settings)
{
    if (FTest && FParentChart)
        FTest->SetTestingParameters(settings);
}

void TTestManager::LoadTestSettings()
{
    if (!FTest || !FDialogs)
        return;
    const QString folder = FGetPathINI ? FGetPathINI() : QString();
    const QString file = FDialogs->getOpenFileName(
        QCoreApplication::translate("TTestManager", "Load setting from *.ini file"), folder, QString::fromLatin1(kIniFilter));
    // An empty name means the dialog was cancelled; PathINI is then left alone.
    if (file.isEmpty())
        return;
    // The folder is remembered before the window loads the file.
    if (FSetPathINI)
        FSetPathINI(folderOf(file));
    FTest->LoadSettings(file);
}

void TTestManager::SaveTestSettings()
{
    if (!FTest || !FDialogs)
        return;
    const QString folder = FGetPathINI ? FGetPathINI() : QString();
    // The proposed name is the window's type name, a space, then day-month-year with dashes.
    const QString name = FTest->GetTestType() + QLatin1Char(' ')
                         + FClock().date().toString(QStringLiteral("dd-MM-yyyy"));
    // With no PathINI, the bare name goes to the dialog and its default folder applies.
    const QString proposed = folder.isEmpty() ? name : QDir(folder).filePath(name);
    const QString file = FDialogs->getSaveFileName(QCoreApplication::translate("TTestManager", "Save your setting to *.ini file"),
                                                   proposed, QString::fromLatin1(kIniFilter),
                                                   QString::fromLatin1(kIniSuffix));
    if (file.isEmpty())
        return;
    if (FSetPathINI)
        FSetPathINI(folderOf(file));
    // The overwrite question is asked only for an existing file, and any answer but Yes cancels.
    // The folder has already been remembered by then.
    if (QFileInfo::exists(file)
        && FPrompts.ask(rsWarning(), QCoreApplication::translate("TTestManager", "overwrite selected file?"),
                        int(PromptButton::Yes) | int(PromptButton::No), PromptIcon::Warning)
               != PromptButton::Yes)
        return;
    FTest->SaveSettings(file);
}
