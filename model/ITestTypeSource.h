#pragma once

#include "model/TTestType.h"

// The test manager's current test type, as model/ needs it: the statistics decide by it (not
// by a curve's own type) which standard fills the modulus keys, and the curve editor labels
// the sample sizes by it. The application layer's test manager implements it.
class ITestTypeSource {
public:
    virtual ~ITestTypeSource() = default;
    virtual TTestType TestType() const = 0;
};
