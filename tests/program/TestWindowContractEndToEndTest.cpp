// Every test window in the program as the program set-up builds it, on a pseudo-terminal
// against the simulated machine playing a measured curve: a test started from the main window
// is saved exactly once, whichever end-of-test route the window declares, and a Stop reaches
// the machine before any question is asked.
#include "ProgramHarness.h"
#include "testtypes/WindowFixture.h"

#include "model/TLineSeriesEXT.h"
#include "platform/widgets/NumberEdit.h"
#include "testtypes/TestTypes.h"
#include "ui_Tmain.h"

#include <QAction>
#include <QPushButton>
#include <QElapsedTimer>
#include <QThread>
#include <gtest/gtest.h>

namespace {


bool stopReceived(const QStringList& commands)
{
    return commands.contains(QStringLiteral("H$")) || commands.contains(QStringLiteral("H"));
}

class WindowOnTheSimulator : public testing::TestWithParam<TTestType> {
protected:
    // The program on the simulated machine with this row's window, set up for the curve.
    bool connect(bool askReturn)
    {
        SimulatorOptions options;
        options.csvPath = testDataPath("tensile-s355/Zx1.csv");
        options.rate = 5000;
        options.gaugeLength = 60;
        auto keys = h.options();
        keys[QStringLiteral("TESTTYPE")] = QString::number(int(GetParam()));
        keys[QStringLiteral("AHWRETURN")] = askReturn ? QStringLiteral("False") : QStringLiteral("True");
        if (options.csvPath.isEmpty() || !h.connect(options, keys) || !h.testWindow())
            return false;
        h.testWindow()->SetUpExample(ExampleTest{});
        return QTest::qWaitFor([&] { return h.link().MachineStatus() == TZPM_Machine::StatusIdle; },
                               ProgramHarness::LongWait);
    }
    // Saves of the test: the link's own after the window's handler, and the main window's.
    int saves() const { return h.autoSave.saves + h.mainEndOfTest; }

    ProgramHarness h;
};

}  // namespace

TEST_P(WindowOnTheSimulator, ATestFromTheMainWindowIsSavedExactlyOnce)
{
    ASSERT_TRUE(connect(false)) << qPrintable(h.sim ? h.sim->errorString() : QString());
    TTestWindowBase* w = h.testWindow();
    h.window().ui()->actionStart->trigger();
    ASSERT_TRUE(w->TestActive());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w->TestActive() && saves() > 0; }, ProgramHarness::LongWait));
    spinFor(300);  // no second save follows
    EXPECT_EQ(saves(), 1) << "link " << h.autoSave.saves << ", main window " << h.mainEndOfTest;
    ASSERT_EQ(h.series().SeriesCount(), 1);
    EXPECT_GT(h.series().LastExtSeries()->PointsCount(), 100);
    EXPECT_FALSE(w->DataGateOpen());
}

TEST_P(WindowOnTheSimulator, StopReachesTheMachineBeforeAnyQuestion)
{
    ASSERT_TRUE(connect(true)) << qPrintable(h.sim ? h.sim->errorString() : QString());
    TTestWindowBase* w = h.testWindow();
    QList<bool> stopBeforeQuestion;
    // At a question the stop must already have left the program: it arrives at the machine
    // while the program's own thread stands still (no event is processed that could send it).
    h.prompts.onQuestion = [&] {
        QElapsedTimer waited;
        waited.start();
        bool arrived = false;
        while (!(arrived = stopReceived(h.sim->simulator()->commandsReceived())) && waited.elapsed() < 5000)
            QThread::msleep(5);
        stopBeforeQuestion << arrived;
    };
    for (int i = 0; i < 4; ++i)
        h.prompts.script(PromptButton::No);  // the return question, wherever a window asks it

    h.window().ui()->actionStart->trigger();
    // Stopped while the test records its curve.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return h.series().SeriesCount() == 1 && h.series().LastExtSeries()->PointsCount() > 50; },
        ProgramHarness::LongWait));
    h.window().ui()->actionStop->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return stopReceived(h.sim->simulator()->commandsReceived()); },
                                ProgramHarness::LongWait));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w->TestActive(); }, ProgramHarness::LongWait));
    spinFor(300);
    EXPECT_FALSE(stopBeforeQuestion.isEmpty());  // the return was asked
    for (bool sent : stopBeforeQuestion)
        EXPECT_TRUE(sent);
    EXPECT_EQ(saves(), 1);
    h.prompts.onQuestion = nullptr;
}

// Through the real main window and port: a number edit given letters, or a number the test
// data files could not hold, refuses it with a message, and neither Update nor Start sends
// anything from it to the machine.
TEST_P(WindowOnTheSimulator, ARefusedNumberNeverReachesTheMachine)
{
    ASSERT_TRUE(connect(false)) << qPrintable(h.sim ? h.sim->errorString() : QString());
    TTestWindowBase* w = h.testWindow();
    NumberEdit* edit = nullptr;
    for (NumberEdit* e : w->findChildren<NumberEdit*>())
        if (!edit && e->isEnabled() && e->Label())
            edit = e;
    ASSERT_NE(edit, nullptr);
    spinFor(200);  // the set-points of the attachment have gone out
    const qsizetype before = h.sim->simulator()->commandsReceived().size();
    const QString good = edit->text();

    // Letters, and numbers the test data files could not hold.
    for (const QString& typed : {QStringLiteral("abc"), QStringLiteral("1e100"), QStringLiteral("1e-101")}) {
        h.prompts.messages.clear();
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, typed);
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_EQ(edit->text(), good) << qPrintable(typed);
        ASSERT_FALSE(h.prompts.messages.empty()) << qPrintable(typed);
        EXPECT_TRUE(h.prompts.messages.back().text.contains(edit->Label()->text()));
    }

    // Given without typing, it is refused at Update and at Start.
    for (const QString& given : {QStringLiteral("1e6x"), QStringLiteral("-1e100")}) {
        edit->setText(given);
        w->BSend->click();
        edit->setText(given);
        h.window().ui()->actionStart->trigger();
    }
    spinFor(300);
    EXPECT_FALSE(w->TestActive());
    EXPECT_EQ(h.series().SeriesCount(), 0);
    // Only the main window's own polls reach the machine: no mode, speed, way, force, preload,
    // delta, hold or start command.
    const QStringList after = h.sim->simulator()->commandsReceived().mid(before);
    for (const QString& c : after)
        EXPECT_FALSE(QStringLiteral("KJVLFPDQR").contains(c.left(1))) << qPrintable(c);
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, WindowOnTheSimulator, testing::ValuesIn(typesWithWindows()), typeTestName<testing::TestParamInfo<TTestType>>);
