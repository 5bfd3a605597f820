// The curve manager with the real chart and curve list attached (offscreen).
#include "model/TLineSeriesEXT.h"
#include "model/TSeriesManagerExt.h"
#include "platform/widgets/CurveListWidget.h"
#include "platform/widgets/PlotChartView.h"

#include <gtest/gtest.h>

#include <QTreeWidgetItem>

#include <cmath>
#include <vector>

namespace {

// Names in the list's row order.
std::vector<QString> rowNames(const CurveListView& list)
{
    std::vector<QString> names;
    for (int i = 0; i < list.rowCount(); ++i)
        names.push_back(list.row(i).name);
    return names;
}

TEST(SeriesManagerChart, StartsOnAnEmptyChartAndKeepsExactlyTheCursorsAskedFor)
{
    PlotChartView chart;
    // A series and three cursors the manager did not make. Constructing the manager is expected to
    // clear the series.
    auto stray = chart.createSeries();
    chart.setCursorCount(3);
    ASSERT_EQ(chart.seriesCount(), 1);

    TSeriesManagerExt manager(&chart);
    EXPECT_EQ(chart.seriesCount(), 0);
    EXPECT_EQ(manager.ScanCursorCount(), 0);

    // Without cursors the limits are still kept; moving a cursor is refused quietly.
    EXPECT_DOUBLE_EQ(manager.setX1p(2.5), 2.5);
    EXPECT_DOUBLE_EQ(manager.ScanX1(), 2.5);
    EXPECT_FALSE(manager.setCursorX(0, 1.0));

    manager.SetScanLines(2);
    // Repeating the call with the same count must not add cursors.
    manager.SetScanLines(2);
    EXPECT_EQ(chart.cursorCount(), 2);
    EXPECT_DOUBLE_EQ(manager.setX1p(5.0), 5.0);
    EXPECT_DOUBLE_EQ(manager.setX2p(20.0), 20.0);
    // setX1p drives cursor 0 and setX2p drives cursor 1.
    EXPECT_DOUBLE_EQ(chart.cursorX(0), 5.0);
    EXPECT_DOUBLE_EQ(chart.cursorX(1), 20.0);

    // Further cursors are placed by their index; unknown ones are refused.
    manager.SetScanLines(4);
    EXPECT_TRUE(manager.setCursorX(3, 7.5));
    EXPECT_DOUBLE_EQ(manager.cursorX(3), 7.5);
    // Index 4 equals the cursor count, so it is already out of range.
    for (int index : {-1, 4, 100})
        EXPECT_FALSE(manager.setCursorX(index, 1.0)) << index;
    // An unknown cursor reads as 0.
    EXPECT_DOUBLE_EQ(manager.cursorX(9), 0.0);

    manager.SetScanLines(0);
    EXPECT_EQ(chart.cursorCount(), 0);
    // A negative count behaves like 0 and leaves no cursors.
    manager.SetScanLines(-3);
    EXPECT_EQ(chart.cursorCount(), 0);
}

TEST(SeriesManagerChart, ChartTitlesAndCurvesOnTheChart)
{
    PlotChartView chart;
    {
        TSeriesManagerExt manager(&chart);
        manager.SetChartTitles("Force [N]", "Position [mm]");
        EXPECT_EQ(chart.leftAxisTitle(), "Force [N]");
        EXPECT_EQ(chart.bottomAxisTitle(), "Position [mm]");

        manager.CreateSeries("a", 0);
        manager.CreateSeries("b", 1);
        // Each created curve is attached to the manager's chart.
        EXPECT_EQ(manager.LastExtSeries()->Chart(), &chart);
        manager.SetScanLines(2);
        // Deleting with cursors present must leave the manager's count at one curve.
        manager.DeleteSereis(0);
        EXPECT_EQ(manager.SeriesCount(), 1);
    }
    // The manager takes its cursors along.
    EXPECT_EQ(chart.cursorCount(), 0);
}

// The curves are created before the list is bound, so binding itself has to fill the rows.
class SeriesManagerListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* name : {"c0", "c1", "c2"})
            manager.CreateSeries(name, 0);
        // Binding installs the RowStyle and OnRowChecked callbacks that the style test checks.
        manager.setExtList(&list);
    }

    // What a click on a row's check box does.
    void userTicks(int row, bool checked)
    {
        // Changing the check state is how the list reports a user tick to the manager.
        list.topLevelItem(row)->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
    }
    void userSelects(int row)
    {
        list.setCurrentItem(list.topLevelItem(row));
    }

    // Declared before manager, so the manager is destroyed first while the list it is bound to
    // still exists.
    CurveListWidget list;
    TSeriesManagerExt manager;
};

TEST_F(SeriesManagerListTest, ListFollowsCreateDeleteAndRename)
{
    // Binding fills the list at once, with the selection of the manager.
    EXPECT_EQ(rowNames(list), (std::vector<QString>{"c0", "c1", "c2"}));
    // The last created curve is selected, and the bound list shows that row.
    EXPECT_EQ(list.selectedRow(), 2);

    manager.CreateSeries("c3", 0);
    EXPECT_EQ(rowNames(list), (std::vector<QString>{"c0", "c1", "c2", "c3"}));
    EXPECT_EQ(list.selectedRow(), 3);

    manager.DeleteSereis(1);
    EXPECT_EQ(rowNames(list), (std::vector<QString>{"c0", "c2", "c3"}));
    // Row 1 goes and the selection moves up from 3 to 2 in both the list and the manager.
    EXPECT_EQ(list.selectedRow(), 2);
    EXPECT_EQ(manager.SelectedIndex(), 2);

    // A rename shows after the rebuild, and the selection stays.
    manager.getExtSeries(0)->setSeriesName("renamed");
    manager.setSelectedIndex(0);
    // The rename shows only after this rebuild, and the manager's selection is reapplied.
    manager.UpdateExtList();
    EXPECT_EQ(list.row(0).name, "renamed");
    EXPECT_EQ(list.selectedRow(), 0);

    manager.DeleteAll();
    EXPECT_EQ(list.rowCount(), 0);
    EXPECT_EQ(list.selectedRow(), -1);
}

TEST_F(SeriesManagerListTest, UserTicksAndSelectionsReachTheManager)
{
    int updates = 0;
    manager.OnActiveListUpdate = [&] { ++updates; };
    userTicks(1, false);
    EXPECT_FALSE(manager.getExtSeries(1)->Active());
    EXPECT_EQ(manager.ActiveSeriesCount(), 2);
    EXPECT_EQ(manager.getExtSeriesAct(1), manager.getExtSeries(2));
    // A single user tick gives exactly one active-list event.
    EXPECT_EQ(updates, 1);

    // The tick survives a rebuild of the list.
    manager.UpdateExtList();
    // The rebuild takes each row's check from the curve's active flag.
    EXPECT_FALSE(list.row(1).checked);
    EXPECT_TRUE(list.row(2).checked);

    userTicks(1, true);
    EXPECT_EQ(manager.ActiveSeriesCount(), 3);

    userSelects(0);
    EXPECT_EQ(manager.SelectedIndex(), 0);
    EXPECT_EQ(manager.Selected(), manager.getExtSeries(0));
}

TEST_F(SeriesManagerListTest, RowsShowTheCurvesColourAndUnsavedMark)
{
    TLineSeriesEXT* c1 = manager.getExtSeries(1);
    c1->setColor(QColor(10, 200, 30));
    c1->setSaved(true);
    ASSERT_TRUE(list.RowStyle);
    // Styles come from the curves: c1's colour, and italic only for curves not marked saved, as
    // row 0 shows.
    const CurveListRowStyle saved = list.RowStyle(1);
    EXPECT_EQ(saved.color, QColor(10, 200, 30));
    EXPECT_FALSE(saved.italic);
    EXPECT_TRUE(list.RowStyle(0).italic);
    // A row past the end gets an invalid colour.
    EXPECT_FALSE(list.RowStyle(7).color.isValid());

    // Detached, the list no longer reaches the manager.
    manager.setExtList(nullptr);
    EXPECT_FALSE(list.RowStyle);
    EXPECT_FALSE(list.OnRowChecked);
    userTicks(0, false);
    EXPECT_TRUE(manager.getExtSeries(0)->Active());
}

} // namespace
