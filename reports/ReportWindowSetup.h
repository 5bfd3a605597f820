#pragma once

#include <memory>

class Tmain;
class TfrmReport;

// The program's one report configuration window on the main window's objects: its curves
// and chart, the test manager's settings folder and the logo option. The main window's
// report configuration command opens it with the current style. The caller keeps it for the
// whole run and frees it before the main window.
std::unique_ptr<TfrmReport> createReportWindow(Tmain& window);
