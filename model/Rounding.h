#pragma once

#include <cmath>

// "Rounded to n decimals" throughout the program: to the nearest multiple of 10^-n, halves to
// the even digit (nearbyint on the scaled value, in the default rounding mode).
inline double roundHalfEven(double v, int decimals)
{
    double scale = 1.0;
    for (int i = 0; i < decimals; ++i)
        scale *= 10.0;
    return std::nearbyint(v * scale) / scale;
}

// The same for a result shown as a number: a value that is none (NaN, infinite) gives 0.
inline double roundedResultOrZero(double v, int decimals)
{
    return std::isfinite(v) ? roundHalfEven(v, decimals) : 0.0;
}
