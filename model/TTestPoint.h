#pragma once

#include <cstdint>

// One measured point of a test curve, in newton, millimetre and second whatever unit system
// the machine shows. The all-zero point is the answer of every query that finds nothing.
struct TTestPoint {
    int32_t id = 0;                // index in its curve, kept equal to it on inserts
    double Force = 0.0;            // N
    double Position = 0.0;         // cross-head, mm
    double Extens = 0.0;           // extensometer, mm; 0 without one
    double Time = 0.0;             // s, as the time base delivered it
    double TimeInterpolated = 0.0; // s, index at appending x 0.02 (the 20 ms tick)
    double Cycle = 0.0;            // auxiliary channel: 0 live, kept from files; "[C]"/"[F]" read it
    double Freal = 0.0;            // force as appended, N
    double Xreal = 0.0;            // position as appended, mm
    int32_t Color = 0;
    bool interpolatedPoint = false; // inserted by interpolation rather than measured

    friend bool operator==(const TTestPoint&, const TTestPoint&) = default;
};
