#pragma once

#include <memory>

class TLineSeriesEXT;

// Synthetic curves of the modulus evaluation window whose results are known by hand.

// Tensile: So 10 mm², L 50 mm, strain steps of 0.0001 %: σ = 200000·ε/100 MPa up to 0.15 %,
// then 300 + 10·(ε − 0.15), ending at 1.0 %.
std::unique_ptr<TLineSeriesEXT> modulusTensileCurve();
// EN 826: F = slope·(X − 2) N from X = 2 to 10 mm in steps of 0.5; slab 100 × 100, 50 thick:
// E = slope · 1000 · 50 / 10000 = 5 · slope kPa between any two limits on the line.
std::unique_ptr<TLineSeriesEXT> modulusEn826Curve(double slope = 100.0);
// Three-point flexure: F = 50·s N to 5 mm in steps of 0.25; L 64, b 10, h 4. sign -1 records
// the curve downwards (negative forces and deflections).
std::unique_ptr<TLineSeriesEXT> modulusFlexureCurve(double sign = 1.0);
// n points of the flexure curve (too short to evaluate below 5).
std::unique_ptr<TLineSeriesEXT> modulusShortCurve(int n);
