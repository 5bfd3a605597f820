#pragma once

#include "model/TTestType.h"

// Whose results fill the statistics' modulus and tensile keys ("E-MOD", "RM", ...).
enum class TStatsStandard { None, ISO6892, EN826 };

// The test manager's current test type, as model/ needs it: the statistics decide by it (not
// by a curve's own type) which standard fills the modulus keys, and the curve editor labels
// the sample sizes by it. The application layer's test manager implements it.
class ITestTypeSource {
public:
    virtual ~ITestTypeSource() = default;
    virtual TTestType TestType() const = 0;
    // The standard whose results the statistics show under the current test type (the
    // program answers from its test-type table).
    virtual TStatsStandard StatsStandard() const = 0;
};
