// The program entry: one running copy, the splash with its start-up steps, the main window and
// the options dialog, then the event loop.
//
// Two environment variables serve runs without a machine and the screenshot tool:
//   UTMLAB_OFFLINE=1          start offline without trying the port (the option
//                             "BlockAutoConnect" does the same and is stored)
//   UTMLAB_SCREENSHOT=<png>   show the main window, save a picture of it there, and end
// and three more serve scripts/run.sh (none of them is stored in the options):
//   UTMLAB_PORT=<device>      the machine's port for this run, UTMLAB_BAUD=<n> its baud rate
//   UTMLAB_MACHINE=<label>    said beside the port in the status bar ("simulator")
#include "app/ExitHook.h"
#include "app/QuitSignals.h"
#include "app/SingleInstance.h"
#include "app/TfrmSplashScreen.h"
#include "machine/EmergencyStop.h"
#include "platform/widgets/WidgetPrompts.h"
#include "program/ProgramSetup.h"

#include <QApplication>
#include <QTimer>

#include <clocale>
#include <cstdio>

namespace {

bool envFlag(const char* name)
{
    const QByteArray v = qgetenv(name);
    return !v.isEmpty() && v != "0";
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Qt has set the C library's number format from the environment; under a "," locale the
    // file readers and writers would then read and write numbers wrongly.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName(QStringLiteral("utmlab"));
    QApplication::setApplicationDisplayName(QStringLiteral("Materials Testing"));

    // A crash or an exit from inside a library while the machine moves still stops it (only
    // the stop: nothing is saved from a crash).
    EmergencyStop::install();

    WidgetPrompts prompts;
    SingleInstance instance;
    if (!instance.acquireOrReport(prompts))
        return 1;

    auto splash = std::make_unique<TfrmSplashScreen>();
    splash->showCentred();
    splash->addMsq(QCoreApplication::translate("TfrmSplashScreen", "Start..."));

    Tmain::Dependencies deps;
    deps.blockAutoConnect = envFlag("UTMLAB_OFFLINE");
    deps.port = qEnvironmentVariable("UTMLAB_PORT");
    deps.baud = qEnvironmentVariableIntValue("UTMLAB_BAUD");
    deps.machineLabel = qEnvironmentVariable("UTMLAB_MACHINE");
    ProgramSetup program(std::move(deps), [&splash](const QString& step) { splash->addMsq(step); });
    Tmain& mainWindow = program.MainWindow();
    splash->addMsq(QCoreApplication::translate("TfrmSplashScreen", "run app..."));

    splash.reset();
    mainWindow.show();
    // A shutdown, Ctrl-C or the terminal closed stops a running test and keeps its curve,
    // without questions, from whatever box or dialog is open; the event loops then end.
    QuitSignals quitSignals([&mainWindow](int) {
        mainWindow.QuitWithoutQuestions();
        QCoreApplication::exit(0);
    });
    // Qt ends the program through exit() when it loses its display: a running test is stopped
    // and its curve kept all the same. Made after the set-up, so it runs before the emergency
    // stop's exit handler and before the destructors of what the set-up made.
    ExitHook keepAtExit([&mainWindow] { mainWindow.KeepRunningTestAtExit(); });

    const QString screenshot = qEnvironmentVariable("UTMLAB_SCREENSHOT");
    if (!screenshot.isEmpty()) {
        // Two refreshes, so that the caption, indicators and panels carry live values.
        QTimer::singleShot(700, &mainWindow, [&mainWindow, screenshot] {
            const bool saved = mainWindow.grab().save(screenshot, "PNG");
            std::fprintf(saved ? stdout : stderr, "%s %s\n", saved ? "Saved" : "Could not save",
                         qPrintable(screenshot));
            QApplication::exit(saved ? 0 : 2);
        });
    }
    return app.exec();
}
