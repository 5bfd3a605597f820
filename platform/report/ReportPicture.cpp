/*
 * Reads an image file for a report under a side limit. The size from the header is checked first.
 * An oversized picture is decoded straight to a smaller size when the format allows it; it is
 * refused when it cannot be scaled while reading and exceeds 8000 × 8000 pixels; otherwise it is
 * decoded whole and scaled down afterwards.
 */
#include "platform/report/ReportPicture.h"

#include <QCoreApplication>

#include <QImageReader>

QImage readReportPicture(const QString& path, int maxSide, QString* error)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (size.isValid() && (size.width() > maxSide || size.height() > maxSide)) {
        // Example: 6000 × 4000 with maxSide 2000 becomes 2000 × 1333.
        const QSize target = size.scaled(maxSide, maxSide, Qt::KeepAspectRatio);
        if (reader.supportsOption(QImageIOHandler::ScaledSize)) {
            reader.setScaledSize(target);
        } else if (qint64(size.width()) * size.height() > qint64(8000) * 8000) {
            // Decoding it whole would take gigabytes; such a picture is refused.
            if (error)
                *error = QCoreApplication::translate("ReportPicture", "%1 is too large (%2 x %3)")
                             .arg(path)
                             .arg(size.width())
                             .arg(size.height());
            return QImage();
        }
    }
    QImage image = reader.read();
    if (image.isNull()) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(path, reader.errorString());
        return image;
    }
    // This catches readers that reported no size or did not scale while reading; smooth scaling
    // keeps the aspect ratio.
    if (image.width() > maxSide || image.height() > maxSide)
        image = image.scaled(maxSide, maxSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image;
}
