/*
 * Builds the peel-test window on TTestWindowBase; a Variant sets the offered methods, the
 * sense-edit visibility, the scan-line count, the method name stored in each curve, the number
 * format and which keys are stored. buildControls sets the generated form up on a temporary
 * widget, moves its groups into the frame's pages, and wires the scan-limit, unit and method
 * controls. Recalculate sets each curve's scan limits X1..X2 (in mm or % of the way) and runs its
 * TPeelCalcs. FEvaluatedWith lets edits recalculate only when an input changed. StartSteps sends
 * the parameters, pauses, then creates the series and starts the run; the statistics describe the
 * selected curve.
 */
#include "testtypes/peel/TPeelTestForm.h"

#include "app/TSoftwareOptions.h"
#include "app/WindowReport.h"
#include "machine/TZPM_Machine.h"
#include "model/Rounding.h"
#include "model/TInfoCenter.h"
#include "model/TLineSeriesEXT.h"
#include "model/TSample.h"
#include "model/TSeriesManagerExt.h"
#include "model/TZTestingSettings.h"
#include "model/TextUtils.h"
#include "model/UnitCaptions.h"
#include "model/calculators/TPeelCalcs.h"
#include "platform/DisplayNumbers.h"
#include "platform/IniFile.h"
#include "platform/Prompts.h"
#include "platform/widgets/NumberEdit.h"
#include "testtypes/peel/TfrmPeelReport1.h"

#include "ui_TPeelTestForm.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtDebug>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace {

// The upper bound for the breaking force, the width and the sensitivity edits.
constexpr double kMaxEdit = 9999.0;

// The peel window: all machine edits, its own sample page, the end of test its own first and
// then the main window's (which saves), the constant-force mode off at a step of the start, a settle pause, and the
// breaking force taken also when the machine reports 0.
TestWindowFrame peelFrame()
{
    TestWindowFrame frame;
    frame.SampleList = false;
    frame.EndOfTest = EndOfTestRoute::WindowThenMainWindow;
    frame.OwnCheckFirst = true;
    frame.ParametersSetModeOff = false;
    frame.SettlePause = true;
    frame.AcceptZeroAutodelta = true;
    return frame;
}

// The methods 1 and 2 of the evaluation are offered too, so their sense edit and peak count
// can be reached.
TPeelTestForm::Variant peelVariant()
{
    TPeelTestForm::Variant v;
    // The position in this list is passed to TPeelCalcs as the method index, so the order must
    // match the calculator's method numbers.
    v.Methods = {QStringLiteral(QT_TRANSLATE_NOOP("TPeelTestForm", "Standard")),
                 QStringLiteral(QT_TRANSLATE_NOOP("TPeelTestForm", "Five highest peaks")),
                 QStringLiteral(QT_TRANSLATE_NOOP("TPeelTestForm", "All peaks"))};
    v.CurveMethod = QStringLiteral("Peel test");
    v.NumberFormat = QStringLiteral("%8.4f");
    return v;
}

// A small white picture drawn by draw.
QPixmap sketch(const QSize& size, const std::function<void(QPainter&)>& draw)
{
    // The pixmap is filled before painting, so anything draw leaves untouched stays white.
    QPixmap pixmap(size);
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    return pixmap;
}

// A curve between the two scan limits.
void drawScanLimits(QPainter& p)
{
    p.setPen(QPen(Qt::black, 1));
    // The axes are drawn first, then the curve. It rises steeply up to x = 20 (x = 6 gives y = 54,
    // x = 18 gives 54 − 26.4 = 27.6) and then waves around y = 24. Dashed red lines mark X1 at x =
    // 30 and X2 at x = 90.
    p.drawLine(6, 54, 104, 54);
    p.drawLine(6, 54, 6, 4);
    p.setPen(QPen(Qt::blue, 1.5));
    QPolygonF curve;
    for (int x = 6; x <= 104; x += 4)
        curve << QPointF(x, x < 20 ? 54 - 2.2 * (x - 6) : 24 + 6 * std::sin(x * 0.7));
    p.drawPolyline(curve);
    p.setPen(QPen(Qt::red, 1, Qt::DashLine));
    p.drawLine(30, 8, 30, 54);
    p.drawLine(90, 8, 90, 54);
    p.setPen(Qt::black);
    p.drawText(QRectF(22, 0, 16, 10), Qt::AlignCenter, QStringLiteral("X1"));
    p.drawText(QRectF(82, 0, 16, 10), Qt::AlignCenter, QStringLiteral("X2"));
}

// A flexible adherend (1) peeled from a rigid one (2).
void drawAdherends(QPainter& p)
{
    // A grey bar stands for the rigid adherend; blue lines and an arc stand for the flexible
    // strip.
    p.fillRect(QRectF(10, 50, 120, 12), QColor(150, 150, 150));
    p.setPen(QPen(QColor(40, 90, 200), 3));
    p.drawLine(QPointF(60, 47), QPointF(130, 47));
    // Qt takes arc angles in sixteenths of a degree: this arc starts at 180° and turns −90°.
    p.drawArc(QRectF(40, 27, 40, 40), 180 * 16, -90 * 16);
    p.drawLine(QPointF(40, 47), QPointF(40, 6));
    p.setPen(Qt::black);
    p.drawText(QRectF(46, 8, 14, 12), Qt::AlignCenter, QStringLiteral("1"));
    p.drawText(QRectF(110, 64, 14, 12), Qt::AlignCenter, QStringLiteral("2"));
}

}  // namespace

// Delegates to the variant constructor with the peel variant.
TPeelTestForm::TPeelTestForm(const TestWindowContext& context, QWidget* parent)
    : TPeelTestForm(context, parent, peelVariant())
{
}

TPeelTestForm::TPeelTestForm(const TestWindowContext& context, QWidget* parent, const Variant& variant)
    : TTestWindowBase(context, parent, peelFrame()), FVariant(variant), FUi(std::make_unique<Ui::TPeelTestForm>())
{
    setObjectName(QStringLiteral("TPeelTestForm"));
    // buildControls must run first, because buildReport and WatchFileOpen act on the finished
    // window.
    buildControls();
    buildReport();
    // The title is read from the dialog even when it is cancelled; the return value tells whether
    // it was accepted.
    AskReportTitle = [this](QString& title) {
        TfrmPeelReport1 dialog(this);
        const bool ok = RunModal(dialog) == QDialog::Accepted;
        title = dialog.ReportTitle();
        return ok;
    };
    // Curves opened from a file are evaluated with the window's settings.
    WatchFileOpen();
}

TPeelTestForm::~TPeelTestForm() = default;

void TPeelTestForm::buildControls()
{
    // The generated form is set up on a hidden temporary widget. Its three groups are taken out of
    // the form's layout and placed in the frame's layouts. own is deleted only after that move,
    // since deleting it while the groups were still its children would destroy them.
    auto* own = new QWidget(this);
    own->hide();
    FUi->setupUi(own);
    AdvGroupBox3 = FUi->AdvGroupBox3;
    AdvGroupBox4 = FUi->AdvGroupBox4;
    AdvGroupBox1 = FUi->AdvGroupBox1;
    uX1 = FUi->uX1;
    uX2 = FUi->uX2;
    uX1Unit = FUi->uX1Unit;
    uX2Unit = FUi->uX2Unit;
    cbCalcMethod = FUi->cbCalcMethod;
    eSense = FUi->eSense;
    EMaterial = FUi->EMaterial;
    FIW = FUi->FIW;
    for (QWidget* group : {static_cast<QWidget*>(AdvGroupBox3), static_cast<QWidget*>(AdvGroupBox4),
                           static_cast<QWidget*>(AdvGroupBox1)})
        FUi->ownLayout->removeWidget(group);
    SettingsLayout()->addWidget(AdvGroupBox3);
    SettingsLayout()->addWidget(AdvGroupBox4);

    // Page "Sample": the shape, and the project fields moved there from "Settings".
    auto* samplePage = new QVBoxLayout(AdvOfficePager12);
    // GroupBox2 moves from the settings page to the sample page, below the sample shape.
    SettingsLayout()->removeWidget(GroupBox2);
    samplePage->addWidget(AdvGroupBox1);
    samplePage->addWidget(GroupBox2);
    samplePage->addStretch(1);
    // The tab gets its text "Sample" in RetranslateTexts.
    AdvOfficePager1->addTab(AdvOfficePager12, QString());
    SettingsLayout()->addStretch(1);
    eNotes->setText(QStringLiteral("Remark"));
    delete own;

    // The breaking force accepts 0..kMaxEdit.
    FIDelta->setRange(0, kMaxEdit);
    // Limits of a pull: a negative one would never be reached.
    for (NumberEdit* limit : {FIWay, FIFl})
        limit->setRange(0, std::numeric_limits<double>::max());

    // The left-axis choices end with an empty entry. DefaultLeftList and StatsText go by unit
    // captions such as "[N/mm]".
    CBLeft->clear();
    CBLeft->addItems({QStringLiteral("Load [N]"), QStringLiteral("Load [kg]"), QStringLiteral("Load [g]"),
                      QStringLiteral("Stress [N/mm]"), QString()});
    CBBottom->clear();
    CBBottom->addItems({QStringLiteral("Displacement [mm]"), QStringLiteral("Time [sec]")});

    uX1->setLabel(FUi->lbluX1);
    uX2->setLabel(FUi->lbluX2);
    eSense->setLabel(FUi->lbleSense);
    FIW->setLabel(FUi->lblFIW);
    for (NumberEdit* edit : {uX1, uX2, eSense, FIW})
        edit->setPrecision(2);
    FIW->setRange(0, kMaxEdit);
    // A negative sensitivity would confirm every rise as a peak.
    eSense->setRange(0, kMaxEdit);
    // The scan limits keep their own mm/% unit; the sensitivity is the calculator's, in N.
    // The width follows the machine's units with its caption, as the set-points do.
    for (NumberEdit* edit : {uX1, uX2, eSense})
        setUnitsSwitch(edit, UnitsSwitch::Keep);

    // Both menus call uX1UnitChanged, so X1 and X2 always share one unit. Any choice other than
    // "%" becomes mm.
    for (QToolButton* button : {uX1Unit, uX2Unit}) {
        auto* menu = new QMenu(button);
        for (const QString& unit : {QStringLiteral("mm"), QStringLiteral("%")})
            menu->addAction(unit, this, [this, unit] { uX1UnitChanged(unit); });
        button->setMenu(menu);
    }
    FUi->AdvPicture1->setPixmap(sketch(QSize(110, 60), drawScanLimits));
    FUi->AdvPicture2->setPixmap(sketch(QSize(140, 80), drawAdherends));

    // Index 0 is selected up front; LoadSettings may later set another index from the file.
    cbCalcMethod->addItems(FVariant.Methods);
    cbCalcMethod->setCurrentIndex(0);
    RetranslateTexts();
    // activated fires only on a user choice, not on setCurrentIndex from loading settings. That is
    // why LoadSettings sets the sense visibility itself.
    connect(cbCalcMethod, &QComboBox::activated, this, [this](int) { cbCalcMethodSelect(); });
    // limitsEdited recalculates only when some evaluation input differs from the last noted one.
    for (NumberEdit* edit : {uX1, uX2, eSense})
        connect(edit, &QLineEdit::editingFinished, this, &TPeelTestForm::limitsEdited);
    // The sense edit starts hidden unless the variant always shows it; cbCalcMethodSelect and
    // LoadSettings show it for the peak methods.
    eSense->setVisible(FVariant.SenseAlwaysShown);
    FUi->lbleSense->setVisible(FVariant.SenseAlwaysShown);

    // Fmax and Fmin markers are drawn; FillNewCurve passes these options to each new curve.
    FDrawOptions.FShowFmax = true;
    FDrawOptions.FShowFmin = true;
}

void TPeelTestForm::RetranslateTexts()
{
    // The form's top widget is gone (its groups live in the frame's pages); its translation
    // touches only the groups and what they hold.
    FUi->retranslateUi(nullptr);
    GroupBox2->setTitle(tr("Project settings"));
    AdvOfficePager1->setTabText(AdvOfficePager1->indexOf(AdvOfficePager12), tr("Sample"));
    // The machine edits under the peel test's names.
    const std::pair<NumberEdit*, const char*> captions[] = {{FISpeed, QT_TR_NOOP("V, [mm/min]")},
                                                            {FIWay, QT_TR_NOOP("L, [mm]")},
                                                            {FIFl, QT_TR_NOOP("Fm [N]")},
                                                            {FIF0, QT_TR_NOOP("Fo, [N]")},
                                                            {FIDelta, QT_TR_NOOP("Fbr, [N]")}};
    // Only edits that exist and have a label get a caption.
    for (const auto& [edit, caption] : captions)
        if (edit && edit->Label())
            edit->Label()->setText(tr(caption));
    Button1->setText(tr("Read breaking force"));
    // Items are retranslated from the variant's source strings. The loop is bounded by both
    // counts, so a shorter combo list is not overrun.
    for (int i = 0; i < FVariant.Methods.size() && i < cbCalcMethod->count(); ++i)
        cbCalcMethod->setItemText(i, tr(FVariant.Methods[i].toUtf8().constData()));
}

// --- settings ----------------------------------------------------------------------------------

QList<SettingsKey> TPeelTestForm::SettingsKeys() const
{
    const QString scan = QStringLiteral("SCAN");
    QComboBox* methods = cbCalcMethod;
    // A method index the list does not hold (a hand-edited file) is taken as the nearest one.
    const SettingsKey method{scan, QStringLiteral("M"),
                             [methods](const IniFile& ini, const SettingsKey& self) {
                                 const int index = ini.ReadInteger(self.Section, self.Key, 0);
                                 // An out-of-range index is clamped: with three methods, 7 becomes
                                 // 2 and -1 becomes 0.
                                 methods->setCurrentIndex(std::clamp(index, 0, int(methods->count()) - 1));
                             },
                             [methods](IniFile& ini, const SettingsKey& self) {
                                 ini.WriteInteger(self.Section, self.Key, methods->currentIndex());
                             }};
    // Order: machine keys, X1 (default 10), X2 (default 90), sensitivity (default 1), method,
    // width (default 50), optional digits, material, project fields, optional notes.
    QList<SettingsKey> keys = MachineKeys();
    keys << NumberKey(uX1, scan, QStringLiteral("X1"), QStringLiteral("10"))
         << NumberKey(uX2, scan, QStringLiteral("X2"), QStringLiteral("90"))
         << NumberKey(eSense, scan, QStringLiteral("SENSE"), QStringLiteral("1")) << method
         // Stored in mm, as every set-point: the edit follows the machine's units.
         << SetPointKey(FIW, QStringLiteral("SAMPLE"), QStringLiteral("W"), QStringLiteral("50"));
    // Variants that clear StoresDigitsAndNotes, as the tear window does, neither read nor write
    // the sample digits or the notes.
    if (FVariant.StoresDigitsAndNotes)
        keys << SampleDigitsKeys();
    keys << TextKey(EMaterial, QStringLiteral("SAMPLE"), QStringLiteral("EMATERIAL"), QString())
         << ProjectKeys({QStringLiteral("PartNo"), QStringLiteral("OrderNo"), QStringLiteral("Method"),
                         QStringLiteral("Tester"), QStringLiteral("Customer")});
    if (FVariant.StoresDigitsAndNotes)
        keys << TextKey(eNotes, QStringLiteral("PROJECT"), QStringLiteral("Notes"), QStringLiteral("Remark"));
    return keys;
}

QString TPeelTestForm::DefaultLeftList(const QString&) const
{
    // The same list in every language.
    return QStringLiteral("[N/mm];[N]");
}

QString TPeelTestForm::DefaultBottomList(const QString& lang) const
{
    return ByLanguage(lang, QStringLiteral("Way [mm]"), QStringLiteral("Déplacement [mm]"),
                      QStringLiteral("Weg [mm]"));
}

void TPeelTestForm::LoadSettings(const QString& fileName)
{
    // The base loads the edits first; the sample is then refilled from them, so its sizes match
    // the loaded way and width.
    TTestWindowBase::LoadSettings(fileName);
    FillSampleFromEdits();
    // Loading evaluates nothing; the sense edit follows the method read.
    const int m = cbCalcMethod->currentIndex();
    // The same rule as in cbCalcMethodSelect, but without a recalculation.
    const bool sense = FVariant.SenseAlwaysShown || m == TPeelCalcs::kFiveHighestPeaks || m == TPeelCalcs::kAllPeaks;
    eSense->setVisible(sense);
    FUi->lbleSense->setVisible(sense);
}

void TPeelTestForm::FillSampleFromEdits()
{
    // The edits show the machine's units: the sample reads them in the same.
    TSample& sample = *FTestSample;
    // The sample is always rectangular, with the way as its length and the width edit as its
    // width. Thickness is fixed at 1 and diameter at 0.
    sample.setEnglishUnits(UnitsEnglish());
    sample.setSampleType(TSample::kRectangular);
    sample.setLength(FIWay->Value());
    sample.setWidth(FIW->Value());
    sample.setThickness(1);
    sample.setDiameter(0);
}

// --- docking and the chart -------------------------------------------------------------------

void TPeelTestForm::DockTo(QWidget* dockSite)
{
    // After the base docks, the series exists, so the scan lines can be created.
    // cbCalcMethodSelect then also recalculates.
    TTestWindowBase::DockTo(dockSite);
    if (Series())
        Series()->SetScanLines(FVariant.ScanCursors);
    cbCalcMethodSelect();
}

void TPeelTestForm::SetChart(ChartView*)
{
    // Resets the drawing options and the scan-line count for a new chart; the chart argument is
    // not used here.
    FDrawOptions.FShowFmax = true;
    FDrawOptions.FShowFmin = true;
    if (Series())
        Series()->SetScanLines(FVariant.ScanCursors);
}

bool TPeelTestForm::RefreshTitles()
{
    if (!Series())
        return false;
    const TestWindowContext& c = Context();
    // The settings group is disabled only when options exist and lock the testing settings.
    GroupBox1->setEnabled(!(c.Options && c.Options->LockTestingSettins()));
    Series()->SetChartTitles(CBLeft->currentText(), CBBottom->currentText());
    return true;
}

void TPeelTestForm::RedrawCurves(bool withScanLimits)
{
    const QString left = CBLeft->currentText();
    const QString bottom = CBBottom->currentText();
    const QByteArray unit = FScanUnit.toLatin1();
    for (int i = 0; i < Series()->SeriesCount(); ++i) {
        TLineSeriesEXT* curve = Series()->getExtSeries(i);
        // Curves with fewer than two points are skipped.
        if (curve->PointsCount() <= 1)
            continue;
        curve->setDrawOptions(FDrawOptions);
        // With false, each curve keeps the scan limits set elsewhere, as the tear window relies
        // on.
        if (withScanLimits)
            curve->setScanLimits(uX1->Value(), uX2->Value(), 0, unit);
        curve->RedrawXY(bottom, left, false, false);
    }
}

void TPeelTestForm::RedrawChart()
{
    if (!RefreshTitles() || Series()->SeriesCount() == 0)
        return;
    // The limits become positions on the current x axis, which may show percent or time.
    Series()->setX1p(ScanLimitOnXAxis(uX1->Value()));
    Series()->setX2p(ScanLimitOnXAxis(uX2->Value()));
    RedrawCurves(true);
}

double TPeelTestForm::ScanLimitMm(double limit) const
{
    // A limit in mm passes through unchanged.
    if (FScanUnit != QLatin1String("%"))
        return limit;
    const TLineSeriesEXT* first = Series() ? Series()->getExtSeries(0) : nullptr;
    // A percentage is taken of the first curve's metric length, or of the sample's metric length
    // when there is no curve. For example, 10 % of 50 mm is 5 mm.
    const double way = first ? first->SampleSizesMetric().Length : FTestSample->MetricLength();
    return way * limit / 100.0;
}

double TPeelTestForm::ScanLimitOnXAxis(double limit) const
{
    // When WayOnXAxis gives no value, the raw limit is used.
    return WayOnXAxis(ScanLimitMm(limit)).value_or(limit);
}

// --- evaluation ------------------------------------------------------------------------------

void TPeelTestForm::NoteEvaluatedInputs()
{
    // Saves the five inputs as text; limitsEdited compares against this snapshot.
    FEvaluatedWith = {uX1->text(), uX2->text(), eSense->text(), FScanUnit,
                      QString::number(cbCalcMethod->currentIndex())};
}

void TPeelTestForm::Recalculate()
{
    NoteEvaluatedInputs();
    if (!Series() || Series()->SeriesCount() == 0)
        return;
    const QByteArray unit = FScanUnit.toLatin1();
    const double x1 = uX1->Value();
    const double x2 = uX2->Value();
    // With no selection (index -1), the method falls back to 0.
    const int method = std::max(cbCalcMethod->currentIndex(), 0);
    const double sense = eSense->Value();
    for (int i = 0; i < Series()->SeriesCount(); ++i) {
        TLineSeriesEXT* curve = Series()->getExtSeries(i);
        // Located anew, also where the curve grew since the limits were last set.
        curve->setScanLimits(0, 1, 0, unit);
        curve->setScanLimits(x1, x2, 0, unit);
        TPeelCalcs* peel = curve->PeelCalcs();
        peel->setPeeLMethod(method);
        peel->setPeakSense(sense);
        peel->Calc();
    }
}

// Runs on every user choice, even the same one, and always recalculates.
void TPeelTestForm::cbCalcMethodSelect()
{
    const int m = cbCalcMethod->currentIndex();
    const bool sense = FVariant.SenseAlwaysShown || m == TPeelCalcs::kFiveHighestPeaks || m == TPeelCalcs::kAllPeaks;
    eSense->setVisible(sense);
    FUi->lbleSense->setVisible(sense);
    Recalculate();
}

void TPeelTestForm::limitsEdited()
{
    // Recalculate notes the inputs again itself. Re-entering "10" over "10" causes no new
    // evaluation, but any text change does, even "10" to "10.0".
    const QStringList before = FEvaluatedWith;
    NoteEvaluatedInputs();
    if (FEvaluatedWith != before)
        Recalculate();
}

void TPeelTestForm::setScanUnit(const QString& unit)
{
    // Both unit buttons show the one unit that ScanLimitMm and the evaluation use.
    FScanUnit = unit;
    uX1Unit->setText(unit);
    uX2Unit->setText(unit);
}

void TPeelTestForm::uX1UnitChanged(const QString& unit)
{
    setScanUnit(unit == QLatin1String("%") ? unit : QStringLiteral("mm"));
    Recalculate();
}

void TPeelTestForm::AtEndOfTest(TZPM_Machine* sender)
{
    // The curves are evaluated before the base's end-of-test handling, so the results exist when
    // it runs.
    Recalculate();
    TTestWindowBase::AtEndOfTest(sender);
}

// --- test ------------------------------------------------------------------------------------

bool TPeelTestForm::CheckSample() const
{
    // A text that is no number is refused by the number check that follows, with its own message.
    if (!FIW->IsAcceptable() || FIW->Value() != 0)
        return true;
    ShowRefusal(tr("Error"), tr("Error! Width must be >0"), PromptIcon::Error);
    return false;
}

std::vector<TestRun::Step> TPeelTestForm::StartSteps()
{
    // The curve is made after the settle pause: a stop during the pause leaves none behind.
    return {TestRun::once([this] {
                SendParameters();
                FRun.constantForceMode(false);
            }),
            TestRun::pause(PauseMs()), TestRun::once([this] {
                CreateSeries();
                FUnLock = true;
                StartMachineRun();
            })};
}

void TPeelTestForm::CreateSeries()
{
    // The sample is refilled before the base creates the series, so the new curve takes the
    // current way and width.
    FillSampleFromEdits();
    TTestWindowBase::CreateSeries();
}

void TPeelTestForm::FillNewCurve(TLineSeriesEXT& curve)
{
    // Each new curve stores the variant's method name and the window's drawing options.
    curve.InfoCenter()->TestingSettings()->setMethod(FVariant.CurveMethod);
    curve.setDrawOptions(FDrawOptions);
}

QList<SummaryItem> TPeelTestForm::SummaryItems() const
{
    const TUnitCaptions& u = UnitCaptions();
    const QString blank = QStringLiteral(" ");
    return {SummaryItem{QStringLiteral("Fmax :"), FIFl, blank + u.ForceUnit},
            SummaryItem{QStringLiteral("Xmax :"), FIWay, blank + u.LengthUnit},
            SummaryItem{QStringLiteral("V: "), FISpeed, blank + u.SpeedUnit}};
}

int TPeelTestForm::getProgressBarValue()
{
    // With position -20 and way 40, the bar shows round(0.5 * 100) = 50.
    const double way = FIWay->Value();
    if (!FMachine || FMachine->CurrentPosition() == 0 || way == 0)
        return 0;
    // The magnitude: the machine may count the pulling way negative.
    return roundToIntClamped(std::abs(FMachine->CurrentPosition() / way) * 100.0);
}

QString TPeelTestForm::getSeconds()
{
    if (!Series() || Series()->SeriesCount() == 0)
        return QStringLiteral("N/A");
    // Time and speed come from the last curve; with no curve, "N/A" is shown.
    return DisplayShortest(Series()->LastExtSeries()->GetCurrentTime());
}

QString TPeelTestForm::getCurrentSpeed()
{
    if (!Series() || Series()->SeriesCount() == 0)
        return QStringLiteral("N/A");
    return DisplayFixed(Series()->LastExtSeries()->GetCurrentSpeed_MMmin(), 1);
}

void TPeelTestForm::SetProjectParameters(const TProjectSettings& settings)
{
    // The record's sizes are in the units the machine works in.
    FTestSample->setEnglishUnits(UnitsEnglish());
    TTestWindowBase::SetProjectParameters(settings);
    // After the base applies the record, the way and width edits are set from the sample's sizes.
    FIWay->setValue(FTestSample->Length());
    FIW->setValue(FTestSample->Width());
}

TProjectSettings TPeelTestForm::GetProjectParameters()
{
    TProjectSettings r = TTestWindowBase::GetProjectParameters();
    // L and W come from the edits, overriding whatever the base put there.
    r.L = FIWay->Value();
    r.W = FIW->Value();
    return r;
}

void TPeelTestForm::SetUpExample(const ExampleTest& example)
{
    TTestWindowBase::SetUpExample(example);
    // Width 25 and limits 2..8 are set as text; the sample is then refilled so it matches the
    // edits.
    FIW->setText(QStringLiteral("25"));
    // Inside a measured curve, so the cursors stand on it.
    uX1->setText(QStringLiteral("2"));
    uX2->setText(QStringLiteral("8"));
    FillSampleFromEdits();
}

// --- statistics ------------------------------------------------------------------------------

QString TPeelTestForm::getStatsString(TLineSeriesEXT*, QString& text)
{
    // The window reports on the selected curve, whichever curve the caller names.
    text.clear();
    // With no selected curve, both the text and the result are empty.
    TLineSeriesEXT* curve = Series() ? Series()->Selected() : nullptr;
    if (!curve)
        return QString();
    text = StatsText(*curve);
    return text;
}

QString TPeelTestForm::StatsText(TLineSeriesEXT& curve) const
{
    const TPeelCalcs& p = *curve.PeelCalcs();
    const QString key = curve.LeftAxsUnits();
    QStringList lines;
    // On an "[N/mm]" axis the P values are listed under that unit; otherwise the forces in N are
    // listed, including Fa.
    if (key == QLatin1String("[N/mm]")) {
        lines << QStringLiteral("Pm, ") + key + QStringLiteral(" = ") + DisplayNumber(p.PeelPm())
              << QStringLiteral("Psmax, ") + key + QStringLiteral(" = ") + DisplayNumber(p.PeelPsmax())
              << QStringLiteral("Psmin, ") + key + QStringLiteral(" = ") + DisplayNumber(p.PeelPsmin());
    } else {
        lines << QStringLiteral("Fa, N = ") + DisplayNumber(p.PeelFa())
              << QStringLiteral("Fm, N = ") + DisplayNumber(p.PeelFm())
              << QStringLiteral("Fsmax, N = ") + DisplayNumber(p.PeelFsmax())
              << QStringLiteral("Fsmin, N = ") + DisplayNumber(p.PeelFsmin());
    }
    const int m = cbCalcMethod->currentIndex();
    // The peak count is listed only for the two peak methods.
    if (m == TPeelCalcs::kFiveHighestPeaks || m == TPeelCalcs::kAllPeaks)
        lines << QStringLiteral("Peaks N  = ") + QString::number(curve.PosMarkers().size());
    return lines.join(QLatin1Char('\r'));
}
