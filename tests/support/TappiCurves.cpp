/*
 * Builds the hand-checkable TAPPI curves. fillTappiCurve sets a rectangular sample's sizes and
 * appends eleven points of 10 N per mm, and addTappiCurves creates three series and fills each.
 */
#include "TappiCurves.h"

#include "model/TInfoCenter.h"
#include "model/TLineSeriesEXT.h"
#include "model/TSample.h"
#include "model/TSeriesManagerExt.h"

#include <QString>

void fillTappiCurve(TLineSeriesEXT& curve, double width, double length)
{
    TSample& sample = *curve.InfoCenter()->Sample();
    sample.setSampleType(TSample::kRectangular);
    sample.setWidth(width);
    sample.setLength(length);
    sample.setThickness(0.1);
    for (int x = 0; x <= 10; ++x)
        curve.Add_FPT(10.0 * x, x, x, 0, 0);
}

void addTappiCurves(TSeriesManagerExt& series)
{
    for (const char* name : {"C1", "C2", "C3"}) {
        series.CreateSeries(QString::fromLatin1(name), 0);
        fillTappiCurve(*series.LastExtSeries());
    }
    // Index 1 is C2 only when the manager held no series beforehand.
    series.checkItem(1, false);
}
