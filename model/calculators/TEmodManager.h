#pragma once

#include <cstdint>
#include <memory>

class TLineSeriesEXT;
class TEmod;

// Modulus method of a curve, chosen by the curve type given when the curve is created.
enum TEmodType : std::uint8_t {
    emClassic = 0,
    emISO14125 = 1,
    emEN826 = 2,
};

// Holds the modulus method object of a curve: the classic tensile modulus (TISO06892) or the
// three-point flexural modulus (TEmodISO14125). EN 826 has none here.
class TEmodManager {
public:
    explicit TEmodManager(TLineSeriesEXT* Owner);
    ~TEmodManager();
    TEmodManager(const TEmodManager&) = delete;
    TEmodManager& operator=(const TEmodManager&) = delete;

    TLineSeriesEXT* Owner() const { return FOwner; }
    // The method object, created on first read; none for emEN826.
    TEmod* EModuls();
    TEmodType EModmethod() const { return FEModMethod; }
    // Replaces the method object, also when the method stays the same.
    void setEModmethod(TEmodType v);

private:
    std::unique_ptr<TEmod> FActiveMethod;
    TEmodType FEModMethod = emClassic;
    TLineSeriesEXT* FOwner;
};
