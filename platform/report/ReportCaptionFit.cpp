#include "platform/report/ReportCaptionFit.h"

#include "platform/report/ReportTextLayout.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <utility>

namespace {

constexpr double kEpsilonMm = 0.01;
// A data cell gives up at most this part of its width to a caption.
constexpr double kDataCellGives = 0.5;
// Smallest step of a shrunk font.
constexpr double kFontStepPt = 0.1;

bool isCaption(const ReportObject& o)
{
    return o.visible && o.kind == ReportObjectKind::Text && !o.translationContext.isEmpty();
}

bool hasReference(const ReportObject& o)
{
    static const QRegularExpression reference(QStringLiteral("\\[[^\\]]+\\]"));
    return reference.match(o.text).hasMatch();
}

bool isDataCell(const ReportObject& o)
{
    return o.kind == ReportObjectKind::Text && o.translationContext.isEmpty() && hasReference(o);
}

// A caption or a fixed text of the same kind ("b, mm:"), which keeps a column of labels.
bool isLabel(const ReportObject& o)
{
    return isCaption(o) || (o.visible && o.kind == ReportObjectKind::Text && !o.text.isEmpty() && !hasReference(o));
}

bool sameRow(const QRectF& a, const QRectF& b)
{
    return a.top() < b.bottom() - kEpsilonMm && b.top() < a.bottom() - kEpsilonMm;
}

// Text layout measures lines in 1/64 of a device pixel: a text exactly as wide as its cell
// may wrap at one resolution and not at another (the PDF's, the pictures'). A hundredth of a
// millimetre more than the widest measure settles it at every renderer's resolution.
constexpr double kLayoutRoundingMm = 0.01;

// The width a caption's text needs in its cell.
double neededWidth(const QString& text, const QFont& font)
{
    return reportTextWidthMm(text, font) + 2 * kReportTextPaddingMm + kLayoutRoundingMm;
}

class Fitter {
public:
    Fitter(const ReportBand& band, const std::vector<QString>& texts, double bandWidth)
        : FBand(band), FTexts(texts), FBandWidth(bandWidth)
    {
        for (const ReportObject& o : band.objects)
            FFitted.push_back({o.rect, o.font});
    }

    std::vector<FittedObject> run()
    {
        for (const auto& [cell, members] : columns())
            widen(members);
        for (std::size_t i = 0; i < FBand.objects.size(); ++i)
            if (isCaption(FBand.objects[i]) && !FTexts[i].isEmpty())
                shrink(i);
        return std::move(FFitted);
    }

private:
    // The labels of the band by column: same left edge and width.
    std::map<std::pair<long, long>, std::vector<std::size_t>> columns() const
    {
        std::map<std::pair<long, long>, std::vector<std::size_t>> out;
        for (std::size_t i = 0; i < FBand.objects.size(); ++i) {
            const ReportObject& o = FBand.objects[i];
            if (isLabel(o) && !FTexts[i].isEmpty())
                out[{std::lround(o.rect.left() * 100), std::lround(o.rect.width() * 100)}].push_back(i);
        }
        return out;
    }

    // The nearest visible object right of the caption on its row (rules and frames are no
    // obstacle); none when there is none.
    std::optional<std::size_t> rightNeighbour(std::size_t caption) const
    {
        const QRectF& c = FFitted[caption].rect;
        std::optional<std::size_t> nearest;
        for (std::size_t i = 0; i < FBand.objects.size(); ++i) {
            const ReportObject& o = FBand.objects[i];
            if (i == caption || !o.visible || o.kind == ReportObjectKind::Rule || o.kind == ReportObjectKind::Frame)
                continue;
            const QRectF& r = FFitted[i].rect;
            if (r.left() < c.right() - kEpsilonMm || !sameRow(r, c))
                continue;
            if (!nearest || r.left() < FFitted[*nearest].rect.left())
                nearest = i;
        }
        return nearest;
    }

    // How far the caption's cell may widen.
    double room(std::size_t caption) const
    {
        const QRectF& c = FFitted[caption].rect;
        const auto next = rightNeighbour(caption);
        if (!next)
            return std::max(0.0, FBandWidth - c.right());
        const QRectF& r = FFitted[*next].rect;
        const double gap = r.left() - c.right();
        return isDataCell(FBand.objects[*next]) ? gap + r.width() * kDataCellGives : gap;
    }

    // The captions of a column decide how wide it must be; its other labels follow.
    void widen(const std::vector<std::size_t>& members)
    {
        double need = 0.0;
        for (std::size_t i : members)
            if (isCaption(FBand.objects[i]))
                need = std::max(need, neededWidth(FTexts[i], FFitted[i].font) - FFitted[i].rect.width());
        if (need <= 0.0)
            return;
        double grow = need;
        for (std::size_t i : members)
            grow = std::min(grow, room(i));
        if (grow <= 0.0)
            return;
        for (std::size_t i : members) {
            const auto next = rightNeighbour(i);
            QRectF& c = FFitted[i].rect;
            if (next && isDataCell(FBand.objects[*next])) {
                QRectF& r = FFitted[*next].rect;
                const double shift = std::max(0.0, c.right() + grow - r.left());
                r.setLeft(r.left() + shift);
            }
            c.setWidth(c.width() + grow);
        }
    }

    void shrink(std::size_t caption)
    {
        FittedObject& f = FFitted[caption];
        const double width = f.rect.width();
        const double needed = neededWidth(FTexts[caption], f.font);
        if (needed <= width)
            return;
        // From the proportional size down in small steps until it fits.
        const double original = f.font.pointSizeF();
        double points = std::floor(original * width / needed / kFontStepPt) * kFontStepPt;
        for (; points > kFontStepPt; points -= kFontStepPt) {
            f.font.setPointSizeF(points);
            if (neededWidth(FTexts[caption], f.font) <= width)
                return;
        }
    }

    const ReportBand& FBand;
    const std::vector<QString>& FTexts;
    double FBandWidth;
    std::vector<FittedObject> FFitted;
};

}  // namespace

std::vector<FittedObject> fitCaptions(const ReportBand& band, const std::vector<QString>& texts, double bandWidth)
{
    return Fitter(band, texts, bandWidth).run();
}
