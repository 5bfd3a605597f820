#pragma once

class ReportLayout;

// The printed report of the report configuration window (A4 portrait, 10 mm margins):
// PageHeader1 (logo "ULogo", REPORTNUMBER, date, rule), ReportTitle1 (project texts and the
// chart picture "ZPic", 745 x 435 pixels), MasterData2 over ZSample, Header1 with the column
// headers of SheetTitles, MasterData1 over SSeriesData (stretching), MasterData3 over
// ZSummary, PageFooter1 with the page number. The cells of a row are named by band and
// column: "Col1".."Col6" (Header1), "SCol1".. (MasterData1), "ZCol1".. (MasterData3).
void buildPrintedReportLayout(ReportLayout& layout);

// The chart picture's size in whole pixels.
inline constexpr int kChartPictureWidth = 745;
inline constexpr int kChartPictureHeight = 435;
