// The program as set up for the user (its options dialog, About box, file chooser and report
// window) against the simulated machine on a pseudo-terminal: a command that would open a
// dialog or move or zero the machine while a test runs is refused with a message that waits for
// nothing, so Stop stays usable, and no "E$" or "O$" reaches the running machine.
#include "ProgramHarness.h"

#include "model/TSeriesManagerExt.h"
#include "support/ModalDialog.h"
#include "ui_Tmain.h"

#include <QAction>
#include <QApplication>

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

class DialogsDuringATest : public ::testing::TestWithParam<Attempt> {
protected:
    ProgramHarness harness;
};

}  // namespace

TEST_P(DialogsDuringATest, AreRefusedWithoutBlockingAndStopIsTheNextCommandOut)
{
    // The return asks first, so a "Home" that went through would ask too or send "E$".
    ASSERT_TRUE(harness.connectMeasured(kTensileTest, {{"AHWRETURN", "False"}}, 2000));
    auto* tensile = dynamic_cast<TTensileTestForm*>(harness.testWindow());
    ASSERT_NE(tensile, nullptr);
    setUpS355TensileTest(*tensile, 120.5, QStringLiteral("Zx1"));
    Tmain& window = harness.window();
    window.show();
    ModalWatch watch;

    QAction* action = window.ui()->*GetParam().action;
    ASSERT_TRUE(action->isEnabled());  // the program offers the command
    window.ui()->actionStart->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return harness.series().SeriesCount() == 1
                                             && harness.series().LastExtSeries()->PointsCount() > 20; },
                                ProgramHarness::LongWait));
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
