#pragma once

// The test windows as the program entry makes them: on the main window's objects.

#include "app/TTestManager.h"
#include "app/Tmain.h"
#include "testtypes/TestWindowFactory.h"
#include "testtypes/common/TestWindowContext.h"

inline ITest* programTestWindow(TTestType type, Tmain& window)
{
    TestWindowContext context;
    context.Series = window.SeriesManager();
    context.Options = window.SoftwareOptions();
    context.Messages = &window.prompts();
    TTestManager* manager = window.TestManager();
    context.Lang = [manager] { return manager ? manager->Lang() : QStringLiteral("EN"); };
    return CreateTestWindow(type, context);
}
