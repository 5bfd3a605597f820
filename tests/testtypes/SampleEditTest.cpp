/*
 * Tests the sample edit dialog: which rows and shape entries each profile shows, how committed
 * cell text becomes numbers and a cross-section label, the EN826 case, and the static FillList.
 * The dialog edits a working copy, reached through WorkingSample. The caller's sample changes only
 * when Button2 accepts, and it accepts only when the area is positive.
 */
#include "testtypes/dialogs/TfrmSampleEdit.h"
#include "testtypes/dialogs/ValueListTable.h"
#include "model/TSample.h"

#include "support/ScriptedPrompts.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Collects the key column top to bottom, so one expectation checks both which rows a profile has
// and their order.
QStringList keys(const ValueListTable* list)
{
    QStringList out;
    for (int r = 0; r < list->rowCount(); ++r)
        out << list->keyAt(r);
    return out;
}

// Types a value into a row's cell and commits it, as the user does with Enter.
void enterValue(ValueListTable* list, const QString& key, const QString& text)
{
    // ASSERT_GE in a void helper returns from the helper only; the test goes on and fails without
    // indexing an absent row.
    const int row = list->rowOfKey(key);
    ASSERT_GE(row, 0) << key.toStdString();
    // Setting the value column's text counts as the commit; the tests expect the reformatted value
    // right after this call.
    list->item(row, 1)->setText(text);
}

QString value(const ValueListTable* list, const QString& key)
{
    // Reads the displayed text, so expectations compare formatted strings such as "10.000" rather
    // than numbers.
    return list->valueAt(list->rowOfKey(key));
}

QComboBox* shapes(TfrmSampleEdit& dialog)
{
    // findChild returns nullptr when no child has that name, so the callers rely on the combo
    // being named "eShape".
    return dialog.findChild<QComboBox*>("eShape");
}

}  // namespace

TEST(SampleEdit, EveryProfileShowsItsRowsAndTheShapeList)
{
    // The type to load, the expected row keys in order, and the combo text selected for that type.
    struct Case {
        int type;
        QStringList rows;
        QString shown;
    };
    const Case cases[] = {
        {TSample::kRectangular, {"L", "W", "T", "Material"}, "Rectangular"},
        {TSample::kRound, {"L", "D", "Material"}, "Round"},
        {TSample::kRoundTube, {"L", "De", "Di", "Material"}, "Tube"},
        {TSample::kRectangularTube, {"L", "W", "T", "s", "Material"}, "Rect. tube"},
        {TSample::kCustomArea, {"L", "S", "Material"}, "Custom"},
    };
    for (const Case& c : cases) {
        TSample sample;
        sample.setSampleType(c.type);
        sample.setMaterial("S355");
        TfrmSampleEdit dialog(&sample);
        EXPECT_EQ(keys(dialog.valueList()), c.rows) << c.type;
        // The shape list always has five entries, whatever the sample's type.
        EXPECT_EQ(shapes(dialog)->count(), 5);
        EXPECT_EQ(shapes(dialog)->currentText(), c.shown);
        EXPECT_EQ(value(dialog.valueList(), "Material"), "S355");
    }

    // Choosing a shape switches the copy's type and its rows.
    TSample sample;
    TfrmSampleEdit dialog(&sample);
    QComboBox* box = shapes(dialog);
    // setCurrentIndex alone does not emit activated in Qt, so the test emits it to act as a user's
    // choice.
    box->setCurrentIndex(3);
    emit box->activated(3);
    EXPECT_EQ(dialog.WorkingSample().SampleType(), TSample::kRectangularTube);
    EXPECT_EQ(keys(dialog.valueList()), (QStringList{"L", "W", "T", "s", "Material"}));
    // A default TSample is rectangular; the caller's sample stays so until OK.
    EXPECT_EQ(sample.SampleType(), TSample::kRectangular);  // not before OK
}

TEST(SampleEdit, EnterTakesValuesAndShowsTheCrossSection)
{
    TSample sample;
    sample.setSampleType(TSample::kRound);
    TfrmSampleEdit dialog(&sample);
    enterValue(dialog.valueList(), "D", "10");
    // D = 10 mm gives π·10²/4 = 78.540 mm², printed with three decimals in metric.
    EXPECT_EQ(dialog.findChild<QLabel*>("Label1")->text(), QString("Cross-section:78.540 mm\u00B2"));
    EXPECT_EQ(value(dialog.valueList(), "D"), "10.000");

    // A rectangular tube keeps width and thickness apart through repeated Enter.
    TSample tube;
    tube.setSampleType(TSample::kRectangularTube);
    TfrmSampleEdit tubeDialog(&tube);
    ValueListTable* list = tubeDialog.valueList();
    enterValue(list, "W", "20");
    enterValue(list, "T", "10");
    enterValue(list, "s", "2");
    EXPECT_EQ(value(list, "W"), "20.000");
    EXPECT_EQ(value(list, "T"), "10.000");
    list->setFocus();
    // Return on a table with no open editor must not accept the dialog. W stays width and T
    // thickness, and s is held in the Diameter field.
    QTest::keyClick(list, Qt::Key_Return);  // Enter on a row that is not being edited
    EXPECT_FALSE(tubeDialog.result() == QDialog::Accepted);
    EXPECT_DOUBLE_EQ(tubeDialog.WorkingSample().Width(), 20.0);
    EXPECT_DOUBLE_EQ(tubeDialog.WorkingSample().Thickness(), 10.0);
    EXPECT_DOUBLE_EQ(tubeDialog.WorkingSample().Diameter(), 2.0);

    // A cell without a number reads 0.
    enterValue(list, "W", "abc");
    // Text that is not a number commits as 0 and shows as "0.000".
    EXPECT_EQ(value(list, "W"), "0.000");
}

TEST(SampleEdit, En826SampleOffersOnlyCustomAndKeepsItsType)
{
    TSample slab;
    // Only the norm is set: the dialog keeps kWidthByLength but offers a single "Custom" shape.
    slab.setSampleNorm("EN826");
    TfrmSampleEdit dialog(&slab);
    QComboBox* box = shapes(dialog);
    ASSERT_EQ(box->count(), 1);
    EXPECT_EQ(box->currentText(), "Custom");
    EXPECT_EQ(dialog.WorkingSample().SampleType(), TSample::kWidthByLength);
    EXPECT_EQ(keys(dialog.valueList()), (QStringList{"L", "W", "T", "Material"}));

    // Type 4 without the norm: "Rectangular" is selected, the type stays until a choice.
    TSample plain;
    plain.setSampleType(TSample::kWidthByLength);
    TfrmSampleEdit plainDialog(&plain);
    EXPECT_EQ(shapes(plainDialog)->currentText(), "Rectangular");
    EXPECT_EQ(plainDialog.WorkingSample().SampleType(), TSample::kWidthByLength);
}

TEST(SampleEdit, OkOnlyWithAPositiveArea)
{
    ScriptedPrompts prompts;
    TSample sample;
    sample.setLength(50);
    // Rectangular with W = 10 and T = 0 gives area 0, and changing L to 80 does not change that;
    // after T = 2 the area is 10·2 = 20.
    sample.setWidth(10);  // no thickness: area 0
    TfrmSampleEdit dialog(&sample, &prompts);
    enterValue(dialog.valueList(), "L", "80");
    dialog.findChild<QPushButton*>("Button2")->click();
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, "Wrong input! Area less or equal to 0!");
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    // The refused OK leaves the caller's length at 50, though 80 was entered.
    EXPECT_DOUBLE_EQ(sample.Length(), 50.0);  // caller untouched

    enterValue(dialog.valueList(), "T", "2");
    enterValue(dialog.valueList(), "Material", "PA6");
    dialog.findChild<QPushButton*>("Button2")->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(prompts.messages.size(), 1u);
    EXPECT_DOUBLE_EQ(sample.Length(), 80.0);
    EXPECT_DOUBLE_EQ(sample.Thickness(), 2.0);
    // The area is width times thickness; the length of 80 takes no part.
    EXPECT_DOUBLE_EQ(sample.Area(), 20.0);
    EXPECT_EQ(sample.Material(), "PA6");
}

TEST(SampleEdit, OkTakesAValueTypedWithoutEnter)
{
    ScriptedPrompts prompts;
    TSample sample;
    sample.setSampleType(TSample::kRound);
    TfrmSampleEdit dialog(&sample, &prompts);
    dialog.show();
    ValueListTable* list = dialog.valueList();
    QTableWidgetItem* cell = list->item(list->rowOfKey("D"), 1);
    list->setCurrentItem(cell);
    // The editor stays open with uncommitted text; OK must take the pending "4" for the sample to
    // get Diameter 4 without a message.
    list->editItem(cell);
    auto* editor = qobject_cast<QLineEdit*>(list->indexWidget(list->indexFromItem(cell)));
    ASSERT_NE(editor, nullptr);
    editor->setText("4");  // no Enter

    dialog.findChild<QPushButton*>("Button2")->click();
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(sample.Diameter(), 4.0);
}

TEST(SampleEdit, ImperialSampleShowsInchesWithItsPrecision)
{
    TSample sample;
    sample.setEnglishUnits(true);
    sample.setSampleType(TSample::kRound);
    sample.setDiameter(1.0);
    TfrmSampleEdit dialog(&sample);
    // Imperial units show four decimals: D = 1 in gives π/4 = 0.7854 in².
    EXPECT_EQ(value(dialog.valueList(), "D"), "1.0000");
    EXPECT_EQ(dialog.findChild<QLabel*>("Label1")->text(), QString("Cross-section:0.7854 inch\u00B2"));
}

TEST(SampleEdit, FillListShowsTheSampleAsRows)
{
    QTableWidget list;
    QLabel picture;
    // A null sample leaves the table without rows.
    TfrmSampleEdit::FillList(&list, nullptr, &picture);  // nothing without a sample
    EXPECT_EQ(list.rowCount(), 0);

    TSample sample;
    sample.setSampleType(TSample::kCustomArea);
    sample.setLength(30);
    sample.setArea(12.5);
    sample.setMaterial("PE");
    TfrmSampleEdit::FillList(&list, &sample, &picture);
    QStringList rows;
    for (int r = 0; r < list.rowCount(); ++r)
        rows << list.item(r, 0)->text() + "=" + list.item(r, 1)->text();
    // Units and Profile come first, then L, Material and S in that order, unlike the dialog's own
    // row order of L, S, Material.
    ASSERT_EQ(rows.size(), 5);
    EXPECT_EQ(rows[0], "Units=[mm]");
    EXPECT_TRUE(rows[1].startsWith("Profile="));
    EXPECT_EQ(rows.mid(2), (QStringList{"L=30.000", "Material=PE", "S=12.500"}));
    // FillList also draws a picture of the profile into the label.
    EXPECT_FALSE(picture.pixmap().isNull());
}
