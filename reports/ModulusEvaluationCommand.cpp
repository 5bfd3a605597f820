/*
 * Installs the modulus evaluation command: each run builds a scan window on the given curve and
 * test type, with the main window's curves, logo option and prompts, and shows it modally.
 */
#include "reports/ModulusEvaluationCommand.h"

#include "app/TMainCommands.h"
#include "app/TSoftwareOptions.h"
#include "app/Tmain.h"
#include "platform/Prompts.h"
#include "reports/TScanForm.h"

#include <QCoreApplication>

void InstallModulusEvaluation(Tmain& window)
{
    Tmain* main = &window;
    window.Commands()->OpenModulusEvaluation = [main](TLineSeriesEXT* curve, TTestType type) {
        TScanForm::Context context;
        context.Series = main->SeriesManager();
        TSoftwareOptions* options = main->SoftwareOptions();
        // The logo path is read only when asked for; a window without options gives an empty path.
        context.LogoFile = [options] { return options ? options->UserLogoPath() : QString(); };
        context.Messages = &main->prompts();
        std::unique_ptr<TScanForm> form = TScanForm::create(context, curve, type, main);
        // create answers null for a curve too short to evaluate, so the user is warned and no
        // window opens.
        if (!form) {
            main->prompts().inform(
                QCoreApplication::translate("ModulusEvaluation", "Elastic modulus"),
                QCoreApplication::translate("ModulusEvaluation",
                                            "The curve has too few points to be evaluated."),
                PromptIcon::Warning);
            return;
        }
        form->exec();
    };
    window.UpdateCommandAvailability();
}
