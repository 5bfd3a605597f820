#include "PdfText.h"

#include "platform/report/ReportDocument.h"
#include "platform/report/ReportRenderer.h"

#include <QProcess>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>

QString pdfText(const QString& path)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QStringLiteral("<pdftotext failed: %1>").arg(QString::fromLocal8Bit(p.readAllStandardError()));
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString reportPdfText(const ReportDocument& doc, const QString& path)
{
    const QString error = ReportRenderer::writePdf(doc, path);
    return error.isEmpty() ? pdfText(path) : error;
}

std::vector<PdfWord> pdfWords(const QString& path, QString* error)
{
    std::vector<PdfWord> words;
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) {
        if (error)
            *error = QStringLiteral("pdftotext failed: %1").arg(QString::fromLocal8Bit(p.readAllStandardError()));
        return words;
    }
    // Boxes come in points (1/72 inch).
    constexpr double kMmPerPoint = 25.4 / 72.0;
    QXmlStreamReader xml(p.readAllStandardOutput());
    int page = -1;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("page")) {
            ++page;
        } else if (xml.name() == QLatin1String("word")) {
            const QXmlStreamAttributes a = xml.attributes();
            const auto at = [&a](const char* name) { return a.value(QLatin1String(name)).toDouble() * kMmPerPoint; };
            PdfWord w;
            w.page = page;
            w.rectMm = QRectF(QPointF(at("xMin"), at("yMin")), QPointF(at("xMax"), at("yMax")));
            w.text = xml.readElementText();
            words.push_back(std::move(w));
        }
    }
    if (xml.hasError() && error)
        *error = QStringLiteral("pdftotext output unreadable: %1").arg(xml.errorString());
    return words;
}

// What a reader of the PDF sees of a printed caption, when it is not its whole text on one line
// inside its cell (as many lines as the text has); empty when it is. The words are those whose
// centre lies in the cell; blanks do not count, as poppler places them by the gaps it sees.
QString pdfCaptionCut(const ReportItem& item, int page, const std::vector<PdfWord>& words)
{
    // Poppler's boxes and the writer's glyph positions differ by rounding.
    constexpr double kToleranceMm = 0.25;
    std::vector<const PdfWord*> inCell;
    for (const PdfWord& w : words)
        if (w.page == page && item.rect.contains(w.rectMm.center()))
            inCell.push_back(&w);
    std::sort(inCell.begin(), inCell.end(), [](const PdfWord* a, const PdfWord* b) {
        return std::abs(a->rectMm.top() - b->rectMm.top()) > kToleranceMm ? a->rectMm.top() < b->rectMm.top()
                                                                         : a->rectMm.left() < b->rectMm.left();
    });
    // Poppler reads ligatures as one character ("ﬃ") and drops no-break spaces.
    const auto bare = [](const QString& text) {
        QString out;
        for (const QChar ch : text.normalized(QString::NormalizationForm_KC))
            if (!ch.isSpace())
                out += ch;
        return out;
    };
    QString seen;
    int lines = 0;
    double lineTop = -1e9;
    QString outside;
    for (const PdfWord* w : inCell) {
        seen += w->text;
        if (std::abs(w->rectMm.top() - lineTop) > kToleranceMm) {
            ++lines;
            lineTop = w->rectMm.top();
        }
        if (w->rectMm.left() < item.rect.left() - kToleranceMm || w->rectMm.right() > item.rect.right() + kToleranceMm)
            outside += QLatin1Char(' ') + w->text;
    }
    int expectedLines = 0;
    for (const QString& line : item.text.split(QLatin1Char('\n')))
        if (!bare(line).isEmpty())
            ++expectedLines;
    if (bare(seen) == bare(item.text) && lines == expectedLines && outside.isEmpty())
        return QString();
    return QStringLiteral("\"%1\" reads \"%2\" on %3 line(s) in its cell (%4 mm wide)%5")
        .arg(item.text, seen)
        .arg(lines)
        .arg(item.rect.width(), 0, 'f', 2)
        .arg(outside.isEmpty() ? QString() : QStringLiteral(", beyond its edges:") + outside);
}
