/*
 * Tests TStartDialog, which edits a copy of a TProjectSettings record for one test kind and hands
 * it back through localSettings. Sizes are shown with the precision and unit label given to the
 * constructor. Only the sizes the user edited are written back, so untouched ones keep every
 * digit. Texts are cut to length and passed through an 8-bit code page, and the test kind decides
 * which size edits show and how they are labelled.
 */
#include "app/TStartDialog.h"
#include "platform/widgets/NumberEdit.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The record uses sizes with more digits than any shown precision, so both the rounding in the
// edits and the rule that untouched values are kept can be seen.
TProjectSettings sampleRecord()
{
    TProjectSettings r;
    r.PartNo = "P-1";
    r.OrderNo = "O-2";
    r.Tester = "Ann";
    r.L = 80.123456;
    r.W = 10.0;
    r.T = 4.98766;
    r.d = 0.0;
    r.V = 50;
    r.X = 7;
    r.Fmax = 1000;
    r.Fo = 2;
    return r;
}

template <typename W>
W* child(QWidget& dialog, const char* name)
{
    // A missing child is reported by its name through EXPECT_NE and then returned as found.
    W* w = dialog.findChild<W*>(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
}

}  // namespace

TEST(StartDialog, ShowsSizesWithTheSamplesPrecisionAndUnit)
{
    TStartDialog dialog(nullptr, sampleRecord(), kTensileTest, 4, "inch");
    // At precision 4, L = 80.123456 shows as "80.1235" and T = 4.98766 as "4.9877".
    EXPECT_EQ(child<NumberEdit>(dialog, "eL")->text(), "80.1235");
    EXPECT_EQ(child<NumberEdit>(dialog, "eT")->text(), "4.9877");
    EXPECT_EQ(child<QLabel>(dialog, "lblUnitL")->text(), "inch");
    EXPECT_EQ(child<QLineEdit>(dialog, "ePartNo")->text(), "P-1");
}

TEST(StartDialog, WritesBackOnlyTheSizesTheUserChanged)
{
    const TProjectSettings original = sampleRecord();
    TStartDialog dialog(nullptr, original, kTensileTest, 3, "mm");
    child<NumberEdit>(dialog, "eW")->setText("12.5");
    child<QLineEdit>(dialog, "eNote")->setText("second batch");
    child<QPushButton>(dialog, "bOK")->click();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);

    const TProjectSettings& r = dialog.localSettings();
    // At precision 3, L was shown as 80.123, but its edit was never touched, so the stored value
    // stays 80.123456 rather than the rounded text.
    EXPECT_DOUBLE_EQ(r.L, original.L);  // untouched: every digit kept
    EXPECT_DOUBLE_EQ(r.T, original.T);
    EXPECT_DOUBLE_EQ(r.W, 12.5);
    EXPECT_EQ(r.Note, "second batch");
    EXPECT_EQ(r.Tester, "Ann");
    EXPECT_EQ(r.V, original.V);  // never touched by the dialog
    EXPECT_EQ(r.X, original.X);
    EXPECT_EQ(r.Fmax, original.Fmax);
    EXPECT_EQ(r.Fo, original.Fo);
}

TEST(StartDialog, EnterInAnyEditTakesAllEditsAndTextsAreCut)
{
    TStartDialog dialog(nullptr, sampleRecord(), kTensileTest);
    dialog.show();
    // 200 characters are typed into the part number, and the stored PartNo keeps only the first
    // 128.
    child<QLineEdit>(dialog, "ePartNo")->setText(QString(200, 'x'));
    child<QLineEdit>(dialog, "eCustomer")->setText(QString::fromUtf8("ACME \u4E2D"));
    QLineEdit* note = child<QLineEdit>(dialog, "eNote");
    note->setFocus();
    // Return in the note edit accepts the dialog and takes the values of every edit, including the
    // part number and customer set above.
    QTest::keyClick(note, Qt::Key_Return);
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.localSettings().PartNo, QString(128, 'x'));
    EXPECT_EQ(dialog.localSettings().Customer, "ACME ?");  // through the 8-bit code page
}

TEST(StartDialog, PeelHidesThicknessAndDiameterAndKeepsThem)
{
    TStartDialog peel(nullptr, sampleRecord(), kPeelingTest);
    peel.show();
    // For kPeelingTest the thickness and diameter edits are hidden, and bOKClick below leaves the
    // record's T as it was instead of reading the hidden edit.
    EXPECT_FALSE(child<NumberEdit>(peel, "eT")->isVisible());
    EXPECT_FALSE(child<NumberEdit>(peel, "eD")->isVisible());
    EXPECT_TRUE(child<NumberEdit>(peel, "eL")->isVisible());
    peel.bOKClick();
    EXPECT_DOUBLE_EQ(peel.localSettings().T, sampleRecord().T);

    TStartDialog bend(nullptr, sampleRecord(), kEN12089);
    // For kEN12089 the four size labels are renamed to l, b, d and a.
    EXPECT_EQ(child<QLabel>(bend, "lblL")->text(), "l = ");
    EXPECT_EQ(child<QLabel>(bend, "lblW")->text(), "b = ");
    EXPECT_EQ(child<QLabel>(bend, "lblT")->text(), "d = ");
    EXPECT_EQ(child<QLabel>(bend, "lblD")->text(), "a = ");

    // Cancel: the caller does not take the record.
    TStartDialog cancelled(nullptr, sampleRecord(), kTensileTest);
    child<QPushButton>(cancelled, "bCancel")->click();
    EXPECT_EQ(cancelled.result(), QDialog::Rejected);
}
