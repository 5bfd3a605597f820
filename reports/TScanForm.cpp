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

#include <QHeaderView>
#include <QMenu>
#include <QTableWidget>

#include <cmath>

namespace {

QString text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// Rounded to decimals and shown in the system's number format; abs: the magnitude.
QString rounded(double v, int decimals, bool abs = false)
{
    return DisplayRounded(abs ? std::fabs(v) : v, decimals);
}

QString plain(double v)
{
    return DisplayNumber(v);
}

// The three-point labels of the first point; the second point's replace the backquote by a
// double quote.
const char* const kFlexLabels[] = {"s`,[mm]", "σ` ,[MPa]", "F`,[N]", "ε`  "};
const char* const kFlexReportLabels[] = {"s` = ", "σ` = ", "F` = ", "ε` = "};

QString secondPoint(const char* label)
{
    return text(label).replace(QLatin1Char('`'), QLatin1Char('"'));
}

// Largest magnitude of a channel over the curve (extensometer: since the first reading).
double extentOf(const TLineSeriesEXT& curve, bool extensometer)
{
    const int n = curve.PointsCount();
    if (n == 0)
        return 0.0;
    const double origin = extensometer ? curve.GetExtValue(0) : 0.0;
    double extent = 0.0;
    for (int i = 0; i < n; ++i)
        extent = std::max(extent, std::fabs((extensometer ? curve.GetExtValue(i) : curve.GetPosValue(i)) - origin));
    return extent;
}

}  // namespace

std::unique_ptr<TScanForm> TScanForm::create(const Context& context, TLineSeriesEXT* curve, TTestType mode,
                                             QWidget* owner)
{
    if (!context.Series || !curve)
        return nullptr;
    std::unique_ptr<TLineSeriesEXT> clone = context.Series->CloneSeries(curve);
    if (!clone)
        return nullptr;
    return std::unique_ptr<TScanForm>(new TScanForm(context, std::move(clone), curve, mode, owner));
}

TScanForm::TScanForm(const Context& context, std::unique_ptr<TLineSeriesEXT> clone, TLineSeriesEXT* master,
                     TTestType mode, QWidget* owner)
    : QDialog(owner), FUi(std::make_unique<Ui::TScanForm>()), FSeries(std::move(clone)),
      FMasterSeries1(master), FMode(mode), FMessages(context.Messages),
      FReport([this]() -> ChartView* { return FUi->Chart1; }, context.LogoFile, this)
{
    FUi->setupUi(this);
    setWindowTitle(windowTitle() + QLatin1Char(':') + master->SeriesName());
    // The modulus of an EN 826 curve is in kPa, as its list shows it.
    if (FMode == kEN826)
        FUnits = QStringLiteral("[kPa]");

    PlotChartView* chart = FUi->Chart1;
    chart->setLegendVisible(false);
    chart->setZoomPanEnabled(true);
    const ChartMarkStyle scope(ChartPointerStyle::Diamond, 5, 1, Qt::black);
    for (int i = 0; i < 3; ++i)
        chart->addPointCursor(scope);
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
    isXinv = master->IsXinv();
    isYinv = master->IsYinv();
    FUi->CBUseExt->setChecked(FSeries->ExtEnabled());
    SetupAxes();
    // The draw-line tool: its first two lines are the construction lines; a drag with the
    // middle button adds a straight line of the user's own.
    chart->setLineDrawing(Qt::MiddleButton, Qt::red);
    chart->addLine(Qt::red);
    chart->addLine(Qt::red);
    RedrawCurve();

    buildModulusReportLayout(FReport.layout());
    FReport.setChartPicture(QStringLiteral("ZPic"), QSize(kModulusChartWidth, kModulusChartHeight));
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
                 // The modulus as the list shows it for the mode.
                 if (FMode == kTensileTest)
                     return FSeries->ISO6892()->E();
                 if (FMode == kEN826)
                     return FSeries->EN826()->E();
                 return FMode == kISO14125 ? FSeries->ISO14125_1998()->Ef1() : FSeries->ISO178_2010()->Ef1();
             }
             // A magnitude: the cursor stands on the side the curve is drawn on.
             if (field == QLatin1String("R02"))
                 return roundedResultOrZero(std::fabs(c->pointCursor(R02).y), 2);
             if (field == QLatin1String("L0")) {
                 if (FMode == kTensileTest)
                     return FSeries->ISO6892()->Lo();
                 if (FMode == kEN826)
                     return FSeries->EN826()->d0();
                 return FSeries->SampleSizesMetric().Length;
             }
             if (field == QLatin1String("EF"))
                 return FSeries->EModulus()->Ef();
             double strain = 0.0;
             double force = 0.0;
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

void TScanForm::SetupAxes()
{
    const bool tensile = FMode == kTensileTest;
    FUi->CBUseExt->setEnabled(tensile);
    FUi->CBUseExt->setVisible(tensile);
    PlotChartView* chart = FUi->Chart1;
    const bool ext = FSeries->ExtEnabled();
    if (tensile) {
        FXchrd = ext ? QStringLiteral("[%*]") : QStringLiteral("[%]");
        FYchrd = QStringLiteral("[MPa]");
        chart->setLeftAxisTitle(rsTensileStressAxis() + FYchrd);
        chart->setBottomAxisTitle(rsTensileStrainAxis() + FXchrd);
        chart->setTitle(rsStressStrainDiagram());
    } else if (FMode == kEN826) {
        chart->setPointCursorVisible(R02, true);
        FXchrd = ext ? QStringLiteral("[mm*]") : QStringLiteral("[mm]");
        FYchrd = QStringLiteral("[N]");
        chart->setLeftAxisTitle(rsForceAxis() + FYchrd);
        chart->setBottomAxisTitle(rsDisplacementAxis() + FXchrd);
        chart->setTitle(rsCompressiveForceDisplacementDiagram());
        isXinv = true;
        isYinv = true;
    } else {
        chart->setPointCursorVisible(R02, false);
        FXchrd = QStringLiteral("[mm]");
        FYchrd = QStringLiteral("[N]");
        chart->setLeftAxisTitle(QStringLiteral("F ") + FYchrd);
        chart->setBottomAxisTitle(QStringLiteral("s ") + FXchrd);
        chart->setTitle(tr("Flexural Modulus "));
    }
}

void TScanForm::RedrawCurve()
{
    if (flexure()) {
        isXinv = true;
        isYinv = true;
    }
    FSeries->RedrawXY(FXchrd, FYchrd, isXinv, isYinv);
}

void TScanForm::addRow(const QString& label, const QString& value)
{
    QTableWidget* list = FUi->VLE1;
    const int row = list->rowCount();
    list->insertRow(row);
    list->setItem(row, 0, new QTableWidgetItem(label));
    list->setItem(row, 1, new QTableWidgetItem(value));
}

void TScanForm::calculate()
{
    if (FMode == kTensileTest)
        FSeries->ISO6892()->Calc();
    else if (FMode == kEN826)
        FSeries->EN826()->Calc();
    else if (FMode == kISO14125)
        FSeries->ISO14125_1998()->calcE();
    else if (FMode == kISO178)
        FSeries->ISO178_2010()->calcE();
}

void TScanForm::fillList()
{
    FUi->VLE1->setRowCount(0);
    calculate();
    if (FMode == kTensileTest) {
        const TISO6892_2016& iso = *FSeries->ISO6892();
        addRow(text("ε1, [%]  "), plain(FSeries->x1()));
        addRow(text("ε2, [%]  "), plain(FSeries->x2()));
        addRow(text("Lo, [mm] "), plain(iso.Lo()));
        addRow(text("So, [mm²] "), rounded(iso.So(), 4));
        addRow(text("E, [GPa]  "), rounded(iso.E() / 1000.0, 4));
        addRow(text("Rp0.2, [MPa]  "), rounded(iso.R02(), 4));
        addRow(text("Rm, [MPa]  "), rounded(iso.Rm(), 4));
        addRow(text("Agt, [%]  "), rounded(iso.Agt(), 4));
        addRow(text("At, [%]  "), rounded(iso.At(), 4));
    } else if (FMode == kEN826) {
        const TEN826& c = *FSeries->EN826();
        addRow(text("Fp, [N] "), rounded(c.Fp(), 4));
        addRow(text("Fm, [N] "), rounded(c.Fm(), 4));
        addRow(text("Xm, [mm]"), rounded(c.Xm(), 4));
        addRow(text("σm, [kPa] "), rounded(c.sm(), 4));
        addRow(text("εm, [%] "), rounded(c.em(), 4));
        addRow(text("Fe, [N]"), rounded(c.Fe(), 4));
        addRow(text("Xe, [mm]"), rounded(c.Xe(), 4));
        addRow(text("Xo, [mm]"), rounded(c.Xo(), 4));
        addRow(text("σ10, [kPa] "), rounded(c.s10(), 4));
        addRow(text("F10, [N] "), rounded(c.F10(), 4, true));
        addRow(text("X10,  [mm]"), rounded(c.X10(), 4, true));
        addRow(text("σe [kPa]"), rounded(c.se(), 4));
        addRow(text("d0, [mm] "), rounded(c.d0(), 4));
        addRow(text("Ao, [mm²] "), rounded(c.Ao(), 4));
        addRow(text("E, [kPa]  "), rounded(c.E(), 4));
    } else if (flexure()) {
        const ThreePointFlexure& c = FMode == kISO14125 ? static_cast<const ThreePointFlexure&>(*FSeries->ISO14125_1998())
                                                        : static_cast<const ThreePointFlexure&>(*FSeries->ISO178_2010());
        // ISO 178 lists magnitudes; ISO 14125 keeps the signs of the curve.
        const bool abs = FMode == kISO178;
        const double fmax = FSeries->GetFmaxPoint().Force;
        addRow(text("Max. Force,[N] "), rounded(fmax, 3, true));
        addRow(text("Ultimate Strength,[Mpa] "), rounded(c.getFlexStress(fmax), 3, true));
        addRow(text("Ef, ") + QStringLiteral("[MPa]"), plain(c.Ef1()));
        const double first[] = {c.s1(), c.Sig1(), c.F1(), c.e1()};
        const double second[] = {c.s2(), c.Sig2(), c.F2(), c.e2()};
        for (int i = 0; i < 4; ++i)
            addRow(text(kFlexLabels[i]), rounded(first[i], i == 3 ? 4 : 3, abs));
        for (int i = 0; i < 4; ++i)
            addRow(secondPoint(kFlexLabels[i]), rounded(second[i], i == 3 ? 4 : 3, abs));
        const TSample& sample = *FSeries->InfoCenter()->Sample();
        addRow(text("L - Span Length, [mm] "), plain(sample.Length()));
        addRow(text("b - Wdth., [mm] "), plain(sample.Width()));
        addRow(text("h - Thk., [mm] "), plain(sample.Thickness()));
    }
    DrawMarkers();
}

bool TScanForm::drawnPoint(int index, double& x, double& y) const
{
    return FSeries->DrawnPoint(index, x, y);
}

void TScanForm::DrawMarkers()
{
    PlotChartView* chart = FUi->Chart1;
    double lastX = 0.0, lastY = 0.0;
    if (!FSeries->DrawnPoint(FSeries->DrawnCount() - 1, lastX, lastY))
        return;
    // Values the calculators give as magnitudes are drawn on the side the curve is drawn on.
    const double sx = lastX < 0 ? -1.0 : 1.0;
    const double sy = lastY < 0 ? -1.0 : 1.0;
    const auto toPoint = [this, chart](int cursor, int index) {
        double x = 0.0;
        double y = 0.0;
        if (drawnPoint(index, x, y))
            chart->setPointCursor(cursor, {x, y});
    };
    if (FMode == kTensileTest) {
        const TISO6892_2016& iso = *FSeries->ISO6892();
        toPoint(SCANX1, iso.p_1().id);
        toPoint(SCANX2, iso.p_2().id);
        toPoint(R02, iso.p_02().id);
        chart->setLine(ELine, chart->pointCursor(SCANX1), chart->pointCursor(SCANX2));
        chart->setLine(R02Line, {sx * iso.Xoff(), 0.0}, chart->pointCursor(R02));
    } else if (FMode == kEN826) {
        const TEN826& c = *FSeries->EN826();
        // X is always the position and Y the force here.
        const auto magnitudes = [sx, sy](const TTestPoint& p) {
            return ChartPoint{sx * std::fabs(p.Position), sy * std::fabs(p.Force)};
        };
        chart->setPointCursor(SCANX1, magnitudes(c.p1()));
        chart->setPointCursor(SCANX2, magnitudes(c.p2()));
        chart->setPointCursor(R02, magnitudes(c.p_02()));
        chart->setLine(ELine, {sx * (c.Xe() + c.Xo()), sy * c.Fe()}, {sx * c.Xo(), 0.0});
        chart->setLine(R02Line, {sx * std::fabs(c.X10()), sy * std::fabs(c.F10())}, {sx * c.Xoff(), 0.0});
    } else if (flexure()) {
        const ThreePointFlexure& c = FMode == kISO14125 ? static_cast<const ThreePointFlexure&>(*FSeries->ISO14125_1998())
                                                        : static_cast<const ThreePointFlexure&>(*FSeries->ISO178_2010());
        toPoint(SCANX1, c.p1().id);
        toPoint(SCANX2, c.p2().id);
        chart->setLine(ELine, chart->pointCursor(SCANX1), chart->pointCursor(SCANX2));
    }
}

QString TScanForm::limitsRefusal(double a, double b) const
{
    const bool tensile = FMode == kTensileTest;
    if (tensile && (a < 0.0 || b < 0.0))
        return tr("A strain limit cannot be negative.");
    if (a == b)
        return tr("The two limits are equal: the evaluation needs a range between them.");
    double extent = 0.0;
    QString unit = QStringLiteral("mm");
    if (tensile) {
        const double lo = FSeries->ISO6892()->Lo();
        // Without a gauge length there are no strains to check; the results are 0 anyway.
        if (lo <= 0.0)
            return QString();
        extent = extentOf(*FSeries, FSeries->ExtEnabled()) / lo * 100.0;
        unit = QStringLiteral("%");
    } else {
        extent = extentOf(*FSeries, false);
    }
    const double reach = extent * (1.0 + 1e-9);
    if (std::fabs(a) <= reach && std::fabs(b) <= reach)
        return QString();
    // The reach as the edits show it, never more than the curve has.
    return tr("The limits lie beyond the curve: it reaches %1 %2.")
        .arg(DisplayNumber(std::floor(extent * 100.0) / 100.0), unit);
}

void TScanForm::EditScanLimits()
{
    const bool tensile = FMode == kTensileTest;
    const QString units = tensile ? (FSeries->ExtEnabled() ? QStringLiteral("%*") : QStringLiteral("%"))
                                  : QStringLiteral("mm");
    TfrmLimitsInput dialog(this, FSeries->x1(), FSeries->x2(), units);
    dialog.setMessages(FMessages);
    // A tensile range is always taken from the smaller strain; the other modes keep the order
    // entered.
    const auto ordered = [tensile](double& a, double& b) {
        if (tensile && a > b)
            std::swap(a, b);
    };
    dialog.CheckLimits = [this, ordered](double a, double b) {
        ordered(a, b);
        return limitsRefusal(a, b);
    };
    if (tensile)
        dialog.setEditLabels(text("ε1"), text("ε2"));
    else if (FMode == kEN826)
        dialog.setEditLabels(QStringLiteral("X1"), QStringLiteral("X2"));
    else
        dialog.setEditLabels(QStringLiteral("s1"), QStringLiteral("s2"));
    const QList<QAction*> items = dialog.unitMenu()->actions();
    for (int i = 0; i < items.size(); ++i)
        items[i]->setVisible(i == 0);
    if (!items.isEmpty())
        items[0]->setText(units);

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
    FSeries->setExtEnabled(FUi->CBUseExt->isChecked());
    if (FMode == kTensileTest)
        FSeries->ISO6892()->Calc();
    else if (FMode == kEN826)
        FSeries->EN826()->Calc();
    SetupAxes();
    RedrawCurve();
    fillList();
}

void TScanForm::Chart1DblClick()
{
    FUi->Chart1->setAutoScale(true);
    DrawMarkers();
}

void TScanForm::fillReportTexts()
{
    QStringList left;
    QStringList right;
    if (FMode == kTensileTest) {
        const TISO6892_2016& iso = *FSeries->ISO6892();
        left << text("ε1 = ") + plain(FSeries->x1()) + text(" %") << text("ε2 = ") + plain(FSeries->x2()) + text(" %")
             << text("Lo = ") + plain(iso.Lo()) + text(" mm") << text("So = ") + plain(iso.So()) + text(" mm²")
             << text("E = ") + rounded(iso.E() / 1000.0, 4) + text(" GPa")
             << text("Rp0.2 = ") + rounded(iso.R02(), 4) + text(" MPa")
             << text("Rm = ") + rounded(iso.Rm(), 4) + text(" MPa") << text("Agt = ") + rounded(iso.Agt(), 4) + text(" %")
             << text("At = ") + rounded(iso.At(), 4) + text(" %");
    } else if (FMode == kEN826) {
        const TEN826& c = *FSeries->EN826();
        left << text("Fp = ") + rounded(c.Fp(), 4) + text(" N") << text("Fm = ") + rounded(c.Fm(), 4) + text(" N")
             << text("Xm = ") + rounded(c.Xm(), 4) + text(" mm") << text("σm = ") + rounded(c.sm(), 4) + text(" kPa")
             << text("εm = ") + rounded(c.em(), 4) + text(" %") << text("Fe = ") + rounded(c.Fe(), 4) + text(" N")
             << text("Xe = ") + rounded(c.Xe(), 4) + text(" mm") << text("Xo = ") + rounded(c.Xo(), 4) + text(" mm");
        right << text("σ10 = ") + rounded(c.s10(), 4) + text(" kPa")
              << text("F10 = ") + rounded(c.F10(), 4, true) + text(" N")
              << text("X10 = ") + rounded(c.X10(), 4, true) + text(" mm")
              << text("σe = ") + rounded(c.se(), 4) + text(" kPa") << text("d0 = ") + rounded(c.d0(), 4) + text(" mm")
              << text("Ao = ") + rounded(c.Ao(), 4) + text(" mm²") << text("E =  ") + rounded(c.E(), 4) + text(" kPa");
    } else if (flexure()) {
        const ThreePointFlexure& c = FMode == kISO14125 ? static_cast<const ThreePointFlexure&>(*FSeries->ISO14125_1998())
                                                        : static_cast<const ThreePointFlexure&>(*FSeries->ISO178_2010());
        const char* const units[] = {" mm", " MPa", " N", ""};
        const double first[] = {c.s1(), c.Sig1(), c.F1(), c.e1()};
        const double second[] = {c.s2(), c.Sig2(), c.F2(), c.e2()};
        left << QStringLiteral("   ") << text("Ef = ") + plain(c.Ef1()) + text(" MPa");
        for (int i = 0; i < 4; ++i) {
            left << text(kFlexReportLabels[i]) + rounded(first[i], i == 3 ? 4 : 3) + text(units[i]);
            right << secondPoint(kFlexReportLabels[i]) + rounded(second[i], i == 3 ? 4 : 3) + text(units[i]);
        }
        const TSample& sample = *FSeries->InfoCenter()->Sample();
        right << text("L = ") + plain(sample.Length()) + text(" mm") << text("b = ") + plain(sample.Width()) + text(" mm")
              << text("h = ") + plain(sample.Thickness()) + text(" mm");
    }
    FResults = left.join(QLatin1Char('\n'));
    FResults2 = right.join(QLatin1Char('\n'));
}

bool TScanForm::prepareEvaluationReport(ReportDocument& doc, const QDateTime& now)
{
    calculate();
    fillReportTexts();
    ReportLayout& layout = FReport.layout();
    layout.object(QStringLiteral("EResults"))->text = FResults;
    layout.object(QStringLiteral("eResults2"))->text = FResults2;
    return FReport.prepare(doc, now);
}

void TScanForm::ShowEvaluationReport()
{
    ReportDocument doc;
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

QList<std::pair<QString, QString>> TScanForm::listRows() const
{
    QList<std::pair<QString, QString>> rows;
    const QTableWidget* list = FUi->VLE1;
    for (int r = 0; r < list->rowCount(); ++r)
        rows.append({list->item(r, 0)->text(), list->item(r, 1)->text()});
    return rows;
}

QString TScanForm::listValue(const QString& label) const
{
    for (const auto& [name, value] : listRows())
        if (name == label)
            return value;
    return QString();
}

void TScanForm::FormClose()
{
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
    FormClose();
    QDialog::done(result);
}
