#pragma once

#include "model/TTestPoint.h"

#include <QtGlobal>

#include <optional>

class TLineSeriesEXT;

// Compression results of thermal-insulation products by EN 826: the zero-deformation point from
// the straight line through the curve points at the limits x1 and x2, the stresses at maximum
// force, at the end of the linear range and at 10 % relative deformation (kPa), the relative
// deformation at maximum force (%) and the compressive modulus (kPa). It reads its owner curve
// only when asked to compute and keeps its last results.
//
// Deformations and stresses are magnitudes: a curve recorded with negative forces and
// positions (the EN 826 window compresses downwards) gives the same results as its mirror.
class TEN826 {
public:
    explicit TEN826(TLineSeriesEXT* AOwner);
    TEN826(const TEN826&) = delete;
    TEN826& operator=(const TEN826&) = delete;

    TLineSeriesEXT* Owner() const { return FOwner; }

    // Evaluates between the curve's limits x1 and x2 (positions in mm).
    void Calc();
    // The same between the positions x1 and x2 (mm).
    void Calc(double x1, double x2);

    // Read from the curve and its sample at each call.
    double Ao() const;  // cross-section, mm²
    double d0() const;  // thickness, mm
    double Fm() const;  // |force| of the maximum-force point, N
    double Fp() const;  // |force| of the first point of the evaluated range, N

    // Results of the last Calc; 0 where they could not be computed.
    TTestPoint p1() const { return Fp1; }
    TTestPoint p2() const { return Fp2; }
    double Xo() const { return FXo; }
    double Xe() const { return FXe; }
    double Xm() const { return FXm; }
    double Fe() const { return FFe; }
    double em() const { return Fem; }
    double sm() const { return FSm_; }
    double se() const { return FSe_; }
    double E() const { return FEmodul; }
    double Xoff() const { return FX10off; }
    TTestPoint p_02() const { return Fp02; }
    double F10() const { return FF10; }
    double X10() const { return FX10; }
    double s10() const { return Fs10; }

private:
    // What one evaluation depended on: the same inputs give the same results.
    struct Inputs {
        quint64 revision = 0;
        double x1 = 0.0;
        double x2 = 0.0;
        double area = 0.0;
        double thickness = 0.0;
        bool scanLimits = false;
        int scanStart = 0;
        int scanEnd = 0;
        friend bool operator==(const Inputs&, const Inputs&) = default;
    };

    void clearResults();

    TLineSeriesEXT* FOwner;
    double Fs10 = 0.0;
    double Fem = 0.0;
    double FFe = 0.0;
    double FF10 = 0.0;
    double FXe = 0.0;
    double FSm_ = 0.0;
    double FSe_ = 0.0;
    double FXm = 0.0;
    double FEmodul = 0.0;
    double FXo = 0.0;
    double FX10 = 0.0;
    double FX10off = 0.0;
    TTestPoint Fp1{};
    TTestPoint Fp2{};
    TTestPoint Fp02{};
    std::optional<Inputs> FEvaluated;
};
