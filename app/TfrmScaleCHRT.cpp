/*
 * Fills four edits with the chart's current bottom and left axis ranges. OK sets them as fixed
 * ranges with automatic scaling off, while Autoscale switches scaling back on and rescales, and
 * both then redraw the chart.
 */
#include "app/TfrmScaleCHRT.h"

#include "model/TextUtils.h"
#include "platform/ChartView.h"

#include "ui_TfrmScaleCHRT.h"

TfrmScaleCHRT::TfrmScaleCHRT(ChartView* chart, QWidget* parent)
    : QDialog(parent), FUi(std::make_unique<Ui::TfrmScaleCHRT>()), FChart(chart)
{
    FUi->setupUi(this);
    setWindowFlag(Qt::Tool);
    // Without a chart all four edits start at 0.
    double lower = 0.0;
    double upper = 0.0;
    if (FChart)
        FChart->bottomAxisRange(lower, upper);
    FUi->eXMin->setValue(lower);
    FUi->eXMax->setValue(upper);
    // Reset so that the second pair starts from 0, like the first.
    lower = upper = 0.0;
    if (FChart)
        FChart->leftAxisRange(lower, upper);
    FUi->eYMin->setValue(lower);
    FUi->eYMax->setValue(upper);

    connect(FUi->bOK, &QPushButton::clicked, this, &TfrmScaleCHRT::OKClick);
    connect(FUi->bAutoscale, &QPushButton::clicked, this, &TfrmScaleCHRT::AutoscaleClick);
    connect(FUi->bCancel, &QPushButton::clicked, this, &QDialog::reject);
}

TfrmScaleCHRT::~TfrmScaleCHRT() = default;

void TfrmScaleCHRT::OKClick()
{
    if (FChart) {
        FChart->setAutoScale(false);
        FChart->setBottomAxisRange(TextToFloat(FUi->eXMin->text()), TextToFloat(FUi->eXMax->text()));
        FChart->setLeftAxisRange(TextToFloat(FUi->eYMin->text()), TextToFloat(FUi->eYMax->text()));
        FChart->replot();
    }
    // Both buttons close the dialog as accepted, even without a chart, and only Cancel rejects it.
    accept();
}

void TfrmScaleCHRT::AutoscaleClick()
{
    if (FChart) {
        FChart->setAutoScale(true);
        FChart->rescale();
        FChart->replot();
    }
    accept();
}
