#pragma once

class TLineSeriesEXT;

// Evaluates one curve for bending stiffness by ISO 5628. It reads its owner curve only when asked
// to compute and keeps its last results.
class TISO5628 {
public:
    explicit TISO5628(TLineSeriesEXT* AOwner) : FOwner(AOwner) {}
    TISO5628(const TISO5628&) = delete;
    TISO5628& operator=(const TISO5628&) = delete;

    TLineSeriesEXT* Owner() const { return FOwner; }

private:
    TLineSeriesEXT* FOwner;
};
