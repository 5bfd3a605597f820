#pragma once

#include "model/TTestPoint.h"

#include <QString>
#include <memory>

// A marker on a curve: a peak or valley of the peak detector, a position or force the user
// entered, or a named point kept with the curve. The curve reads and writes the fields directly.
class TPosMarker {
public:
    TPosMarker() = default;
    virtual ~TPosMarker() = default;

    // Val 0, Units "N/A", no name, the all-zero point, Dir 0.
    static std::unique_ptr<TPosMarker> CreateEmptyMarker();
    // Val and Units as given; no name, the all-zero point, Dir 0 (the caller sets them).
    static std::unique_ptr<TPosMarker> CreateNewMarker(double _Value, const QString& _Units);

    QString MarkerName;                  // key of a named marker; empty otherwise
    double Val = 0.0;                    // a force or position in the unit of Units
    QString Units = QStringLiteral("N/A"); // unit key such as "[N]" or "[mm]"
    TTestPoint Point;                    // the curve point it stands on
    int32_t Dir = 0;                     // peaks: 1 rising to a peak, 0 falling to a valley
};
