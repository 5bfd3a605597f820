// The bending and flexure windows (ISO 5628, EN 12089, ISO 14125, ISO 178) on a fake port:
// set-points and their signs, the settings file of each variant, the sample edits (always
// millimetres, also across a units switch), the recording (cycle gate, no curve, time base),
// the end-of-test routing, the getters and the summary, and the axis lists of the flexural
// windows in their delimited form.
#include <QLineEdit>

#include "WindowFixture.h"

#include "model/TLineSeriesEXT.h"
#include "model/TProjectSettings.h"
#include "model/TSample.h"
#include "model/TextUtils.h"
#include "model/calculators/TISO5628.h"
#include "platform/DisplayNumbers.h"
#include "platform/IniFile.h"
#include "platform/widgets/NumberEdit.h"
#include "support/ScopedLocale.h"
#include "testtypes/bending/TBendingTestForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using Fixture = WindowFixture<TBendingTestForm>;

QString paramName(TTestType type)
{
    QString name = BuildTestTypeTable().Find(type)->SessionPrefix;
    name.remove(QLatin1Char('_'));
    return name;
}

QStringList items(const QComboBox* combo)
{
    QStringList list;
    for (int i = 0; i < combo->count(); ++i)
        list << combo->itemText(i);
    return list;
}

// A settings file holding one key.
QString fileWith(const QString& path, const QString& section, const QString& key, const QString& value)
{
    IniFile ini(path);
    ini.WriteString(section, key, value);
    EXPECT_TRUE(ini.UpdateFile());
    return path;
}

// Types into an edit without confirming it.
void typeOnly(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// The type as a number: its byte would print as a character in the test's name.
class BendingVariants : public testing::TestWithParam<int> {
protected:
    BendingVariants() : f(type()) {}
    TTestType type() const { return TTestType(GetParam()); }
    TBendingTestForm& w() { return *f.window; }
    Fixture f;
};

}  // namespace

// Travel, force limit and preload go to the machine negated, speed and break detection as
// entered, after the constant-force mode off; the speed carries the option V0 as jog speed.
TEST_P(BendingVariants, SetPointsAreSentWithTravelForceAndPreloadNegated)
{
    f.link.setOptionV0(50);
    w().FISpeed->setText("10");
    w().FIWay->setText("20");
    w().FIFl->setText("100");
    w().FIF0->setText("0.5");
    w().FIDelta->setText("10");
    const std::size_t before = f.link.PriorityQueue().size();
    w().BSendClick();
    const std::vector<QByteArray> sent(f.link.PriorityQueue().begin() + std::ptrdiff_t(before),
                                       f.link.PriorityQueue().end());
    EXPECT_EQ(sent, (std::vector<QByteArray>{"K0$", "J50$", "V10$", "L-20$", "F-100$", "P-0.5$", "D10$"}));
}

// Without a settings file each variant takes its own defaults; what it writes is the table of
// its keys in order, the sample sizes in millimetres.
TEST_P(BendingVariants, DefaultsAndTheKeysWrittenInOrder)
{
    const BendingVariant& v = w().Variant();
    EXPECT_EQ(w().FILn->text(), "100");
    EXPECT_EQ(w().FIWdt->text(), "3");
    EXPECT_EQ(w().FIThk->text(), "50");
    EXPECT_EQ(w().FourthEdit->text(), "20");
    EXPECT_EQ(w().FourthEdit->objectName(), v.FourthEdit);
    EXPECT_EQ(w().FIWay->text(), "10");
    EXPECT_FALSE(w().CBInvY->isChecked());
    EXPECT_TRUE(w().CBInvX->isChecked());
    EXPECT_EQ(w().EMethod->text(), v.Method);
    EXPECT_EQ(w().EMaterial->text(), v.Material);
    EXPECT_EQ(w().TestSample()->SampleType(), int(TSample::kWidthByLength));
    EXPECT_EQ(w().TestSample()->Diameter(), 20.0);
    EXPECT_EQ(items(w().CBLeft).join(';'), v.LeftLists[0]);
    EXPECT_EQ(items(w().CBBottom).join(';'), v.BottomLists[0]);

    const QString file = f.dir.filePath("defaults.ini");
    w().SaveSettings(file);
    const IniFile ini(file);
    QStringList test{"PROFILE", "SPEED", "FORCE", "F0", "DELTA", "Way"};
    if (type() == kBend1)
        test << "CalcMethod";
    EXPECT_EQ(ini.ReadSection("TEST"), test);
    EXPECT_EQ(ini.ReadSection("Chart"), (QStringList{"invY", "invX"}));
    EXPECT_EQ(ini.ReadSectionValues("SAMPLE"),
              (QStringList{"L=100", "W=3", "B=50", v.FourthKey + "=20", "EMATERIAL=" + v.Material}));
    EXPECT_EQ(ini.ReadString("PROJECT", "Method", ""), v.Method);
    EXPECT_EQ(ini.ReadSections(), (QStringList{"TEST", "Chart", "SAMPLE", "PROJECT", "COORDS"}));

}

// A value typed into a sample edit, confirmed or not, is what saving stores; a file without
// the fourth size gives 20 mm.
TEST_P(BendingVariants, TypedSampleSizesAreSavedAndAMissingFourthSizeIs20)
{
    f.type(w().FIThk, "7,5");
    typeOnly(w().FourthEdit, "12.25");
    const QString file = f.dir.filePath("typed.ini");
    w().SaveSettings(file);
    const IniFile ini(file);
    EXPECT_EQ(TextToFloat(ini.ReadString("SAMPLE", "B", "")), 7.5);
    EXPECT_EQ(TextToFloat(ini.ReadString("SAMPLE", w().Variant().FourthKey, "")), 12.25);

    w().LoadSettings(fileWith(f.dir.filePath("nofourth.ini"), "SAMPLE", "L", "64"));
    EXPECT_EQ(w().FourthEdit->text(), "20");
    EXPECT_EQ(w().FILn->text(), "64");
    EXPECT_EQ(w().TestSample()->Diameter(), 20.0);
}

// The machine switching to inches changes neither the sizes nor their captions: the edits are
// shown anew from the sample, and a Start after it (also with a size typed but not confirmed)
// records the millimetres entered; saving stores them.
TEST_P(BendingVariants, AUnitsSwitchThenStartKeepsTheMillimetres)
{
    f.type(w().FILn, "50");
    f.type(w().FIWdt, "38");
    typeOnly(w().FourthEdit, "abc");  // no number: dropped by the refresh
    typeOnly(w().FIThk, "0.5");      // unconfirmed, a number: kept
    const QString caption = w().FILn->Label()->text();
    f.link.decode("U0");
    ASSERT_TRUE(f.link.EnglishUnits());
    EXPECT_EQ(w().FILn->text(), "50");
    EXPECT_EQ(w().FIThk->text(), "0.5");
    EXPECT_EQ(w().FourthEdit->text(), "20");
    EXPECT_EQ(w().FILn->Label()->text(), caption);
    EXPECT_TRUE(w().TestSample()->EnglishUnits());

    w().StartTest();
    ASSERT_EQ(f.series.SeriesCount(), 1);
    const TSample* sample = f.series.LastExtSeries()->InfoCenter()->Sample();
    EXPECT_DOUBLE_EQ(sample->MetricLength(), 50.0);
    EXPECT_DOUBLE_EQ(sample->MetricWidth(), 38.0);
    EXPECT_DOUBLE_EQ(sample->MetricThickness(), 0.5);
    EXPECT_EQ(w().FILn->text(), "50");

    f.link.decode("U1");
    const QString file = f.dir.filePath("units.ini");
    w().SaveSettings(file);
    EXPECT_EQ(IniFile(file).ReadString("SAMPLE", "L", ""), "50");
    EXPECT_EQ(IniFile(file).ReadString("SAMPLE", "W", ""), "38");
}

// The start dialog's record: sizes in the sample's units, shown in the edits in millimetres.
TEST_P(BendingVariants, TheProjectRecordCarriesTheSampleBothWays)
{
    TProjectSettings record = w().GetProjectParameters();
    EXPECT_EQ(record.L, 100.0);
    EXPECT_EQ(record.d, 20.0);
    record.L = 64;
    record.W = 10;
    record.T = 2;
    record.d = 25;
    record.PartNo = "P-7";
    w().SetProjectParameters(record);
    EXPECT_EQ(w().FILn->text(), "64");
    EXPECT_EQ(w().FIWdt->text(), "10");
    EXPECT_EQ(w().FIThk->text(), "2");
    EXPECT_EQ(w().FourthEdit->text(), "25");
    EXPECT_EQ(w().EPartNo->text(), "P-7");
    EXPECT_EQ(w().GetProjectParameters().d, 25.0);
}

// Points only while the machine's cycle counter is 0; a record with no curve to go into stops
// the machine; any sizes start (zeros too); the time base runs from the new curve to the end.
TEST_P(BendingVariants, RecordingTimeBaseAndStop)
{
    for (NumberEdit* e : {w().FILn, w().FIWdt, w().FIThk, w().FourthEdit})
        f.type(e, "0");
    EXPECT_FALSE(f.link.StopWatch().IsRunning());
    w().StartTest();
    ASSERT_EQ(f.series.SeriesCount(), 1);
    EXPECT_TRUE(f.link.StopWatch().IsRunning());
    f.link.decode("R10;0.1;0.01\n");
    f.link.setCycleNo(1);
    f.link.decode("R20;0.2;0.02\n");
    f.link.setCycleNo(0);
    f.link.decode("R30;0.3;0.03\n");
    EXPECT_EQ(f.series.LastExtSeries()->PointsCount(), 2);

    w().StopTest();
    f.drain();
    EXPECT_TRUE(f.written("H$"));
    EXPECT_FALSE(f.link.StopWatch().IsRunning());
    f.endOfTest();
    f.tick();
    EXPECT_FALSE(w().DataGateOpen());

    // Deleted during a test: the next records stop the machine, once.
    f.port->written.clear();
    w().StartTest();
    f.drain();
    f.series.DeleteAll();
    f.link.decode("R10;0.1;0.01\n");
    f.link.decode("R11;0.1;0.01\n");
    EXPECT_EQ(std::count(f.link.PriorityQueue().begin(), f.link.PriorityQueue().end(), QByteArray("H$")), 1);
    EXPECT_EQ(f.series.SeriesCount(), 0);
}

// ISO 5628 handles the end of its tests first (time base, gate) and hands on to the main
// window, which saves; the EN 12089 family leaves the end to the main window and sees it on
// the tick. Either way the time base stops and one save follows.
TEST_P(BendingVariants, TheEndOfATestStopsTheTimeBaseAndIsSavedOnce)
{
    int mainEnds = 0;
    f.link.OnEOT_Main = [&](TZPM_Machine*) { ++mainEnds; };
    EXPECT_EQ(f.link.EOT_UnitFlag(), type() == kBend1);
    EXPECT_TRUE(f.link.EOT_MainFlag());
    w().StartTest();
    f.link.decode("R10;0.1;0.01\n");
    f.endOfTest();
    f.tick();
    EXPECT_FALSE(f.link.StopWatch().IsRunning());
    EXPECT_FALSE(w().DataGateOpen());
    EXPECT_EQ(mainEnds + f.saves.saves, 1);
    f.link.OnEOT_Main = nullptr;
}

// The getters: the selected curve's last time, the machine's cycle number and exit value, the
// progress by force; "N/A" without their source.
TEST_P(BendingVariants, GettersAndProgress)
{
    EXPECT_EQ(w().getSeconds(), "N/A");
    EXPECT_EQ(w().getCycleNo(), "0");
    EXPECT_EQ(w().getExitValue(), "0");
    f.link.setCycleNo(3);
    f.link.setTestStatus(2.5);
    EXPECT_EQ(w().getCycleNo(), "3");
    EXPECT_EQ(w().getExitValue(), DisplayShortest(2.5));
    f.link.setCycleNo(0);

    w().FIFl->setText("100");
    f.link.setCurrentForce(-25);
    EXPECT_EQ(w().getProgressBarValue(), 25);
    w().FIFl->setText("0");
    EXPECT_EQ(w().getProgressBarValue(), 0);

    w().StartTest();
    f.link.decode("R10;0.1;0.01\n");
    f.link.decode("R20;0.2;0.02\n");
    EXPECT_NE(w().getSeconds(), "N/A");
    EXPECT_NEAR(TextToFloat(w().getSeconds()), f.series.Selected()->GetCurrentTime(), 1e-9);

    w().CloseTest();
    EXPECT_EQ(w().getCycleNo(), "N/A");
    EXPECT_EQ(w().getExitValue(), "N/A");
    EXPECT_EQ(w().getProgressBarValue(), 0);
}

// The summary has no preload item and takes its units from the machine's unit system.
TEST_P(BendingVariants, TheSummaryFollowsTheUnits)
{
    w().FIFl->setText("100");
    w().FIWay->setText("10");
    w().FISpeed->setText("5");
    const QString caption = f.context.Row.Caption;
    EXPECT_EQ(w().GetParametersString(), caption + ";Fmax: 100 N;Xmax: 10 mm;V: 5 mm/min;");
    f.link.decode("U0");
    const QString imperial = w().GetParametersString();
    EXPECT_TRUE(imperial.contains(" lbs;Xmax: ")) << imperial.toStdString();
    EXPECT_TRUE(imperial.contains(" in.;V: ")) << imperial.toStdString();
    EXPECT_TRUE(imperial.endsWith(" in./min;")) << imperial.toStdString();
}

// The forces of a bending test run negative: the statistics' maximum is the largest force in
// the test's direction, as the chart draws it (not 0 N, the largest signed value), for a
// recorded curve and one opened from a file alike.
TEST_P(BendingVariants, TheMaximumIsTheLargestForceInTheTestsDirection)
{
    f.series.CreateSeries(QStringLiteral("down"), 1);
    TLineSeriesEXT& curve = *f.series.LastExtSeries();
    const double forces[] = {0, -10, -50, -30, 2};
    for (int i = 0; i < 5; ++i) {
        TTestPoint p;
        p.Force = forces[i];
        p.Position = -1.0 * i;
        curve.AddStoredPoint(p);
    }
    for (const bool invertY : {false, true}) {
        SCOPED_TRACE(invertY);
        w().CBInvY->setChecked(invertY);
        w().CBInvX->setChecked(true);
        w().RedrawChart();
        double y = 0, x = 0;
        curve.GetYmax(y, x);
        EXPECT_DOUBLE_EQ(y, invertY ? 50 : -50);
        EXPECT_DOUBLE_EQ(x, 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Bend, BendingVariants,
                         testing::Values(int(kBend1), int(kEN12089), int(kISO14125), int(kISO178)),
                         [](const testing::TestParamInfo<int>& info) {
                             return paramName(TTestType(info.param)).toStdString();
                         });

// --- ISO 5628 -----------------------------------------------------------------------------------

// Every curve's calculation type follows the method list at the next refresh, curves loaded
// from files included; a stored method beyond the list reads as the first.
TEST(BendWindow, CalculationTypeFollowsTheMethodAtTheNextRedraw)
{
    Fixture f(kBend1);
    TBendingTestForm& w = *f.window;
    ASSERT_NE(w.eCalc, nullptr);
    EXPECT_EQ(w.eCalc->count(), 2);
    EXPECT_EQ(w.eCalc->itemText(0), "ISO5628 2-pt,3-pt  bending");
    f.series.CreateSeries(QString(), 0);  // as a loaded curve
    w.StartTest();
    ASSERT_EQ(f.series.SeriesCount(), 2);
    w.eCalc->setCurrentIndex(1);
    EXPECT_EQ(f.series.getExtSeries(0)->ISO5628()->CalcType(), 0);  // not before the refresh
    w.RedrawChart();
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(f.series.getExtSeries(i)->ISO5628()->CalcType(), 1) << i;
    EXPECT_EQ(f.series.getExtSeries(1)->SeriesType(), 1);  // the flexural curve type

    const QString file = f.dir.filePath("method.ini");
    w.SaveSettings(file);
    EXPECT_EQ(IniFile(file).ReadString("TEST", "CalcMethod", ""), "1");
    w.LoadSettings(fileWith(f.dir.filePath("beyond.ini"), "TEST", "CalcMethod", "7"));
    EXPECT_EQ(w.eCalc->currentIndex(), 0);
    w.LoadSettings(file);
    EXPECT_EQ(w.eCalc->currentIndex(), 1);
}

// --- EN 12089 -----------------------------------------------------------------------------------

TEST(EN12089Window, OneMethodTheLegendAndTheSampleReadBeforeTheRecord)
{
    Fixture f(kEN12089);
    TBendingTestForm& w = *f.window;
    ASSERT_NE(w.eCalc, nullptr);
    EXPECT_EQ(w.eCalc->count(), 1);
    ASSERT_NE(w.eDesc, nullptr);
    EXPECT_TRUE(w.eDesc->isReadOnly());
    EXPECT_TRUE(w.eDesc->toPlainText().endsWith("a 50 mm for method A, 25 mm for method B "));
    EXPECT_EQ(w.GetTestType(), "EN 12089 ");
    // A size the user has set without typing (no change seen) reaches the record all the same.
    {
        const QSignalBlocker quiet(w.FourthEdit);
        w.FourthEdit->setText("25");
    }
    EXPECT_EQ(w.GetProjectParameters().d, 25.0);
}

// --- ISO 14125 ----------------------------------------------------------------------------------

// The arrangement swaps the sketches, is not stored and survives a reload.
TEST(ISO14125Window, TheArrangementSwapsTheSketchesAndIsNotStored)
{
    Fixture f(kISO14125);
    TBendingTestForm& w = *f.window;
    ASSERT_NE(w.eCalc, nullptr);
    ASSERT_NE(w.AdvPicture1, nullptr);
    ASSERT_NE(w.AdvPicture2, nullptr);
    EXPECT_EQ(w.eDesc, nullptr);
    EXPECT_EQ(w.eCalc->itemText(1), "ISO 14125 4-pt");
    EXPECT_TRUE(w.AdvPicture1->isHidden());
    EXPECT_TRUE(w.AdvPicture2->isHidden());
    w.show();
    EXPECT_FALSE(w.AdvPicture2->isHidden());  // three-point
    EXPECT_TRUE(w.AdvPicture1->isHidden());
    w.eCalc->setCurrentIndex(1);
    EXPECT_TRUE(w.AdvPicture2->isHidden());
    EXPECT_FALSE(w.AdvPicture1->isHidden());

    const QString file = f.dir.filePath("arrangement.ini");
    w.SaveSettings(file);
    EXPECT_FALSE(IniFile(file).ValueExists("TEST", "CalcMethod"));
    w.LoadSettings(file);
    EXPECT_EQ(w.eCalc->currentIndex(), 1);
    Fixture fresh(kISO14125);
    fresh.window->LoadSettings(file);
    EXPECT_EQ(fresh.window->eCalc->currentIndex(), 0);
}

// Axis lists read back whole: an item holding a quote, ";" or "," is written quoted; quoted
// items are split before "," counts as a separator, so lists of older files separated by ","
// still load; doubled separators, empty and blank items and a quote that never closes do no
// harm.
TEST(ISO14125Window, DelimitedAxisListsReadBackWhole)
{
    Fixture f(kISO14125);
    TBendingTestForm& w = *f.window;
    const struct {
        const char* stored;
        QStringList items;
    } cases[] = {
        {"Load [N],\"Stress [N/mm2]\"", {"Load [N]", "Stress [N/mm2]"}},
        {"\"Stress, [MPa]\";Load [N]", {"Stress, [MPa]", "Load [N]"}},
        {"Load [N]; Stress [N/mm2]", {"Load [N]", " Stress [N/mm2]"}},
        {"Load [N];;Stress [N/mm2];", {"Load [N]", "Stress [N/mm2]"}},
        {";\"\"; ;Load [N],,", {"Load [N]"}},
        {"\"a \"\"b\"\" [N]\";c [N]", {"a \"b\" [N]", "c [N]"}},
        {"Load 5\" [N];Time[sec]", {"Load 5 [N]", "Time[sec]"}},
        {"\"Load [N];Stress [N/mm2]", {"Load [N]", "Stress [N/mm2]"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        w.LoadSettings(fileWith(f.dir.filePath(QStringLiteral("lists%1.ini").arg(&c - cases)), "COORDS", "LEFTLIST",
                                QString::fromUtf8(c.stored)));
        EXPECT_EQ(items(w.CBLeft), c.items);
    }

    // Round trip of items that need quoting; the other windows' form is unchanged.
    w.CBLeft->clear();
    w.CBLeft->addItems({"Stress, [MPa]", "Load [N]", "a;b [N]", "say \"x\" [N]"});
    const QString file = f.dir.filePath("round.ini");
    w.SaveSettings(file);
    EXPECT_EQ(IniFile(file).ReadString("COORDS", "LEFTLIST", ""),
              "\"Stress, [MPa]\";Load [N];\"a;b [N]\";\"say \"\"x\"\" [N]\"");
    w.LoadSettings(file);
    EXPECT_EQ(items(w.CBLeft), (QStringList{"Stress, [MPa]", "Load [N]", "a;b [N]", "say \"x\" [N]"}));
}

// --- ISO 178 ------------------------------------------------------------------------------------

TEST(ISO178Window, NoMethodListOneSketchAndTheLengthLUnderA)
{
    Fixture f(kISO178);
    TBendingTestForm& w = *f.window;
    EXPECT_EQ(w.eCalc, nullptr);
    EXPECT_EQ(w.CalcIndex(), -1);
    EXPECT_NE(w.AdvPicture1, nullptr);
    EXPECT_EQ(w.AdvPicture2, nullptr);
    EXPECT_EQ(w.FourthEdit->objectName(), "eL1");
    EXPECT_EQ(w.FourthEdit->Label()->text(), "l,  [mm]");
    f.type(w.FIThk, "4");
    f.type(w.FourthEdit, "80");
    const QString file = f.dir.filePath("iso178.ini");
    w.SaveSettings(file);
    EXPECT_EQ(IniFile(file).ReadString("SAMPLE", "B", ""), "4");
    EXPECT_EQ(IniFile(file).ReadString("SAMPLE", "A", ""), "80");
    EXPECT_EQ(IniFile(file).ReadString("PROJECT", "Method", ""), "ISO 178");
}
