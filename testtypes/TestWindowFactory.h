#pragma once

#include "model/TTestType.h"
#include "testtypes/common/TestWindowContext.h"

class ITest;

// The test windows by test type, for the test manager's factory:
//   manager.setFactory([&](TTestType t) { return CreateTestWindow(t, context); });
// The caller (the test manager) owns the answer; none for a type without a window yet.
ITest* CreateTestWindow(TTestType type, const TestWindowContext& context = {});
