#pragma once

#include <QtGlobal>

class TLineSeriesEXT;

// Tensile results of paper and board by TAPPI T 494 for its owner curve: maximum force, work,
// tensile energy absorption and tensile stiffness over a position window. Calc computes them
// and they keep their values until the next Calc; a result whose inputs are missing (zero span
// or width, a window end beyond the curve) is 0.
class TTappiT494Clc {
public:
    explicit TTappiT494Clc(TLineSeriesEXT* AOwner) : Fowner(AOwner) {}
    TTappiT494Clc(const TTappiT494Clc&) = delete;
    TTappiT494Clc& operator=(const TTappiT494Clc&) = delete;

    TLineSeriesEXT* Owner() const { return Fowner; }

    void Calc();

    double Fm() const { return FFm; }   // N, sign kept
    double A() const { return FA; }     // J, work of the whole curve
    double TEA() const { return FTEA; } // J/m²
    double St() const { return FSt; }   // N/mm (kN/m)

    // Stiffness window, positions in mm.
    double St_x1() const { return FSt_x1; }
    void setSt_x1(double v) { FSt_x1 = v; }
    double St_x2() const { return FSt_x2; }
    void setSt_x2(double v) { FSt_x2 = v; }
    // Force (N) and position (mm) differences across the window, both absolute.
    double St_df() const { return fdf; }
    double St_dL() const { return fdL; }

    // Kept here for the test window; Calc does not use them.
    double Lim1() const { return FLim1; }
    void setLim1(double v) { FLim1 = v; }
    double Lim2() const { return FLim2; }
    void setLim2(double v) { FLim2 = v; }

private:
    // Everything the results depend on; an unchanged key means the results stand.
    struct Inputs {
        quint64 revision = 0;
        double x1 = 0.0;
        double x2 = 0.0;
        double length = 0.0;
        double width = 0.0;
        bool limitsOn = false;
        int startId = 0;
        int endId = 0;
        bool operator==(const Inputs&) const = default;
    };
    Inputs currentInputs() const;

    TLineSeriesEXT* Fowner;
    double FA = 0.0;
    double FFm = 0.0;
    double FTEA = 0.0;
    double FSt = 0.0;
    double FLim2 = 0.0;
    double FLim1 = 0.0;
    double FSt_x2 = 0.0;
    double FSt_x1 = 0.0;
    double fdf = 0.0;
    double fdL = 0.0;

    bool FComputed = false;
    Inputs FInputs;
};
