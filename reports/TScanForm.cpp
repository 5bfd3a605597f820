/*
 * Evaluates the modulus of one curve on a private clone, in one of four test modes (tensile, EN
 * 826, ISO 14125, ISO 178). One ModulusEvaluationMode row per mode supplies the calculator, the
 * axis texts, the list rows, the report texts and the chart markers. create looks the row up and
 * clones the curve. The constructor builds the chart, axes, construction lines, curve, report data
 * sets and the list, in that order. Limit edits and the extensometer switch recalculate the clone
 * and then refresh the axes, curve, list and markers. Closing the window copies only x1 and x2
 * back to the master curve.
 */
#include "reports/TScanForm.h"

#include "model/ResourceStrings.h"
#include "model/Rounding.h"
#include "model/TLineSeriesEXT.h"
#include "model/TSeriesManagerExt.h"
#include "model/calculators/TEModulus.h"
#include "model/calculators/TEN826.h"
#include "model/calculators/TISO14125.h"
#include "model/calculators/TISO178.h"
#include "model/calculators/TISO6892_2016.h"
#include "platform/DisplayNumbers.h"
#include "platform/widgets/PlotChartView.h"
#include "reports/ModulusReportLayout.h"
#include "reports/TfrmLimitsInput.h"
#include "ui_TScanForm.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QMenu>
#include <QTableWidget>

#include <cmath>

namespace {

// The labels hold symbols such as ε, σ and ², so they are decoded as UTF-8.
QString text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// Rounded to decimals and shown in the system's number format; abs: the magnitude.
QString rounded(double v, int decimals, bool abs = false)
{
    return DisplayRounded(abs ? std::fabs(v) : v, decimals);
}

// The value goes to DisplayNumber unrounded, as the flexure modulus and the sample sizes are
// shown.
QString plain(double v)
{
    return DisplayNumber(v);
}

// The three-point labels of the first point; the second point's replace the backquote by a
// double quote.
const char* const kFlexLabels[] = {"s`,[mm]", "σ` ,[MPa]", "F`,[N]", "ε`  "};
// Same order as kFlexLabels and as flexureReport's unit list: deflection, stress, force, strain.
const char* const kFlexReportLabels[] = {"s` = ", "σ` = ", "F` = ", "ε` = "};

// Example: "s`,[mm]" becomes "s\",[mm]". Each label holds exactly one backquote.
QString secondPoint(const char* label)
{
    return text(label).replace(QLatin1Char('`'), QLatin1Char('"'));
}

// Largest magnitude of a channel over the curve (extensometer: since the first reading).
double extentOf(const TLineSeriesEXT& curve, bool extensometer)
{
    // An empty curve reaches 0, and limitsRefusal then refuses any nonzero limit.
    const int n = curve.PointsCount();
    if (n == 0)
        return 0.0;
    // Example: extensometer readings 2.0, 2.5, 1.0 give origin 2.0 and extent max(0, 0.5, 1.0) =
    // 1.0. The position channel uses origin 0, so it takes plain magnitudes.
    const double origin = extensometer ? curve.GetExtValue(0) : 0.0;
    double extent = 0.0;
    for (int i = 0; i < n; ++i)
        extent = std::max(extent, std::fabs((extensometer ? curve.GetExtValue(i) : curve.GetPosValue(i)) - origin));
    return extent;
}

using Rows = QList<std::pair<QString, QString>>;
// The report's two result columns.
using ReportColumns = std::pair<QStringList, QStringList>;

// A cursor on the clone's drawn point of that index; left where it was when it was not drawn.
void cursorOnDrawnPoint(const TLineSeriesEXT& curve, ChartView& chart, int cursor, int index)
{
    // These are outputs only; their starting zeros are never drawn.
    double x = 0.0;
    double y = 0.0;
    if (curve.DrawnPoint(index, x, y))
        chart.setPointCursor(cursor, {x, y});
}

// --- tensile: ISO 6892-1 between two strains -----------------------------------------------

Rows tensileRows(const TLineSeriesEXT& curve)
{
    // The calculator is dereferenced without a check, so the tensile mode needs ISO6892() to be
    // non-null.
    const TISO6892_2016& iso = *curve.ISO6892();
    return {{text("ε1, [%]  "), plain(curve.x1())},
            {text("ε2, [%]  "), plain(curve.x2())},
            {text("Lo, [mm] "), plain(iso.Lo())},
            {text("So, [mm²] "), rounded(iso.So(), 4)},
            {text("E, [GPa]  "), rounded(iso.E() / 1000.0, 4)},
            {text("Rp0.2, [MPa]  "), rounded(iso.R02(), 4)},
            {text("Rm, [MPa]  "), rounded(iso.Rm(), 4)},
            {text("Agt, [%]  "), rounded(iso.Agt(), 4)},
            {text("At, [%]  "), rounded(iso.At(), 4)}};
}

ReportColumns tensileReport(const TLineSeriesEXT& curve)
{
    const TISO6892_2016& iso = *curve.ISO6892();
    QStringList left;
    // E is held in MPa and shown here in GPa: 210000 MPa shows as "210 GPa". The report uses only
    // the left column; the right one is empty.
    left << text("ε1 = ") + plain(curve.x1()) + text(" %") << text("ε2 = ") + plain(curve.x2()) + text(" %")
         << text("Lo = ") + plain(iso.Lo()) + text(" mm") << text("So = ") + plain(iso.So()) + text(" mm²")
         << text("E = ") + rounded(iso.E() / 1000.0, 4) + text(" GPa")
         << text("Rp0.2 = ") + rounded(iso.R02(), 4) + text(" MPa")
         << text("Rm = ") + rounded(iso.Rm(), 4) + text(" MPa") << text("Agt = ") + rounded(iso.Agt(), 4) + text(" %")
         << text("At = ") + rounded(iso.At(), 4) + text(" %");
    return {left, {}};
}

void tensileMarkers(const TLineSeriesEXT& curve, ChartView& chart, double sx, double)
{
    const TISO6892_2016& iso = *curve.ISO6892();
    // The cursors go to the clone's drawn points by index, so they follow the drawn units and
    // inversion. They must be set before the lines below read them.
    cursorOnDrawnPoint(curve, chart, TScanForm::SCANX1, iso.p_1().id);
    cursorOnDrawnPoint(curve, chart, TScanForm::SCANX2, iso.p_2().id);
    cursorOnDrawnPoint(curve, chart, TScanForm::R02, iso.p_02().id);
    chart.setLine(TScanForm::ELine, chart.pointCursor(TScanForm::SCANX1), chart.pointCursor(TScanForm::SCANX2));
    // The Rp0.2 line runs from the offset strain on the x axis, placed on the drawn side by sx, to
    // the Rp0.2 cursor. sy is not needed because that point already lies on the drawn curve.
    chart.setLine(TScanForm::R02Line, {sx * iso.Xoff(), 0.0}, chart.pointCursor(TScanForm::R02));
}

// --- EN 826: compression between two positions ---------------------------------------------

Rows en826Rows(const TLineSeriesEXT& curve)
{
    const TEN826& c = *curve.EN826();
    return {{text("Fp, [N] "), rounded(c.Fp(), 4)},
            {text("Fm, [N] "), rounded(c.Fm(), 4)},
            {text("Xm, [mm]"), rounded(c.Xm(), 4)},
            {text("σm, [kPa] "), rounded(c.sm(), 4)},
            {text("εm, [%] "), rounded(c.em(), 4)},
            {text("Fe, [N]"), rounded(c.Fe(), 4)},
            {text("Xe, [mm]"), rounded(c.Xe(), 4)},
            {text("Xo, [mm]"), rounded(c.Xo(), 4)},
            {text("σ10, [kPa] "), rounded(c.s10(), 4)},
            {text("F10, [N] "), rounded(c.F10(), 4, true)},
            {text("X10,  [mm]"), rounded(c.X10(), 4, true)},
            {text("σe [kPa]"), rounded(c.se(), 4)},
            {text("d0, [mm] "), rounded(c.d0(), 4)},
            {text("Ao, [mm²] "), rounded(c.Ao(), 4)},
            {text("E, [kPa]  "), rounded(c.E(), 4)}};
}

ReportColumns en826Report(const TLineSeriesEXT& curve)
{
    const TEN826& c = *curve.EN826();
    QStringList left;
    QStringList right;
    left << text("Fp = ") + rounded(c.Fp(), 4) + text(" N") << text("Fm = ") + rounded(c.Fm(), 4) + text(" N")
         << text("Xm = ") + rounded(c.Xm(), 4) + text(" mm") << text("σm = ") + rounded(c.sm(), 4) + text(" kPa")
         << text("εm = ") + rounded(c.em(), 4) + text(" %") << text("Fe = ") + rounded(c.Fe(), 4) + text(" N")
         << text("Xe = ") + rounded(c.Xe(), 4) + text(" mm") << text("Xo = ") + rounded(c.Xo(), 4) + text(" mm");
    right << text("σ10 = ") + rounded(c.s10(), 4) + text(" kPa")
          << text("F10 = ") + rounded(c.F10(), 4, true) + text(" N")
          << text("X10 = ") + rounded(c.X10(), 4, true) + text(" mm")
          << text("σe = ") + rounded(c.se(), 4) + text(" kPa") << text("d0 = ") + rounded(c.d0(), 4) + text(" mm")
          << text("Ao = ") + rounded(c.Ao(), 4) + text(" mm²") << text("E =  ") + rounded(c.E(), 4) + text(" kPa");
    return {left, right};
}

void en826Markers(const TLineSeriesEXT& curve, ChartView& chart, double sx, double sy)
{
    const TEN826& c = *curve.EN826();
    // X is always the position and Y the force here.
    const auto magnitudes = [sx, sy](const TTestPoint& p) {
        // Example: sx = -1, sy = -1 and a point with Position 3 and Force -50 give the cursor (-3,
        // -50).
        return ChartPoint{sx * std::fabs(p.Position), sy * std::fabs(p.Force)};
    };
    chart.setPointCursor(TScanForm::SCANX1, magnitudes(c.p1()));
    chart.setPointCursor(TScanForm::SCANX2, magnitudes(c.p2()));
    chart.setPointCursor(TScanForm::R02, magnitudes(c.p_02()));
    // The modulus line runs from (Xe + Xo, Fe) down to the axis at Xo. The σ10 line runs from the
    // 10 % point down to Xoff.
    chart.setLine(TScanForm::ELine, {sx * (c.Xe() + c.Xo()), sy * c.Fe()}, {sx * c.Xo(), 0.0});
    chart.setLine(TScanForm::R02Line, {sx * std::fabs(c.X10()), sy * std::fabs(c.F10())}, {sx * c.Xoff(), 0.0});
}

// --- three-point flexure (ISO 14125, ISO 178) between two deflections ------------------------

const ThreePointFlexure& iso14125(const TLineSeriesEXT& curve)
{
    return *curve.ISO14125_1998();
}

const ThreePointFlexure& iso178(const TLineSeriesEXT& curve)
{
    return *curve.ISO178_2010();
}

// abs: the point values as magnitudes.
Rows flexureRows(const TLineSeriesEXT& curve, const ThreePointFlexure& c, bool abs)
{
    // The maximum force is taken from the curve, and its stress from the calculator.
    const double fmax = curve.GetFmaxPoint().Force;
    Rows rows{{text("Max. Force,[N] "), rounded(fmax, 3, true)},
              {text("Ultimate Strength,[Mpa] "), rounded(c.getFlexStress(fmax), 3, true)},
              {text("Ef, ") + QStringLiteral("[MPa]"), plain(c.Ef1())}};
    // The arrays are in label order. The strain, index 3, gets 4 decimals and the others get 3.
    const double first[] = {c.s1(), c.Sig1(), c.F1(), c.e1()};
    const double second[] = {c.s2(), c.Sig2(), c.F2(), c.e2()};
    for (int i = 0; i < 4; ++i)
        rows.append({text(kFlexLabels[i]), rounded(first[i], i == 3 ? 4 : 3, abs)});
    for (int i = 0; i < 4; ++i)
        rows.append({secondPoint(kFlexLabels[i]), rounded(second[i], i == 3 ? 4 : 3, abs)});
    // Millimetres as the labels say, whatever units the sample shows.
    const TLineSeriesEXT::MetricSizes sample = curve.SampleSizesMetric();
    rows.append({text("L - Span Length, [mm] "), plain(sample.Length)});
    rows.append({text("b - Wdth., [mm] "), plain(sample.Width)});
    rows.append({text("h - Thk., [mm] "), plain(sample.Thickness)});
    return rows;
}

ReportColumns flexureReport(const TLineSeriesEXT& curve, const ThreePointFlexure& c)
{
    const char* const units[] = {" mm", " MPa", " N", ""};
    const double first[] = {c.s1(), c.Sig1(), c.F1(), c.e1()};
    const double second[] = {c.s2(), c.Sig2(), c.F2(), c.e2()};
    QStringList left;
    QStringList right;
    // The left column has six lines: a blank one, then Ef, then the first point's four. The
    // report's values keep their signs in both flexure modes.
    left << QStringLiteral("   ") << text("Ef = ") + plain(c.Ef1()) + text(" MPa");
    for (int i = 0; i < 4; ++i) {
        left << text(kFlexReportLabels[i]) + rounded(first[i], i == 3 ? 4 : 3) + text(units[i]);
        right << secondPoint(kFlexReportLabels[i]) + rounded(second[i], i == 3 ? 4 : 3) + text(units[i]);
    }
    const TLineSeriesEXT::MetricSizes sample = curve.SampleSizesMetric();
    // The right column has seven lines: the second point's four, then the three sizes in mm.
    right << text("L = ") + plain(sample.Length) + text(" mm") << text("b = ") + plain(sample.Width) + text(" mm")
          << text("h = ") + plain(sample.Thickness) + text(" mm");
    return {left, right};
}

void flexureMarkers(const TLineSeriesEXT& curve, const ThreePointFlexure& c, ChartView& chart)
{
    // The flexure cursors sit on drawn points, so the signs sx and sy are not needed.
    cursorOnDrawnPoint(curve, chart, TScanForm::SCANX1, c.p1().id);
    cursorOnDrawnPoint(curve, chart, TScanForm::SCANX2, c.p2().id);
    chart.setLine(TScanForm::ELine, chart.pointCursor(TScanForm::SCANX1), chart.pointCursor(TScanForm::SCANX2));
}

QString flexureTitle()
{
    // Translated under the "TScanForm" context, like the window's own texts.
    return QCoreApplication::translate("TScanForm", "Flexural Modulus ");
}

}  // namespace

// What differs between the modulus evaluation window's four modes, looked up once when the
// window is made.
struct ModulusEvaluationMode {
    // modeOf matches on this field. Each of the four types appears once in kModes.
    TTestType Type;
    // The chart's title, and the left and bottom axis captions before their units.
    QString (*Title)();
    QString (*ForceAxis)();
    QString (*WayAxis)();
    // The bottom axis's unit without and with the extensometer; the left axis's unit.
    const char* WayUnits[2];
    const char* ForceUnit;
    // The modulus's unit in the report.
    const char* ModulusUnit;
    // Whether the extensometer switch is offered.
    bool ExtensometerSwitch;
    // Whether the third cursor (Rp0.2, σ10) shows.
    bool ThirdCursor;
    // Whether both axes are drawn inverted, whatever the source curve does.
    bool Inverted;
    // Strain limits in %: never negative, taken from the smaller, checked against the gauge
    // length; otherwise positions in mm, kept in the order entered.
    bool StrainLimits;
    // The limits dialog's edit labels, and its unit without and with the extensometer.
    const char* LimitLabels[2];
    const char* LimitUnits[2];
    // The mode's calculator.
    void (*Calculate)(TLineSeriesEXT& curve);
    // The report's modulus and length, as the list shows them. The modulus is written with
    // ModulusDecimals decimals, as the list writes its results (-1: unrounded, as the flexure
    // modes list theirs).
    double (*Modulus)(const TLineSeriesEXT& curve);
    // Example: 4 turns 210000.123456 into "210000.1235"; -1 passes the value to plain unrounded.
    int ModulusDecimals;
    // In strain modes, limitsRefusal divides by this value to turn millimetres into percent. The
    // report shows it as L0.
    double (*GaugeLength)(const TLineSeriesEXT& curve);
    // The list's rows, the report's result texts and the chart's cursors and construction
    // lines (sx, sy: the signs of the side the curve is drawn on).
    Rows (*ListRows)(const TLineSeriesEXT& curve);
    ReportColumns (*ReportTexts)(const TLineSeriesEXT& curve);
    void (*Markers)(const TLineSeriesEXT& curve, ChartView& chart, double sx, double sy);
};

namespace {

using Mode = ModulusEvaluationMode;

// The order of the rows does not matter; modeOf returns the first row whose Type matches.
const Mode kModes[] = {
    {.Type = kTensileTest,
     .Title = rsStressStrainDiagram,
     .ForceAxis = rsTensileStressAxis,
     .WayAxis = rsTensileStrainAxis,
     .WayUnits = {"[%]", "[%*]"},
     .ForceUnit = "[MPa]",
     .ModulusUnit = "[MPa]",
     .ExtensometerSwitch = true,
     .ThirdCursor = true,
     .Inverted = false,
     .StrainLimits = true,
     .LimitLabels = {"ε1", "ε2"},
     .LimitUnits = {"%", "%*"},
     .Calculate = [](TLineSeriesEXT& c) { c.ISO6892()->Calc(); },
     .Modulus = [](const TLineSeriesEXT& c) { return c.ISO6892()->E(); },
     .ModulusDecimals = 4,
     .GaugeLength = [](const TLineSeriesEXT& c) { return c.ISO6892()->Lo(); },
     .ListRows = tensileRows,
     .ReportTexts = tensileReport,
     .Markers = tensileMarkers},
    // The modulus of an EN 826 curve is in kPa, as its list shows it.
    {.Type = kEN826,
     .Title = rsCompressiveForceDisplacementDiagram,
     .ForceAxis = rsForceAxis,
     .WayAxis = rsDisplacementAxis,
     .WayUnits = {"[mm]", "[mm*]"},
     .ForceUnit = "[N]",
     .ModulusUnit = "[kPa]",
     .ExtensometerSwitch = false,
     .ThirdCursor = true,
     .Inverted = true,
     .StrainLimits = false,
     .LimitLabels = {"X1", "X2"},
     .LimitUnits = {"mm", "mm"},
     .Calculate = [](TLineSeriesEXT& c) { c.EN826()->Calc(); },
     .Modulus = [](const TLineSeriesEXT& c) { return c.EN826()->E(); },
     .ModulusDecimals = 4,
     .GaugeLength = [](const TLineSeriesEXT& c) { return c.EN826()->d0(); },
     .ListRows = en826Rows,
     .ReportTexts = en826Report,
     .Markers = en826Markers},
    // ISO 14125 lists the signs of the curve.
    {.Type = kISO14125,
     .Title = flexureTitle,
     .ForceAxis = [] { return QStringLiteral("F "); },
     .WayAxis = [] { return QStringLiteral("s "); },
     .WayUnits = {"[mm]", "[mm]"},
     .ForceUnit = "[N]",
     .ModulusUnit = "[MPa]",
     .ExtensometerSwitch = false,
     .ThirdCursor = false,
     .Inverted = true,
     .StrainLimits = false,
     .LimitLabels = {"s1", "s2"},
     .LimitUnits = {"mm", "mm"},
     .Calculate = [](TLineSeriesEXT& c) { c.ISO14125_1998()->calcE(); },
     .Modulus = [](const TLineSeriesEXT& c) { return iso14125(c).Ef1(); },
     .ModulusDecimals = -1,
     .GaugeLength = [](const TLineSeriesEXT& c) { return c.SampleSizesMetric().Length; },
     .ListRows = [](const TLineSeriesEXT& c) { return flexureRows(c, iso14125(c), false); },
     .ReportTexts = [](const TLineSeriesEXT& c) { return flexureReport(c, iso14125(c)); },
     .Markers = [](const TLineSeriesEXT& c, ChartView& chart, double, double) {
         // The flexure markers take no signs, so sx and sy are dropped here.
         flexureMarkers(c, iso14125(c), chart);
     }},
    // ISO 178 lists magnitudes.
    {.Type = kISO178,
     .Title = flexureTitle,
     .ForceAxis = [] { return QStringLiteral("F "); },
     .WayAxis = [] { return QStringLiteral("s "); },
     .WayUnits = {"[mm]", "[mm]"},
     .ForceUnit = "[N]",
     .ModulusUnit = "[MPa]",
     .ExtensometerSwitch = false,
     .ThirdCursor = false,
     .Inverted = true,
     .StrainLimits = false,
     .LimitLabels = {"s1", "s2"},
     .LimitUnits = {"mm", "mm"},
     .Calculate = [](TLineSeriesEXT& c) { c.ISO178_2010()->calcE(); },
     .Modulus = [](const TLineSeriesEXT& c) { return iso178(c).Ef1(); },
     .ModulusDecimals = -1,
     .GaugeLength = [](const TLineSeriesEXT& c) { return c.SampleSizesMetric().Length; },
     .ListRows = [](const TLineSeriesEXT& c) { return flexureRows(c, iso178(c), true); },
     .ReportTexts = [](const TLineSeriesEXT& c) { return flexureReport(c, iso178(c)); },
     .Markers = [](const TLineSeriesEXT& c, ChartView& chart, double, double) {
         flexureMarkers(c, iso178(c), chart);
     }},
};

// A linear search over the four rows; an unlisted type gives nullptr.
const Mode* modeOf(TTestType type)
{
    for (const Mode& mode : kModes)
        if (mode.Type == type)
            return &mode;
    return nullptr;
}

}  // namespace

// Returns nullptr when the series, the curve or the mode row is missing, or when cloning fails.
// The window works only on the clone, so the master changes only when FormClose runs.
std::unique_ptr<TScanForm> TScanForm::create(const Context& context, TLineSeriesEXT* curve, TTestType mode,
                                             QWidget* owner)
{
    const ModulusEvaluationMode* row = modeOf(mode);
    if (!context.Series || !curve || !row)
        return nullptr;
    std::unique_ptr<TLineSeriesEXT> clone = context.Series->CloneSeries(curve);
    if (!clone)
        return nullptr;
    return std::unique_ptr<TScanForm>(new TScanForm(context, std::move(clone), curve, *row, owner));
}

TScanForm::TScanForm(const Context& context, std::unique_ptr<TLineSeriesEXT> clone, TLineSeriesEXT* master,
                     const ModulusEvaluationMode& mode, QWidget* owner)
    : QDialog(owner), FUi(std::make_unique<Ui::TScanForm>()), FSeries(std::move(clone)),
      FMasterSeries1(master), FMode(mode), FMessages(context.Messages),
      FUnits(text(mode.ModulusUnit)),
      FReport([this]() -> ChartView* { return FUi->Chart1; }, context.LogoFile, this)
{
    FUi->setupUi(this);
    // Example: a title "Modulus" and a master named "S1" give "Modulus:S1".
    setWindowTitle(windowTitle() + QLatin1Char(':') + master->SeriesName());

    PlotChartView* chart = FUi->Chart1;
    chart->setLegendVisible(false);
    chart->setZoomPanEnabled(true);
    const ChartMarkStyle scope(ChartPointerStyle::Diamond, 5, 1, Qt::black);
    // Three diamond cursors of size 5 are added. The markers and the report address them through
    // SCANX1, SCANX2 and R02.
    for (int i = 0; i < 3; ++i)
        chart->addPointCursor(scope);
    // The markers are redrawn after every press, release and zoom, so they stay on the drawn
    // points as the view changes.
    chart->OnMousePressed = [this](Qt::MouseButton button) {
        if (button == Qt::RightButton)
            FUi->Chart1->setMouseShape(Qt::SizeAllCursor);
        else if (button == Qt::LeftButton)
            FUi->Chart1->setMouseShape(Qt::CrossCursor);
        DrawMarkers();
    };
    chart->OnMouseReleased = [this](Qt::MouseButton) { DrawMarkers(); };
    chart->OnUserZoomed = [this] { DrawMarkers(); };
    chart->OnDoubleClicked = [this] { Chart1DblClick(); };

    FUi->VLE1->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    connect(FUi->VLE1, &QTableWidget::cellDoubleClicked, this, [this] { VLE1DblClick(); });
    connect(FUi->bLimits, &QPushButton::clicked, this, [this] { bLimitsClick(); });
    connect(FUi->BReport, &QPushButton::clicked, this, [this] { BReportClick(); });
    connect(FUi->CBUseExt, &QCheckBox::clicked, this, [this] { CBUseExtClick(); });

    // Creation in this order: clone on the chart, axes, construction lines, curve, list.
    FSeries->setChart(chart, true);
    // The EN 826 and flexure modes always draw inverted; the tensile mode follows the master's
    // axes.
    isXinv = FMode.Inverted || master->IsXinv();
    isYinv = FMode.Inverted || master->IsYinv();
    // The box starts from the clone's state, which SetupAxes reads for the unit choice.
    FUi->CBUseExt->setChecked(FSeries->ExtEnabled());
    SetupAxes();
    // The draw-line tool: its first two lines are the construction lines; a drag with the
    // middle button adds a straight line of the user's own.
    chart->setLineDrawing(Qt::MiddleButton, Qt::red);
    chart->addLine(Qt::red);
    // Both lines must exist before RedrawCurve and fillList, because DrawMarkers sets them through
    // ELine and R02Line.
    chart->addLine(Qt::red);
    RedrawCurve();

    buildModulusReportLayout(FReport.layout());
    FReport.setChartPicture(QStringLiteral("ZPic"), QSize(kModulusChartWidth, kModulusChartHeight));
    // Each data set has a single record. A field is resolved by name on every read, and an unknown
    // name yields a null QVariant.
    FReport.layout().setDataSet(
        QStringLiteral("GeneralData"),
        {[] { return 1; },
         [this](const QString& field, int) -> QVariant {
             const TZTestingSettings* settings = FSeries->InfoCenter()->TestingSettings();
             if (field == QLatin1String("CUSTOMER"))
                 return settings->Customer();
             if (field == QLatin1String("PART"))
                 return settings->PartNo();
             if (field == QLatin1String("ORDER"))
                 return settings->OrderNo();
             if (field == QLatin1String("TESTER"))
                 return settings->Tester();
             if (field == QLatin1String("MATERIAL"))
                 return FSeries->InfoCenter()->Sample()->Material();
             if (field == QLatin1String("DATE"))
                 return settings->StartTime();
             if (field == QLatin1String("UNITS"))
                 return FUnits;
             return QVariant();
         }});
    FReport.layout().setDataSet(
        QStringLiteral("SeriesData"),
        {[] { return 1; },
         [this](const QString& field, int) -> QVariant {
             PlotChartView* c = FUi->Chart1;
             if (field == QLatin1String("N"))
                 return FSeries->SeriesName();
             if (field == QLatin1String("E")) {
                 const double e = FMode.Modulus(*FSeries);
                 // The report writes the modulus with the same rounding as the list.
                 return FMode.ModulusDecimals < 0 ? plain(e) : rounded(e, FMode.ModulusDecimals);
             }
             // A magnitude: the cursor stands on the side the curve is drawn on.
             if (field == QLatin1String("R02"))
                 return roundedResultOrZero(std::fabs(c->pointCursor(R02).y), 2);
             if (field == QLatin1String("L0"))
                 return FMode.GaugeLength(*FSeries);
             if (field == QLatin1String("EF"))
                 return FSeries->EModulus()->Ef();
             double strain = 0.0;
             double force = 0.0;
             // strain and force are output arguments of get_σf that the report does not use.
             if (field == QLatin1String("si1"))
                 return FSeries->EModulus()->get_σf(c->pointCursor(SCANX1).x, strain, force);
             if (field == QLatin1String("si2"))
                 return FSeries->EModulus()->get_σf(c->pointCursor(SCANX2).x, strain, force);
             if (field == QLatin1String("s1"))
                 return c->pointCursor(SCANX1).x;
             if (field == QLatin1String("s2"))
                 return c->pointCursor(SCANX2).x;
             return QVariant();
         }});

    // Runs last, after the chart and the report are set up, because it calculates and then places
    // the markers.
    fillList();
}

TScanForm::~TScanForm() = default;

PlotChartView* TScanForm::chart() const
{
    return FUi->Chart1;
}

QTableWidget* TScanForm::list() const
{
    return FUi->VLE1;
}

TTestType TScanForm::Mode() const
{
    return FMode.Type;
}

void TScanForm::SetupAxes()
{
    FUi->CBUseExt->setEnabled(FMode.ExtensometerSwitch);
    FUi->CBUseExt->setVisible(FMode.ExtensometerSwitch);
    PlotChartView* chart = FUi->Chart1;
    chart->setPointCursorVisible(R02, FMode.ThirdCursor);
    // Example: the tensile mode with the extensometer on labels the bottom axis "[%*]"; with it
    // off, "[%]".
    FXchrd = text(FMode.WayUnits[FSeries->ExtEnabled() ? 1 : 0]);
    FYchrd = text(FMode.ForceUnit);
    chart->setLeftAxisTitle(FMode.ForceAxis() + FYchrd);
    chart->setBottomAxisTitle(FMode.WayAxis() + FXchrd);
    chart->setTitle(FMode.Title());
}

void TScanForm::RedrawCurve()
{
    // The clone's points are redrawn in the current units and with the fixed inversion flags.
    FSeries->RedrawXY(FXchrd, FYchrd, isXinv, isYinv);
}

void TScanForm::addRow(const QString& label, const QString& value)
{
    QTableWidget* list = FUi->VLE1;
    // Rows are always appended, so fillList must clear the table first.
    const int row = list->rowCount();
    list->insertRow(row);
    list->setItem(row, 0, new QTableWidgetItem(label));
    list->setItem(row, 1, new QTableWidgetItem(value));
}

void TScanForm::calculate()
{
    FMode.Calculate(*FSeries);
}

void TScanForm::fillList()
{
    // Clearing first and calculating before reading the rows keeps the list in step with the
    // current limits.
    FUi->VLE1->setRowCount(0);
    calculate();
    for (const auto& [label, value] : FMode.ListRows(*FSeries))
        addRow(label, value);
    DrawMarkers();
}

void TScanForm::DrawMarkers()
{
    PlotChartView* chart = FUi->Chart1;
    double lastX = 0.0, lastY = 0.0;
    // The last drawn point decides which side the curve lies on. If that point cannot be read, the
    // markers stay where they are.
    if (!FSeries->DrawnPoint(FSeries->DrawnCount() - 1, lastX, lastY))
        return;
    // Values the calculators give as magnitudes are drawn on the side the curve is drawn on.
    const double sx = lastX < 0 ? -1.0 : 1.0;
    const double sy = lastY < 0 ? -1.0 : 1.0;
    FMode.Markers(*FSeries, *chart, sx, sy);
}

// Returns empty text to accept the limits, or the reason for refusing them.
QString TScanForm::limitsRefusal(double a, double b) const
{
    const bool strains = FMode.StrainLimits;
    if (strains && (a < 0.0 || b < 0.0))
        return tr("A strain limit cannot be negative.");
    if (a == b)
        return tr("The two limits are equal: the evaluation needs a range between them.");
    double extent = 0.0;
    QString unit = QStringLiteral("mm");
    if (strains) {
        const double lo = FMode.GaugeLength(*FSeries);
        // Without a gauge length there are no strains to check; the results are 0 anyway.
        if (lo <= 0.0)
            return QString();
        // Example: a gauge length of 50 mm and an extent of 4 mm give 8 %. Limits 0.05 and 9 are
        // refused with "it reaches 8 %".
        extent = extentOf(*FSeries, FSeries->ExtEnabled()) / lo * 100.0;
        unit = QStringLiteral("%");
    } else {
        extent = extentOf(*FSeries, false);
    }
    // The relative margin of 1e-9 lets a limit equal to the extent pass despite floating-point
    // rounding.
    const double reach = extent * (1.0 + 1e-9);
    // Positions are compared as magnitudes, so a negative position is judged by its size.
    if (std::fabs(a) <= reach && std::fabs(b) <= reach)
        return QString();
    // The reach as the edits show it, never more than the curve has.
    return tr("The limits lie beyond the curve: it reaches %1 %2.")
        .arg(DisplayNumber(std::floor(extent * 100.0) / 100.0), unit);
}

void TScanForm::EditScanLimits()
{
    const bool strains = FMode.StrainLimits;
    // The unit follows the extensometer state, like the axis: "%*" with the extensometer on, "%"
    // with it off.
    const QString units = text(FMode.LimitUnits[FSeries->ExtEnabled() ? 1 : 0]);
    TfrmLimitsInput dialog(this, FSeries->x1(), FSeries->x2(), units);
    dialog.setMessages(FMessages);
    // A range of strains is always taken from the smaller one; positions keep the order entered.
    const auto ordered = [strains](double& a, double& b) {
        if (strains && a > b)
            std::swap(a, b);
    };
    // The check orders its own copies, so a reversed strain pair is judged as it will be stored.
    dialog.CheckLimits = [this, ordered](double a, double b) {
        ordered(a, b);
        return limitsRefusal(a, b);
    };
    dialog.setEditLabels(text(FMode.LimitLabels[0]), text(FMode.LimitLabels[1]));
    const QList<QAction*> items = dialog.unitMenu()->actions();
    // Only the first unit entry stays visible, renamed to the mode's unit, so no other unit can be
    // picked.
    for (int i = 0; i < items.size(); ++i)
        items[i]->setVisible(i == 0);
    if (!items.isEmpty())
        items[0]->setText(units);

    // When set, RunLimitsDialog replaces exec and reports whether the dialog ended accepted.
    const bool ok = RunLimitsDialog ? RunLimitsDialog(dialog) : dialog.exec() == QDialog::Accepted;
    // The dialog ends with OK only for limits it took.
    if (ok && dialog.result() == QDialog::Accepted && dialog.ValuesValid()) {
        double a = dialog.Fx1();
        double b = dialog.Fx2();
        ordered(a, b);
        // The tensile limits are strains, stored as the tensile window stores them.
        FSeries->setx1(a);
        FSeries->setx2(b);
        calculate();
        RedrawCurve();
    }
    // Runs even after a cancel. It recalculates, refills the list and moves the markers.
    fillList();
}

void TScanForm::bLimitsClick()
{
    EditScanLimits();
}

void TScanForm::VLE1DblClick()
{
    EditScanLimits();
}

void TScanForm::CBUseExtClick()
{
    // The order matters: the flag first, then the calculation, then the axes (whose units follow
    // the flag), then the curve, then the list.
    FSeries->setExtEnabled(FUi->CBUseExt->isChecked());
    calculate();
    SetupAxes();
    RedrawCurve();
    fillList();
}

void TScanForm::Chart1DblClick()
{
    // A double click returns the chart to auto scale, and the markers are then set again for the
    // new view.
    FUi->Chart1->setAutoScale(true);
    DrawMarkers();
}

void TScanForm::fillReportTexts()
{
    const auto [left, right] = FMode.ReportTexts(*FSeries);
    // Each column becomes a single text, one result per line.
    FResults = left.join(QLatin1Char('\n'));
    FResults2 = right.join(QLatin1Char('\n'));
}

bool TScanForm::prepareEvaluationReport(ReportDocument& doc, const QDateTime& now)
{
    // The results are recalculated so that the report matches the current limits even if the list
    // has not been refreshed.
    calculate();
    fillReportTexts();
    ReportLayout& layout = FReport.layout();
    layout.object(QStringLiteral("EResults"))->text = FResults;
    layout.object(QStringLiteral("eResults2"))->text = FResults2;
    // The text objects EResults and eResults2 must be filled before prepare reads the layout.
    return FReport.prepare(doc, now);
}

void TScanForm::ShowEvaluationReport()
{
    ReportDocument doc;
    // The preview is shown only when preparation succeeds and a ShowPreview hook is set.
    if (prepareEvaluationReport(doc) && FReport.ShowPreview)
        FReport.ShowPreview(doc);
}

void TScanForm::BReportClick()
{
    ShowEvaluationReport();
}

QString TScanForm::resultsText() const
{
    return FResults;
}

QString TScanForm::results2Text() const
{
    return FResults2;
}

// Reads the table back as text; every row needs both cells, which addRow always creates.
QList<std::pair<QString, QString>> TScanForm::listRows() const
{
    QList<std::pair<QString, QString>> rows;
    const QTableWidget* list = FUi->VLE1;
    for (int r = 0; r < list->rowCount(); ++r)
        rows.append({list->item(r, 0)->text(), list->item(r, 1)->text()});
    return rows;
}

// The match is exact, trailing spaces included: "E, [GPa]  " needs its two spaces. An absent label
// gives an empty string.
QString TScanForm::listValue(const QString& label) const
{
    for (const auto& [name, value] : listRows())
        if (name == label)
            return value;
    return QString();
}

void TScanForm::FormClose()
{
    // FClosed makes the limits go back only once, however many times the window is closed.
    if (FClosed)
        return;
    FClosed = true;
    // Only the two limits go back; the unit they were set in is not carried over.
    const double x1 = FSeries->x1();
    const double x2 = FSeries->x2();
    FMasterSeries1->setx1(x1);
    FMasterSeries1->setx2(x2);
}

void TScanForm::done(int result)
{
    // The limits are copied before the dialog ends, for accept and reject alike.
    FormClose();
    QDialog::done(result);
}
