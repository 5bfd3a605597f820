/*
 * Draws a 128 x 96 pixel schematic of a sample's cross-section on white, outlined in black and
 * filled with one material colour, picking the shape by image index. Any index other than 0 to 3,
 * negative ones included, gets the irregular area marked S.
 */
#include "testtypes/dialogs/SampleShapePictures.h"

#include <QPainter>
#include <QPainterPath>

QPixmap SampleShapePicture(int imageId)
{
    QPixmap picture(128, 96);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2));
    const QBrush material(QColor(170, 190, 215));
    // The 60 x 60 square shared by the round bar and the round tube, so both circles have the same
    // outer size.
    const QRectF outer(34, 18, 60, 60);

    switch (imageId) {
    case 0:  // rectangular bar: W x T
        p.setBrush(material);
        p.drawRect(QRectF(24, 30, 80, 36));
        break;
    case 1:  // round bar
        p.setBrush(material);
        p.drawEllipse(outer);
        break;
    case 2: {  // round tube: outer and inner diameter
        QPainterPath ring;
        ring.addEllipse(outer);
        // Inset by 14 on every side, this is a 32 x 32 circle, and the path's odd-even fill leaves
        // it as a hole.
        ring.addEllipse(outer.adjusted(14, 14, -14, -14));
        p.setBrush(material);
        p.drawPath(ring);
        break;
    }
    case 3: {  // rectangular tube with wall s
        QPainterPath frame;
        const QRectF box(24, 22, 80, 52);
        frame.addRect(box);
        frame.addRect(box.adjusted(10, 10, -10, -10));
        frame.setFillRule(Qt::OddEvenFill);
        p.setBrush(material);
        p.drawPath(frame);
        break;
    }
    default: {  // an entered area: an irregular section marked S
        QPainterPath blob;
        blob.moveTo(30, 60);
        blob.cubicTo(20, 20, 70, 10, 96, 34);
        blob.cubicTo(112, 50, 90, 84, 60, 78);
        blob.closeSubpath();
        p.setBrush(material);
        p.drawPath(blob);
        p.setFont(QFont(p.font().family(), 14, QFont::Bold));
        p.drawText(QRectF(0, 0, 128, 96), Qt::AlignCenter, QStringLiteral("S"));
        break;
    }
    }
    return picture;
}
