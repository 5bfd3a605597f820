#pragma once

class TLineSeriesEXT;

// Evaluates one curve for bending results of thermal-insulation products by EN 12089. It reads its owner curve only when asked
// to compute and keeps its last results.
class TEN12089 {
public:
    explicit TEN12089(TLineSeriesEXT* AOwner) : FOwner(AOwner) {}
    TEN12089(const TEN12089&) = delete;
    TEN12089& operator=(const TEN12089&) = delete;

    TLineSeriesEXT* Owner() const { return FOwner; }

private:
    TLineSeriesEXT* FOwner;
};
