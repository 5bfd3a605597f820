#pragma once

#include <span>

class TLineSeriesEXT;

// Bending stiffness of paper and board by ISO 5628, in N·mm: two- or three-point bending
// (calculation type 0) or four-point bending (type 1). It reads its owner curve only when asked
// to compute and keeps its last result.
class TISO5628 {
public:
    explicit TISO5628(TLineSeriesEXT* AOwner);
    TISO5628(const TISO5628&) = delete;
    TISO5628& operator=(const TISO5628&) = delete;

    TLineSeriesEXT* Owner() const { return FOwner; }

    // The bending stiffness of the last Calc (0 when it could not be computed).
    double Sb() const { return FSb; }
    // The calculation type of the per-point values (getNmValue): 0 or 1; writing clamps.
    int CalcType() const { return FCalcType; }
    void setCalcType(int v);

    // Bending stiffness at the break point with calculation type Value into Sb; any type other
    // than 0 and 1 gives 0. CalcType is not changed.
    void Calc(int Value);

    // One stiffness value per curve point with CalcType, for the curve's "[N*mm]" axis: element
    // i belongs to point i. Elements past the last point are set to 0. Always true.
    bool getNmValue(std::span<double> _Array) const;

    // Stiffness of force F at deflection delta: type 0 F/δ·L³/(3·w), type 1 F/δ·(L/8)·D²/w,
    // with span L, width w and distance D in mm; 0 when δ or w is 0, when type 1 has no D, or
    // for any other type.
    static double BendingStiffness(double F, double delta, int type, double L, double w,
                                   double D);

private:
    TLineSeriesEXT* FOwner;
    double FSb = 0.0;
    int FCalcType = 0;
};
