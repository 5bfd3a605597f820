#pragma once

#include "model/calculators/TEmod.h"

// The classic tensile modulus between the strain limits ε1 and ε2:
// (|F2| - |F1|) · Lo / (dL · So).
class TISO06892 : public TEmod {
public:
    using TEmod::TEmod;
    double E() override;
};
