#include "testtypes/friction/TFrTestForm.h"

#include "app/TSoftwareOptions.h"
#include "app/WindowReport.h"
#include "machine/TZPM_Machine.h"
#include "model/Rounding.h"
#include "model/TInfoCenter.h"
#include "model/TLineSeriesEXT.h"
#include "model/IStatistics.h"
#include "model/TSTats.h"
#include "model/TSample.h"
#include "model/TSeriesManagerExt.h"
#include "model/TZTestingSettings.h"
#include "model/TextUtils.h"
#include "model/UnitCaptions.h"
#include "model/calculators/TFrictionClc.h"
#include "platform/DisplayNumbers.h"
#include "platform/IniFile.h"
#include "platform/Prompts.h"
#include "platform/widgets/NumberEdit.h"
#include "testtypes/friction/FrictionReports.h"

#include "ui_TFrTestForm.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QtDebug>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kNewtonPerGram = 0.0098;
constexpr double kNewtonPerPoundForce = 4.44822;
constexpr double kMaxValue = std::numeric_limits<double>::max();

// The machine's own edits; the end of a test runs this window's handler, then the main
// window's (which saves once).
TestWindowFrame frictionFrame()
{
    TestWindowFrame frame;
    frame.SampleList = false;  // the page "Sample description" holds the window's own edits
    frame.EndOfTest = EndOfTestRoute::WindowThenMainWindow;
    frame.OwnCheckFirst = true;
    // The constant-force mode goes off with the start, after the set-points.
    frame.ParametersSetModeOff = false;
    frame.MetricSample = true;
    // Once the stop has gone out, the time base stops.
    frame.TimeBaseStopsAfterStop = true;
    return frame;
}

// The edit's text when it is an acceptable number (also one typed and not yet confirmed),
// else the last one it accepted: a refused or half-typed text never counts.
QString usableText(const NumberEdit* edit)
{
    return edit->IsAcceptable() ? edit->text() : edit->AcceptedText();
}

double usableValue(const NumberEdit* edit)
{
    double v = 0;
    return NumberEdit::ParseNumber(usableText(edit), v) ? v : 0.0;
}

// A computed load shown with at least the edit's 4 decimals and never cut below its own
// digits: 1.96 reads "1.9600", 4.44822 stays "4.44822".
QString loadText(double value)
{
    // The product's binary noise (1.9600000000000002) is not a digit of the load.
    const double clean = QString::number(value, 'g', 12).toDouble();
    const QString shortest = QString::number(clean, 'f', QLocale::FloatingPointShortest);
    const qsizetype point = shortest.indexOf(QLatin1Char('.'));
    const int decimals = point < 0 ? 0 : int(shortest.size() - point - 1);
    return DisplayFixed(clean, std::max(4, decimals));
}

// The test sketch: the sample on the table, the loaded sled pulled over it.
QPixmap frictionSketch()
{
    QPixmap picture(240, 96);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(QColor(200, 200, 200));
    p.drawRect(10, 70, 220, 12);  // table
    p.setBrush(QColor(240, 200, 120));
    p.drawRect(20, 62, 200, 8);  // sample
    p.setBrush(QColor(120, 160, 220));
    p.drawRect(70, 40, 60, 22);  // sled
    // Normal force down onto the sled, friction force pulling it to the right.
    const auto arrow = [&p](QPointF from, QPointF to) {
        p.drawLine(from, to);
        const QPointF d = (to - from) / std::hypot(to.x() - from.x(), to.y() - from.y());
        const QPointF n(-d.y(), d.x());
        QPainterPath head;
        head.moveTo(to);
        head.lineTo(to - 7 * d + 4 * n);
        head.lineTo(to - 7 * d - 4 * n);
        head.closeSubpath();
        p.fillPath(head, Qt::black);
    };
    arrow(QPointF(100, 8), QPointF(100, 38));
    arrow(QPointF(130, 51), QPointF(200, 51));
    p.drawText(QPointF(106, 22), QStringLiteral("Fn"));
    p.drawText(QPointF(180, 44), QStringLiteral("F"));
    return picture;
}

}  // namespace

TFrTestForm::TFrTestForm(const TestWindowContext& context, QWidget* parent)
    : TTestWindowBase(context, parent, frictionFrame()), FUi(std::make_unique<Ui::TFrTestForm>())
{
    setObjectName(QStringLiteral("TFrTestForm"));
    auto* own = new QWidget;
    FUi->setupUi(own);
    FForm = own;
    auto* page = new QVBoxLayout(AdvOfficePager12);
    page->addWidget(own);
    page->addStretch(1);
    AdvOfficePager1->addTab(AdvOfficePager12, tr("Sample description"));
    SettingsLayout()->addStretch(1);

    FIL = FUi->FIL;
    FIW = FUi->FIW;
    FINomLoad = FUi->FINomLoad;
    FILoadInput = FUi->FILoadInput;
    CBLoadUnits = FUi->CBLoadUnits;
    AdvGlowButton1 = FUi->AdvGlowButton1;
    FIX1 = FUi->FIX1;
    FIX2 = FUi->FIX2;
    Memo1 = FUi->Memo1;
    FUi->Image1->setPixmap(frictionSketch());

    FIL->setLabel(FUi->lblFIL);
    FIW->setLabel(FUi->lblFIW);
    FINomLoad->setLabel(FUi->lblFINomLoad);
    FILoadInput->setLabel(FUi->lblFILoadInput);
    FIX1->setLabel(FUi->lblFIX1);
    FIX2->setLabel(FUi->lblFIX2);
    for (NumberEdit* edit : {FIL, FIW, FINomLoad, FILoadInput})
        edit->setPrecision(4);
    FIX1->setPrecision(1);
    FIX2->setPrecision(1);
    // Sizes, loads, a weight and a scan window have no direction.
    for (NumberEdit* edit : {FIL, FIW, FINomLoad, FILoadInput, FIX1, FIX2})
        edit->setRange(0, kMaxValue);
    // The sample, the normal force and the scan window stay in newton and millimetres
    // whatever units the machine reports: the curves keep them so.
    for (NumberEdit* edit : {FIL, FIW, FINomLoad, FIX1, FIX2})
        setUnitsSwitch(edit, UnitsSwitch::Keep);

    SetChartLists({QStringLiteral("Displacement [mm]"), QStringLiteral("Strain [%]"), QStringLiteral("Time [sec]")});
    CBLeft->addItem(QStringLiteral("[COFF]"));

    FDrawOptions.FShowFmax = true;
    FDrawOptions.FShowFmaxAbs = true;
    FDrawOptions.FShowFmin = true;

    connect(AdvGlowButton1, &QPushButton::clicked, this, &TFrTestForm::AdvGlowButton1Click);
    connect(FIX1, &QLineEdit::editingFinished, this, &TFrTestForm::ApplyScanLimits);
    connect(FIX2, &QLineEdit::editingFinished, this, &TFrTestForm::ApplyScanLimits);
    // A nominal load the user typed goes into every curve once it is confirmed; a refused one
    // nowhere.
    connect(FINomLoad, &QLineEdit::textEdited, this, [this] { FNomLoadTyped = true; });
    connect(FINomLoad, &NumberEdit::refused, this, [this] { FNomLoadTyped = false; });
    connect(FINomLoad, &QLineEdit::editingFinished, this, [this] {
        if (!FNomLoadTyped)
            return;
        FNomLoadTyped = false;
        nominalLoadToCurves();
    });
    buildReports();
    // Curves of an opened file are evaluated in the window's scan window at once.
    WatchFileOpen();
}

TFrTestForm::~TFrTestForm() = default;

void TFrTestForm::RetranslateTexts()
{
    FUi->retranslateUi(FForm);
    AdvOfficePager1->setTabText(AdvOfficePager1->indexOf(AdvOfficePager12), tr("Sample description"));
}

void TFrTestForm::buildReports()
{
    FSingleReport = std::make_unique<WindowReport>(Context(), this);
    FMultiReport = std::make_unique<WindowReport>(Context(), this);
    FrictionSledWeight sled;
    sled.Value = [this] { return usableValue(FILoadInput); };
    sled.Unit = [this] { return CBLoadUnits->currentText(); };
    buildFrictionSingleReport(*FSingleReport, Series(), sled);
    buildFrictionMultiReport(*FMultiReport, Series());
}

// --- sample and scan window --------------------------------------------------------------------

void TFrTestForm::UpdateSample()
{
    FTestSample->setLength(usableValue(FIL));
    FTestSample->setWidth(usableValue(FIW));
}

void TFrTestForm::UpdateUI()
{
    FIL->setText(DisplayShortest(FTestSample->Length()));
    FIW->setText(DisplayShortest(FTestSample->Width()));
}

double TFrTestForm::scanStart() const
{
    return usableValue(FIX1);
}

double TFrTestForm::scanEnd() const
{
    return usableValue(FIX1) + usableValue(FIX2);
}

void TFrTestForm::ApplyScanLimits()
{
    if (!Series())
        return;
    const double x1 = scanStart();
    const double x2 = scanEnd();
    const bool on = !(x1 == 0 && x2 == 0);
    for (int i = 0; i < Series()->SeriesCount(); ++i) {
        TLineSeriesEXT* curve = Series()->getExtSeries(i);
        // Only a curve whose window differs: a loaded curve brings limits of its own.
        if (curve->ALimits() == on && curve->x1() == x1 && curve->x2() == x2)
            continue;
        curve->setScanLimits(x1, x2, 0, QByteArrayLiteral("mm"));
        // The limits as entered, not moved onto the nearest points.
        curve->setx1(x1);
        curve->setx2(x2);
    }
}

void TFrTestForm::FileOpened()
{
    ApplyScanLimits();
}

// --- nominal load ------------------------------------------------------------------------------

void TFrTestForm::AdvGlowButton1Click()
{
    QString why;
    if (!FILoadInput->IsAcceptable(&why)) {
        FILoadInput->setText(FILoadInput->AcceptedText());
        ReportRefusal(FILoadInput->Label()->text(), why);
        return;
    }
    const double weight = FILoadInput->Value();
    double load = 0;
    switch (CBLoadUnits->currentIndex()) {
    case 0:
        load = weight * kNewtonPerGram;
        break;
    case 1:
        load = weight * kNewtonPerPoundForce;
        break;
    default:
        return;
    }
    FINomLoad->setText(loadText(load));
    nominalLoadToCurves();
}

bool TFrTestForm::confirmNominalLoad()
{
    if (!FNomLoadTyped)
        return true;
    // Refused: back to the last accepted load, said through refused().
    if (!FINomLoad->Confirm())
        return false;
    FNomLoadTyped = false;
    nominalLoadToCurves();
    return true;
}

void TFrTestForm::nominalLoadToCurves()
{
    if (!Series())
        return;
    const double load = usableValue(FINomLoad);
    for (int i = 0; i < Series()->SeriesCount(); ++i)
        Series()->getExtSeries(i)->InfoCenter()->TestingSettings()->setHardness(load);
    // The statistics follow the new coefficients.
    if (IStatistics* stats = Series()->Stats())
        stats->update();
}

// --- test --------------------------------------------------------------------------------------

void TFrTestForm::StartTest()
{
    // The sample the start checks is the one the new curve gets: sized from the edits.
    UpdateSample();
    if (confirmNominalLoad())
        TTestWindowBase::StartTest();
}

bool TFrTestForm::CheckSample() const
{
    if (usableValue(FIL) > 0)
        return true;
    ShowRefusal(tr("Error"), tr("Error! L0 must be >0"), PromptIcon::Error);
    return false;
}

void TFrTestForm::CreateSeries()
{
    UpdateSample();
    TTestWindowBase::CreateSeries();
}

void TFrTestForm::FillNewCurve(TLineSeriesEXT& curve)
{
    curve.setDrawOptions(FDrawOptions);
    // After the frame's Cycles: the normal force shares its stored value.
    curve.InfoCenter()->TestingSettings()->setHardness(usableValue(FINomLoad));
}

bool TFrTestForm::StartMachineRun()
{
    ApplyScanLimits();
    return FRun.startMachine();
}

double TFrTestForm::PointExtValue() const
{
    return FMachine ? FMachine->ExtValue() : 0.0;
}

void TFrTestForm::AtEndOfTest(TZPM_Machine* sender)
{
    TTestWindowBase::AtEndOfTest(sender);
    ApplyScanLimits();
}

void TFrTestForm::SetUpExample(const ExampleTest& example)
{
    TTestWindowBase::SetUpExample(example);
    UpdateUI();
    // A normal force of the measured curve's order and a scan window over its plastic flow.
    FINomLoad->setText(QStringLiteral("50000"));
    FIX1->setText(QStringLiteral("2"));
    FIX2->setText(QStringLiteral("6"));
    ApplyScanLimits();
}

// --- chart and texts ---------------------------------------------------------------------------

void TFrTestForm::SetChart(ChartView*)
{
    if (Series())
        Series()->SetScanLines(2);
}

void TFrTestForm::CloseTest()
{
    // The next window's chart without this window's cursors.
    if (Series())
        Series()->SetScanLines(0);
    TTestWindowBase::CloseTest();
}

void TFrTestForm::RedrawChart()
{
    GroupBox1->setEnabled(!(Context().Options && Context().Options->LockTestingSettins()));
    // No results of curves that are gone.
    if (Series() && Series()->SeriesCount() == 0 && !Memo1->toPlainText().isEmpty())
        Memo1->clear();
    if (!Series() || !FMachine || Series()->SeriesCount() == 0)
        return;
    const QString left = CBLeft->currentText();
    const QString bottom = CBBottom->currentText();
    Series()->SetChartTitles(left, bottom);
    // The scan window is millimetres of way: on a way axis it stands in the axis' unit (a 5 mm
    // limit at 0.197 in.); a time or strain axis takes it as it is.
    Series()->setScanX1(WayOnXAxis(scanStart()).value_or(scanStart()));
    Series()->setScanX2(WayOnXAxis(scanEnd()).value_or(scanEnd()));
    for (int i = 0; i < Series()->SeriesCount(); ++i) {
        TLineSeriesEXT* curve = Series()->getExtSeries(i);
        curve->setDrawOptions(FDrawOptions);
        curve->RedrawXY(bottom, left, false, false);
    }
    ApplyScanLimits();
    if (FMachine->MachineStatus() != TZPM_Machine::StatusRunning && Series()->Selected())
        fillMemo(*Series()->Selected());
}

void TFrTestForm::fillMemo(TLineSeriesEXT& curve)
{
    const TFrictionClc& f = *curve.FrictionCals();
    const QStringList lines{
        QStringLiteral("X1, [mm] = ") + DisplayShortest(curve.x1()) + QStringLiteral("        X2, [mm] = ")
            + DisplayShortest(curve.x2()),
        QStringLiteral("Fs max, [N] = ") + DisplayShortest(f.Fsmax()),
        QStringLiteral("Fd, [N] = ") + DisplayShortest(f.Fd()),
        QStringLiteral("Fn, [N] = ") + DisplayShortest(curve.InfoCenter()->TestingSettings()->Hardness()),
        tr("Static COFF = ") + DisplayShortest(f.COFFStatic()),
        tr("Dynamic COFF = ") + DisplayShortest(f.COFFDynamic()),
        QStringLiteral("COFF min = ") + DisplayShortest(f.COFFmin()),
        QStringLiteral("COFF max = ") + DisplayShortest(f.COFFmax())};
    const QString text = lines.join(QLatin1Char('\n'));
    if (Memo1->toPlainText() != text)
        Memo1->setPlainText(text);
}

int TFrTestForm::getProgressBarValue()
{
    const double way = EditNumber(FIWay);
    if (!FMachine || way == 0)
        return 0;
    // With its sign: a test pulling the other way shows a negative progress.
    return roundToIntClamped(FMachine->CurrentPosition() / way * 100.0);
}

QString TFrTestForm::getSeconds()
{
    if (!Series() || Series()->SeriesCount() == 0 || !Series()->Selected())
        return QStringLiteral("N/A");
    return DisplayShortest(Series()->Selected()->GetCurrentTime());
}

QList<SummaryItem> TFrTestForm::SummaryItems() const
{
    const TUnitCaptions& u = UnitCaptions();
    const QString blank = QStringLiteral(" ");
    return {SummaryItem{QStringLiteral("Fmax: "), FIFl, blank + u.ForceUnit},
            SummaryItem{QStringLiteral("Xmax: "), FIWay, blank + u.LengthUnit},
            SummaryItem{QStringLiteral("V: "), FISpeed, blank + u.SpeedUnit}};
}

void TFrTestForm::SetProjectParameters(const TProjectSettings& settings)
{
    TTestWindowBase::SetProjectParameters(settings);
    UpdateUI();
}

TProjectSettings TFrTestForm::GetProjectParameters()
{
    UpdateSample();
    return TTestWindowBase::GetProjectParameters();
}

// --- report ------------------------------------------------------------------------------------

void TFrTestForm::PrintReport()
{
    if (!Series() || Series()->SeriesCount() == 0 || !confirmNominalLoad())
        return;
    FReportType = Series()->SeriesCount() == 1 ? 1 : 0;
    if (auto* stats = dynamic_cast<TSTats*>(Series()->Stats()))
        stats->update();
    WindowReport& report = FReportType == 1 ? *FSingleReport : *FMultiReport;
    // Without a chart (tests, tools) the report goes without its picture.
    report.setChartPicture(Series()->Chart() ? kFrictionChartPicture : QString(),
                           QSize(kFrictionChartWidth, kFrictionChartHeight));
    report.print();
}

// --- settings ----------------------------------------------------------------------------------

SettingsKey TFrTestForm::WindowNumberKey(NumberEdit* edit, const QString& key, const QString& def) const
{
    return SettingsKey{QStringLiteral("SAMPLE"), key,
                       [edit, def](const IniFile& ini, const SettingsKey& self) {
                           // "12,5" and "12.5" alike, in the system's form; anything else, or a
                           // value out of the edit's range, reads as the default.
                           double v = 0;
                           const QString text = ini.ReadString(self.Section, self.Key, def);
                           if (!NumberEdit::ParseNumber(text, v) || v < edit->Minimum() || v > edit->Maximum())
                               NumberEdit::ParseNumber(def, v);
                           edit->setText(DisplayShortest(v));
                       },
                       [edit](IniFile& ini, const SettingsKey& self) {
                           ini.WriteString(self.Section, self.Key, usableText(edit));
                       }};
}

QList<SettingsKey> TFrTestForm::SettingsKeys() const
{
    return MachineKeys()
           + QList<SettingsKey>{WindowNumberKey(FIL, QStringLiteral("L"), QStringLiteral("63")),
                                WindowNumberKey(FIW, QStringLiteral("W"), QStringLiteral("63")),
                                WindowNumberKey(FILoadInput, QStringLiteral("SW"), QStringLiteral("200")),
                                WindowNumberKey(FINomLoad, QStringLiteral("F0"), QStringLiteral("2")),
                                WindowNumberKey(FIX1, QStringLiteral("X1"), QStringLiteral("0")),
                                WindowNumberKey(FIX2, QStringLiteral("X2"), QStringLiteral("10"))}
           + SampleDigitsKeys()
           + QList<SettingsKey>{IndexKey(CBLoadUnits, QStringLiteral("PROJECT"), QStringLiteral("UNITS"), 0)}
           + ProjectKeys({QStringLiteral("PARTNO"), QStringLiteral("ORDERNO"), QStringLiteral("METHOD"),
                          QStringLiteral("TESTER"), QStringLiteral("CUSTOMER")});
}

void TFrTestForm::LoadSettings(const QString& fileName)
{
    TTestWindowBase::LoadSettings(fileName);
    UpdateSample();
    ApplyScanLimits();
}

void TFrTestForm::SaveSettings(const QString& fileName)
{
    // The sizes as typed, also those no test has used yet; a typed nominal load is confirmed
    // first (a refused one leaves the last accepted load to be written).
    confirmNominalLoad();
    UpdateSample();
    TTestWindowBase::SaveSettings(fileName);
}

QString TFrTestForm::DefaultLeftList(const QString& lang) const
{
    return ByLanguage(lang, QStringLiteral("Load [N];Stress [N/mm2];[COFF]"),
                      QStringLiteral("Charge [N];Contrainte [N/mm2];[COFF]"),
                      QStringLiteral("Kraft [N];Spannung [N/mm2];[COFF]"));
}

QString TFrTestForm::DefaultBottomList(const QString& lang) const
{
    return ByLanguage(lang, QStringLiteral("Way [mm]; Way [mm*]; Way [%]; Time[sec]"),
                      QStringLiteral("Déplacement [mm];Déplacement [mm*];Déformation [%];Temps[sec]"),
                      QStringLiteral("Weg [mm];Weg[mm*];Weg [%];Zeit[sec]"));
}
