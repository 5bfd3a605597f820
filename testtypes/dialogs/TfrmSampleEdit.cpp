/*
 * Implements the sample editor: a shape combo box filled from the profile table, a value list of
 * the shape's size rows plus material, a shape picture and a cross-section label. Edits go into a
 * working copy of the sample. A committed cell or Enter runs ReadValues, then refreshRows and
 * updateCrossSection, and OK copies the working sample back only if its area is positive. FWriting
 * marks the times the dialog writes rows itself, so the table's itemChanged signal does not feed
 * those writes back into the sample.
 */
#include "testtypes/dialogs/TfrmSampleEdit.h"

#include <QCoreApplication>

#include "platform/DisplayNumbers.h"

#include "testtypes/dialogs/SampleShapePictures.h"
#include "testtypes/dialogs/ValueListTable.h"
#include "model/ResourceStrings.h"
#include "model/SampleShapes.h"
#include "model/TSample.h"
#include "model/TextUtils.h"
#include "platform/widgets/WidgetPrompts.h"

#include "ui_TfrmSampleEdit.h"

#include <QLabel>
#include <QLocale>
#include <QTableWidget>
#include <cmath>
#include <vector>

namespace {

// The size rows of a sample type (none for a code no profile defines).
const std::vector<SampleSizeRow>& rowsOf(int sampleType)
{
    // Static so the returned reference stays valid after the call; an unknown sample type yields
    // no size rows.
    static const std::vector<SampleSizeRow> none;
    const SampleShape* shape = FindSampleShape(sampleType);
    return shape ? shape->rows : none;
}

// Fixed notation with the given decimals in the user's number format, halves to even.
QString fixedText(double value, int decimals)
{
    return DisplayFixed(value, decimals);
}

constexpr int kItemNameRole = Qt::UserRole + 1;

}  // namespace

TfrmSampleEdit::TfrmSampleEdit(TSample* sample, Prompts* prompts, QWidget* parent)
    : QDialog(parent),
      FUi(std::make_unique<Ui::TfrmSampleEdit>()),
      FSample(std::make_unique<TSample>(3, 4)),
      FSampleInit(sample),
      FPrompts(prompts)
{
    FUi->setupUi(this);
    if (!FPrompts) {
        // Without a caller's prompts the dialog makes and owns its own, so FPrompts is never null
        // afterwards.
        FOwnPrompts = std::make_unique<WidgetPrompts>(this);
        FPrompts = FOwnPrompts.get();
    }

    // Each entry's data is the shape's code, which findData and eShapeSelect use; the list name is
    // kept under a second role.
    const auto addShape = [this](const SampleShape& shape) {
        FUi->eShape->addItem(tr(shape.listText), shape.code);
        FUi->eShape->setItemData(FUi->eShape->count() - 1, QString::fromLatin1(shape.listName),
                                 kItemNameRole);
    };
    for (const SampleShape& shape : SampleShapes())
        if (shape.listed)
            addShape(shape);
    // A type change of the working copy rewrites the value cells already present.
    FSample->OnChangeSampleType = [this](TSample*) { refreshRows(); };
    if (FSampleInit) {
        FSampleInit->copyTo(FSample.get());
        FSample->setEnglishUnits(FSampleInit->EnglishUnits());
    }
    // Looked up before the EN826 case clears the list; a type that is not in the list falls back
    // to the first entry.
    int selected = FUi->eShape->findData(FSample->SampleType());
    if (FSample->SampleNorm() == QLatin1String("EN826")) {
        FUi->eShape->clear();
        addShape(*FindSampleShape(TSample::kWidthByLength));
        selected = 0;
    }
    FUi->eShape->setCurrentIndex(selected < 0 ? 0 : selected);
    fill();

    // Connected after fill, so building the first rows does not reach cellCommitted.
    connect(FUi->eShape, &QComboBox::activated, this, &TfrmSampleEdit::eShapeSelect);
    connect(FUi->ValueListEditor1, &QTableWidget::itemChanged, this,
            &TfrmSampleEdit::cellCommitted);
    connect(FUi->ValueListEditor1, &ValueListTable::enterPressed, this,
            &TfrmSampleEdit::takeValues);
    connect(FUi->Button2, &QPushButton::clicked, this, &TfrmSampleEdit::Button2Click);
    connect(FUi->Button1, &QPushButton::clicked, this, &QDialog::reject);
}

TfrmSampleEdit::~TfrmSampleEdit()
{
    // Cleared first so the working copy can no longer call refreshRows once the dialog is being
    // destroyed.
    FSample->OnChangeSampleType = nullptr;
}

ValueListTable* TfrmSampleEdit::valueList() const
{
    return FUi->ValueListEditor1;
}

void TfrmSampleEdit::fill()
{
    // Rebuilds the list from scratch for the current type, so a shape change also changes which
    // rows exist; FWriting keeps these writes from counting as user edits.
    FWriting = true;
    FUi->Image1->setPixmap(SampleShapePicture(FSample->getimageId()));
    ValueListTable* list = FUi->ValueListEditor1;
    list->clearRows();
    const int decimals = FSample->Precision();
    for (const SampleSizeRow& row : rowsOf(FSample->SampleType()))
        list->appendRow(QString::fromLatin1(row.key), fixedText(FSample->Size(row.size), decimals));
    list->appendRow(rsMaterial(), FSample->Material());
    FWriting = false;
    updateCrossSection();
}

// Only rewrites the values of rows that already exist, found by key; it adds or removes none.
void TfrmSampleEdit::refreshRows()
{
    FWriting = true;
    ValueListTable* list = FUi->ValueListEditor1;
    const int material = list->rowOfKey(rsMaterial());
    if (material >= 0)
        list->setValueAt(material, FSample->Material());
    const int decimals = FSample->Precision();
    for (const SampleSizeRow& row : rowsOf(FSample->SampleType())) {
        const int r = list->rowOfKey(QString::fromLatin1(row.key));
        if (r >= 0)
            list->setValueAt(r, fixedText(FSample->Size(row.size), decimals));
    }
    FWriting = false;
}

void TfrmSampleEdit::updateCrossSection()
{
    FUi->Label1->setText(tr("Cross-section:") + fixedText(FSample->Area(), FSample->Precision())
                         + QLatin1Char(' ') + FSample->Units() + QChar(0x00B2));
}

void TfrmSampleEdit::ReadValues()
{
    const ValueListTable* list = FUi->ValueListEditor1;
    // The text of each size row found by key is parsed with TextToFloat; a size whose row the list
    // lacks stays unchanged.
    for (const SampleSizeRow& row : rowsOf(FSample->SampleType())) {
        const int r = list->rowOfKey(QString::fromLatin1(row.key));
        if (r >= 0)
            FSample->setSize(row.size, TextToFloat(list->valueAt(r)));
    }
    const int material = list->rowOfKey(rsMaterial());
    if (material >= 0)
        FSample->setMaterial(list->valueAt(material));
    updateCrossSection();
}

void TfrmSampleEdit::takeValues()
{
    ReadValues();
    // Writes the values back, so typed text is shown again in the sample's own formatting and
    // decimals.
    refreshRows();
    updateCrossSection();
}

void TfrmSampleEdit::cellCommitted()
{
    // Writes made by the dialog, including those of refreshRows inside takeValues, are ignored
    // here, which keeps takeValues from re-entering itself.
    if (!FWriting)
        takeValues();
}

void TfrmSampleEdit::eShapeSelect(int index)
{
    if (index < 0)
        return;
    // setSampleType triggers refreshRows first; fill then rebuilds the rows and the picture for
    // the new type.
    FSample->setSampleType(FUi->eShape->itemData(index).toInt());
    fill();
}

void TfrmSampleEdit::Button2Click()
{
    // A value still in its editor is taken as if Enter had been pressed.
    FUi->ValueListEditor1->commitOpenEditor();
    ReadValues();
    // An area of 0 or below keeps the dialog open with a warning and leaves the caller's sample
    // untouched.
    if (FSample->Area() > 0.0) {
        if (FSampleInit)
            FSample->copyTo(FSampleInit);
        accept();
        return;
    }
    FPrompts->inform(rsWarning(), rsWrongInputAreaNotPositive(), PromptIcon::Warning);
}

void TfrmSampleEdit::FillList(QTableWidget* list, const TSample* sample, QLabel* picture)
{
    if (!list || !sample)
        return;
    const int decimals = sample->Precision();
    list->setRowCount(0);
    list->setColumnCount(2);
    auto append = [list](const QString& key, const QString& value) {
        const int row = list->rowCount();
        list->insertRow(row);
        list->setItem(row, 0, new QTableWidgetItem(key));
        list->setItem(row, 1, new QTableWidgetItem(value));
    };
    append(rsUnits(), QLatin1Char('[') + sample->Units() + QLatin1Char(']'));
    append(QCoreApplication::translate("TfrmSampleEdit", "Profile"), sample->getProfileDescription());
    // The area has its own row below.
    for (const SampleSizeRow& row : rowsOf(sample->SampleType())) {
        if (row.size != SampleSize::Area)
            append(QString::fromLatin1(row.key), fixedText(sample->Size(row.size), decimals));
    }
    append(rsMaterial(), sample->Material());
    append(QStringLiteral("S"), fixedText(sample->Area(), decimals));
    if (picture)
        picture->setPixmap(SampleShapePicture(sample->getimageId()));
}
