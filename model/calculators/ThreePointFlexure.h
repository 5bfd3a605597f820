#pragma once

#include "model/TTestPoint.h"

#include <QtGlobal>

#include <optional>

class TLineSeriesEXT;

// Flexural modulus, stresses and strains of a three-point bending test between two deflection
// limits of a curve. The ISO 14125 and ISO 178 calculators evaluate the same way and derive
// from this.
//
// Sign convention: forces and deflections are taken with their signs throughout, so a curve
// recorded with negative forces and negative deflections (the bending windows drive the
// cross-head down) gives the same moduli as its mirror. With the extensometer channel the
// deflection is the reading since the curve's first point: deflectometers start off zero.
class ThreePointFlexure {
public:
    ThreePointFlexure(const ThreePointFlexure&) = delete;
    ThreePointFlexure& operator=(const ThreePointFlexure&) = delete;

    TLineSeriesEXT* Owner() const { return FOwner; }

    // Evaluates between the curve's limits x1 and x2 and answers Ef1.
    double calcE();
    // The same between the deflections s1 and s2 (mm).
    double calcE(double s1, double s2);

    // Flexural stress (MPa) of force F with the span, width and thickness of the last
    // evaluation; 0 while width or thickness is 0.
    double getFlexStress(double F) const;

    // Deflection limits (mm). Writing one locates its curve point.
    double s1() const { return fs1; }
    void sets1(double v);
    double s2() const { return fs2; }
    void sets2(double v);

    TTestPoint p1() const { return fp1; }
    TTestPoint p2() const { return fp2; }
    double F1() const { return FF1; }
    double F2() const { return FF2; }
    double e1() const { return fe1; }
    double e2() const { return fe2; }
    double Sig1() const { return Fsig1; }
    double Sig2() const { return Fsig2; }
    double Ef1() const { return fEf1; }
    double Ef() const { return fEf; }
    double L() const { return fL; }
    double h() const { return fh; }
    double b() const { return fb; }
    // Always 0: the three-point method.
    int Method() const { return FMethod; }

    // ε(s) = 6·s·h/L², 0 for a span of 0.
    static double FlexuralStrain(double s, double h, double L);
    // σ(F) = 3·F·L/(2·b·h²), 0 when width or thickness is 0.
    static double FlexuralStress(double F, double L, double b, double h);

protected:
    explicit ThreePointFlexure(TLineSeriesEXT* AOwner) : FOwner(AOwner) {}
    ~ThreePointFlexure() = default;

private:
    // What one evaluation depended on: the same inputs give the same results.
    struct Inputs {
        quint64 revision = 0;
        double s1 = 0.0;
        double s2 = 0.0;
        bool extensometer = false;
        double L = 0.0;
        double h = 0.0;
        double b = 0.0;
        friend bool operator==(const Inputs&, const Inputs&) = default;
    };

    TTestPoint locate(double s) const;
    // Whether p, located for deflection s, is a point of the curve (not the all-zero point).
    bool reached(const TTestPoint& p, double s) const;
    double deflectionOf(const TTestPoint& p, double s) const;

    double fs2 = 0.0;
    double fs1 = 0.0;
    TTestPoint fp2{};
    TTestPoint fp1{};
    TLineSeriesEXT* FOwner;
    double fh = 0.0;
    double fL = 0.0;
    double fb = 0.0;
    int FMethod = 0;
    double fEf = 0.0;
    double fEf1 = 0.0;
    double Fsig1 = 0.0;
    double Fsig2 = 0.0;
    double FF2 = 0.0;
    double FF1 = 0.0;
    double fe2 = 0.0;
    double fe1 = 0.0;
    std::optional<Inputs> FEvaluated;
};
