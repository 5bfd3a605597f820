#pragma once

#include <QImage>
#include <QSize>
#include <QString>

class ReportLayout;

// The TAPPI window's stored report: A4 portrait, margins 10 mm. Page header with the logo
// picture and the date and time; a title with the project texts, the chart picture and the
// sample's width and length (data set "ZSample"); the results table over the data set
// "TappiCalcData" (name, work, tensile energy absorption, stiffness); the page number below.
namespace TappiReport {

inline const QString kChartPicture = QStringLiteral("ZPic");
// The chart is drawn at this size (pixels) into the report.
constexpr QSize kChartSize{750, 480};
inline const QString kSampleData = QStringLiteral("ZSample");
inline const QString kResultsData = QStringLiteral("TappiCalcData");
inline const QString kSettingsData = QStringLiteral("ZSettings");

void buildLayout(ReportLayout& layout);
// The picture the logo shows while the user has no logo file: a neutral mark, 107 x 82 pixels.
QImage defaultLogo();

}  // namespace TappiReport
