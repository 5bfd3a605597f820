#pragma once

class TLineSeriesEXT;

// Modulus of a curve between two point indexes (tensile or compressive modulus, flexural
// modulus, stiffness). It reads its owner curve only when asked to compute and keeps its last
// results.
class TEModulus {
public:
    explicit TEModulus(TLineSeriesEXT* AOwner) : FObj(AOwner) {}
    TEModulus(const TEModulus&) = delete;
    TEModulus& operator=(const TEModulus&) = delete;

    TLineSeriesEXT* Owner() const { return FObj; }

    // Computes E, Ef and K from the current point indexes; leaves them as they are while the
    // curve lacks what they need.
    void CalcEmodulus();

    double E() const { return FE; }
    void setE(double v) { FE = v; }
    double Ef() const { return FEF; }
    void setEf(double v) { FEF = v; }
    double K() const { return FK; }

private:
    TLineSeriesEXT* FObj;
    double FE = 0.0;
    double FK = 0.0;
    double FEF = 0.0;
};
