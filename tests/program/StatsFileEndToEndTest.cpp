// The statistics file after a real test: the program as a user gets it (the program set-up
// hands the main window the statistics writer), the tensile window and the simulated machine
// streaming a measured S355 curve. With "SHRTXLS" 1 the end of the test writes
// <session>_Stats.xlsx beside the automatic save.
#include "reports/ExportFixture.h"

#include "ProgramHarness.h"
#include "ui_Tmain.h"

#include <QTest>
#include <QDir>

namespace {

TEST(StatsFileEndToEnd, ATestThroughTheMainWindowLeavesTheSessionsStatisticsWorkbook)
{
    SimulatorOptions simulator;
    simulator.csvPath = testDataPath(QStringLiteral("tensile-s355/Zx1.csv"));
    ASSERT_FALSE(simulator.csvPath.isEmpty()) << "measured curves missing from tests/data";
    simulator.rate = 5000;
    simulator.gaugeLength = kS355GaugeLengthMm;

    ProgramHarness program;
    QTemporaryDir saves;
    std::map<QString, QString> keys = program.options();
    keys[QStringLiteral("AUTOSAVE")] = QStringLiteral("True");
    keys[QStringLiteral("AUTOSAVE_FOLDER")] = saves.path();
    keys[QStringLiteral("SHRTXLS")] = QStringLiteral("1");
    keys[QStringLiteral("StatsFileFmt")] = QStringLiteral("0");
    ASSERT_TRUE(program.connect(simulator, keys));
    auto* w = dynamic_cast<TTensileTestForm*>(program.testWindow());
    ASSERT_NE(w, nullptr);
    setUpS355TensileTest(*w, 120.5, QStringLiteral("Zx1"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return program.link().MachineStatus() == TZPM_Machine::StatusIdle; },
                          ProgramHarness::LongWait));

    program.window().ui()->actionStart->trigger();
    const QString stats =
        QDir(saves.path()).filePath(program.manager().SessionId() + QStringLiteral("_Stats.xlsx"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w->DataGateOpen() && QFile::exists(stats); },
                          ProgramHarness::LongWait))
        << "files: " << QDir(saves.path()).entryList(QDir::Files).join(u' ').toStdString();
    EXPECT_TRUE(program.prompts.messages.empty())
        << (program.prompts.messages.empty() ? std::string()
                                             : program.prompts.messages.front().text.toStdString());

    const QJsonObject book = readWorkbook(stats);
    ASSERT_EQ(sheetsOf(book).size(), 1) << QJsonDocument(book).toJson().toStdString();
    const QJsonObject sheet = sheetsOf(book).at(0).toObject();
    const TLineSeriesEXT& curve = *program.series().LastExtSeries();
    EXPECT_EQ(sheet.value(QStringLiteral("name")).toString(), QStringLiteral("Stats"));
    EXPECT_EQ(cellOf(sheet, "B2").value(QStringLiteral("v")).toString(), curve.SeriesName());
    EXPECT_DOUBLE_EQ(cellOf(sheet, "C2").value(QStringLiteral("v")).toDouble(), curve.GetFmaxPoint().Force);
    EXPECT_EQ(cellOf(sheet, "G2").value(QStringLiteral("t")).toString(), QStringLiteral("d"));
}

}  // namespace
