#pragma once

#include <QString>
#include <vector>

// One sample of the curve the simulated machine plays back, in metric units: seconds from the
// start of the test, newton, millimetre, and the extensometer's elongation in millimetre.
struct SimulatorPoint {
    double time = 0;
    double force = 0;
    double position = 0;
    double elongation = 0;
};

// The curve streamed on a test start: either synthetic or read from a measured CSV file.
class SimulatorCurve {
public:
    // A tensile-like curve of `count` samples: elastic rise, yield, hardening, necking.
    // The position grows by 1 micrometre per sample so every record is distinct.
    static SimulatorCurve synthetic(qint64 count, double sampleInterval = 0.001);

    // Reads a ";" separated file with decimal commas, a header line and a units line
    // (Time;Crosshead separation;Load;Extensometer elongation / (sec);(mm);(kN);(%)).
    // The elongation in % becomes millimetre over `gaugeLength`; an empty extensometer cell
    // repeats the last value. Lines that hold no numbers are skipped. False, with `error`,
    // when the file cannot be read or holds no sample.
    bool loadCsv(const QString& path, double gaugeLength, QString* error);

    const std::vector<SimulatorPoint>& points() const { return FPoints; }
    qint64 size() const { return static_cast<qint64>(FPoints.size()); }
    bool empty() const { return FPoints.empty(); }

private:
    std::vector<SimulatorPoint> FPoints;
};
