#pragma once

#include "model/calculators/ThreePointFlexure.h"

class TLineSeriesEXT;

// Flexural properties of fibre-reinforced plastics by ISO 14125 (three-point method): flexural
// modulus, stresses and strains between the curve's two deflection limits. It reads its owner
// curve only when asked to compute and keeps its last results.
class TISO14125 : public ThreePointFlexure {
public:
    explicit TISO14125(TLineSeriesEXT* AOwner);
};
