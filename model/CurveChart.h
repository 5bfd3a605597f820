#pragma once

// The chart a curve draws on, as the curve sees it. The chart layer implements it; the curve
// keeps only this pointer and works the same with none attached (files, tests, calculators).
class CurveChart {
public:
    virtual ~CurveChart() = default;
};
