#pragma once

class TLineSeriesEXT;

// Five values of one quantity; the flexural stresses of the modulus methods.
struct TCalculatedValue {
    double Current = 0.0;
    double Min = 0.0;
    double Max = 0.0;
    double Avg = 0.0;
    double Break = 0.0;
};

// A modulus method between two strain limits ε1 and ε2 (fractions, not percent). The
// subclasses compute E; this base finds the limit lengths and the forces at them.
//
// With the extensometer channel the limits are elongations since the curve's first point
// (extensometers start with an offset), over the first reading as gauge length when it holds
// one, else over the sample length.
class TEmod {
public:
    explicit TEmod(TLineSeriesEXT* AOwner) : FOwner(AOwner) {}
    virtual ~TEmod() = default;
    TEmod(const TEmod&) = delete;
    TEmod& operator=(const TEmod&) = delete;

    virtual double E() = 0;

    TLineSeriesEXT* Owner() const { return FOwner; }
    double Lo() const;
    // The sample's area (mm²) rounded to 3 decimals.
    double So() const;
    double ε1() const { return Fε1; }
    void setε1(double v) { Fε1 = v; }
    double ε2() const { return Fε2; }
    void setε2(double v) { Fε2 = v; }
    double L1() const { return Fε1 > 0.0 ? Fε1 * Lo() : 0.0; }
    double L2() const { return Fε2 > 0.0 ? Fε2 * Lo() : 0.0; }
    double dL() const;
    // Force at L1 (L2); sets idx1 (idx2). 0, with the index 0, when the curve never gets there.
    double F1();
    double F2();
    int idx1() const { return Fidx1; }
    int idx2() const { return Fidx2; }

protected:
    // The first point from index 1 that reaches the limit length; -1 when none does.
    int indexAtLength(double limit) const;
    double forceAt(double limit, int& idx) const;

    TLineSeriesEXT* FOwner;
    double Fx2 = 0.0;
    double Fx1 = 0.0;
    bool FExtActive = false;
    double FLo = 0.0;
    double Fε1 = 0.0;
    double Fε2 = 0.0;
    double Fσ = 0.0;
    int Fidx1 = 0;
    int Fidx2 = 0;
};
