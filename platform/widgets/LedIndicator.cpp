/*
 * Paints a round LED lamp and an optional caption, sized from the widget's font. Each setter
 * repaints only when its value changes. setCaption also updates the geometry, because the
 * caption's width is part of sizeHint.
 */
#include "platform/widgets/LedIndicator.h"

#include <QPainter>
#include <QRadialGradient>

LedIndicator::LedIndicator(QWidget* parent) : QWidget(parent)
{
    // A fixed vertical policy keeps the height at the size hint: the lamp plus its outline.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

LedIndicator::LedIndicator(const QString& caption, LitColor color, QWidget* parent)
    : LedIndicator(parent)
{
    FCaption = caption;
    FColor = color;
}

void LedIndicator::setLit(bool lit)
{
    if (FLit != lit) {
        FLit = lit;
        update();
    }
}

void LedIndicator::setLitColor(LitColor color)
{
    if (FColor != color) {
        FColor = color;
        update();
    }
}

void LedIndicator::setCaption(const QString& caption)
{
    if (FCaption != caption) {
        FCaption = caption;
        updateGeometry();
        update();
    }
}

QColor LedIndicator::lampColor() const
{
    const QColor lit = FColor == LitColor::Green ? QColor(0, 220, 0) : QColor(230, 0, 0);
    // An unlit lamp shows its colour at a quarter of the brightness, from darker(400).
    return FLit ? lit : lit.darker(400);
}

int LedIndicator::lampDiameter() const
{
    // At least 10 px, otherwise one font line high.
    return std::max(10, fontMetrics().height());
}

QSize LedIndicator::sizeHint() const
{
    const int d = lampDiameter();
    // Two extra pixels make room for the 1-px outline. With a 16 px font: d = 16, width 18 + 8 +
    // caption advance, height 18.
    int width = d + 2;
    if (!FCaption.isEmpty())
        width += d / 2 + fontMetrics().horizontalAdvance(FCaption);
    return {width, d + 2};
}

void LedIndicator::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int d = lampDiameter();
    // The lamp sits one pixel from the left, centred vertically.
    const QRectF lamp(1, (height() - d) / 2.0, d, d);

    // A highlight towards the top left makes the lamp read as round glass.
    const QColor base = lampColor();
    QRadialGradient glow(lamp.center() - QPointF(d / 5.0, d / 5.0), d / 1.5);
    glow.setColorAt(0, FLit ? base.lighter(170) : base.lighter(130));
    glow.setColorAt(1, base);
    painter.setBrush(glow);
    painter.setPen(QPen(palette().color(QPalette::Mid), 1));
    painter.drawEllipse(lamp);

    if (!FCaption.isEmpty()) {
        painter.setPen(palette().color(QPalette::WindowText));
        // The caption starts half a lamp diameter to the right of the lamp and fills the rest of
        // the widget.
        const QRectF text(lamp.right() + d / 2.0, 0, width() - lamp.right() - d / 2.0, height());
        painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, FCaption);
    }
}
