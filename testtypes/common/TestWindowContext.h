#pragma once

#include "app/TestTypeTable.h"

// What a window reaches besides the machine link: the main window's services (curve manager,
// options, prompts, language, report window) and its own row of the test-type table (its
// caption, settings-file name, test-type text and report style). Tests leave out what they
// do not need.
struct TestWindowContext : TestWindowServices {
    TestTypeRow Row;
};
