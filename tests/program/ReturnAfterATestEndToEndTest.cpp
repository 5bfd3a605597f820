// The whole program on the simulated machine whose cross-head takes its time to move: a test
// run to its end and the return question answered Yes (after a while of reading it, as a user
// does), with and without the comments dialog. While the cross-head returns the machine moves:
// the commands that open a dialog are refused, Stop reaches the machine at the next tick, a
// quit signal stops it, and the comments wait until it is back. And a line lost while the
// cross-head returns from Home or jogs: the port chooser and the options open afterwards.
#include "ProgramHarness.h"

#include "app/QuitSignals.h"
#include "app/TMainCommands.h"
#include "support/ModalDialog.h"
#include "ui_Tmain.h"

#include <QAction>
#include <QToolButton>

#include <csignal>
#include <string>

namespace {

constexpr int PollMs = 250;
constexpr int MoveMs = 600000;  // the cross-head is back only when a test says so

// The simulated machine playing the measured curve fast, its moves slow.
SimulatorOptions slowCrossHead()
{
    SimulatorOptions options;
    options.csvPath = testDataPath(QStringLiteral("tensile-s355/Zx1.csv"));
    options.rate = 5000;
    options.moveMs = MoveMs;
    return options;
}

class CrossHeadMoves : public ::testing::Test {
protected:
    bool begin(std::map<QString, QString> changes)
    {
        const SimulatorOptions options = slowCrossHead();
        if (options.csvPath.isEmpty()) {
            ADD_FAILURE() << "measured curves missing from tests/data";
            return false;
        }
        std::map<QString, QString> keys = h.options();
        for (const auto& [key, value] : changes)
            keys[key] = value;
        if (!h.connect(options, keys) || !h.setUpExample())
            return false;
        h.window().show();
        TMainCommands& commands = *h.window().Commands();
        commands.ShowComments = [this](QString& text) {
            ++comments;
            commentsWhileMoving += h.link().Moving() ? 1 : 0;
            text = QStringLiteral("necking at the grip");
            return true;
        };
        commands.ShowOptionsDialog = [this] { ++optionsOpened; };
        commands.ChoosePort = [this](QString&, qint32&) {
            ++portChooserOpened;
            return TMainCommands::PortChoice::Cancel;
        };
        return true;
    }

    QStringList received() const
    {
        QStringList commands;
        h.sim->runOnSimulatorThread([&](MachineSimulator& m) { commands = m.commandsReceived(); });
        return commands;
    }
    bool crossHeadMoves() const { return h.sim->simulator()->isMoving(); }

    // A test to its end; the return question read for a while (the polls go out and their
    // answers, saying the machine stands still, wait for the answer), then answered Yes.
    bool runToTheReturn()
    {
        h.prompts.script(PromptButton::Yes);
        h.prompts.onQuestion = [] { spinFor(3 * PollMs); };
        h.window().ui()->actionStart->trigger();
        if (!QTest::qWaitFor([&] { return h.mainEndOfTest == 1 && crossHeadMoves(); }, ProgramHarness::LongWait))
            return false;
        // Polls have come and gone since the return left: the program knows it still moves.
        spinFor(3 * PollMs);
        return h.link().motion() == TZPM_Machine::Motion::Return;
    }

    // The last message shown, which must not have waited for its OK.
    QString lastNotice() const
    {
        if (h.prompts.messages.empty())
            return {};
        EXPECT_FALSE(h.prompts.messages.back().waited);
        return h.prompts.messages.back().text;
    }

    ProgramHarness h;
    int comments = 0;
    int commentsWhileMoving = 0;
    int optionsOpened = 0;
    int portChooserOpened = 0;
};

struct Comments {
    const char* name;
    bool on;
};

class ReturnAfterATest : public CrossHeadMoves, public ::testing::WithParamInterface<Comments> {
protected:
    bool beginWithReturnQuestion()
    {
        return begin({{"AHWRETURN", "False"}, {"StopDia", GetParam().on ? "True" : "False"}});
    }
};

TEST_P(ReturnAfterATest, DialogsAreRefusedAndStopLeavesAtTheNextTick)
{
    ModalWatch watch;
    ASSERT_TRUE(beginWithReturnQuestion());
    ASSERT_TRUE(runToTheReturn());
    EXPECT_EQ(comments, 0);  // the comments wait for the cross-head

    const std::pair<const char*, QAction*> attempts[] = {
        {"Options", h.window().ui()->actionOptions}, {"About", h.window().ui()->actionHelp},
        {"Home", h.window().ui()->actionHome},       {"Start", h.window().ui()->actionStart},
    };
    for (const auto& [name, action] : attempts) {
        SCOPED_TRACE(name);
        const std::size_t before = h.prompts.messages.size();
        action->trigger();
        ASSERT_EQ(h.prompts.messages.size(), before + 1);
        EXPECT_TRUE(lastNotice().contains(QStringLiteral("is not possible while the machine moves"))) << lastNotice().toStdString();
    }
    EXPECT_EQ(optionsOpened, 0);
    EXPECT_EQ(watch.blocked, 0);
    EXPECT_TRUE(crossHeadMoves());

    // Stop: "H$" heads the priority queue, so the next tick writes it, whatever the machine
    // has read so far of what was written before; then it reaches the machine.
    const qsizetype before = received().size();
    h.window().ui()->actionStop->trigger();
    ASSERT_FALSE(h.link().PriorityQueue().empty());
    EXPECT_EQ(h.link().PriorityQueue().front(), QByteArray("H$"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return received().mid(before).contains(QStringLiteral("H")); }, ProgramHarness::LongWait));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !crossHeadMoves(); }, ProgramHarness::LongWait));
    EXPECT_FALSE(h.link().Moving());

    // The comments come now that the cross-head stands, once, and reach the saved curve.
    ASSERT_TRUE(QTest::qWaitFor([&] { return comments == (GetParam().on ? 1 : 0); }, ProgramHarness::LongWait));
    spinFor(2 * PollMs);
    EXPECT_EQ(comments, GetParam().on ? 1 : 0);
    EXPECT_EQ(commentsWhileMoving, 0);
    h.window().ui()->actionOptions->trigger();
    EXPECT_EQ(optionsOpened, 1);
}

TEST_P(ReturnAfterATest, AHangUpStopsTheReturningCrossHead)
{
    ASSERT_TRUE(beginWithReturnQuestion());
    QuitSignals quitSignals([this](int) { h.window().QuitWithoutQuestions(); });
    ASSERT_TRUE(quitSignals.isActive());
    ASSERT_TRUE(runToTheReturn());

    ASSERT_EQ(std::raise(SIGHUP), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !h.window().isVisible(); }, ProgramHarness::LongWait));
    EXPECT_TRUE(QTest::qWaitFor([&] { return commandsInOrder(received(), {"R", "E", "H"}); }, ProgramHarness::LongWait))
        << received().join(' ').toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !crossHeadMoves(); }, ProgramHarness::LongWait));
    EXPECT_EQ(comments, 0);  // nobody is there to answer them
}

INSTANTIATE_TEST_SUITE_P(StopDia, ReturnAfterATest, ::testing::Values(Comments{"WithComments", true}, Comments{"WithoutComments", false}),
                         [](const ::testing::TestParamInfo<Comments>& info) { return std::string(info.param.name); });

// A line lost while the cross-head moves outside a test: the motion ends with the line, and
// nothing is refused "while the machine moves" for a machine the program cannot reach.
struct Move {
    const char* name;
    bool jog;
};

class LineLostWhileMoving : public CrossHeadMoves, public ::testing::WithParamInterface<Move> {};

TEST_P(LineLostWhileMoving, ThePortChooserAndTheOptionsOpenAfterwards)
{
    ASSERT_TRUE(begin({{"AHWRETURN", "True"}}));
    QToolButton* jog = h.window().JogButton(false);
    if (GetParam().jog)
        QTest::mousePress(jog, Qt::LeftButton);
    else
        h.window().ui()->actionHome->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return crossHeadMoves(); }, ProgramHarness::LongWait));
    spinFor(3 * PollMs);
    ASSERT_TRUE(h.link().Moving());
    h.window().ui()->actionOptions->trigger();
    EXPECT_EQ(optionsOpened, 0);  // refused while it moves

    h.sim->stop();  // the line hangs up
    ASSERT_TRUE(QTest::qWaitFor([&] { return h.link().MachineStatus() == TZPM_Machine::StatusOffline; },
                                ProgramHarness::LongWait));
    if (GetParam().jog)
        QTest::mouseRelease(jog, Qt::LeftButton);
    EXPECT_FALSE(h.link().Moving());
    spinFor(2 * PollMs);

    const std::size_t said = h.prompts.messages.size();
    h.window().findChild<QToolButton*>(QStringLiteral("StatusPanel1"))->click();
    EXPECT_EQ(portChooserOpened, 1);
    h.window().ui()->actionOptions->trigger();
    EXPECT_EQ(optionsOpened, 1);
    EXPECT_EQ(h.prompts.messages.size(), said);  // nothing refused
}

INSTANTIATE_TEST_SUITE_P(CrossHead, LineLostWhileMoving, ::testing::Values(Move{"HomeReturn", false}, Move{"Jog", true}),
                         [](const ::testing::TestParamInfo<Move>& info) { return std::string(info.param.name); });

}  // namespace
