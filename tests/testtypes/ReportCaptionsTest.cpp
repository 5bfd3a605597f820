// Every report layout of the program, built by its owner as the program builds it and printed
// once in English, French and German: no caption is wider than its cell or taller than it.
// A caption is a fixed text (no field reference) or a text printed in the user's language;
// the printed cell is measured with the font it prints in, on the PDF device the report is
// written to.
#include "app/Localizer.h"
#include "app/WindowReport.h"
#include "platform/report/ReportDocument.h"
#include "platform/report/ReportEngine.h"
#include "platform/report/ReportLayout.h"
#include "platform/report/ReportTextLayout.h"
#include "reports/ModulusReportLayout.h"
#include "reports/TfrmReport.h"
#include "platform/report/ReportRenderer.h"
#include "support/PdfText.h"
#include "support/ScriptedPrompts.h"
#include "testtypes/WindowFixture.h"
#include "testtypes/bending/TBendingTestForm.h"
#include "testtypes/friction/TFrTestForm.h"
#include "testtypes/peel/TPeelTestForm.h"
#include "testtypes/tappi/TTappiT494TestForm.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QImage>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <set>

namespace {

const QString kLangFolder = QStringLiteral(UTM_LANG_DIR);

// The names of the data sets a layout reads: those its data bands run over and those its
// texts name as "[Set.Field]".
std::set<QString> dataSetNames(const ReportLayout& layout)
{
    static const QRegularExpression reference(QStringLiteral("\\[([A-Za-z0-9_]+)\\.[^\\]]*\\]"));
    std::set<QString> names;
    for (const auto& band : layout.bands()) {
        if (!band->dataSet.isEmpty())
            names.insert(band->dataSet);
        for (const ReportObject& o : band->objects)
            for (const auto& m : reference.globalMatch(o.text))
                names.insert(m.captured(1));
    }
    return names;
}

// One record in every data set, each field a short unit text (what a caption that names a
// field, "Sled Weight |[ZSample.SWeigthUnit]|", prints at most).
void printEveryBandOnce(ReportLayout& layout)
{
    for (const QString& name : dataSetNames(layout))
        layout.setDataSet(name, {[] { return 1; }, [](const QString&, int) { return QVariant(QStringLiteral("lbs")); }});
}

// The layout's captions by object name.
std::map<QString, const ReportObject*> captionsOf(const ReportLayout& layout)
{
    static const QRegularExpression reference(QStringLiteral("\\[[^\\]]*\\]"));
    std::map<QString, const ReportObject*> captions;
    for (const auto& band : layout.bands())
        for (const ReportObject& o : band->objects)
            if (o.kind == ReportObjectKind::Text && !o.text.isEmpty()
                && (!o.translationContext.isEmpty() || !reference.match(o.text).hasMatch()))
                captions[o.name] = &o;
    return captions;
}

// The devices the report is written to: the PDF and the page pictures.
std::vector<QPaintDevice*> printingDevices()
{
    static QBuffer sink;
    static QPdfWriter pdf(&sink);
    static QImage picture(1, 1, QImage::Format_RGB32);
    pdf.setResolution(kReportPdfDpi);
    picture.setDotsPerMeterX(int(std::lround(kReportImageDpi / 0.0254)));
    picture.setDotsPerMeterY(int(std::lround(kReportImageDpi / 0.0254)));
    return {&pdf, &picture};
}

// What does not fit of a printed caption on a device; empty when it fits. Wrapped, a caption
// breaks at blanks only (a no-break space binds): a word wider than the cell sticks out of it.
QString cutOf(const ReportItem& item, QPaintDevice* device)
{
    const double pxPerMm = device->logicalDpiX() / 25.4;
    const QFontMetricsF metrics(item.font, device);
    const QSizeF cell = (item.rect.size() - QSizeF(2, 2) * kReportTextPaddingMm) * pxPerMm;
    const QSizeF text = metrics.boundingRect(QRectF(QPointF(0, 0), QSizeF(cell.width(), 1e6)),
                                             item.wordWrap ? int(Qt::TextWordWrap) : 0, item.text).size();
    // Half a device pixel for rounding.
    if (text.width() <= cell.width() + 0.5 && text.height() <= cell.height() + 0.5)
        return QString();
    return QStringLiteral("\"%1\" takes %2 x %3 mm in a cell of %4 x %5 mm at %6 dpi")
        .arg(item.text)
        .arg(text.width() / pxPerMm, 0, 'f', 2)
        .arg(text.height() / pxPerMm, 0, 'f', 2)
        .arg(cell.width() / pxPerMm, 0, 'f', 2)
        .arg(cell.height() / pxPerMm, 0, 'f', 2)
        .arg(device->logicalDpiX());
}

// A report layout as its owner builds it.
struct Owner {
    const char* name;
    std::function<ReportLayout&()> layout;
};

class EveryReportLayout : public ::testing::Test {
protected:
    template <class Window> Window& window(TTestType type)
    {
        auto fixture = std::make_unique<WindowFixture<Window>>(type);
        Window& w = *fixture->window;
        keep.push_back(std::shared_ptr<void>(fixture.release(), [](void* p) {
            delete static_cast<WindowFixture<Window>*>(p);
        }));
        return w;
    }

    std::vector<Owner> owners()
    {
        TSeriesManagerExt* series = &printedSeries;
        printed = std::make_unique<TfrmReport>(TfrmReport::Context{series, {}, {}, nullptr, {}});
        buildModulusReportLayout(modulus);
        std::vector<Owner> list{{"printed report", [this]() -> ReportLayout& { return printed->layout(); }},
                                {"modulus report", [this]() -> ReportLayout& { return modulus; }}};
        for (TTestType type : {kBend1, kEN12089, kISO14125, kISO178}) {
            TBendingTestForm& w = window<TBendingTestForm>(type);
            list.push_back({"bending report", [&w]() -> ReportLayout& { return w.Report().layout(); }});
        }
        for (TTestType type : {kPeelingTest, kISO4674}) {
            TPeelTestForm& w = window<TPeelTestForm>(type);
            list.push_back({type == kPeelingTest ? "peel report" : "ISO 4674-1 report",
                            [&w]() -> ReportLayout& { return w.Report().layout(); }});
        }
        TFrTestForm& friction = window<TFrTestForm>(kFrictionTest);
        list.push_back({"friction report, one curve", [&friction]() -> ReportLayout& { return friction.SingleReport().layout(); }});
        list.push_back({"friction report, curves", [&friction]() -> ReportLayout& { return friction.MultiReport().layout(); }});
        TTappiT494TestForm& tappi = window<TTappiT494TestForm>(kTAPPIT494);
        list.push_back({"TAPPI T 494 report", [&tappi]() -> ReportLayout& { return tappi.Report().layout(); }});
        return list;
    }

    TSeriesManagerExt printedSeries;
    std::unique_ptr<TfrmReport> printed;
    ReportLayout modulus;
    std::vector<std::shared_ptr<void>> keep;
};

}  // namespace

TEST_F(EveryReportLayout, NoCaptionIsCutInAnyLanguage)
{
    Localizer localizer(kLangFolder);
    const std::vector<Owner> layouts = owners();
    for (const char* code : {"EN", "FRA", "DEU"}) {
        SCOPED_TRACE(code);
        ASSERT_TRUE(localizer.SwitchTo(QLatin1String(code)));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        for (const Owner& owner : layouts) {
            SCOPED_TRACE(owner.name);
            ReportLayout& layout = owner.layout();
            printEveryBandOnce(layout);
            const std::map<QString, const ReportObject*> captions = captionsOf(layout);
            ASSERT_FALSE(captions.empty());
            const ReportDocument doc = ReportEngine::prepare(layout);
            int measured = 0;
            for (const ReportPage& page : doc.pages)
                for (const ReportItem& item : page.items) {
                    if (item.kind != ReportObjectKind::Text || !captions.count(item.objectName))
                        continue;
                    ++measured;
                    for (QPaintDevice* device : printingDevices()) {
                        const QString cut = cutOf(item, device);
                        EXPECT_TRUE(cut.isEmpty()) << qPrintable(item.objectName) << ": " << qPrintable(cut);
                    }
                }
            // Every caption was printed and measured.
            EXPECT_GE(measured, int(captions.size()));
            // In English the layouts print as they are laid out.
            if (QLatin1String(code) == QLatin1String("EN"))
                for (const ReportPage& page : doc.pages)
                    for (const ReportItem& item : page.items) {
                        const ReportObject* o = layout.object(item.objectName);
                        ASSERT_NE(o, nullptr);
                        EXPECT_DOUBLE_EQ(item.rect.width(), o->rect.width()) << qPrintable(item.objectName);
                        EXPECT_EQ(item.font, o->font) << qPrintable(item.objectName);
                    }
        }
    }
    ASSERT_TRUE(localizer.SwitchTo(QStringLiteral("EN")));
}

// The same layouts written as PDF and read back by poppler: every caption is whole, on one
// line, inside its cell, as the PDF writer laid it out.
TEST_F(EveryReportLayout, EveryCaptionIsWholeOnOneLineInThePdfAsWritten)
{
    Localizer localizer(kLangFolder);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::vector<Owner> layouts = owners();
    for (const char* code : {"EN", "FRA", "DEU"}) {
        SCOPED_TRACE(code);
        ASSERT_TRUE(localizer.SwitchTo(QLatin1String(code)));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        int n = 0;
        for (const Owner& owner : layouts) {
            SCOPED_TRACE(owner.name);
            ReportLayout& layout = owner.layout();
            printEveryBandOnce(layout);
            const std::map<QString, const ReportObject*> captions = captionsOf(layout);
            const ReportDocument doc = ReportEngine::prepare(layout);
            const QString path = folder.filePath(QStringLiteral("%1-%2.pdf").arg(QLatin1String(code)).arg(++n));
            ASSERT_EQ(ReportRenderer::writePdf(doc, path), QString());
            QString error;
            const std::vector<PdfWord> words = pdfWords(path, &error);
            ASSERT_TRUE(error.isEmpty()) << qPrintable(error);
            int measured = 0;
            for (int p = 0; p < doc.pageCount(); ++p)
                for (const ReportItem& item : doc.pages[std::size_t(p)].items) {
                    if (item.kind != ReportObjectKind::Text || !captions.count(item.objectName)
                        || item.text.trimmed().isEmpty())
                        continue;
                    ++measured;
                    const QString cut = pdfCaptionCut(item, p, words);
                    EXPECT_TRUE(cut.isEmpty()) << qPrintable(item.objectName) << ": " << qPrintable(cut);
                }
            EXPECT_GT(measured, 0);
        }
    }
    ASSERT_TRUE(localizer.SwitchTo(QStringLiteral("EN")));
}
