// A controller whose firmware text holds a NUL byte, as the simulated machine sends it on a
// pseudo-terminal: the program keeps the text without it, and the .set its automatic save
// writes after a test loads back whole, through the file manager too.
#include "ProgramHarness.h"

#include "app/TFileManager.h"
#include "files/TestDataFiles.h"
#include "files/TestSeriesFixture.h"
#include "model/TInfoCenter.h"
#include "model/TLineSeriesEXT.h"
#include "model/TZTestingSettings.h"
#include "ui_Tmain.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(FirmwareWithNulEndToEnd, ATestSavedOnItsMachineLoadsBackWhole)
{
    ProgramHarness h;
    QTemporaryDir saves;
    SimulatorOptions simulator;
    simulator.csvPath = testDataPath(QStringLiteral("tensile-s355/Zx1.csv"));
    simulator.rate = 5000;
    // The explicit size 11 keeps the embedded NUL; a plain const char* would stop at it.
    simulator.firmware = QByteArray("UTM\0SIM 2.0", 11);
    ASSERT_FALSE(simulator.csvPath.isEmpty());
    auto keys = h.options();
    // Turns on automatic saving into the temporary folder, so the finished test leaves a .set file
    // to read back.
    keys[QStringLiteral("AUTOSAVE")] = QStringLiteral("True");
    keys[QStringLiteral("AUTOSAVE_FOLDER")] = saves.path();
    keys[QStringLiteral("SAVE_MODE")] = QStringLiteral("0");
    ASSERT_TRUE(h.connect(simulator, keys)) << qPrintable(h.sim ? h.sim->errorString() : QString());
    // The firmware is stored with the NUL byte removed, which is the text compared here and below.
    EXPECT_EQ(h.link().Firmware(), QStringLiteral("UTMSIM 2.0"));
    ASSERT_TRUE(h.setUpExample());

    TTestWindowBase* w = h.testWindow();
    h.window().ui()->actionStart->trigger();
    ASSERT_TRUE(w->TestActive());
    // The test counts as over once the main window has handled one end of test, no test is active
    // and the machine is idle.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return h.mainEndOfTest == 1 && !w->TestActive() && h.link().MachineStatus() == TZPM_Machine::StatusIdle; },
        ProgramHarness::LongWait));
    ASSERT_EQ(h.series().SeriesCount(), 1);
    const TLineSeriesEXT& live = *h.series().LastExtSeries();
    EXPECT_EQ(live.InfoCenter()->Machine()->Firmware(), QStringLiteral("UTMSIM 2.0"));

    // The automatic save names its file after the session identifier.
    const QString saved = QDir(saves.path()).filePath(h.manager().SessionId() + QStringLiteral(".set"));
    const TestDataFiles::LoadResult read = TestDataFiles::LoadSetFile(saved);
    ASSERT_TRUE(read.ok()) << read.ErrorMessage.toStdString();
    ASSERT_EQ(read.Curves.size(), 1u);
    // The curve whole: points, sample, settings and texts (the name travels in PartNo).
    const TLineSeriesEXT& loaded = *read.Curves[0];
    testseries::expectSamePoints(live, loaded);
    testseries::expectSameSample(*live.InfoCenter()->Sample(), *loaded.InfoCenter()->Sample());
    // The curve name is copied into PartNo, where the file stores it, so the settings from the
    // file can be compared field by field.
    TZTestingSettings named;
    named.setTestingSettingsInfo(live.InfoCenter()->TestingSettings()->TestingSettingsInfo());
    named.setPartNo(live.SeriesName());
    testseries::expectSameSettings(named, *loaded.InfoCenter()->TestingSettings());
    EXPECT_EQ(loaded.InfoCenter()->Machine()->Firmware(), QStringLiteral("UTMSIM 2.0"));
    EXPECT_EQ(loaded.SeriesName(), live.SeriesName());

    // Loading through the file manager adds a second curve next to the live one.
    h.window().FileManager()->setFileFormatOption(1);
    EXPECT_EQ(h.window().FileManager()->LoadFromFile(saved), TestDataFiles::LoadResult::Outcome::Loaded);
    ASSERT_EQ(h.series().SeriesCount(), 2);
    EXPECT_EQ(h.series().LastExtSeries()->InfoCenter()->Machine()->Firmware(), QStringLiteral("UTMSIM 2.0"));
    // The streamed text is built only when the check fails, which means messages is not empty and
    // front() has an element.
    EXPECT_TRUE(h.prompts.messages.empty()) << h.prompts.messages.front().text.toStdString();
}
