#pragma once

#include "app/TestTypeTable.h"

// The program's test types, one row each, in the order of the ribbon's "Method" page. The
// program set-up builds it once and hands it to the main window; tests build their own.
TestTypeTable BuildTestTypeTable();

// The window of a test type on these services, as the main window makes it; none for a type
// whose window is not built yet. The caller owns the answer.
ITest* CreateTestWindow(TTestType type, const TestWindowServices& services = {});
