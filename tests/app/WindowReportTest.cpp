// A test window's own printed report through WindowReport: a small stored layout with the
// logo option, the main chart's picture, a title and a data set, prepared without a display,
// read back from its page model and from its PDF, and handed to the preview.
#include "app/TSoftwareOptions.h"
#include "app/TestTypeTable.h"
#include "app/WindowReport.h"
#include "model/TLineSeriesEXT.h"
#include "model/TSeriesManagerExt.h"
#include "platform/widgets/PlotChartView.h"
#include "platform/widgets/ReportPreview.h"

#include "support/PdfText.h"
#include "support/PreviewCloser.h"
#include "support/ScopedLocale.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrintPreviewDialog>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Every prepare uses this fixed time, so the [Date] field and the expected title can be computed
// in advance.
const QDateTime kNow(QDate(2024, 9, 3), QTime(14, 25));

QImage filled(const QSize& size, const QColor& colour)
{
    // A single-colour image lets a test check the colour from any one pixel.
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// A window's report: logo and title in the page header, the chart below, one row per cycle.
struct WindowReportBench {
    QTemporaryDir folder;
    // The options are stored in a file inside the temporary folder, so each bench starts with no
    // logo option set.
    TSoftwareOptions options{QDir(folder.path()).filePath(QStringLiteral("options"))};
    PlotChartView chart;
    // The series manager is bound to the chart, so the redraw below draws the curve on it and the
    // chart picture can show the curve's colour.
    TSeriesManagerExt series{&chart};
    std::unique_ptr<WindowReport> report;
    QStringList cycleNames{QStringLiteral("Cycle one"), QStringLiteral("Cycle two"),
                           QStringLiteral("Cycle three")};
    std::vector<double> forces{1234.5678, 0.004, -12.3456};
    // The layout's own logo, shown until a logo file is read.
    const QImage ownLogo = filled(QSize(30, 30), Qt::green);

    WindowReportBench()
    {
        auto curve = std::make_unique<TLineSeriesEXT>(nullptr, 0);
        curve->setSeriesName(QStringLiteral("Hysteresis 1"));
        // Fifty evenly spaced points give the chart a line long enough to leave pixels in the
        // curve's colour.
        for (int i = 0; i < 50; ++i)
            curve->Add_FPT(20.0 * i, 0.05 * i, 0.1 * i, 0, 0);
        series.AddSeries(std::move(curve), false);
        // As the window's chart refresh draws it.
        series.getExtSeries(0)->RedrawXY(QStringLiteral("Position [mm]"), QStringLiteral("Force [N]"), false,
                                         false);

        // Only the series and the options are supplied. The report needs nothing more to prepare.
        TestWindowServices services;
        services.Series = &series;
        services.Options = &options;
        report = std::make_unique<WindowReport>(services);
        ReportLayout& layout = report->layout();
        // The layout's own logo image, green and 30×30, is what every case without a readable logo
        // file must get back.
        layout.setPicture(WindowReport::kLogoPicture, ownLogo);
        // The 30-high page header holds the logo and the title. The [Date] field in the title is
        // filled from the time passed to prepare.
        ReportBand& header = layout.addBand(QStringLiteral("PageHeader1"), ReportBandKind::PageHeader, 30);
        header.add(reportPicture(WindowReport::kLogoPicture, QRectF(0, 0, 40, 25)));
        header.add(reportText(QStringLiteral("Title"), QRectF(50, 0, 140, 10),
                              QStringLiteral("Hysteresis report of [Date]")));
        // This band holds the picture named ZPic. It stays empty in the layout and is drawn from
        // the chart each time the report is prepared.
        layout.addBand(QStringLiteral("ChartBand"), ReportBandKind::ReportTitle, 125)
            .add(reportPicture(QStringLiteral("ZPic"), QRectF(0, 0, 190, 120)));
        // A master-data band repeats once for each row of its data set, here the three cycles.
        ReportBand& rows = layout.addBand(QStringLiteral("CycleRows"), ReportBandKind::MasterData, 8);
        rows.dataSet = QStringLiteral("Cycles");
        rows.add(reportText(QStringLiteral("CycleName"), QRectF(0, 0, 60, 8), QStringLiteral("[Name]")));
        rows.add(reportText(QStringLiteral("CycleForce"), QRectF(60, 0, 40, 8), QStringLiteral("[Force] N"),
                            QStringLiteral("%8.2f")));
        // The data set is a row-count function plus a lookup by field name and row. Field names it
        // does not know return a null QVariant.
        layout.setDataSet(QStringLiteral("Cycles"),
                          {[this] { return int(cycleNames.size()); },
                           [this](const QString& field, int r) -> QVariant {
                               if (field == QLatin1String("Name"))
                                   return cycleNames.at(r);
                               if (field == QLatin1String("Force"))
                                   return forces.at(std::size_t(r));
                               return QVariant();
                           }});
        // ZPic is rendered from the chart at 750×480 pixels when the report is prepared.
        report->setChartPicture(QStringLiteral("ZPic"), QSize(750, 480));
    }
    ~WindowReportBench() { series.DeleteAll(); }

    QString writeLogo(const QString& name, const QImage& image) const
    {
        const QString path = folder.filePath(name);
        // A failed save returns an empty path, which the tests check with ASSERT_FALSE(isEmpty()).
        return image.save(path, "PNG") ? path : QString();
    }
    QImage logoOf(const ReportDocument& doc) const
    {
        const auto items = doc.itemsOf(WindowReport::kLogoPicture);
        // Exactly one logo item must exist. Any other count gives a null image, so the comparisons
        // that follow fail.
        return items.size() == 1 ? items.front()->image : QImage();
    }
};

// Whether the picture holds a pixel near the colour (the curve's line is smoothed).
bool holdsColour(const QImage& image, const QColor& colour)
{
    // Every pixel is checked. A summed channel difference under 30 counts as a match, because
    // smoothing blends the line's edge pixels with the background.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green())
                    + std::abs(c.blue() - colour.blue())
                < 30)
                return true;
        }
    return false;
}

}  // namespace

TEST(WindowReport, PreparedWithoutADisplayItHoldsTextsLogoChartAndRowsAndSoDoesItsPdf)
{
    // The C locale fixes how the numbers and the short date are formatted, both in the report and
    // in the expected strings.
    ScopedLocale c(QLocale::c());
    WindowReportBench b;
    const QString logo = b.writeLogo(QStringLiteral("logo.png"), filled(QSize(64, 32), Qt::red));
    ASSERT_FALSE(logo.isEmpty());
    b.options.setUserLogoPath(logo);

    ReportDocument doc;
    ASSERT_TRUE(b.report->prepare(doc, kNow));
    ASSERT_EQ(doc.pageCount(), 1);

    // The expected date is built with the same default locale the guard above has just set.
    const QString date = QLocale().toString(kNow.date(), QLocale::ShortFormat);
    EXPECT_EQ(doc.textsOf(QStringLiteral("Title")), QStringList{QStringLiteral("Hysteresis report of ") + date});
    EXPECT_EQ(doc.textsOf(QStringLiteral("CycleName")), b.cycleNames);
    EXPECT_EQ(doc.textsOf(QStringLiteral("CycleForce")),
              (QStringList{QStringLiteral(" 1234.57 N"), QStringLiteral("    0.00 N"),
                           QStringLiteral("  -12.35 N")}));

    const QImage logoPicture = b.logoOf(doc);
    // A readable logo file replaces the layout's own picture at the file's own size, 64×32, and
    // keeps its red.
    EXPECT_EQ(logoPicture.size(), QSize(64, 32));
    EXPECT_EQ(logoPicture.pixelColor(10, 10), QColor(Qt::red));

    const auto chartItems = doc.itemsOf(QStringLiteral("ZPic"));
    ASSERT_EQ(chartItems.size(), 1u);
    EXPECT_EQ(chartItems.front()->image.size(), QSize(750, 480));
    EXPECT_TRUE(holdsColour(chartItems.front()->image, b.series.getExtSeries(0)->Color()));
    // Drawn anew at each preparing, not kept in the layout.
    EXPECT_TRUE(b.report->layout().picture(QStringLiteral("ZPic")).isNull());

    // The document is written to a PDF and its text extracted, so the values are checked in the
    // printed output too.
    const QString text = reportPdfText(doc, b.folder.filePath(QStringLiteral("window.pdf")));
    for (const QString& s : {QStringLiteral("Hysteresis report of"), QStringLiteral("Cycle three"),
                             QStringLiteral("1234.57 N"), QStringLiteral("-12.35 N")})
        EXPECT_TRUE(text.contains(s)) << s.toStdString() << " missing from\n" << text.toStdString();
}

TEST(WindowReport, TheLogoOptionFillsULogoOrTheLayoutKeepsThePictureItHolds)
{
    struct Case {
        const char* name;
        std::function<QString(WindowReportBench&)> logoOption;
        QSize expected;  // empty: the layout's own picture
    };
    // Each case except the last gives a logo option that cannot be read as a picture, so the
    // layout's own image must stay.
    const Case cases[] = {
        {"no logo option", [](WindowReportBench&) { return QString(); }, QSize()},
        {"a missing file",
         [](WindowReportBench& b) { return b.folder.filePath(QStringLiteral("missing.png")); }, QSize()},
        {"a folder", [](WindowReportBench& b) { return b.folder.path(); }, QSize()},
        {"a file that is no picture",
         [](WindowReportBench& b) {
             const QString path = b.folder.filePath(QStringLiteral("broken.png"));
             // The file holds bytes that do not form a readable picture.
             QFile f(path);
             if (f.open(QIODevice::WriteOnly))
                 f.write("\x89PNG\r\n\x1a\nbroken");
             return path;
         },
         QSize()},
        {"a picture larger than the largest logo is read scaled down",
         [](WindowReportBench& b) {
             // A 2400×600 image is scaled by 2000/2400 to 2000×500, keeping its 4:1 ratio.
             return b.writeLogo(QStringLiteral("wide.png"), filled(QSize(2400, 600), Qt::blue));
         },
         QSize(2000, 500)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh bench for each case, so a logo read in an earlier case cannot carry over.
        WindowReportBench b;
        b.options.setUserLogoPath(c.logoOption(b));
        ReportDocument doc;
        ASSERT_TRUE(b.report->prepare(doc, kNow));
        if (c.expected.isEmpty())
            EXPECT_EQ(b.logoOf(doc), b.ownLogo);
        else
            EXPECT_EQ(b.logoOf(doc).size(), c.expected);
    }

    // A logo read once stays when its file is gone later.
    WindowReportBench b;
    b.options.setUserLogoPath(b.writeLogo(QStringLiteral("logo.png"), filled(QSize(64, 32), Qt::red)));
    ReportDocument first;
    ASSERT_TRUE(b.report->prepare(first, kNow));
    // The file is removed after the first prepare. The second prepare must still show the 64×32
    // logo read before.
    ASSERT_TRUE(QFile::remove(b.options.UserLogoPath()));
    ReportDocument second;
    ASSERT_TRUE(b.report->prepare(second, kNow));
    EXPECT_EQ(b.logoOf(second).size(), QSize(64, 32));
}

TEST(WindowReport, ThePreviewHookReceivesThePreparedReportAndNothingWithoutAChart)
{
    WindowReportBench b;
    std::vector<ReportDocument> shown;
    // The ShowPreview hook replaces the platform preview, and each document it receives is stored
    // for the checks below.
    b.report->ShowPreview = [&shown](const ReportDocument& doc) { shown.push_back(doc); };
    ASSERT_TRUE(b.report->print(kNow));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].textsOf(QStringLiteral("CycleName")), b.cycleNames);
    EXPECT_EQ(shown[0].itemsOf(QStringLiteral("ZPic")).size(), 1u);
    // No print preview window may be created while the hook is set.
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<QPrintPreviewDialog*>(w)) << "a preview window was made";

    // A report with a chart picture and no chart to draw it is not prepared.
    TSeriesManagerExt noChart;
    // This series manager has no chart and the services are empty, so the ZPic picture below has
    // nothing to draw.
    WindowReport withoutChart(&noChart, {});
    withoutChart.setChartPicture(QStringLiteral("ZPic"), QSize(750, 480));
    bool called = false;
    withoutChart.ShowPreview = [&called](const ReportDocument&) { called = true; };
    ReportDocument untouched;
    // The page size is set to 1×1 as a marker that shows a failed prepare leaves the document
    // untouched.
    untouched.pageSizeMm = QSizeF(1, 1);
    EXPECT_FALSE(withoutChart.prepare(untouched, kNow));
    EXPECT_EQ(untouched.pageSizeMm, QSizeF(1, 1));
    // print fails the same way and never calls the hook.
    EXPECT_FALSE(withoutChart.print(kNow));
    EXPECT_FALSE(called);
}

TEST(WindowReport, TheDefaultPreviewIsThePlatformPreviewWithTheStandardExports)
{
    WindowReportBench b;
    // PreviewCloser detects the platform preview, records the actions it offers, and closes it so
    // the test can go on.
    PreviewCloser preview;
    EXPECT_TRUE(b.report->print(kNow));
    EXPECT_TRUE(preview.shown());
    const QStringList offered = preview.actions();

    // PDF, JPEG, HTML: each offered, each writing its file.
    ReportDocument doc;
    ASSERT_TRUE(b.report->prepare(doc, kNow));
    const auto exports = standardReportExports();
    QStringList suffixes;
    for (const ReportExportFilter& e : exports) {
        SCOPED_TRACE(e.caption.toStdString());
        suffixes << e.suffix;
        EXPECT_TRUE(offered.contains(e.caption));
        const QString path = b.folder.filePath(QStringLiteral("export.") + e.suffix);
        // An empty returned text means the export succeeded, and a written file larger than zero
        // bytes confirms it.
        EXPECT_EQ(e.write(doc, path), QString());
        EXPECT_GT(QFileInfo(path).size(), 0);
    }
    // The exports come in a fixed order: PDF, then JPEG, then HTML.
    EXPECT_EQ(suffixes, (QStringList{QStringLiteral("pdf"), QStringLiteral("jpg"), QStringLiteral("html")}));
}
