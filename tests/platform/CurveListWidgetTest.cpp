/*
 * Drives CurveListWidget, a tree with one top-level item per curve row, through its row API and
 * its two callbacks. The fixture hooks OnRowChecked and OnRowSelected before filling three rows.
 * This lets the tests tell calls made by the program, which must stay silent, from user actions on
 * the items, which must report the row. The last test renders the widget and counts pixels of one
 * colour to see that RowStyle takes effect.
 */
#include "platform/widgets/CurveListWidget.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTreeWidgetItem>

#include <cstdlib>
#include <vector>

namespace {

// Counts pixels whose red, green and blue differences from the colour add up to less than 40, so
// antialiased edges near the colour still count.
int pixelsNear(const QImage& image, const QColor& color)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (std::abs(qRed(p) - color.red()) + std::abs(qGreen(p) - color.green()) +
                    std::abs(qBlue(p) - color.blue()) < 40)
                ++count;
        }
    return count;
}

class CurveListWidgetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The callbacks are set before setRows, so any callback that setRows fired would land in
        // checks or selections.
        list.OnRowChecked = [this](int row, bool checked) { checks.push_back({row, checked}); };
        list.OnRowSelected = [this](int row) { selections.push_back(row); };
        list.setRows({{"first", true}, {"second", false}, {"third", true}});
    }

    CurveListWidget list;
    std::vector<std::pair<int, bool>> checks;
    std::vector<int> selections;
};

TEST_F(CurveListWidgetTest, RowsAreReplacedWithoutCallbacks)
{
    ASSERT_EQ(list.rowCount(), 3);
    EXPECT_EQ(list.row(1).name, "second");
    EXPECT_FALSE(list.row(1).checked);
    EXPECT_TRUE(list.row(2).checked);
    // Column 0 of each item shows the colour block text, not the row's name.
    EXPECT_EQ(list.topLevelItem(0)->text(0), CurveListWidget::blockText());
    for (int index : {-1, 3})
        EXPECT_TRUE(list.row(index).name.isEmpty()) << index;

    list.setSelectedRow(1);
    EXPECT_EQ(list.selectedRow(), 1);
    list.setRows({{"only", false}});
    EXPECT_EQ(list.rowCount(), 1);
    // Replacing the rows drops the selection, again without firing OnRowSelected.
    EXPECT_EQ(list.selectedRow(), -1);
    EXPECT_TRUE(checks.empty());
    EXPECT_TRUE(selections.empty());
}

TEST_F(CurveListWidgetTest, SelectionByProgramIsQuietAndOutOfRangeClears)
{
    list.setSelectedRow(2);
    EXPECT_EQ(list.selectedRow(), 2);
    for (int index : {-1, 3, 99}) {
        list.setSelectedRow(1);
        list.setSelectedRow(index);
        EXPECT_EQ(list.selectedRow(), -1) << index;
    }
    EXPECT_TRUE(selections.empty());
}

TEST_F(CurveListWidgetTest, UserClicksFireTheCallbacks)
{
    // Changing an item's check state takes the same path as a user click, and it reports the row
    // and its new state.
    list.topLevelItem(1)->setCheckState(0, Qt::Checked);
    list.topLevelItem(0)->setCheckState(0, Qt::Unchecked);
    EXPECT_EQ(checks, (std::vector<std::pair<int, bool>>{{1, true}, {0, false}}));

    list.setCurrentItem(list.topLevelItem(2));
    ASSERT_FALSE(selections.empty());
    EXPECT_EQ(selections.back(), 2);
    list.clearSelection();
    // Clearing the selection reports -1.
    EXPECT_EQ(selections.back(), -1);
}

TEST_F(CurveListWidgetTest, ColourBlockIsPaintedInTheRowsColour)
{
    const QColor green(20, 190, 40);
    list.resize(200, 120);
    const QImage plain = list.grab().toImage();
    EXPECT_EQ(pixelsNear(plain, green), 0);

    // Only row 1 gets the green colour, and the other rows get an invalid QColor. refreshStyles
    // applies the function to the rows already shown.
    list.RowStyle = [&](int row) {
        return CurveListRowStyle{row == 1 ? green : QColor(), row == 1};
    };
    list.refreshStyles();
    const QImage styled = list.grab().toImage();
    EXPECT_GT(pixelsNear(styled, green), 10);
}

} // namespace
