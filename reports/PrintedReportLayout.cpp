#include "reports/PrintedReportLayout.h"

#include "platform/report/ReportLayout.h"
#include "reports/ReportLayoutParts.h"

namespace {

// Six cells side by side: 28 mm each (the sixth 23 mm) from 31 mm.
void addCells(ReportBand& band, const QString& prefix, const QString& fieldPrefix, double top,
              double height, const QFont& font)
{
    double x = 31.0;
    for (int c = 1; c <= 6; ++c) {
        const double w = c == 6 ? 23.0 : 28.0;
        ReportObject cell = reportLabel(prefix + QString::number(c), QRectF(x, top, w, height),
                                 QStringLiteral("[%1%2]").arg(fieldPrefix).arg(c), font,
                                 Qt::AlignCenter);
        cell.framed = true;
        band.add(cell);
        x += w;
    }
}

}  // namespace

void buildPrintedReportLayout(ReportLayout& layout)
{
    const double width = layout.pageSizeMm().width() - 2 * layout.marginMm();

    ReportBand& header = layout.addBand(QStringLiteral("PageHeader1"), ReportBandKind::PageHeader, 23);
    header.add(reportPicture(QStringLiteral("ULogo"), QRectF(0, 0, 28, 19), true));
    QFont titleFont = reportFont(14, false, true);
    titleFont.setUnderline(true);
    header.add(reportLabel(QStringLiteral("REPORTNUMBER"), QRectF(32, 4, width - 64, 12),
                    QStringLiteral("[GeneralData.REPORTNUMBER]"), titleFont, Qt::AlignCenter));
    header.add(reportLabel(QStringLiteral("PageDate"), QRectF(width - 30, 4, 30, 8), QStringLiteral("[Date]"),
                    reportFont(9), Qt::AlignRight | Qt::AlignVCenter));
    header.add(reportRule(QStringLiteral("HeaderRule"), 21, width, 2));

    ReportBand& title = layout.addBand(QStringLiteral("ReportTitle1"), ReportBandKind::ReportTitle,
                                       28 + 115 + 3);
    title.add(reportLabel(QStringLiteral("ProjectLabel"), QRectF(0, 0, 40, 6), QStringLiteral("Project:"),
                   reportFont(10, true)));
    const char* left[][2] = {{"Order No.: ", "ORDER"}, {"Part No.: ", "PART"}, {"Customer: ", "CUSTOMER"}};
    const char* right[][2] = {{"Tester: ", "TESTER"}, {"Method:", "METHOD"}, {"Execution date:", "DATE"}};
    for (int i = 0; i < 3; ++i) {
        const double y = 6 + 5 * i;
        title.add(reportLabel(QStringLiteral("L") + QLatin1String(left[i][1]), QRectF(0, y, 25, 5),
                       QString::fromLatin1(left[i][0])));
        title.add(reportLabel(QString::fromLatin1(left[i][1]), QRectF(25, y, 70, 5),
                       QStringLiteral("[GeneralData.%1]").arg(QLatin1String(left[i][1]))));
        title.add(reportLabel(QStringLiteral("L") + QLatin1String(right[i][1]), QRectF(100, y, 28, 5),
                       QString::fromLatin1(right[i][0])));
        title.add(reportLabel(QString::fromLatin1(right[i][1]), QRectF(128, y, width - 128, 5),
                       QStringLiteral("[GeneralData.%1]").arg(QLatin1String(right[i][1]))));
    }
    title.add(reportLabel(QStringLiteral("ChartLabel"), QRectF(0, 22, 40, 6), QStringLiteral("Chart:"),
                   reportFont(10, true)));
    title.add(reportPicture(QStringLiteral("ZPic"), QRectF(0, 28, width, 115), false));

    ReportBand& sample = layout.addBand(QStringLiteral("MasterData2"), ReportBandKind::MasterData, 24);
    sample.dataSet = QStringLiteral("ZSample");
    sample.add(reportLabel(QStringLiteral("SampleLabel"), QRectF(0, 1, 40, 6), QStringLiteral("Sample:"),
                    reportFont(10, true)));
    sample.add(reportRule(QStringLiteral("SampleRule"), 7, width, 2));
    const char* sampleRows[][3][2] = {
        {{"Length:", "SLength"}, {"Width:", "SWidth"}, {"Diameter:", "SDiameter"}},
        {{"Material:", "SMaterial"}, {"Thickness:", "SThickness"}, {nullptr, nullptr}}};
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 3; ++col) {
            if (!sampleRows[row][col][0])
                continue;
            const double x = 63.0 * col, y = 9 + 6 * row;
            sample.add(reportLabel(QStringLiteral("L") + QLatin1String(sampleRows[row][col][1]),
                            QRectF(x, y, 20, 5), QString::fromLatin1(sampleRows[row][col][0])));
            sample.add(reportLabel(QString::fromLatin1(sampleRows[row][col][1]), QRectF(x + 20, y, 42, 5),
                            QStringLiteral("[%1]").arg(QLatin1String(sampleRows[row][col][1]))));
        }

    ReportBand& columns = layout.addBand(QStringLiteral("Header1"), ReportBandKind::Header, 16);
    columns.headerOf = QStringLiteral("MasterData1");
    columns.stretch = true;
    columns.add(reportLabel(QStringLiteral("ResultsLabel"), QRectF(0, 1, 30, 6), QStringLiteral("Results:"),
                     reportFont(10, true)));
    columns.add(reportRule(QStringLiteral("ResultsRule"), 7, width, 0.5));
    addCells(columns, QStringLiteral("Col"), QStringLiteral("SheetTitles.Col"), 9, 7, reportFont(8, true));

    ReportBand& rows = layout.addBand(QStringLiteral("MasterData1"), ReportBandKind::MasterData, 6);
    rows.dataSet = QStringLiteral("SSeriesData");
    rows.stretch = true;
    addCells(rows, QStringLiteral("SCol"), QStringLiteral("SCol"), 0, 6, reportFont(8));

    ReportBand& summary = layout.addBand(QStringLiteral("MasterData3"), ReportBandKind::MasterData, 6);
    summary.dataSet = QStringLiteral("ZSummary");
    summary.stretch = true;
    addCells(summary, QStringLiteral("ZCol"), QStringLiteral("Col"), 0, 6, reportFont(8));
    summary.object(QStringLiteral("ZCol1"))->font = reportFont(8, true, true);

    ReportBand& footer = layout.addBand(QStringLiteral("PageFooter1"), ReportBandKind::PageFooter, 8);
    footer.add(reportRule(QStringLiteral("FooterRule"), 1, width, 0.5));
    footer.add(reportLabel(QStringLiteral("PageNumber"), QRectF(width - 40, 2, 40, 5),
                    QStringLiteral("Page: [Page#]"), reportFont(8), Qt::AlignRight | Qt::AlignVCenter));
}
