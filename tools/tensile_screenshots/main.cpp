// tensile-screenshots: pictures of the program's main window with a test window, before and
// after one test, for review.
//
//   tensile-screenshots <out-folder> [--type <type>] [--lang <code>] [curve.csv]
//
// <type> names a test type by its session prefix in lower case without the "_" ("tensile",
// the default; "compression", "en826", ...); types whose window is not built yet are refused.
// The program is built by the program set-up, as the entry builds it, on a throw-away program
// folder (its own options, automatic save off), and connects through a pseudo-terminal to the
// simulated machine streaming a measured S355 curve (default Zx1 of the project's data). The
// test is started with the window's Start command and runs to its end; the return question is
// answered Yes. Writes <type>_before.png (the test window's tab), <type>_after.png (chart
// tab with the curve and the statistics) and <type>_results.png (the test window's last page
// after the test) into the folder; with a language code ("FRA", "DEU") the program runs in
// that language of the build's language files and the names carry the code in lower case
// (<type>_<code>_before.png ...). Exit code 0 on success; 1 with a
// message on any failure or after 120 s; 2 for a wrong command line.
//
// It needs a display: tools/tensile_screenshots/run.sh runs it under Xvfb.
#include "app/Localizer.h"
#include "app/TTestManager.h"
#include "app/Tmain.h"
#include "machine/IPortChooser.h"
#include "machine/TZPM_Machine.h"
#include "model/TLineSeriesEXT.h"
#include "model/TSeriesManagerExt.h"
#include "platform/Prompts.h"
#include "program/ProgramSetup.h"
#include "testtypes/TestTypes.h"
#include "testtypes/common/TTestWindowBase.h"
#include "tools/simulator/SimulatorThread.h"
#include "ui_Tmain.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTemporaryDir>

#include <clocale>
#include <cstdio>
#include <memory>

namespace {

constexpr int kTimeoutMs = 120000;
constexpr double kGaugeLengthMm = 60.0;  // the S355 specimens' original gauge length
constexpr double kAreaMm2 = 120.5;       // 6 x 20 mm flat specimens, as measured

// Nobody sits at the screen: every question is answered Yes and every message is kept, since
// a message in this run means something went wrong.
class AnsweringPrompts : public Prompts {
public:
    PromptButton ask(const QString& title, const QString& text, PromptButtons buttons, PromptIcon) override
    {
        ++questions;
        std::printf("Asked \"%s\": %s -> %s\n", qPrintable(title), qPrintable(text),
                    (buttons & int(PromptButton::Yes)) ? "Yes" : "Ok");
        return (buttons & int(PromptButton::Yes)) ? PromptButton::Yes : PromptButton::Ok;
    }
    void inform(const QString& title, const QString& text, PromptIcon) override
    {
        messages << title + QStringLiteral(": ") + text;
    }
    bool inputText(const QString&, const QString&, QString&) override { return true; }

    int questions = 0;
    QStringList messages;
};

// A port that cannot be opened is a failure here, not a question for a user.
class RefusingPortChooser : public IPortChooser {
public:
    bool choose(QString&, qint32&) override { return false; }
};

// The command-line name of a test type: its session prefix in lower case without the "_".
QString typeArgument(const TestTypeRow& row)
{
    QString name = row.SessionPrefix.toLower();
    if (name.endsWith(QLatin1Char('_')))
        name.chop(1);
    return name;
}

bool writeOptions(const QString& programFolder, const QString& port, TTestType type, QString& error)
{
    QJsonObject keys;
    const std::pair<const char*, QString> values[] = {
        {"COM", port},
        {"BAUD", QStringLiteral("1562500")},
        {"TESTTYPE", QString::number(int(type))},
        {"AUTOSAVE", QStringLiteral("False")},
        {"SAVE_MODE", QStringLiteral("0")},
        {"PROMPT", QStringLiteral("False")},
        {"StopDia", QStringLiteral("False")},
        {"AHWRETURN", QStringLiteral("False")},  // the return is asked and answered Yes
        {"ASOFTRETURN", QStringLiteral("False")},
        {"MaxCurvesCount", QStringLiteral("0")},
        {"BlockStartIfNotInStartPos", QStringLiteral("False")},
        {"PathSeries", programFolder},
        {"PathINI", programFolder},
    };
    for (const auto& [key, value] : values)
        keys.insert(QString::fromLatin1(key), value);
    const QString folder = programFolder + QStringLiteral("/options");
    QDir().mkpath(folder);
    QFile file(folder + QStringLiteral("/options.json"));
    QJsonObject root;
    root.insert(QStringLiteral("Options"), QJsonArray{keys});
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(root).toJson()) < 0) {
        error = QStringLiteral("cannot write ") + file.fileName();
        return false;
    }
    return true;
}

class Run {
public:
    Run(const QString& outFolder, const QString& csv, const TestTypeRow& type, const QString& language)
        : FOut(outFolder), FCsv(csv), FType(type), FName(typeArgument(type)), FLanguage(language.toUpper())
    {
        if (!FLanguage.isEmpty())
            FName += QLatin1Char('_') + FLanguage.toLower();
        FClock.start();
    }

    ~Run()
    {
        // The window and its link go before the machine they talk to.
        FProgram.reset();
        if (FSim)
            FSim->stop();
    }

    int exec()
    {
        const bool ok = run();
        if (!ok)
            std::fprintf(stderr, "tensile-screenshots: %s\n", qPrintable(FError));
        return ok ? 0 : 1;
    }

private:
    bool fail(const QString& error)
    {
        FError = error;
        return false;
    }

    // Runs the event loop until done() or the overall time is up.
    template <class Done> bool spinUntil(Done done, const char* what)
    {
        while (!done()) {
            if (FClock.elapsed() > kTimeoutMs)
                return fail(QStringLiteral("timed out after %1 s waiting for %2")
                                .arg(kTimeoutMs / 1000)
                                .arg(QString::fromLatin1(what)));
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        return true;
    }

    bool spinFor(int ms)
    {
        QElapsedTimer t;
        t.start();
        return spinUntil([&] { return t.elapsed() >= ms; }, "the window to refresh");
    }

    bool noMessages()
    {
        if (FPrompts.messages.isEmpty())
            return true;
        return fail(QStringLiteral("the program reported: ") + FPrompts.messages.join(QStringLiteral(" | ")));
    }

    bool shoot(const QString& name)
    {
        FWindow->raise();
        FWindow->activateWindow();
        FWindow->repaint();
        QCoreApplication::processEvents();
        const QString path = QDir(FOut).filePath(name);
        if (!FWindow->grab().save(path, "PNG"))
            return fail(QStringLiteral("cannot write ") + path);
        std::printf("Saved %s\n", qPrintable(path));
        return true;
    }

    bool run()
    {
        if (!QDir().mkpath(FOut))
            return fail(QStringLiteral("cannot create the folder ") + FOut);
        if (!QFileInfo(FCsv).isFile())
            return fail(QStringLiteral("no curve file ") + FCsv);
        if (!FFolder.isValid())
            return fail(QStringLiteral("no temporary folder: ") + FFolder.errorString());

        SimulatorOptions options;
        options.csvPath = FCsv;
        options.rate = 2000;
        options.gaugeLength = kGaugeLengthMm;
        FSim = std::make_unique<SimulatorThread>(options);
        if (!FSim->start())
            return fail(QStringLiteral("the simulated machine did not start: ") + FSim->errorString());
        QString error;
        if (!writeOptions(FFolder.path(), FSim->slavePath(), FType.Type, error))
            return fail(error);

        Tmain::Dependencies deps;
        deps.programFolder = FFolder.path();
        deps.prompts = &FPrompts;
        deps.portChooser = &FChooser;
        deps.localizer = &FLocalizer;
        FProgram = std::make_unique<ProgramSetup>(std::move(deps));
        FWindow = &FProgram->MainWindow();
        // The language as the About box's menu switches it.
        if (!FLanguage.isEmpty() && !FLocalizer.SwitchTo(FLanguage))
            return fail(QStringLiteral("no language file for \"%1\" in %2").arg(FLanguage, FLocalizer.Folder()));
        TZPM_Machine& link = *FWindow->MachineLink();
        if (!link.USBActive())
            return fail(QStringLiteral("the port ") + FSim->slavePath() + QStringLiteral(" did not open"));
        auto* w = dynamic_cast<TTestWindowBase*>(FWindow->TestManager()->Test());
        if (!w)
            return fail(QStringLiteral("the main window made no window for ") + FName);

        FWindow->resize(1380, 860);
        FWindow->move(0, 0);
        FWindow->show();

        // Each window knows how to set itself up for a measured curve that the simulated machine
        // plays to its end.
        ExampleTest example;
        example.Area = kAreaMm2;
        example.GaugeLength = kGaugeLengthMm;
        example.PartNo = QFileInfo(FCsv).completeBaseName();
        w->SetUpExample(example);

        // The 250 ms refresh asks for the firmware and units: start once they were decoded.
        if (!spinUntil(
                [&] {
                    return !link.Firmware().isEmpty() && !link.EnglishUnits()
                        && link.MachineStatus() == TZPM_Machine::StatusIdle;
                },
                "the machine's first replies"))
            return false;
        FWindow->ui()->PCChart->setCurrentWidget(w);
        if (!spinFor(600) || !noMessages() || !shoot(FName + QStringLiteral("_before.png")))
            return false;

        if (!FWindow->ui()->actionStart->isEnabled())
            return fail(QStringLiteral("Start is not enabled"));
        FWindow->ui()->actionStart->trigger();
        if (!w->TestActive())
            return fail(QStringLiteral("the test did not start"));
        // Whatever steps the window runs (an approach, a hold), its test is over when nothing of
        // it is under way any more and its curve is there.
        if (!spinUntil([&] { return !w->TestActive() && FWindow->SeriesManager()->SeriesCount() == 1; },
                       "the end of the test"))
            return false;
        if (!spinFor(800) || !noMessages())  // the refreshes after the end: results and chart
            return false;

        TLineSeriesEXT* curve = FWindow->SeriesManager()->LastExtSeries();
        if (!curve || curve->PointsCount() == 0)
            return fail(QStringLiteral("the test left no curve"));
        const QString stats = FWindow->ui()->VLE1->toPlainText();
        if (stats.trimmed().isEmpty())
            return fail(QStringLiteral("no results in the statistics box"));
        std::printf("%d points; statistics:\n%s\n", curve->PointsCount(), qPrintable(stats));

        // The chart shows the curve over the whole width; the statistics stay on the left.
        FWindow->ui()->PCChart->setCurrentWidget(FWindow->ui()->tabChart);
        if (!spinFor(400) || !shoot(FName + QStringLiteral("_after.png")))
            return false;
        // The test window's last page after the test, where a window shows its own results.
        FWindow->ui()->PCChart->setCurrentWidget(w);
        w->AdvOfficePager1->setCurrentIndex(w->AdvOfficePager1->count() - 1);
        return spinFor(400) && shoot(FName + QStringLiteral("_results.png"));
    }

    QString FOut;
    QString FCsv;
    TestTypeRow FType;
    QString FName;
    QString FLanguage;
    QString FError;
    QElapsedTimer FClock;
    QTemporaryDir FFolder;
    AnsweringPrompts FPrompts;
    Localizer FLocalizer{QStringLiteral(UTM_LANG_DIR)};
    RefusingPortChooser FChooser;
    std::unique_ptr<SimulatorThread> FSim;
    std::unique_ptr<ProgramSetup> FProgram;
    Tmain* FWindow = nullptr;
};

}  // namespace

int usage(const char* program, const TestTypeTable& types)
{
    QStringList names;
    for (const TestTypeRow& row : types.Rows())
        if (row.HasWindow())
            names << typeArgument(row);
    std::fprintf(stderr,
                 "usage: %s <out-folder> [--type <type>] [--lang <code>] [curve.csv]\n  types with a window: %s\n",
                 program,
                 qPrintable(names.join(QStringLiteral(", "))));
    return 2;
}

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Qt has set the C library's number format from the environment; the readers need "C".
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName(QStringLiteral("utmlab"));

    const TestTypeTable types = BuildTestTypeTable();
    QStringList args = QCoreApplication::arguments().mid(1);
    QString typeName = QStringLiteral("tensile");
    const int typeAt = args.indexOf(QStringLiteral("--type"));
    if (typeAt >= 0) {
        if (typeAt + 1 >= args.size())
            return usage(argv[0], types);
        typeName = args.at(typeAt + 1).toLower();
        args.remove(typeAt, 2);
    }
    QString language;
    const int langAt = args.indexOf(QStringLiteral("--lang"));
    if (langAt >= 0) {
        if (langAt + 1 >= args.size())
            return usage(argv[0], types);
        language = args.at(langAt + 1);
        args.remove(langAt, 2);
    }
    if (args.isEmpty() || args.size() > 2)
        return usage(argv[0], types);
    const TestTypeRow* type = nullptr;
    for (const TestTypeRow& row : types.Rows())
        if (typeArgument(row) == typeName)
            type = &row;
    if (!type || !type->HasWindow()) {
        std::fprintf(stderr, "tensile-screenshots: no test window for \"%s\"\n", qPrintable(typeName));
        return usage(argv[0], types);
    }
    const QString out = QFileInfo(args.at(0)).absoluteFilePath();
    const QString csv = args.size() == 2 ? args.at(1) : QStringLiteral(UTM_TEST_DATA_DIR "/tensile-s355/Zx1.csv");

    // No one-copy lock: the run has a throw-away options folder and the simulator's own port,
    // so it shares nothing with a program of the user's, which it must neither stop nor wait for.
    Run run(out, csv, *type, language);
    return run.exec();
}
