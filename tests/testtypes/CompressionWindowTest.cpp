// The compression and EN 826 windows on a machine link without a machine behind it: the
// signed set-points as queued, progress by force, the draw options and inversion of their
// curves, the getters, their defaults without a settings file, EN 826's automatic settings and
// its sample bound to the norm after every load.
#include "machine/TZPM_Machine.h"
#include "model/TInfoCenter.h"
#include "model/TLineSeriesEXT.h"
#include "model/TSample.h"
#include "model/TSeriesManagerExt.h"
#include "model/TextUtils.h"
#include "platform/DisplayNumbers.h"
#include "platform/IniFile.h"
#include "platform/widgets/NumberEdit.h"
#include "testtypes/WindowFixture.h"
#include "testtypes/compression/TCTTestForm.h"
#include "testtypes/compression/TfrmEN826.h"
#include "testtypes/tappi/TTappiT494TestForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Queue = std::vector<QByteArray>;

// A settings file of one SAMPLE section holding these keys as they stand.
void writeSampleSection(const QString& path, const std::vector<std::pair<QString, QString>>& keys)
{
    QFile::remove(path);
    IniFile ini(path);
    ini.WriteString(QStringLiteral("SAMPLE"), QStringLiteral("EMATERIAL"), QString());
    for (const auto& [key, value] : keys)
        ini.WriteString(QStringLiteral("SAMPLE"), key, value);
    ASSERT_TRUE(ini.UpdateFile());
}

// A curve of `points` points, force -10 N per mm down to -(points-1)*10 N, a second apart.
void addPoints(TLineSeriesEXT& curve, int points)
{
    for (int i = 0; i < points; ++i)
        curve.Add_FPT(-10.0 * i, -1.0 * i, 1.0 * i, 0, 0);
}

}  // namespace

// What a start queues, per window and preload, with the jog speed option at 50: the
// compression windows negate way and force limit, EN 826 the preload too; TAPPI sends the
// set-points as entered.
TEST(CompressionWindows, StartQueuesTheSetPointsWithEachWindowsSigns)
{
    struct Case {
        TTestType type;
        const char* preload;
        Queue expected;
    };
    const std::vector<Case> cases = {
        {kCompressionTest, "0", {"K0$", "J50$", "V100$", "L-15$", "F-100$", "P0$", "D10$", "K0$", "R$", "R$"}},
        {kCompressionTest, "5", {"K0$", "J50$", "V100$", "L-15$", "F-100$", "P5$", "D10$", "K0$", "R$", "R$"}},
        {kEN826, "0", {"K0$", "J50$", "V100$", "L-15$", "F-100$", "P0$", "D10$", "K0$", "R$", "R$"}},
        {kEN826, "5", {"K0$", "J50$", "V100$", "L-15$", "F-100$", "P-5$", "D10$", "K0$", "R$", "R$"}},
        {kTAPPIT494, "5", {"K0$", "J50$", "V100$", "L15$", "F100$", "P5$", "D10$", "K0$", "R$", "R$"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(BuildTestTypeTable().Find(c.type)->Caption.toStdString() + " preload " + c.preload);
        WindowFixture<> f(c.type);
        f.link.setOptionV0(50);
        f.window->FIF0->setText(QString::fromLatin1(c.preload));
        f.drain();  // the set-points of the attachment
        f.window->StartTest();
        EXPECT_EQ(f.queued(), c.expected);
        EXPECT_EQ(f.series.SeriesCount(), 1);
        // A second start while the machine runs changes nothing.
        f.window->StartTest();
        EXPECT_EQ(f.series.SeriesCount(), 1);
    }
}

// The share of the force limit reached, whatever the sign of the force; nothing while the way
// limit, the force or the force limit is 0; halves to even.
TEST(CompressionWindows, ProgressFollowsTheForce)
{
    struct Case {
        TTestType type;
        double force;
        const char* way;
        const char* limit;
        int expected;
    };
    for (const Case& c : {Case{kCompressionTest, -50, "15", "100", 50}, Case{kCompressionTest, 50, "15", "100", 50},
                          Case{kCompressionTest, -50, "0", "100", 0}, Case{kCompressionTest, 0, "15", "100", 0},
                          Case{kCompressionTest, -50, "15", "0", 0}, Case{kCompressionTest, -12.5, "15", "100", 12},
                          Case{kCompressionTest, -13.5, "15", "100", 14}, Case{kEN826, -75, "15", "100", 75}}) {
        SCOPED_TRACE(testing::Message() << c.force << " way " << c.way << " limit " << c.limit);
        WindowFixture<> f(c.type);
        f.window->FIWay->setText(QString::fromLatin1(c.way));
        f.window->FIFl->setText(QString::fromLatin1(c.limit));
        f.link.setCurrentForce(c.force);
        EXPECT_EQ(f.window->getProgressBarValue(), c.expected);
    }
    WindowFixture<> detached(kCompressionTest, false);
    EXPECT_EQ(detached.window->getProgressBarValue(), 0);
}

// A compression curve marks its largest and smallest absolute force once the test manager has
// handed over the chart; an EN 826 curve keeps the curve's own maximum and break markers.
TEST(CompressionWindows, NewCurvesDrawTheWindowsCharacteristicPoints)
{
    TDrawOptions absolute;
    absolute.FShowFmaxAbs = absolute.FShowFminAbs = true;
    TDrawOptions own;
    own.FShowFmax = own.FshowFbreak = true;
    for (const auto& [type, expected] : {std::pair{kCompressionTest, absolute}, std::pair{kEN826, own}}) {
        WindowFixture<> f(type);
        f.window->SetChart(nullptr);
        f.window->StartTest();
        ASSERT_EQ(f.series.SeriesCount(), 1);
        EXPECT_TRUE(f.series.LastExtSeries()->DrawOptions() == expected) << int(type);
        // The window's sample went into the curve first.
        EXPECT_EQ(f.series.LastExtSeries()->InfoCenter()->Sample()->MetricArea(),
                  f.window->TestSample()->MetricArea());
    }
}

// Both "invert" boxes start checked, are not stored, and turn every curve (loaded ones too)
// at the next chart refresh.
TEST(CompressionWindows, InvertBoxesTurnEveryCurveAndAreNotStored)
{
    WindowFixture<TCTTestForm> f(kCompressionTest);
    ASSERT_NE(f.window->CBInvX, nullptr);
    EXPECT_EQ(f.window->CBInvX->text(), "invert");
    EXPECT_TRUE(f.window->CBInvX->isChecked());
    EXPECT_TRUE(f.window->CBInvY->isChecked());
    f.series.CreateSeries(QStringLiteral("loaded"), 0);
    addPoints(*f.series.LastExtSeries(), 3);
    f.window->StartTest();
    f.window->RedrawChart();
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(f.series.getExtSeries(i)->IsXinv());
        EXPECT_TRUE(f.series.getExtSeries(i)->IsYinv());
    }
    f.window->CBInvY->setChecked(false);
    f.window->RedrawChart();
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(f.series.getExtSeries(i)->IsXinv());
        EXPECT_FALSE(f.series.getExtSeries(i)->IsYinv());
    }
    f.window->SaveSettings(QString());
    const IniFile ini(f.window->DefaultSettingsFile());
    EXPECT_EQ(ini.ReadSection(QStringLiteral("TEST")), (QStringList{"PROFILE", "SPEED", "FORCE", "F0", "WAY", "DELTA"}));
    EXPECT_EQ(ini.ReadSection(QStringLiteral("COORDS")), (QStringList{"LEFTLIST", "BOTTOMLIST", "LEFT", "BOTTOM"}));
    f.window->LoadSettings(QString());
    EXPECT_FALSE(f.window->CBInvY->isChecked());  // a load leaves the boxes as they are
}

// Compression: time of the last point of the selected curve, speed of the newest. EN 826:
// break time and speed of the selected curve. Without curves "N/A".
TEST(CompressionWindows, GettersReadTheCurveEachWindowNames)
{
    for (TTestType type : {kCompressionTest, kEN826}) {
        SCOPED_TRACE(int(type));
        WindowFixture<> f(type);
        EXPECT_EQ(f.window->getSeconds(), "N/A");
        EXPECT_EQ(f.window->getCurrentSpeed(), "N/A");
        f.series.CreateSeries(QStringLiteral("older"), 0);
        TLineSeriesEXT& older = *f.series.LastExtSeries();
        // Fast to its maximum at 4 s, then a long slow fall.
        for (int i = 0; i <= 4; ++i)
            older.Add_FPT(100.0 * i, 2.0 * i, 1.0 * i, 0, 0);
        for (int i = 1; i <= 6; ++i)
            older.Add_FPT(400.0 - 60.0 * i, 8.0 + 0.1 * i, 4.0 + 10.0 * i, 0, 0);
        // Its evaluation range ends at the maximum: the break point, long before the last point.
        older.setScanPoints(older.getPoint(0), older.getPoint(4));
        older.setALimits(true);
        f.series.CreateSeries(QStringLiteral("newest"), 0);
        f.series.LastExtSeries()->Add_FPT(10, 0.0, 0.0, 0, 0);
        f.series.LastExtSeries()->Add_FPT(20, 6.0, 1.0, 0, 0);
        f.series.setSelectedIndex(0);
        const QString lastTime = DisplayFixed(older.GetCurrentTime(), 1);
        const QString breakTime = DisplayFixed(older.GetBreakPoint().Time, 1);
        ASSERT_NE(lastTime, breakTime);
        const QString newestSpeed = DisplayFixed(f.series.LastExtSeries()->GetCurrentSpeed_MMmin(), 1);
        const QString selectedSpeed = DisplayFixed(older.GetCurrentSpeed_MMmin(), 1);
        ASSERT_NE(newestSpeed, selectedSpeed);
        EXPECT_EQ(f.window->getSeconds(), type == kCompressionTest ? lastTime : breakTime);
        EXPECT_EQ(f.window->getCurrentSpeed(), type == kCompressionTest ? newestSpeed : selectedSpeed);
        QString stats = QStringLiteral("main window lines");
        EXPECT_EQ(f.window->getStatsString(&older, stats), QString());
        EXPECT_EQ(stats, "main window lines");
    }
}

// Without a settings file: the file names, the method, the axis lists of the compression
// column per language (the TAPPI window has the tensile column), the machine values and texts.
TEST(CompressionWindows, DefaultsWithoutASettingsFile)
{
    struct Case {
        TTestType type;
        const char* lang;
        const char* file;
        const char* method;
        QStringList left;
        QStringList bottom;
    };
    const QStringList enBottom{"Way [mm]", "Way [mm*]", "Way [%]", "Time[sec]"};
    const QStringList deCompression{"Weg [mm]", "Weg[mm*]", "Weg [%]", "Zeit[sec]"};
    const std::vector<Case> cases = {
        {kCompressionTest, "EN", "compressionEN.ini", "", {"Load [N]", "Stress [N/mm2]"}, enBottom},
        {kCompressionTest, "DEU", "compressionDEU.ini", "", {"Kraft [N]", "Spannung [N/mm2]"}, deCompression},
        {kCompressionTest, "FRA", "compressionFRA.ini", "", {"Charge [N]", "Contrainte [N/mm2]"},
         {"Déplacement [mm]", "Déplacement [mm*]", "Déformation [%]", "Temps[sec]"}},
        {kEN826, "DEU", "EN826DEU.ini", "EN826", {"Kraft [N]", "Spannung [N/mm2]"}, deCompression},
        {kTAPPIT494, "DEU", "Tappi T494DEU.ini", "ISO 6892", {"Kraft [N]", " Spannung [N/mm2]"},
         {"Weg [mm]", "Weg [mm*]", "Weg [%]", "Zeit [sec]"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file));
        QTemporaryDir dir;
        TSeriesManagerExt series;
        TestWindowContext context;
        context.Series = &series;
        context.Row = *BuildTestTypeTable().Find(c.type);
        const QString lang = QString::fromLatin1(c.lang);
        context.Lang = [lang] { return lang; };
        std::unique_ptr<ITest> made(context.Row.Factory(context.Row, context));
        auto* w = dynamic_cast<TTestWindowBase*>(made.get());
        ASSERT_NE(w, nullptr);
        w->SetSettingStoreFolder(dir.path() + QStringLiteral("/"));
        w->LoadSettings(QString());
        EXPECT_EQ(w->EMethod->text(), QString::fromUtf8(c.method));
        QStringList left, bottom;
        for (int i = 0; i < w->CBLeft->count(); ++i)
            left << w->CBLeft->itemText(i);
        for (int i = 0; i < w->CBBottom->count(); ++i)
            bottom << w->CBBottom->itemText(i);
        EXPECT_EQ(left, c.left);
        EXPECT_EQ(bottom, c.bottom);
        const QStringList machine{w->FISpeed->text(), w->FIWay->text(), w->FIFl->text(), w->FIF0->text(),
                                  w->FIDelta->text()};
        EXPECT_EQ(machine, (QStringList{"100", "15", "100", "0", "10"}));
        EXPECT_EQ(w->ProfileName(), "Default");
        w->SaveSettings(QString());
        EXPECT_TRUE(QFileInfo::exists(dir.filePath(QString::fromLatin1(c.file))));
        if (c.type == kTAPPIT494) {
            EXPECT_EQ(w->FISpeed->Precision(), 1);
            continue;
        }
        // The compression windows' own texts.
        EXPECT_EQ(w->FISpeed->Precision(), 4);
        EXPECT_EQ(w->FIDelta->Label()->text(), "Breaking Force  [N]");
        EXPECT_EQ(w->eNotes->text(), "Remark");
        EXPECT_EQ(w->AdvOfficePager1->tabText(1), "Sample Description ");
        // Exactly the shared keys.
        const IniFile ini(dir.filePath(QString::fromLatin1(c.file)));
        EXPECT_EQ(ini.ReadSections(), (QStringList{"TEST", "SAMPLE", "PROJECT", "COORDS"}));
        made->CloseTest();
    }
}

// "Automatic Settings": a tenth and 0.15 of the thickness, 0.9 of the load cell; nothing sent.
// Before the machine has reported its load cell the force limit keeps its value (a 0 there
// went out as "F0$" with the next start) and a message says the load cell is not known yet.
TEST(EN826Window, AutomaticSettingsFromThicknessAndLoadCell)
{
    struct Case {
        double thickness;
        double nominalLoad;  // 0: not reported yet
        double speed, way, force;
    };
    for (const Case& c : {Case{50, 10000, 5, 7.5, 9000}, Case{0, 10000, 0, 0, 9000}, Case{50, 0, 5, 7.5, 100},
                          Case{0, 0, 0, 0, 100}}) {
        SCOPED_TRACE(testing::Message() << c.thickness << " mm, " << c.nominalLoad << " N");
        WindowFixture<TfrmEN826> f(kEN826);
        f.drain();
        EXPECT_EQ(f.window->bAuto->text(), "Automatic Settings");
        f.window->TestSample()->setThickness(c.thickness);
        f.link.setLoadcellNominalLoad(c.nominalLoad);
        f.window->bAuto->click();
        EXPECT_DOUBLE_EQ(TextToFloat(f.window->FISpeed->text()), c.speed);
        EXPECT_DOUBLE_EQ(TextToFloat(f.window->FIWay->text()), c.way);
        EXPECT_DOUBLE_EQ(TextToFloat(f.window->FIFl->text()), c.force);
        EXPECT_TRUE(f.queued().empty());
        if (c.nominalLoad > 0) {
            EXPECT_TRUE(f.prompts.messages.empty());
            continue;
        }
        ASSERT_EQ(f.prompts.messages.size(), 1u);
        EXPECT_TRUE(f.prompts.messages[0].text.contains("load cell is not known yet"))
            << f.prompts.messages[0].text.toStdString();
        EXPECT_TRUE(f.prompts.messages[0].text.contains("Maximal Load [N]"));
        // The next start sends the force limit the edit kept.
        f.window->TestSample()->setThickness(50);
        f.window->StartTest();
        f.drain();
        EXPECT_TRUE(f.written("F-100$"));
        EXPECT_FALSE(f.written("F0$") || f.written("F-0$"));
    }
    // Without a link the load cell is unknown too.
    WindowFixture<TfrmEN826> detached(kEN826, false);
    detached.window->TestSample()->setThickness(20);
    detached.window->bAutoClick();
    EXPECT_DOUBLE_EQ(TextToFloat(detached.window->FIWay->text()), 3);
    EXPECT_EQ(detached.window->FIFl->text(), "100");
    EXPECT_EQ(detached.prompts.messages.size(), 1u);
}

// The machine reports its load cell in the units it works in ("N" reply): 0.9 of that value goes
// into the force limit edit as it is, lbs under imperial units, shown with the unit's decimals,
// sent whole at "Update", and the settings file keeps it in newtons. Speed and way follow the
// thickness the sample shows (inches).
TEST(EN826Window, AutomaticSettingsPutTheForceLimitInTheEditsUnit)
{
    struct Case {
        const char* units;  // the machine's units reply
        const char* forceCaption;
        const char* shown;  // the force limit edit
        const char* sent;
        double fileNewtons;
    };
    for (const Case& c : {Case{"U1", "Maximal Load [N]", "9001.1106", "F-9001.1106$", 9001.1106},
                          Case{"U0", "Maximal Load [lbs]", "9001.1", "F-9001.1106$", 9001.1106 * 4.44822}}) {
        SCOPED_TRACE(c.units);
        WindowFixture<TfrmEN826> f(kEN826);
        f.link.decode(c.units);
        f.link.decode("N10001.234");
        f.drain();
        ASSERT_EQ(f.window->FIFl->Label()->text(), QString::fromLatin1(c.forceCaption));
        f.window->TestSample()->setThickness(2);
        f.window->bAuto->click();
        EXPECT_NEAR(TextToFloat(f.window->FISpeed->text()), 0.2, 1e-9);
        EXPECT_NEAR(TextToFloat(f.window->FIWay->text()), 0.3, 1e-9);
        EXPECT_EQ(f.window->FIFl->text(), QLatin1String(c.shown));
        f.window->BSend->click();
        f.drain();
        EXPECT_TRUE(f.written(c.sent)) << f.port->written.join(' ').constData();
        f.window->SaveSettings(QString());
        EXPECT_NEAR(TextToFloat(IniFile(f.window->DefaultSettingsFile()).ReadString("TEST", "FORCE", "")),
                    c.fileNewtons, 1e-6);
    }
}

// The sample stays on the norm's width-by-length profile whatever a settings file holds: a
// stored SHAPE 0 (width by thickness) once gave 150 mm² in place of 5000 mm² after every load,
// and the curves' EN 826 stresses used it.
TEST(EN826Window, TheSampleAreaIsWidthByLengthAfterEveryLoad)
{
    WindowFixture<TfrmEN826> f(kEN826);
    EXPECT_EQ(f.window->TestSample()->SampleNorm(), "EN826");
    EXPECT_DOUBLE_EQ(f.window->TestSample()->Area(), 5000);  // defaults 50 x 100
    using Keys = std::vector<std::pair<QString, QString>>;
    struct Case {
        Keys keys;
        double area;
    };
    const std::vector<Case> cases = {
        {{{"SHAPE", "0"}, {"W", "50"}, {"L", "100"}, {"B", "3"}}, 5000},
        {{{"SHAPE", "1"}, {"W", "20"}, {"L", "30"}, {"D", "3"}}, 600},
        {{{"SHAPE", "77"}, {"S", "150"}, {"W", "50"}, {"L", "100"}}, 5000},  // no such profile
        {{{"SHAPE", "0"}, {"W", "12,5"}, {"L", "100"}}, 1250},
        {{{"SHAPE", "0"}, {"W", "abc"}, {"L", "100"}}, 0},
        {{}, 5000},  // the defaults
    };
    const QString file = f.dir.filePath(QStringLiteral("slab.ini"));
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.keys.size() << " keys, area " << c.area);
        writeSampleSection(file, c.keys);
        f.window->LoadSettings(file);
        EXPECT_EQ(f.window->TestSample()->SampleType(), TSample::kWidthByLength);
        EXPECT_DOUBLE_EQ(f.window->TestSample()->Area(), c.area);
    }
    // The curve of a test gets that area.
    f.window->LoadSettings(QString());
    f.window->TestSample()->setThickness(50);
    f.window->StartTest();
    ASSERT_EQ(f.series.SeriesCount(), 1);
    EXPECT_DOUBLE_EQ(f.series.LastExtSeries()->InfoCenter()->Sample()->MetricArea(), 5000);
    // No area, no start.
    f.endOfTest();
    f.window->UpdateTestSeq();
    writeSampleSection(file, {{"W", "0"}});
    f.window->LoadSettings(file);
    f.window->StartTest();
    EXPECT_EQ(f.series.SeriesCount(), 1);
}
