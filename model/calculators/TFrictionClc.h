#pragma once

class TLineSeriesEXT;

// Coefficients of friction of a friction test: forces of the owner curve divided by the normal
// force (the testing settings' Hardness). Nothing is stored: every value is computed when read,
// from the curve's own characteristic points, which the curve keeps cheap to answer.
// A normal force of 0 (or one that is not a finite number) gives coefficients of 0.
class TFrictionClc {
public:
    explicit TFrictionClc(TLineSeriesEXT* AOwner) : FOwner(AOwner) {}
    TFrictionClc(const TFrictionClc&) = delete;
    TFrictionClc& operator=(const TFrictionClc&) = delete;

    TLineSeriesEXT* Owner() const { return FOwner; }

    // Largest absolute force of the whole curve / normal force, sign kept (static friction).
    double COFFStatic() const;
    // Mean force of the evaluated range / normal force (kinetic friction).
    double COFFDynamic() const;
    // Least (signed) and largest-magnitude force of the evaluated range / normal force.
    double COFFmin() const;
    double COFFmax() const;
    // Mean force of the evaluated range, N, to 4 decimals.
    double Fd() const;
    // Force of the maximum-force point of the evaluated range, N, not rounded.
    double Fsmax() const;

private:
    double normalForce() const;
    // force / normal force to 4 decimals; 0 when the normal force is 0.
    double coefficient(double force) const;

    TLineSeriesEXT* FOwner;
};
