// The user-interface language on the program as the program set-up builds it, with the
// translation files of the build: the switch from the About box's menu retranslates the main
// window's ribbon, the live test window and the questions asked afterwards, and the tensile
// window reads its settings file of the new language; a switch during a test changes texts
// only; a stored language without its file starts in English without a word.
#include "TestWindowHarness.h"

#include "app/Localizer.h"
#include "app/TAboutBox.h"
#include "app/TSoftwareOptions.h"
#include "testtypes/TestTypes.h"
#include "testtypes/constantforce/TForceRegTestForm.h"
#include "machine/TfrmDiagnose.h"
#include "reports/TfrmReport.h"
#include "model/TLineSeriesEXT.h"
#include "ui_Tmain.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

const QString kLangFolder = QStringLiteral(UTM_LANG_DIR);

// A text the program shows, against the language file's translation of its source: the
// translation must be there (differ from the English source) and be what is shown.
void expectTranslated(const QString& shown, const char* context, const char* source)
{
    const QString translated = QCoreApplication::translate(context, source);
    EXPECT_NE(translated, QString::fromUtf8(source)) << context << ": \"" << source << "\" has no translation";
    EXPECT_EQ(shown, translated) << context << ": \"" << source << '"';
}

// Qt posts the language change to the windows: deliver it, as the event loop would.
void deliverLanguageChange()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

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

    // And back: English texts, the English file (none here: its defaults).
    EXPECT_TRUE(localizer.SwitchTo(QStringLiteral("EN")));
    deliverLanguageChange();
    EXPECT_EQ(ui.actionStop->text(), QStringLiteral("Stop"));
    EXPECT_EQ(w->GroupBox2->title(), QStringLiteral("Project"));
    EXPECT_EQ(items(w->CBLeft), kEnglish.left);
    EXPECT_EQ(w->FISpeed->text(), QStringLiteral("100"));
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

// A window that puts its own texts in place of two frame captions and has no translation hook.
class CaptionReplacingWindow : public TTestWindowBase {
public:
    explicit CaptionReplacingWindow(const TestWindowContext& context) : TTestWindowBase(context)
    {
        GroupBox2->setTitle(QStringLiteral("Order data"));
        FIWay->Label()->setText(QStringLiteral("Distance [mm]"));
    }
};

}  // namespace

// A switch leaves a window's own captions alone and gives the frame's in the new language,
// their units switched as the machine's units are.
TEST(LanguageSwitchInTheFrame, KeepsAWindowsOwnCaptionsAndTheMachinesUnits)
{
    Localizer localizer(kLangFolder);
    TestWindowContext context;
    context.Row = *BuildTestTypeTable().Find(kTensileTest);
    context.Row.Factory = nullptr;
    SetUnitCaptions(true);  // the machine reported imperial units
    CaptionReplacingWindow w(context);
    w.ChangeUnits(nullptr);
    ASSERT_EQ(w.FISpeed->Label()->text(), QStringLiteral("Speed [in./min]"));

    ASSERT_TRUE(localizer.SwitchTo(QStringLiteral("DEU")));
    deliverLanguageChange();
    EXPECT_EQ(w.GroupBox2->title(), QStringLiteral("Order data"));
    EXPECT_EQ(w.FIWay->Label()->text(), QStringLiteral("Distance [in.]"));
    expectTranslated(w.GroupBox1->title(), "TTestWindowBase", "Machine");
    const QString speed = QCoreApplication::translate("TTestWindowBase", "Speed [mm/min]");
    EXPECT_EQ(w.FISpeed->Label()->text(), speed.left(speed.indexOf(QLatin1Char('['))) + QStringLiteral("[in./min]"));
    ResetUnitCaptions();
}

INSTANTIATE_TEST_SUITE_P(
    Languages, ProgramInALanguage,
    ::testing::Values(Language{"FRA",
                               {"Charge [N]", " Contrainte [N/mm2]"},
                               {QString::fromUtf8("D\u00e9placement [mm]"), QString::fromUtf8("D\u00e9placement [mm*]"),
                                QString::fromUtf8("D\u00e9formation [%]"), "Temps[sec]"}},
                      Language{"DEU", {"Kraft [N]", " Spannung [N/mm2]"}, {"Weg [mm]", "Weg [mm*]", "Weg [%]", "Zeit [sec]"}}),
    [](const auto& info) { return std::string(info.param.code); });

// A switch while the machine runs a test: the curve keeps growing, the set-points and axes the
// test started with stay; only the texts change. The new language's settings are read once the
// test is over.
TEST(LanguageSwitchDuringATest, ChangesTextsOnlyAndReloadsAfterTheTest)
{
    Localizer localizer(kLangFolder);
    TestWindowHarness h;
    h.localizer = &localizer;
    SimulatorOptions options;
    options.syntheticRecords = 200000;  // far longer than the test runs here
    options.rate = 1000;
    ASSERT_TRUE(h.connect(options)) << qPrintable(h.sim ? h.sim->errorString() : QString());
    TTestWindowBase* w = h.testWindow();
    ASSERT_NE(w, nullptr);
    w->SetUpExample(ExampleTest{});
    ASSERT_TRUE(QTest::qWaitFor([&] { return h.link().MachineStatus() == TZPM_Machine::StatusIdle; },
                                TestWindowHarness::LongWait));
    const QString speed = w->FISpeed->text();
    const QString limit = w->FIFl->text();
    const QStringList left = items(w->CBLeft);

    h.window().ui()->actionStart->trigger();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return h.series().SeriesCount() == 1 && h.series().LastExtSeries()->PointsCount() > 50; },
        TestWindowHarness::LongWait));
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
                                TestWindowHarness::LongWait));

    h.window().ui()->actionStop->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w->TestActive(); }, TestWindowHarness::LongWait));
    // The German file (none: its defaults) once the test is over; the curve stays.
    EXPECT_TRUE(QTest::qWaitFor([&] { return items(w->CBLeft) == QStringList{"Kraft [N]", " Spannung [N/mm2]"}; },
                                TestWindowHarness::LongWait));
    EXPECT_EQ(h.series().SeriesCount(), 1);
    EXPECT_GT(h.series().LastExtSeries()->PointsCount(), points);
}
