#pragma once

#include "testtypes/compression/TCTTestForm.h"

#include <memory>

class QPushButton;
namespace Ui {
class TfrmEN826;
}

// The EN 826 window (compression of thermal-insulation products): the compression window
// with a negated preload, a sample bound to the norm "EN826" (width by length), speed, way
// and force limit chosen from the sample's thickness and the load cell ("Automatic
// Settings"), and the report style "EN826". Its curves keep their own drawing options
// (maximum force and break); the EN 826 results are the curves' own calculators'.
class TfrmEN826 : public TCTTestForm {
    Q_OBJECT
public:
    explicit TfrmEN826(const TestWindowContext& context, QWidget* parent = nullptr);
    ~TfrmEN826() override;

    // The frame's load, then the norm's profile again: a stored SHAPE never replaces it.
    void LoadSettings(const QString& fileName) override;
    // Nothing: the curves keep their own drawing options.
    void SetChart(ChartView*) override {}
    // The time of the selected curve's break point.
    QString getSeconds() override;
    // The speed of the selected curve.
    QString getCurrentSpeed() override;

    // "Automatic Settings": speed a tenth and way 0.15 of the sample's thickness (per minute,
    // in the units the sample shows), force limit 0.9 of the load cell's nominal load; before
    // the machine has reported its load cell (or without a link) the force limit keeps its
    // value and a message says so. Nothing is sent.
    void bAutoClick();

    QPushButton* bAuto = nullptr;

protected:
    double PreloadSign() const override { return -1.0; }
    void FillNewCurve(TLineSeriesEXT&) override {}
    QString DefaultMethod() const override { return QStringLiteral("EN826"); }
    // A slab of the example's area on the norm's profile: its length and the width for it.
    void SetUpExample(const ExampleTest& example) override;
    void RetranslateTexts() override;

private:
    std::unique_ptr<Ui::TfrmEN826> FUi;
    QWidget* FForm = nullptr;  // the form's own rows, in the group "Machine"
};
