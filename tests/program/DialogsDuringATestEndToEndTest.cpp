// The program as set up for the user (its options dialog, About box, file chooser and report
// window) against the simulated machine on a pseudo-terminal: a command that would open a
// dialog or move or zero the machine while a test runs is refused with a message that waits for
// nothing, so Stop stays usable, and no "E$" or "O$" reaches the running machine. The live test
// window's own dialogs (the sample editor) are refused the same way.
#include "ProgramHarness.h"

#include "model/TSeriesManagerExt.h"
#include "support/ModalDialog.h"
#include "testtypes/dialogs/ValueListTable.h"
#include "ui_Tmain.h"

#include <QAction>
#include <QApplication>
#include <QTabWidget>
#include <QTest>

namespace {

struct Attempt {
    const char* name;
    QAction* Ui::Tmain::*action;
};

const Attempt kAttempts[] = {
    {"Options", &Ui::Tmain::actionOptions},
    {"About", &Ui::Tmain::actionHelp},
    {"Home", &Ui::Tmain::actionHome},
    {"SetZero", &Ui::Tmain::actionSetZero},
    {"ResetLoadcell", &Ui::Tmain::actionResetLoadcell},
    {"ResetPosition", &Ui::Tmain::actionResetPosition},
    {"SaveFile", &Ui::Tmain::actionSaveFile},
    {"Report", &Ui::Tmain::actionReport},
};

// The program on the measured curve with the tensile window, the return asked after a test
// (so a "Home" that went through would ask too or send "E$") and the main window shown; none
// when it did not come up.
TTensileTestForm* measuredTensile(ProgramHarness& harness)
{
    if (!harness.connectMeasured(kTensileTest, {{"AHWRETURN", "False"}}, 2000))
        return nullptr;
    auto* tensile = dynamic_cast<TTensileTestForm*>(harness.testWindow());
    if (tensile) {
        setUpS355TensileTest(*tensile, 120.5, QStringLiteral("Zx1"));
        harness.window().show();
    }
    return tensile;
}

// Starts a test from the ribbon; true once its curve has its first points.
bool startTest(ProgramHarness& harness)
{
    harness.window().ui()->actionStart->trigger();
    return QTest::qWaitFor([&] { return harness.series().SeriesCount() == 1
                                        && harness.series().LastExtSeries()->PointsCount() > 20; },
                           ProgramHarness::LongWait);
}

class DialogsDuringATest : public ::testing::TestWithParam<Attempt> {
protected:
    ProgramHarness harness;
};

}  // namespace

TEST_P(DialogsDuringATest, AreRefusedWithoutBlockingAndStopIsTheNextCommandOut)
{
    ASSERT_NE(measuredTensile(harness), nullptr);
    Tmain& window = harness.window();
    ModalWatch watch;

    QAction* action = window.ui()->*GetParam().action;
    ASSERT_TRUE(action->isEnabled());  // the program offers the command
    ASSERT_TRUE(startTest(harness));
    ASSERT_EQ(harness.link().MachineStatus(), TZPM_Machine::StatusRunning);

    action->trigger();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(harness.prompts.questions.empty());
    ASSERT_FALSE(harness.prompts.messages.empty());
    const ScriptedPrompts::Shown& said = harness.prompts.messages.back();
    EXPECT_FALSE(said.waited);
    EXPECT_TRUE(said.text.contains(QStringLiteral("is not possible while a test is running"))) << said.text.toStdString();

    // Stop is queued ahead of everything: the next tick writes it.
    window.ui()->actionStop->trigger();
    ASSERT_FALSE(harness.link().PriorityQueue().empty());
    EXPECT_EQ(harness.link().PriorityQueue().front(), QByteArray("H$"));

    harness.prompts.script(PromptButton::No);  // the return question of the end of test
    ASSERT_TRUE(QTest::qWaitFor([&] { return !harness.link().TestInProgress(); }, ProgramHarness::LongWait));
    spinFor(200);
    const QStringList received = harness.sim->simulator()->commandsReceived();
    const qsizetype start = received.lastIndexOf(QStringLiteral("R"));
    ASSERT_GE(start, 0);
    const QStringList since = received.mid(start);
    EXPECT_TRUE(since.contains(QStringLiteral("H")));
    for (const QString& command : since)
        EXPECT_FALSE(command == QStringLiteral("E") || command.startsWith(QLatin1Char('O')))
            << since.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(watch.blocked, 0);
}

INSTANTIATE_TEST_SUITE_P(Commands, DialogsDuringATest, ::testing::ValuesIn(kAttempts),
                         [](const ::testing::TestParamInfo<Attempt>& info) { return std::string(info.param.name); });

// A double-click on the live window's sample list during a test: the sample editor, a modal
// dialog, would hold Stop; the click is refused in a box that waits for nothing and Stop's "H$"
// is the next command the machine gets.
TEST(TestWindowDialogsDuringATest, ASampleListDoubleClickOpensNothingAndStopLeavesAtTheNextTick)
{
    ProgramHarness harness;
    TTensileTestForm* tensile = measuredTensile(harness);
    ASSERT_NE(tensile, nullptr);
    ModalWatch watch;
    ASSERT_TRUE(startTest(harness));

    tensile->AdvOfficePager1->setCurrentWidget(tensile->AdvOfficePager12);
    ValueListTable* list = tensile->ValueListEditor1;
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->isVisible() && list->rowCount() > 0; }, 5000));
    const QPoint at = list->visualItemRect(list->item(0, 0)).center();
    const std::size_t said = harness.prompts.messages.size();
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    ASSERT_EQ(harness.prompts.messages.size(), said + 1);
    const ScriptedPrompts::Shown& refusal = harness.prompts.messages.back();
    EXPECT_FALSE(refusal.waited);
    EXPECT_TRUE(refusal.text.contains(QStringLiteral("is not possible while a test is running")))
        << refusal.text.toStdString();

    harness.prompts.script(PromptButton::No);  // the return question of the end of test
    // Stop is queued ahead of everything: the next tick writes it, and the machine gets it.
    // (What the simulator has read is no measure of the order: commands written before the
    // click may still be on their way through the pseudo-terminal.)
    harness.window().ui()->actionStop->trigger();
    ASSERT_FALSE(harness.link().PriorityQueue().empty());
    EXPECT_EQ(harness.link().PriorityQueue().front(), QByteArray("H$"));
    const qsizetype start = harness.sim->simulator()->commandsReceived().lastIndexOf(QStringLiteral("R"));
    ASSERT_GE(start, 0);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return harness.sim->simulator()->commandsReceived().mid(start).contains(QStringLiteral("H")); },
        ProgramHarness::LongWait));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !harness.link().TestInProgress(); }, ProgramHarness::LongWait));
    EXPECT_EQ(watch.blocked, 0);
}
