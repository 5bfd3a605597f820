/*
 * Builds the band layout of the TAPPI report and the fallback logo picture. buildLayout adds five
 * bands in order (page header, report title, the results table's header, the results rows, page
 * footer), all measured in millimetres from the printable width. Text fields are bracketed
 * placeholders such as "[ZSample.Tester]" or "[TEA]" that the report fills from its data sets.
 * Captions carry the translation context so that they print in the user's language. defaultLogo
 * paints the neutral mark with QPainter.
 */
#include "testtypes/tappi/TappiReportLayout.h"

#include "app/WindowReport.h"
#include "platform/report/ReportLayout.h"
#include "platform/report/ReportLayoutParts.h"

#include <QPainter>
#include <QPainterPath>

namespace TappiReport {

namespace {

// Every text object is 9 pt, bold only on request, and left and vertically centred unless an
// alignment is passed.
ReportObject text(const QString& name, const QRectF& rect, const QString& content, bool bold = false,
                  Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    ReportObject o = reportText(name, rect, content);
    o.font = reportFont(9, bold);
    o.alignment = align;
    return o;
}

// A caption the report prints in the user's language.
ReportObject caption(const QString& name, const QRectF& rect, const char* source, bool bold = false)
{
    ReportObject o = text(name, rect, QString::fromUtf8(source), bold);
    // Must match the context of the QT_TRANSLATE_NOOP marks below, or the translated caption is
    // not found.
    o.translationContext = "TappiReport";
    return o;
}

// The results columns: name, then the three numbers.
constexpr double kColumnX[] = {0, 60, 100, 145};
// Each column starts where the previous one ends (0+60=60, 60+40=100, 100+45=145), and 145+45=190
// fills the printable width.
constexpr double kColumnW[] = {60, 40, 45, 45};

}  // namespace

void buildLayout(ReportLayout& layout)
{
    layout.setPageSizeMm(QSizeF(210, 297));
    layout.setMarginMm(10);
    // 210 − 2 × 10 = 190 mm, the basis of every right-aligned and full-width object.
    const double width = layout.pageSizeMm().width() - 2 * layout.marginMm();
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;

    ReportBand& header = layout.addBand(QStringLiteral("PageHeader1"), ReportBandKind::PageHeader, 25);
    // 107 x 82 pixels at 96 dpi.
    header.add(reportPicture(WindowReport::kLogoPicture, QRectF(0, 0, 28.3, 21.7), true));
    header.add(text(QStringLiteral("PageDate"), QRectF(width - 40, 0, 40, 6), QStringLiteral("[Date]"), true, right));
    header.add(text(QStringLiteral("PageTime"), QRectF(width - 40, 6, 40, 6), QStringLiteral("[Time]"), true, right));

    // The chart across the page in its own proportions.
    const double chartHeight = width * kChartSize.height() / kChartSize.width();
    // The chart height is 190 × 480 / 750 = 121.6 mm, placed at y 20. The sample block therefore
    // starts at 22 + 121.6 + 4 = 147.6 mm, and the band's extra 22 mm covers the caption and the
    // two size rows (up to sampleTop + 19).
    const double sampleTop = 22 + chartHeight + 4;
    ReportBand& title = layout.addBand(QStringLiteral("ReportTitle1"), ReportBandKind::ReportTitle, sampleTop + 22);
    // Each pair holds a translatable caption and a field of the sample data set. The loop places
    // them in rows at y 0, 6 and 12, with the caption "L"+field on the left.
    const char* project[][2] = {{QT_TRANSLATE_NOOP("TappiReport", "Method:"), "Method"},
                                {QT_TRANSLATE_NOOP("TappiReport", "Tester:"), "Tester"},
                                {QT_TRANSLATE_NOOP("TappiReport", "Customer:"), "Customer"}};
    for (int i = 0; i < 3; ++i) {
        const QString field = QString::fromLatin1(project[i][1]);
        title.add(caption(QStringLiteral("L") + field, QRectF(0, 6.0 * i, 25, 6), project[i][0]));
        title.add(text(field, QRectF(25, 6.0 * i, width - 25, 6), QStringLiteral("[%1.%2]").arg(kSampleData, field)));
    }
    title.add(reportPicture(kChartPicture, QRectF(0, 20, width, chartHeight), false));
    title.add(caption(QStringLiteral("SampleDescription"), QRectF(0, sampleTop, 80, 6),
                      QT_TRANSLATE_NOOP("TappiReport", "Sample description"), true));
    const char* sizes[][2] = {{QT_TRANSLATE_NOOP("TappiReport", "Width |mm|"), "SWidth"},
                              {QT_TRANSLATE_NOOP("TappiReport", "Length |mm|"), "SLength"}};
    for (int i = 0; i < 2; ++i) {
        const QString field = QString::fromLatin1(sizes[i][1]);
        const double y = sampleTop + 7 + 6.0 * i;
        title.add(caption(QStringLiteral("L") + field, QRectF(0, y, 30, 6), sizes[i][0]));
        title.add(text(field, QRectF(30, y, 40, 6), QStringLiteral("[%1.%2]").arg(kSampleData, field)));
    }

    const QString results = QStringLiteral("TappiResults");
    // Tied by name to the results band so that the column titles belong to the table; 15 mm fits
    // the "Results" caption (7 mm) and the titles at y 8 to 14.
    ReportBand& columns = layout.addBand(QStringLiteral("Header1"), ReportBandKind::Header, 15);
    columns.headerOf = results;
    columns.add(caption(QStringLiteral("ResultsTitle"), QRectF(0, 0, 80, 7),
                        QT_TRANSLATE_NOOP("TappiReport", "Results"), true));
    // Only "Name" is marked for translation; the other titles are symbols with units and stay
    // literal.
    const QString titles[] = {QStringLiteral(QT_TRANSLATE_NOOP("TappiReport", "Name")), QStringLiteral("A, |J|"),
                              QStringLiteral("TEA, |J/m²|"), QStringLiteral("St, |kN/m|")};
    const QString fields[] = {QStringLiteral("NAME"), QStringLiteral("A"), QStringLiteral("TEA"), QStringLiteral("ST")};
    // One 6 mm row per record of the results data set, with cells "[NAME]", "[A]", "[TEA]" and
    // "[ST]".
    ReportBand& rows = layout.addBand(results, ReportBandKind::MasterData, 6);
    rows.dataSet = kResultsData;
    for (int c = 0; c < 4; ++c) {
        ReportObject columnTitle = text(QStringLiteral("Title") + fields[c], QRectF(kColumnX[c], 8, kColumnW[c], 6),
                                        titles[c], true);
        // The name column's title is a word; the others are symbols and units.
        if (c == 0)
            columnTitle.translationContext = "TappiReport";
        columns.add(columnTitle);
        ReportObject cell = text(QStringLiteral("Cell") + fields[c], QRectF(kColumnX[c], 0, kColumnW[c], 6),
                                 QLatin1Char('[') + fields[c] + QLatin1Char(']'));
        // The three numeric columns print with two decimals; the name column is printed as it
        // comes.
        if (c > 0)
            cell.format = QStringLiteral("%2.2f");
        rows.add(cell);
    }

    ReportBand& footer = layout.addBand(QStringLiteral("PageFooter1"), ReportBandKind::PageFooter, 8);
    // The page number is right-aligned in the last 30 mm of the line, at x 160 to 190.
    footer.add(
        text(QStringLiteral("PageNumber"), QRectF(width - 30, 1, 30, 6), QStringLiteral("[Page#]"), false, right));
}

QImage defaultLogo()
{
    // 107 × 82 pixels at 96 dpi give 107/96 × 25.4 ≈ 28.3 mm by 82/96 × 25.4 ≈ 21.7 mm, the logo's
    // rectangle in the header.
    QImage logo(107, 82, QImage::Format_ARGB32);
    // A new QImage holds uninitialised pixels, so it is filled before anything is drawn.
    logo.fill(Qt::white);
    QPainter p(&logo);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(120, 120, 120), 2));
    p.drawRoundedRect(QRectF(3, 3, 101, 76), 8, 8);
    // A rising curve over two axes: a test, in no one's colours.
    p.setPen(QPen(QColor(90, 90, 90), 2));
    p.drawLine(QPointF(18, 64), QPointF(90, 64));
    p.drawLine(QPointF(18, 64), QPointF(18, 16));
    QPainterPath curve(QPointF(18, 64));
    curve.cubicTo(QPointF(34, 30), QPointF(58, 20), QPointF(86, 22));
    p.setPen(QPen(QColor(60, 110, 160), 3));
    p.drawPath(curve);
    // Painting is ended before the image is returned.
    p.end();
    return logo;
}

}  // namespace TappiReport
