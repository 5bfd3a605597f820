/*
 * Draws the small schematic pictures of the bending arrangements. A fixed table maps each sketch
 * kind to its support and load positions, its dimension lines and an optional numbered legend, all
 * as fractions of the specimen's length. BendingSketchPicture turns one entry into an image of the
 * requested size. Fractions become pixels across the width minus a 12-pixel margin on each side,
 * so the same table serves any size.
 */
#include "testtypes/bending/BendingSketches.h"

#include <QPainter>
#include <QPolygonF>

#include <map>

namespace {

// What a sketch shows: where the specimen is held and pressed (fractions of the specimen's
// length) and the dimension lines under it.
struct Arrangement {
    // Fractions of the specimen's length: supports are drawn as triangles under the bar, loads as
    // triangles with a stem above it.
    QList<double> supports;
    QList<double> loads;
    // Dimension lines: from, to (fractions) and the label; row 0 is the upper one.
    struct Dimension {
        double from;
        double to;
        QString label;
        // Each row sits 20 pixels below the one before it.
        int row;
    };
    QList<Dimension> dimensions;
    // Numbered parts (EN 12089's legend): label at a fraction of the width, above or below.
    bool numbered = false;
};

// The map is built on the first call and kept; it lists all six sketch kinds, so at() finds each
// one. The three label strings are made on every call but are read only while the map is first
// built.
const Arrangement& arrangementOf(BendingSketch kind)
{
    using D = Arrangement::Dimension;
    const QString L = QStringLiteral("L"), l = QStringLiteral("l"), a = QStringLiteral("a");
    static const std::map<BendingSketch, Arrangement> arrangements{
        {BendingSketch::TwoOrThreePoint, {{0.1, 0.9}, {0.5}, {D{0.1, 0.9, L, 0}}}},
        {BendingSketch::FourPoint,
         {{0.1, 0.9}, {0.3, 0.7}, {D{0.3, 0.7, QStringLiteral("L2"), 0}, D{0.1, 0.9, QStringLiteral("L1"), 1}}}},
        {BendingSketch::EN12089, {{0.15, 0.85}, {0.5}, {D{0.15, 0.85, l, 0}, D{0.05, 0.15, a, 1}}, true}},
        {BendingSketch::ThreePointSpan, {{0.12, 0.88}, {0.5}, {D{0.12, 0.88, l, 0}, D{0.02, 0.12, a, 1}}}},
        {BendingSketch::FourPointSpan, {{0.12, 0.88}, {0.34, 0.66}, {D{0.12, 0.34, a, 0}, D{0.12, 0.88, l, 1}}}},
        {BendingSketch::ISO178, {{0.12, 0.88}, {0.5}, {D{0.12, 0.88, L, 0}, D{0.0, 1.0, l, 1}}}},
    };
    return arrangements.at(kind);
}

// Fills a triangle with its point at tip and its base dx pixels to the side; a positive dx puts
// the base on the right, so the head points left.
void drawArrowHead(QPainter& p, QPointF tip, double dx)
{
    QPolygonF head;
    head << tip << tip + QPointF(dx, -3) << tip + QPointF(dx, 3);
    p.drawPolygon(head);
}

}  // namespace

QImage BendingSketchPicture(BendingSketch kind, int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const Arrangement& a = arrangementOf(kind);

    // With the default 260 by 130 image, span is 236 px, and the bar starts at y 49.4 and is 13 px
    // high.
    const double left = 12;
    const double right = width - 12;
    const double span = right - left;
    const double barTop = height * 0.38;
    const double barHeight = height * 0.1;
    const auto x = [&](double fraction) { return left + fraction * span; };

    // The specimen.
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(QColor(200, 215, 235));
    p.drawRect(QRectF(left, barTop, span, barHeight));

    // Supports under it, loading edges on it.
    p.setBrush(QColor(90, 90, 90));
    const double barBottom = barTop + barHeight;
    for (double s : a.supports) {
        QPolygonF support;
        support << QPointF(x(s), barBottom) << QPointF(x(s) - 7, barBottom + 12) << QPointF(x(s) + 7, barBottom + 12);
        p.drawPolygon(support);
    }
    for (double l : a.loads) {
        QPolygonF edge;
        edge << QPointF(x(l), barTop) << QPointF(x(l) - 7, barTop - 12) << QPointF(x(l) + 7, barTop - 12);
        p.drawPolygon(edge);
        p.drawLine(QPointF(x(l), barTop - 12), QPointF(x(l), barTop - 26));
    }
    p.setPen(QPen(Qt::black, 1.6));
    if (!a.loads.isEmpty()) {
        // F is centred between the outermost loading edges: for the four-point sketch, loads at
        // 0.3 and 0.7 put it at x(0.5), which is 130 px at the default width.
        const double mid = (x(a.loads.first()) + x(a.loads.last())) / 2;
        p.drawText(QRectF(mid - 20, barTop - 44, 40, 16), Qt::AlignCenter, QStringLiteral("F"));
    }

    // Dimension lines below the supports.
    QFont font = p.font();
    font.setPixelSize(11);
    p.setFont(font);
    p.setPen(QPen(Qt::black, 0.8));
    p.setBrush(Qt::black);
    for (const Arrangement::Dimension& d : a.dimensions) {
        // At the default size the bar bottom is at 62.4, so row 0 lies at y 86.4 and row 1 at
        // 106.4, both inside 130 px; each label sits in the 13 px above its line.
        const double y = barBottom + 24 + d.row * 20;
        const double x1 = x(d.from);
        const double x2 = x(d.to);
        p.drawLine(QPointF(x1, y), QPointF(x2, y));
        p.drawLine(QPointF(x1, y - 5), QPointF(x1, y + 5));
        p.drawLine(QPointF(x2, y - 5), QPointF(x2, y + 5));
        drawArrowHead(p, QPointF(x1, y), 6);
        drawArrowHead(p, QPointF(x2, y), -6);
        p.drawText(QRectF((x1 + x2) / 2 - 15, y - 15, 30, 13), Qt::AlignCenter, d.label);
    }

    if (a.numbered) {
        // The legend's parts: 1 the loading edge, 2 the specimen, 3 the support edges.
        p.drawText(QRectF(x(0.5) + 10, barTop - 30, 14, 14), Qt::AlignCenter, QStringLiteral("1"));
        p.drawText(QRectF(x(0.7), barTop - 16, 14, 14), Qt::AlignCenter, QStringLiteral("2"));
        p.drawText(QRectF(x(a.supports.last()) + 8, barBottom + 2, 14, 14), Qt::AlignCenter, QStringLiteral("3"));
        // The thickness mark uses the 12 px right margin beside the bar.
        p.drawText(QRectF(right + 1, barTop, 10, barHeight), Qt::AlignCenter, QStringLiteral("d"));
    }
    // Painting ends before the image is returned, so every stroke is in it.
    p.end();
    return image;
}
