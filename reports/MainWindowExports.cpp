#include "reports/MainWindowExports.h"

#include "app/TMainCommands.h"
#include "app/Tmain.h"
#include "reports/CurvesExportCommand.h"
#include "reports/TStatsFileWriter.h"

#include <QCoreApplication>

std::unique_ptr<IStatsFileWriter> MakeStatsFileWriter(Tmain& window)
{
    return std::make_unique<TStatsFileWriter>(*window.SeriesManager(), *window.SoftwareOptions());
}

void InstallCurvesExport(Tmain& window)
{
    TMainCommands* commands = window.Commands();
    auto command = std::make_shared<CurvesExportCommand>(*window.SeriesManager(),
                                                         *window.SoftwareOptions(), window.prompts());
    // The window's chooser as it is when the command runs (tests replace it).
    command->ChooseFile = [commands](const QString& filter, const QString& proposed) {
        if (!commands->ChooseSaveFile)
            return QString();
        return commands->ChooseSaveFile(
            QCoreApplication::translate("MainWindowExports", "Export to Excel"), proposed, filter,
            QStringLiteral("xlsx"));
    };
    TTestManager* tests = window.TestManager();
    command->SessionId = [tests] { return tests ? tests->SessionId() : QString(); };
    commands->ExportToExcel = [command] { command->ExportCurvesDia(); };
    window.UpdateCommandAvailability();
}
