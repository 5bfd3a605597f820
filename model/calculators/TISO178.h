#pragma once

#include "model/calculators/ThreePointFlexure.h"

class TLineSeriesEXT;

// Flexural properties of plastics by ISO 178: flexural modulus, stresses and strains between
// the curve's two deflection limits. It reads its owner curve only when asked to compute and
// keeps its last results.
class TISO178 : public ThreePointFlexure {
public:
    explicit TISO178(TLineSeriesEXT* AOwner);
};
