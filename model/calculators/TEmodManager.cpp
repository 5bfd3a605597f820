/*
 * Holds one modulus calculator per curve, created on first use from the chosen method and rebuilt
 * when the method is set; emEN826 leaves it null, so callers must check.
 */
#include "model/calculators/TEmodManager.h"

#include "model/calculators/TEmodISO14125.h"
#include "model/calculators/TISO06892.h"

TEmodManager::TEmodManager(TLineSeriesEXT* Owner) : FOwner(Owner)
{
    EModuls();
}

TEmodManager::~TEmodManager() = default;

TEmod* TEmodManager::EModuls()
{
    if (!FActiveMethod) {
        switch (FEModMethod) {
        case emClassic:
            FActiveMethod = std::make_unique<TISO06892>(FOwner);
            break;
        case emISO14125:
            FActiveMethod = std::make_unique<TEmodISO14125>(FOwner);
            break;
        case emEN826:
            break;
        }
    }
    return FActiveMethod.get();
}

void TEmodManager::setEModmethod(TEmodType v)
{
    // Resetting first makes EModuls build a new object even when v equals the current method.
    FActiveMethod.reset();
    FEModMethod = v;
    EModuls();
}
