// The peel window on a machine link without a machine behind it: the evaluation of the
// synthetic curve and its statistics lines, every occasion that evaluates the curves again,
// scan limits that do not fit the curve, the start with its width check, imperial units, the
// settings file and the small texts.
#include "machine/TZPM_Machine.h"
#include "model/TInfoCenter.h"
#include "model/TLineSeriesEXT.h"
#include "model/TSample.h"
#include "model/TSeriesManagerExt.h"
#include "model/TZTestingSettings.h"
#include "model/TextUtils.h"
#include "model/calculators/TPeelCalcs.h"
#include "platform/IniFile.h"
#include "platform/widgets/NumberEdit.h"
#include "support/PeelCurve.h"
#include "support/ScopedLocale.h"
#include "testtypes/WindowFixture.h"
#include "testtypes/iso4674/TfrmISO4674.h"
#include "testtypes/peel/TPeelTestForm.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QFile>
#include <QLabel>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>

namespace {

struct PeelBench : WindowFixture<TPeelTestForm> {
    PeelBench() : WindowFixture(kPeelingTest) {}

    // Adds copies of the synthetic curve, the last one selected.
    void addCurves(int n, double width = 25.0)
    {
        for (int i = 0; i < n; ++i)
            series.AddSeries(syntheticPeelCurve(QStringLiteral("C%1").arg(i + 1), width), false);
    }
    // The chart refresh with this left axis, then the statistics lines of the selected curve.
    QString statsWith(const QString& left)
    {
        window->CBLeft->setEditable(true);
        window->CBLeft->setEditText(left);
        window->RedrawChart();
        QString text = QStringLiteral("left over");
        const QString answer = window->getStatsString(nullptr, text);
        EXPECT_EQ(answer, text);
        return answer;
    }
    TPeelCalcs& calcs(int i) { return *series.getExtSeries(i)->PeelCalcs(); }
};

class PeelWindow : public ::testing::Test, public PeelBench {};

}  // namespace

TEST_F(PeelWindow, TheSyntheticCurveGivesItsStatisticsLinesByLeftAxis)
{
    ScopedLocale c(QLocale::c());
    addCurves(1);
    window->Recalculate();  // X1 10, X2 90, method 0 from the defaults
    EXPECT_EQ(statsWith(QStringLiteral("Load [N]")), QStringLiteral("Fa, N = 5\rFm, N = 5\rFsmax, N = 7\rFsmin, N = 3"));
    EXPECT_EQ(statsWith(QStringLiteral("[N/mm]")),
              QStringLiteral("Pm, [N/mm] = 0.2\rPsmax, [N/mm] = 0.28\rPsmin, [N/mm] = 0.12"));
    // A key that only looks like it is not it.
    EXPECT_TRUE(statsWith(QStringLiteral("Load [N/mm2]")).startsWith(QStringLiteral("Fa, N = 5\r")));

    // By peaks the count of the peaks follows: one peak of 7 N falls more than 1 N.
    window->cbCalcMethod->setCurrentIndex(TPeelCalcs::kAllPeaks);
    window->cbCalcMethodSelect();
    EXPECT_EQ(statsWith(QStringLiteral("[N]")), QStringLiteral("Fa, N = 5\rFm, N = 7\rFsmax, N = 7\rFsmin, N = 7\rPeaks N  = 1"));
}

TEST_F(PeelWindow, WithoutASelectedCurveTheStatisticsAreEmpty)
{
    QString text = QStringLiteral("Max. = 7");
    EXPECT_EQ(window->getStatsString(nullptr, text), QString());
    EXPECT_EQ(text, QString());
    addCurves(1);
    series.setSelectedIndex(-1);
    text = QStringLiteral("Max. = 7");
    EXPECT_EQ(window->getStatsString(series.getExtSeries(0), text), QString());
    EXPECT_EQ(text, QString());
}

// Every occasion evaluates every curve again with the window's settings: the end of a test,
// an opened file (through the main window, in PeelMainWindow), the method, a confirmed sense,
// X1 or X2, and a unit of the scan limits.
TEST_F(PeelWindow, EveryOccasionEvaluatesEveryCurveAgain)
{
    struct Case {
        const char* occasion;
        std::function<void(PeelBench&)> run;
        double x1;  // the scan start each curve has afterwards
        int method;
    };
    const Case cases[] = {
        {"end of test", [](PeelBench& t) { t.window->AtEndOfTest(&t.link); }, 10, 0},
        {"method", [](PeelBench& t) {
             t.window->cbCalcMethod->setCurrentIndex(2);
             t.window->cbCalcMethodSelect();
         }, 10, 2},
        {"sense", [](PeelBench& t) { EXPECT_EQ(t.type(t.window->eSense, QStringLiteral("0.5")), QString()); }, 10, 0},
        {"X1", [](PeelBench& t) { EXPECT_EQ(t.type(t.window->uX1, QStringLiteral("20")), QString()); }, 20, 0},
        {"X2", [](PeelBench& t) { EXPECT_EQ(t.type(t.window->uX2, QStringLiteral("80")), QString()); }, 10, 0},
        {"unit", [](PeelBench& t) { t.window->uX1UnitChanged(QStringLiteral("%")); }, 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.occasion);
        PeelBench t;
        t.addCurves(2);
        for (int i = 0; i < 2; ++i) {
            t.calcs(i).setPeeLMethod(99);  // no method: nothing evaluated
            t.calcs(i).Calc();
            ASSERT_EQ(t.calcs(i).PeelFsmax(), 0);
        }
        c.run(t);
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(t.calcs(i).PeeLMethod(), c.method);
            EXPECT_DOUBLE_EQ(t.calcs(i).PeakSense(), TextToFloat(t.window->eSense->text()));
            EXPECT_DOUBLE_EQ(t.series.getExtSeries(i)->x1(), c.x1);
        }
    }

    // A confirmation that changes nothing evaluates nothing again.
    PeelBench t;
    t.addCurves(1);
    t.window->Recalculate();
    t.calcs(0).setPeeLMethod(99);
    t.type(t.window->uX1, t.window->uX1->text());
    EXPECT_EQ(t.calcs(0).PeeLMethod(), 99);
    // A refused entry neither.
    EXPECT_NE(t.type(t.window->uX1, QStringLiteral("ten")), QString());
    EXPECT_EQ(t.calcs(0).PeeLMethod(), 99);
}

TEST_F(PeelWindow, UnitChangeOfEitherLimitGivesBothTheUnit)
{
    window->uX2Unit->menu()->actions().at(1)->trigger();
    EXPECT_EQ(window->ScanUnit(), QStringLiteral("%"));
    EXPECT_EQ(window->uX1Unit->text(), QStringLiteral("%"));
    EXPECT_EQ(window->uX2Unit->text(), QStringLiteral("%"));
    // Offered by each button's menu.
    QStringList offered;
    for (QAction* a : window->uX1Unit->menu()->actions())
        offered << a->text();
    EXPECT_EQ(offered, (QStringList{QStringLiteral("mm"), QStringLiteral("%")}));
    window->uX1Unit->menu()->actions().at(0)->trigger();
    EXPECT_EQ(window->uX2Unit->text(), QStringLiteral("mm"));
}

// Limits that do not fit the curve give the range the curve's own rules give, never a crash.
TEST_F(PeelWindow, ScanLimitsThatDoNotFitTheCurve)
{
    struct Case {
        const char* name;
        const char* x1;
        const char* x2;
        double fsmax, fsmin, fm;
    };
    const Case cases[] = {
        // A mean needs three points.
        {"X1 = X2 on the peak", "50", "50", 7, 7, 0},
        {"X1 > X2: from X1 to the end", "90", "10", 5, 5, 5},
        {"X2 beyond the curve: to its end", "10", "500", 7, 3, 5},
        {"both beyond the curve: nothing", "200", "300", 0, 0, 0},
        {"the peak and valley only", "45", "65", 7, 3, 5},
    };
    addCurves(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window->uX1->setText(QString::fromLatin1(c.x1));
        window->uX2->setText(QString::fromLatin1(c.x2));
        window->Recalculate();
        window->RedrawChart();
        EXPECT_DOUBLE_EQ(calcs(0).PeelFsmax(), c.fsmax);
        EXPECT_DOUBLE_EQ(calcs(0).PeelFsmin(), c.fsmin);
        EXPECT_DOUBLE_EQ(calcs(0).PeelFm(), c.fm);
    }
}

TEST_F(PeelWindow, SenseZeroCountsEveryFallAndANegativeSenseIsRefused)
{
    addCurves(1);
    window->cbCalcMethod->setCurrentIndex(TPeelCalcs::kAllPeaks);
    EXPECT_EQ(type(window->eSense, QStringLiteral("0")), QString());
    window->cbCalcMethodSelect();
    EXPECT_EQ(series.getExtSeries(0)->PosMarkers().size(), 1u);
    EXPECT_DOUBLE_EQ(calcs(0).PeelFsmax(), 7);
    EXPECT_NE(type(window->eSense, QStringLiteral("-1")), QString());
    EXPECT_EQ(window->eSense->text(), QStringLiteral("0"));
    // The sense is shown for the methods by peaks only.
    for (int m : {0, 1, 2}) {
        window->cbCalcMethod->setCurrentIndex(m);
        window->cbCalcMethodSelect();
        EXPECT_EQ(!window->eSense->isHidden(), m != 0) << m;
    }
}

TEST_F(PeelWindow, CurvesOfNoneOrOnePointAreDrawnAndEvaluatedWithoutHarm)
{
    series.CreateSeries(QString(), 0);
    series.CreateSeries(QString(), 0);
    series.LastExtSeries()->Add_FPT(4, 1, 0.1, 0, 0);
    addCurves(1);
    window->Recalculate();
    window->RedrawChart();
    QString text;
    EXPECT_FALSE(window->getStatsString(nullptr, text).isEmpty());
    series.setSelectedIndex(0);
    window->getStatsString(nullptr, text);
    EXPECT_TRUE(text.startsWith(QStringLiteral("Fa, N = 0"))) << text.toStdString();
    EXPECT_DOUBLE_EQ(calcs(2).PeelFsmax(), 7);
}

// The width message comes first, whatever the machine does; then only an idle machine starts,
// and the start sends the set-points, "K0$", then after the pause "R$".
TEST_F(PeelWindow, TheStartChecksTheWidthFirstThenTheMachine)
{
    window->FIW->setText(QStringLiteral("0.00"));
    for (int status : {TZPM_Machine::StatusIdle, TZPM_Machine::StatusRunning, TZPM_Machine::StatusOffline}) {
        SCOPED_TRACE(status);
        link.setMachineStatus(status);
        prompts.messages.clear();
        window->StartTest();
        ASSERT_EQ(prompts.messages.size(), 1u);
        EXPECT_EQ(prompts.messages[0].text, QStringLiteral("Error! Width must be >0"));
        EXPECT_EQ(series.SeriesCount(), 0);
        EXPECT_TRUE(link.PriorityQueue().empty());
    }
    window->FIW->setText(QStringLiteral("0,01"));
    for (int status : {TZPM_Machine::StatusRunning, TZPM_Machine::StatusBusy, TZPM_Machine::StatusOffline}) {
        link.setMachineStatus(status);
        prompts.messages.clear();
        window->StartTest();
        EXPECT_TRUE(prompts.messages.empty());
        EXPECT_EQ(series.SeriesCount(), 0);
    }
    link.setMachineStatus(TZPM_Machine::StatusIdle);
    window->FISpeed->setText(QStringLiteral("50"));
    window->FIWay->setText(QStringLiteral("120"));
    window->EPartNo->setText(QStringLiteral("Tape"));
    window->StartTest();
    for (int i = 0; i < 50 && !written("R$"); ++i)
        tick();
    ASSERT_EQ(series.SeriesCount(), 1);
    const QByteArrayList sent = port->written;
    const qsizetype k0 = sent.indexOf("K0$");
    ASSERT_GE(k0, 0) << sent.join(' ').constData();
    EXPECT_EQ(sent.count("K0$"), 1);
    for (const char* setPoint : {"V", "L", "F", "P", "D"}) {
        qsizetype at = -1;
        for (qsizetype i = 0; i < sent.size(); ++i)
            if (sent[i].startsWith(setPoint) && at < 0)
                at = i;
        EXPECT_GE(at, 0) << setPoint;
        EXPECT_LT(at, k0) << setPoint;
    }
    EXPECT_GT(sent.indexOf("R$"), k0);

    TLineSeriesEXT* curve = series.LastExtSeries();
    EXPECT_EQ(curve->SeriesName(), QStringLiteral("Tape(1)"));
    EXPECT_EQ(curve->InfoCenter()->TestingSettings()->Method(), QStringLiteral("Peel test"));
    EXPECT_DOUBLE_EQ(curve->SampleSizesMetric().Width, 0.01);
    EXPECT_DOUBLE_EQ(curve->SampleSizesMetric().Length, 120);
    EXPECT_DOUBLE_EQ(curve->SampleSizesMetric().Thickness, 1);
    EXPECT_TRUE(curve->DrawOptions().FShowFmax);
    EXPECT_TRUE(curve->DrawOptions().FShowFmin);
    EXPECT_TRUE(window->DataGateOpen());
}

// In imperial units the readings are converted by the curve, the width follows the units with
// its caption and the sample reads it in inches; the scan limits and the sense keep theirs.
TEST_F(PeelWindow, ImperialUnitsConvertTheWidthAndKeepTheScanLimits)
{
    window->FIW->setText(QStringLiteral("25.4"));
    link.decode("U0");
    ASSERT_TRUE(link.EnglishUnits());
    EXPECT_EQ(window->FIW->Label()->text(), QStringLiteral("Width (B) [in.]"));
    EXPECT_DOUBLE_EQ(TextToFloat(window->FIW->text()), 1.0);
    EXPECT_EQ(window->uX1->text(), QStringLiteral("10"));
    EXPECT_EQ(window->eSense->Label()->text(), QStringLiteral("Peak Sense, [N]"));
    EXPECT_EQ(window->uX1Unit->text(), QStringLiteral("mm"));

    window->StartTest();
    for (int i = 0; i < 50 && !written("R$"); ++i)
        tick();
    ASSERT_EQ(series.SeriesCount(), 1);
    TLineSeriesEXT* curve = series.LastExtSeries();
    EXPECT_TRUE(curve->EnglishUnits());
    EXPECT_NEAR(curve->SampleSizesMetric().Width, 25.4, 1e-9);
    // The file keeps millimetres.
    const QString file = dir.filePath(QStringLiteral("imperial.ini"));
    window->SaveSettings(file);
    EXPECT_EQ(IniFile(file).ReadString(QStringLiteral("SAMPLE"), QStringLiteral("W"), QString()),
              QStringLiteral("25.4"));
}

TEST_F(PeelWindow, SettingsFileKeysDefaultsAndAClampedMethod)
{
    // Defaults without a file.
    EXPECT_EQ(window->uX1->text(), QStringLiteral("10"));
    EXPECT_EQ(window->uX2->text(), QStringLiteral("90"));
    EXPECT_EQ(window->eSense->text(), QStringLiteral("1"));
    EXPECT_EQ(window->cbCalcMethod->currentIndex(), 0);
    EXPECT_EQ(window->cbCalcMethod->itemText(0), QStringLiteral("Standard"));
    EXPECT_EQ(window->FIW->text(), QStringLiteral("50"));
    EXPECT_EQ(window->eNotes->text(), QStringLiteral("Remark"));
    EXPECT_EQ(window->EMaterial->text(), QString());
    for (const char* lang : {"EN", "FRA", "DEU"}) {
        WindowFixture<TPeelTestForm> other(kPeelingTest, false);
        other.context.Lang = [lang] { return QString::fromLatin1(lang); };
        auto w = std::make_unique<TPeelTestForm>(other.context);
        w->SetSettingStoreFolder(other.dir.path() + QLatin1Char('/'));
        w->LoadSettings(QString());
        ASSERT_EQ(w->CBLeft->count(), 2) << lang;
        EXPECT_EQ(w->CBLeft->itemText(0), QStringLiteral("[N/mm]"));
        EXPECT_EQ(w->CBLeft->itemText(1), QStringLiteral("[N]"));
        EXPECT_EQ(w->CBBottom->itemText(0), QString::fromLatin1(lang) == QLatin1String("DEU")   ? QStringLiteral("Weg [mm]")
                                            : QString::fromLatin1(lang) == QLatin1String("FRA") ? QStringLiteral("Déplacement [mm]")
                                                                                                : QStringLiteral("Way [mm]"));
    }

    // What is written, in the order of the table.
    window->EMaterial->setText(QStringLiteral("PET"));
    window->eNotes->setText(QStringLiteral("Batch 4"));
    window->cbCalcMethod->setCurrentIndex(1);
    const QString file = dir.filePath(QStringLiteral("Tape.ini"));
    window->SaveSettings(file);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    QStringList keys;
    for (const QString& line : text.split(QLatin1Char('\n')))
        if (line.contains(QLatin1Char('=')))
            keys << line.section(QLatin1Char('='), 0, 0).trimmed();
    EXPECT_EQ(keys, (QStringList{"PROFILE", "SPEED", "FORCE", "F0", "WAY", "DELTA", "X1", "X2", "SENSE", "M", "W",
                                 "EMATERIAL", "PartNo", "OrderNo", "Method", "Tester", "Customer", "Notes",
                                 "LEFTLIST", "BOTTOMLIST", "LEFT", "BOTTOM"}));
    EXPECT_EQ(IniFile(file).ReadString(QStringLiteral("PROJECT"), QStringLiteral("Notes"), QString()),
              QStringLiteral("Batch 4"));

    // A method index outside the list is clamped into it.
    for (const auto& [stored, index] : {std::pair{7, 2}, std::pair{-3, 0}, std::pair{1, 1}}) {
        IniFile ini(file);
        ini.WriteInteger(QStringLiteral("SCAN"), QStringLiteral("M"), stored);
        ASSERT_TRUE(ini.UpdateFile());
        window->LoadSettings(file);
        EXPECT_EQ(window->cbCalcMethod->currentIndex(), index) << stored;
        EXPECT_EQ(!window->eSense->isHidden(), index != 0) << stored;
    }
}

TEST_F(PeelWindow, SummaryProgressTimeAndSpeed)
{
    window->FIFl->setText(QStringLiteral("100"));
    window->FIWay->setText(QStringLiteral("15"));
    window->FISpeed->setText(QStringLiteral("100"));
    EXPECT_EQ(window->GetParametersString(), QStringLiteral("Peel Test;Fmax :100 N;Xmax :15 mm;V: 100 mm/min;"));

    struct Case {
        double position;
        const char* way;
        int progress;
    };
    // The magnitude, whichever way the machine counts the pull.
    for (const Case& c : {Case{-7.5, "15", 50}, Case{7.5, "15", 50}, Case{0, "15", 0}, Case{3, "0", 0},
                          Case{-30, "15", 200}}) {
        link.setCurrentPosition(c.position);
        window->FIWay->setText(QString::fromLatin1(c.way));
        EXPECT_EQ(window->getProgressBarValue(), c.progress) << c.position << " / " << c.way;
    }
    EXPECT_EQ(window->getSeconds(), QStringLiteral("N/A"));
    EXPECT_EQ(window->getCurrentSpeed(), QStringLiteral("N/A"));
    EXPECT_EQ(window->getCycleNo(), QStringLiteral("N/A"));
    EXPECT_EQ(window->GetTestType(), QStringLiteral("Peeling test"));
    ScopedLocale c(QLocale::c());
    addCurves(1);
    EXPECT_EQ(window->getSeconds(), QStringLiteral("10"));
}

TEST_F(PeelWindow, ProjectParametersCarryTheWayAndTheWidth)
{
    TProjectSettings record;
    record.PartNo = QStringLiteral("P7");
    record.L = 80;
    record.W = 15;
    window->SetProjectParameters(record);
    EXPECT_DOUBLE_EQ(TextToFloat(window->FIWay->text()), 80);
    EXPECT_DOUBLE_EQ(TextToFloat(window->FIW->text()), 15);
    window->FIW->setText(QStringLiteral("12.5"));
    const TProjectSettings back = window->GetProjectParameters();
    EXPECT_EQ(back.PartNo, QStringLiteral("P7"));
    EXPECT_DOUBLE_EQ(back.L, 80);
    EXPECT_DOUBLE_EQ(back.W, 12.5);
}

TEST_F(PeelWindow, MachineEditsUnderPeelNamesAndABreakingForceOf0IsTaken)
{
    const std::pair<NumberEdit*, const char*> captions[] = {{window->FISpeed, "V, [mm/min]"},
                                                            {window->FIWay, "L, [mm]"},
                                                            {window->FIFl, "Fm [N]"},
                                                            {window->FIF0, "Fo, [N]"},
                                                            {window->FIDelta, "Fbr, [N]"}};
    for (const auto& [edit, caption] : captions)
        EXPECT_EQ(edit->Label()->text(), QString::fromLatin1(caption));
    // The machine reported no breaking force: 0 is taken.
    window->FIDelta->setText(QStringLiteral("5"));
    window->Button1Click();
    EXPECT_DOUBLE_EQ(TextToFloat(window->FIDelta->text()), 0);
    // Update sends the set-points alone, without the constant-force mode.
    port->written.clear();
    window->BSendClick();
    drain();
    EXPECT_FALSE(port->written.contains("K0$"));
    EXPECT_TRUE(written("D0$") || written("D0.0000$")) << port->written.join(' ').constData();
}

// A stop while the start waits out its settle pause cancels the start: the machine never runs
// and no curve of no points is left to be saved with the next test; the next start makes its
// one curve.
TEST(PeelAndTearWindows, AStopDuringTheSettlePauseLeavesNoCurve)
{
    for (TTestType type : {kPeelingTest, kISO4674}) {
        SCOPED_TRACE(int(type));
        WindowFixture<TPeelTestForm> f(type);
        f.window->setPauseMs(60000);
        f.window->StartTest();
        f.drain();
        ASSERT_TRUE(f.window->TestActive());
        EXPECT_EQ(f.series.SeriesCount(), 0);
        f.window->StopTest();
        f.drain();
        for (int i = 0; i < 5; ++i)
            f.tick();
        EXPECT_TRUE(f.written("H$"));
        EXPECT_FALSE(f.written("R$"));
        EXPECT_FALSE(f.window->TestActive());
        EXPECT_EQ(f.series.SeriesCount(), 0);

        f.window->setPauseMs(0);
        f.window->StartTest();
        f.drain();
        EXPECT_TRUE(f.written("R$"));
        ASSERT_EQ(f.series.SeriesCount(), 1);
        EXPECT_TRUE(f.series.LastExtSeries()->SeriesName().endsWith(QStringLiteral("(1)")));
    }
}

// The way and the force limit are magnitudes: "-50" is refused where it is typed and at
// Update and Start, with the field named, and never sent.
TEST(PeelAndTearWindows, ANegativeWayOrForceLimitIsRefusedWithTheFieldNamed)
{
    for (TTestType type : {kPeelingTest, kISO4674}) {
        WindowFixture<TPeelTestForm> f(type);
        for (NumberEdit* edit : {f.window->FIWay, f.window->FIFl}) {
            SCOPED_TRACE(testing::Message() << int(type) << " " << edit->objectName().toStdString());
            const QString before = edit->text();
            const QString message = f.type(edit, QStringLiteral("-50"));
            EXPECT_TRUE(message.contains(edit->Label()->text())) << message.toStdString();
            EXPECT_EQ(edit->text(), before);

            edit->setText(QStringLiteral("-50"));
            f.window->BSendClick();
            EXPECT_EQ(edit->text(), before);
            edit->setText(QStringLiteral("-50"));
            f.window->StartTest();
            f.drain();
            EXPECT_EQ(f.series.SeriesCount(), 0);
            EXPECT_TRUE(f.prompts.messages.back().text.contains(edit->Label()->text()));
            for (const QByteArray& sent : f.port->written)
                EXPECT_FALSE(sent.contains("-50")) << sent.constData();
        }
    }
}

// The scan cursors stand where the X axis draws the scan limits: on the way axis in its unit
// (inches under imperial units), a "%" limit as that share of the curve's way; a time axis
// takes the limits as they are. The curves keep their limits in millimetres.
TEST(PeelAndTearWindows, TheScanCursorsStandAtTheLimitsInTheXAxisUnit)
{
    constexpr double inch = 0.0393701;
    struct Case {
        const char* units;  // the machine's units reply
        bool wayAxis;       // else the time axis
        const char* scanUnit;
        double factor;  // from the limits 10 and 90 to the cursors
    };
    const Case cases[] = {
        {"U1", true, "mm", 1},       {"U1", true, "%", 2},           {"U1", false, "%", 1},
        {"U0", true, "mm", inch},    {"U0", true, "%", 2 * inch},    {"U0", false, "mm", 1},
    };
    for (TTestType type : {kPeelingTest, kISO4674}) {
        ChartBench b(type);
        TSeriesManagerExt& series = b.series;
        {
            std::unique_ptr<TPeelTestForm> w;
            if (type == kISO4674)
                w = std::make_unique<TfrmISO4674>(b.context);
            else
                w = std::make_unique<TPeelTestForm>(b.context);
            b.attach(*w);
            auto curve = syntheticPeelCurve(QStringLiteral("C1"));
            curve->InfoCenter()->Sample()->setLength(200);
            series.AddSeries(std::move(curve), false);
            const std::vector<double> limits =
                type == kISO4674 ? std::vector<double>{10, 30, 50, 70, 90} : std::vector<double>{10, 90};
            for (const Case& c : cases) {
                b.link.decode(c.units);
                w->uX1UnitChanged(QString::fromLatin1(c.scanUnit));
                w->CBBottom->setEditable(true);
                if (c.wayAxis)
                    w->CBBottom->setCurrentIndex(0);
                else
                    w->CBBottom->setEditText(QStringLiteral("Time[sec]"));
                SCOPED_TRACE(testing::Message() << int(type) << " " << c.units << " " << c.scanUnit << " "
                                                << w->CBBottom->currentText().toStdString());
                w->RedrawChart();
                ASSERT_EQ(series.ScanCursorCount(), int(limits.size()));
                for (std::size_t i = 0; i < limits.size(); ++i)
                    EXPECT_NEAR(series.cursorX(int(i)), limits[i] * c.factor, 1e-9) << i;
                // The evaluation starts at X1 (the tear window's at the first quarter's end).
                const double mm = QLatin1String(c.scanUnit) == QLatin1String("%") ? 2 : 1;
                EXPECT_DOUBLE_EQ(series.getExtSeries(0)->x1(), limits[type == kISO4674 ? 1 : 0] * mm);
            }
            w->CloseTest();
        }
    }
}
