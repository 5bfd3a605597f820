/*
 * Paints a prepared ReportDocument to a QPainter, a page image, a PDF, one image file per page, or
 * a single HTML file. paintPage is the only painting path: pageImage and writePdf both use it and
 * convert millimetres with the device's resolution. writeHtml writes the same items as absolutely
 * positioned elements in millimetres. Each file writer goes through QSaveFile and answers an empty
 * string on success or a translated error text.
 */
#include "platform/report/ReportRenderer.h"

#include "platform/report/ReportTextLayout.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QTextStream>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <cmath>

namespace {

// The texts of this file, filed by lupdate under the context they are looked up in.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(ReportRenderer)
};

// The path is shown with the platform's native separators.
QString cannotWrite(const QString& path, const QString& why)
{
    return Tr::tr("Could not write %1: %2").arg(QDir::toNativeSeparators(path), why);
}

// Only scales: item rects already include the page margins, so no offset is added.
QRectF toDevice(const QRectF& mm, double pxPerMm)
{
    return QRectF(mm.left() * pxPerMm, mm.top() * pxPerMm, mm.width() * pxPerMm,
                  mm.height() * pxPerMm);
}

// Example: 0.5 pt at 300 dpi is about 0.176 mm × 11.81 px/mm ≈ 2.08 px. The 0.5 px floor keeps
// thin lines visible at low resolutions.
QPen linePen(const ReportItem& item, double pxPerMm)
{
    // Line widths are in points; 1 pt = 25.4 / 72 mm.
    QPen pen(item.color);
    pen.setWidthF(std::max(0.5, item.lineWidthPt * 25.4 / 72.0 * pxPerMm));
    return pen;
}

QString htmlColor(const QColor& c)
{
    // Gives #rrggbb; alpha is dropped.
    return c.name(QColor::HexRgb);
}

} // namespace

namespace ReportRenderer {

// A page number out of range paints nothing. save and restore hand the painter back with the
// caller's pen, brush, font and hints.
void paintPage(QPainter& painter, const ReportDocument& doc, int page, double pxPerMm)
{
    if (page < 0 || page >= doc.pageCount())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    for (const ReportItem& item : doc.pages[std::size_t(page)].items) {
        const QRectF r = toDevice(item.rect, pxPerMm);
        switch (item.kind) {
        case ReportObjectKind::Text: {
            if (item.framed) {
                // A cell frame always uses a default item's pen, black at 0.5 pt, not the item's
                // colour or line width.
                painter.setPen(linePen(ReportItem{}, pxPerMm));
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(r);
            }
            // Text is inset by the same padding the engine used when measuring stretched heights.
            const double pad = kReportTextPaddingMm * pxPerMm;
            painter.setPen(item.color);
            painter.setFont(item.font);
            painter.drawText(r.adjusted(pad, pad, -pad, -pad), item.text,
                             reportTextOption(item.alignment, item.wordWrap));
            break;
        }
        case ReportObjectKind::Picture: {
            QRectF target = r;
            // With keepAspect the image is scaled to fit and centred in the rect; otherwise it is
            // stretched to fill the rect.
            if (item.keepAspect && !item.image.isNull()) {
                QSizeF s = QSizeF(item.image.size()).scaled(r.size(), Qt::KeepAspectRatio);
                target = QRectF(r.center() - QPointF(s.width() / 2, s.height() / 2), s);
            }
            painter.drawImage(target, item.image);
            break;
        }
        case ReportObjectKind::Rule:
            painter.setPen(linePen(item, pxPerMm));
            painter.drawLine(QPointF(r.left(), r.top()), QPointF(r.right(), r.top()));
            break;
        case ReportObjectKind::Frame:
            painter.setPen(linePen(item, pxPerMm));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(r);
            break;
        }
    }
    painter.restore();
}

// Example: A4 at 96 dpi is 3.78 px/mm, which gives 794 × 1123 px and 3780 dots per metre. If
// allocation fails, the null image is returned unpainted.
QImage pageImage(const ReportDocument& doc, int page, int dpi)
{
    const double pxPerMm = dpi / 25.4;
    QImage image(int(std::lround(doc.pageSizeMm.width() * pxPerMm)),
                 int(std::lround(doc.pageSizeMm.height() * pxPerMm)), QImage::Format_RGB32);
    if (image.isNull())
        return image;
    const int dpm = int(std::lround(dpi / 0.0254));
    image.setDotsPerMeterX(dpm);
    image.setDotsPerMeterY(dpm);
    image.fill(Qt::white);
    QPainter painter(&image);
    paintPage(painter, doc, page, pxPerMm);
    return image;
}

QString writePdf(const ReportDocument& doc, const QString& path)
{
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failure
    // leaves any existing file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return cannotWrite(path, file.errorString());
    {
        QPdfWriter writer(&file);
        writer.setPdfVersion(QPagedPaintDevice::PdfVersion_1_6);
        writer.setResolution(kReportPdfDpi);
        writer.setCreator(QCoreApplication::applicationName());
        // The page margins are zero because item positions are measured from the page's top left
        // and already include the report's margins.
        writer.setPageLayout(QPageLayout(QPageSize(doc.pageSizeMm, QPageSize::Millimeter),
                                         QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                         QPageLayout::Millimeter));
        QPainter painter;
        if (!painter.begin(&writer)) {
            file.cancelWriting();
            return cannotWrite(path, Tr::tr("the PDF could not be started"));
        }
        const double pxPerMm = writer.resolution() / 25.4;
        for (int p = 0; p < doc.pageCount(); ++p) {
            // The writer starts with one page, so newPage comes before every page except the
            // first.
            if (p > 0)
                writer.newPage();
            paintPage(painter, doc, p, pxPerMm);
        }
        // Ending the painter finishes the PDF before the file is committed.
        painter.end();
    }
    if (!file.commit())
        return cannotWrite(path, file.errorString());
    return QString();
}

// Example: "out.png" stays "out.png" for page 0, page 2 becomes "out_3.png", and "out" with no
// suffix becomes "out_3".
QString pageFileName(const QString& path, int page)
{
    if (page == 0)
        return path;
    const QFileInfo info(path);
    const QString suffix = info.suffix();
    const QString base = suffix.isEmpty() ? path : path.left(path.size() - suffix.size() - 1);
    return base + QStringLiteral("_%1").arg(page + 1)
           + (suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix);
}

// Stops at the first failing page; files for earlier pages stay written and are listed in written.
// 95 is the quality passed to the encoder.
QString writeImages(const ReportDocument& doc, const QString& path, const char* format, int dpi,
                    QStringList* written)
{
    for (int p = 0; p < doc.pageCount(); ++p) {
        const QString name = pageFileName(path, p);
        const QImage image = pageImage(doc, p, dpi);
        if (image.isNull())
            return cannotWrite(name, Tr::tr("out of memory"));
        QSaveFile file(name);
        if (!file.open(QIODevice::WriteOnly))
            return cannotWrite(name, file.errorString());
        if (!image.save(&file, format, 95)) {
            file.cancelWriting();
            return cannotWrite(name, Tr::tr("the picture could not be encoded"));
        }
        if (!file.commit())
            return cannotWrite(name, file.errorString());
        if (written)
            *written << name;
    }
    return QString();
}

// Builds the whole page set in memory and then writes it in one go. Each page is a fixed-size div,
// and its items are absolutely positioned in millimetres with border-box sizing and the same
// padding the painter uses as inset.
QString writeHtml(const ReportDocument& doc, const QString& path)
{
    QString html;
    QTextStream out(&html);
    out << "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\">\n<title>"
        << QFileInfo(path).completeBaseName().toHtmlEscaped() << "</title>\n"
        << "<style>body{background:#888;margin:0}"
           ".page{position:relative;background:#fff;margin:5mm auto;overflow:hidden}"
           ".o{position:absolute;box-sizing:border-box;overflow:hidden;padding:"
        << kReportTextPaddingMm << "mm}</style>\n</head><body>\n";
    auto mm = [](double v) { return QString::number(v, 'f', 2) + QStringLiteral("mm"); };
    for (const ReportPage& page : doc.pages) {
        out << "<div class=\"page\" style=\"width:" << mm(doc.pageSizeMm.width())
            << ";height:" << mm(doc.pageSizeMm.height()) << "\">\n";
        for (const ReportItem& item : page.items) {
            const QRectF& r = item.rect;
            QString style = QStringLiteral("left:%1;top:%2;width:%3;")
                                .arg(mm(r.left()), mm(r.top()), mm(r.width()));
            switch (item.kind) {
            case ReportObjectKind::Text: {
                style += QStringLiteral("height:%1;color:%2;font-family:'%3';font-size:%4pt;")
                             .arg(mm(r.height()), htmlColor(item.color),
                                  item.font.family().toHtmlEscaped())
                             .arg(item.font.pointSizeF());
                if (item.font.bold())
                    style += QStringLiteral("font-weight:bold;");
                if (item.font.italic())
                    style += QStringLiteral("font-style:italic;");
                if (item.font.underline())
                    style += QStringLiteral("text-decoration:underline;");
                if (item.alignment & Qt::AlignHCenter)
                    style += QStringLiteral("text-align:center;");
                else if (item.alignment & Qt::AlignRight)
                    style += QStringLiteral("text-align:right;");
                // The same fixed black 0.5 pt frame as in painting.
                if (item.framed)
                    style += QStringLiteral("border:0.5pt solid #000;");
                // pre keeps spaces and line breaks on one line; pre-wrap keeps them but wraps, and
                // overflow-wrap lets long words break.
                if (!item.wordWrap)
                    style += QStringLiteral("white-space:pre;");
                else
                    style += QStringLiteral("white-space:pre-wrap;overflow-wrap:anywhere;");
                out << "<div class=\"o\" style=\"" << style << "\">" << item.text.toHtmlEscaped()
                    << "</div>\n";
                break;
            }
            // The picture is embedded as a base64 PNG data URL, so the file needs no other files.
            // Padding is removed; contain keeps the aspect ratio and fill stretches.
            case ReportObjectKind::Picture: {
                QByteArray png;
                QBuffer buffer(&png);
                buffer.open(QIODevice::WriteOnly);
                item.image.save(&buffer, "PNG");
                style += QStringLiteral("height:%1;object-fit:%2;")
                             .arg(mm(r.height()),
                                  item.keepAspect ? QStringLiteral("contain") : QStringLiteral("fill"));
                out << "<img class=\"o\" style=\"padding:0;" << style
                    << "\" src=\"data:image/png;base64," << QString::fromLatin1(png.toBase64())
                    << "\">\n";
                break;
            }
            // A rule is a zero-height box whose top border is the line.
            case ReportObjectKind::Rule:
                out << "<div class=\"o\" style=\"padding:0;" << style << "border-top:"
                    << item.lineWidthPt << "pt solid " << htmlColor(item.color) << "\"></div>\n";
                break;
            case ReportObjectKind::Frame:
                out << "<div class=\"o\" style=\"padding:0;" << style << "height:" << mm(r.height())
                    << ";border:" << item.lineWidthPt << "pt solid " << htmlColor(item.color)
                    << "\"></div>\n";
                break;
            }
        }
        out << "</div>\n";
    }
    out << "</body></html>\n";
    out.flush();

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return cannotWrite(path, file.errorString());
    const QByteArray bytes = html.toUtf8();
    // On a short write the temporary file is discarded, so the target stays unchanged.
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return cannotWrite(path, file.errorString());
    }
    if (!file.commit())
        return cannotWrite(path, file.errorString());
    return QString();
}

} // namespace ReportRenderer
