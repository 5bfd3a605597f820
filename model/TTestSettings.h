#pragma once

// Machine parameters of a test as the curve editor hands them to the live test window:
// speed, force limit, preload, way and force step, in the record order the windows expect.
// Metric, as the curve's record holds them (mm/min, N, mm); a window shows them in its units.
struct TTestSettings {
    double Speed = 0.0;
    double Fmax = 0.0;
    double F0 = 0.0;
    double Pos = 0.0;
    double FDelta = 0.0;

    friend bool operator==(const TTestSettings&, const TTestSettings&) = default;
};
