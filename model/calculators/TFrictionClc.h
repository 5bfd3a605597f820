#pragma once

class TLineSeriesEXT;

// Evaluates one curve for coefficients of friction. It reads its owner curve only when asked
// to compute and keeps its last results.
class TFrictionClc {
public:
    explicit TFrictionClc(TLineSeriesEXT* AOwner) : FOwner(AOwner) {}
    TFrictionClc(const TFrictionClc&) = delete;
    TFrictionClc& operator=(const TFrictionClc&) = delete;

    TLineSeriesEXT* Owner() const { return FOwner; }

private:
    TLineSeriesEXT* FOwner;
};
