#pragma once

#include <functional>

class ReportLayout;
class TSeriesManagerExt;
struct BendingVariant;

// The report of the bending and flexure windows (A4 portrait): page header with date and time,
// the heading "Report ____" with the project texts of the first ticked curve, the chart
// picture "ZPic", the sample block of that curve, then one row per ticked curve (name, force,
// deflection and result, "%8.1f"), page number in the footer. Row n is the n-th ticked curve:
// its name, colour and values come from that one curve.
//
// The data sets are named as the variant says and read the curve manager each time they are
// asked; calcIndex answers the calculation item chosen in the window at that moment (-1: the
// window has none).
void BuildBendingReport(ReportLayout& layout, const BendingVariant& variant, TSeriesManagerExt* series,
                        std::function<int()> calcIndex);

// The chart picture's size in pixels.
inline constexpr int kBendingChartWidth = 750;
inline constexpr int kBendingChartHeight = 480;
// The name cell of a row (coloured by its curve where the variant says so).
inline constexpr const char* kBendingNameCell = "ISO5628_DATANAME";
