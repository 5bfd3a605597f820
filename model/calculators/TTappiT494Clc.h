#pragma once

class TLineSeriesEXT;

// Evaluates one curve for tensile results of paper and board by TAPPI T 494. It reads its owner curve only when asked
// to compute and keeps its last results.
class TTappiT494Clc {
public:
    explicit TTappiT494Clc(TLineSeriesEXT* AOwner) : FOwner(AOwner) {}
    TTappiT494Clc(const TTappiT494Clc&) = delete;
    TTappiT494Clc& operator=(const TTappiT494Clc&) = delete;

    TLineSeriesEXT* Owner() const { return FOwner; }

private:
    TLineSeriesEXT* FOwner;
};
