/*
 * Shows a copy of the project record in the dialog's edits and writes the edits back into that
 * copy on OK or Enter, then accepts. The four sample sizes go through FSizes, a table that pairs
 * each NumberEdit with a pointer to a double member of TProjectSettings and with the text the edit
 * showed when filled. bOKClick parses only the sizes whose text differs from that starting text.
 * The live test type decides which size rows are visible and how they are labelled.
 */
#include "app/TStartDialog.h"

#include "model/TextUtils.h"
#include "platform/widgets/NumberEdit.h"

#include "ui_TStartDialog.h"

#include <QLabel>

TStartDialog::TStartDialog(QWidget* owner, const TProjectSettings& record, TTestType liveType,
                           int precision, const QString& unit)
    : QDialog(owner), FUi(std::make_unique<Ui::TStartDialog>()), FlocalSettings(record)
{
    FUi->setupUi(this);
    FUi->ePartNo->setText(record.PartNo);
    FUi->eOrderNo->setText(record.OrderNo);
    FUi->eMethod->setText(record.Method);
    FUi->eTester->setText(record.Tester);
    FUi->eCustomer->setText(record.Customer);
    FUi->eNote->setText(record.Note);

    // The third slot of each entry stays empty here; the loop below fills it once the edit has
    // been formatted.
    FSizes = {{FUi->eL, &TProjectSettings::L, {}},
              {FUi->eW, &TProjectSettings::W, {}},
              {FUi->eT, &TProjectSettings::T, {}},
              {FUi->eD, &TProjectSettings::d, {}}};
    for (SizeEdit& size : FSizes) {
        size.edit->setPrecision(precision);
        // The value is read through the pointer-to-member from the local copy, so the caller's
        // record is never touched.
        size.edit->setValue(FlocalSettings.*size.field);
        // The starting text is taken after setPrecision and setValue, so it is the formatted text.
        // If precision 2 shows 12.3456 as "12.35", an untouched field still compares equal on OK
        // and 12.3456 is kept.
        size.shown = size.edit->text();
    }
    for (QLabel* label : {FUi->lblUnitL, FUi->lblUnitW, FUi->lblUnitT, FUi->lblUnitD})
        label->setText(unit);

    // A peeling test shows only L and W. The hidden T and D edits still hold their values, and
    // because their text never changes they are never written back.
    if (liveType == kPeelingTest) {
        for (QWidget* w : {static_cast<QWidget*>(FUi->lblT), static_cast<QWidget*>(FUi->eT),
                           static_cast<QWidget*>(FUi->lblUnitT), static_cast<QWidget*>(FUi->lblD),
                           static_cast<QWidget*>(FUi->eD), static_cast<QWidget*>(FUi->lblUnitD)})
            w->setVisible(false);
    } else if (liveType == kEN12089) {
        // EN12089 keeps all four rows but renames them.
        FUi->lblL->setText(QStringLiteral("l = "));
        FUi->lblW->setText(QStringLiteral("b = "));
        FUi->lblT->setText(QStringLiteral("d = "));
        FUi->lblD->setText(QStringLiteral("a = "));
    }

    connect(FUi->bOK, &QPushButton::clicked, this, &TStartDialog::bOKClick);
    connect(FUi->bCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Enter in any of the ten edits runs the same path as the OK button.
    for (QLineEdit* edit : {FUi->ePartNo, FUi->eOrderNo, FUi->eMethod, FUi->eTester,
                            FUi->eCustomer, FUi->eNote, static_cast<QLineEdit*>(FUi->eL),
                            static_cast<QLineEdit*>(FUi->eW), static_cast<QLineEdit*>(FUi->eT),
                            static_cast<QLineEdit*>(FUi->eD)})
        connect(edit, &QLineEdit::returnPressed, this, &TStartDialog::bOKClick);
}

TStartDialog::~TStartDialog() = default;

void TStartDialog::bOKClick()
{
    // Each text field passes through TProjectSettings::ShortText before it is stored; the sizes do
    // not.
    FlocalSettings.PartNo = TProjectSettings::ShortText(FUi->ePartNo->text());
    FlocalSettings.OrderNo = TProjectSettings::ShortText(FUi->eOrderNo->text());
    FlocalSettings.Method = TProjectSettings::ShortText(FUi->eMethod->text());
    FlocalSettings.Tester = TProjectSettings::ShortText(FUi->eTester->text());
    FlocalSettings.Customer = TProjectSettings::ShortText(FUi->eCustomer->text());
    FlocalSettings.Note = TProjectSettings::ShortText(FUi->eNote->text());
    // A changed size is parsed from its text; an unchanged one keeps the record's exact value.
    for (const SizeEdit& size : FSizes)
        if (size.edit->text() != size.shown)
            FlocalSettings.*size.field = TextToFloat(size.edit->text());
    accept();
}
