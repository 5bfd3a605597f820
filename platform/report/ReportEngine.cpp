/*
 * Turns a ReportLayout into a ReportDocument and answers the document's lookups. Filler walks the
 * layout's bands once, in layout order, and keeps the current page, the vertical position FY and
 * the page's usable bottom FBottom. putBand breaks the page when a band no longer fits. place
 * resolves the band's texts, fits them, sizes the band, and appends its items and placement to the
 * last page. Page header and footer bands are placed only by startPage and endPage, never by the
 * band walk. valueText is the single conversion from a data-set value to printed text.
 */
#include "platform/report/ReportEngine.h"

#include "platform/DisplayNumbers.h"
#include "platform/PrintfNumber.h"
#include "platform/report/ReportCaptionFit.h"
#include "platform/report/ReportTextLayout.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>

// The pointers point into the document's page vectors, so they stay usable only while the document
// is neither changed nor destroyed.
std::vector<const ReportItem*> ReportDocument::itemsOf(const QString& objectName) const
{
    std::vector<const ReportItem*> out;
    for (const ReportPage& page : pages)
        for (const ReportItem& item : page.items)
            if (item.objectName == objectName)
                out.push_back(&item);
    return out;
}

QStringList ReportDocument::textsOf(const QString& objectName) const
{
    QStringList out;
    for (const ReportItem* item : itemsOf(objectName))
        out << item->text;
    return out;
}

// Placements on all pages are counted, so a header repeated after page breaks counts once for each
// page it appears on.
int ReportDocument::bandCount(const QString& bandName) const
{
    int n = 0;
    for (const ReportPage& page : pages)
        n += int(std::count_if(page.bands.begin(), page.bands.end(),
                               [&](const ReportBandPlacement& b) { return b.bandName == bandName; }));
    return n;
}

// A null or invalid value prints empty. A numeric value uses the format only when
// isPrintfNumberFormat accepts it; otherwise a floating value goes through DisplayNumber and an
// integer prints as plain digits. Date and time values use the current locale's short format.
QString ReportEngine::valueText(const QVariant& value, const QString& format)
{
    if (!value.isValid() || value.isNull())
        return QString();
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        if (!format.isEmpty() && isPrintfNumberFormat(format))
            return formatPrintfNumber(value.toDouble(), format);
        if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float)
            return DisplayNumber(value.toDouble());
        return value.toString();
    case QMetaType::QDateTime:
        return QLocale().toString(value.toDateTime(), QLocale::ShortFormat);
    case QMetaType::QDate:
        return QLocale().toString(value.toDate(), QLocale::ShortFormat);
    case QMetaType::QTime:
        return QLocale().toString(value.toTime(), QLocale::ShortFormat);
    default:
        return value.toString();
    }
}

namespace {

// prepare builds a fresh Filler for each preparation and calls run once; run moves the finished
// document out.
class Filler {
public:
    // The heights of all visible page footers are summed once, because the footers stack at the
    // bottom of every page and shrink each page's body area by the same amount.
    Filler(const ReportLayout& layout, const QDateTime& now) : FLayout(layout), FNow(now)
    {
        FDoc.pageSizeMm = layout.pageSizeMm();
        for (const auto& b : layout.bands())
            if (b->visible && b->kind == ReportBandKind::PageFooter)
                FFooterHeight += b->height;
    }

    // Header and data bands meet in runDataBand, ReportTitle and Summary are placed where they
    // stand in the layout, and the final endPage puts the footers on the last page.
    ReportDocument run()
    {
        startPage();
        for (const auto& b : FLayout.bands()) {
            const ReportBand& band = *b;
            if (!band.visible)
                continue;
            switch (band.kind) {
            case ReportBandKind::PageHeader:
            case ReportBandKind::PageFooter:
                break;
            case ReportBandKind::Header:
                // Printed with its data band; a header of no data band prints once here.
                if (!dataBand(band.headerOf))
                    putBand(band, 0, nullptr);
                break;
            case ReportBandKind::MasterData:
                runDataBand(band);
                break;
            case ReportBandKind::ReportTitle:
            case ReportBandKind::Summary:
                putBand(band, 0, nullptr);
                break;
            }
        }
        endPage();
        return std::move(FDoc);
    }

private:
    // Any MasterData band counts here, hidden or not. A header whose data band is hidden is
    // therefore skipped in run, and because that data band never runs, the header is printed
    // nowhere.
    const ReportBand* dataBand(const QString& name) const
    {
        const ReportBand* b = FLayout.band(name);
        return b && b->kind == ReportBandKind::MasterData ? b : nullptr;
    }

    // Returns the first visible Header naming this data band, in layout order. Any further headers
    // naming it are never printed.
    const ReportBand* headerOf(const ReportBand& data) const
    {
        for (const auto& b : FLayout.bands())
            if (b->visible && b->kind == ReportBandKind::Header && b->headerOf == data.name)
                return b.get();
        return nullptr;
    }

    // A band with no data set prints once. A named data set that is missing, or that has no count
    // callback, gives no records. A negative count is treated as zero.
    int recordCount(const ReportBand& band) const
    {
        if (band.dataSet.isEmpty())
            return 1;
        const ReportDataSet* ds = FLayout.dataSet(band.dataSet);
        if (!ds || !ds->count)
            return 0;
        return std::max(0, ds->count());
    }

    // Example: header 6 mm, first record 8 mm, FY 270, FBottom 272. Since 270 + 14 > 272, the page
    // breaks before the header, and both begin the next page. With zero records the header still
    // prints. Each record passes the header along, so a page break among the records repeats it.
    void runDataBand(const ReportBand& band)
    {
        const int count = recordCount(band);
        const ReportBand* header = headerOf(band);
        if (header) {
            // A header never stands alone at the foot of a page.
            const double needed = header->height + (count > 0 ? height(band, 0) : 0.0);
            // The 1e-6 mm tolerance keeps a band that fits exactly, up to rounding, on the page.
            // FBodyOnPage keeps a band taller than the body from breaking an empty page again and
            // again.
            if (FY + needed > FBottom + 1e-6 && FBodyOnPage)
                newPage(nullptr);
            putBand(*header, 0, nullptr);
        }
        for (int r = 0; r < count; ++r)
            putBand(band, r, header);
    }

    // The page is appended before its headers are placed, so [Page#] in a page header reads the
    // new page's number. FBottom is page height minus margin minus footers, e.g. 297 − 10 − 12 =
    // 275 mm on A4. Page headers go through place, not putBand, so they leave FBodyOnPage false.
    void startPage()
    {
        FDoc.pages.emplace_back();
        FBodyOnPage = false;
        FY = FLayout.marginMm();
        FBottom = FLayout.pageSizeMm().height() - FLayout.marginMm() - FFooterHeight;
        for (const auto& b : FLayout.bands())
            if (b->visible && b->kind == ReportBandKind::PageHeader)
                place(*b, 0);
    }

    void endPage()
    {
        // Footers start at the top of the footer area and stack downward in layout order, whatever
        // FY had reached.
        FY = FLayout.pageSizeMm().height() - FLayout.marginMm() - FFooterHeight;
        for (const auto& b : FLayout.bands())
            if (b->visible && b->kind == ReportBandKind::PageFooter)
                place(*b, 0);
    }

    // The repeated header is placed like a page header, without setting FBodyOnPage, so the band
    // that caused the break is placed on this page even if it still overflows.
    void newPage(const ReportBand* repeatHeader)
    {
        endPage();
        startPage();
        if (repeatHeader)
            place(*repeatHeader, 0);
    }

    void putBand(const ReportBand& band, int record, const ReportBand* repeatHeader)
    {
        // A band taller than a whole page goes on a page of its own, cut at the footer.
        if (FY + height(band, record) > FBottom + 1e-6 && FBodyOnPage)
            newPage(repeatHeader);
        place(band, record);
        // Only after a body band has been placed may a later band break the page.
        FBodyOnPage = true;
    }

    // Each '[' and the next ']' after it enclose a name that reference replaces. Example: "Total:
    // [Sum] kg" becomes "Total: " followed by the value and " kg". A '[' with no ']' after it is
    // copied as is, together with the rest of the text.
    QString resolve(const QString& text, const ReportBand& band, int record,
                    const QString& format) const
    {
        QString out;
        out.reserve(text.size());
        int i = 0;
        while (i < text.size()) {
            const int open = text.indexOf(QLatin1Char('['), i);
            const int close = open < 0 ? -1 : text.indexOf(QLatin1Char(']'), open + 1);
            if (open < 0 || close < 0) {
                out += text.mid(i);
                break;
            }
            out += text.mid(i, open - i);
            out += reference(text.mid(open + 1, close - open - 1), band, record, format);
            i = close + 1;
        }
        return out;
    }

    // Date, Time and Page# are checked first, so they win over a field of the same name. A dotted
    // name whose prefix is a data set reads that set; otherwise the whole name, dot included, is a
    // field of the band's own set. Another set is read at record 0. A record at or past count
    // prints empty, with no bound check when there is no count callback. A missing set or value
    // callback also prints empty.
    QString reference(const QString& name, const ReportBand& band, int record,
                      const QString& format) const
    {
        if (name == QLatin1String("Date"))
            return QLocale().toString(now().date(), QLocale::ShortFormat);
        if (name == QLatin1String("Time"))
            return QLocale().toString(now().time(), QLocale::ShortFormat);
        // The page being filled is already in pages, so the first page prints 1.
        if (name == QLatin1String("Page#"))
            return QString::number(FDoc.pages.size());
        QString setName = band.dataSet;
        QString field = name;
        const int dot = name.indexOf(QLatin1Char('.'));
        if (dot > 0 && FLayout.dataSet(name.left(dot))) {
            setName = name.left(dot);
            field = name.mid(dot + 1);
        }
        const ReportDataSet* ds = FLayout.dataSet(setName);
        if (!ds || !ds->value)
            return QString();
        const int rec = setName == band.dataSet ? record : 0;
        if (ds->count && rec >= ds->count())
            return QString();
        return ReportEngine::valueText(ds->value(field, rec), format);
    }

    // An invalid FNow reads the clock at each reference, so separate [Date] and [Time] references
    // are taken at separate moments.
    QDateTime now() const { return FNow.isValid() ? FNow : QDateTime::currentDateTime(); }

    // The texts of the band's visible text objects at a record, in object order.
    std::vector<QString> texts(const ReportBand& band, int record) const
    {
        // The vector has one slot per object, holding empty strings for hidden and non-text
        // objects, so its indices match band.objects and the result of fitCaptions.
        std::vector<QString> out(band.objects.size());
        for (std::size_t i = 0; i < band.objects.size(); ++i) {
            const ReportObject& o = band.objects[i];
            // The English text is looked up as UTF-8 in the object's context before its references
            // are resolved, so references inside the translated text are still filled.
            if (o.visible && o.kind == ReportObjectKind::Text)
                out[i] = resolve(o.translationContext.isEmpty()
                                     ? o.text
                                     : QCoreApplication::translate(o.translationContext.constData(),
                                                                   o.text.toUtf8().constData()),
                                 band, record, o.format);
        }
        return out;
    }

    // Width between the left and right margins, e.g. 210 − 2 × 10 = 190 mm on A4; captions are
    // fitted to this width.
    double contentWidth() const { return FLayout.pageSizeMm().width() - 2 * FLayout.marginMm(); }

    // A fixed band has the same height for every record. A stretching band resolves and fits its
    // texts only to measure them, and place repeats that work when it places the band.
    double height(const ReportBand& band, int record) const
    {
        if (!band.stretch)
            return band.height;
        const std::vector<QString> t = texts(band, record);
        return stretchedHeight(band, t, fitCaptions(band, t, contentWidth()));
    }

    // The height is at least band.height. Each visible, non-empty text object can raise it to the
    // object's top plus the larger of its measured text height (padding included) and its own
    // height. Example: band 8 mm, object at 2 mm and 5 mm tall, text measuring 10 mm → 12 mm.
    double stretchedHeight(const ReportBand& band, const std::vector<QString>& t,
                           const std::vector<FittedObject>& fitted) const
    {
        double h = band.height;
        for (std::size_t i = 0; i < band.objects.size(); ++i) {
            const ReportObject& o = band.objects[i];
            if (!o.visible || o.kind != ReportObjectKind::Text || t[i].isEmpty())
                continue;
            const QRectF& r = fitted[i].rect;
            const double textH =
                reportTextHeightMm(t[i], fitted[i].font, r.width() - 2 * kReportTextPaddingMm, o.wordWrap)
                + 2 * kReportTextPaddingMm;
            h = std::max(h, r.top() + std::max(textH, r.height()));
        }
        return h;
    }

    // Object rects are shifted by the left margin and FY. In a stretching band, text and frame
    // items grow down to the band's bottom and never shrink. A picture object with no layout
    // picture of its name is dropped, yet the band placement is still recorded and FY still
    // advances by the band height.
    void place(const ReportBand& band, int record)
    {
        const std::vector<QString> t = texts(band, record);
        const std::vector<FittedObject> fitted = fitCaptions(band, t, contentWidth());
        const double bandHeight = band.stretch ? stretchedHeight(band, t, fitted) : band.height;
        std::vector<ReportItem>& items = FDoc.pages.back().items;
        for (std::size_t i = 0; i < band.objects.size(); ++i) {
            const ReportObject& o = band.objects[i];
            if (!o.visible)
                continue;
            ReportItem item;
            item.kind = o.kind;
            const QRectF& r = fitted[i].rect;
            item.rect = r.translated(FLayout.marginMm(), FY);
            if (band.stretch && (o.kind == ReportObjectKind::Text || o.kind == ReportObjectKind::Frame))
                item.rect.setHeight(std::max(r.height(), bandHeight - r.top()));
            item.font = fitted[i].font;
            item.color = o.color;
            // An invalid colour from colorFor keeps the object's fixed colour.
            if (o.colorFor) {
                const QColor c = o.colorFor(record);
                if (c.isValid())
                    item.color = c;
            }
            item.alignment = o.alignment;
            item.wordWrap = o.wordWrap;
            item.framed = o.framed;
            item.lineWidthPt = o.lineWidthPt;
            item.keepAspect = o.keepAspect;
            item.objectName = o.name;
            item.bandName = band.name;
            item.record = record;
            if (o.kind == ReportObjectKind::Text) {
                item.text = t[i];
            } else if (o.kind == ReportObjectKind::Picture) {
                item.image = FLayout.picture(o.picture);
                if (item.image.isNull())
                    continue;
            }
            items.push_back(std::move(item));
        }
        // The placement spans the content width from the left margin and covers the band even when
        // none of its objects printed.
        FDoc.pages.back().bands.push_back(
            {band.name, record,
             QRectF(FLayout.marginMm(), FY, contentWidth(), bandHeight)});
        FY += bandHeight;
    }

    const ReportLayout& FLayout;
    QDateTime FNow;
    ReportDocument FDoc;
    double FFooterHeight = 0.0;
    double FY = 0.0;
    double FBottom = 0.0;
    bool FBodyOnPage = false;
};

} // namespace

ReportDocument ReportEngine::prepare(const ReportLayout& layout, const QDateTime& now)
{
    Filler filler(layout, now);
    return filler.run();
}
