/*
 * Writes the curves of a series manager into an XLSX workbook, one sheet per curve, each with a
 * header block and one row per test point. ChartAxes::Of takes the chart's axis captions and the
 * curves' inversion; the Axes and Now hooks give write these values and the time stamp, and can be
 * replaced. write answers the text from ExportFailedMessage or from CommitExport.
 */
#include "reports/CurvesXlsxExport.h"

#include "model/TInfoCenter.h"
#include "model/TLineSeriesEXT.h"
#include "model/TSample.h"
#include "model/TSeriesManagerExt.h"
#include "platform/ChartView.h"
#include "platform/XlsxSheetNames.h"
#include "platform/XlsxWorkbook.h"

#include <QCoreApplication>


ChartAxes ChartAxes::Of(const TSeriesManagerExt& series)
{
    ChartAxes axes;
    // Without a chart, both captions stay as ChartAxes starts them.
    if (const ChartView* chart = series.Chart()) {
        axes.Bottom = chart->bottomAxisTitle();
        axes.Left = chart->leftAxisTitle();
    }
    // The chart keeps no inversion of its own: the curves are drawn with it.
    for (int i = 0; i < series.SeriesCount(); ++i) {
        // The first curve that is active and has drawn points decides; with none, the inversion
        // flags keep their initial values.
        const TLineSeriesEXT* curve = series.getExtSeries(i);
        if (curve->Active() && curve->DrawnCount() > 0) {
            axes.XInverted = curve->IsXinv();
            axes.YInverted = curve->IsYinv();
            break;
        }
    }
    return axes;
}

CurvesXlsxExport::CurvesXlsxExport(const TSeriesManagerExt& series)
    : Axes([&series] { return ChartAxes::Of(series); }),
      Now([] { return QDateTime::currentDateTime(); }), FSeries(series)
{
}

QString CurvesXlsxExport::name() const
{
    return QCoreApplication::translate("CurvesXlsxExport", "Curves to Excel");
}

QString CurvesXlsxExport::fileFilter() const
{
    return QCoreApplication::translate("CurvesXlsxExport", "MS Excel files (*.xlsx)");
}

QString CurvesXlsxExport::write(const QString& path)
{
    for (int c = 0; c < FSeries.SeriesCount(); ++c) {
        const TLineSeriesEXT* curve = FSeries.getExtSeries(c);
        // Checked for every curve before the workbook is made, so one oversized curve fails the
        // whole export.
        if (curve->PointsCount() > MaxPoints)
            return ExportFailedMessage(
                path, QCoreApplication::translate("CurvesXlsxExport",
                                                  "the curve \"%1\" has %2 points, a sheet holds %3")
                          .arg(curve->SeriesName())
                          .arg(curve->PointsCount())
                          .arg(MaxPoints));
    }

    XlsxWorkbook book(path, true);
    // With no curves, the book still gets one sheet, unnamed here, saying that the chart is empty.
    if (FSeries.SeriesCount() == 0) {
        XlsxWorkbook::Sheet sheet = book.addSheet(QString());
        book.writeText(sheet, 0, 0, QStringLiteral("Chart is empty"));
        return CommitExport(book, path);
    }

    const ChartAxes axes = Axes ? Axes() : ChartAxes{};
    const QDateTime now = Now ? Now() : QDateTime::currentDateTime();
    XlsxWorkbook::Format dateFormat = book.numberFormat("yyyy-mm-dd hh:mm:ss");
    XlsxWorkbook::Format timeFormat = book.numberFormat("0.000");
    XlsxSheetNames names;
    static const char* const headings[] = {"Index", "Pos.", "Force", "Time.", "Extensiometer"};

    // Stops at the first failure of the book or of adding a sheet; CommitExport then receives the
    // book as it stands.
    for (int c = 0; c < FSeries.SeriesCount() && book.ok(); ++c) {
        const TLineSeriesEXT& curve = *FSeries.getExtSeries(c);
        XlsxWorkbook::Sheet sheet = book.addSheet(names.take(curve.SeriesName()));
        if (!sheet)
            break;
        const int n = curve.PointsCount();
        // Layout: row 0 holds the name, the sample length Lo and the export time; row 1 the point
        // count; row 2 the headings, with columns F and G headed by the axis captions; point i
        // goes to row i + 3.
        book.writeText(sheet, 0, 0, QStringLiteral("Curve Name"));
        book.writeText(sheet, 0, 1, curve.SeriesName());
        book.writeText(sheet, 0, 3, QStringLiteral("Lo"));
        book.writeNumber(sheet, 0, 4, curve.InfoCenter()->Sample()->Length());
        book.writeText(sheet, 0, 5, QStringLiteral("Date/Time"));
        book.writeDateTime(sheet, 0, 6, now, dateFormat);
        book.writeText(sheet, 1, 0, QStringLiteral("Points Count:"));
        book.writeNumber(sheet, 1, 1, n);
        for (int k = 0; k < 5; ++k)
            book.writeText(sheet, 2, k, QString::fromLatin1(headings[k]));
        book.writeText(sheet, 2, 5, axes.Bottom);
        book.writeText(sheet, 2, 6, axes.Left);
        // An empty curve keeps only its header rows.
        if (n == 0)
            continue;

        const PointStore& points = curve.TestPoints();
        // Times are written relative to the first point, so 12.5 s and 12.6 s appear as 0.000 and
        // 0.100.
        const double t0 = points[0].Time;
        auto row = [&](int i) {
            const TTestPoint& p = points[i];
            book.writeNumber(sheet, i + 3, 0, i);
            book.writeNumber(sheet, i + 3, 1, p.Position);
            book.writeNumber(sheet, i + 3, 2, p.Force);
            book.writeNumber(sheet, i + 3, 3, p.Time - t0, timeFormat);
            book.writeNumber(sheet, i + 3, 4, p.Extens);
        };
        // Columns F and G come from the points for the chart's captions, so a hidden curve,
        // whose last drawing is stale, shows what it would show when ticked.
        const bool drawn = curve.ComputeDrawnValues(
            axes.Bottom, axes.Left, axes.XInverted, axes.YInverted,
            [&](int first, std::span<const double> x, std::span<const double> y) {
                for (std::size_t k = 0; k < x.size(); ++k) {
                    // first is the index of x[0], so each drawn value lands on the row of its own
                    // point.
                    const int i = first + int(k);
                    row(i);
                    book.writeNumber(sheet, i + 3, 5, x[k]);
                    book.writeNumber(sheet, i + 3, 6, y[k]);
                }
            });
        // A caption whose unit is unknown has no values: those columns stay empty.
        if (!drawn)
            for (int i = 0; i < n; ++i)
                row(i);
    }
    return CommitExport(book, path);
}
