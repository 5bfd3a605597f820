/*
 * Sets up the tensile window and keeps every curve's ISO 6892 calculator in step with its scan
 * limits. The constructor loads the generated form into its own widget under the settings page,
 * exposes its edits as public members and wires the "Set Scan Limits" button. bSetLimitsClick
 * copies the limits and the extensometer choice onto each curve and recalculates; GetProfileName
 * and getStatsString both lead to a fresh Calc.
 */
#include "testtypes/tensile/TTensileTestForm.h"
#include "platform/DisplayNumbers.h"

#include "model/TLineSeriesEXT.h"
#include "model/TSeriesManagerExt.h"
#include "model/TextUtils.h"
#include "model/calculators/TISO6892_2016.h"
#include "platform/IniFile.h"
#include "platform/widgets/NumberEdit.h"

#include "ui_TTensileTestForm.h"

#include <QCheckBox>
#include <QPushButton>
#include <QVBoxLayout>


namespace {

// Rounded to one decimal, halves to even, in the shortest form ("210000", "355.2").
QString resultText(double value)
{
    return DisplayRounded(value, 1);
}

} // namespace

TTensileTestForm::TTensileTestForm(const TestWindowContext& context, QWidget* parent)
    : PullTestWindow(context, parent), FUi(std::make_unique<Ui::TTensileTestForm>())
{
    setObjectName(QStringLiteral("TTensileTestForm"));
    // The form goes into a separate widget, so that RetranslateTexts can retranslate just this
    // part.
    auto* own = new QWidget;
    FUi->setupUi(own);
    FForm = own;
    SettingsLayout()->addWidget(own);
    // The stretch after the form keeps it at the top of the settings page.
    SettingsLayout()->addStretch(1);
    fiScanX1 = FUi->fiScanX1;
    fiScanX2 = FUi->fiScanX2;
    cbUseExt = FUi->cbUseExt;
    bSetLimits = FUi->bSetLimits;
    // Four decimals keep strain limits such as 0.02 from being rounded away.
    fiScanX1->setPrecision(4);
    fiScanX2->setPrecision(4);
    fiScanX1->setLabel(FUi->lblScanX1);
    fiScanX2->setLabel(FUi->lblScanX2);
    cbUseExt->setChecked(false);
    connect(bSetLimits, &QPushButton::clicked, this, &TTensileTestForm::bSetLimitsClick);
}

TTensileTestForm::~TTensileTestForm() = default;

void TTensileTestForm::RetranslateTexts()
{
    FUi->retranslateUi(FForm);
}

QString TTensileTestForm::GetProfileName()
{
    // The base name is taken first; then each curve is recalculated on whatever the limit edits
    // hold at that moment.
    const QString name = PullTestWindow::GetProfileName();
    bSetLimitsClick();
    return name;
}

void TTensileTestForm::bSetLimitsClick()
{
    // Without a series manager nothing happens; with zero curves the loop simply does not run.
    if (!Series())
        return;
    // Read from the edit texts on each call, so values typed but not yet saved take effect.
    const double x1 = TextToFloat(fiScanX1->text());
    const double x2 = TextToFloat(fiScanX2->text());
    for (int i = 0; i < Series()->SeriesCount(); ++i) {
        TLineSeriesEXT* curve = Series()->getExtSeries(i);
        curve->setExtEnabled(cbUseExt->isChecked());
        curve->setx1(x1);
        curve->setx2(x2);
        // Calc comes after all three settings, so the results reflect the new limits and
        // extensometer choice.
        curve->ISO6892()->Calc();
    }
}

QString TTensileTestForm::getStatsString(TLineSeriesEXT* series, QString& text)
{
    QString answer;
    // A null curve gives an empty answer and leaves text unchanged.
    if (!series)
        return answer;
    TISO6892_2016& iso = *series->ISO6892();
    iso.Calc();
    // Each line begins with "\r", giving "\rE = … MPa\rRm = … MPa\rRp0.2 = … MPa".
    answer = QStringLiteral("\rE = ") + resultText(iso.E()) + QStringLiteral(" MPa") + QStringLiteral("\r")
             + QStringLiteral("Rm = ") + resultText(iso.Rm()) + QStringLiteral(" MPa") + QStringLiteral("\r")
             + QStringLiteral("Rp0.2 = ") + resultText(iso.R02()) + QStringLiteral(" MPa");
    text += answer;
    return answer;
}

QList<SettingsKey> TTensileTestForm::SettingsKeys() const
{
    const QString e = QStringLiteral("EMOD");
    // Defaults are X1 "0", X2 "1" and the extensometer off.
    return MachineKeys()
           + QList<SettingsKey>{NumberKey(fiScanX1, e, QStringLiteral("X1"), QStringLiteral("0")),
                                NumberKey(fiScanX2, e, QStringLiteral("X2"), QStringLiteral("1")),
                                CheckKey(cbUseExt, e, QStringLiteral("EXTENSOMETER"), false)}
           + SampleKeys()
           + ProjectKeys({QStringLiteral("PART"), QStringLiteral("ORDER"), QStringLiteral("Method"),
                          QStringLiteral("TESTER"), QStringLiteral("CUSTOMER")});
}

void TTensileTestForm::SetUpExample(const ExampleTest& example)
{
    // The base example comes first, so these limits replace any it set.
    PullTestWindow::SetUpExample(example);
    // The modulus between 0.02 % and 0.08 % of the extensometer, where a steel curve is
    // straight.
    fiScanX1->setText(QStringLiteral("0.02"));
    fiScanX2->setText(QStringLiteral("0.08"));
    cbUseExt->setChecked(true);
}
