// The curve parameter editor reached from the real main window: the curve list and
// "Properties" open it for the selected curve.
#include "MainWindowFixture.h"

#include "app/TExtendedSeriesEditor.h"
#include "app/TFileManager.h"
#include "app/TMainCommands.h"
#include "model/TLineSeriesEXT.h"
#include "model/TSeriesManagerExt.h"
#include "platform/CurveListView.h"
#include "support/ModalDialog.h"
#include "ui_TExtendedSeriesEditor.h"
#include "ui_Tmain.h"

#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <vector>

namespace {

// Each test starts with the window shown and three curves, so row 1 is "second(2)" and row 2 is
// "third(3)"; the options are written before build() so the window is made with them.
struct CurveEditorMainWindow : MainWindowFixture {
    void SetUp() override
    {
        QJsonObject options;
        options.insert("BlockAutoConnect", "True");
        writeOptions(options);
        build();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        for (const char* name : {"first(1)", "second(2)", "third(3)"}) {
            window->SeriesManager()->CreateSeries(QString(), 0);
            window->SeriesManager()->LastExtSeries()->setSeriesName(QString::fromLatin1(name));
        }
        // The list is refreshed once all three are named, so its rows carry the new names rather
        // than those from creation.
        window->SeriesManager()->UpdateExtList();
    }
};

TEST_F(CurveEditorMainWindow, DoubleClickOnTheCurveListOpensTheEditorForTheSelectedCurve)
{
    Ui::Tmain& ui = *window->ui();
    EXPECT_TRUE(ui.actionProperties->isEnabled());
    std::vector<TLineSeriesEXT*> opened;
    // The command is replaced by a recorder, so each request to open the editor is only logged
    // with its curve and no dialog appears.
    window->Commands()->OpenCurveEditor = [&](TLineSeriesEXT* curve) { opened.push_back(curve); };

    QTreeWidget* list = ui.SeriesList1;
    QTreeWidgetItem* row = list->topLevelItem(1);
    ASSERT_NE(row, nullptr);
    const QPoint at = list->visualItemRect(row).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    // The double-click waits until the single click has changed the manager's selection, so it
    // acts on curve 1 and not on a stale selection.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->SeriesManager()->SelectedIndex() == 1; }));
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], window->SeriesManager()->getExtSeries(1));

    // Properties goes through the same hook, so it adds a second entry for the still-selected
    // curve.
    ui.actionProperties->trigger();
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1], window->SeriesManager()->getExtSeries(1));
}

TEST_F(CurveEditorMainWindow, PropertiesOpensTheRealEditorCentredAndItsSaveRenamesTheCurve)
{
    Ui::Tmain& ui = *window->ui();
    window->SeriesManager()->setSelectedIndex(2);
    TLineSeriesEXT* curve = window->SeriesManager()->getExtSeries(2);
    // The curve is marked saved and the file manager synced first, so the editor's save can be
    // seen to clear the flag and raise the count.
    curve->setSaved(true);
    window->FileManager()->sync();
    EXPECT_EQ(window->FileManager()->NewCount(), 2);

    // The first lambda opens the dialog and the second runs while it is modal; `shown` is false if
    // the editor never appeared.
    const bool shown = whileModal<TExtendedSeriesEditor>(
        [&] { ui.actionProperties->trigger(); },
        [&](TExtendedSeriesEditor& editor) {
            EXPECT_EQ(editor.presenter().Curve(), curve);
            EXPECT_TRUE(editor.windowTitle().startsWith("third(3) ["));
            const QPoint offset = editor.frameGeometry().center() - window->frameGeometry().center();
            // The two centres may differ by at most 4 pixels in x plus y together.
            EXPECT_LE(offset.manhattanLength(), 4);
            // Selecting all first makes the typed text replace the old name instead of being added
            // to it.
            editor.ui()->EPartNo->selectAll();
            QTest::keyClicks(editor.ui()->EPartNo, "renamed");
            editor.ui()->BSAVE->click();
        });
    ASSERT_TRUE(shown);
    EXPECT_EQ(curve->SeriesName(), "renamed");
    EXPECT_EQ(window->SeriesManager()->ExtList()->row(2).name, "renamed");
    EXPECT_FALSE(curve->Saved());
    EXPECT_EQ(window->FileManager()->NewCount(), 3);  // asked for before the edits are lost
}

}  // namespace
