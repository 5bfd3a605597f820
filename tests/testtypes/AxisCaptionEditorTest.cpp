// The axis-caption editor: its validity rule, the copy it works on, and how a test window's
// axis lists open it.
#include "testtypes/TestTypes.h"
#include "testtypes/dialogs/TfrmUnitsSetter.h"
#include "testtypes/tensile/TTensileTestForm.h"

#include "ui_TfrmUnitsSetter.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs `act` on the editor once it is shown modally, then closes it with OK or Cancel.
void onEditor(std::function<void(TfrmUnitsSetter&)> act, bool ok)
{
    QTimer::singleShot(0, [act, ok] {
        auto* editor = qobject_cast<TfrmUnitsSetter*>(QApplication::activeModalWidget());
        ASSERT_NE(editor, nullptr);
        act(*editor);
        if (ok)
            editor->ui()->bOK->click();
        else
            editor->ui()->bCancel->click();
    });
}

QStringList itemsOf(const QComboBox& combo)
{
    QStringList out;
    for (int i = 0; i < combo.count(); ++i)
        out << combo.itemText(i);
    return out;
}

} // namespace

TEST(AxisCaptionEditor, ValidityRule)
{
    const struct {
        const char* caption;
        bool valid;
    } cases[] = {
        {"Load [N]", true},
        {"[mm]", true},
        {"Stress [N/mm2]", true},
        {"Load []", false},               // nothing between the brackets
        {"Load N]", false},               // no "["
        {"Load [N", false},               // no "]"
        {"Load ]N[", false},              // the only "]" before the "["
        {"Load ]x [N]", false},           // the first "]" before the first "[", a later one after
        {"Load [N];Stress [N/mm2]", false},  // two captions joined by ";"
        {"Load [N;]", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TfrmUnitsSetter::IsValidCaption(QString::fromUtf8(c.caption)), c.valid) << c.caption;
}

TEST(AxisCaptionEditor, AddPasteAndEditInPlaceTakeOnlyValidCaptions)
{
    TfrmUnitsSetter editor;
    editor.setItems({"Load [N]"}, 0);
    auto& ui = *editor.ui();

    ui.eUnits->setText("Force");
    EXPECT_FALSE(ui.bAdd->isEnabled());
    ui.eUnits->setText("Force [kN]");
    EXPECT_TRUE(ui.bAdd->isEnabled());
    ui.bAdd->click();
    ui.bAdd->click();  // duplicates are allowed
    EXPECT_EQ(editor.Items(), QStringList({"Load [N]", "Force [kN]", "Force [kN]"}));

    QApplication::clipboard()->setText("a [b];c [d]");
    editor.Undo1Click();
    QApplication::clipboard()->setText("Time [sec]");
    editor.Undo1Click();
    EXPECT_EQ(editor.Items().last(), "Time [sec]");
    EXPECT_EQ(editor.Items().size(), 4);

    ui.eList->item(0)->setText("Load []");  // refused: keeps its old text
    EXPECT_EQ(ui.eList->item(0)->text(), "Load [N]");
    ui.eList->item(0)->setText("Kraft [N]");
    EXPECT_EQ(ui.eList->item(0)->text(), "Kraft [N]");

    ui.eList->setCurrentRow(1);
    editor.Copy1Click();
    EXPECT_EQ(QApplication::clipboard()->text(), "Force [kN]");
    editor.Cut1Click();
    EXPECT_EQ(editor.Items(), QStringList({"Kraft [N]", "Force [kN]", "Time [sec]"}));
    ui.eList->setCurrentRow(-1);
    editor.Cut1Click();  // nothing selected: nothing happens
    EXPECT_EQ(editor.Items().size(), 3);
}

TEST(AxisCaptionEditor, OkWritesBackAndCancelLeavesTheListAsBefore)
{
    QComboBox combo;
    combo.addItems({"Load [N]", "Stress [N/mm2]"});
    combo.setCurrentIndex(1);

    onEditor([](TfrmUnitsSetter& e) {
        for (const char* c : {"A [a]", "B [b]", "C [c]"}) {
            e.ui()->eUnits->setText(c);
            e.ui()->bAdd->click();
        }
    }, false);
    EXPECT_FALSE(TfrmUnitsSetter::editListbySender(&combo));
    EXPECT_EQ(itemsOf(combo), QStringList({"Load [N]", "Stress [N/mm2]"}));
    EXPECT_EQ(combo.currentIndex(), 1);

    onEditor([](TfrmUnitsSetter& e) {
        e.ui()->eUnits->setText("Time [sec]");
        e.ui()->bAdd->click();
        e.ui()->eList->setCurrentRow(2);
    }, true);
    EXPECT_TRUE(TfrmUnitsSetter::editListbySender(&combo));
    EXPECT_EQ(itemsOf(combo), QStringList({"Load [N]", "Stress [N/mm2]", "Time [sec]"}));
    EXPECT_EQ(combo.currentIndex(), 2);

    QPushButton notAList;
    EXPECT_FALSE(TfrmUnitsSetter::editListbySender(&notAList));
    int key = 13;
    EXPECT_FALSE(TfrmUnitsSetter::editList(&notAList, key));
    EXPECT_EQ(key, 13);
}

// An axis always keeps a caption: OK is refused while the list is empty, and a list left
// without a selection selects its first caption.
TEST(AxisCaptionEditor, NoAxisIsLeftWithoutACaption)
{
    QComboBox combo;
    combo.addItems({"Load [N]", "Stress [N/mm2]"});
    combo.setCurrentIndex(1);

    bool stayedOpen = false;
    bool okOffered = true;
    onEditor([&](TfrmUnitsSetter& e) {
        for (int i = 0; i < 2; ++i) {
            e.ui()->eList->setCurrentRow(0);
            e.Cut1Click();
        }
        okOffered = e.ui()->bOK->isEnabled();
        e.accept();  // even when asked directly
        stayedOpen = e.isVisible();
    }, false);
    EXPECT_FALSE(TfrmUnitsSetter::editListbySender(&combo));
    EXPECT_FALSE(okOffered);
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(itemsOf(combo), QStringList({"Load [N]", "Stress [N/mm2]"}));

    onEditor([](TfrmUnitsSetter& e) {
        e.ui()->eUnits->setText("Force [kN]");
        e.ui()->bAdd->click();
        e.ui()->eList->setCurrentRow(-1);
        EXPECT_TRUE(e.ui()->bOK->isEnabled());
    }, true);
    EXPECT_TRUE(TfrmUnitsSetter::editListbySender(&combo));
    EXPECT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.currentText(), "Load [N]");
}

// In a test window's axis list a letter goes to the list as usual; Enter opens the editor
// and is consumed.
TEST(AxisCaptionEditor, OnlyEnterInAnAxisListOpensTheEditor)
{
    TestWindowContext context;
    context.Row = *BuildTestTypeTable().Find(kTensileTest);
    TTensileTestForm window(context);
    int key = 'a';
    EXPECT_FALSE(TfrmUnitsSetter::editList(window.CBLeft, key));
    EXPECT_EQ(key, 'a');

    bool opened = false;
    onEditor([&](TfrmUnitsSetter& e) {
        opened = true;
        e.ui()->eUnits->setText("Force [kN]");
        e.ui()->bAdd->click();
    }, true);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    const bool delivered = QApplication::sendEvent(window.CBLeft, &enter);
    EXPECT_TRUE(opened);
    EXPECT_TRUE(delivered);
    EXPECT_EQ(window.CBLeft->itemText(window.CBLeft->count() - 1), "Force [kN]");

    // A letter key opens nothing (an editor would fail the test: no one closes it).
    QKeyEvent letter(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QApplication::sendEvent(window.CBLeft, &letter);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}
