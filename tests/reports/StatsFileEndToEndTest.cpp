// The statistics file after a real test: the program's main window with the tensile window
// against the simulated machine streaming a measured S355 curve; the end of the test saves
// the curves and, with "SHRTXLS" 1, writes <session>_Stats.xlsx through the writer the
// program hands the window.
#include "ExportFixture.h"

#include "app/Localizer.h"
#include "app/Tmain.h"
#include "machine/IPortChooser.h"
#include "reports/MainWindowExports.h"
#include "testtypes/TestWindowHarness.h"
#include "testtypes/common/TestWindowContext.h"
#include "ui_Tmain.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>

namespace {

// Refuses every port choice and leaves both arguments unchanged.
class RefusingPortChooser : public IPortChooser {
public:
    bool choose(QString&, qint32&) override { return false; }
};

// Builds a test window on the main window's series manager, options and prompts. The language
// comes from the test manager, and is "EN" when there is none.
ITest* programTestWindow(TTestType type, Tmain& window)
{
    TestWindowContext context;
    context.Series = window.SeriesManager();
    context.Options = window.SoftwareOptions();
    context.Messages = &window.prompts();
    TTestManager* manager = window.TestManager();
    context.Lang = [manager] { return manager ? manager->Lang() : QStringLiteral("EN"); };
    return CreateTestWindow(type, context);
}

// Writes options/options.json, creating the folder first. The root key "Options" holds an array of
// one object with every key and value. If the file cannot be opened, the ASSERT returns from this
// function and the test fails.
void writeOptions(const QString& folder, const std::vector<std::pair<const char*, QString>>& values)
{
    QJsonObject keys;
    for (const auto& [key, value] : values)
        keys.insert(QString::fromLatin1(key), value);
    QDir().mkpath(folder + QStringLiteral("/options"));
    QFile file(folder + QStringLiteral("/options/options.json"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    QJsonObject root;
    root.insert(QStringLiteral("Options"), QJsonArray{keys});
    file.write(QJsonDocument(root).toJson());
}

TEST(StatsFileEndToEnd, ATestThroughTheMainWindowLeavesTheSessionsStatisticsWorkbook)
{
    // An empty path means the data file was not found, so the test stops here.
    const QString csv = testDataPath(QStringLiteral("tensile-s355/Zx1.csv"));
    ASSERT_FALSE(csv.isEmpty()) << "measured curves missing from tests/data";
    QTemporaryDir folder, saves;
    SimulatorOptions simOptions;
    simOptions.csvPath = csv;
    simOptions.rate = 5000;
    simOptions.gaugeLength = kS355GaugeLengthMm;
    SimulatorThread sim(simOptions);
    ASSERT_TRUE(sim.start()) << qPrintable(sim.errorString());
    // COM is the simulator's slave port. AUTOSAVE_FOLDER sends the saved files, and with SHRTXLS 1
    // the statistics workbook, to the second temporary folder.
    writeOptions(folder.path(), {{"COM", sim.slavePath()},
                                 {"BAUD", QStringLiteral("1562500")},
                                 {"TESTTYPE", QStringLiteral("0")},
                                 {"AUTOSAVE", QStringLiteral("True")},
                                 {"AUTOSAVE_FOLDER", saves.path()},
                                 {"SAVE_MODE", QStringLiteral("0")},
                                 {"SHRTXLS", QStringLiteral("1")},
                                 {"StatsFileFmt", QStringLiteral("0")},
                                 {"PROMPT", QStringLiteral("False")},
                                 {"StopDia", QStringLiteral("False")},
                                 {"AHWRETURN", QStringLiteral("True")},
                                 {"MaxCurvesCount", QStringLiteral("0")},
                                 {"BlockStartIfNotInStartPos", QStringLiteral("False")},
                                 {"PathINI", folder.path()}});

    ScriptedPrompts prompts;
    RefusingPortChooser chooser;
    Localizer localizer(folder.path() + QStringLiteral("/lang"));
    Tmain::Dependencies deps;
    deps.programFolder = folder.path();
    deps.prompts = &prompts;
    deps.portChooser = &chooser;
    deps.localizer = &localizer;
    deps.testWindowFactoryWithWindow = programTestWindow;
    deps.statsWriter = MakeStatsFileWriter;
    {
        // The window lives in this block so that it is destroyed before the simulator is stopped
        // at 550.
        Tmain window(std::move(deps));
        TZPM_Machine& link = *window.MachineLink();
        auto* w = dynamic_cast<TTensileTestForm*>(window.TestManager()->Test());
        ASSERT_NE(w, nullptr);
        setUpS355TensileTest(*w, 120.5, QStringLiteral("Zx1"));
        // Starting is only attempted once the link has reported firmware and the machine is idle.
        ASSERT_TRUE(spinUntil(
            [&] { return !link.Firmware().isEmpty() && link.MachineStatus() == TZPM_Machine::StatusIdle; },
            TestWindowHarness::LongWait));

        window.ui()->actionStart->trigger();
        // The workbook name is the session id followed by "_Stats.xlsx", in the autosave folder.
        const QString stats = QDir(saves.path()).filePath(window.TestManager()->SessionId() +
                                                          QStringLiteral("_Stats.xlsx"));
        // The test waits for both conditions: the window has closed its data gate, and the
        // workbook exists. On timeout, the files present are listed.
        ASSERT_TRUE(spinUntil([&] { return !w->DataGateOpen() && QFile::exists(stats); },
                              TestWindowHarness::LongWait))
            << "files: " << QDir(saves.path()).entryList(QDir::Files).join(u' ').toStdString();
        // Any prompt shown during the run fails the test, and the first message text is printed.
        EXPECT_TRUE(prompts.messages.empty())
            << (prompts.messages.empty() ? std::string() : prompts.messages.front().text.toStdString());

        const QJsonObject book = readWorkbook(stats);
        // The session's single test must give exactly one sheet.
        ASSERT_EQ(sheetsOf(book).size(), 1) << QJsonDocument(book).toJson().toStdString();
        const QJsonObject sheet = sheetsOf(book).at(0).toObject();
        const TLineSeriesEXT& curve = *window.SeriesManager()->LastExtSeries();
        // Row 2 describes the last curve. B2 holds its name and C2 its maximum force, and G2's "t"
        // field is expected to be "d".
        EXPECT_EQ(cellOf(sheet, "B2").value(QStringLiteral("v")).toString(), curve.SeriesName());
        EXPECT_DOUBLE_EQ(cellOf(sheet, "C2").value(QStringLiteral("v")).toDouble(), curve.GetFmaxPoint().Force);
        EXPECT_EQ(cellOf(sheet, "G2").value(QStringLiteral("t")).toString(), QStringLiteral("d"));
    }
    sim.stop();
    ResetUnitCaptions();
}

}  // namespace
