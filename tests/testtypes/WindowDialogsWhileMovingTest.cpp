// The test windows' own dialogs, opened by the user's click (the sample editor from the sample
// list or its picture, the axis-caption editor from its buttons or Enter in an axis list): while
// the machine moves (a test, the cross-head's return) a modal dialog would keep Stop from the
// user, so the click is refused in a box that waits for nothing and Stop goes out at the next
// tick; on an idle machine the dialogs open as before.
#include "platform/Prompts.h"
#include "testtypes/WindowFixture.h"
#include "testtypes/compression/TfrmEN826.h"
#include "testtypes/dialogs/ValueListTable.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <tuple>

namespace {

struct DialogClick {
    const char* name;
    const char* dialog;  // the class of the modal dialog the click opens on an idle machine
    // Clicks as the user does; false when the window has no such control.
    std::function<bool(TTestWindowBase&)> click;
};

void PrintTo(const DialogClick& click, std::ostream* os)
{
    *os << click.name;
}

// What a widget gets from a double-click: press, release, double-click, release (QTest's
// double-click alone sends only the third).
void doubleClick(QWidget* widget, QPoint at = {})
{
    QTest::mousePress(widget, Qt::LeftButton, {}, at);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
    QTest::mouseDClick(widget, Qt::LeftButton, {}, at);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
}

bool doubleClickSampleList(TTestWindowBase& w)
{
    if (!w.ValueListEditor1 || w.ValueListEditor1->rowCount() == 0)
        return false;
    w.AdvOfficePager1->setCurrentWidget(w.AdvOfficePager12);
    QCoreApplication::processEvents();
    const QRect cell = w.ValueListEditor1->visualItemRect(w.ValueListEditor1->item(0, 0));
    doubleClick(w.ValueListEditor1->viewport(), cell.center());
    return true;
}

// A click on one of the frame's buttons, Enter in one of its lists.
std::function<bool(TTestWindowBase&)> clickOn(QPushButton* TTestWindowBase::*button)
{
    return [button](TTestWindowBase& w) {
        QTest::mouseClick(w.*button, Qt::LeftButton);
        return true;
    };
}

std::function<bool(TTestWindowBase&)> enterIn(QComboBox* TTestWindowBase::*list)
{
    return [list](TTestWindowBase& w) {
        QTest::keyClick(w.*list, Qt::Key_Return);
        return true;
    };
}

const DialogClick kClicks[] = {
    {"SampleList", "TfrmSampleEdit", doubleClickSampleList},
    {"SamplePicture", "TfrmSampleEdit",
     [](TTestWindowBase& w) {
         if (!w.Image2)
             return false;
         doubleClick(w.Image2);
         return true;
     }},
    {"XAxisButton", "TfrmUnitsSetter", clickOn(&TTestWindowBase::editX)},
    {"YAxisButton", "TfrmUnitsSetter", clickOn(&TTestWindowBase::editY)},
    {"EnterInXAxisList", "TfrmUnitsSetter", enterIn(&TTestWindowBase::CBBottom)},
    {"EnterInYAxisList", "TfrmUnitsSetter", enterIn(&TTestWindowBase::CBLeft)},
};

// Runs the click while a timer ends any modal window that opens; answers the class of the one
// that opened (empty when none did).
QString modalOpenedBy(const std::function<void()>& click)
{
    QString opened;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        opened = QString::fromLatin1(modal->metaObject()->className());
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    });
    poll.start();
    click();
    return opened;
}

using Case = std::tuple<TTestType, DialogClick>;

class WindowDialogsWhileMoving : public testing::TestWithParam<Case> {
protected:
    WindowDialogsWhileMoving() : f(std::get<0>(GetParam()))
    {
        f.window->SetUpExample(ExampleTest{});
        f.window->show();
    }
    TTestWindowBase& w() { return *f.window; }
    const DialogClick& click() const { return std::get<1>(GetParam()); }

    // Clicks; expects no modal window and one refusal that waited for nothing, saying `said`.
    void expectRefused(const char* said)
    {
        const std::size_t before = f.prompts.messages.size();
        bool clicked = false;
        EXPECT_EQ(modalOpenedBy([&] { clicked = click().click(w()); }), QString());
        ASSERT_TRUE(clicked);
        ASSERT_EQ(f.prompts.messages.size(), before + 1);
        const ScriptedPrompts::Shown& refusal = f.prompts.messages.back();
        EXPECT_FALSE(refusal.waited);
        EXPECT_TRUE(refusal.text.contains(QString::fromLatin1(said))) << refusal.text.toStdString();
    }

    WindowFixture<> f;
};

}  // namespace

TEST_P(WindowDialogsWhileMoving, AreRefusedWithoutBlockingWhileTheMachineMovesAndOpenWhenIdle)
{
    // Idle: the dialog opens, no message.
    bool has = false;
    const QString opened = modalOpenedBy([&] { has = click().click(w()); });
    if (!has) {
        // Only the sample list and its picture are missing, where the window shows its sample
        // in edits of its own.
        EXPECT_FALSE(w().Frame().SampleList);
        return;
    }
    EXPECT_EQ(opened, QString::fromLatin1(click().dialog));
    EXPECT_TRUE(f.prompts.messages.empty());

    // The cross-head returns (no test of the window runs): refused in words of the motion.
    f.link.setAutoreturn(true);
    ASSERT_TRUE(f.link.returnTo0());
    f.drain();
    ASSERT_TRUE(f.link.Moving());
    ASSERT_FALSE(w().TestActive());
    expectRefused("is not possible while the machine moves");

    // Arrived (a status after the return no longer says running): the dialog opens as before.
    f.link.getCurrentStatus();
    f.drain();
    f.port->push("S0\n\r");
    ASSERT_FALSE(f.link.Moving());
    const std::size_t said = f.prompts.messages.size();
    EXPECT_EQ(modalOpenedBy([&] { click().click(w()); }), QString::fromLatin1(click().dialog));
    EXPECT_EQ(f.prompts.messages.size(), said);

    // During a test: refused, and Stop is the next command on the line.
    w().StartTest();
    for (int i = 0; i < 50 && !w().Machine()->TestInProgress(); ++i)
        f.tick();
    f.drain();
    ASSERT_TRUE(w().TestActive());
    expectRefused("is not possible while a test is running");
    const qsizetype before = f.port->written.size();
    w().StopTest();
    f.tick();
    ASSERT_GT(f.port->written.size(), before);
    EXPECT_EQ(f.port->written.at(before), "H$");
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, WindowDialogsWhileMoving,
                         testing::Combine(testing::ValuesIn(typesWithWindows()), testing::ValuesIn(kClicks)),
                         [](const testing::TestParamInfo<Case>& info) {
                             QString type = BuildTestTypeTable().Find(std::get<0>(info.param))->SessionPrefix;
                             type.remove(QLatin1Char('_'));
                             return type.toStdString() + "_" + std::get<1>(info.param).name;
                         });

// A message a window's button shows (the EN 826 "Automatic Settings" without a known load
// cell) waits for its OK only on an idle machine: during the return it blocks nothing.
TEST(WindowMessagesWhileMoving, AutomaticSettingsWithoutALoadCellBlocksNothingDuringTheReturn)
{
    WindowFixture<TfrmEN826> f(kEN826);
    ASSERT_NE(f.window, nullptr);
    f.window->bAutoClick();
    ASSERT_EQ(f.prompts.messages.size(), 1u);
    EXPECT_TRUE(f.prompts.messages[0].waited);

    f.link.setAutoreturn(true);
    ASSERT_TRUE(f.link.returnTo0());
    f.drain();
    ASSERT_TRUE(f.link.Moving());
    QTest::mouseClick(f.window->bAuto, Qt::LeftButton);
    ASSERT_EQ(f.prompts.messages.size(), 2u);
    EXPECT_FALSE(f.prompts.messages[1].waited);
    EXPECT_EQ(f.prompts.messages[1].text, f.prompts.messages[0].text);
}
