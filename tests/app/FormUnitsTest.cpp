/*
 * Tests how a window's unit captions switch between metric and imperial, and the semicolon lists
 * behind combo boxes. SetUnitCaptions picks the unit system for the whole program.
 * ConvertFormUnits then rewrites the bracketed units in labels and combo items, and resets the
 * decimals of each labelled NumberEdit from its label's unit. The fixture builds a fresh window
 * with metric captions for each test. ListToCombo and ComboToList turn a ';'-separated string into
 * combo items and back.
 */
#include "app/FormUnits.h"
#include "model/UnitCaptions.h"
#include "platform/widgets/NumberEdit.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QSignalSpy>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// A small window as the test windows build theirs: labels, numeric edits with caption labels
// (one inside a group box), and combo boxes of axis captions.
class FormUnitsTest : public ::testing::Test {
protected:
    // Metric is set before the widgets are built, so every test starts from the same texts. The
    // speed edit and its label sit inside a group box, so conversion has to reach nested children
    // as well as direct ones.
    void SetUp() override
    {
        SetUnitCaptions(false);
        plainLabel = new QLabel(QStringLiteral("X2, [mm] - scan length"), &window);
        auto* group = new QGroupBox(&window);
        speedLabel = new QLabel(QStringLiteral("Speed [mm/min]"), group);
        speedEdit = addEdit(group, speedLabel, 2);
        forceLabel = new QLabel(QStringLiteral("Force [N]"), &window);
        forceEdit = addEdit(&window, forceLabel, 0);
        lengthLabel = new QLabel(QStringLiteral("Length [mm]"), &window);
        lengthEdit = addEdit(&window, lengthLabel, 2);
        areaLabel = new QLabel(QStringLiteral("Area [mm2]"), &window);
        areaEdit = addEdit(&window, areaLabel, 5);
        plainEdit = new NumberEdit(&window);  // no label: left alone
        plainEdit->setPrecision(7);
        axisCombo = new QComboBox(&window);
        axisCombo->addItems({QStringLiteral("Force [N]"), QStringLiteral("Position [mm]"),
                             QStringLiteral("Stress [N/mm2]"), QStringLiteral("Time [s]")});
        // Index 2 lets the tests check that the selection survives when the item texts are
        // rewritten.
        axisCombo->setCurrentIndex(2);
    }
    // Restores the program-wide unit choice so a later test does not start in imperial.
    void TearDown() override { ResetUnitCaptions(); }

    // The label is the only link between an edit and its unit. Conversion reads the unit from this
    // label to choose the edit's decimals, so an edit with no label keeps its precision.
    static NumberEdit* addEdit(QWidget* parent, QLabel* label, int precision)
    {
        auto* edit = new NumberEdit(parent);
        edit->setLabel(label);
        edit->setPrecision(precision);
        return edit;
    }

    QStringList comboItems() const
    {
        QStringList items;
        for (int i = 0; i < axisCombo->count(); ++i)
            items << axisCombo->itemText(i);
        return items;
    }

    QWidget window;
    QLabel* plainLabel = nullptr;
    QLabel* speedLabel = nullptr;
    QLabel* forceLabel = nullptr;
    QLabel* lengthLabel = nullptr;
    QLabel* areaLabel = nullptr;
    NumberEdit* speedEdit = nullptr;
    NumberEdit* forceEdit = nullptr;
    NumberEdit* lengthEdit = nullptr;
    NumberEdit* areaEdit = nullptr;
    NumberEdit* plainEdit = nullptr;
    QComboBox* axisCombo = nullptr;
};

}  // namespace

TEST_F(FormUnitsTest, SwitchesToImperialAndBack)
{
    // Rewriting the item texts must keep the current index without emitting currentIndexChanged;
    // the spy must count zero at the end.
    QSignalSpy indexSpy(axisCombo, &QComboBox::currentIndexChanged);

    SetUnitCaptions(true);
    ConvertFormUnits(&window);
    EXPECT_EQ(plainLabel->text(), QStringLiteral("X2, [in.] - scan length"));
    EXPECT_EQ(speedLabel->text(), QStringLiteral("Speed [in./min]"));
    EXPECT_EQ(forceLabel->text(), QStringLiteral("Force [lbs]"));
    EXPECT_EQ(areaLabel->text(), QStringLiteral("Area [in2]"));
    // Worked numbers for imperial: speed goes from 2 to 3 decimals, force from 0 to 1, length from
    // 2 to 4. Switching back to metric restores 2, 0 and 2.
    EXPECT_EQ(speedEdit->Precision(), 3);
    EXPECT_EQ(forceEdit->Precision(), 1);
    EXPECT_EQ(lengthEdit->Precision(), 4);
    EXPECT_EQ(areaEdit->Precision(), 5);  // area sets no decimals
    EXPECT_EQ(plainEdit->Precision(), 7);
    EXPECT_EQ(comboItems(), (QStringList{"Force [lbs]", "Position [in.]", "Stress [psi]", "Time [s]"}));
    EXPECT_EQ(axisCombo->currentIndex(), 2);
    EXPECT_EQ(axisCombo->currentText(), QStringLiteral("Stress [psi]"));

    SetUnitCaptions(false);
    ConvertFormUnits(&window);
    EXPECT_EQ(plainLabel->text(), QStringLiteral("X2, [mm] - scan length"));
    EXPECT_EQ(speedLabel->text(), QStringLiteral("Speed [mm/min]"));
    EXPECT_EQ(forceLabel->text(), QStringLiteral("Force [N]"));
    EXPECT_EQ(speedEdit->Precision(), 2);
    EXPECT_EQ(forceEdit->Precision(), 0);
    EXPECT_EQ(lengthEdit->Precision(), 2);
    EXPECT_EQ(comboItems(), (QStringList{"Force [N]", "Position [mm]", "Stress [N/mm2]", "Time [s]"}));
    EXPECT_EQ(axisCombo->currentIndex(), 2);
    EXPECT_EQ(indexSpy.count(), 0);
}

TEST_F(FormUnitsTest, LabelOutsideTheWindowIsSwitchedThroughItsEdit)
{
    // This label is not a child of the window. It is converted only because lengthEdit holds it as
    // its label.
    QLabel detached(QStringLiteral("Position [mm]"));
    lengthEdit->setLabel(&detached);
    SetUnitCaptions(true);
    ConvertFormUnits(&window);
    EXPECT_EQ(detached.text(), QStringLiteral("Position [in.]"));
    EXPECT_EQ(lengthEdit->Precision(), 4);
}

TEST_F(FormUnitsTest, EditableComboKeepsSelectionOrSwitchesItsOwnText)
{
    // When the combo is editable and an item is selected, the index is kept. With index -1, only
    // the typed edit text is converted: "Custom [lbs]" becomes "Custom [N]".
    axisCombo->setEditable(true);
    axisCombo->setCurrentIndex(1);
    SetUnitCaptions(true);
    ConvertFormUnits(&window);
    EXPECT_EQ(axisCombo->currentIndex(), 1);
    EXPECT_EQ(axisCombo->currentText(), QStringLiteral("Position [in.]"));

    axisCombo->setCurrentIndex(-1);
    axisCombo->setEditText(QStringLiteral("Custom [lbs]"));
    SetUnitCaptions(false);
    ConvertFormUnits(&window);
    EXPECT_EQ(axisCombo->currentIndex(), -1);
    EXPECT_EQ(axisCombo->currentText(), QStringLiteral("Custom [N]"));
}

TEST(FormUnits, NullWindowAndUnknownUnitsAreHarmless)
{
    // A null window must return without effect. A key with no decimal rule, such as "[mm2]" or an
    // empty string, gives -1; that is why the area edit keeps its 5 decimals.
    ConvertFormUnits(nullptr);
    EXPECT_EQ(PrecisionForUnitKey(QStringLiteral("[mm2]")), -1);
    EXPECT_EQ(PrecisionForUnitKey(QString()), -1);
}

TEST(ListToCombo, FillsItemsFromList)
{
    // The list is split on ';' and empty pieces are dropped. A missing trailing ';' still yields
    // the last item, and non-ASCII text comes through unchanged.
    const struct {
        const char* list;
        QStringList items;
    } cases[] = {
        {"10;20;50;", {"10", "20", "50"}},
        {"10;20;5;", {"10", "20", "5"}},
        {"ab;", {"ab"}},
        {"a;", {"a"}},
        {"ab", {"ab"}},
        {"abc", {"abc"}},
        {"a;;b;", {"a", "b"}},
        {";;", {}},
        {"", {}},
        {"Kraft [N];Weg [mm];\u00D8 [mm];", {"Kraft [N]", "Weg [mm]", "\u00D8 [mm]"}},
    };
    QComboBox combo;
    for (const auto& c : cases) {
        // Adding "old" before each call proves that ListToCombo clears the existing items rather
        // than appending to them.
        combo.addItem(QStringLiteral("old"));  // replaced, never kept
        ListToCombo(&combo, QString::fromUtf8(c.list));
        QStringList items;
        for (int i = 0; i < combo.count(); ++i)
            items << combo.itemText(i);
        EXPECT_EQ(items, c.items) << c.list;
    }
    // A null combo must be ignored without a crash.
    ListToCombo(nullptr, QStringLiteral("a;b;"));
}

// Each item is written followed by ';', so an empty or null combo gives an empty string. The
// written list must load back into the same items.
TEST(ComboToList, RoundTripsThroughListToCombo)
{
    QComboBox combo;
    EXPECT_EQ(ComboToList(&combo), QString());
    EXPECT_EQ(ComboToList(nullptr), QString());
    ListToCombo(&combo, QStringLiteral("Force [N];Position [mm];5;"));
    const QString list = ComboToList(&combo);
    EXPECT_EQ(list, QStringLiteral("Force [N];Position [mm];5;"));
    QComboBox again;
    ListToCombo(&again, list);
    EXPECT_EQ(ComboToList(&again), list);
}
