// The friction window on a machine link without a machine behind it: the nominal load from
// the sled weight, progress, the settings file, the start and its refusals, the results text
// of the selected curve in the scan window, the normal force of loaded curves, and a units
// switch.
#include "files/TestDataFiles.h"
#include "machine/TZPM_Machine.h"
#include "model/TInfoCenter.h"
#include "model/TLineSeriesEXT.h"
#include "model/TSample.h"
#include "model/TSeriesManagerExt.h"
#include "model/TZTestingSettings.h"
#include "model/TextUtils.h"
#include "model/calculators/TFrictionClc.h"
#include "platform/IniFile.h"
#include "platform/widgets/NumberEdit.h"
#include "support/FrictionCurves.h"
#include "support/ScopedLocale.h"
#include "testtypes/WindowFixture.h"
#include "testtypes/friction/TFrTestForm.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

namespace {

class FrictionWindow : public ::testing::Test, public WindowFixture<TFrTestForm> {
protected:
    FrictionWindow() : WindowFixture(kFrictionTest) {}
    TFrTestForm& w() { return *window; }
    QStringList memo() const { return window->Memo1->toPlainText().split(QLatin1Char('\n')); }
    // The synthetic curve, added as a file's curve would be.
    TLineSeriesEXT* addStepCurve(double normalForce)
    {
        series.AddSeries(frictionStepCurve(normalForce), false);
        return series.LastExtSeries();
    }
};

TEST_F(FrictionWindow, CalcTurnsTheSledWeightIntoTheNominalLoadOfEveryCurve)
{
    TLineSeriesEXT* curve = addStepCurve(3);
    for (const auto& [unit, weight, load, text] : std::vector<std::tuple<int, QString, double, QString>>{
             {0, "200", 1.96, "1.9600"}, {1, "1", 4.44822, "4.44822"}, {0, "0", 0.0, "0.0000"}}) {
        SCOPED_TRACE(weight.toStdString());
        w().CBLoadUnits->setCurrentIndex(unit);
        w().FILoadInput->setText(weight);
        w().AdvGlowButton1->click();
        EXPECT_EQ(w().FINomLoad->text(), text);
        EXPECT_DOUBLE_EQ(curve->InfoCenter()->TestingSettings()->Hardness(), load);
    }
    // A normal force of 0 gives coefficients of 0, never a division by it.
    EXPECT_EQ(curve->FrictionCals()->COFFDynamic(), 0.0);

    // A unit the list does not hold changes nothing; neither does a weight that is no
    // acceptable number (it is refused and said).
    w().FINomLoad->setText("2");
    w().CBLoadUnits->setCurrentIndex(-1);
    w().FILoadInput->setText("200");
    w().AdvGlowButton1->click();
    EXPECT_EQ(w().FINomLoad->text(), "2");
    w().CBLoadUnits->setCurrentIndex(0);
    for (const QString& bad : {QStringLiteral("-5"), QString()}) {
        prompts.messages.clear();
        w().FILoadInput->setText(bad);
        w().AdvGlowButton1->click();
        EXPECT_EQ(w().FINomLoad->text(), "2") << bad.toStdString();
        ASSERT_EQ(prompts.messages.size(), 1u) << bad.toStdString();
        EXPECT_TRUE(prompts.messages[0].text.contains("Sled Weight"));
        EXPECT_EQ(w().FILoadInput->text(), "200");
    }
}

TEST_F(FrictionWindow, ProgressFollowsTheWayWithItsSign)
{
    for (const auto& [way, position, progress] :
         std::vector<std::tuple<QString, double, int>>{{"15", 7.5, 50}, {"15", -7.5, -50}, {"0", 7.5, 0}}) {
        w().FIWay->setText(way);
        link.setCurrentPosition(position);
        EXPECT_EQ(w().getProgressBarValue(), progress) << position;
    }
    w().CloseTest();
    EXPECT_EQ(w().getProgressBarValue(), 0);
}

TEST_F(FrictionWindow, DefaultsWithoutASettingsFileAndEveryKeyBackFromItsFile)
{
    EXPECT_EQ(w().FISpeed->text(), "100");
    EXPECT_EQ(w().FIFl->text(), "100");
    EXPECT_EQ(w().FIF0->text(), "0");
    EXPECT_EQ(w().FIWay->text(), "15");
    EXPECT_EQ(w().FIDelta->text(), "10");
    EXPECT_EQ(w().FIL->text(), "63");
    EXPECT_EQ(w().FIW->text(), "63");
    EXPECT_EQ(w().FILoadInput->text(), "200");
    EXPECT_EQ(w().FINomLoad->text(), "2");
    EXPECT_EQ(w().FIX1->text(), "0");
    EXPECT_EQ(w().FIX2->text(), "10");
    EXPECT_EQ(w().CBLoadUnits->currentIndex(), 0);
    EXPECT_EQ(w().EMethod->text(), "DIN 53 375");
    EXPECT_EQ(w().ProfileName(), "Default");
    EXPECT_EQ(w().CBLeft->itemText(2), "[COFF]");
    EXPECT_EQ(w().TestSample()->Length(), 63);
    EXPECT_EQ(w().TestSample()->Width(), 63);

    // Every key of the window, each with a value of its own.
    const std::vector<std::tuple<QString, QString, QLineEdit*, QString>> keys{
        {"TEST", "SPEED", w().FISpeed, "50"},      {"TEST", "FORCE", w().FIFl, "400"},
        {"TEST", "F0", w().FIF0, "0.5"},           {"TEST", "WAY", w().FIWay, "40"},
        {"TEST", "DELTA", w().FIDelta, "3"},       {"SAMPLE", "L", w().FIL, "70"},
        {"SAMPLE", "W", w().FIW, "30.5"},          {"SAMPLE", "SW", w().FILoadInput, "150"},
        {"SAMPLE", "F0", w().FINomLoad, "1.9600"}, {"SAMPLE", "X1", w().FIX1, "5"},
        {"SAMPLE", "X2", w().FIX2, "20"},          {"PROJECT", "PARTNO", w().EPartNo, "Foil"},
        {"PROJECT", "ORDERNO", w().EOrderNo, "O-7"}, {"PROJECT", "METHOD", w().EMethod, "ISO 8295"},
        {"PROJECT", "TESTER", w().ETester, "Ann"}, {"PROJECT", "CUSTOMER", w().ECustomer, "ACME"}};
    for (const auto& [section, key, edit, value] : keys)
        edit->setText(value);
    w().CBLoadUnits->setCurrentIndex(1);
    const QString path = dir.filePath("Foil.ini");
    w().SaveSettings(path);

    const IniFile ini(path);
    for (const auto& [section, key, edit, value] : keys)
        EXPECT_EQ(ini.ReadString(section, key, "<none>"), value) << key.toStdString();
    EXPECT_EQ(ini.ReadString("PROJECT", "UNITS", ""), "1");
    EXPECT_EQ(ini.ReadString("SAMPLE", "DIGITS_M", "<none>"), "<none>");  // read only
    EXPECT_EQ(ini.ReadSection("SAMPLE"), (QStringList{"L", "W", "SW", "F0", "X1", "X2"}));
    EXPECT_EQ(ini.ReadSection("TEST"), (QStringList{"PROFILE", "SPEED", "FORCE", "F0", "WAY", "DELTA"}));

    WindowFixture<TFrTestForm> again(kFrictionTest);
    again.window->LoadSettings(path);
    for (const auto& [section, key, edit, value] : keys) {
        const QLineEdit* back = again.window->findChild<QLineEdit*>(edit->objectName());
        ASSERT_NE(back, nullptr);
        // Window numbers come back as the system writes them.
        if (qobject_cast<const NumberEdit*>(back) && section == "SAMPLE")
            EXPECT_DOUBLE_EQ(TextToFloat(back->text()), TextToFloat(value)) << key.toStdString();
        else
            EXPECT_EQ(back->text(), value) << key.toStdString();
    }
    EXPECT_EQ(again.window->CBLoadUnits->currentIndex(), 1);
    EXPECT_EQ(again.window->ProfileName(), "Foil");
    EXPECT_EQ(again.window->TestSample()->Length(), 70);
    EXPECT_EQ(again.window->TestSample()->Width(), 30.5);
}

// Numbers with either decimal separator read as themselves; a garbled value, one out of its
// range or a unit index beyond the list reads as its default.
TEST_F(FrictionWindow, AHandWrittenSettingsFileReadsTolerantlyAndFallsBackOnGarbage)
{
    const QString path = dir.filePath("hand.ini");
    {
        IniFile ini(path);
        ini.WriteString("TEST", "F0", "1,2,3x");
        ini.WriteString("SAMPLE", "F0", "F0=2;;");
        ini.WriteString("SAMPLE", "L", "12,5");
        ini.WriteString("SAMPLE", "W", "-4");
        ini.WriteString("SAMPLE", "X1", "2.5");
        ini.WriteString("PROJECT", "UNITS", "7");
        ASSERT_TRUE(ini.UpdateFile());
    }
    w().LoadSettings(path);
    EXPECT_EQ(w().FIF0->text(), "0");
    EXPECT_EQ(w().FINomLoad->text(), "2");
    EXPECT_EQ(w().FIL->text(), "12.5");
    EXPECT_EQ(w().FIW->text(), "63");
    EXPECT_EQ(w().FIX1->text(), "2.5");
    EXPECT_EQ(w().CBLoadUnits->currentIndex(), 0);
    EXPECT_EQ(w().TestSample()->Length(), 12.5);
    {
        const ScopedLocale comma{QLocale(QLocale::German)};
        w().LoadSettings(path);
        EXPECT_EQ(w().FIL->text(), "12,5");
    }
}

// A length typed after the settings were loaded is what the file keeps and what the next
// test's curve gets.
TEST_F(FrictionWindow, TypedSizesAreKeptOnSaveAndGoIntoTheCurve)
{
    EXPECT_EQ(type(w().FIL, "70"), QString());
    EXPECT_EQ(type(w().FIW, "25"), QString());
    w().SaveSettings(QString());
    const IniFile ini(w().DefaultSettingsFile());
    EXPECT_EQ(ini.ReadString("SAMPLE", "L", ""), "70");
    EXPECT_EQ(ini.ReadString("SAMPLE", "W", ""), "25");

    EXPECT_EQ(type(w().FIL, "80"), QString());
    w().StartTest();
    ASSERT_EQ(series.SeriesCount(), 1);
    EXPECT_EQ(series.LastExtSeries()->SampleSizesMetric().Length, 80);
    EXPECT_EQ(series.LastExtSeries()->SampleSizesMetric().Width, 25);
    // Typed and not confirmed yet (the program closing meanwhile): kept as well, while a text
    // that is no number never replaces the last good one.
    w().FIL->setFocus();
    w().FIL->selectAll();
    QTest::keyClicks(w().FIL, "75");
    ASSERT_EQ(w().FIL->text(), "75");
    w().SaveSettings(QString());
    EXPECT_EQ(IniFile(w().DefaultSettingsFile()).ReadString("SAMPLE", "L", ""), "75");
    QTest::keyClick(w().FIL, Qt::Key_Return);
    w().FIL->setText("7x");
    w().SaveSettings(QString());
    EXPECT_EQ(IniFile(w().DefaultSettingsFile()).ReadString("SAMPLE", "L", ""), "75");
    // The project record gives the sample as the edits hold it.
    EXPECT_EQ(type(w().FIL, "90"), QString());
    EXPECT_EQ(w().GetProjectParameters().L, 90);
    TProjectSettings project = w().GetProjectParameters();
    project.L = 33;
    w().SetProjectParameters(project);
    EXPECT_EQ(w().FIL->text(), "33");
}

TEST_F(FrictionWindow, StartSendsTheSetPointsThenModeOffThenStartsWithTheNewCurve)
{
    link.setHWTimeStampActive(true);  // a start of the time base is then a command
    w().FINomLoad->setText("4");
    w().FIX1->setText("5");
    w().FIX2->setText("20");
    w().EPartNo->setText("Foil");
    const std::size_t before = queued().size();
    w().StartTest();
    std::vector<QByteArray> sent = queued();
    sent.erase(sent.begin(), sent.begin() + std::ptrdiff_t(before));
    // The time base starts once, with the new curve; the second "@1$" is the link's own,
    // right before its start command.
    EXPECT_EQ(sent, (std::vector<QByteArray>{"J300$", "V100$", "L15$", "F100$", "P0$", "D10$", "@1$", "K0$", "@1$",
                                             "R$", "R$"}));
    ASSERT_EQ(series.SeriesCount(), 1);
    TLineSeriesEXT* curve = series.LastExtSeries();
    EXPECT_EQ(curve->SeriesName(), "Foil(1)");
    EXPECT_EQ(curve->InfoCenter()->TestingSettings()->Hardness(), 4);
    EXPECT_EQ(curve->DrawOptions(), w().DrawOptions());
    EXPECT_TRUE(curve->DrawOptions().FShowFmaxAbs && curve->DrawOptions().FShowFmin);
    EXPECT_TRUE(w().DataGateOpen());
    // The scan window is on the new curve before its first point.
    EXPECT_TRUE(curve->ALimits());
    EXPECT_EQ(curve->x1(), 5);
    EXPECT_EQ(curve->x2(), 25);
    // The end of the test: the window's handler, then the main window's (which saves); the
    // link's own save is left out.
    EXPECT_TRUE(link.EOT_UnitFlag());
    EXPECT_TRUE(link.EOT_MainFlag());
    drain();
    endOfTest();
    EXPECT_FALSE(w().DataGateOpen());
    EXPECT_EQ(saves.saves, 0);
}

// The stop goes out first; the time base stops once it has.
TEST_F(FrictionWindow, StopSendsTheStopThenStopsTheTimeBase)
{
    w().StartTest();
    drain();
    ASSERT_TRUE(link.StopWatch().IsRunning());
    w().StopTest();
    EXPECT_EQ(queued().front(), "H$");
    drain();
    EXPECT_TRUE(written("H$"));
    EXPECT_FALSE(link.StopWatch().IsRunning());
}

TEST_F(FrictionWindow, StartIsRefusedWithTheLengthMessageFirstAndSilentlyUnlessIdle)
{
    const auto refusedWith = [&](const char* why, std::size_t messages) {
        SCOPED_TRACE(why);
        prompts.messages.clear();
        const std::size_t before = link.PriorityQueue().size();
        w().StartTest();
        tick();
        EXPECT_EQ(series.SeriesCount(), 0);
        EXPECT_FALSE(w().TestActive());
        EXPECT_LE(link.PriorityQueue().size(), before);
        EXPECT_EQ(prompts.messages.size(), messages);
    };
    // A length of 0 is named even while the machine could not start anyway.
    for (int status : {TZPM_Machine::StatusIdle, TZPM_Machine::StatusOffline}) {
        link.setMachineStatus(status);
        w().FIL->setText("0.0000");
        refusedWith("length 0", 1);
        EXPECT_EQ(prompts.messages[0].text, "Error! L0 must be >0");
    }
    // A negative length is refused where it is typed and at the start.
    link.setMachineStatus(TZPM_Machine::StatusIdle);
    w().FIL->setText("63");
    EXPECT_FALSE(type(w().FIL, "-1").isEmpty());
    EXPECT_EQ(w().FIL->text(), "63");
    w().FIL->setText("-1");
    refusedWith("length -1", 1);
    EXPECT_EQ(w().FIL->text(), "63");

    for (int status : {TZPM_Machine::StatusRunning, TZPM_Machine::StatusOffline, TZPM_Machine::StatusBusy}) {
        link.setMachineStatus(status);
        refusedWith(QByteArray::number(status).constData(), 0);
    }
}

// The synthetic curve: a static peak of 3 N in the first millimetre, then 2 N of sliding; a
// normal force of 4 N and the scan window 5 .. 25 mm.
TEST_F(FrictionWindow, TheResultsTextShowsTheSelectedCurveInTheScanWindow)
{
    w().FINomLoad->setText("4");
    w().FIX1->setText("5");
    w().FIX2->setText("20");
    addStepCurve(4);
    w().RedrawChart();
    EXPECT_EQ(memo(), (QStringList{"X1, [mm] = 5        X2, [mm] = 25", "Fs max, [N] = 2", "Fd, [N] = 2", "Fn, [N] = 4",
                                   "Static COFF = 0.75", "Dynamic COFF = 0.5", "COFF min = 0.5", "COFF max = 0.5"}));
    EXPECT_EQ(series.ScanX1(), 5);
    EXPECT_EQ(series.ScanX2(), 25);

    // Not refreshed while the machine reports a running test.
    link.setMachineStatus(TZPM_Machine::StatusRunning);
    w().FIX1->setText("0");
    w().RedrawChart();
    EXPECT_EQ(memo()[0], "X1, [mm] = 5        X2, [mm] = 25");
    link.setMachineStatus(TZPM_Machine::StatusIdle);
    w().RedrawChart();
    EXPECT_EQ(memo()[0], "X1, [mm] = 0        X2, [mm] = 20");
}

// The scan window at its edges: switched off, beyond the curve, and on curves of 0 and 1
// point.
TEST_F(FrictionWindow, TheScanWindowAtItsEdges)
{
    w().FINomLoad->setText("4");
    TLineSeriesEXT* step = addStepCurve(4);
    w().FIX1->setText("0");
    w().FIX2->setText("0");
    w().RedrawChart();
    EXPECT_FALSE(step->ALimits());
    EXPECT_EQ(memo()[5], "Dynamic COFF = 0.4954");  // the whole curve, rise included

    // Beyond the curve: from X1 to its last point.
    w().FIX1->setText("20");
    w().FIX2->setText("50");
    w().RedrawChart();
    EXPECT_TRUE(step->ALimits());
    EXPECT_EQ(memo()[0], "X1, [mm] = 20        X2, [mm] = 70");
    EXPECT_EQ(memo()[5], "Dynamic COFF = 0.5");

    for (int points : {0, 1}) {
        SCOPED_TRACE(points);
        auto curve = std::make_unique<TLineSeriesEXT>();
        curve->InfoCenter()->TestingSettings()->setHardness(4);
        if (points)
            curve->Add_FPT(2, 21, 1, 0, 0);
        series.AddSeries(std::move(curve), false);
        w().RedrawChart();
        ASSERT_EQ(memo().size(), 8);
        EXPECT_EQ(memo()[3], "Fn, [N] = 4");
        if (!points) {
            EXPECT_EQ(memo()[5], "Dynamic COFF = 0");
        }
    }
    // Once the curves are gone, so are their results.
    series.DeleteAll();
    w().RedrawChart();
    EXPECT_TRUE(w().Memo1->toPlainText().isEmpty());
}

// A curve read from a file keeps the normal force it was tested with through every refresh,
// and a save writes it back; only the user's change of the nominal load reaches it.
TEST_F(FrictionWindow, ALoadedCurveKeepsItsNormalForceUntilTheUserChangesIt)
{
    const QString file = dir.filePath("three.set");
    {
        auto stored = frictionStepCurve(3);
        const TLineSeriesEXT* curves[] = {stored.get()};
        ASSERT_EQ(TestDataFiles::SaveAsSet(file, curves), QString());
    }
    TestDataFiles::LoadResult loaded = TestDataFiles::LoadFromFile(file);
    ASSERT_TRUE(loaded.ok());
    series.AddSeries(std::move(loaded.Curves.front()), false);
    TLineSeriesEXT* curve = series.LastExtSeries();
    w().FINomLoad->setText("4");
    for (int i = 0; i < 10; ++i)
        w().RedrawChart();
    EXPECT_EQ(curve->InfoCenter()->TestingSettings()->Hardness(), 3);
    EXPECT_EQ(memo()[3], "Fn, [N] = 3");

    const TLineSeriesEXT* again[] = {curve};
    ASSERT_EQ(TestDataFiles::SaveAsSet(file, again), QString());
    TestDataFiles::LoadResult reread = TestDataFiles::LoadFromFile(file);
    ASSERT_TRUE(reread.ok());
    EXPECT_EQ(reread.Curves.front()->InfoCenter()->TestingSettings()->Hardness(), 3);

    // A refused entry changes nothing; a confirmed one every curve.
    type(w().FINomLoad, "abc");
    EXPECT_EQ(curve->InfoCenter()->TestingSettings()->Hardness(), 3);
    EXPECT_EQ(type(w().FINomLoad, "5"), QString());
    EXPECT_EQ(curve->InfoCenter()->TestingSettings()->Hardness(), 5);
    w().RedrawChart();
    EXPECT_EQ(memo()[3], "Fn, [N] = 5");
}

// The nominal load stays in newton with its decimals, the sizes and the scan window in
// millimetres; the set-points switch to the machine's units.
TEST_F(FrictionWindow, AUnitsSwitchKeepsTheNominalLoadTheSampleAndTheScanWindow)
{
    w().FILoadInput->setText("200");
    w().AdvGlowButton1->click();
    ASSERT_EQ(w().FINomLoad->text(), "1.9600");
    w().FIL->setText("63");
    w().FIX2->setText("12.5");
    link.decode("U0");
    ASSERT_TRUE(link.EnglishUnits());
    EXPECT_EQ(w().FINomLoad->text(), "1.9600");
    EXPECT_EQ(w().FINomLoad->Label()->text(), "F0 - Nominal load [N]");
    EXPECT_EQ(w().FIL->text(), "63");
    EXPECT_EQ(w().FIL->Label()->text(), "L0 - Length [mm]");
    EXPECT_EQ(w().FIX2->text(), "12.5");
    EXPECT_FALSE(w().TestSample()->EnglishUnits());
    EXPECT_NE(w().FIFl->Label()->text(), "Maximal Load [N]");
    // A new curve takes the nominal load in newton.
    w().StartTest();
    ASSERT_EQ(series.SeriesCount(), 1);
    EXPECT_DOUBLE_EQ(series.LastExtSeries()->InfoCenter()->TestingSettings()->Hardness(), 1.96);
    EXPECT_EQ(series.LastExtSeries()->SampleSizesMetric().Length, 63);
    w().SaveSettings(QString());
    EXPECT_EQ(IniFile(w().DefaultSettingsFile()).ReadString("SAMPLE", "F0", ""), "1.9600");
}

// The two scan cursors stand at X1 and X1 + X2 where the chart's X axis draws them: on a way
// axis in its unit (inches under imperial units), on a time or strain axis at the values.
TEST(FrictionCursors, TheScanCursorsStandAtTheScanWindowInTheXAxisUnit)
{
    ChartBench b(kFrictionTest);
    TSeriesManagerExt& series = b.series;
    {
        TFrTestForm w(b.context);
        b.attach(w);
        w.FIX1->setText("5");
        w.FIX2->setText("20");
        series.AddSeries(frictionStepCurve(4), false);
        constexpr double inch = 0.0393701;
        struct Case {
            const char* units;  // the machine's units reply
            int bottom;         // Way [mm], Way [mm*], Way [%], Time[sec]
            double x1, x2;
        };
        for (const Case& c : {Case{"U1", 0, 5, 25}, Case{"U1", 3, 5, 25}, Case{"U0", 0, 5 * inch, 25 * inch},
                              Case{"U0", 2, 5, 25}, Case{"U0", 3, 5, 25}}) {
            b.link.decode(c.units);
            w.CBBottom->setCurrentIndex(c.bottom);
            SCOPED_TRACE(w.CBBottom->currentText().toStdString());
            w.RedrawChart();
            EXPECT_NEAR(series.cursorX(0), c.x1, 1e-9);
            EXPECT_NEAR(series.cursorX(1), c.x2, 1e-9);
            // The curves keep the window in millimetres.
            EXPECT_DOUBLE_EQ(series.getExtSeries(0)->x1(), 5);
            EXPECT_DOUBLE_EQ(series.getExtSeries(0)->x2(), 25);
        }
        w.CloseTest();
    }
}

TEST_F(FrictionWindow, SummaryAndTimeTexts)
{
    EXPECT_EQ(w().GetParametersString(), "Friction Test;Fmax: 100 N;Xmax: 15 mm;V: 100 mm/min;");
    EXPECT_EQ(w().GetTestType(), "Friction test");
    EXPECT_EQ(w().getSeconds(), "N/A");
    addStepCurve(4);
    EXPECT_EQ(w().getSeconds(), "30");
    EXPECT_EQ(w().getCycleNo(), "N/A");
    EXPECT_EQ(w().getExitValue(), "N/A");
}

}  // namespace
