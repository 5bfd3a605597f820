/*
 * Builds the layouts of the two friction test reports and binds their data sets. The single report
 * prints the first curve's sample, settings and results as caption/value rows in one title band.
 * The multi report prints order data, one table row of four coefficients per ticked curve, and a
 * min/max/mean/deviation summary. A placeholder such as "[ZSample.SWidth]" names a data set and a
 * field; each data set's first lambda gives its record count, and its second answers a field for a
 * record. The helpers return the next free y on the 190-wide page.
 */
#include "testtypes/friction/FrictionReports.h"

#include "app/WindowReport.h"
#include "model/TInfoCenter.h"
#include "model/TLineSeriesEXT.h"
#include "model/TSTats.h"
#include "model/TSample.h"
#include "model/TSeriesManagerExt.h"
#include "model/TZTestingSettings.h"
#include "model/calculators/TFrictionClc.h"
#include "platform/report/ReportLayoutParts.h"

#include <QVariant>

#include <initializer_list>

namespace {

constexpr double kPageWidth = 190.0;  // A4 less the 10 mm margins
// The chart picture on the page keeps the proportions of its 750 x 480 pixels.
constexpr double kChartHeight = kPageWidth * kFrictionChartHeight / kFrictionChartWidth;

// Text items here never wrap. The defaults are 9 point, left aligned and vertically centred, and
// format is passed on to reportText.
ReportObject label(const QString& name, const QRectF& rect, const QString& text, const QFont& f = reportFont(9),
                   Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter, const QString& format = QString())
{
    ReportObject o = reportText(name, rect, text, format);
    o.font = f;
    o.alignment = align;
    o.wordWrap = false;
    return o;
}

// A caption the report prints in the user's language.
ReportObject translated(ReportObject o)
{
    // Only captions get the context; value placeholders print whatever the data sets answer.
    o.translationContext = "FrictionReports";
    return o;
}

// [Date] and [Time] on top of every page, the page number at the bottom.
void addPageBands(ReportLayout& layout)
{
    // Date and time share one 8-high header line, with the time right-aligned against the 190 page
    // width.
    ReportBand& header = layout.addBand(QStringLiteral("PageHeader1"), ReportBandKind::PageHeader, 8);
    header.add(label(QStringLiteral("PageDate"), QRectF(0, 0, 60, 6), QStringLiteral("[Date]")));
    header.add(label(QStringLiteral("PageTime"), QRectF(kPageWidth - 60, 0, 60, 6), QStringLiteral("[Time]"),
                     reportFont(9), Qt::AlignRight | Qt::AlignVCenter));
    ReportBand& footer = layout.addBand(QStringLiteral("PageFooter1"), ReportBandKind::PageFooter, 8);
    // The 30-wide number box ends at the right page edge.
    footer.add(label(QStringLiteral("PageNumber"), QRectF(kPageWidth - 30, 1, 30, 6), QStringLiteral("[Page#]"),
                     reportFont(9), Qt::AlignRight | Qt::AlignVCenter));
}

// Heading, logo and chart at the top of the title band; answers where the band goes on.
double addHeading(ReportBand& title)
{
    title.add(translated(label(QStringLiteral("Heading"), QRectF(0, 2, 120, 10),
                               QStringLiteral(QT_TRANSLATE_NOOP("FrictionReports", "Report ____")), reportFont(16, true))));
    title.add(reportPicture(WindowReport::kLogoPicture, QRectF(kPageWidth - 45, 0, 45, 22)));
    title.add(reportPicture(kFrictionChartPicture, QRectF(0, 26, kPageWidth, kChartHeight)));
    // The chart starts at 26, below the 22-high logo, and 4 of space follow it before the next
    // item.
    return 26 + kChartHeight + 4;
}

// A caption and the value beside it.
void addRow(ReportBand& band, const QString& name, double y, const QString& caption, const QString& value,
            const QString& format = QString())
{
    // Captions take 75 from the left edge; values start at 80 and are 60 wide, leaving a gap of 5.
    band.add(translated(label(QStringLiteral("Label") + name, QRectF(0, y, 75, 6), caption)));
    band.add(label(name, QRectF(80, y, 60, 6), value, reportFont(9), Qt::AlignLeft | Qt::AlignVCenter, format));
}

// Rows of a caption and its value, one below the other; answers where the band goes on.
struct Row {
    const char* name;
    const char* caption;
    const char* value;
};

double addRows(ReportBand& band, double y, std::initializer_list<Row> rows, const QString& format = QString())
{
    for (const Row& row : rows) {
        addRow(band, QString::fromLatin1(row.name), y, QString::fromLatin1(row.caption),
               QString::fromLatin1(row.value), format);
        // Rows are 6 apart and 6 high, so three rows starting at y = 40 end at 58.
        y += 6;
    }
    return y;
}

double addSection(ReportBand& band, const QString& name, double y, const QString& caption)
{
    band.add(translated(label(name, QRectF(0, y, 100, 7), caption, reportFont(11, true))));
    // Section captions are 7 high in bold 11 point, and the rows start 8 below.
    return y + 8;
}

const TLineSeriesEXT* firstCurve(const TSeriesManagerExt* series)
{
    return series ? series->getExtSeries(0) : nullptr;
}

QVariant sampleValue(const TLineSeriesEXT& curve, const FrictionSledWeight& sled, const QString& field)
{
    const TLineSeriesEXT::MetricSizes sizes = curve.SampleSizesMetric();
    // Fields are compared exactly; an unknown field gives an empty QVariant.
    if (field == QLatin1String("SName"))
        return curve.InfoCenter()->TestingSettings()->Method();
    if (field == QLatin1String("SLength"))
        return sizes.Length;
    if (field == QLatin1String("SWidth"))
        return sizes.Width;
    if (field == QLatin1String("SThickness"))
        return sizes.Thickness;
    if (field == QLatin1String("SDiameter"))
        return sizes.Diameter;
    if (field == QLatin1String("SCrossSection"))
        return sizes.Area;
    if (field == QLatin1String("SMaterial"))
        return curve.InfoCenter()->Sample()->Material();
    if (field == QLatin1String("SNominalLoad"))
        return curve.InfoCenter()->TestingSettings()->Hardness();
    // The edit's value at print time, in the unit the window shows it in.
    if (field == QLatin1String("SWeigth"))
        return sled.Value ? sled.Value() : 0.0;
    if (field == QLatin1String("SWeigthUnit"))
        return sled.Unit ? sled.Unit() : QString();
    // The scan limits X1 and X2 come from the curve itself.
    if (field == QLatin1String("SX1"))
        return curve.x1();
    if (field == QLatin1String("SX2"))
        return curve.x2();
    return QVariant();
}

QVariant settingsValue(const TLineSeriesEXT& curve, const QString& field)
{
    const TZTestingSettings& s = *curve.InfoCenter()->TestingSettings();
    // The layout prints no notes; the field answers the customer.
    if (field == QLatin1String("Notes"))
        return s.Customer();
    // Every other field is answered by the shared testing-settings lookup.
    return testingSettingsReportValue(curve, field);
}

QVariant resultValue(const TLineSeriesEXT& curve, const QString& field)
{
    const TFrictionClc& f = *curve.FrictionCals();
    // The key keeps the trailing space of its placeholder "[FrCalcData.COF ]".
    if (field == QLatin1String("COF "))
        return f.COFFDynamic();
    // COFmax answers the static coefficient.
    if (field == QLatin1String("COFmax"))
        return f.COFFStatic();
    if (field == QLatin1String("Fmax"))
        return f.Fsmax();
    if (field == QLatin1String("Fd"))
        return f.Fd();
    return QVariant();
}

QVariant generalValue(const TLineSeriesEXT& curve, const QString& field)
{
    const TZTestingSettings& s = *curve.InfoCenter()->TestingSettings();
    if (field == QLatin1String("ORDER"))
        return s.OrderNo();
    if (field == QLatin1String("PART"))
        return s.PartNo();
    if (field == QLatin1String("CUSTOMER"))
        return s.Customer();
    if (field == QLatin1String("TESTER"))
        return s.Tester();
    if (field == QLatin1String("METHOD"))
        return s.Method();
    // DATA answers the start time of the test, printed beside the Date caption.
    if (field == QLatin1String("DATA"))
        return s.StartTime();
    return QVariant();
}

// The statistics' key of a row field or a footer field's coefficient.
QString statisticsKey(const QString& field)
{
    // The row fields COFFmax and COFFmin and the summary fields COFFmx1 to COFFmn4 map to the same
    // keys. The checks go by prefix, so COFFd3 gives COFFd and COFFs1 gives COFFs.
    if (field.startsWith(QLatin1String("COFFmx")) || field == QLatin1String("COFFmax"))
        return QStringLiteral("COFFMAX");
    if (field.startsWith(QLatin1String("COFFmn")) || field == QLatin1String("COFFmin"))
        return QStringLiteral("COFFMIN");
    if (field.startsWith(QLatin1String("COFFd")))
        return QStringLiteral("COFFd");
    if (field.startsWith(QLatin1String("COFFs")))
        return QStringLiteral("COFFs");
    // Anything else, SeriesName included, has no key and so no statistics value.
    return QString();
}

TSTats* statsOf(const TSeriesManagerExt* series)
{
    // Without a manager, or when its statistics are not a TSTats, this gives null and the caller
    // answers empty values.
    return series ? dynamic_cast<TSTats*>(series->Stats()) : nullptr;
}

}  // namespace

void buildFrictionSingleReport(WindowReport& report, const TSeriesManagerExt* series, const FrictionSledWeight& sled)
{
    ReportLayout& layout = report.layout();
    addPageBands(layout);
    // One title band of 250 holds the whole single report; its height is cut to the content at the
    // end.
    ReportBand& title = layout.addBand(QStringLiteral("ReportTitle1"), ReportBandKind::ReportTitle, 250);
    double y = addHeading(title);
    y = addSection(title, QStringLiteral("SectionSample"), y,
                   QStringLiteral(QT_TRANSLATE_NOOP("FrictionReports", "Sample description")));
    y = addRows(title, y,
                {{"SName", QT_TRANSLATE_NOOP("FrictionReports", "Name"), "[ZSample.SName]"},
                 {"SNominalLoad", QT_TRANSLATE_NOOP("FrictionReports", "Nominal Load |N|"), "[ZSample.SNominalLoad]"},
                 {"SLength", QT_TRANSLATE_NOOP("FrictionReports", "Length  |mm|"), "[ZSample.SLength]"},
                 {"SWidth", QT_TRANSLATE_NOOP("FrictionReports", "Width |mm|"), "[ZSample.SWidth]"},
                 {"SWeigth", QT_TRANSLATE_NOOP("FrictionReports", "Sled Wiegth |[ZSample.SWeigthUnit]|"),
                  "[ZSample.SWeigth]"}});
    // Each section starts 2 below the last row before it.
    y = addSection(title, QStringLiteral("SectionSettings"), y + 2,
                   QStringLiteral(QT_TRANSLATE_NOOP("FrictionReports", "Settings")));
    y = addRows(title, y,
                {{"Speed", QT_TRANSLATE_NOOP("FrictionReports", "Speed |mm/min|"), "[ZSettings.Speed]"},
                 {"Distance", QT_TRANSLATE_NOOP("FrictionReports", "Distance |mm|"), "[ZSettings.Distance]"},
                 {"SX1", QT_TRANSLATE_NOOP("FrictionReports", "Start scan X1 |mm|"), "[ZSample.SX1]"},
                 {"SX2", QT_TRANSLATE_NOOP("FrictionReports", "End scan X2 |mm|"), "[ZSample.SX2]"}});
    y = addSection(title, QStringLiteral("SectionResults"), y + 2,
                   QStringLiteral(QT_TRANSLATE_NOOP("FrictionReports", "Results")));
    y = addRows(title, y,
                {{"COF", QT_TRANSLATE_NOOP("FrictionReports", "Coefficient of friction (COF)"), "[FrCalcData.COF ]"},
                 {"COFmax", QT_TRANSLATE_NOOP("FrictionReports", "Max. COF "), "[FrCalcData.COFmax]"},
                 {"Fmax", QT_TRANSLATE_NOOP("FrictionReports", "Max. Force of friction |N|"), "[FrCalcData.Fmax]"},
                 {"Fd", QT_TRANSLATE_NOOP("FrictionReports", "Force of friction  |N|"), "[FrCalcData.Fd]"}},
                QStringLiteral("%2.2f"));
    // The band ends 2 below the last result row.
    title.height = y + 2;

    // Every value of the first curve of the list; none without a curve.
    const auto one = [series] { return firstCurve(series) ? 1 : 0; };
    // sled is copied into the lambda, so it outlives this call; its callbacks run only when a
    // field is asked for.
    layout.setDataSet(QStringLiteral("ZSample"), {one, [series, sled](const QString& field, int) -> QVariant {
                                                      const TLineSeriesEXT* c = firstCurve(series);
                                                      return c ? sampleValue(*c, sled, field) : QVariant();
                                                  }});
    layout.setDataSet(QStringLiteral("ZSettings"), {one, [series](const QString& field, int) -> QVariant {
                                                        const TLineSeriesEXT* c = firstCurve(series);
                                                        return c ? settingsValue(*c, field) : QVariant();
                                                    }});
    layout.setDataSet(QStringLiteral("FrCalcData"), {one, [series](const QString& field, int) -> QVariant {
                                                         const TLineSeriesEXT* c = firstCurve(series);
                                                         return c ? resultValue(*c, field) : QVariant();
                                                     }});
}

void buildFrictionMultiReport(WindowReport& report, TSeriesManagerExt* series)
{
    ReportLayout& layout = report.layout();
    addPageBands(layout);
    // The title band starts at 200 high; its height is set below from the info grid.
    ReportBand& title = layout.addBand(QStringLiteral("ReportTitle1"), ReportBandKind::ReportTitle, 200);
    double y = addHeading(title);
    // Two columns of three lines, at x 0 and 95, with y offsets of 0, 6 and 12 below the chart.
    const struct {
        const char* name;
        const char* caption;
        double x;
        double y;
    } info[] = {{"ORDER", QT_TRANSLATE_NOOP("FrictionReports", "Order: "), 0, 0},
                {"PART", QT_TRANSLATE_NOOP("FrictionReports", "Part: "), 0, 6},
                {"CUSTOMER", QT_TRANSLATE_NOOP("FrictionReports", "Customer: "), 0, 12},
                {"TESTER", QT_TRANSLATE_NOOP("FrictionReports", "Tester: "), 95, 0},
                {"METHOD", QT_TRANSLATE_NOOP("FrictionReports", "Method: "), 95, 6},
                {"DATA", QT_TRANSLATE_NOOP("FrictionReports", "Date: "), 95, 12}};
    for (const auto& i : info) {
        const QString name = QString::fromLatin1(i.name);
        // Each caption box is 25 wide and its value box follows at x + 25 with a width of 68, so
        // the right column ends at 188.
        title.add(translated(
            label(QStringLiteral("Label") + name, QRectF(i.x, y + i.y, 25, 6), QString::fromUtf8(i.caption))));
        title.add(label(QStringLiteral("Info") + name, QRectF(i.x + 25, y + i.y, 68, 6),
                        QStringLiteral("[FrInfo.%1]").arg(name)));
    }
    // The third info line ends at y + 18, and 2 more close the band.
    title.height = y + 20;

    // Columns: the name, then the four coefficients.
    const double columnX[] = {0, 62, 94, 126, 158};
    const double columnW[] = {60, 32, 32, 32, 32};
    const char* heads[] = {
        QT_TRANSLATE_NOOP("FrictionReports", "Name"), QT_TRANSLATE_NOOP("FrictionReports", "Dynamic COF"),
        QT_TRANSLATE_NOOP("FrictionReports", "Static COF"), QT_TRANSLATE_NOOP("FrictionReports", "Max. COF"),
        QT_TRANSLATE_NOOP("FrictionReports", "Min. COF")};
    ReportBand& columns = layout.addBand(QStringLiteral("Header1"), ReportBandKind::Header, 8);
    // The column titles belong to MasterData1, the table band with one row per curve.
    columns.headerOf = QStringLiteral("MasterData1");
    for (int c = 0; c < 5; ++c)
        columns.add(translated(label(QStringLiteral("Head%1").arg(c), QRectF(columnX[c], 1, columnW[c], 6),
                                     QString::fromUtf8(heads[c]), reportFont(9, true))));

    ReportBand& rows = layout.addBand(QStringLiteral("MasterData1"), ReportBandKind::MasterData, 6);
    rows.dataSet = QStringLiteral("FrSeriesData");
    // The cell text is the bare field in brackets, e.g. "[COFFd]", and the band's data set
    // FrSeriesData supplies it.
    const char* rowFields[] = {"SeriesName", "COFFd", "COFFs", "COFFmax", "COFFmin"};
    for (int c = 0; c < 5; ++c) {
        const QString field = QString::fromLatin1(rowFields[c]);
        ReportObject cell = label(QStringLiteral("FrSeriesData") + field, QRectF(columnX[c], 0, columnW[c], 6),
                                  QLatin1Char('[') + field + QLatin1Char(']'));
        if (c == 0)
            // The name in its curve's colour: the same ticked curve the row's values are of.
            cell.colorFor = [series](int record) {
                // record is the index among the ticked curves; an index without a curve gives an
                // invalid colour.
                const TLineSeriesEXT* curve = series ? series->getExtSeriesAct(record) : nullptr;
                return curve ? curve->Color() : QColor();
            };
        rows.add(cell);
    }

    // Four statistic lines of 6 starting at 2 end at 26 of the band's 28.
    ReportBand& summary = layout.addBand(QStringLiteral("Summary1"), ReportBandKind::Summary, 28);
    const char* statNames[] = {
        QT_TRANSLATE_NOOP("FrictionReports", "Min."), QT_TRANSLATE_NOOP("FrictionReports", "Max."),
        QT_TRANSLATE_NOOP("FrictionReports", "Mean"), QT_TRANSLATE_NOOP("FrictionReports", "Standard Deviation ")};
    const char* statFields[] = {"COFFd", "COFFs", "COFFmx", "COFFmn"};
    for (int r = 0; r < 4; ++r) {
        summary.add(translated(label(QStringLiteral("Stat%1").arg(r), QRectF(0, 2 + 6 * r, 60, 6),
                                     QString::fromUtf8(statNames[r]), reportFont(9, true))));
        for (int c = 0; c < 4; ++c) {
            const QString field = QString::fromLatin1(statFields[c]) + QString::number(r + 1);
            summary.add(label(QStringLiteral("FrStats") + field, QRectF(columnX[c + 1], 2 + 6 * r, columnW[c + 1], 6),
                              QStringLiteral("[FrStats.%1]").arg(field)));
        }
    }

    // The general information is read from the first curve only.
    layout.setDataSet(QStringLiteral("FrInfo"), {[series] { return firstCurve(series) ? 1 : 0; },
                                                 [series](const QString& field, int) -> QVariant {
                                                     const TLineSeriesEXT* c = firstCurve(series);
                                                     return c ? generalValue(*c, field) : QVariant();
                                                 }});
    // Row n: name and values of ticked curve n.
    layout.setDataSet(QStringLiteral("FrSeriesData"),
                      {[series] { return series ? series->ActiveSeriesCount() : 0; },
                       [series](const QString& field, int record) -> QVariant {
                           const TLineSeriesEXT* curve = series ? series->getExtSeriesAct(record) : nullptr;
                           if (!curve)
                               return QVariant();
                           if (field == QLatin1String("SeriesName"))
                               return curve->SeriesName();
                           // Coefficient fields are asked of the statistics with their key and the
                           // record number as text.
                           TSTats* stats = statsOf(series);
                           const QString key = statisticsKey(field);
                           if (!stats || key.isEmpty())
                               return QVariant();
                           return stats->EncodeStatsQRY(key, QString::number(record));
                       }});
    // There is always a single summary record; without a manager, every field answers empty.
    layout.setDataSet(QStringLiteral("FrStats"), {[] { return 1; }, [series](const QString& field, int) -> QVariant {
                                                      static const char* types[] = {"MIN", "MAX", "MEAN", "STDDEV"};
                                                      TSTats* stats = statsOf(series);
                                                      const QString key = statisticsKey(field);
                                                      // The last character picks the statistic: COFFs3
                                                      // gives key COFFs and 3, which is MEAN.
                                                      const int which = field.right(1).toInt();
                                                      // Digits outside 1 to 4 and fields without a key
                                                      // answer empty.
                                                      if (!stats || key.isEmpty() || which < 1 || which > 4)
                                                          return QVariant();
                                                      return stats->EncodeStatsQRY(
                                                          key, QString::fromLatin1(types[which - 1]));
                                                  }});
}
