#pragma once

#include "model/calculators/TEmod.h"

// The three-point flexural modulus between the limit deflections L1 and L2:
// L³ / (4·b·h³) · ΔF / Δs with span L, width b and thickness h of the sample.
class TEmodISO14125 : public TEmod {
public:
    using TEmod::TEmod;
    double E() override;
    // Flexural stresses at force F (Current), at the maximum-force point (Max) and at the
    // break point (Break); all 0 without width or thickness.
    TCalculatedValue getFlexuralStress(double F) const;
};
