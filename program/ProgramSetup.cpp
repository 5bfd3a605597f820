#include "program/ProgramSetup.h"

#include "app/TFrmOptions.h"
#include "reports/MainWindowExports.h"
#include "reports/ModulusEvaluationCommand.h"
#include "reports/ReportWindowSetup.h"
#include "reports/TfrmReport.h"
#include "testtypes/TestTypes.h"

#include <QCoreApplication>

ProgramSetup::ProgramSetup(Tmain::Dependencies deps, const std::function<void(const QString&)>& onStep)
{
    const auto step = [&onStep](const char* text) {
        if (onStep)
            onStep(QCoreApplication::translate("TfrmSplashScreen", text));
    };
    if (deps.testTypes.Rows().empty())
        deps.testTypes = BuildTestTypeTable();
    if (!deps.statsWriter)
        deps.statsWriter = MakeStatsFileWriter;
    // The test windows of the stored test type are made while the main window is built,
    // before the report window exists; they print through it once it does.
    if (!deps.showReport)
        deps.showReport = [this](const QString& style) {
            if (FReportWindow)
                FReportWindow->showForStyle(style);
        };
    FMainWindow = std::make_unique<Tmain>(std::move(deps));
    InstallTextExport(*FMainWindow);
    InstallXlsxReport(*FMainWindow);
    InstallCurvesExport(*FMainWindow);
    InstallModulusEvaluation(*FMainWindow);
    step(QT_TRANSLATE_NOOP("TfrmSplashScreen", "main form created..."));

    FOptionsDialog = new TFrmOptions(FMainWindow->SoftwareOptions(), FMainWindow->MachineLink(), FMainWindow.get());
    FMainWindow->setOptionsDialog(FOptionsDialog);
    step(QT_TRANSLATE_NOOP("TfrmSplashScreen", "options created..."));
    FReportWindow = createReportWindow(*FMainWindow);
    step(QT_TRANSLATE_NOOP("TfrmSplashScreen", "report created..."));
    // The sample editor is made by each test window on its own sample when asked for.
}

// The main window frees the options dialog with its children; the report window goes first.
ProgramSetup::~ProgramSetup()
{
    FReportWindow.reset();
}
