#pragma once

class TLineSeriesEXT;

// Modulus of a curve between two point indexes: tensile or compressive modulus E, three-point
// flexural modulus Ef and stiffness K, plus the three-point-bending stresses. The limits X1
// and X2 are in percent of the gauge length L0; writing one locates both indexes.
//
// Sample sizes are read in mm whatever unit mode the sample shows. A result that cannot be
// computed (zero area, gauge length, span, width or thickness, an index outside the curve,
// equal strains) is 0, never the value of an earlier computation.
class TEModulus {
public:
    explicit TEModulus(TLineSeriesEXT* AOwner) : FObj(AOwner) {}
    TEModulus(const TEModulus&) = delete;
    TEModulus& operator=(const TEModulus&) = delete;

    TLineSeriesEXT* Owner() const { return FObj; }

    // Computes E, Ef and K from the current point indexes.
    void CalcEmodulus();
    // X1 := e1 * 100, X2 := e2 * 100 (fractions in, percent stored), then CalcEmodulus.
    void CalcEmodulus_1(double e1, double e2);

    // Flexural stress at flexural strain εf; s receives the deflection, F the force there.
    double get_σf2(double εf, double& s, double& F) const;
    // Flexural stress at deflection s; εf receives the strain (only when computed), F the force.
    double get_σf(double s, double& εf, double& F) const;
    // Flexural stress at the maximum-force point; σmin receives that at the minimum-force point.
    double get_σf_minmax(double& σmin) const;

    double X1() const { return FX1; }
    void setX1(double v);
    double X2() const { return FX2; }
    void setX2(double v);
    // Point indexes of the limits; -1 when a limit was not reached. Indexes written from a
    // file are checked against the curve when used.
    int iX1() const { return FiX1; }
    void setiX1(int v) { FiX1 = v; }
    int iX2() const { return FiX2; }
    void setiX2(int v) { FiX2 = v; }

    double E() const { return FE; }
    void setE(double v) { FE = v; }
    double Ef() const { return FEF; }
    void setEf(double v) { FEF = v; }
    double K() const { return FK; }
    // Gauge length: the extensometer's first reading when it holds one (1 mm or more) and
    // the curve has the extensometer channel, else the sample length.
    double L0() const;

private:
    // First index whose elongation in magnitude (relative to point 0 for the extensometer)
    // exceeds X percent of L0; -1 when none does.
    int locate(double X) const;
    void LocateIndexes();
    // σ(F) = 3·F·L / (2·b·h²); 0 without width or thickness.
    double bendingStress(double F) const;

    TLineSeriesEXT* FObj;
    int FiX1 = 0;
    int FiX2 = 0;
    double FX2 = 0.0;
    double FX1 = 0.0;
    double FE = 0.0;
    double FK = 0.0;
    double FEF = 0.0;
};
