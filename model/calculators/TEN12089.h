#pragma once

class TLineSeriesEXT;

// Bending strength of thermal-insulation products by EN 12089 (three-point bending). It reads
// its owner curve each time the strength is asked for.
class TEN12089 {
public:
    explicit TEN12089(TLineSeriesEXT* AOwner);
    TEN12089(const TEN12089&) = delete;
    TEN12089& operator=(const TEN12089&) = delete;

    TLineSeriesEXT* Owner() const { return FOwner; }

    // Bending strength in kPa at the maximum force: 3000·|F|·L/(2·b·h²), with span L, width b
    // and thickness h of the sample in mm; 0 while width or thickness is 0.
    double σ() const;

private:
    TLineSeriesEXT* FOwner;
};
