/*
 * make builds each curve with its own name, a 10 × 2 sample and reserved storage, then adds the
 * points. Series owns the curves, and pointers lists the same curves read-only in the same order.
 */
#pragma once

// The series the file benchmarks save and load: 20 curves of 100 000 tensile-like points.
#include "model/TLineSeriesEXT.h"

#include <cmath>
#include <memory>
#include <vector>

namespace benchseries {

constexpr int kCurves = 20;
constexpr int kPoints = 100000;

struct Series {
    std::vector<std::unique_ptr<TLineSeriesEXT>> curves;
    std::vector<const TLineSeriesEXT*> pointers;
};

inline Series make(int curves = kCurves, int points = kPoints)
{
    Series out;
    for (int c = 0; c < curves; ++c) {
        auto curve = std::make_unique<TLineSeriesEXT>(nullptr, 0);
        curve->setSeriesName(QStringLiteral("P-%1").arg(c + 1));
        curve->InfoCenter()->Sample()->setWidth(10.0);
        curve->InfoCenter()->Sample()->setThickness(2.0);
        curve->reservePoints(points);
        for (int i = 0; i < points; ++i) {
            const double x = double(i) / points;
            // A smooth force of up to 40000 with a small ripple, offset by c so that curves
            // differ. Position runs over 0 to 25 mm, time in 20 ms steps and the extensometer over
            // 0 to 2.4.
            curve->Add_FPT(40000.0 * std::sin(3.0 * x) + 3.0 * std::sin(i * 0.7) + c, 25.0 * x + 1e-6 * c,
                           i * 0.02, 0.0, 2.4 * x);
        }
        // The raw pointer is taken before the move; moving the unique_ptr does not move the curve,
        // so the pointer stays valid.
        out.pointers.push_back(curve.get());
        out.curves.push_back(std::move(curve));
    }
    return out;
}

}  // namespace benchseries
