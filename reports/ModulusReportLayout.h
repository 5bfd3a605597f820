#pragma once

class ReportLayout;

// The evaluation report of the modulus evaluation window (A4 portrait, 10 mm margins):
// PageHeader1 (logo "ULogo", "REPORT", date, rule), ReportTitle1 (the curve's project texts
// from GeneralData, the chart picture "ZPic" and the two result texts "EResults" and
// "eResults2"), Header1 with the result columns and MasterData1 over SeriesData (printed on
// the first page when there is room), PageFooter1 with a rule.
void buildModulusReportLayout(ReportLayout& layout);

// The chart picture's size in pixels.
inline constexpr int kModulusChartWidth = 763;
inline constexpr int kModulusChartHeight = 459;
