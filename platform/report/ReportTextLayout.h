#pragma once

#include <QFont>
#include <QRectF>
#include <QString>
#include <QTextOption>

class QPainter;

// Text cells are measured and painted alike: wrapped at word boundaries, or anywhere when a
// single word is wider than the cell, inside a small inner margin.
inline constexpr double kReportTextPaddingMm = 0.5;

// The resolutions the renderers write at: the PDF and the page pictures.
inline constexpr int kReportPdfDpi = 300;
inline constexpr int kReportImageDpi = 150;

// Height in mm that text takes in a cell of the given inner width.
double reportTextHeightMm(const QString& text, const QFont& font, double widthMm, bool wrap);
// Width in mm of the widest line of text, unwrapped, as wide as it prints at any of the
// renderers' resolutions (a font prints at whole device pixels, a little wider at some).
double reportTextWidthMm(const QString& text, const QFont& font);

QTextOption reportTextOption(Qt::Alignment alignment, bool wrap);
