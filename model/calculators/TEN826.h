#pragma once

class TLineSeriesEXT;

// Evaluates one curve for compression results of thermal-insulation products by EN 826. It reads its owner curve only when asked
// to compute and keeps its last results.
class TEN826 {
public:
    explicit TEN826(TLineSeriesEXT* AOwner) : FOwner(AOwner) {}
    TEN826(const TEN826&) = delete;
    TEN826& operator=(const TEN826&) = delete;

    TLineSeriesEXT* Owner() const { return FOwner; }

private:
    TLineSeriesEXT* FOwner;
};
