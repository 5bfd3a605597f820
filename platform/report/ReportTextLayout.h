#pragma once

#include <QFont>
#include <QRectF>
#include <QString>
#include <QTextOption>

class QPainter;

// Text cells are measured and painted alike: wrapped at word boundaries, or anywhere when a
// single word is wider than the cell, inside a small inner margin.
inline constexpr double kReportTextPaddingMm = 0.5;

// Height in mm that text takes in a cell of the given inner width.
double reportTextHeightMm(const QString& text, const QFont& font, double widthMm, bool wrap);

QTextOption reportTextOption(Qt::Alignment alignment, bool wrap);
