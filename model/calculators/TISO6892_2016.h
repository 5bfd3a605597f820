#pragma once

#include "model/GrowingSearch.h"
#include "model/TTestPoint.h"

#include <QtGlobal>

class TLineSeriesEXT;

// Tensile results of one curve by ISO 6892-1: modulus between two strain limits, the elastic
// line and its zero crossing, Rm, the 0.2 % proof strength Rp0.2, and the elongations at
// maximum force (Agt) and at break (At).
//
// Strains are in percent of the gauge length. With the extensometer channel they are taken
// from the readings relative to the curve's first point (extensometers start with an offset);
// otherwise from the cross-head position.
//
// Every result is computed as far as its inputs allow and is 0 where they do not (no stale
// values). Results are cached: a repeated Calc on an unchanged curve (same points, scan
// limits, sample sizes and extensometer choice) does nothing, so the tensile window may
// recompute every curve at each refresh.
class TISO6892_2016 {
public:
    explicit TISO6892_2016(TLineSeriesEXT* AOwner);
    TISO6892_2016(const TISO6892_2016&) = delete;
    TISO6892_2016& operator=(const TISO6892_2016&) = delete;

    TLineSeriesEXT* Owner() const { return FOwner; }

    // Evaluates between the curve's limits x1 and x2, read as strains in %.
    void Calc();
    // Evaluates between the strain limits x1 and x2 (%) given here, for callers that hold
    // them apart from the curve's scan limits (the limit dialog, tools).
    void CalcBetween(double x1, double x2);

    // Initial cross-section (mm²) and gauge length (mm), read at each call.
    double So() const;
    double Lo() const;

    double E() const { return FE; }
    double m() const { return Fm; }
    double Xo() const { return FXo; }
    double Xoff() const { return FXoff; }
    double Rm() const { return FRm; }
    double R02() const { return FFR02; }
    double F_02() const { return FF_02; }
    double X02() const { return FX02; }
    TTestPoint p_1() const { return FP1; }
    TTestPoint p_2() const { return FP2; }
    TTestPoint p_02() const { return FP3; }
    double Agt() const { return FAgt; }
    double At() const { return FAt; }

    // How often the curve was really evaluated (not answered from the cache).
    quint64 Evaluations() const { return FEvaluations; }

private:
    // Everything an evaluation depends on; equal keys give equal results.
    struct InputKey {
        quint64 revision = 0;
        int points = 0;
        double x1 = 0.0;
        double x2 = 0.0;
        bool scanOn = false;
        int startId = 0;
        int endId = 0;
        double area = 0.0;
        double length = 0.0;
        bool extEnabled = false;
        friend bool operator==(const InputKey&, const InputKey&) = default;
    };
    InputKey currentKey(double x1, double x2) const;
    void evaluate(double x1, double x2);
    void clearResults();
    // Index of the first point at strain x (%), -1 when the curve never reaches it.
    int indexAtStrain(GrowingSearch& search, double x, double lo);
    // First point from `from` whose plastic strain (total minus |σ|/m) exceeds limit (%).
    int FindOffsetPoint(double slope, int from, double limit, double so, double lo);

    TLineSeriesEXT* FOwner;
    double FE = 0.0;
    double Fm = 0.0;
    double FXo = 0.0;
    double FXoff = 0.0;
    double FRm = 0.0;
    double FF_02 = 0.0;
    double FX02 = 0.0;
    double FAgt = 0.0;
    TTestPoint FP2{};
    TTestPoint FP1{};
    TTestPoint FP3{};
    double FFR02 = 0.0;
    double FAt = 0.0;

    GrowingSearch FLimit1Search;
    GrowingSearch FLimit2Search;
    GrowingSearch FOffsetSearch;
    InputKey FKey;
    bool FHaveResults = false;
    quint64 FEvaluations = 0;
};
