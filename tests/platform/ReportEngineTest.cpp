// The report engine: page flow, references and formats, visibility, colours per record, and
// the writers, read back from their files.
#include "platform/report/ReportEngine.h"
#include "platform/report/ReportPicture.h"
#include "platform/report/ReportRenderer.h"
#include "platform/report/ReportTextLayout.h"

#include "support/PdfText.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A list of `rows` records: a page header, a header over the data band, a summary.
struct ListLayout {
    ReportLayout layout;
    QStringList names;

    explicit ListLayout(int rows)
    {
        for (int i = 0; i < rows; ++i)
            names << QStringLiteral("row%1").arg(i);
        ReportBand& page = layout.addBand(QStringLiteral("Top"), ReportBandKind::PageHeader, 10);
        page.add(reportText(QStringLiteral("PageNo"), QRectF(0, 0, 50, 8),
                  QStringLiteral("Page [Page#]")));
        ReportBand& header = layout.addBand(QStringLiteral("Head"), ReportBandKind::Header, 8);
        header.headerOf = QStringLiteral("Rows");
        header.add(reportText(QStringLiteral("HeadText"), QRectF(0, 0, 50, 8),
                    QStringLiteral("Name")));
        ReportBand& data = layout.addBand(QStringLiteral("Rows"), ReportBandKind::MasterData, 10);
        data.dataSet = QStringLiteral("List");
        data.stretch = true;
        ReportObject cell = reportText(QStringLiteral("Cell"), QRectF(0, 0, 30, 10), QStringLiteral("[Name]"));
        cell.framed = true;
        cell.colorFor = [](int record) { return record % 2 ? QColor(Qt::red) : QColor(); };
        data.add(cell);
        data.add(reportText(QStringLiteral("Value"), QRectF(30, 0, 30, 10),
                  QStringLiteral("[Value]"), QStringLiteral("%8.4f")));
        layout.addBand(QStringLiteral("Sum"), ReportBandKind::Summary, 10)
            .add(reportText(QStringLiteral("Total"), QRectF(0, 0, 60, 10),
                  QStringLiteral("[List.Name] [Date] [Nothing.There] [Unknown]")));
        layout.setDataSet(QStringLiteral("List"),
                          {[this] { return int(names.size()); },
                           [this](const QString& field, int r) -> QVariant {
                               if (field == QLatin1String("Name"))
                                   return names.at(r);
                               if (field == QLatin1String("Value"))
                                   return 1.0 / (r + 1);
                               return QVariant();
                           }});
    }
};

}  // namespace

TEST(ReportEngine, DataRowsFlowOverPagesWithTheHeaderRepeatedAndPageNumbers)
{
    ListLayout l(60);  // 60 rows of 10 mm cannot fit one A4 page
    const ReportDocument doc = ReportEngine::prepare(l.layout, QDateTime(QDate(2024, 3, 1), QTime(9, 5)));
    ASSERT_GE(doc.pageCount(), 3);
    EXPECT_EQ(doc.textsOf(QStringLiteral("Cell")), l.names);
    EXPECT_EQ(doc.bandCount(QStringLiteral("Head")), doc.pageCount());
    for (int p = 0; p < doc.pageCount(); ++p) {
        // Every page starts with its header, then the column header, and keeps rows above the
        // bottom margin.
        const auto& items = doc.pages[std::size_t(p)].items;
        ASSERT_GE(items.size(), 2u);
        EXPECT_EQ(items[0].text, QStringLiteral("Page %1").arg(p + 1));
        EXPECT_EQ(items[1].objectName, QStringLiteral("HeadText"));
        for (const ReportItem& item : items)
            EXPECT_LE(item.rect.bottom(), 297.0 - 10.0 + 1e-6) << item.objectName.toStdString();
    }
    const QStringList totals = doc.textsOf(QStringLiteral("Total"));
    ASSERT_EQ(totals.size(), 1);
    EXPECT_EQ(totals[0], QStringLiteral("row0 %1  ").arg(QLocale().toString(QDate(2024, 3, 1), QLocale::ShortFormat)));
}

TEST(ReportEngine, StretchingBandGrowsToItsTallestCellAndFramesFollow)
{
    ListLayout l(3);
    l.names[1] = QString(300, QLatin1Char('W'));  // one word far wider than its cell
    const ReportDocument doc = ReportEngine::prepare(l.layout);
    const auto cells = doc.itemsOf(QStringLiteral("Cell"));
    const auto values = doc.itemsOf(QStringLiteral("Value"));
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_DOUBLE_EQ(cells[0]->rect.height(), 10.0);
    EXPECT_GT(cells[1]->rect.height(), 30.0);
    EXPECT_DOUBLE_EQ(values[1]->rect.height(), cells[1]->rect.height());
    EXPECT_NEAR(cells[2]->rect.top(), cells[1]->rect.bottom(), 1e-6);
}

// Captions (texts printed in the user's language) are fitted to what they print: a column of
// captions widens together into the data cells beside them, a caption alone into the free room
// up to the band's edge, and one that cannot widen enough prints smaller; what fits stays.
TEST(ReportEngine, CaptionsWiderThanTheirCellsTakeRoomOrPrintSmaller)
{
    ReportLayout layout;
    ReportBand& band = layout.addBand(QStringLiteral("Title"), ReportBandKind::ReportTitle, 30);
    const auto caption = [&band](const char* name, const QRectF& rect, const char* text) {
        ReportObject o = reportText(QLatin1String(name), rect, QLatin1String(text));
        o.font.setPointSizeF(9);
        o.translationContext = "ReportEngineTest";
        band.add(o);
    };
    const auto cell = [&band](const char* name, const QRectF& rect, const char* text) {
        band.add(reportText(QLatin1String(name), rect, QLatin1String(text))).font.setPointSizeF(9);
    };
    caption("Short", QRectF(0, 0, 15, 6), "Order:");
    cell("ShortValue", QRectF(15, 0, 60, 6), "[Set.Order]");
    caption("Long", QRectF(0, 6, 15, 6), "Date of the execution:");
    cell("LongValue", QRectF(15, 6, 60, 6), "[Set.Date]");
    cell("Fixed", QRectF(0, 24, 15, 6), "b, mm:");  // a fixed label of the same column
    cell("FixedValue", QRectF(15, 24, 60, 6), "[Set.B]");
    caption("Alone", QRectF(100, 0, 10, 6), "A heading with nothing beside it");
    caption("Head1", QRectF(0, 12, 20, 6), "A column title far too long");
    caption("Head2", QRectF(20, 12, 20, 6), "Next");
    caption("Squeezed", QRectF(0, 18, 10, 6), "A caption that needs far more room than it has");
    cell("SqueezedValue", QRectF(10, 18, 20, 6), "[Set.X]");
    cell("Symbol", QRectF(100, 18, 5, 6), "E, MPa");  // no caption: printed as laid out
    layout.setDataSet(QStringLiteral("Set"), {[] { return 1; }, [](const QString&, int) { return QVariant(1.5); }});

    const ReportDocument doc = ReportEngine::prepare(layout);
    const auto item = [&doc](const char* name) {
        const auto items = doc.itemsOf(QLatin1String(name));
        return items.size() == 1 ? *items.front() : ReportItem{};
    };
    const auto fits = [](const ReportItem& i) {
        return reportTextWidthMm(i.text, i.font) + 2 * kReportTextPaddingMm <= i.rect.width() + 1e-6;
    };
    const double left = layout.marginMm();

    // The column widens to its widest caption, every label of it alike; the data cells give
    // way and keep their right edges.
    const ReportItem shortCaption = item("Short"), longCaption = item("Long");
    EXPECT_TRUE(fits(longCaption));
    EXPECT_GT(longCaption.rect.width(), 15.0);
    EXPECT_DOUBLE_EQ(shortCaption.rect.width(), longCaption.rect.width());
    EXPECT_DOUBLE_EQ(item("Fixed").rect.width(), longCaption.rect.width());
    for (const char* value : {"ShortValue", "LongValue", "FixedValue"}) {
        EXPECT_DOUBLE_EQ(item(value).rect.left(), longCaption.rect.right()) << value;
        EXPECT_DOUBLE_EQ(item(value).rect.right(), left + 75.0) << value;
    }
    EXPECT_DOUBLE_EQ(longCaption.font.pointSizeF(), 9.0);

    // Alone: wider to the right, up to the band's edge at most.
    const ReportItem alone = item("Alone");
    EXPECT_TRUE(fits(alone));
    EXPECT_DOUBLE_EQ(alone.rect.left(), left + 100.0);
    EXPECT_LE(alone.rect.right(), left + 190.0);

    // A column title touching the next one keeps its cell and prints smaller; the next stays.
    const ReportItem head = item("Head1");
    EXPECT_TRUE(fits(head));
    EXPECT_EQ(head.rect, QRectF(left, 12, 20, 6).translated(0, doc.pages[0].bands[0].rect.top()));
    EXPECT_LT(head.font.pointSizeF(), 9.0);
    EXPECT_DOUBLE_EQ(item("Head2").font.pointSizeF(), 9.0);
    EXPECT_DOUBLE_EQ(item("Head2").rect.left(), left + 20.0);

    // A data cell gives up half its width at most; the rest is made up by a smaller font.
    const ReportItem squeezed = item("Squeezed");
    EXPECT_TRUE(fits(squeezed));
    EXPECT_DOUBLE_EQ(squeezed.rect.width(), 20.0);
    EXPECT_DOUBLE_EQ(item("SqueezedValue").rect.width(), 10.0);
    EXPECT_LT(squeezed.font.pointSizeF(), 9.0);

    // What is no caption prints as laid out, even when it does not fit.
    EXPECT_EQ(item("Symbol").rect.width(), 5.0);
    EXPECT_DOUBLE_EQ(item("Symbol").font.pointSizeF(), 9.0);
}

TEST(ReportEngine, NumbersFollowTheFormatAndTheSystemDecimalSeparator)
{
    struct Case {
        QLocale locale;
        QString first, second;
    } cases[] = {{QLocale::c(), QStringLiteral("  1.0000"), QStringLiteral("  0.5000")},
                 {QLocale(QLocale::German, QLocale::Germany), QStringLiteral("  1,0000"),
                  QStringLiteral("  0,5000")}};
    const QLocale saved;
    for (const Case& c : cases) {
        QLocale::setDefault(c.locale);
        ListLayout l(2);
        const QStringList values = ReportEngine::prepare(l.layout).textsOf(QStringLiteral("Value"));
        EXPECT_EQ(values, (QStringList{c.first, c.second})) << c.locale.name().toStdString();
    }
    QLocale::setDefault(saved);
    // Formats that are not one number conversion never reach printf.
    EXPECT_EQ(ReportEngine::valueText(2.5, QStringLiteral("%s%n")), QStringLiteral("2.5"));
    EXPECT_EQ(ReportEngine::valueText(QStringLiteral("%8.4f"), QStringLiteral("%8.4f")),
              QStringLiteral("%8.4f"));
}

TEST(ReportEngine, HiddenObjectsAndBandsAreLeftOutAndColoursFollowTheRecord)
{
    ListLayout l(4);
    l.layout.object(QStringLiteral("Value"))->visible = false;
    l.layout.band(QStringLiteral("Sum"))->visible = false;
    ReportDocument doc = ReportEngine::prepare(l.layout);
    EXPECT_TRUE(doc.itemsOf(QStringLiteral("Value")).empty());
    EXPECT_EQ(doc.bandCount(QStringLiteral("Sum")), 0);
    const auto cells = doc.itemsOf(QStringLiteral("Cell"));
    ASSERT_EQ(cells.size(), 4u);
    EXPECT_EQ(cells[0]->color, QColor(Qt::black));
    EXPECT_EQ(cells[1]->color, QColor(Qt::red));

    // A data set that is empty or missing prints no rows, but the run goes on.
    l.names.clear();
    l.layout.band(QStringLiteral("Sum"))->visible = true;
    doc = ReportEngine::prepare(l.layout);
    EXPECT_EQ(doc.pageCount(), 1);
    EXPECT_TRUE(doc.itemsOf(QStringLiteral("Cell")).empty());
    EXPECT_EQ(doc.textsOf(QStringLiteral("Total")), QStringList{QStringLiteral(" %1  ").arg(QLocale().toString(QDate::currentDate(), QLocale::ShortFormat))});
}

TEST(ReportEngine, WritersProduceReadableFilesAndReportAPlaceThatCannotBeWritten)
{
    QTemporaryDir dir;
    ListLayout l(60);
    l.names[0] = QStringLiteral("<b>&\"odd\"</b> [x]");
    ReportObject picture;
    picture.name = QStringLiteral("Logo");
    picture.kind = ReportObjectKind::Picture;
    picture.rect = QRectF(0, 0, 20, 20);
    picture.picture = QStringLiteral("Logo");
    l.layout.addBand(QStringLiteral("Pic"), ReportBandKind::ReportTitle, 20).add(picture);
    QImage logo(40, 40, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    l.layout.setPicture(QStringLiteral("Logo"), logo);
    const ReportDocument doc = ReportEngine::prepare(l.layout);
    const int pages = doc.pageCount();

    const QString pdf = dir.filePath(QStringLiteral("r.pdf"));
    ASSERT_EQ(ReportRenderer::writePdf(doc, pdf), QString());
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(8).startsWith("%PDF-1.6"));
    f.close();
    const QString text = pdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("<b>&\"odd\"</b> [x]"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("row59")));
    EXPECT_EQ(text.count(QLatin1Char('\f')), pages);

    QStringList written;
    ASSERT_EQ(ReportRenderer::writeImages(doc, dir.filePath(QStringLiteral("r.png")), "PNG", 50, &written), QString());
    ASSERT_EQ(written.size(), pages);
    EXPECT_EQ(written[1], dir.filePath(QStringLiteral("r_2.png")));
    EXPECT_EQ(QImageReader(written[0]).size(), QSize(413, 585));
    ASSERT_EQ(ReportRenderer::writeImages(doc, dir.filePath(QStringLiteral("r.jpg")), "JPEG", 50), QString());
    EXPECT_EQ(QImageReader(dir.filePath(QStringLiteral("r_2.jpg"))).format(), "jpeg");

    const QString html = dir.filePath(QStringLiteral("r.html"));
    ASSERT_EQ(ReportRenderer::writeHtml(doc, html), QString());
    QFile h(html);
    ASSERT_TRUE(h.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(h.readAll());
    EXPECT_TRUE(page.contains(QStringLiteral("&lt;b&gt;&amp;&quot;odd&quot;&lt;/b&gt; [x]")));
    EXPECT_TRUE(page.contains(QStringLiteral("src=\"data:image/png;base64,")));
    EXPECT_EQ(page.count(QStringLiteral("class=\"page\"")), pages);

    // A place that cannot be written (below a plain file): an error naming the file, and
    // the file already there is not touched.
    const QString blocked = pdf + QStringLiteral("/r");
    ListLayout small(1);
    const ReportDocument other = ReportEngine::prepare(small.layout);
    for (const QString& error :
         {ReportRenderer::writePdf(other, blocked + QStringLiteral(".pdf")),
          ReportRenderer::writeHtml(other, blocked + QStringLiteral(".html")),
          ReportRenderer::writeImages(other, blocked + QStringLiteral(".png"), "PNG", 50)})
        EXPECT_TRUE(error.contains(QStringLiteral("r.pdf/r."))) << error.toStdString();
    EXPECT_EQ(pdfText(pdf), text);
}

TEST(ReportPicture, HugeCorruptAndMissingPicturesAreReadSafely)
{
    QTemporaryDir dir;
    const QString corrupt = dir.filePath(QStringLiteral("corrupt.png"));
    {
        QFile f(corrupt);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("\x89PNG\r\n\x1a\n garbage that is no picture");
    }
    const QString huge = dir.filePath(QStringLiteral("huge.png"));
    {
        QImage big(20000, 20000, QImage::Format_Mono);
        big.fill(1);
        ASSERT_TRUE(big.save(huge, "PNG"));
    }
    QString error;
    EXPECT_TRUE(readReportPicture(dir.filePath(QStringLiteral("none.png")), 2000, &error).isNull());
    EXPECT_FALSE(error.isEmpty());
    error.clear();
    EXPECT_TRUE(readReportPicture(corrupt, 2000, &error).isNull());
    EXPECT_FALSE(error.isEmpty());
    const QImage scaled = readReportPicture(huge, 2000);
    if (!scaled.isNull()) {
        EXPECT_LE(std::max(scaled.width(), scaled.height()), 2000);
    }
}

// A caption that needs its cell's whole width prints on one line in the PDF as written: text
// layout measures in fractions of a device pixel, and a tie wrapped the last letters onto a
// line below the cell. Read back by poppler, not measured with the fitting's own function.
TEST(ReportEngine, ACaptionExactlyAsWideAsItsCellStaysOnOneLineInThePdf)
{
    const struct {
        const char* text;
        double points;
        bool bold;
    } cases[] = {{"Date d'ex\u00e9cution\u00a0:", 9, true},
                 {"Bemerkungen:", 8, false},
                 {"Durchmesser:", 8, false},
                 {"Coefficient of friction (COF)", 9, false}};
    ReportLayout layout;
    ReportBand& band = layout.addBand(QStringLiteral("Title"), ReportBandKind::ReportTitle, 40);
    double y = 0;
    for (const auto& c : cases) {
        ReportObject o = reportText(QString::number(y), QRectF(), QString::fromUtf8(c.text));
        o.font.setPointSizeF(c.points);
        o.font.setBold(c.bold);
        o.translationContext = "ReportEngineTest";
        o.rect = QRectF(0, y, reportTextWidthMm(o.text, o.font) + 2 * kReportTextPaddingMm, 8);
        // A data cell right beside it: the caption has no room to spare.
        band.add(reportText(QStringLiteral("Value") + o.name, QRectF(o.rect.right(), y, 40, 8), QStringLiteral("[S.V]")));
        band.add(o);
        y += 8;
    }
    layout.setDataSet(QStringLiteral("S"), {[] { return 1; }, [](const QString&, int) { return QVariant(1); }});

    const ReportDocument doc = ReportEngine::prepare(layout);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ties.pdf"));
    ASSERT_EQ(ReportRenderer::writePdf(doc, path), QString());
    QString error;
    const std::vector<PdfWord> words = pdfWords(path, &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    int captions = 0;
    for (const ReportItem& item : doc.pages[0].items)
        if (!item.objectName.startsWith(QLatin1String("Value"))) {
            ++captions;
            EXPECT_EQ(pdfCaptionCut(item, 0, words), QString());
        }
    EXPECT_EQ(captions, 4);
}
