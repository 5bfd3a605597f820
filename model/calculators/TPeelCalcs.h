#pragma once

#include <vector>

class TLineSeriesEXT;

// Peel and tear evaluation of its owner curve: a characteristic force by one of three methods
// (0 the whole evaluated range, 1 the five highest peaks, 2 all peaks), the highest and lowest
// force of the method, the start force, and the same per mm of sample width.
//
// Calc computes and keeps the results; PeelPm alone is computed again at each reading, from
// the curve's current peak markers. By peaks only confirmed peaks count: peak markers that the
// force fell from by more than the sensitivity, not the valleys between them nor a last rise
// that the range ends in. Calc leaves exactly the peaks it used as the curve's markers.
// A result that cannot be computed (no peaks, unknown method, no width) is 0.
class TPeelCalcs {
public:
    explicit TPeelCalcs(TLineSeriesEXT* AOwner) : FExtSeries(AOwner) {}
    TPeelCalcs(const TPeelCalcs&) = delete;
    TPeelCalcs& operator=(const TPeelCalcs&) = delete;

    TLineSeriesEXT* Owner() const { return FExtSeries; }

    // Methods of PeeLMethod.
    enum : int { kWholeRange = 0, kFiveHighestPeaks = 1, kAllPeaks = 2 };
    static constexpr int kHighestPeaksCount = 5;

    void Calc();

    int PeeLMethod() const { return FMethod; }
    void setPeeLMethod(int v) { FMethod = v; }
    // Force in N that the curve has to fall below a peak for it to count as one.
    double PeakSense() const { return FSense; }
    void setPeakSense(double v) { FSense = v; }

    double PeelFa() const { return FFa; }       // start force, N, 4 decimals
    double PeelFm() const { return FFm; }       // mean force of the method, N
    double PeelFsmax() const { return FFsmax; } // highest force of the method, N
    double PeelFsmin() const { return FFsmin; } // lowest force of the method, N
    double PeelPa() const { return FPa; }       // N/mm, 4 decimals
    // Mean force of the method per width from the curve as it is now, N/mm, 4 decimals.
    double PeelPm() const;
    double PeelPsmax() const { return FPsmax; } // N/mm, 4 decimals
    double PeelPsmin() const { return FPsmin; } // N/mm, 4 decimals

private:
    // Forces of the curve's peak markers, in list order.
    std::vector<double> peakForces() const;
    // Keeps of the detector's markers only the peaks.
    void keepConfirmedPeaks();
    double meanForceOfMethod() const;
    double widthMm() const;

    TLineSeriesEXT* FExtSeries;
    int FMethod = kWholeRange;
    double FFa = 0.0;
    double FFm = 0.0;
    double FFsmax = 0.0;
    double FFsmin = 0.0;
    double FPsmax = 0.0;
    double FPsmin = 0.0;
    double FPa = 0.0;
    double FSense = 0.0;
};
