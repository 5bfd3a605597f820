#pragma once

class TLineSeriesEXT;

// Evaluates one curve for peel results. It reads its owner curve only when asked
// to compute and keeps its last results.
class TPeelCalcs {
public:
    explicit TPeelCalcs(TLineSeriesEXT* AOwner) : FOwner(AOwner) {}
    TPeelCalcs(const TPeelCalcs&) = delete;
    TPeelCalcs& operator=(const TPeelCalcs&) = delete;

    TLineSeriesEXT* Owner() const { return FOwner; }

private:
    TLineSeriesEXT* FOwner;
};
