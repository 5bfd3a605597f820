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

// A value rounded to a whole number (halves to even) as an int: beyond the int range it
// stops at the nearest end, and NaN gives 0. Converting such a double directly is undefined.
inline int roundToIntClamped(double v)
{
    if (std::isnan(v))
        return 0;
    const double r = std::nearbyint(v);
    if (r >= 2147483647.0)
        return 2147483647;
    if (r <= -2147483648.0)
        return -2147483647 - 1;
    return static_cast<int>(r);
}

// A value cut to its whole part (towards 0) as an int, clamped like roundToIntClamped: for
// entered seconds and counts that the machine takes whole.
inline int truncToIntClamped(double v)
{
    return std::isnan(v) ? 0 : roundToIntClamped(std::trunc(v));
}
