/*
 * Runs the TAPPI T494 pull test, evaluating each curve's calculator (reached through TappiT594)
 * between the limits in eX1 and eX2. calculate copies both limits from the edits' text and runs
 * the calculator. getStatsString and PrepareReport call it first, so their results always follow
 * the current edits. PrepareReport refills FlocalStats with one value per curve and parameter, in
 * curve order; the results data set reads A, TEA and St back from it by record index, so those
 * cells hold values only after PrepareReport has run. Sample fields come from the first curve's
 * sample in metric units and from the project edits.
 */
#include "testtypes/tappi/TTappiT494TestForm.h"

#include "app/WindowReport.h"
#include "machine/TZPM_Machine.h"
#include "model/TLineSeriesEXT.h"
#include "model/TLocalStats1.h"
#include "model/TInfoCenter.h"
#include "model/TSample.h"
#include "model/TSeriesManagerExt.h"
#include "model/TextUtils.h"
#include "model/calculators/TISO6892_2016.h"
#include "model/calculators/TTappiT494Clc.h"
#include "platform/DisplayNumbers.h"
#include "platform/PrintfNumber.h"
#include "platform/widgets/NumberEdit.h"
#include "testtypes/tappi/TappiReportLayout.h"

#include "ui_TTappiT494TestForm.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// Formats one statistics line: the label, the value as "%8.1f", a space and the unit. For example,
// 12.345 becomes "    12.3", padded to eight characters.
QString line(const char* label, double value, const char* unit)
{
    return QString::fromLatin1(label) + formatPrintfNumber(value, QStringLiteral("%8.1f")) + QLatin1Char(' ')
           + QString::fromLatin1(unit);
}

// Once the stop has gone out, the time base stops.
TestWindowFrame tappiFrame()
{
    // All other frame settings keep their defaults.
    TestWindowFrame frame;
    frame.TimeBaseStopsAfterStop = true;
    return frame;
}

}  // namespace

TTappiT494TestForm::TTappiT494TestForm(const TestWindowContext& context, QWidget* parent)
    : PullTestWindow(context, parent, tappiFrame()), FUi(std::make_unique<Ui::TTappiT494TestForm>()),
      FlocalStats(std::make_unique<TLocalStats1>()),
      FReport(std::make_unique<WindowReport>(context, this))
{
    setObjectName(QStringLiteral("TTappiT494TestForm"));
    // The form is built on its own widget and added to the frame's settings layout. The stretch
    // after it keeps it at the top.
    auto* own = new QWidget;
    FUi->setupUi(own);
    FForm = own;
    SettingsLayout()->addWidget(own);
    SettingsLayout()->addStretch(1);
    AdvGroupBox3 = FUi->AdvGroupBox3;
    eX1 = FUi->eX1;
    eX2 = FUi->eX2;
    eX1->setLabel(FUi->lblX1);
    eX2->setLabel(FUi->lblX2);
    for (NumberEdit* edit : {eX1, eX2})
        edit->setPrecision(2);

    ReportLayout& layout = FReport->layout();
    // The results row count is every curve, the same range PrepareReport loops over, so record i
    // is curve i in FlocalStats.
    TappiReport::buildLayout(layout);
    layout.setDataSet(TappiReport::kSampleData,
                      {[] { return 1; }, [this](const QString& field, int) { return sampleValue(field); }});
    layout.setDataSet(TappiReport::kResultsData,
                      {[this] { return Series() ? Series()->SeriesCount() : 0; },
                       [this](const QString& field, int record) { return resultValue(field, record); }});
    // Declared for layouts that show the test settings; the stored layout reads none of it.
    layout.setDataSet(TappiReport::kSettingsData, {[] { return 1; }, [](const QString&, int) { return QVariant(); }});
}

TTappiT494TestForm::~TTappiT494TestForm() = default;

void TTappiT494TestForm::RetranslateTexts()
{
    FUi->retranslateUi(FForm);
}

QList<SettingsKey> TTappiT494TestForm::SettingsKeys() const
{
    const QString e = QStringLiteral("EMOD");
    // The machine keys come first, then X1 and X2 in group "EMOD" with defaults "0" and "1", then
    // the sample and project keys.
    return MachineKeys()
           + QList<SettingsKey>{NumberKey(eX1, e, QStringLiteral("X1"), QStringLiteral("0")),
                                NumberKey(eX2, e, QStringLiteral("X2"), QStringLiteral("1"))}
           + SampleKeys()
           + ProjectKeys({QStringLiteral("PART"), QStringLiteral("ORDER"), QStringLiteral("Method"),
                          QStringLiteral("TESTER"), QStringLiteral("CUSTOMER")});
}

QString TTappiT494TestForm::getSeconds()
{
    // Returns "N/A" when there is no curve or none is selected; otherwise it returns the selected
    // curve's current time with one decimal.
    if (!Series() || Series()->SeriesCount() == 0 || !Series()->Selected())
        return QStringLiteral("N/A");
    return DisplayFixed(Series()->Selected()->GetCurrentTime(), 1);
}

QString TTappiT494TestForm::GetProfileName()
{
    // The base's name is returned unchanged; as a side effect, every curve's ISO6892 calculator is
    // run again.
    const QString name = PullTestWindow::GetProfileName();
    if (Series())
        for (int i = 0; i < Series()->SeriesCount(); ++i)
            Series()->getExtSeries(i)->ISO6892()->Calc();
    return name;
}

// The limits are parsed from the edits' text, so a value that has not been confirmed yet still
// counts.
void TTappiT494TestForm::calculate(TLineSeriesEXT& curve) const
{
    TTappiT494Clc& tappi = *curve.TappiT594();
    tappi.setSt_x1(TextToFloat(eX1->text()));
    tappi.setSt_x2(TextToFloat(eX2->text()));
    tappi.Calc();
}

QString TTappiT494TestForm::getStatsString(TLineSeriesEXT* series, QString& text)
{
    if (!series)
        return QString();
    text.clear();
    // The calculator runs first so the lines reflect the current limits. W and L come from the
    // window's sample, not from the curve's own sample.
    calculate(*series);
    const TTappiT494Clc& tappi = *series->TappiT594();
    // Millimetres under their "[mm]", also while the machine works in inches.
    const QStringList lines{line("W=", FTestSample->MetricWidth(), "[mm]"),
                            line("L=", FTestSample->MetricLength(), "[mm]"),
                            line("A=", tappi.A(), "[J]"),              line("T.E.A.=", tappi.TEA(), "[J/m2]"),
                            line("St=", tappi.St(), "[kN/m]"),         line("dF=", tappi.St_df(), "[N]"),
                            line("dL=", tappi.St_dL(), "[mm]")};
    // The same text is both written to the out parameter and returned, with lines separated by
    // '\r'.
    text = lines.join(QLatin1Char('\r'));
    return text;
}

bool TTappiT494TestForm::PrepareReport(ReportDocument& doc, const QDateTime& now)
{
    if (!Series() || Series()->SeriesCount() == 0)
        return false;
    // Rebuilt each time, so two reports in a row show the same rows.
    FlocalStats->Clear();
    for (int i = 0; i < Series()->SeriesCount(); ++i) {
        TLineSeriesEXT& curve = *Series()->getExtSeries(i);
        calculate(curve);
        const TTappiT494Clc& tappi = *curve.TappiT594();
        const TSample* sample = curve.InfoCenter()->Sample();
        // Adds one value per parameter for each curve, in curve order, so record i in resultValue
        // is curve i. A curve without a sample adds 0 for W and L.
        FlocalStats->addParamValue(QStringLiteral("Fm"), curve.GetFmaxPoint().Force);
        FlocalStats->addParamValue(QStringLiteral("A"), tappi.A());
        FlocalStats->addParamValue(QStringLiteral("TEA"), tappi.TEA());
        FlocalStats->addParamValue(QStringLiteral("St"), tappi.St());
        FlocalStats->addParamValue(QStringLiteral("W"), sample ? sample->MetricWidth() : 0.0);
        FlocalStats->addParamValue(QStringLiteral("L"), sample ? sample->MetricLength() : 0.0);
    }
    // The layout's own logo unless the user's logo file can be read.
    FReport->layout().setPicture(WindowReport::kLogoPicture, TappiReport::defaultLogo());
    // Without a chart (a curve manager that draws nowhere) the report is printed without it.
    FReport->setChartPicture(Series()->Chart() ? TappiReport::kChartPicture : QString(), TappiReport::kChartSize);
    return FReport->prepare(doc, now);
}

void TTappiT494TestForm::PrintReport()
{
    // The report is printed without asking for a title and without holding the machine.
    ReportDocument doc;
    if (PrepareReport(doc) && FReport->ShowPreview)
        FReport->ShowPreview(doc);
}

QVariant TTappiT494TestForm::sampleValue(const QString& field) const
{
    if (field == QLatin1String("SWidth") || field == QLatin1String("SLength")) {
        // Takes the first curve's own sample, in metric units, because the layout prints these
        // under "|mm|".
        const TLineSeriesEXT* first = Series() && Series()->SeriesCount() > 0 ? Series()->getExtSeries(0) : nullptr;
        const TSample* sample = first ? first->InfoCenter()->Sample() : nullptr;
        if (!sample)
            return QVariant();
        // The layout prints them under "|mm|": a curve recorded in inches gives millimetres too.
        return field == QLatin1String("SWidth") ? sample->MetricWidth() : sample->MetricLength();
    }
    // The scan limits are printed as typed in the edits, with no unit conversion.
    const std::pair<const char*, const QLineEdit*> texts[] = {{"SX1", eX1},         {"SX2", eX2},
                                                              {"OrderNo", EOrderNo}, {"Method", EMethod},
                                                              {"Tester", ETester},   {"Customer", ECustomer}};
    for (const auto& [name, edit] : texts)
        if (field == QLatin1String(name))
            return edit->text();
    return QVariant();  // "Material", "RepNo": declared, answered by nothing
}

QVariant TTappiT494TestForm::resultValue(const QString& field, int record) const
{
    // Returns the curve's name for a record inside the curve range and an empty string outside it.
    if (field == QLatin1String("NAME")) {
        const bool inList = Series() && record >= 0 && record < Series()->SeriesCount();
        return inList ? Series()->getExtSeries(record)->SeriesName() : QString();
    }
    if (field == QLatin1String("A"))
        return FlocalStats->getParam(QStringLiteral("A"), record);
    if (field == QLatin1String("TEA"))
        return FlocalStats->getParam(QStringLiteral("TEA"), record);
    // The report field "ST" reads the parameter stored as "St".
    if (field == QLatin1String("ST"))
        return FlocalStats->getParam(QStringLiteral("St"), record);
    return QVariant();
}

void TTappiT494TestForm::SetUpExample(const ExampleTest& example)
{
    PullTestWindow::SetUpExample(example);
    // The paper results need a width: a strip 20 mm wide of the example's area.
    TSample& sample = *FTestSample;
    // A width of 20 and a thickness of area/20 keep width × thickness equal to the example's area;
    // an area of 78.5 gives a thickness of 3.925.
    sample.setSampleType(TSample::kRectangular);
    sample.setWidth(20);
    sample.setThickness(example.Area / 20);
    // Refreshes the sample list so it shows the rectangle just set.
    FillSampleList();
    // The straight start of a steel curve.
    eX1->setText(QStringLiteral("0.2"));
    eX2->setText(QStringLiteral("0.6"));
}
