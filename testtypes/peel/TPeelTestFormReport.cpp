/*
 * Builds the report that the peel and tear windows print and feeds it with data at print time.
 * buildReport lays out a page header, a title band (report number, project lines, chart picture
 * and two small tables) and one framed row per curve. It then binds three data sets: PeelCalcData
 * takes its rows from ReportRowCount and ReportCurve and its values from each curve's peel
 * calculator divided by ReportDivisor, while ZSample and ZSettings each have one record read from
 * the window's edits. PrintReport stores the typed title in FReportTitle before PrepareReport
 * runs, because ZSample answers RepNo with it. PrepareReport then picks the unit, writes the
 * matching value heads and sets the chart picture.
 */
#include "testtypes/peel/TPeelTestForm.h"

// The peel and tear windows' stored report: its layout, its three data sets and the print with
// the title dialog.

#include "app/WindowReport.h"
#include "model/TInfoCenter.h"
#include "model/TLineSeriesEXT.h"
#include "model/TSeriesManagerExt.h"
#include "model/TZTestingSettings.h"
#include "model/TextUtils.h"
#include "model/calculators/TPeelCalcs.h"
#include "platform/report/ReportLayoutParts.h"
#include "platform/widgets/NumberEdit.h"

#include <QLineEdit>

#include <cmath>

namespace {

// Every text cell of the layout is made here. The defaults are a 9-point regular cell,
// left-aligned and vertically centred; labels and data cells override only the weight, alignment
// or size they need.
ReportObject cell(const QString& name, const QRectF& rect, const QString& text, bool bold = false,
                  Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter, double points = 9)
{
    ReportObject o = reportText(name, rect, text);
    o.font = reportFont(points, bold);
    o.alignment = align;
    return o;
}

// A caption the report prints in the user's language.
ReportObject translated(ReportObject o)
{
    // Looks the caption up under the same context the QT_TRANSLATE_NOOP and QT_TR_NOOP strings of
    // this file are registered with, so the marked English captions are the ones found.
    o.translationContext = "TPeelTestForm";
    return o;
}

}  // namespace

// --- report ----------------------------------------------------------------------------------

void TPeelTestForm::buildReport()
{
    FReport = std::make_unique<WindowReport>(Context(), this);
    ReportLayout& layout = FReport->layout();
    // This is the usable width between the margins. Every x below is measured from the left
    // margin, so a right-hand cell sits at width minus its own width: the 60-wide date starts at
    // width - 60.
    const double width = layout.pageSizeMm().width() - 2 * layout.marginMm();
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    const Qt::Alignment centre = Qt::AlignCenter;

    // The 24-high header holds the 20-high logo at the left and, at the right, the date and the
    // time as two 7-high lines.
    ReportBand& header = layout.addBand(QStringLiteral("PageHeader1"), ReportBandKind::PageHeader, 24);
    header.add(reportPicture(WindowReport::kLogoPicture, QRectF(0, 0, 50, 20)));
    header.add(cell(QStringLiteral("ReportDate"), QRectF(width - 60, 0, 60, 7), QStringLiteral("[Date]"), true, right));
    header.add(cell(QStringLiteral("ReportTime"), QRectF(width - 60, 7, 60, 7), QStringLiteral("[Time]"), true, right));

    // The band is 166 high and holds, from top to bottom: the title line (0–12), the project lines
    // at 14, 21 and 28, the chart from 36 to 131, and the tables from 134. The settings table's
    // third row ends at 134 + 6 + 2·6 + 6 = 158.
    ReportBand& title = layout.addBand(QStringLiteral("ReportTitle1"), ReportBandKind::ReportTitle, 166);
    title.add(cell(QStringLiteral("RepNo"), QRectF(0, 0, width, 12), QStringLiteral("[ZSample.RepNo]"), true, centre,
                   18));
    // Each pair holds the field name, which is both the ZSample field and the object name suffix,
    // and the English caption the translation looks up.
    const char* project[][2] = {{"Method", QT_TRANSLATE_NOOP("TPeelTestForm", "Method:")},
                                {"Tester", QT_TRANSLATE_NOOP("TPeelTestForm", "Tester:")},
                                {"Customer", QT_TRANSLATE_NOOP("TPeelTestForm", "Customer:")}};
    for (int i = 0; i < 3; ++i) {
        const QString field = QString::fromLatin1(project[i][0]);
        // Gives rows at y 14, 21 and 28, each 6 high. The label is 30 wide and the value takes the
        // rest of the width.
        const double y = 14 + 7 * i;
        title.add(translated(
            cell(QStringLiteral("lbl") + field, QRectF(0, y, 30, 6), QString::fromUtf8(project[i][1]), true)));
        title.add(cell(QStringLiteral("ZSample") + field, QRectF(30, y, width - 30, 6),
                       QStringLiteral("[ZSample.") + field + QLatin1Char(']')));
    }
    // ZPic is the picture name that PrepareReport fills with the main chart, or clears when there
    // is no chart.
    title.add(reportPicture(QStringLiteral("ZPic"), QRectF(0, 36, width, 95)));
    // Two small tables side by side: the sample at the left, the settings at the right.
    const double tableTop = 134;
    // Each table gets half the width less 5, which leaves a 10-wide gap between them. The right
    // table starts at width - half, so its right edge meets the margin.
    const double half = width / 2 - 5;
    // Row r of a table sits at tableTop + 6 + 6r, under its bold caption at tableTop. Row r is a
    // framed label taking 60% of the half and a right-aligned framed value taking the other 40%.
    const auto tableRow = [&](double x, int row, const QString& name, const QString& label, const QString& field) {
        const double y = tableTop + 6 + 6 * row;
        ReportObject l = translated(cell(QStringLiteral("lbl") + name, QRectF(x, y, half * 0.6, 6), label));
        l.framed = true;
        ReportObject v = cell(name, QRectF(x + half * 0.6, y, half * 0.4, 6), field, false, right);
        v.framed = true;
        title.add(l);
        title.add(v);
    };
    title.add(translated(cell(QStringLiteral("lblSampleDescription"), QRectF(0, tableTop, half, 6),
                              QStringLiteral(QT_TR_NOOP("Sample description")), true)));
    tableRow(0, 0, QStringLiteral("ZSampleSWidth"), QStringLiteral(QT_TR_NOOP("Width |mm|")),
             QStringLiteral("[ZSample.SWidth]"));
    tableRow(0, 1, QStringLiteral("ZSampleMaterial"), QStringLiteral(QT_TR_NOOP("Material")),
             QStringLiteral("[ZSample.Material]"));
    const double x2 = width - half;
    title.add(translated(cell(QStringLiteral("lblSettings"), QRectF(x2, tableTop, half, 6),
                              QStringLiteral(QT_TR_NOOP("Settings")), true)));
    tableRow(x2, 0, QStringLiteral("ZSettingsSpeed"), QStringLiteral(QT_TR_NOOP("Speed |mm/min|")),
             QStringLiteral("[ZSettings.Speed]"));
    // ZSample answers SX1 and SX2 through ScanLimitMm, so these cells stay in millimetres even
    // when the limits are typed in %.
    tableRow(x2, 1, QStringLiteral("ZSampleSX1"), QStringLiteral(QT_TR_NOOP("Start scan X1 |mm|")),
             QStringLiteral("[ZSample.SX1]"));
    tableRow(x2, 2, QStringLiteral("ZSampleSX2"), QStringLiteral(QT_TR_NOOP("End scan X2 |mm|")),
             QStringLiteral("[ZSample.SX2]"));

    // The results: one row per curve, the columns sharing the width.
    const int columns = FVariant.NoteColumn ? 5 : 4;
    // With the note column each of the 5 columns is width/5 wide. Without it both loops stop at 4,
    // and since Note is the last entry its head and cell are simply not made.
    const double w = width / columns;
    // The band is 14 high: the Results caption takes 0–7 and the column heads take 7–14. headerOf
    // ties it to the MasterData1 row band below.
    ReportBand& head = layout.addBand(QStringLiteral("ColumnHeader1"), ReportBandKind::Header, 14);
    head.headerOf = QStringLiteral("MasterData1");
    head.add(translated(cell(QStringLiteral("lblResults"), QRectF(0, 0, width, 7),
                             QStringLiteral(QT_TR_NOOP("Results")), true, centre, 10)));
    const QStringList heads = {QStringLiteral(QT_TR_NOOP("Name")), QStringLiteral("F.mean, N"),
                               QStringLiteral("F.max, N"), QStringLiteral("F.min, N"),
                               QStringLiteral(QT_TR_NOOP("Note"))};
    // PrepareReport finds Memo20, Memo21 and Memo22 by these names to put in the unit's heads. The
    // three lists heads, headNames and fields match column for column.
    const QStringList headNames = {QStringLiteral("lblName"), QStringLiteral("Memo20"), QStringLiteral("Memo21"),
                                   QStringLiteral("Memo22"), QStringLiteral("lblNote")};
    for (int c = 0; c < columns; ++c) {
        ReportObject o = cell(headNames[c], QRectF(c * w, 7, w, 7), heads[c], true, centre);
        o.framed = true;
        // Every head is words, the value heads too (set at each report).
        o = translated(o);
        head.add(o);
    }
    // Each record of PeelCalcData prints as one 7-high row in the order name, mean, max, min,
    // note.
    ReportBand& rows = layout.addBand(QStringLiteral("MasterData1"), ReportBandKind::MasterData, 7);
    rows.dataSet = QStringLiteral("PeelCalcData");
    const QStringList fields = {QStringLiteral("FName"), QStringLiteral("Fpavg"), QStringLiteral("Fpmax"),
                                QStringLiteral("Fpmin"), QStringLiteral("FNote")};
    for (int c = 0; c < columns; ++c) {
        // Each object is named data set plus field, so the name cell is PeelCalcDataFName, which
        // the colour hook below looks up.
        ReportObject o = cell(QStringLiteral("PeelCalcData") + fields[c], QRectF(c * w, 0, w, 7),
                              QLatin1Char('[') + fields[c] + QLatin1Char(']'), false,
                              c == 0 || c == 4 ? Qt::AlignLeft | Qt::AlignVCenter : right);
        // Only the three force columns take the variant's number format. The name and note stay
        // left-aligned text.
        if (c >= 1 && c <= 3)
            o.format = FVariant.NumberFormat;
        o.framed = true;
        rows.add(o);
    }
    // Each name in its curve's colour.
    rows.object(QStringLiteral("PeelCalcDataFName"))->colorFor = [this](int r) {
        const TLineSeriesEXT* curve = ReportCurve(r);
        return curve ? curve->Color() : QColor();
    };
    layout.addBand(QStringLiteral("PageFooter1"), ReportBandKind::PageFooter, 8)
        .add(cell(QStringLiteral("PageNumber"), QRectF(width - 30, 1, 30, 6), QStringLiteral("[Page#]"), false, right));

    // The row count and every cell go through the same ReportAllCurves choice. With it off, rows
    // run over the active curves only and r counts among them.
    layout.setDataSet(QStringLiteral("PeelCalcData"),
                      {[this] { return ReportRowCount(); },
                       [this](const QString& field, int r) -> QVariant {
                           const TLineSeriesEXT* curve = ReportCurve(r);
                           if (!curve)
                               return QVariant();
                           // Every force is divided by the same curve's divisor. For example, 50 N
                           // per width with a 25 mm sample prints 2, and in gram-force 1 N prints
                           // about 102.
                           const TPeelCalcs& p = *curve->PeelCalcs();
                           const double x = ReportDivisor(*curve);
                           if (field == QLatin1String("FName"))
                               return curve->SeriesName();
                           if (field == QLatin1String("Fpmax"))
                               return p.PeelFsmax() / x;
                           if (field == QLatin1String("Fpmin"))
                               return p.PeelFsmin() / x;
                           if (field == QLatin1String("Fpavg"))
                               return p.PeelFm() / x;
                           // The note is given only when the variant has the column; otherwise
                           // FNote falls through to an empty value.
                           if (field == QLatin1String("FNote") && FVariant.NoteColumn)
                               return curve->InfoCenter()->TestingSettings()->Notes();
                           return QVariant();
                       }});
    // ZSample and ZSettings each have a single record, so the row argument is ignored.
    layout.setDataSet(QStringLiteral("ZSample"),
                      {[] { return 1; },
                       [this](const QString& field, int) -> QVariant {
                           if (field == QLatin1String("SWidth"))
                               return ReportSampleWidth();
                           // Printed under "|mm|": a "%" limit as the millimetres it stands for.
                           if (field == QLatin1String("SX1"))
                               return ScanLimitMm(uX1->Value());
                           if (field == QLatin1String("SX2"))
                               return ScanLimitMm(uX2->Value());
                           const std::pair<const char*, const QLineEdit*> texts[] = {
                               {"OrderNo", EOrderNo}, {"Method", EMethod},     {"Tester", ETester},
                               {"Customer", ECustomer}, {"Material", EMaterial}};
                           for (const auto& [name, edit] : texts)
                               if (field == QLatin1String(name))
                                   return edit->text();
                           // RepNo is the title PrintReport took from the dialog, and it is empty
                           // when the dialog was cancelled.
                           if (field == QLatin1String("RepNo"))
                               return FReportTitle;
                           return QVariant();
                       }});
    layout.setDataSet(QStringLiteral("ZSettings"),
                      {[] { return 1; },
                       [this](const QString& field, int) -> QVariant {
                           // Speed is printed under "|mm/min|", so it goes through MetricValue.
                           if (field == QLatin1String("Speed"))
                               return MetricValue(FISpeed);
                           return QVariant();
                       }});
}

// Takes the set point as it would be written to the settings file and parses that text back into a
// number. Per the header, this gives the metric value whatever units the edit shows.
double TPeelTestForm::MetricValue(const NumberEdit* edit) const
{
    return TextToFloat(SetPointTextForFile(edit));
}

// Row r is the r-th of all curves when the variant reports every curve, and otherwise the r-th
// active curve. Without a curve manager there is no curve.
TLineSeriesEXT* TPeelTestForm::ReportCurve(int r) const
{
    if (!Series())
        return nullptr;
    return FVariant.ReportAllCurves ? Series()->getExtSeries(r) : Series()->getExtSeriesAct(r);
}

// Counts the same curves ReportCurve indexes, so rows and curves stay paired; it is 0 without a
// curve manager.
int TPeelTestForm::ReportRowCount() const
{
    if (!Series())
        return 0;
    return FVariant.ReportAllCurves ? Series()->SeriesCount() : Series()->ActiveSeriesCount();
}

// Newtons divide by 1. Per width divides by the curve's metric width, and gram-force divides by
// kNewtonsPerGramForce.
double TPeelTestForm::ReportDivisor(const TLineSeriesEXT& curve) const
{
    double x = 1.0;
    if (FReportType == ReportPerWidth)
        x = curve.SampleSizesMetric().Width;  // N per mm whatever units the sample shows
    else if (FReportType == ReportGramForce)
        x = kNewtonsPerGramForce;
    // A sample without a width prints in N rather than as a division by 0.
    return x == 0.0 || !std::isfinite(x) ? 1.0 : x;
}

// The width comes from the first of all curves, in metric units, whatever ReportAllCurves says. It
// is empty when there is no curve.
QVariant TPeelTestForm::ReportSampleWidth() const
{
    const TLineSeriesEXT* first = Series() ? Series()->getExtSeries(0) : nullptr;
    if (!first)
        return QVariant();
    return first->SampleSizesMetric().Width;
}

// Returns three heads (mean, max, min). For example, "Mean" with ReportGramForce gives "Mean Load,
// gf ", "Max. Load, gf " and "Min. Load, gf ", keeping the trailing space.
QStringList TPeelTestForm::ReportHeaders(int reportType) const
{
    // The heads as the report prints them in English; the cells translate them. The mean
    // column's word is the window's ("Avg." or "Mean").
    static const char* const heads[][3][3] = {
        {{QT_TRANSLATE_NOOP("TPeelTestForm", "Avg. Force, N "), QT_TRANSLATE_NOOP("TPeelTestForm", "Max. Force, N "),
          QT_TRANSLATE_NOOP("TPeelTestForm", "Min. Force, N ")},
         {QT_TRANSLATE_NOOP("TPeelTestForm", "Avg. Load, N/mm "), QT_TRANSLATE_NOOP("TPeelTestForm", "Max. Load, N/mm "),
          QT_TRANSLATE_NOOP("TPeelTestForm", "Min. Load, N/mm ")},
         {QT_TRANSLATE_NOOP("TPeelTestForm", "Avg. Load, gf "), QT_TRANSLATE_NOOP("TPeelTestForm", "Max. Load, gf "),
          QT_TRANSLATE_NOOP("TPeelTestForm", "Min. Load, gf ")}},
        {{QT_TRANSLATE_NOOP("TPeelTestForm", "Mean Force, N "), QT_TRANSLATE_NOOP("TPeelTestForm", "Max. Force, N "),
          QT_TRANSLATE_NOOP("TPeelTestForm", "Min. Force, N ")},
         {QT_TRANSLATE_NOOP("TPeelTestForm", "Mean Load, N/mm "), QT_TRANSLATE_NOOP("TPeelTestForm", "Max. Load, N/mm "),
          QT_TRANSLATE_NOOP("TPeelTestForm", "Min. Load, N/mm ")},
         {QT_TRANSLATE_NOOP("TPeelTestForm", "Mean Load, gf "), QT_TRANSLATE_NOOP("TPeelTestForm", "Max. Load, gf "),
          QT_TRANSLATE_NOOP("TPeelTestForm", "Min. Load, gf ")}}};
    // Any MeanLabel other than exactly "Mean" uses the "Avg." heads.
    const int variant = FVariant.MeanLabel == QLatin1String("Mean") ? 1 : 0;
    // Any type other than per width or gram-force takes the newton heads.
    const int unit = reportType == ReportPerWidth ? 1 : reportType == ReportGramForce ? 2 : 0;
    QStringList out;
    for (const char* head : heads[variant][unit])
        out << QString::fromLatin1(head);
    return out;
}

bool TPeelTestForm::PrepareReport(ReportDocument& doc, const QDateTime& now)
{
    // Without curves the layout is left untouched and nothing is prepared.
    if (!Series() || Series()->SeriesCount() == 0)
        return false;
    // The unit follows the last curve's left-axis text: "[N/mm]" gives per width, "[gf]" gives
    // gram-force and anything else gives newtons. This overwrites whatever FReportType held
    // before.
    const QString key = Series()->LastExtSeries()->LeftAxsUnits();
    FReportType = key == QLatin1String("[N/mm]") ? ReportPerWidth
                  : key == QLatin1String("[gf]") ? ReportGramForce
                                                  : ReportNewtons;
    const QStringList headers = ReportHeaders(FReportType);
    ReportLayout& layout = FReport->layout();
    const char* names[] = {"Memo20", "Memo21", "Memo22"};
    for (int i = 0; i < 3; ++i)
        if (ReportObject* o = layout.object(QString::fromLatin1(names[i])))
            o->text = headers.value(i);
    // The main chart as the picture; without a chart the report has none.
    if (Series()->Chart())
        FReport->setChartPicture(QStringLiteral("ZPic"), QSize(1000, 500));
    else
        FReport->setChartPicture(QString(), QSize());
    // now is passed on unchanged; PrintReport leaves it at a default QDateTime().
    return FReport->prepare(doc, now);
}

void TPeelTestForm::PrintReport()
{
    // Nothing to print: no title is asked and the machine is left as it is.
    if (!Series() || Series()->SeriesCount() == 0)
        return;
    // While the dialog and the preview are open the machine link sends nothing; only an idle
    // machine is held, a running test goes on. The preview closed (or nothing printed), the
    // machine is free again.
    const TestRun::BusyHold busy(FRun, FVariant.BusyWhilePrinting);
    FReportType = ReportNewtons;
    QString title;
    // Without a dialog hook, or when the user cancels, the title is empty; the report is still
    // prepared and shown with an empty report number.
    if (!AskReportTitle || !AskReportTitle(title))
        title.clear();
    // The title is stored before PrepareReport because the ZSample data set reads RepNo from
    // FReportTitle while the report is filled.
    FReportTitle = title;
    ReportDocument doc;
    // The preview is shown only when a ShowPreview hook is set. The busy hold is released only
    // after that call returns and this function ends.
    if (PrepareReport(doc) && FReport->ShowPreview)
        FReport->ShowPreview(doc);
}
