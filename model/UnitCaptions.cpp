#include "model/UnitCaptions.h"

TUnitCaptions& UnitCaptions()
{
    static TUnitCaptions captions;
    return captions;
}

void SetUnitCaptions(bool englishUnits)
{
    TUnitCaptions& c = UnitCaptions();
    if (englishUnits)
        c = {QStringLiteral("lbs"), QStringLiteral("in."), QStringLiteral("in./min"),
             QStringLiteral("in2"), QStringLiteral("psi")};
    else
        c = {QStringLiteral("N"), QStringLiteral("mm"), QStringLiteral("mm/min"),
             QStringLiteral("mm2"), QStringLiteral("N/mm2")};
}

void ResetUnitCaptions()
{
    UnitCaptions() = TUnitCaptions{};
}
