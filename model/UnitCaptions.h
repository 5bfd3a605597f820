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

// The bracketed unit of a caption: from its first "[" to the first "]" after it, brackets
// included ("[N]" of "Fmax [N]"); empty when the caption has none.
QString CaptionUnitKey(const QString& caption);

// The caption with its bracketed unit switched, where it stands, to the current unit of the
// same quantity: "X2, [mm] - scan length" becomes "X2, [in.] - scan length" under imperial
// units. Ten keys are known ("[mm]", "[in.]", "[N]", "[lbs]", "[mm/min]", "[in./min]",
// "[mm2]", "[in2]", "[N/mm2]", "[psi]"; letter case counts). A caption without a known key,
// or whose quantity has no current unit yet, is answered unchanged.
QString ReplaceUnitCaption(const QString& caption);
