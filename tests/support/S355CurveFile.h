#pragma once

// Reader for the measured S355 tensile curves (";" separated, decimal comma, a header line
// and a units line: Time (sec); Crosshead separation (mm); Load (kN); Extensometer
// elongation (%)), and feeding them into a curve as the machine link would. Shared by the
// tests and the s355-table tool; needs nothing of the test framework.

#include <QString>

#include <optional>
#include <vector>

class TLineSeriesEXT;

struct S355Row {
    double timeSec = 0.0;
    double crossheadMm = 0.0;
    double loadKN = 0.0;
    std::optional<double> extensPercent; // empty once the extensometer was removed
};

// The original gauge length of the specimens, mm.
inline constexpr double kS355GaugeLengthMm = 60.0;

// Reads the rows of one file. False, with a message naming the file and line, when the file
// cannot be opened or a line cannot be read; rows then holds what was read before.
bool readS355Csv(const QString& path, std::vector<S355Row>& rows, QString* error = nullptr);

// Appends the rows as machine readings: force kN x 1000 (N), cross-head mm, extensometer mm
// (% x gauge / 100); after the extensometer was removed its last reading is held.
void feedS355Curve(TLineSeriesEXT& curve, const std::vector<S355Row>& rows,
                   double gaugeMm = kS355GaugeLengthMm);
