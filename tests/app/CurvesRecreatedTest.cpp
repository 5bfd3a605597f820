// Curves deleted and created again, over and over, as a day of tests does: every round ends
// with nothing left on the chart or in the series, and under the sanitizer's leak checker no
// block of points, lane or display copy outlives its curve.
#include "model/TLineSeriesEXT.h"
#include "model/TSeriesManagerExt.h"
#include "platform/widgets/PlotChartView.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(CurvesRecreated, FiftyCurvesDeletedAndCreatedAgainLeaveNothingBehind)
{
    PlotChartView chart;
    TSeriesManagerExt series{&chart};
    for (int round = 0; round < 3; ++round) {
        for (int c = 0; c < 50; ++c) {
            series.CreateSeries(QStringLiteral("C%1").arg(c), 0);
            TLineSeriesEXT* curve = series.LastExtSeries();
            // Past a block of points, some curves with fields kept beyond the readings.
            for (int i = 0; i < 5000; ++i)
                curve->Add_FPT(100.0 * std::sin(i * 0.01) + c, i * 0.01, i * 0.002, c % 5 ? 0.0 : i, i * 1e-4);
            if (c % 7 == 0) {
                TTestPoint p = curve->getPoint(10);
                p.Color = 3;
                curve->AddStoredPoint(p);
            }
            curve->RedrawXY(QStringLiteral("Position [mm]"), QStringLiteral("Force [N]"), false, false);
        }
        ASSERT_EQ(series.SeriesCount(), 50);
        EXPECT_EQ(chart.seriesCount(), 50);
        series.DeleteAll();
        EXPECT_EQ(series.SeriesCount(), 0);
        EXPECT_EQ(chart.seriesCount(), 0);
    }
}
