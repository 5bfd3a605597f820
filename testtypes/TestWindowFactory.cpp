/*
 * Maps a test type to a new window; only kTensileTest gets one, the rest get nullptr.
 */
#include "testtypes/TestWindowFactory.h"

#include "testtypes/tensile/TTensileTestForm.h"

ITest* CreateTestWindow(TTestType type, const TestWindowContext& context)
{
    switch (type) {
    case kTensileTest:
        return new TTensileTestForm(context);
    default:
        return nullptr;
    }
}
