#pragma once

#include <QDialog>
#include <memory>

class ChartView;
namespace Ui {
class TfrmScaleCHRT;
}

// "Scale": fixed ranges for the bottom (X) and left (Y) axes of the chart, or back to
// automatic scaling.
class TfrmScaleCHRT : public QDialog {
    Q_OBJECT
public:
    // chart: the main chart (not owned; must outlive the dialog).
    explicit TfrmScaleCHRT(ChartView* chart, QWidget* parent = nullptr);
    ~TfrmScaleCHRT() override;

    void OKClick();
    void AutoscaleClick();

private:
    std::unique_ptr<Ui::TfrmScaleCHRT> FUi;
    ChartView* FChart;
};
