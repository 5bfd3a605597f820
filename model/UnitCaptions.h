#pragma once

#include <QString>

// The five current unit names of the whole program. The machine link writes them whenever the
// machine reports its unit system; captions in windows are switched to them.
struct TUnitCaptions {
    QString ForceUnit;
    QString LengthUnit;
    QString SpeedUnit;
    QString AreaUnit;
    QString StressUnit;
};

// The one program-wide record.
TUnitCaptions& UnitCaptions();

// Fills the record with the metric ("N", "mm", ...) or imperial ("lbs", "in.", ...) names.
void SetUnitCaptions(bool englishUnits);

// Empties the record, as before the machine link exists (for tests).
void ResetUnitCaptions();
