/*
 * Measures report text in millimetres by laying it out with QTextLayout on one-pixel images of a
 * fixed resolution, so point sizes turn into device pixels as they would on a page of that dpi.
 * reportTextHeightMm wraps each line of the text at 600 dpi and adds up the line heights.
 * reportTextWidthMm takes the widest unwrapped line over 600 dpi and both renderer resolutions.
 * Both use the option reportTextOption builds.
 */
#include "platform/report/ReportTextLayout.h"

#include <QImage>
#include <QTextLayout>

#include <cmath>

namespace {

// At 600 dpi a millimetre is 600 / 25.4 ≈ 23.62 device pixels.
constexpr int kMeasureDpi = 600;
constexpr double kPxPerMm = kMeasureDpi / 25.4;

QImage deviceAt(int dpi)
{
    QImage image(1, 1, QImage::Format_RGB32);
    // Qt stores resolution in dots per metre: 150 dpi gives 150 / 0.0254 ≈ 5905.5, rounded to
    // 5906.
    const int dpm = int(std::lround(dpi / 0.0254));
    image.setDotsPerMeterX(dpm);
    image.setDotsPerMeterY(dpm);
    return image;
}

// A device of a known resolution, so that point sizes measure as they print.
QImage* measureDevice(int dpi = kMeasureDpi)
{
    // The statics are built once, on the first call, and live for the whole program, so the
    // returned pointers stay valid. Any dpi other than the two renderer resolutions gets the
    // 600-dpi device.
    static QImage fine = deviceAt(kMeasureDpi);
    static QImage pdf = deviceAt(kReportPdfDpi);
    static QImage picture = deviceAt(kReportImageDpi);
    return dpi == kReportPdfDpi ? &pdf : dpi == kReportImageDpi ? &picture : &fine;
}

}  // namespace

QTextOption reportTextOption(Qt::Alignment alignment, bool wrap)
{
    QTextOption option(alignment);
    // A line breaks at word boundaries, and inside a word only when that word alone is wider than
    // the line.
    option.setWrapMode(wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    return option;
}

double reportTextHeightMm(const QString& text, const QFont& font, double widthMm, bool wrap)
{
    if (text.isEmpty())
        return 0.0;
    // Clamped to one pixel so a zero or negative cell width still gives the layout a positive line
    // width.
    const double widthPx = std::max(1.0, widthMm * kPxPerMm);

    double height = 0.0;
    // Each explicit line break is laid out on its own, and the heights of all resulting lines add
    // up.
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        QTextLayout layout(line, font, measureDevice());
        layout.setTextOption(reportTextOption(Qt::AlignLeft, wrap));
        layout.beginLayout();
        for (;;) {
            QTextLine l = layout.createLine();
            if (!l.isValid())
                break;
            // Fixing the width decides how much text this line takes; the next createLine
            // continues with the rest.
            l.setLineWidth(widthPx);
            height += l.height();
        }
        layout.endLayout();
    }
    // Back from device pixels to mm: for example, 47.24 px total is 2 mm.
    return height / kPxPerMm;
}

double reportTextWidthMm(const QString& text, const QFont& font)
{
    double width = 0.0;
    // The widest result across all three devices wins, because each device rounds glyph advances
    // to its own whole pixels.
    for (const int dpi : {kMeasureDpi, kReportPdfDpi, kReportImageDpi})
        for (const QString& line : text.split(QLatin1Char('\n'))) {
            QTextLayout layout(line, font, measureDevice(dpi));
            layout.setTextOption(reportTextOption(Qt::AlignLeft, false));
            layout.beginLayout();
            for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine()) {
                // A line a million pixels wide never breaks, so each piece of text is measured as
                // one line.
                l.setLineWidth(1e6);
                // Pixels are converted with the dpi of the device that measured them: 300 px at
                // 300 dpi is 25.4 mm.
                width = std::max(width, l.naturalTextWidth() * 25.4 / dpi);
            }
            layout.endLayout();
        }
    return width;
}
