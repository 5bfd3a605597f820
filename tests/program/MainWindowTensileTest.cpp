// The real main window with the tensile window the program makes, on a fake port: Start and
// the end of a test, the start dialog, the statistics file after a test, the window's settings
// files through the main window's dialogs, and the unit system the machine reports.
#include "MainWindowFixture.h"

#include "app/TMainCommands.h"
#include "app/TStartDialog.h"
#include "app/TTestManager.h"
#include "model/TInfoCenter.h"
#include "model/TLineSeriesEXT.h"
#include "model/TSample.h"
#include "model/TSeriesManagerExt.h"
#include "model/TZTestingSettings.h"
#include "model/TextUtils.h"
#include "model/UnitCaptions.h"
#include "model/Units.h"
#include "platform/IniFile.h"
#include "platform/DisplayNumbers.h"
#include "platform/widgets/NumberEdit.h"
#include "support/FakeFileDialogs.h"
#include "testtypes/tensile/TTensileTestForm.h"
#include "ui_Tmain.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QStatusBar>
#include <QTimer>

#include <cmath>

namespace {

class MainWindowTensile : public MainWindowFixture {
protected:
    ~MainWindowTensile() override
    {
        window.reset();
        ResetUnitCaptions();  // the units replies decoded here switch the program-wide record
    }

    // The main window on the stored options below (plus `extra`), with the program's windows.
    void buildTensile(std::initializer_list<std::pair<const char*, const char*>> extra = {})
    {
        QJsonObject keys{{"COM", "/dev/fake0"},   {"TESTTYPE", "0"},  {"AUTOSAVE", "False"},
                         {"AHWRETURN", "True"},   {"PROMPT", "False"}, {"StopDia", "False"},
                         {"PathINI", folder.path()}};
        for (const auto& [k, v] : extra)
            keys.insert(QString::fromLatin1(k), QString::fromLatin1(v));
        writeOptions(keys);
        Tmain::Dependencies deps = dependencies();
        deps.testWindowFactory = nullptr;  // the program's own windows, from its table
        deps.fileDialogs = &fileDialogs;
        window = std::make_unique<Tmain>(std::move(deps));
        window->Commands()->Pause = [](int) {};
        ASSERT_EQ(link().MachineStatus(), TZPM_Machine::StatusIdle);
    }

    TTensileTestForm& tensile() { return *dynamic_cast<TTensileTestForm*>(window->TestManager()->Test()); }
    // One reply line from the machine.
    void receive(const QByteArray& line) { transports.back()->push(line + '\r'); }
    void stream(int records)
    {
        for (int i = 1; i <= records; ++i)
            receive("R" + QByteArray::number(10 * i) + ';' + QByteArray::number(0.1 * i) + '\n');
    }
    void endTest()
    {
        endedAt = written->size();
        receive(QByteArray(1, char(26)));
    }
    // The machine reports the cross-head back: its status, asked after the return left, no
    // longer says running. What waited for the return comes from the event loop.
    void returnArrives()
    {
        const auto polledAfterReturn = [&] {
            const qsizetype at = written->indexOf("E$", endedAt);
            return at >= 0 && written->indexOf("S$A$", at) > at;
        };
        ASSERT_TRUE(QTest::qWaitFor(polledAfterReturn, 10000)) << written->join(' ').toStdString();
        receive("S0\n");
        ASSERT_FALSE(link().Moving());
        QCoreApplication::processEvents();
    }
    void start() { window->ui()->actionStart->trigger(); }
    TSeriesManagerExt& series() { return *window->SeriesManager(); }

    FakeFileDialogs fileDialogs;
    qsizetype endedAt = 0;  // the commands written before the last end of test
};

// A second Start while the test runs changes nothing its end relies on: the comments go to
// the running test's curve, and a short one is still removed.
TEST_F(MainWindowTensile, SecondStartKeepsTheRunningTest)
{
    buildTensile({{"StopDia", "True"}});
    int comments = 0;
    window->Commands()->ShowComments = [&](QString& text) {
        ++comments;
        text = QStringLiteral("necking at the grip");
        return true;
    };

    start();
    ASSERT_EQ(series().SeriesCount(), 1);
    ASSERT_EQ(link().MachineStatus(), TZPM_Machine::StatusRunning);
    stream(3);
    start();
    EXPECT_EQ(series().SeriesCount(), 1);
    stream(6);
    endTest();
    EXPECT_EQ(comments, 0);  // not while the cross-head returns
    returnArrives();
    EXPECT_EQ(comments, 1);
    ASSERT_EQ(series().SeriesCount(), 1);
    EXPECT_EQ(series().getExtSeries(0)->PointsCount(), 9);
    EXPECT_EQ(series().getExtSeries(0)->InfoCenter()->TestingSettings()->Notes(), "necking at the grip");

    start();
    stream(2);
    start();
    endTest();
    returnArrives();
    EXPECT_EQ(series().SeriesCount(), 1);  // the short curve of the second test went
    EXPECT_EQ(comments, 1);
}

// Under imperial units the start dialog shows the sample's sizes in inches with the sample's
// decimals, and a changed size goes back to the sample converted once.
TEST_F(MainWindowTensile, StartDialogShowsTheSamplesOwnUnitAndDecimals)
{
    buildTensile({{"PROMPT", "True"}});
    receive("U0");
    TSample& sample = *tensile().TestSample();
    ASSERT_TRUE(sample.EnglishUnits());
    const double length = sample.MetricLength();

    QString shownLength, unit;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<TStartDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        shownLength = dialog->findChild<NumberEdit*>(QStringLiteral("eL"))->text();
        unit = dialog->findChild<QLabel*>(QStringLiteral("lblUnitL"))->text();
        dialog->findChild<NumberEdit*>(QStringLiteral("eW"))->setText(QStringLiteral("0.5"));
        dialog->findChild<QPushButton*>(QStringLiteral("bOK"))->click();
    });
    start();
    EXPECT_EQ(shownLength, DisplayFixed(length / 25.4, 4));
    EXPECT_EQ(unit, QStringLiteral("inch"));
    EXPECT_DOUBLE_EQ(sample.MetricWidth(), 12.7);
    EXPECT_DOUBLE_EQ(sample.MetricLength(), length);  // untouched: every digit kept
    EXPECT_EQ(series().SeriesCount(), 1);
}

// "SHRTXLS" = 1 while no statistics file can be written: the end of the test says so in the
// status line, once, and no file of that name appears.
TEST_F(MainWindowTensile, MissingStatisticsFileIsSaidInTheStatusLine)
{
    QTemporaryDir saves;
    const QByteArray savesPath = saves.path().toUtf8();
    buildTensile({{"AUTOSAVE", "True"}, {"AUTOSAVE_FOLDER", savesPath.constData()}, {"SAVE_MODE", "0"},
                  {"SHRTXLS", "1"}, {"StatsFileFmt", "0"}});
    QStringList said;
    QObject::connect(window->statusBar(), &QStatusBar::messageChanged, [&](const QString& text) {
        if (!text.isEmpty())
            said << text;
    });
    start();
    stream(8);
    endTest();
    ASSERT_EQ(said.size(), 1);
    EXPECT_TRUE(said[0].contains(QStringLiteral("statistics"))) << said[0].toStdString();
    EXPECT_TRUE(prompts.messages.empty());
    const QStringList files = QDir(saves.path()).entryList(QDir::Files);
    ASSERT_EQ(files.size(), 1) << files.join(u' ').toStdString();  // the curves only
    EXPECT_TRUE(files[0].endsWith(QStringLiteral(".set")));
}

// "Save testing settings" and "LoadTestingSettings" open the window's file dialogs in the
// folder of "PathINI", which then keeps the chosen folder.
TEST_F(MainWindowTensile, SettingsFilesGoThroughTheMainWindowsDialogs)
{
    buildTensile();
    TTensileTestForm& w = tensile();
    w.FIFl->setText(QStringLiteral("2500"));
    QDir().mkpath(folder.path() + QStringLiteral("/chosen"));
    const QString file = folder.path() + QStringLiteral("/chosen/Steel A.ini");
    fileDialogs.answer = file;

    window->ui()->actionSaveTestingSettings->trigger();
    ASSERT_EQ(fileDialogs.asked.size(), 1u);
    EXPECT_EQ(fileDialogs.asked[0].title, QStringLiteral("Save your setting to *.ini file"));
    EXPECT_TRUE(fileDialogs.asked[0].path.startsWith(folder.path() + QStringLiteral("/Tensile test ")))
        << fileDialogs.asked[0].path.toStdString();
    ASSERT_TRUE(QFileInfo::exists(file));
    EXPECT_EQ(IniFile(file).ReadString(QStringLiteral("TEST"), QStringLiteral("FORCE"), QString()), "2500");
    EXPECT_EQ(w.ProfileName(), QStringLiteral("Steel A"));
    EXPECT_EQ(options().PathINI(), folder.path() + QStringLiteral("/chosen/"));

    w.FIFl->setText(QStringLiteral("7"));
    window->ui()->actionLoadTestingSettings->trigger();
    ASSERT_EQ(fileDialogs.asked.size(), 2u);
    EXPECT_EQ(fileDialogs.asked[1].title, QStringLiteral("Load setting from *.ini file"));
    EXPECT_EQ(fileDialogs.asked[1].path, folder.path() + QStringLiteral("/chosen/"));
    EXPECT_EQ(w.FIFl->text(), QStringLiteral("2500"));

    // Cancelled: nothing changes.
    fileDialogs.answer.clear();
    w.FIFl->setText(QStringLiteral("8"));
    window->ui()->actionLoadTestingSettings->trigger();
    EXPECT_EQ(w.FIFl->text(), QStringLiteral("8"));
    EXPECT_EQ(options().PathINI(), folder.path() + QStringLiteral("/chosen/"));
}

// After a session in imperial units, a start against a machine that reports metric shows
// metric captions in the chart, the curves and the statistics, and metric set-points.
TEST_F(MainWindowTensile, CaptionsFollowTheMachinesUnitsAlsoAtStart)
{
    buildTensile();
    receive("U0");
    ASSERT_TRUE(tensile().CBLeft->itemText(0).contains(QStringLiteral("[lbs]")));
    window.reset();  // the window's settings file keeps its lists as shown

    buildTensile();
    receive("U1");  // metric, as before any report: no change of units is announced
    TTensileTestForm& w = tensile();
    EXPECT_EQ(w.CBLeft->itemText(0), QStringLiteral("Load [N]"));
    EXPECT_EQ(w.CBBottom->itemText(0), QStringLiteral("Way [mm]"));
    EXPECT_EQ(w.FIFl->text(), QStringLiteral("100"));
    EXPECT_EQ(w.FIFl->Label()->text(), QStringLiteral("Maximal Load [N]"));

    series().CreateSeries(QStringLiteral("A"), 0);
    for (int i = 0; i < 7; ++i) {
        TTestPoint p;
        p.Force = 100.0 * i;
        p.Position = 0.5 * i;
        series().LastExtSeries()->AddStoredPoint(p);
    }
    window->EnvTimerTimer();
    EXPECT_EQ(window->getUnitsFromChart(0), QStringLiteral("N"));
    EXPECT_EQ(window->getUnitsFromChart(1), QStringLiteral("mm"));
    EXPECT_TRUE(window->ui()->VLE1->toPlainText().startsWith(QStringLiteral("Max. = 600N @3 mm")))
        << window->ui()->VLE1->toPlainText().toStdString();
}

// A units switch converts the set-points with their captions, once and at full precision behind
// the unit's decimals; the machine gets the converted limits and the settings file keeps metric
// ones.
TEST_F(MainWindowTensile, AUnitsSwitchConvertsTheSetPointsOnceWithTheirCaptions)
{
    buildTensile();
    TTensileTestForm& w = tensile();
    w.FIFl->setText(QStringLiteral("100000"));
    w.FIWay->setText(QStringLiteral("40"));
    w.FISpeed->setText(QStringLiteral("10"));

    receive("U0");
    const double lbs = 100000 / units::NewtonsPerPoundForce;
    // Shown with the unit's decimals, kept whole behind them.
    EXPECT_EQ(w.FIFl->text(), QStringLiteral("22480.9"));
    EXPECT_EQ(w.FIWay->text(), QStringLiteral("1.5748"));
    EXPECT_EQ(w.FISpeed->text(), QStringLiteral("0.394"));
    EXPECT_NEAR(TTestWindowBase::EditNumber(w.FIFl), lbs, 1e-9 * lbs);
    EXPECT_NEAR(TTestWindowBase::EditNumber(w.FIWay), 40 / 25.4, 1e-12);
    EXPECT_NEAR(TTestWindowBase::EditNumber(w.FISpeed), 10 / 25.4, 1e-12);
    EXPECT_EQ(w.FIF0->text(), QStringLiteral("0"));
    EXPECT_EQ(w.FIFl->Label()->text(), QStringLiteral("Maximal Load [lbs]"));
    EXPECT_EQ(w.FIWay->Label()->text(), QStringLiteral("Displacement [in.]"));
    const QString shown = w.FIFl->text();
    receive("U0");  // reported again: converted once only
    EXPECT_EQ(w.FIFl->text(), shown);

    // The machine is told the converted limit.
    while (!link().PriorityQueue().empty() || !link().NormalQueue().empty())
        link().sync();
    transports.back()->written.clear();
    w.BSendClick();
    while (!link().PriorityQueue().empty())
        link().sync();
    QByteArray force;
    for (const QByteArray& b : transports.back()->written)
        if (b.startsWith('F'))
            force = b;
    EXPECT_NEAR(force.mid(1, force.size() - 2).toDouble(), lbs, 1e-9 * lbs) << force.constData();

    w.SaveSettings(QString());
    const IniFile ini(w.DefaultSettingsFile());
    EXPECT_EQ(ini.ReadString(QStringLiteral("TEST"), QStringLiteral("FORCE"), QString()), "100000");
    EXPECT_EQ(ini.ReadString(QStringLiteral("TEST"), QStringLiteral("WAY"), QString()), "40");

    receive("U1");
    EXPECT_EQ(w.FIFl->text(), QStringLiteral("100000"));
    EXPECT_EQ(w.FIWay->text(), QStringLiteral("40"));
    EXPECT_EQ(w.FISpeed->text(), QStringLiteral("10"));
    EXPECT_EQ(w.FIFl->Label()->text(), QStringLiteral("Maximal Load [N]"));
}

// The statistics box of a live test, refreshed while the points arrive, reads as the box of the
// same curve worked out afresh (other captions and limits for one refresh, then back).
TEST_F(MainWindowTensile, LiveStatisticsBoxReadsAsTheCurveWorkedOutAfresh)
{
    buildTensile();
    start();
    ASSERT_EQ(series().SeriesCount(), 1);
    for (int i = 0; i < 1500; ++i) {
        // A rise past a maximum and back: more than one block of points between refreshes.
        const double force = 2000.0 * std::sin(i / 500.0) + 3.0 * std::sin(i * 0.7);
        receive("R" + QByteArray::number(force, 'f', 3) + ';' + QByteArray::number(0.01 * (i + 1), 'f', 4)
                + '\n');
        if (i % 317 == 316)
            window->EnvTimerTimer();
    }
    window->EnvTimerTimer();
    const QString live = window->ui()->VLE1->toPlainText();
    ASSERT_TRUE(live.contains(QStringLiteral("Rp0.2 = "))) << live.toStdString();

    TTensileTestForm& w = tensile();
    const QString x2 = w.fiScanX2->text();
    w.CBLeft->setCurrentIndex(1);
    w.fiScanX2->setText(QStringLiteral("0.5"));
    window->EnvTimerTimer();
    EXPECT_NE(window->ui()->VLE1->toPlainText(), live);
    w.CBLeft->setCurrentIndex(0);
    w.fiScanX2->setText(x2);
    window->EnvTimerTimer();
    EXPECT_EQ(window->ui()->VLE1->toPlainText(), live);
}

}  // namespace
