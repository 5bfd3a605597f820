#include "platform/report/ReportTextLayout.h"

#include <QImage>
#include <QTextLayout>

#include <cmath>

namespace {

constexpr double kMeasureDpi = 600.0;

}  // namespace

QTextOption reportTextOption(Qt::Alignment alignment, bool wrap)
{
    QTextOption option(alignment);
    option.setWrapMode(wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    return option;
}

double reportTextHeightMm(const QString& text, const QFont& font, double widthMm, bool wrap)
{
    if (text.isEmpty())
        return 0.0;
    // A device of a known resolution, so that point sizes measure as they print.
    QImage device(1, 1, QImage::Format_RGB32);
    const int dpm = int(std::lround(kMeasureDpi / 0.0254));
    device.setDotsPerMeterX(dpm);
    device.setDotsPerMeterY(dpm);
    const double pxPerMm = kMeasureDpi / 25.4;
    const double widthPx = std::max(1.0, widthMm * pxPerMm);

    double height = 0.0;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        QTextLayout layout(line, font, &device);
        layout.setTextOption(reportTextOption(Qt::AlignLeft, wrap));
        layout.beginLayout();
        for (;;) {
            QTextLine l = layout.createLine();
            if (!l.isValid())
                break;
            l.setLineWidth(widthPx);
            height += l.height();
        }
        layout.endLayout();
    }
    return height / pxPerMm;
}
