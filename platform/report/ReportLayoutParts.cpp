/*
 * Shared building blocks: a report font at a given point size, a text object in that font and
 * alignment built on reportText, and a rule object.
 */
#include "platform/report/ReportLayoutParts.h"

QFont reportFont(double points, bool bold, bool italic)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

ReportObject reportLabel(const QString& name, const QRectF& rect, const QString& content, const QFont& font,
                         Qt::Alignment align)
{
    ReportObject o = reportText(name, rect, content);
    o.font = font;
    o.alignment = align;
    return o;
}

ReportObject reportRule(const QString& name, double y, double width, double points)
{
    ReportObject o;
    o.name = name;
    o.kind = ReportObjectKind::Rule;
    // The rule's rect has zero height, and the renderers draw it along the rect's top edge.
    o.rect = QRectF(0, y, width, 0);
    o.lineWidthPt = points;
    return o;
}
