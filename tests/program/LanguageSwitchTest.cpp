// The user-interface language on the program as the program set-up builds it, with the
// translation files of the build: the switch from the About box's menu retranslates the main
// window's ribbon, the live test window and the questions asked afterwards, and the tensile
// window reads its settings file of the new language; a switch during a test changes texts
// only; a stored language without its file starts in English without a word.
#include "ProgramHarness.h"

#include "app/Localizer.h"
#include "app/TAboutBox.h"
#include "app/TSoftwareOptions.h"
#include "testtypes/TestTypes.h"
#include "testtypes/bending/TBendingTestForm.h"
#include "testtypes/dialogs/ValueListTable.h"
#include "testtypes/compression/TfrmEN826.h"
#include "testtypes/constantforce/TForceRegTestForm.h"
#include "testtypes/friction/TFrTestForm.h"
#include "testtypes/peel/TPeelTestForm.h"
#include "testtypes/tappi/TTappiT494TestForm.h"
#include "machine/TfrmDiagnose.h"
#include "reports/TfrmReport.h"
#include "model/TLineSeriesEXT.h"
#include "platform/IniFile.h"
#include "support/LanguageChecks.h"
#include "ui_Tmain.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

const QString kLangFolder = QStringLiteral(UTM_LANG_DIR);

QStringList items(const QComboBox* combo)
{
    QStringList list;
    for (int i = 0; i < combo->count(); ++i)
        list << combo->itemText(i);
    return list;
}

// The tensile window's axis lists when its settings file has none, per language.
struct Language {
    const char* code;
    QStringList left;
    QStringList bottom;
};

void PrintTo(const Language& language, std::ostream* out)
{
    *out << language.code;
}

const Language kEnglish{"EN", {"Load [N]", " Stress [N/mm2]"}, {"Way [mm]", "Way [mm*]", "Way [%]", "Time[sec]"}};

class ProgramInALanguage : public ::testing::TestWithParam<Language> {
protected:
    void TearDown() override
    {
        program.reset();
        ResetUnitCaptions();
    }

    // The program offline on a folder of its own, the tensile window live.
    void start(std::map<QString, QString> keys = {})
    {
        keys.emplace(QStringLiteral("TESTTYPE"), QStringLiteral("0"));
        keys.emplace(QStringLiteral("PathINI"), folder.path());
        ASSERT_TRUE(writeProgramOptions(folder.path(), keys));
        Tmain::Dependencies deps;
        deps.programFolder = folder.path();
        deps.prompts = &prompts;
        deps.blockAutoConnect = true;
        deps.localizer = &localizer;
        program = std::make_unique<ProgramSetup>(std::move(deps));
        ASSERT_NE(window().TestManager()->Test(), nullptr);
    }

    // A settings file of the tensile window for a language: a speed of its own, no axis lists.
    void writeSettings(const QString& code, const QString& speed)
    {
        const QString settings = folder.path() + QStringLiteral("/settings");
        QDir().mkpath(settings);
        QFile file(settings + QStringLiteral("/Tensile Test") + code + QStringLiteral(".ini"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[TEST]\r\nSPEED=" + speed.toLatin1() + "\r\n");
    }

    // Chooses a language from the About box's menu; answers the menu's entries.
    QStringList chooseInAboutBox(const QString& code)
    {
        QStringList entries;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<TAboutBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            for (QAction* entry : box->LanguageMenu()->actions()) {
                entries << entry->text();
                if (entry->text().endsWith(QLatin1Char('(') + code + QLatin1Char(')')))
                    entry->trigger();
            }
            deliverLanguageChange();
            // The box itself follows the switch while it is open.
            expectTranslatedIf(code, box->LanguageMenu()->title(), "TAboutBox", "Language");
            box->reject();
        });
        window().ui()->actionHelp->trigger();
        deliverLanguageChange();
        return entries;
    }

    void expectTranslatedIf(const QString& code, const QString& shown, const char* context, const char* source)
    {
        if (code == QLatin1String("EN"))
            EXPECT_EQ(shown, QString::fromUtf8(source));
        else
            expectTranslated(shown, context, source);
    }

    Tmain& window() const { return program->MainWindow(); }
    TTensileTestForm* tensile() const
    {
        return dynamic_cast<TTensileTestForm*>(window().TestManager()->Test());
    }

    Localizer localizer{kLangFolder};
    QTemporaryDir folder;
    ScriptedPrompts prompts;
    std::unique_ptr<ProgramSetup> program;
};

}  // namespace

TEST_P(ProgramInALanguage, TheAboutBoxSwitchTranslatesTheOpenWindowsAndReloadsTheTensileSettings)
{
    const Language& language = GetParam();
    const QString code = QString::fromLatin1(language.code);
    writeSettings(code, QStringLiteral("7"));
    start();
    ASSERT_EQ(localizer.CurrentCode(), QStringLiteral("EN"));
    // A window left open and the windows made once and kept follow the switch as well.
    window().ShowDiagnoseWindow();

    // Every language of the build's files, each by its own name beside its code.
    EXPECT_EQ(chooseInAboutBox(code),
              (QStringList{"English (EN)", "Deutsch (DEU)", QString::fromUtf8("Fran\u00e7ais (FRA)")}));
    ASSERT_EQ(localizer.CurrentCode(), code);
    EXPECT_EQ(window().TestManager()->Lang(), code);

    // The main window's ribbon and status bar.
    Ui::Tmain& ui = *window().ui();
    expectTranslated(ui.actionStop->text(), "Tmain", "Stop");
    for (QToolButton* button : window().findChildren<QToolButton*>())
        if (button->defaultAction() == ui.actionStop)
            expectTranslated(button->text(), "Tmain", "Stop");
    expectTranslated(window().TestTypeButton(QStringLiteral("Tensile test"))->text(), "TestTypes", "Tensile test");
    expectTranslated(window().StatusPanelText(2), "Tmain", "Points:");

    // The live test window: the frame's captions, the window's own form, its title.
    TTensileTestForm* w = tensile();
    expectTranslated(w->windowTitle(), "TestTypes", "Tensile Test");
    expectTranslated(ui.PCChart->tabText(ui.PCChart->indexOf(w)), "TestTypes", "Tensile Test");
    expectTranslated(w->AdvOfficePager1->tabText(0), "TTestWindowBase", "Settings");
    expectTranslated(w->GroupBox2->title(), "TTestWindowBase", "Project");
    expectTranslated(w->FISpeed->Label()->text(), "TTestWindowBase", "Speed [mm/min]");
    expectTranslated(w->ValueListEditor1->horizontalHeaderItem(1)->text(), "ValueListTable", "Value");
    expectTranslated(w->findChild<QPushButton*>(QStringLiteral("bSetLimits"))->text(), "TTensileTestForm",
                     "Set Scan Limits");

    expectTranslated(window().DiagnoseWindow()->windowTitle(), "TfrmDiagnose", "Machine status");
    expectTranslated(program->ReportWindow().windowTitle(), "TfrmReport", "Report configuration");

    // A question asked after the switch.
    prompts.script(PromptButton::No);
    ui.actionResetLoadcell->trigger();
    ASSERT_FALSE(prompts.questions.empty());
    expectTranslated(prompts.questions.back().title, "ResourceStrings", "Warning");
    expectTranslated(prompts.questions.back().text, "ResourceStrings", "Do you want to reset the Force value ONLY?");

    // The settings file of the language, with the language's axis lists where it has none.
    EXPECT_TRUE(w->DefaultSettingsFile().endsWith(QStringLiteral("/Tensile Test") + code + QStringLiteral(".ini")));
    EXPECT_EQ(w->FISpeed->text(), QStringLiteral("7"));
    EXPECT_EQ(items(w->CBLeft), language.left);
    EXPECT_EQ(items(w->CBBottom), language.bottom);

    // And back: English texts. English has no settings file here: the window keeps its
    // set-points, and its axis lists, the language's defaults, become the English ones.
    EXPECT_TRUE(localizer.SwitchTo(QStringLiteral("EN")));
    deliverLanguageChange();
    EXPECT_EQ(ui.actionStop->text(), QStringLiteral("Stop"));
    EXPECT_EQ(w->GroupBox2->title(), QStringLiteral("Project"));
    EXPECT_EQ(items(w->CBLeft), kEnglish.left);
    EXPECT_EQ(items(w->CBBottom), kEnglish.bottom);
    EXPECT_EQ(w->FISpeed->text(), QStringLiteral("7"));
}

// A language without a settings file of the window: the set-points, the sample and the project
// the user gave stay (a force limit must not fall back to a default the next test stops at);
// the axis lists that were the old language's defaults take the new language's, a list the
// user changed stays; the next save writes all of it to that language's file; switching back
// to a language that has a file reads it.
TEST_P(ProgramInALanguage, ASwitchToALanguageWithoutItsSettingsFileKeepsTheSetPoints)
{
    const Language& language = GetParam();
    const QString code = QString::fromLatin1(language.code);
    writeSettings(QStringLiteral("EN"), QStringLiteral("7"));
    start();
    TTensileTestForm* w = tensile();
    ASSERT_EQ(w->FISpeed->text(), QStringLiteral("7"));
    ASSERT_EQ(items(w->CBLeft), kEnglish.left);
    w->FIFl->setText(QStringLiteral("5000"));
    w->FIWay->setText(QStringLiteral("120"));
    w->EPartNo->setText(QStringLiteral("S355 batch 4"));
    w->TestSample()->setWidth(12.5);
    w->CBLeft->setCurrentIndex(1);

    ASSERT_TRUE(localizer.SwitchTo(code));
    deliverLanguageChange();
    EXPECT_EQ(window().TestManager()->Lang(), code);
    EXPECT_FALSE(QFileInfo::exists(w->DefaultSettingsFile()));
    EXPECT_EQ(w->FIFl->text(), QStringLiteral("5000"));
    EXPECT_EQ(w->FIWay->text(), QStringLiteral("120"));
    EXPECT_EQ(w->FISpeed->text(), QStringLiteral("7"));
    EXPECT_EQ(w->EPartNo->text(), QStringLiteral("S355 batch 4"));
    EXPECT_DOUBLE_EQ(w->TestSample()->Width(), 12.5);
    EXPECT_EQ(items(w->CBLeft), language.left);
    EXPECT_EQ(items(w->CBBottom), language.bottom);
    EXPECT_EQ(w->CBLeft->currentIndex(), 1);
    EXPECT_TRUE(prompts.messages.empty());

    w->SaveSettings(QString());
    const IniFile saved(w->DefaultSettingsFile());
    EXPECT_EQ(saved.ReadString(QStringLiteral("TEST"), QStringLiteral("FORCE"), QString()), QStringLiteral("5000"));
    EXPECT_EQ(saved.ReadString(QStringLiteral("PROJECT"), QStringLiteral("PART"), QString()),
              QStringLiteral("S355 batch 4"));
    EXPECT_EQ(saved.ReadString(QStringLiteral("SAMPLE"), QStringLiteral("W"), QString()), QStringLiteral("12.5"));
    // The language's captions in its file, no English one.
    const QString leftList = saved.ReadString(QStringLiteral("COORDS"), QStringLiteral("LEFTLIST"), QString());
    const QString bottomList = saved.ReadString(QStringLiteral("COORDS"), QStringLiteral("BOTTOMLIST"), QString());
    for (const QString& caption : language.left)
        EXPECT_TRUE(leftList.contains(caption)) << leftList.toStdString();
    for (const QString& caption : language.bottom)
        EXPECT_TRUE(bottomList.contains(caption)) << bottomList.toStdString();
    for (const QString& english : kEnglish.left + kEnglish.bottom)
        EXPECT_FALSE((leftList + bottomList).contains(english.trimmed())) << english.toStdString();

    // English has its file: the reload stands.
    ASSERT_TRUE(localizer.SwitchTo(QStringLiteral("EN")));
    deliverLanguageChange();
    EXPECT_EQ(w->FISpeed->text(), QStringLiteral("7"));
    EXPECT_EQ(w->FIFl->text(), QStringLiteral("100"));
    EXPECT_EQ(items(w->CBLeft), kEnglish.left);
}

// A list the user changed is theirs: a switch to a language without a settings file keeps it,
// while the other list, still the defaults, takes the new language's.
TEST_P(ProgramInALanguage, ASwitchKeepsAnAxisListTheUserChanged)
{
    const Language& language = GetParam();
    const QString code = QString::fromLatin1(language.code);
    writeSettings(QStringLiteral("EN"), QStringLiteral("7"));
    start();
    TTensileTestForm* w = tensile();
    w->CBBottom->addItem(QStringLiteral("Travel [mm]"));
    const QStringList edited = items(w->CBBottom);

    ASSERT_TRUE(localizer.SwitchTo(code));
    deliverLanguageChange();
    EXPECT_EQ(items(w->CBBottom), edited);
    EXPECT_EQ(items(w->CBLeft), language.left);
}

// The stored language is the one the program starts in; one whose file is gone gives English
// and the English settings file, without any message.
TEST_P(ProgramInALanguage, StartsInTheStoredLanguageOrInEnglishWhenItsFileIsGone)
{
    const QString code = QString::fromLatin1(GetParam().code);
    for (const QString& stored : {code, QStringLiteral("ITA")}) {
        SCOPED_TRACE(stored.toStdString());
        program.reset();
        start({{QStringLiteral("Lang"), stored}});
        deliverLanguageChange();
        const QString expected = stored == code ? code : QStringLiteral("EN");
        EXPECT_EQ(localizer.CurrentCode(), expected);
        EXPECT_EQ(window().TestManager()->Lang(), expected);
        EXPECT_TRUE(tensile()->DefaultSettingsFile().endsWith(QStringLiteral("Tensile Test") + expected
                                                              + QStringLiteral(".ini")));
        expectTranslatedIf(expected, tensile()->GroupBox2->title(), "TTestWindowBase", "Project");
        EXPECT_TRUE(prompts.messages.empty());
        EXPECT_TRUE(prompts.questions.empty());
        // What is stored at the end is the language the program ran in.
        program.reset();
        ASSERT_TRUE(localizer.SwitchTo(QStringLiteral("EN")));
    }
}

// A window that put its own caption in place of the frame's keeps its own, in the new
// language, and its form follows too.
TEST_P(ProgramInALanguage, AWindowsOwnCaptionsFollowTheSwitch)
{
    start({{QStringLiteral("TESTTYPE"), QString::number(int(kConstantForceTest))}});
    auto* w = dynamic_cast<TForceRegTestForm*>(window().TestManager()->Test());
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(localizer.SwitchTo(QString::fromLatin1(GetParam().code)));
    deliverLanguageChange();
    expectTranslated(w->FIFl->Label()->text(), "TForceRegTestForm", "Load [N]");
    expectTranslated(w->FITime->Label()->text(), "TForceRegTestForm", "Holding Time [Sec]");
    expectTranslated(w->GroupBox2->title(), "TTestWindowBase", "Project");
}

namespace {

// A text a window builds itself (its form, a frame caption it renames, a list or legend it
// fills in code), as the window shows it.
struct OwnText {
    const char* context;
    const char* source;
    std::function<QString(TTestWindowBase&)> shown;
};

template <class W> std::function<QString(TTestWindowBase&)> shownBy(std::function<QString(W&)> get)
{
    return [get](TTestWindowBase& w) { return get(dynamic_cast<W&>(w)); };
}

QString tabOf(const TTestWindowBase& w, QWidget* page)
{
    return w.AdvOfficePager1->tabText(w.AdvOfficePager1->indexOf(page));
}

// Per window: its own texts, and an edit whose typed value a switch must leave as it is.
struct WindowTexts {
    TTestType type;
    std::vector<OwnText> texts;
    std::function<NumberEdit*(TTestWindowBase&)> typedEdit;
};

const std::vector<WindowTexts>& windowsWithOwnTexts()
{
    static const std::vector<WindowTexts> table{
        {kBend1,
         {{"TBendingTestForm", "Distance [mm]", [](TTestWindowBase& w) { return w.FIWay->Label()->text(); }},
          {"TBendingTestForm", "Sample Settings",
           shownBy<TBendingTestForm>([](TBendingTestForm& w) { return tabOf(w, w.SamplePage); })},
          {"TBendingTestForm", "ISO5628 4-pt bending",
           shownBy<TBendingTestForm>([](TBendingTestForm& w) { return w.eCalc->itemText(1); })},
          {"TBendingTestForm", "L or L1 - bending length [mm]",
           shownBy<TBendingTestForm>([](TBendingTestForm& w) { return w.FILn->Label()->text(); })}},
         [](TTestWindowBase& w) { return dynamic_cast<TBendingTestForm&>(w).FIWdt; }},
        {kEN12089,
         {{"TBendingTestForm", "l, bending length, [mm]",
           shownBy<TBendingTestForm>([](TBendingTestForm& w) { return w.FILn->Label()->text(); })},
          {"TBendingTestForm", "1 loading edge",
           shownBy<TBendingTestForm>([](TBendingTestForm& w) { return w.eDesc->toPlainText().section('\n', 0, 0); })}},
         nullptr},
        {kPeelingTest,
         {{"TPeelTestForm", "Project settings", [](TTestWindowBase& w) { return w.GroupBox2->title(); }},
          {"TPeelTestForm", "Read breaking force", [](TTestWindowBase& w) { return w.Button1->text(); }},
          {"TPeelTestForm", "Sample", [](TTestWindowBase& w) { return tabOf(w, w.AdvOfficePager12); }},
          {"TPeelTestForm", "Five highest peaks",
           shownBy<TPeelTestForm>([](TPeelTestForm& w) { return w.cbCalcMethod->itemText(1); })},
          {"TPeelTestForm", "Scan limits",
           shownBy<TPeelTestForm>([](TPeelTestForm& w) { return w.AdvGroupBox3->title(); })}},
         [](TTestWindowBase& w) { return dynamic_cast<TPeelTestForm&>(w).uX1; }},
        {kFrictionTest,
         {{"TFrTestForm", "L0 - Length [mm]",
           shownBy<TFrTestForm>([](TFrTestForm& w) { return w.FIL->Label()->text(); })},
          {"TFrTestForm", "Sample description", [](TTestWindowBase& w) { return tabOf(w, w.AdvOfficePager12); }},
          {"TFrTestForm", "Calculation results:",
           [](TTestWindowBase& w) { return w.findChild<QLabel*>(QStringLiteral("lblMemo1"))->text(); }}},
         [](TTestWindowBase& w) { return dynamic_cast<TFrTestForm&>(w).FIL; }},
        {kEN826,
         {{"TCTTestForm", "Breaking Force  [N]", [](TTestWindowBase& w) { return w.FIDelta->Label()->text(); }},
          {"TfrmEN826", "Automatic Settings",
           shownBy<TfrmEN826>([](TfrmEN826& w) { return w.bAuto->text(); })}},
         nullptr},
        {kTAPPIT494,
         {{"TTappiT494TestForm", "Tensile Stiffness scanner",
           shownBy<TTappiT494TestForm>([](TTappiT494TestForm& w) { return w.AdvGroupBox3->title(); })}},
         [](TTestWindowBase& w) { return dynamic_cast<TTappiT494TestForm&>(w).eX1; }},
    };
    return table;
}

}  // namespace

// The windows that rename frame captions or fill texts in code follow the switch there and
// back; a retranslation without a reload (as during a test) leaves what the user typed.
TEST_P(ProgramInALanguage, TheOtherWindowsOwnTextsFollowTheSwitch)
{
    const QString code = QString::fromLatin1(GetParam().code);
    for (const WindowTexts& row : windowsWithOwnTexts()) {
        SCOPED_TRACE(int(row.type));
        program.reset();
        start({{QStringLiteral("TESTTYPE"), QString::number(int(row.type))}});
        TTestWindowBase* w = dynamic_cast<TTestWindowBase*>(window().TestManager()->Test());
        ASSERT_NE(w, nullptr);

        ASSERT_TRUE(localizer.SwitchTo(code));
        deliverLanguageChange();
        for (const OwnText& text : row.texts)
            expectTranslated(text.shown(*w), text.context, text.source);
        if (row.typedEdit) {
            NumberEdit* typed = row.typedEdit(*w);
            typed->setText(QStringLiteral("12.5"));
            QEvent change(QEvent::LanguageChange);
            QCoreApplication::sendEvent(w, &change);
            EXPECT_EQ(typed->text(), QStringLiteral("12.5"));
            expectTranslated(row.texts.front().shown(*w), row.texts.front().context, row.texts.front().source);
        }

        ASSERT_TRUE(localizer.SwitchTo(QStringLiteral("EN")));
        deliverLanguageChange();
        for (const OwnText& text : row.texts)
            EXPECT_EQ(text.shown(*w), QString::fromUtf8(text.source));
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ProgramInALanguage,
                         ::testing::Values(Language{"FRA",
                                                    {"Charge [N]", " Contrainte [N/mm2]"},
                                                    {QString::fromUtf8("D\u00e9placement [mm]"),
                                                     QString::fromUtf8("D\u00e9placement [mm*]"),
                                                     QString::fromUtf8("D\u00e9formation [%]"), "Temps[sec]"}},
                                           Language{"DEU",
                                                    {"Kraft [N]", " Spannung [N/mm2]"},
                                                    {"Weg [mm]", "Weg [mm*]", "Weg [%]", "Zeit [sec]"}}),
                         [](const auto& info) { return std::string(info.param.code); });

// A switch while the machine runs a test: the curve keeps growing, the set-points and axes the
// test started with stay; only the texts change. The new language's settings are read once the
// test is over.
TEST(LanguageSwitchDuringATest, ChangesTextsOnlyAndReloadsAfterTheTest)
{
    Localizer localizer(kLangFolder);
    ProgramHarness h;
    h.localizer = &localizer;
    // The German settings file of the tensile window: a speed of its own, no axis lists.
    const QString settings = h.folder.path() + QStringLiteral("/settings");
    ASSERT_TRUE(QDir().mkpath(settings));
    {
        QFile file(settings + QStringLiteral("/Tensile TestDEU.ini"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[TEST]\r\nSPEED=7\r\n");
    }
    SimulatorOptions options;
    options.syntheticRecords = 200000;  // far longer than the test runs here
    options.rate = 1000;
    ASSERT_TRUE(h.connect(options)) << qPrintable(h.sim ? h.sim->errorString() : QString());
    TTestWindowBase* w = h.testWindow();
    ASSERT_NE(w, nullptr);
    w->SetUpExample(ExampleTest{});
    ASSERT_TRUE(QTest::qWaitFor([&] { return h.link().MachineStatus() == TZPM_Machine::StatusIdle; },
                                ProgramHarness::LongWait));
    const QString speed = w->FISpeed->text();
    const QString limit = w->FIFl->text();
    const QStringList left = items(w->CBLeft);

    h.window().ui()->actionStart->trigger();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return h.series().SeriesCount() == 1 && h.series().LastExtSeries()->PointsCount() > 50; },
        ProgramHarness::LongWait));
    ASSERT_TRUE(localizer.SwitchTo(QStringLiteral("DEU")));
    deliverLanguageChange();

    expectTranslated(w->GroupBox2->title(), "TTestWindowBase", "Project");
    expectTranslated(h.window().ui()->actionStop->text(), "Tmain", "Stop");
    EXPECT_TRUE(w->TestActive());
    EXPECT_EQ(w->FISpeed->text(), speed);
    EXPECT_EQ(w->FIFl->text(), limit);
    EXPECT_EQ(items(w->CBLeft), left);
    const int points = h.series().LastExtSeries()->PointsCount();
    EXPECT_TRUE(QTest::qWaitFor([&] { return h.series().LastExtSeries()->PointsCount() > points + 50; },
                                ProgramHarness::LongWait));

    h.window().ui()->actionStop->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w->TestActive(); }, ProgramHarness::LongWait));
    // The German file once the test is over (its axis lists the German defaults); the curve
    // stays.
    EXPECT_TRUE(QTest::qWaitFor([&] { return items(w->CBLeft) == QStringList{"Kraft [N]", " Spannung [N/mm2]"}; },
                                ProgramHarness::LongWait));
    EXPECT_EQ(w->FISpeed->text(), QStringLiteral("7"));
    EXPECT_EQ(h.series().SeriesCount(), 1);
    EXPECT_GT(h.series().LastExtSeries()->PointsCount(), points);
}
