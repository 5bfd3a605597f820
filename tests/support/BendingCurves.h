#pragma once

#include <memory>

class TLineSeriesEXT;

// Synthetic curves of the bending windows whose results are known by hand.

// ISO 5628: F = 0.2·δ N up to δ = 10 mm in steps of 0.5 (break point 2 N at 10 mm); L 50,
// b 38, t 0.5, L2 20. Sb = 219.3 N·mm two-/three-point, 13.2 N·mm four-point.
std::unique_ptr<TLineSeriesEXT> iso5628Curve();
// EN 12089: rising to 100 N at 3 mm (steps of 0.25), then falling to 80 N at 4 mm; L 64, b 10,
// d 2, a 20. σ = 240000 kPa, largest force 100 N, deflection at the break 4 mm.
std::unique_ptr<TLineSeriesEXT> en12089Curve();
// The first n points of the EN 12089 curve (n = 0 or 1: too short for any result).
std::unique_ptr<TLineSeriesEXT> en12089ShortCurve(int n);
