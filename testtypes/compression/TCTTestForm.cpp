/*
 * Builds the compression window on the shared test-window base: a frame with both chart "invert"
 * boxes checked and the time base started after the new curve is prepared. The window sends its
 * way and force limits negated, gives each new curve draw options that mark the absolute force
 * extremes, and computes progress from the live force against the force limit. Time and speed
 * readouts come from the curve manager, and the default axis lists depend on the language.
 */
#include "testtypes/compression/TCTTestForm.h"

#include "machine/TZPM_Machine.h"
#include "model/Rounding.h"
#include "model/TLineSeriesEXT.h"
#include "model/TSample.h"
#include "model/TSeriesManagerExt.h"
#include "model/TextUtils.h"
#include "platform/DisplayNumbers.h"
#include "platform/widgets/NumberEdit.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

namespace {

// The chart's "invert" boxes, checked at creation; the time base starts once the new curve
// has its sample and draw options.
TestWindowFrame compressionFrame()
{
    TestWindowFrame frame;
    frame.InvertBoxes = true;
    frame.InvertBoxesChecked = true;
    frame.TimeBaseAfterSample = true;
    return frame;
}

double valueOf(const NumberEdit* edit)
{
    return TTestWindowBase::EditNumber(edit);
}

}  // namespace

TCTTestForm::TCTTestForm(const TestWindowContext& context, QWidget* parent)
    : TTestWindowBase(context, parent, compressionFrame())
{
    setObjectName(QStringLiteral("TCTTestForm"));
    eNotes->setText(QStringLiteral("Remark"));
    // Qualified so that this class's texts are set here; a derived window is not yet constructed
    // at this point.
    TCTTestForm::RetranslateTexts();
    // Entered as magnitudes: the window gives them their sign.
    for (NumberEdit* limit : {FIFl, FIWay})
        limit->setRange(0, std::numeric_limits<double>::max());
    // Pushes the settings rows to the top of their layout.
    SettingsLayout()->addStretch(1);
}

TCTTestForm::~TCTTestForm() = default;

void TCTTestForm::RetranslateTexts()
{
    FIDelta->Label()->setText(tr("Breaking Force  [N]"));
    AdvOfficePager1->setTabText(AdvOfficePager1->indexOf(AdvOfficePager12), tr("Sample Description "));
}

void TCTTestForm::MachineAttached()
{
    // Set-points go out first; the sample then takes the machine's units, and its list is refilled
    // so it shows them.
    SendParameters();
    FTestSample->setEnglishUnits(FMachine->EnglishUnits());
    FillSampleList();
}

QList<SetPointSend> TCTTestForm::SetPoints() const
{
    // With -1.0 an entered way of 50 goes out as -50, and a force limit of 1000 as -1000.
    return {{SetPoint::Speed, FISpeed},
            {SetPoint::Way, FIWay, -1.0},
            {SetPoint::Force, FIFl, -1.0},
            {SetPoint::Preload, FIF0, PreloadSign()},
            {SetPoint::Delta, FIDelta}};
}

void TCTTestForm::SetChart(ChartView*)
{
    FDrawOptions.FShowFmaxAbs = true;
    FDrawOptions.FShowFminAbs = true;
}

void TCTTestForm::FillNewCurve(TLineSeriesEXT& curve)
{
    curve.setDrawOptions(FDrawOptions);
}

int TCTTestForm::getProgressBarValue()
{
    if (!FMachine || valueOf(FIWay) == 0)
        return 0;
    const double limit = valueOf(FIFl);
    const double force = FMachine->CurrentForce();
    if (force == 0 || limit == 0)
        return 0;
    // The magnitude counts, so a force of -500 N against a limit of 1000 N gives 50.
    return roundToIntClamped(std::fabs(force / limit) * 100.0);
}

QString TCTTestForm::getSeconds()
{
    if (!Series() || Series()->SeriesCount() == 0 || !Series()->Selected())
        return QStringLiteral("N/A");
    return DisplayFixed(Series()->Selected()->GetCurrentTime(), 1);
}

QString TCTTestForm::getCurrentSpeed()
{
    if (!Series() || Series()->SeriesCount() == 0 || !Series()->LastExtSeries())
        return QStringLiteral("N/A");
    return DisplayFixed(Series()->LastExtSeries()->GetCurrentSpeed_MMmin(), 1);
}

QString TCTTestForm::DefaultLeftList(const QString& lang) const
{
    return ByLanguage(lang, QStringLiteral("Load [N];Stress [N/mm2]"), QStringLiteral("Charge [N];Contrainte [N/mm2]"),
                      QStringLiteral("Kraft [N];Spannung [N/mm2]"));
}

QString TCTTestForm::DefaultBottomList(const QString& lang) const
{
    // Only German gets its own list; English and French keep the base window's.
    return ByLanguage(lang, TTestWindowBase::DefaultBottomList(lang), TTestWindowBase::DefaultBottomList(lang),
                      QStringLiteral("Weg [mm];Weg[mm*];Weg [%];Zeit[sec]"));
}
