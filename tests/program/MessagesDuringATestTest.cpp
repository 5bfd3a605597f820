// While a test runs, a refusal (switching the test type, a number that is no number, a command
// that would open a box) is shown in a box that blocks nothing: the program's own message boxes
// on the real main window, with its real timers on a fake port. Stop stays usable and its "H$"
// is the next command to leave; a refusal still shown when the test ends closes, and one shown
// while the cross-head returns blocks nothing either.
#include "MainWindowFixture.h"

#include "app/TTestManager.h"
#include "model/UnitCaptions.h"
#include "platform/widgets/NumberEdit.h"
#include "platform/widgets/WidgetPrompts.h"
#include "testtypes/tensile/TTensileTestForm.h"
#include "support/ModalDialog.h"
#include "ui_Tmain.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

class MessagesDuringATest : public MainWindowFixture {
protected:
    ~MessagesDuringATest() override
    {
        window.reset();
        ResetUnitCaptions();
    }

    // The main window with the tensile window, the program's own message boxes, a test running
    // and everything its start queued written out by the window's own 20 ms timer.
    void startTest()
    {
        writeOptions(QJsonObject{{"COM", "/dev/fake0"}, {"TESTTYPE", "0"}, {"AUTOSAVE", "False"},
                                 {"AHWRETURN", "True"}, {"PROMPT", "False"}, {"StopDia", "False"},
                                 {"PathINI", folder.path()}});
        Tmain::Dependencies deps = dependencies();
        deps.testWindowFactory = nullptr;
        deps.prompts = nullptr;
        window = std::make_unique<Tmain>(std::move(deps));
        window->show();
        ASSERT_EQ(link().MachineStatus(), TZPM_Machine::StatusIdle);
        window->ui()->actionStart->trigger();
        ASSERT_EQ(link().MachineStatus(), TZPM_Machine::StatusRunning);
        ASSERT_TRUE(QTest::qWaitFor([&] { return link().PriorityQueue().empty(); }, 10000));
    }

    QMessageBox* notice() const
    {
        auto* prompts = dynamic_cast<WidgetPrompts*>(&window->prompts());
        return prompts ? prompts->Notice() : nullptr;
    }

    // Clicks the ribbon's Stop; answers what the machine got from then on, once "H$" is there.
    QByteArrayList clickStop()
    {
        QToolButton* stop = nullptr;
        for (QToolButton* b : window->findChildren<QToolButton*>())
            if (b->defaultAction() == window->ui()->actionStop)
                stop = b;
        if (!stop)
            return {};
        const qsizetype before = written->size();
        QTest::mouseClick(stop, Qt::LeftButton);
        (void)QTest::qWaitFor([&] { return written->mid(before).contains("H$"); }, 10000);
        return written->mid(before);
    }

    // The stop goes out at the next tick: nothing but a poll written by a tick that fell
    // between the count and the click comes before it.
    static void expectStopAtTheNextTick(const QByteArrayList& sent)
    {
        const qsizetype at = sent.indexOf("H$");
        ASSERT_GE(at, 0) << sent.join(' ').toStdString();
        EXPECT_LE(at, 1) << sent.join(' ').toStdString();
    }

    TTensileTestForm& tensile() const { return *dynamic_cast<TTensileTestForm*>(window->TestManager()->Test()); }
};

}  // namespace

TEST_F(MessagesDuringATest, TheSwitchRefusalBlocksNothingAndStopLeavesAtTheNextTick)
{
    ModalWatch watch;
    startTest();

    window->TestTypeButton(QStringLiteral("Compression test"))->click();
    EXPECT_EQ(window->TestManager()->TestType(), kTensileTest);
    const QString said = QStringLiteral("is not possible while a test is running");
    EXPECT_TRUE(window->statusBar()->currentMessage().contains(said)) << window->statusBar()->currentMessage().toStdString();
    QMessageBox* box = notice();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_TRUE(box->text().contains(said)) << box->text().toStdString();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    expectStopAtTheNextTick(clickStop());
    EXPECT_TRUE(box->isVisible());  // read at leisure
    EXPECT_EQ(watch.blocked, 0);
}

TEST_F(MessagesDuringATest, ARefusedNumberBlocksNothingAndStopLeavesAtTheNextTick)
{
    ModalWatch watch;
    startTest();
    NumberEdit* edit = tensile().FIFl;
    const QString before = edit->text();

    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("abc"));
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(edit->text(), before);
    QMessageBox* box = notice();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_TRUE(box->text().contains(QStringLiteral("Nothing was sent or started with it"))) << box->text().toStdString();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    expectStopAtTheNextTick(clickStop());
    EXPECT_EQ(watch.blocked, 0);
    EXPECT_TRUE(box->isVisible());

    // The test ends: its refusal closes, the return question would open on top of it.
    const QPointer<QMessageBox> during(box);
    transports.back()->push(QByteArray(1, char(26)) + '\r');
    ASSERT_FALSE(link().TestInProgress());
    EXPECT_TRUE(during.isNull() || !during->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !tensile().TestActive(); }, 10000));

    // The cross-head returns now (no test of the window runs): a refusal still waits for
    // nothing, and Stop leaves at the next tick through it.
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("x"));
    QTest::keyClick(edit, Qt::Key_Return);
    ASSERT_NE(notice(), nullptr);
    EXPECT_TRUE(notice()->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    expectStopAtTheNextTick(clickStop());
    EXPECT_EQ(watch.blocked, 0);
}

// The commands of the main window that would open a box or move or zero the machine, on the
// real window with its real boxes: refused in a box that blocks nothing, nothing sent for them,
// and Stop the next command out.
TEST_F(MessagesDuringATest, DialogsHomeAndZeroAreRefusedWithoutBlockingStop)
{
    ModalWatch watch;
    startTest();
    const std::pair<const char*, QAction*> attempts[] = {
        {"About", window->ui()->actionHelp},          {"Home", window->ui()->actionHome},
        {"SetZero", window->ui()->actionSetZero},     {"ResetLoadcell", window->ui()->actionResetLoadcell},
        {"ResetPosition", window->ui()->actionResetPosition}, {"SaveFile", window->ui()->actionSaveFile},
    };
    const qsizetype before = written->size();
    for (const auto& [name, action] : attempts) {
        SCOPED_TRACE(name);
        if (QMessageBox* open = notice())
            open->close();
        action->trigger();
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        ASSERT_NE(notice(), nullptr);
        EXPECT_TRUE(notice()->isVisible());
        EXPECT_TRUE(notice()->text().contains(QStringLiteral("is not possible while a test is running")))
            << notice()->text().toStdString();
    }
    expectStopAtTheNextTick(clickStop());
    for (const QByteArray& command : written->mid(before))
        EXPECT_FALSE(command == "E$" || command.startsWith('O') || command.startsWith('J'))
            << command.toStdString();
    EXPECT_EQ(watch.blocked, 0);
}
