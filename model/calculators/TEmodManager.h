#pragma once

#include <cstdint>

class TLineSeriesEXT;

// Modulus method of a curve, chosen by the curve type given when the curve is created.
enum TEmodType : std::uint8_t {
    emClassic = 0,
    emISO14125 = 1,
    emEN826 = 2,
};

// Holds the modulus method of a curve (classic tensile or three-point flexural).
class TEmodManager {
public:
    explicit TEmodManager(TLineSeriesEXT* Owner) : FOwner(Owner) {}
    TEmodManager(const TEmodManager&) = delete;
    TEmodManager& operator=(const TEmodManager&) = delete;

    TLineSeriesEXT* Owner() const { return FOwner; }
    TEmodType EModmethod() const { return FEModMethod; }
    void setEModmethod(TEmodType v) { FEModMethod = v; }

private:
    TEmodType FEModMethod = emClassic;
    TLineSeriesEXT* FOwner;
};
