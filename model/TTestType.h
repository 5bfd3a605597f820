#pragma once

#include <cstdint>

// The test types, in the order the option "TESTTYPE" stores them (one byte).
enum TTestType : std::uint8_t {
    kTensileTest = 0,
    kCompressionTest = 1,
    kConstantForceTest = 2,
    kHys1Test = 3,
    kPeelingTest = 4,
    kISO4674 = 5,
    kFrictionTest = 6,
    kBend1 = 7,
    kEN12089 = 8,
    kEN826 = 9,
    kISO14125 = 10,
    kISO178 = 11,
    kTAPPIT494 = 12,
};
