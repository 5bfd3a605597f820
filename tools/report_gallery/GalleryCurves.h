#pragma once

// The curves every gallery item reports on: the ten measured S355 curves named after their
// files, then two copies of Zd2 named "Zd2" and one with every character a file or sheet name
// forbids plus thirty "a"; Zx2 and Zy2 are unticked. They sit on a real chart under a curve
// manager with its statistics, the test type being the tensile test.

#include "model/ITestTypeSource.h"

#include <QString>

#include <memory>

class PlotChartView;
class TSeriesManagerExt;

class GalleryCurves : public ITestTypeSource {
public:
    GalleryCurves();
    ~GalleryCurves() override;

    // Reads the curves of dataFolder; an error text naming the file when one cannot be read.
    // Without the copies: the ten measured curves alone.
    QString load(const QString& dataFolder, bool withCopies = true);

    TTestType TestType() const override { return kTensileTest; }
    TStatsStandard StatsStandard() const override { return TStatsStandard::ISO6892; }
    TSeriesManagerExt& series() { return *FSeries; }
    PlotChartView& chart() { return *FChart; }

    // The name of the second copy of Zd2.
    static QString oddName();

private:
    std::unique_ptr<PlotChartView> FChart;
    std::unique_ptr<TSeriesManagerExt> FSeries;
};
