/*
 * Builds the bending-test report layout from a variant that names the data sets, the column
 * captions, the sample labels and whether results are strength or stiffness. Three data sets are
 * registered first: one row per active curve, then the sample sizes and the project texts, both
 * taken from the first curve. The bands follow: page header, a title band with project pairs,
 * chart placeholder and sample block, column header, master-data rows and page footer. The value
 * lambdas hold the raw series pointer and are called when the report runs, so the series manager
 * must still exist then.
 */
#include "testtypes/bending/BendingReport.h"

#include "model/TInfoCenter.h"
#include "model/TLineSeriesEXT.h"
#include "model/TSample.h"
#include "model/TSeriesManagerExt.h"
#include "model/TZTestingSettings.h"
#include "model/calculators/TEN12089.h"
#include "model/calculators/TISO5628.h"
#include "platform/report/ReportLayout.h"
#include "platform/report/ReportLayoutParts.h"
#include "testtypes/bending/BendingVariant.h"

#include <QImage>

#include <cmath>
#include <utility>

namespace {

// printf-style formats: result cells are 8 wide with one decimal, sample sizes 4 wide with one
// decimal.
const QString kNumberCell = QStringLiteral("%8.1f");
const QString kSampleCell = QStringLiteral("%4.1f");

// Builds a text object with reportText, then overrides its font, which defaults to 9 pt.
ReportObject label(const QString& name, const QRectF& rect, const QString& text, const QFont& f = reportFont(9),
                   const QString& format = QString())
{
    ReportObject o = reportText(name, rect, text, format);
    o.font = f;
    return o;
}

// A text the report prints in the user's language.
ReportObject translated(ReportObject o)
{
    // Marks the object for translation at print time, under the same context its captions were
    // registered with.
    o.translationContext = "BendingReport";
    return o;
}

// A caption and its value on one row of the title band.
void addPair(ReportBand& band, const QString& name, double x, double y, const ReportObject& caption,
             const QString& reference, const QString& format = QString())
{
    // The caption copy is renamed "<name>Label" and placed in a 22×6 mm cell, with the value in a
    // 68 mm cell right after it. One pair therefore spans 90 mm, and the second column at x = 95
    // leaves a 5 mm gap.
    ReportObject shown = caption;
    shown.name = name + QStringLiteral("Label");
    shown.rect = QRectF(x, y, 22, 6);
    band.add(shown);
    band.add(label(name, QRectF(x + 22, y, 68, 6), reference, reportFont(9), format));
}

// A caption for addPair, which places and names it.
ReportObject caption(const QString& text)
{
    // Name and rectangle stay empty because addPair overwrites both.
    return label(QString(), QRectF(), text);
}

// The curve of row n: the n-th ticked curve.
TLineSeriesEXT* rowCurve(TSeriesManagerExt* series, int record)
{
    // A null series gives a null curve, and each value function returns an empty QVariant for it.
    return series ? series->getExtSeriesAct(record) : nullptr;
}

QVariant dataValue(const BendingVariant& v, TLineSeriesEXT* curve, const QString& field, int calcIndex)
{
    if (!curve)
        return {};
    if (field == QLatin1String("NAME"))
        return curve->SeriesName();
    // The absolute value prints a negative break position as a positive deflection.
    if (field == QLatin1String("Deflection"))
        return std::fabs(curve->GetBreakPoint().Position);
    if (field == QLatin1String("Force")) {
        // Stiffness takes the force at the break point; other results take the largest absolute
        // force.
        const TTestPoint p = v.Result == BendingResult::Stiffness ? curve->GetBreakPoint() : curve->GetFmaxAbsPoint();
        return std::fabs(p.Force);
    }
    if (field == QLatin1String("Sb")) {
        // Strength reads σ from the EN12089 calculator. Any other result first recalculates
        // ISO5628 at calcIndex, so Sb depends on that index, which is -1 when no callback was
        // given.
        if (v.Result == BendingResult::Strength)
            return std::fabs(curve->EN12089()->σ());
        curve->ISO5628()->Calc(calcIndex);
        return std::fabs(curve->ISO5628()->Sb());
    }
    return {};  // "Strain" and anything else: no value
}

QVariant sampleValue(const BendingVariant& v, TLineSeriesEXT* curve, const QString& field, int calcIndex)
{
    const TSample* sample = curve ? curve->InfoCenter()->Sample() : nullptr;
    if (!sample)
        return {};
    // Hidden L and L2 fields return an empty string rather than an empty QVariant. L1 shows the
    // diameter when L1IsFourth is set, otherwise the length.
    const BendingSampleFields shown = BendingSampleFieldsOf(v, calcIndex);
    // The block says "mm": the stored sizes, whatever units the sample shows.
    if (field == QLatin1String("b"))
        return sample->MetricWidth();
    if (field == QLatin1String("t"))
        return sample->MetricThickness();
    if (field == QLatin1String("L"))
        return shown.L ? QVariant(sample->MetricLength()) : QVariant(QString());
    if (field == QLatin1String("L1")) {
        if (!shown.L1)
            return QString();
        return shown.L1IsFourth ? sample->MetricDiameter() : sample->MetricLength();
    }
    if (field == QLatin1String("L2"))
        return shown.L2 ? QVariant(sample->MetricDiameter()) : QVariant(QString());
    return {};
}

QVariant generalValue(TLineSeriesEXT* curve, const QString& field)
{
    using Text = QString (TZTestingSettings::*)() const;
    // Maps field names to getter member pointers; being static, the table is built only on the
    // first call.
    static const std::pair<const char*, Text> texts[] = {
        {"METHOD", &TZTestingSettings::Method}, {"PartNo", &TZTestingSettings::PartNo},
        {"OrderNo", &TZTestingSettings::OrderNo}, {"Tester", &TZTestingSettings::Tester},
        {"Customer", &TZTestingSettings::Customer}, {"Notes", &TZTestingSettings::Notes}};
    if (!curve)
        return {};
    const TZTestingSettings* settings = curve->InfoCenter()->TestingSettings();
    // Linear lookup; a field not in the table yields an empty QVariant.
    for (const auto& [name, text] : texts)
        if (field == QLatin1String(name))
            return (settings->*text)();
    return {};
}

}  // namespace

void BuildBendingReport(ReportLayout& layout, const BendingVariant& variant, TSeriesManagerExt* series,
                        std::function<int()> calcIndex)
{
    // The lambdas below capture this copy by value, so the layout keeps the variant after the
    // caller's object is gone.
    const BendingVariant v = variant;
    // The index is read on each value request, so a change after the layout is built is still
    // seen.
    const auto index = [calcIndex] { return calcIndex ? calcIndex() : -1; };
    // The sample and general sets have one record while any curve is active and none otherwise, so
    // their blocks print from the first curve or stay empty.
    const auto firstCurveCount = [series] { return series && series->ActiveSeriesCount() > 0 ? 1 : 0; };

    // The row count is the number of active curves, and record n maps to the n-th ticked curve.
    layout.setDataSet(v.DataSet, ReportDataSet{[series] { return series ? series->ActiveSeriesCount() : 0; },
                                               [v, series, index](const QString& field, int record) {
                                                   return dataValue(v, rowCurve(series, record), field, index());
                                               }});
    layout.setDataSet(v.SampleSet, ReportDataSet{firstCurveCount, [v, series, index](const QString& field, int) {
                                                     return sampleValue(v, rowCurve(series, 0), field, index());
                                                 }});
    layout.setDataSet(v.GeneralSet, ReportDataSet{firstCurveCount, [series](const QString& field, int) {
                                                      return generalValue(rowCurve(series, 0), field);
                                                  }});

    // Printable width is the page width minus both margins; for example, a 210 mm page with 10 mm
    // margins gives 190 mm.
    const double width = layout.pageSizeMm().width() - 2 * layout.marginMm();
    const QString sample = v.SampleSet + QLatin1Char('.');
    const QString general = v.GeneralSet + QLatin1Char('.');

    ReportBand& header = layout.addBand(QStringLiteral("PageHeader1"), ReportBandKind::PageHeader, 8);
    header.add(label(QStringLiteral("PageDate"), QRectF(0, 0, 60, 6), QStringLiteral("[Date]")));
    // The time sits right-aligned in the last 60 mm of the line.
    ReportObject time = label(QStringLiteral("PageTime"), QRectF(width - 60, 0, 60, 6), QStringLiteral("[Time]"));
    time.alignment = Qt::AlignRight | Qt::AlignVCenter;
    header.add(time);

    // Heading, project texts (3 rows), the chart, the sample block (3 rows).
    const double chartHeight = width * kBendingChartHeight / kBendingChartWidth;
    // The heading takes 0–10 mm and the three project rows sit at 13, 19 and 25 mm, each 6 mm tall
    // and ending at 31 mm. The chart starts below them, and its height keeps the placeholder's
    // aspect ratio.
    const double chartTop = 34;
    const double sampleTop = chartTop + chartHeight + 4;
    // The band must reach past the sample block: a label row plus three pair rows below sampleTop
    // end at sampleTop + 24, leaving 2 mm spare.
    ReportBand& title = layout.addBand(QStringLiteral("ReportTitle1"), ReportBandKind::ReportTitle, sampleTop + 26);
    ReportObject heading = translated(label(QStringLiteral("ReportHeading"), QRectF(0, 0, width, 10),
                                            QStringLiteral(QT_TRANSLATE_NOOP("BendingReport", "Report ____")),
                                            reportFont(14, true)));
    heading.alignment = Qt::AlignCenter;
    title.add(heading);
    const struct {
        const char* name;
        double x;
        double y;
        const char* caption;
        const char* field;
    } project[] = {{"Method", 0, 13, QT_TRANSLATE_NOOP("BendingReport", "Method:"), "METHOD"},
                   {"Part", 0, 19, QT_TRANSLATE_NOOP("BendingReport", "Part:"), "PartNo"},
                   {"Order", 0, 25, QT_TRANSLATE_NOOP("BendingReport", "Order:"), "OrderNo"},
                   {"Tester", 95, 13, QT_TRANSLATE_NOOP("BendingReport", "Tester:"), "Tester"},
                   {"Customer", 95, 19, QT_TRANSLATE_NOOP("BendingReport", "Customer:"), "Customer"},
                   {"Notes", 95, 25, QT_TRANSLATE_NOOP("BendingReport", "Notes:"), "Notes"}};
    // Each value is a "[<GeneralSet>.FIELD]" reference that the layout resolves through
    // generalValue.
    for (const auto& p : project)
        addPair(title, QString::fromLatin1(p.name), p.x, p.y, translated(caption(QString::fromLatin1(p.caption))),
                QLatin1Char('[') + general + QString::fromLatin1(p.field) + QLatin1Char(']'));
    title.add(reportPicture(QStringLiteral("ZPic"), QRectF(0, chartTop, width, chartHeight)));
    title.add(translated(label(QStringLiteral("SampleLabel"), QRectF(0, sampleTop, 30, 6),
                               QStringLiteral(QT_TRANSLATE_NOOP("BendingReport", "Sample:")), reportFont(9, true))));
    addPair(title, QStringLiteral("SampleB"), 0, sampleTop + 6, caption(QStringLiteral("b, mm:")),
            QLatin1Char('[') + sample + QStringLiteral("b]"), kSampleCell);
    addPair(title, QStringLiteral("SampleT"), 0, sampleTop + 12, caption(QStringLiteral("t, mm:")),
            QLatin1Char('[') + sample + QStringLiteral("t]"), kSampleCell);
    const char* lengthFields[] = {"L", "L1", "L2"};
    // Up to three optional length rows fill the right column: index i pairs label i with field L,
    // L1 or L2 at y = sampleTop + 6·(i+1). An empty label skips its row but not its position.
    for (int i = 0; i < 3 && i < v.SampleLabels.size(); ++i) {
        if (v.SampleLabels[i].isEmpty())
            continue;
        const QString field = QString::fromLatin1(lengthFields[i]);
        addPair(title, QStringLiteral("Sample") + field, 95, sampleTop + 6 * (i + 1), caption(v.SampleLabels[i]),
                QLatin1Char('[') + sample + field + QLatin1Char(']'), kSampleCell);
    }

    // Columns: name, force, deflection, result.
    const double columnX[] = {0, 70, 105, 140};
    const char* fields[] = {"NAME", "Force", "Deflection", "Sb"};
    ReportBand& columns = layout.addBand(QStringLiteral("Header1"), ReportBandKind::Header, 8);
    // This ties the header to the master-data band added below under the same name.
    columns.headerOf = QStringLiteral("MasterData1");
    // Stops at four columns or at the number of captions the variant has, whichever is fewer.
    for (int i = 0; i < 4 && i < v.Columns.size(); ++i) {
        ReportObject column = label(QStringLiteral("Column") + QString::number(i + 1), QRectF(columnX[i], 1, 34, 6),
                                    v.Columns[i], reportFont(9, true));
        // The name column's title is a word; the others are symbols and units.
        columns.add(i == 0 ? translated(column) : column);
    }

    ReportBand& rows = layout.addBand(QStringLiteral("MasterData1"), ReportBandKind::MasterData, 6);
    rows.dataSet = v.DataSet;
    for (int i = 0; i < 4; ++i) {
        const QString field = QString::fromLatin1(fields[i]);
        const bool name = i == 0;
        // The name cell is 68 mm wide, reaching just short of the force column at 70. The number
        // cells are 34 mm wide and use kNumberCell, and each is named after its data set and
        // field.
        ReportObject cell = label(name ? QString::fromLatin1(kBendingNameCell) : v.DataSet + field,
                                  QRectF(columnX[i], 0, name ? 68 : 34, 6), QLatin1Char('[') + field + QLatin1Char(']'),
                                  reportFont(9), name ? QString() : kNumberCell);
        if (name && v.ColouredNames)
            cell.colorFor = [series](int record) {
                const TLineSeriesEXT* curve = rowCurve(series, record);
                return curve ? curve->Color() : QColor();
            };
        rows.add(cell);
    }

    ReportBand& footer = layout.addBand(QStringLiteral("PageFooter1"), ReportBandKind::PageFooter, 6);
    ReportObject page = label(QStringLiteral("PageNumber"), QRectF(0, 0, width, 6), QStringLiteral("[Page#]"));
    page.alignment = Qt::AlignCenter;
    footer.add(page);

    // The placeholder the chart is drawn into.
    QImage placeholder(kBendingChartWidth, kBendingChartHeight, QImage::Format_RGB32);
    placeholder.fill(Qt::white);
    // Registered under "ZPic", the same name as the picture object in the title band, which is how
    // the two are linked.
    layout.setPicture(QStringLiteral("ZPic"), placeholder);
}
