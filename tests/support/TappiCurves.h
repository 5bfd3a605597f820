#pragma once

class TSeriesManagerExt;
class TLineSeriesEXT;

// Paper curves whose TAPPI T 494 results are known by hand: F = 10 N per mm of cross-head
// position at 0, 1, ... 10 mm, a second apart, on a sample 15 mm wide and 100 mm long. Work
// 0.5 J (500 N·mm), tensile energy absorption 0.5 J / (15 mm × 100 mm) = 333.33 J/m², and over
// the slope window 2 to 8 mm: dF 60 N, dL 6 mm, stiffness 10 N/mm × 100 / 15 = 66.67 kN/m.
void fillTappiCurve(TLineSeriesEXT& curve, double width = 15.0, double length = 100.0);

// Three such curves "C1", "C2", "C3" appended to the manager, C2 unticked.
void addTappiCurves(TSeriesManagerExt& series);
