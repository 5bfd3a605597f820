// What a window can declare of the frame, on a window made for these tests alone: its own
// start check first, set-points without the constant-force mode, a settle pause on the tick,
// an automatic delta of 0, its curve type and its own curve fields, the end-of-test routes,
// the delimited axis lists, a units switch per edit, a part of the machine edits and the time
// base; and the stop every window's records ask for when their curve is gone.
#include "machine/TZPM_Machine.h"
#include "model/IAutoSave.h"
#include "model/TInfoCenter.h"
#include "model/TLineSeriesEXT.h"
#include "model/TSample.h"
#include "model/TSeriesManagerExt.h"
#include "model/TZTestingSettings.h"
#include "model/TextUtils.h"
#include "model/UnitCaptions.h"
#include "platform/IniFile.h"
#include "platform/widgets/NumberEdit.h"
#include "support/FakeTransport.h"
#include "support/ScriptedPrompts.h"
#include "testtypes/TestTypes.h"
#include "testtypes/WindowFixture.h"
#include "testtypes/common/TTestWindowBase.h"

#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

// Declares whatever the test asks of the frame, and two edits of its own: a nominal load that
// keeps newtons and a width whose value the window would refresh itself.
class DeclaringWindow : public TTestWindowBase {
public:
    DeclaringWindow(const TestWindowContext& context, const TestWindowFrame& frame)
        : TTestWindowBase(context, nullptr, frame)
    {
        auto* rows = new QWidget;
        auto* grid = new QGridLayout(rows);
        const auto add = [&](const QString& name, const QString& caption, int row) {
            auto* label = new QLabel(caption);
            auto* edit = new NumberEdit;
            edit->setObjectName(name);
            edit->setLabel(label);
            edit->setText(QStringLiteral("0"));
            grid->addWidget(label, row, 0);
            grid->addWidget(edit, row, 1);
            return edit;
        };
        NominalLoad = add(QStringLiteral("FINomLoad"), QStringLiteral("F0 - Nominal load [N]"), 0);
        Width = add(QStringLiteral("FIW"), QStringLiteral("Width [mm]"), 1);
        AddMachineRows(rows);
        setUnitsSwitch(NominalLoad, UnitsSwitch::Keep);
        setUnitsSwitch(Width, UnitsSwitch::CaptionOnly);
    }

    NumberEdit* NominalLoad = nullptr;
    NumberEdit* Width = nullptr;
    bool SampleAccepted = true;
    QStringList Handled;

protected:
    bool CheckSample() const override
    {
        if (!SampleAccepted && Context().Messages)
            Context().Messages->inform(QStringLiteral("Error"), QStringLiteral("Error! Width must be >0"),
                                       PromptIcon::Error);
        return SampleAccepted;
    }
    void FillNewCurve(TLineSeriesEXT& curve) override
    {
        // After the frame's Cycles 1, which shares its stored value.
        curve.InfoCenter()->TestingSettings()->setHardness(7);
    }
    QList<SettingsKey> SettingsKeys() const override
    {
        return TTestWindowBase::SettingsKeys()
               + QList<SettingsKey>{NumberKey(NominalLoad, QStringLiteral("SAMPLE"), QStringLiteral("F0"), QStringLiteral("2"))};
    }

public:
    void AtEndOfTest(TZPM_Machine* sender) override
    {
        Handled << QStringLiteral("window");
        TTestWindowBase::AtEndOfTest(sender);
    }
};

class Frame : public ::testing::Test {
protected:
    std::unique_ptr<DeclaringWindow> make(const TestWindowFrame& frame)
    {
        TestWindowContext context;
        context.Series = &series;
        context.Messages = &prompts;
        context.Row = *BuildTestTypeTable().Find(kTensileTest);
        auto window = std::make_unique<DeclaringWindow>(context, frame);
        window->SetSettingStoreFolder(dir.path() + QStringLiteral("/"));
        window->LoadSettings(QString());
        window->setPauseMs(0);
        window->setZPMmachine(&link);
        return window;
    }
    void TearDown() override
    {
        if (w)
            w->CloseTest();
        ResetUnitCaptions();
    }
    std::vector<QByteArray> queued() const { return {link.PriorityQueue().begin(), link.PriorityQueue().end()}; }
    void forget()
    {
        while (!link.PriorityQueue().empty())
            link.sync();
    }

    QTemporaryDir dir;
    TZPM_Machine link;
    ScriptedPrompts prompts;
    TSeriesManagerExt series;
    std::unique_ptr<DeclaringWindow> w;

public:
    Frame() { link.setTransport(makeOpenFakeTransport()); }
};

}  // namespace

TEST_F(Frame, OwnCheckFirstSetPointsWithoutTheModeAndASettlePauseOnTheTick)
{
    TestWindowFrame declared;
    declared.OwnCheckFirst = true;
    declared.ParametersSetModeOff = false;
    declared.SettlePause = true;
    w = make(declared);
    forget();

    // The window's own check speaks first, even to a machine that is not there.
    w->SampleAccepted = false;
    link.setMachineStatus(TZPM_Machine::StatusOffline);
    w->StartTest();
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, "Error! Width must be >0");
    link.setMachineStatus(TZPM_Machine::StatusIdle);
    w->StartTest();
    EXPECT_EQ(series.SeriesCount(), 0);
    EXPECT_TRUE(queued().empty());

    w->SampleAccepted = true;
    w->setPauseMs(40);
    w->StartTest();
    EXPECT_EQ(queued(), (std::vector<QByteArray>{"J300$", "V100$", "L15$", "F100$", "P0$", "D10$"}));  // no "K0$"
    // The machine starts after the pause, on a tick, and the curve is made then: a stop in
    // the pause leaves none.
    EXPECT_EQ(series.SeriesCount(), 0);
    EXPECT_FALSE(w->DataGateOpen());
    EXPECT_TRUE(w->TestActive());
    ASSERT_TRUE(QTest::qWaitFor([&] {
        w->UpdateTestSeq();
        return w->DataGateOpen();
    }, 5000));
    EXPECT_EQ(series.SeriesCount(), 1);
    const std::vector<QByteArray> all = queued();
    EXPECT_EQ(std::vector<QByteArray>(all.end() - 3, all.end()), (std::vector<QByteArray>{"K0$", "R$", "R$"}));
}

TEST_F(Frame, CurveTypeAutoDeltaOfZeroAndTheWindowsOwnCurveFields)
{
    TestWindowFrame declared;
    declared.CurveType = 1;
    declared.AcceptZeroAutodelta = true;
    w = make(declared);
    w->FIDelta->setText("10");
    link.setAutodelta(0);
    w->Button1Click();
    EXPECT_DOUBLE_EQ(TextToFloat(w->FIDelta->text()), 0.0);

    w->StartTest();
    ASSERT_EQ(series.SeriesCount(), 1);
    EXPECT_EQ(series.LastExtSeries()->SeriesType(), 1);
    EXPECT_DOUBLE_EQ(series.LastExtSeries()->InfoCenter()->TestingSettings()->Hardness(), 7.0);

    // The frame's default keeps the value the delta showed when the machine answers 0.
    auto plain = make(TestWindowFrame{});
    plain->FIDelta->setText("10");
    plain->Button1Click();
    EXPECT_EQ(plain->FIDelta->text(), "10");
    plain->CloseTest();
}

// Which handler runs at the end of a test, in which order, and whether the link saves.
TEST_F(Frame, EndOfTestGoesWhereTheWindowDeclares)
{
    struct Case {
        EndOfTestRoute route;
        QStringList handled;
        int linkSaves;
    } cases[] = {
        // The window closes its gate when its tick sees the end.
        {EndOfTestRoute::MainWindow, {"main", "window"}, 0},
        {EndOfTestRoute::WindowThenAutoSave, {"window", "save"}, 1},
        {EndOfTestRoute::WindowThenMainWindow, {"window", "main"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.route));
        TestWindowFrame declared;
        declared.EndOfTest = c.route;
        w = make(declared);
        struct LoggedSave : IAutoSave {
            QStringList* log = nullptr;
            int saves = 0;
            void Save() override
            {
                ++saves;
                *log << QStringLiteral("save");
            }
        } save;
        save.log = &w->Handled;
        link.setAutoSave(&save);
        link.OnEOT_Main = [&](TZPM_Machine*) { w->Handled << QStringLiteral("main"); };
        w->StartTest();
        link.decode("\x1a");
        w->UpdateTestSeq();
        EXPECT_EQ(w->Handled, c.handled);
        EXPECT_EQ(save.saves, c.linkSaves);
        EXPECT_FALSE(w->DataGateOpen());
        w->CloseTest();
        EXPECT_FALSE(link.EOT_UnitFlag());
        EXPECT_TRUE(link.EOT_MainFlag());
        link.setAutoSave(nullptr);
        link.OnEOT_Main = nullptr;
        w.reset();
        series.DeleteAll();
    }
}

TEST_F(Frame, DelimitedAxisListsQuoteTheirItemsAndReadOldCommaLists)
{
    TestWindowFrame declared;
    declared.DelimitedAxisLists = true;
    w = make(declared);
    w->CBLeft->clear();
    w->CBLeft->addItems({"Load [N]", "Stress \"x\" [N/mm2]", "a;b", "c,d"});
    const QString file = dir.filePath("lists.ini");
    w->SaveSettings(file);
    EXPECT_EQ(IniFile(file).ReadString("COORDS", "LEFTLIST", ""),
              "Load [N];\"Stress \"\"x\"\" [N/mm2]\";\"a;b\";\"c,d\"");
    auto again = make(declared);
    again->LoadSettings(file);
    QStringList items;
    for (int i = 0; i < again->CBLeft->count(); ++i)
        items << again->CBLeft->itemText(i);
    EXPECT_EQ(items, (QStringList{"Load [N]", "Stress \"x\" [N/mm2]", "a;b", "c,d"}));

    QFile old(dir.filePath("old.ini"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("[COORDS]\r\nLEFTLIST=Load [N],Stress [N/mm2]\r\nBOTTOMLIST=Way [mm];Time[sec]\r\n");
    old.close();
    again->LoadSettings(old.fileName());
    EXPECT_EQ(again->CBLeft->count(), 2);
    EXPECT_EQ(again->CBBottom->count(), 2);
    again->CloseTest();
}

TEST_F(Frame, AUnitsSwitchConvertsKeepsOrOnlyRecaptionsAsDeclared)
{
    w = make(TestWindowFrame{});
    for (NumberEdit* e : {w->FIFl, w->NominalLoad, w->Width})
        e->setText("10");
    link.decode("U0");
    EXPECT_EQ(w->FIFl->text(), "2.2");  // converted with its caption, shown with the unit's decimal
    EXPECT_EQ(w->NominalLoad->text(), "10");                         // newtons stay newtons
    EXPECT_EQ(w->NominalLoad->Label()->text(), "F0 - Nominal load [N]");
    EXPECT_EQ(w->Width->text(), "10");  // the window refreshes it from its sample
    EXPECT_EQ(w->Width->Label()->text(), "Width [in.]");
    // Saved as the edit holds it: a value kept in newtons is stored in newtons.
    const QString file = dir.filePath("units.ini");
    w->SaveSettings(file);
    EXPECT_EQ(IniFile(file).ReadString("SAMPLE", "F0", ""), "10");
    EXPECT_EQ(IniFile(file).ReadString("TEST", "FORCE", ""), "10");
}

// Converted set-points show the new unit's decimals (in./min 3, in. 4, lbs 1) in the edits and
// the parameter summary, while the machine, the settings file and the way back to metric get the
// exact values behind them: nothing drifts by the digits shown. A number the user types is
// taken as typed.
TEST_F(Frame, ConvertedSetPointsShowTheUnitsDecimalsAndSendTheExactValue)
{
    w = make(TestWindowFrame{});
    w->FISpeed->setText("1");
    w->FIWay->setText("100");
    w->FIFl->setText("20000");
    link.decode("U0");
    EXPECT_EQ(w->FISpeed->text(), "0.039");
    EXPECT_EQ(w->FIWay->text(), "3.937");
    EXPECT_EQ(w->FIFl->text(), "4496.2");
    EXPECT_EQ(w->GetParametersString().section(';', 1, 3), "Fmax: 4496.2 lbs;Xmax: 3.937 in.;V: 0.039  in./min");
    forget();
    w->BSendClick();
    const std::vector<QByteArray> sent = queued();
    for (const char* command : {"V0.0393700787401575$", "L3.93700787401575$", "F4496.18049466978$"})
        EXPECT_NE(std::find(sent.begin(), sent.end(), QByteArray(command)), sent.end()) << command;
    const QString file = dir.filePath("imperial.ini");
    w->SaveSettings(file);
    const IniFile ini(file);
    EXPECT_EQ(ini.ReadString("TEST", "SPEED", ""), "1");
    EXPECT_EQ(ini.ReadString("TEST", "WAY", ""), "100");
    EXPECT_EQ(ini.ReadString("TEST", "FORCE", ""), "20000");

    // Typed over: the typed number, not the one held before.
    w->FISpeed->setFocus();
    w->FISpeed->selectAll();
    QTest::keyClicks(w->FISpeed, "0.05");
    EXPECT_TRUE(w->FISpeed->Confirm());
    link.decode("U1");
    EXPECT_EQ(w->FISpeed->text(), "1.27");
    EXPECT_EQ(w->FIWay->text(), "100");
    EXPECT_EQ(w->FIFl->text(), "20000");
}

TEST_F(Frame, OnlyTheDeclaredMachineEditsAreBuiltStoredSentAndSummarised)
{
    TestWindowFrame declared;
    declared.MachineEdits = MachineEdit::Speed | MachineEdit::MaxLoad;
    w = make(declared);
    EXPECT_EQ(w->FIWay, nullptr);
    EXPECT_EQ(w->FIF0, nullptr);
    EXPECT_EQ(w->FIDelta, nullptr);
    EXPECT_EQ(w->Button1, nullptr);
    forget();
    w->BSendClick();
    EXPECT_EQ(queued(), (std::vector<QByteArray>{"K0$", "J300$", "V100$", "F100$"}));
    const QString file = dir.filePath("edits.ini");
    w->SaveSettings(file);
    const IniFile ini(file);
    EXPECT_EQ(ini.ReadSection("TEST"), (QStringList{"PROFILE", "SPEED", "FORCE"}));
    EXPECT_EQ(w->GetParametersString(), "Tensile Test;Fmax: 100 N;V: 100  mm/min;");
}

// With the machine's own time stamps every move of the time base is a command: a reset when
// the window gets the link, the stamps switched off there, a stop of the time base after the
// stop has left, each only as declared.
TEST_F(Frame, TheTimeBaseDoesWhatTheWindowDeclares)
{
    struct Case {
        const char* name;
        void (*declare)(TestWindowFrame&);
        std::vector<QByteArray> atAttach;
        std::vector<QByteArray> afterStop;
    } cases[] = {
        {"nothing", [](TestWindowFrame&) {}, {}, {}},
        {"reset", [](TestWindowFrame& f) { f.TimeBaseResetOnAttach = true; }, {"O3$"}, {}},
        {"stamps off", [](TestWindowFrame& f) { f.HardwareTimeStamps = false; }, {"@0$"}, {}},
        {"stopped after a stop", [](TestWindowFrame& f) { f.TimeBaseStopsAfterStop = true; }, {}, {"@0$"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        link.SetHWTimeStampActive(true);
        forget();
        TestWindowFrame declared;
        c.declare(declared);
        w = make(declared);
        EXPECT_EQ(queued(), c.atAttach);
        if (!declared.HardwareTimeStamps) {
            w->StartTest();
            forget();
            w->StopTest();
            EXPECT_EQ(queued(), (std::vector<QByteArray>{"H$"}));  // the time base waits for it
            link.sync();
            for (int i = 0; i < 3; ++i)
                w->UpdateTestSeq();
            EXPECT_EQ(queued(), c.afterStop);
            link.decode("\x1a");
        }
        w->CloseTest();
        w.reset();
        series.DeleteAll();
    }
}

// Every window: records that come while its gate is open and its curve is gone queue one stop,
// not one per record.
TEST(FrameEveryWindow, RecordsWithoutACurveQueueOneStop)
{
    for (TTestType type : typesWithWindows()) {
        WindowFixture<> f(type);
        SCOPED_TRACE(f.context.Row.Caption.toStdString());
        f.window->SetUpExample(ExampleTest{});
        f.window->StartTest();
        // A run before the recorded one (the constant-force approach) is ended by the machine.
        for (int i = 0; i < 20 && !f.window->DataGateOpen(); ++i) {
            f.tick();
            if (f.link.TestInProgress() && f.link.PriorityQueue().empty() && !f.window->DataGateOpen())
                f.endOfTest();
        }
        ASSERT_TRUE(f.window->DataGateOpen());
        f.drain();
        f.series.DeleteAll();
        f.link.decode("R10;0.1;0.01\n");
        f.link.decode("R11;0.2;0.02\n");
        EXPECT_EQ(std::count(f.link.PriorityQueue().begin(), f.link.PriorityQueue().end(), QByteArray("H$")), 1);
    }
}
