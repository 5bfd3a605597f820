#include "testtypes/compression/TfrmEN826.h"

#include "machine/TZPM_Machine.h"
#include "model/TSample.h"
#include "platform/Prompts.h"
#include "platform/widgets/NumberEdit.h"

#include "ui_TfrmEN826.h"

#include <QLabel>
#include <QPushButton>

namespace {

const QString kNorm = QStringLiteral("EN826");

}  // namespace

TfrmEN826::TfrmEN826(const TestWindowContext& context, QWidget* parent)
    : TCTTestForm(context, parent), FUi(std::make_unique<Ui::TfrmEN826>())
{
    setObjectName(QStringLiteral("TfrmEN826"));
    auto* own = new QWidget;
    FUi->setupUi(own);
    FForm = own;
    AddMachineRows(own);
    bAuto = FUi->bAuto;
    FTestSample->setSampleNorm(kNorm);
    connect(bAuto, &QPushButton::clicked, this, &TfrmEN826::bAutoClick);
}

TfrmEN826::~TfrmEN826() = default;

void TfrmEN826::RetranslateTexts()
{
    TCTTestForm::RetranslateTexts();
    FUi->retranslateUi(FForm);
}

void TfrmEN826::LoadSettings(const QString& fileName)
{
    TCTTestForm::LoadSettings(fileName);
    // The frame has just read SHAPE: the slab's area is width by length, whatever profile the
    // file names, or the stresses would use another area than the norm's.
    FTestSample->setSampleNorm(kNorm);
    FillSampleList();
}

QString TfrmEN826::getSeconds()
{
    return TTestWindowBase::getSeconds();
}

QString TfrmEN826::getCurrentSpeed()
{
    return TTestWindowBase::getCurrentSpeed();
}

void TfrmEN826::bAutoClick()
{
    const double d = FTestSample->Thickness();
    FISpeed->setRoundedValue(0.1 * d);
    FIWay->setRoundedValue(0.15 * d);
    const double nominalLoad = FMachine ? FMachine->LoadcellNominalLoad() : 0.0;
    if (nominalLoad > 0) {
        // The machine reports its load cell in the units it works in, which the force limit
        // edit shows too (lbs under imperial units): no conversion. The limit is kept whole
        // behind the unit's decimals.
        FIFl->setRoundedValue(0.9 * nominalLoad);
        return;
    }
    // A limit of 0 would go out as a force limit of 0 with the next start: the force limit stays.
    const QString field = FIFl->Label() ? FIFl->Label()->text() : FIFl->objectName();
    ShowMessage(tr("Automatic Settings"),
                tr("The load cell is not known yet (the machine has not reported it): \"%1\" keeps its value.")
                    .arg(field),
                PromptIcon::Information);
}

void TfrmEN826::SetUpExample(const ExampleTest& example)
{
    TCTTestForm::SetUpExample(example);
    FTestSample->setSampleNorm(kNorm);
    if (example.GaugeLength > 0)
        FTestSample->setWidth(example.Area / example.GaugeLength);
    FillSampleList();
}
