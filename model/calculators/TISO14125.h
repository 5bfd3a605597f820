#pragma once

class TLineSeriesEXT;

// Evaluates one curve for flexural results of fibre-reinforced plastics by ISO 14125. It reads its owner curve only when asked
// to compute and keeps its last results.
class TISO14125 {
public:
    explicit TISO14125(TLineSeriesEXT* AOwner) : FOwner(AOwner) {}
    TISO14125(const TISO14125&) = delete;
    TISO14125& operator=(const TISO14125&) = delete;

    TLineSeriesEXT* Owner() const { return FOwner; }

private:
    TLineSeriesEXT* FOwner;
};
