#pragma once

class TLineSeriesEXT;

// Evaluates one curve for tensile results by ISO 6892-1. It reads its owner curve only when asked
// to compute and keeps its last results.
class TISO6892_2016 {
public:
    explicit TISO6892_2016(TLineSeriesEXT* AOwner) : FOwner(AOwner) {}
    TISO6892_2016(const TISO6892_2016&) = delete;
    TISO6892_2016& operator=(const TISO6892_2016&) = delete;

    TLineSeriesEXT* Owner() const { return FOwner; }

private:
    TLineSeriesEXT* FOwner;
};
