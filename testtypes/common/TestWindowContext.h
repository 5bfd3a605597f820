#pragma once

#include <QString>
#include <functional>

class Prompts;
class TSeriesManagerExt;
class TSoftwareOptions;

// The program-wide objects a test window reaches directly besides the machine link (which
// the test manager hands over through ITest). None is owned; each must outlive the windows.
// Tests leave out what they do not need.
struct TestWindowContext {
    // The one curve manager of the main chart; without it no curve is created.
    TSeriesManagerExt* Series = nullptr;
    // The options store: the settings lock ("SETTINGS_LOCK"). None: never locked.
    TSoftwareOptions* Options = nullptr;
    // Messages of the sample editor. None: message boxes.
    Prompts* Messages = nullptr;
    // The test manager's language extension ("EN", "FRA", "DEU", ...). None: "EN".
    std::function<QString()> Lang;
    // Shows the shared report configuration window modally with a report style ("Tensile").
    // None: printing does nothing.
    std::function<void(const QString& reportStyle)> ShowReport;
};
