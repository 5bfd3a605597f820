#pragma once

#include "model/TDrawOptions.h"
#include "testtypes/common/TTestWindowBase.h"

// The compression test window: way and force limit go to the machine negated (the user
// enters them positive), progress follows the force, the window's curves mark their points
// of largest and smallest absolute force, and the chart's two "invert" boxes (checked, not
// stored) draw a compression curve rising. It records force and cross-head position only and
// prints through the shared report window in the style "Compression".
//
// End of test: as the tensile window, the main window's handler runs and saves; the window
// stops its time base and closes its data gate when UpdateTestSeq sees the finished test.
class TCTTestForm : public TTestWindowBase {
    Q_OBJECT
public:
    explicit TCTTestForm(const TestWindowContext& context, QWidget* parent = nullptr);
    ~TCTTestForm() override;

    // The draw options of the window's new curves mark the absolute extremes of the force.
    void SetChart(ChartView* chart) override;
    // The share of the force limit the force has reached, in percent (either sign counts up);
    // 0 without a link or while the way limit, the force or the force limit is 0.
    int getProgressBarValue() override;
    // The time of the last point of the selected curve.
    QString getSeconds() override;
    // The speed of the newest curve, whichever is selected.
    QString getCurrentSpeed() override;

    // What the window's next curves draw.
    const TDrawOptions& DrawOptions() const { return FDrawOptions; }

protected:
    // The sign the preload goes out with.
    virtual double PreloadSign() const { return 1.0; }
    // Speed as entered, way and force limit negated, preload (PreloadSign) and delta as entered.
    QList<SetPointSend> SetPoints() const override;
    // Set-points sent, sample in the machine's units.
    void MachineAttached() override;
    // The window's draw options, after the sample copy.
    void FillNewCurve(TLineSeriesEXT& curve) override;
    QString DefaultLeftList(const QString& lang) const override;
    QString DefaultBottomList(const QString& lang) const override;
    // The breaking-force caption and the sample page as the compression windows name them.
    void RetranslateTexts() override;

private:
    TDrawOptions FDrawOptions{};
};
