#pragma once

#include <QImage>
#include <QString>

// Reads a picture for a report without trusting its header: a picture larger than maxSide on
// either side is read scaled down to fit (never decoded whole), and one that cannot be read
// answers a null image and why.
QImage readReportPicture(const QString& path, int maxSide = 2000, QString* error = nullptr);
