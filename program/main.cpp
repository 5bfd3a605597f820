// The program entry: one running copy, the splash with its start-up steps, the main window and
// the options dialog, then the event loop.
//
// Two environment variables serve runs without a machine and the screenshot tool:
//   UTMLAB_OFFLINE=1          start offline without trying the port (the option
//                             "BlockAutoConnect" does the same and is stored)
//   UTMLAB_SCREENSHOT=<png>   show the main window, save a picture of it there, and end
#include "app/SingleInstance.h"
#include "app/TFrmOptions.h"
#include "app/Tmain.h"
#include "app/TfrmSplashScreen.h"
#include "platform/widgets/WidgetPrompts.h"
#include "testtypes/TestWindowFactory.h"
#include "testtypes/common/TestWindowContext.h"

#include <QApplication>
#include <QTimer>

#include <clocale>
#include <cstdio>

namespace {

// The test windows by type, on the main window's objects. A type without a window yet runs
// without one (curves can still be opened and looked at).
ITest* createTestWindow(TTestType type, Tmain& window)
{
    TestWindowContext context;
    context.Series = window.SeriesManager();
    context.Options = window.SoftwareOptions();
    context.Messages = &window.prompts();
    TTestManager* manager = window.TestManager();
    context.Lang = [manager] { return manager ? manager->Lang() : QStringLiteral("EN"); };
    return CreateTestWindow(type, context);
}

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

    WidgetPrompts prompts;
    SingleInstance instance;
    if (!instance.acquireOrReport(prompts))
        return 1;

    auto splash = std::make_unique<TfrmSplashScreen>();
    splash->showCentred();
    splash->addMsq(QStringLiteral("Start..."));

    Tmain::Dependencies deps;
    deps.testWindowFactoryWithWindow = createTestWindow;
    deps.blockAutoConnect = envFlag("UTMLAB_OFFLINE");
    Tmain mainWindow(std::move(deps));
    splash->addMsq(QStringLiteral("main form created..."));

    auto* options = new TFrmOptions(mainWindow.SoftwareOptions(), mainWindow.MachineLink(), &mainWindow);
    mainWindow.setOptionsDialog(options);
    splash->addMsq(QStringLiteral("options created..."));
    // The sample editor is made by each test window on its own sample when asked for.
    splash->addMsq(QStringLiteral("run app..."));

    splash.reset();
    mainWindow.show();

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
