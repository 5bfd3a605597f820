#pragma once

class TLineSeriesEXT;

// Evaluates one curve for flexural results of plastics by ISO 178. It reads its owner curve only when asked
// to compute and keeps its last results.
class TISO178 {
public:
    explicit TISO178(TLineSeriesEXT* AOwner) : FOwner(AOwner) {}
    TISO178(const TISO178&) = delete;
    TISO178& operator=(const TISO178&) = delete;

    TLineSeriesEXT* Owner() const { return FOwner; }

private:
    TLineSeriesEXT* FOwner;
};
