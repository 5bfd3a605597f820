/*
 * One test window serves the ISO 5628, EN 12089, ISO 14125 and ISO 178 bending tests: the
 * constructor reads the variant for its test type and builds the calculation list, sample page,
 * sketches and report from it, deleting the parts a variant lacks. Sample sizes travel between the
 * four edits and the TSample, always in millimetres. The edits write into the sample as they
 * change and on UpdateSample, and UpdateSampleUI writes back under the FFillingEdits guard so the
 * refill does not echo. Loading settings, project changes and attaching a machine refill the
 * edits; saving, starting a test and EN 12089's project read push them first.
 */
#include "testtypes/bending/TBendingTestForm.h"

#include "machine/TZPM_Machine.h"
#include "model/Rounding.h"
#include "model/TLineSeriesEXT.h"
#include "model/TProjectSettings.h"
#include "model/TSample.h"
#include "model/TSeriesManagerExt.h"
#include "model/TTestSettings.h"
#include "model/TextUtils.h"
#include "model/UnitCaptions.h"
#include "model/calculators/TISO5628.h"
#include "platform/DisplayNumbers.h"
#include "platform/report/ReportDocument.h"
#include "platform/widgets/NumberEdit.h"
#include "testtypes/bending/BendingReport.h"
#include "testtypes/bending/BendingSketches.h"

#include "ui_TBendingTestForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

namespace {

// The largest size a sample edit takes (mm).
constexpr double kMaxSampleSize = 9999;

// The machine edits without "Read Breaking Force", the window's own sample page, curves of
// the flexural type, the "invert" boxes.
TestWindowFrame bendingFrame(const BendingVariant& v)
{
    TestWindowFrame frame;
    frame.MachineEdits = MachineEdit::Speed | MachineEdit::Way | MachineEdit::MaxLoad | MachineEdit::Preload
                         | MachineEdit::Delta;
    frame.SampleList = false;
    frame.EndOfTest = v.EndOfTest;
    frame.CurveType = 1;  // the flexural curve type (emISO14125)
    frame.InvertBoxes = true;
    frame.DelimitedAxisLists = v.DelimitedAxisLists;
    frame.TimeBaseStopsAfterStop = true;
    return frame;
}

QString byLanguageIndex(const QStringList& lists, int index)
{
    // An index past the end of the list gives an empty string instead of an out-of-range access.
    return index < lists.size() ? lists[index] : QString();
}

}  // namespace

// The base class is built before FVariant exists, so the frame gets its own lookup of the same
// variant.
TBendingTestForm::TBendingTestForm(const TestWindowContext& context, QWidget* parent)
    : TTestWindowBase(context, parent, bendingFrame(BendingVariantOf(context.Row.Type))),
      FVariant(BendingVariantOf(context.Row.Type)), FUi(std::make_unique<Ui::TBendingTestForm>()),
      FReport(context, this)
{
    setObjectName(QStringLiteral("TBendingTestForm"));
    // The designer form is built into a hidden scratch widget. The parts the window keeps are
    // moved into the frame's layouts and pages, and the scratch widget is deleted at the end along
    // with whatever was not moved.
    auto* own = new QWidget(this);
    own->hide();
    FUi->setupUi(own);

    // The machine group as these windows name it.
    FIWay->setObjectName(QStringLiteral("fiWay"));
    // The window gives travel, force limit and preload their sign.
    for (NumberEdit* edit : {FIWay, FIFl, FIF0, FIDelta})
        edit->setRange(0, std::numeric_limits<double>::max());
    // These match the invY false and invX true defaults in SettingsKeys.
    CBInvY->setChecked(false);
    CBInvX->setChecked(true);

    // Calculation method (none for ISO 178).
    if (FVariant.CalcItems.isEmpty()) {
        // Deleted and nulled so RetranslateTexts skips its title; eCalc is not set on this path.
        delete FUi->GroupBoxCalc;
        FUi->GroupBoxCalc = nullptr;
    } else {
        eCalc = FUi->eCalc;
        eCalc->addItems(FVariant.CalcItems);
        eCalc->setCurrentIndex(0);
        SettingsLayout()->addWidget(FUi->GroupBoxCalc);
    }
    SettingsLayout()->addStretch(1);

    // Sample Settings: material, the four sizes, the sketches (and EN 12089's legend).
    SamplePage = FUi->SamplePage;
    AdvOfficePager1->addTab(SamplePage, QString());
    EMaterial = FUi->EMaterial;
    FILn = FUi->FILn;
    FIWdt = FUi->FIWdt;
    FIThk = FUi->FIThk;
    FourthEdit = FUi->eFourth;
    // The edit and its label take the variant's object names: eL2, eA1 or eL1.
    FourthEdit->setObjectName(FVariant.FourthEdit);
    FUi->lblFourth->setObjectName(QStringLiteral("lbl") + FVariant.FourthEdit);
    const struct {
        NumberEdit* edit;
        QLabel* label;
    } sizes[] = {{FILn, FUi->lblFILn}, {FIWdt, FUi->lblFIWdt}, {FIThk, FUi->lblFIThk}, {FourthEdit, FUi->lblFourth}};
    for (const auto& s : sizes) {
        s.edit->setLabel(s.label);
        s.edit->setPrecision(4);
        // Sizes run from 0 to 9999 mm with four decimals, matching the four digits UpdateSampleUI
        // writes.
        s.edit->setRange(0, kMaxSampleSize);
        // Millimetres always (see the class comment).
        setUnitsSwitch(s.edit, UnitsSwitch::Keep);
        NumberEdit* edit = s.edit;
        // Each change writes the edit's value into the sample at once; refills by UpdateSampleUI
        // are ignored through FFillingEdits.
        connect(edit, &QLineEdit::textChanged, this, [this, edit] { sampleEditChanged(edit); });
    }
    if (FVariant.Legend.isEmpty()) {
        // Only EN 12089 has a legend; for the other variants the text box is deleted and eDesc is
        // not set.
        delete FUi->eDesc;
        FUi->eDesc = nullptr;
    } else {
        eDesc = FUi->eDesc;
    }
    // One picture per sketch; ISO 14125 names its three-point sketch AdvPicture2.
    QLabel* pictures[] = {FUi->AdvPicture1, FUi->AdvPicture2};
    if (FVariant.SwapSketches) {
        // Swapping the names keeps each member name equal to its object name after the
        // reassignment below: pictures[0] holds the three-point sketch and becomes AdvPicture2.
        pictures[0]->setObjectName(QStringLiteral("AdvPicture2"));
        pictures[1]->setObjectName(QStringLiteral("AdvPicture1"));
    }
    for (int i = 0; i < 2; ++i) {
        if (i < FVariant.Sketches.size()) {
            pictures[i]->setPixmap(QPixmap::fromImage(BendingSketchPicture(FVariant.Sketches[i])));
            // With SwapSketches every picture starts hidden, and eCalcSelect shows one on
            // showEvent; otherwise every sketch stays visible, so ISO 5628 shows both.
            pictures[i]->setHidden(FVariant.SwapSketches);  // shown by the choice once the window is
        } else {
            // A variant with one sketch has no second picture; the pointer is nulled so
            // AdvPicture1 or AdvPicture2 is null rather than dangling.
            delete pictures[i];
            pictures[i] = nullptr;
        }
    }
    // Without a swap, AdvPicture1 is pictures[0]. With one, AdvPicture1 is pictures[1], the
    // four-point sketch, as eCalcSelect expects.
    AdvPicture1 = FVariant.SwapSketches ? pictures[1] : pictures[0];
    AdvPicture2 = FVariant.SwapSketches ? pictures[0] : pictures[1];
    if (eCalc && FVariant.SwapSketches)
        connect(eCalc, &QComboBox::currentIndexChanged, this, [this] { eCalcSelect(); });
    delete own;
    RetranslateTexts();

    // A width-by-length specimen.
    FTestSample->setSampleType(TSample::kWidthByLength);

    // The report gets a callable rather than an index, so it reads the list's choice when it is
    // prepared, not the choice at construction.
    BuildBendingReport(FReport.layout(), FVariant, Series(), [this] { return CalcIndex(); });
}

TBendingTestForm::~TBendingTestForm() = default;

void TBendingTestForm::showEvent(QShowEvent* event)
{
    TTestWindowBase::showEvent(event);
    // The swapped sketches start hidden; this shows the one for the current item on the first show
    // and on each later one.
    if (FVariant.SwapSketches)
        eCalcSelect();
}

void TBendingTestForm::eCalcSelect()
{
    // Returns when the window has no list or fewer than two pictures.
    if (!eCalc || !AdvPicture1 || !AdvPicture2)
        return;
    // Index 0 the three-point sketch, 1 the four-point one.
    QLabel* threePoint = AdvPicture2;
    QLabel* fourPoint = AdvPicture1;
    switch (eCalc->currentIndex()) {
    case 0:
        threePoint->show();
        fourPoint->hide();
        break;
    case 1:
        threePoint->hide();
        fourPoint->show();
        break;
    // Any other index, including -1 for an empty list, leaves both pictures as they are.
    default:
        break;
    }
}

int TBendingTestForm::CalcIndex() const
{
    // -1 means no calculation list (ISO 178); BendingSampleFieldsOf treats it like the first item
    // for the strength variants.
    return eCalc ? eCalc->currentIndex() : -1;
}

// --- sample ------------------------------------------------------------------------------------

template <class F> void TBendingTestForm::inMillimetres(F f) const
{
    // Clears the English-units flag only while f runs, so getters and setters work in millimetres.
    // The flag is restored afterwards, so the sample's unit setting is unchanged.
    TSample& sample = *FTestSample;
    const bool english = sample.EnglishUnits();
    sample.setEnglishUnits(false);
    f(sample);
    sample.setEnglishUnits(english);
}

void TBendingTestForm::sampleEditChanged(NumberEdit* edit)
{
    // Skips the echo of UpdateSampleUI's own setText calls and any text that is not an acceptable
    // value, leaving that size in the sample as it was.
    if (FFillingEdits || !edit->IsAcceptable())
        return;
    const double value = edit->Value();
    inMillimetres([&](TSample& sample) {
        if (edit == FILn)
            sample.setLength(value);
        else if (edit == FIWdt)
            sample.setWidth(value);
        else if (edit == FIThk)
            sample.setThickness(value);
        else if (edit == FourthEdit)
            sample.setDiameter(value);
    });
}

void TBendingTestForm::UpdateSample()
{
    // Runs every edit through the same path as a keystroke, so an unacceptable edit leaves its
    // size unchanged here too.
    for (NumberEdit* edit : {FILn, FourthEdit, FIWdt, FIThk})
        sampleEditChanged(edit);
}

void TBendingTestForm::UpdateSampleUI()
{
    // Raised so the textChanged signals from these setText calls do not write the rounded values
    // back into the sample.
    FFillingEdits = true;
    inMillimetres([&](TSample& sample) {
        const auto show = [](NumberEdit* edit, double value) { edit->setText(DisplayRounded(value, 4)); };
        show(FILn, sample.Length());
        show(FourthEdit, sample.Diameter());
        show(FIWdt, sample.Width());
        show(FIThk, sample.Thickness());
    });
    FFillingEdits = false;
}

void TBendingTestForm::MachineAttached()
{
    // The machine's unit choice is stored on the sample; the edits are still refilled in
    // millimetres.
    FTestSample->setEnglishUnits(FMachine->EnglishUnits());
    UpdateSampleUI();
}

// --- settings --------------------------------------------------------------------------------

QList<SettingsKey> TBendingTestForm::SettingsKeys() const
{
    // The fourth size is stored under the variant's key: L2 for ISO 5628 and A for the other
    // three.
    const QString t = QStringLiteral("TEST");
    const QString chart = QStringLiteral("Chart");
    const QString s = QStringLiteral("SAMPLE");
    QList<SettingsKey> keys{SetPointKey(FISpeed, t, QStringLiteral("SPEED"), QStringLiteral("100")),
                            SetPointKey(FIFl, t, QStringLiteral("FORCE"), QStringLiteral("100")),
                            SetPointKey(FIF0, t, QStringLiteral("F0"), QStringLiteral("0")),
                            SetPointKey(FIDelta, t, QStringLiteral("DELTA"), QStringLiteral("10")),
                            SetPointKey(FIWay, t, QStringLiteral("Way"), QStringLiteral("10"))};
    // Only ISO 5628 stores its choice, so ISO 14125's list starts at item 0 in each window.
    if (eCalc && FVariant.CalcStored)
        keys << IndexKey(eCalc, t, QStringLiteral("CalcMethod"), 0);
    keys << CheckKey(CBInvY, chart, QStringLiteral("invY"), false)
         << CheckKey(CBInvX, chart, QStringLiteral("invX"), true)
         << SampleSizeKey(QStringLiteral("L"), &TSample::Length, &TSample::setLength, QStringLiteral("100"))
         << SampleSizeKey(QStringLiteral("W"), &TSample::Width, &TSample::setWidth, QStringLiteral("3"))
         << SampleSizeKey(QStringLiteral("B"), &TSample::Thickness, &TSample::setThickness, QStringLiteral("50"))
         << SampleSizeKey(FVariant.FourthKey, &TSample::Diameter, &TSample::setDiameter, QStringLiteral("20"))
         << TextKey(EMaterial, s, QStringLiteral("EMATERIAL"), FVariant.Material);
    keys << SampleDigitsKeys();
    keys << ProjectKeys({QStringLiteral("PART"), QStringLiteral("ORDER"), QStringLiteral("Method"),
                         QStringLiteral("TESTER"), QStringLiteral("CUSTOMER")});
    return keys;
}

QString TBendingTestForm::DefaultLeftList(const QString& lang) const
{
    // Each variant lists English, French and German; byLanguageIndex gives an empty text for a
    // missing entry.
    return ByLanguage(lang, byLanguageIndex(FVariant.LeftLists, 0), byLanguageIndex(FVariant.LeftLists, 1),
                      byLanguageIndex(FVariant.LeftLists, 2));
}

QString TBendingTestForm::DefaultBottomList(const QString& lang) const
{
    return ByLanguage(lang, byLanguageIndex(FVariant.BottomLists, 0), byLanguageIndex(FVariant.BottomLists, 1),
                      byLanguageIndex(FVariant.BottomLists, 2));
}

void TBendingTestForm::LoadSettings(const QString& fileName)
{
    TTestWindowBase::LoadSettings(fileName);
    // Refills the edits from the sample after the base has read the settings.
    UpdateSampleUI();
}

void TBendingTestForm::SaveSettings(const QString& fileName)
{
    // What the edits hold now, typed or confirmed.
    UpdateSample();
    // The sizes go into the sample before the base writes the sample keys from it.
    TTestWindowBase::SaveSettings(fileName);
}

// --- test ------------------------------------------------------------------------------------

QList<SetPointSend> TBendingTestForm::SetPoints() const
{
    return {{SetPoint::Speed, FISpeed},
            {SetPoint::Way, FIWay, -1.0},
            {SetPoint::Force, FIFl, -1.0},
            {SetPoint::Preload, FIF0, -1.0},
            {SetPoint::Delta, FIDelta}};
}

std::vector<TestRun::Step> TBendingTestForm::StartSteps()
{
    std::vector<TestRun::Step> steps = TTestWindowBase::StartSteps();
    // Inserted first, so the sample holds the edits' sizes before any of the base's start steps
    // run.
    steps.insert(steps.begin(), TestRun::once([this] { UpdateSample(); }));
    return steps;
}

bool TBendingTestForm::RecordsPoint() const
{
    // True only while a machine is attached and at cycle 0.
    return FMachine && FMachine->CycleNo() == 0;
}

void TBendingTestForm::SetUpExample(const ExampleTest& example)
{
    // The example sizes are set in millimetres whatever the machine's units, then shown in the
    // edits.
    inMillimetres([](TSample& sample) {
        sample.setLength(64);
        sample.setWidth(10);
        sample.setThickness(4);
        sample.setDiameter(20);
    });
    UpdateSampleUI();
    // Limits beyond any measured curve: the machine's own end of test ends it.
    FIFl->setText(QStringLiteral("200000"));
    FIWay->setText(QStringLiteral("1000"));
    if (!example.PartNo.isEmpty())
        EPartNo->setText(example.PartNo);
}

// --- refresh and texts -----------------------------------------------------------------------

namespace {

QString shown(const QString& text)
{
    // Looks the source text up in the TBendingTestForm context, where QT_TRANSLATE_NOOP marked the
    // variant's captions, items and legend; a text with no translation comes back unchanged.
    return QCoreApplication::translate("TBendingTestForm", text.toUtf8().constData());
}

}  // namespace

void TBendingTestForm::RetranslateTexts()
{
    // The form's top widget is gone (its parts live in the frame's pages), and the variant
    // chooses the size captions, so the form's texts are set here rather than by its
    // retranslateUi.
    FIWay->Label()->setText(tr("Distance [mm]"));
    FIFl->Label()->setText(tr("Maximal Force [N]"));
    AdvOfficePager1->setTabText(AdvOfficePager1->indexOf(SamplePage), tr("Sample Settings"));
    if (FUi->GroupBoxCalc)
        FUi->GroupBoxCalc->setTitle(tr("Calculation"));
    if (eCalc)
        for (int i = 0; i < FVariant.CalcItems.size() && i < eCalc->count(); ++i)
            eCalc->setItemText(i, shown(FVariant.CalcItems[i]));
    FUi->GroupBoxSample->setTitle(tr("Sample"));
    FUi->lblEMaterial->setText(tr("Material :"));
    FUi->lblFILn->setText(shown(FVariant.LengthCaption));
    FUi->lblFIWdt->setText(shown(FVariant.WidthCaption));
    FUi->lblFIThk->setText(shown(FVariant.ThicknessCaption));
    FUi->lblFourth->setText(shown(FVariant.FourthCaption));
    if (eDesc) {
        QStringList legend;
        for (const QString& line : FVariant.Legend)
            legend << shown(line);
        // Legend lines are translated one by one and joined with newlines.
        eDesc->setPlainText(legend.join(QLatin1Char('\n')));
    }
}

void TBendingTestForm::RedrawChart()
{
    // The forces of these tests run negative: the statistics' maximum is the largest force in
    // the test's direction, as the compression windows show theirs, whichever way the chart
    // is turned. Also for curves opened from a file.
    if (Series())
        for (int i = 0; i < Series()->SeriesCount(); ++i)
            Series()->getExtSeries(i)->setMaxByMagnitude(true);
    // ISO 5628 only: each curve's calculation type follows the list's item, and a curve is redrawn
    // only when its type actually changed. This runs before the base redraw, so the base sees the
    // new types.
    if (FVariant.CalcTypeFollows && Series() && CalcIndex() >= 0) {
        const int index = CalcIndex();
        for (int i = 0; i < Series()->SeriesCount(); ++i) {
            TLineSeriesEXT* curve = Series()->getExtSeries(i);
            TISO5628* calc = curve->ISO5628();
            const int before = calc->CalcType();
            calc->setCalcType(index);
            if (calc->CalcType() != before)
                curve->RedrawSignal();
        }
    }
    TTestWindowBase::RedrawChart();
}

int TBendingTestForm::getProgressBarValue()
{
    const double limit = EditNumber(FIFl);
    // No machine, zero force or a zero limit gives 0, which also avoids dividing by a zero limit.
    if (!FMachine || FMachine->CurrentForce() == 0 || limit == 0)
        return 0;
    // Example: a force of -50 against a limit of 200 gives |-0.25| × 100 = 25 percent; taking the
    // magnitude keeps negative forces positive.
    return roundToIntClamped(std::fabs(FMachine->CurrentForce() / limit) * 100.0);
}

QString TBendingTestForm::getSeconds()
{
    if (!Series() || Series()->SeriesCount() == 0 || !Series()->Selected())
        return QStringLiteral("N/A");
    return DisplayShortest(Series()->Selected()->GetCurrentTime());
}

QString TBendingTestForm::getCycleNo()
{
    return FMachine ? DisplayShortest(FMachine->CycleNo()) : QStringLiteral("N/A");
}

QString TBendingTestForm::getExitValue()
{
    return FMachine ? DisplayShortest(FMachine->TestStatus()) : QStringLiteral("N/A");
}

QList<SummaryItem> TBendingTestForm::SummaryItems() const
{
    const TUnitCaptions& u = UnitCaptions();
    const QString blank = QStringLiteral(" ");
    return {SummaryItem{QStringLiteral("Fmax: "), FIFl, blank + u.ForceUnit},
            SummaryItem{QStringLiteral("Xmax: "), FIWay, blank + u.LengthUnit},
            SummaryItem{QStringLiteral("V: "), FISpeed, blank + u.SpeedUnit}};
}

void TBendingTestForm::SetTestingParameters(const TTestSettings& settings)
{
    // Only speed, preload and maximal force come from the test settings; travel and delta keep
    // their values.
    SetMetricSetPoint(FISpeed, settings.Speed);
    SetMetricSetPoint(FIF0, settings.F0);
    SetMetricSetPoint(FIFl, settings.Fmax);
}

void TBendingTestForm::SetProjectParameters(const TProjectSettings& settings)
{
    TTestWindowBase::SetProjectParameters(settings);
    // Refills the edits after the base has applied the project settings.
    UpdateSampleUI();
}

TProjectSettings TBendingTestForm::GetProjectParameters()
{
    // Only EN 12089 takes the edits into the sample before the base reads the project parameters.
    if (FVariant.ProjectReadsEdits)
        UpdateSample();
    return TTestWindowBase::GetProjectParameters();
}

// --- report ----------------------------------------------------------------------------------

bool TBendingTestForm::PrepareReport(ReportDocument& doc, const QDateTime& now)
{
    // With no curves there is nothing to report, and PrintReport shows no preview.
    if (!Series() || Series()->SeriesCount() == 0)
        return false;
    // The main chart goes into the picture when there is one; without a chart the layout
    // keeps its placeholder.
    if (Series()->Chart())
        FReport.setChartPicture(QStringLiteral("ZPic"), QSize(kBendingChartWidth, kBendingChartHeight));
    else
        FReport.setChartPicture(QString(), QSize());
    return FReport.prepare(doc, now);
}

void TBendingTestForm::PrintReport()
{
    ReportDocument doc;
    // The preview runs only when the report was prepared and a preview handler is set.
    if (PrepareReport(doc) && FReport.ShowPreview)
        FReport.ShowPreview(doc);
}
