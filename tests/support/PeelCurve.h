#pragma once

// The synthetic peel curve of the peel and tear tests and the report gallery: positions 0 to
// 100 mm in steps of 1 mm, 5 N everywhere except 7 N at 50 mm and 3 N at 60 mm, one point per
// 0.1 s; a sample of the given width (mm) and 100 mm length.

#include "model/TInfoCenter.h"
#include "model/TLineSeriesEXT.h"
#include "model/TSample.h"

#include <memory>

inline std::unique_ptr<TLineSeriesEXT> syntheticPeelCurve(const QString& name, double widthMm = 25.0,
                                                          double scale = 1.0)
{
    auto curve = std::make_unique<TLineSeriesEXT>(nullptr, 0);
    curve->setSeriesName(name);
    if (TSample* sample = curve->InfoCenter()->Sample()) {
        sample->setEnglishUnits(false);
        sample->setWidth(widthMm);
        sample->setThickness(1);
        sample->setLength(100);
    }
    for (int i = 0; i <= 100; ++i) {
        const double force = i == 50 ? 7.0 : i == 60 ? 3.0 : 5.0;
        curve->Add_FPT(force * scale, i, 0.1 * i, 0, 0);
    }
    return curve;
}
