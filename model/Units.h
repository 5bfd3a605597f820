#pragma once

// The program's unit factors, one name each. The values are those every stored file, result
// and display has been computed with; some carry fewer digits than the unit's definition
// (an inch is 0.0393701 of a millimetre here, a pound-force 4.44822 N), and changing one would
// change numbers already saved and shown.
namespace units {

// Length
inline constexpr double MillimetresPerInch = 25.4;
inline constexpr double InchesPerMillimetre = 0.0393701;
inline constexpr double MicrometresPerMillimetre = 1000.0;
inline constexpr double CentimetresPerMillimetre = 0.1;
inline constexpr double MetresPerMillimetre = 0.001;

// Area
inline constexpr double SquareMillimetresPerSquareInch = 645.16;
inline constexpr double SquareInchesPerSquareMillimetre = 0.0015500031;

// Force
inline constexpr double NewtonsPerPoundForce = 4.44822;
inline constexpr double PoundsForcePerNewton = 0.22480894244319;
inline constexpr double CentinewtonsPerNewton = 100.0;
inline constexpr double KilonewtonsPerNewton = 0.001;
inline constexpr double GramsForcePerNewton = 101.971621297793;
inline constexpr double KilogramsForcePerNewton = 0.101971621297793;

// Stress (per N/mm², that is per MPa)
inline constexpr double PsiPerMPa = 145.038;
inline constexpr double KsiPerMPa = 0.1450377;
inline constexpr double BarPerMPa = 10.0;
inline constexpr double KilopascalsPerMPa = 1000.0;
inline constexpr double KilogramsForcePerSquareCentimetrePerMPa = 10.1971621297793;

// Time
inline constexpr double MinutesPerSecond = 0.0166666666666667;
inline constexpr double HoursPerSecond = 0.0027777777777778;

} // namespace units
