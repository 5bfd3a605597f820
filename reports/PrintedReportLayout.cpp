/*
 * Builds the printed report layout in millimetres, band by band from page header to footer, with
 * widths taken from the page width less both margins. Captions are created with empty text and
 * filled at the end from a table matched by object name. Each filled caption is marked with a
 * translation context so it is translated when the report is prepared; a table name with no object
 * in the layout is skipped. The result header, data rows and summary share one six-cell grid, so
 * their columns line up.
 */
#include "reports/PrintedReportLayout.h"

#include "platform/report/ReportLayout.h"
#include "platform/report/ReportLayoutParts.h"

namespace {

// Six cells side by side: 28 mm each (the sixth 23 mm) from 31 mm.
void addCells(ReportBand& band, const QString& prefix, const QString& fieldPrefix, double top,
              double height, const QFont& font)
{
    // Cells 1 to 5 start at 31, 59, 87, 115 and 143 mm, and cell 6 at 171 mm.
    double x = 31.0;
    for (int c = 1; c <= 6; ++c) {
        const double w = c == 6 ? 23.0 : 28.0;
        // Names and fields are numbered 1 to 6: prefix SCol and field prefix SCol give objects
        // SCol1..SCol6 showing [SCol1]..[SCol6].
        ReportObject cell = reportLabel(prefix + QString::number(c), QRectF(x, top, w, height),
                                 QStringLiteral("[%1%2]").arg(fieldPrefix).arg(c), font,
                                 Qt::AlignCenter);
        cell.framed = true;
        band.add(cell);
        x += w;
    }
}

// The fixed captions of the report, by the name of their label object.
const struct {
    const char* name;
    const char* text;
} kCaptions[] = {
    {"ProjectLabel", QT_TRANSLATE_NOOP("PrintedReportLayout", "Project:")},
    {"LORDER", QT_TRANSLATE_NOOP("PrintedReportLayout", "Order No.: ")},
    {"LPART", QT_TRANSLATE_NOOP("PrintedReportLayout", "Part No.: ")},
    {"LCUSTOMER", QT_TRANSLATE_NOOP("PrintedReportLayout", "Customer: ")},
    {"LTESTER", QT_TRANSLATE_NOOP("PrintedReportLayout", "Tester: ")},
    {"LMETHOD", QT_TRANSLATE_NOOP("PrintedReportLayout", "Method:")},
    {"LDATE", QT_TRANSLATE_NOOP("PrintedReportLayout", "Execution date:")},
    {"ChartLabel", QT_TRANSLATE_NOOP("PrintedReportLayout", "Chart:")},
    {"SampleLabel", QT_TRANSLATE_NOOP("PrintedReportLayout", "Sample:")},
    {"LSLength", QT_TRANSLATE_NOOP("PrintedReportLayout", "Length:")},
    {"LSWidth", QT_TRANSLATE_NOOP("PrintedReportLayout", "Width:")},
    {"LSDiameter", QT_TRANSLATE_NOOP("PrintedReportLayout", "Diameter:")},
    {"LSMaterial", QT_TRANSLATE_NOOP("PrintedReportLayout", "Material:")},
    {"LSThickness", QT_TRANSLATE_NOOP("PrintedReportLayout", "Thickness:")},
    {"ResultsLabel", QT_TRANSLATE_NOOP("PrintedReportLayout", "Results:")},
    {"PageNumber", QT_TRANSLATE_NOOP("PrintedReportLayout", "Page: [Page#]")},
};

}  // namespace

void buildPrintedReportLayout(ReportLayout& layout)
{
    const double width = layout.pageSizeMm().width() - 2 * layout.marginMm();

    ReportBand& header = layout.addBand(QStringLiteral("PageHeader1"), ReportBandKind::PageHeader, 23);
    header.add(reportPicture(QStringLiteral("ULogo"), QRectF(0, 0, 28, 19), true));
    QFont titleFont = reportFont(14, false, true);
    titleFont.setUnderline(true);
    // The report number lies between the 28 mm logo and the date box, spanning 32 mm to width −
    // 32.
    header.add(reportLabel(QStringLiteral("REPORTNUMBER"), QRectF(32, 4, width - 64, 12),
                    QStringLiteral("[GeneralData.REPORTNUMBER]"), titleFont, Qt::AlignCenter));
    header.add(reportLabel(QStringLiteral("PageDate"), QRectF(width - 30, 4, 30, 8), QStringLiteral("[Date]"),
                    reportFont(9), Qt::AlignRight | Qt::AlignVCenter));
    // A 2 mm rule at 21 mm, inside the 23 mm header.
    header.add(reportRule(QStringLiteral("HeaderRule"), 21, width, 2));

    // 28 mm of texts and chart caption above the chart, the 115 mm chart, then 3 mm below it: 146
    // mm.
    ReportBand& title = layout.addBand(QStringLiteral("ReportTitle1"), ReportBandKind::ReportTitle,
                                       28 + 115 + 3);
    title.add(reportLabel(QStringLiteral("ProjectLabel"), QRectF(0, 0, 40, 6), QString(),
                   reportFont(10, true)));
    // Three rows 5 mm apart from 6 mm; each name gets caption L<name> and field
    // [GeneralData.<name>], so ORDER gives LORDER, which the caption table fills. The left pair
    // sits at 0 and 25 mm, the right pair at 100 and 128 mm, and the right field runs to the page
    // width.
    const char* left[] = {"ORDER", "PART", "CUSTOMER"};
    const char* right[] = {"TESTER", "METHOD", "DATE"};
    for (int i = 0; i < 3; ++i) {
        const double y = 6 + 5 * i;
        title.add(reportLabel(QStringLiteral("L") + QLatin1String(left[i]), QRectF(0, y, 25, 5), QString()));
        title.add(reportLabel(QString::fromLatin1(left[i]), QRectF(25, y, 70, 5),
                       QStringLiteral("[GeneralData.%1]").arg(QLatin1String(left[i]))));
        title.add(reportLabel(QStringLiteral("L") + QLatin1String(right[i]), QRectF(100, y, 28, 5), QString()));
        title.add(reportLabel(QString::fromLatin1(right[i]), QRectF(128, y, width - 128, 5),
                       QStringLiteral("[GeneralData.%1]").arg(QLatin1String(right[i]))));
    }
    title.add(reportLabel(QStringLiteral("ChartLabel"), QRectF(0, 22, 40, 6), QString(), reportFont(10, true)));
    title.add(reportPicture(QStringLiteral("ZPic"), QRectF(0, 28, width, 115), false));

    ReportBand& sample = layout.addBand(QStringLiteral("MasterData2"), ReportBandKind::MasterData, 24);
    sample.dataSet = QStringLiteral("ZSample");
    sample.add(reportLabel(QStringLiteral("SampleLabel"), QRectF(0, 1, 40, 6), QString(), reportFont(10, true)));
    sample.add(reportRule(QStringLiteral("SampleRule"), 7, width, 2));
    // Two rows of three pairs 63 mm apart; the null leaves the sixth slot empty. Each pair is
    // caption L<name> 20 mm wide, then field [<name>] 42 mm wide, so SLength gives LSLength at (0,
    // 9) and SLength at (20, 9).
    const char* sampleRows[][3] = {{"SLength", "SWidth", "SDiameter"}, {"SMaterial", "SThickness", nullptr}};
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 3; ++col) {
            if (!sampleRows[row][col])
                continue;
            const double x = 63.0 * col, y = 9 + 6 * row;
            sample.add(reportLabel(QStringLiteral("L") + QLatin1String(sampleRows[row][col]), QRectF(x, y, 20, 5),
                                   QString()));
            sample.add(reportLabel(QString::fromLatin1(sampleRows[row][col]), QRectF(x + 20, y, 42, 5),
                            QStringLiteral("[%1]").arg(QLatin1String(sampleRows[row][col]))));
        }

    ReportBand& columns = layout.addBand(QStringLiteral("Header1"), ReportBandKind::Header, 16);
    columns.headerOf = QStringLiteral("MasterData1");
    columns.stretch = true;
    columns.add(reportLabel(QStringLiteral("ResultsLabel"), QRectF(0, 1, 30, 6), QString(),
                     reportFont(10, true)));
    columns.add(reportRule(QStringLiteral("ResultsRule"), 7, width, 0.5));
    // Header cells are named Col1..Col6 and read SheetTitles.Col1..Col6.
    addCells(columns, QStringLiteral("Col"), QStringLiteral("SheetTitles.Col"), 9, 7, reportFont(8, true));

    ReportBand& rows = layout.addBand(QStringLiteral("MasterData1"), ReportBandKind::MasterData, 6);
    rows.dataSet = QStringLiteral("SSeriesData");
    rows.stretch = true;
    // Data cells are named SCol1..SCol6 and read the same fields of SSeriesData.
    addCells(rows, QStringLiteral("SCol"), QStringLiteral("SCol"), 0, 6, reportFont(8));

    ReportBand& summary = layout.addBand(QStringLiteral("MasterData3"), ReportBandKind::MasterData, 6);
    summary.dataSet = QStringLiteral("ZSummary");
    summary.stretch = true;
    // Summary cells are named ZCol1..ZCol6 but read fields Col1..Col6 of ZSummary.
    addCells(summary, QStringLiteral("ZCol"), QStringLiteral("Col"), 0, 6, reportFont(8));
    // object finds the cell addCells has just made; the first summary cell gets a font with both
    // reportFont flags set, unlike its five neighbours.
    summary.object(QStringLiteral("ZCol1"))->font = reportFont(8, true, true);

    ReportBand& footer = layout.addBand(QStringLiteral("PageFooter1"), ReportBandKind::PageFooter, 8);
    footer.add(reportRule(QStringLiteral("FooterRule"), 1, width, 0.5));
    footer.add(reportLabel(QStringLiteral("PageNumber"), QRectF(width - 40, 2, 40, 5),
                    QString(), reportFont(8), Qt::AlignRight | Qt::AlignVCenter));
    // The captions print in the language of the moment the report is prepared in.
    for (const auto& caption : kCaptions)
        if (ReportObject* label = layout.object(QLatin1String(caption.name))) {
            label->text = QString::fromUtf8(caption.text);
            label->translationContext = "PrintedReportLayout";
        }
}
