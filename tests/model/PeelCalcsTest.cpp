#include "model/TLineSeriesEXT.h"
#include "model/calculators/TPeelCalcs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Forces at positions 0, 1, 2, ... mm; sample width in mm.
std::unique_ptr<TLineSeriesEXT> peelCurve(const std::vector<double>& forces, double width)
{
    auto curve = std::make_unique<TLineSeriesEXT>();
    for (std::size_t i = 0; i < forces.size(); ++i)
        curve->Add_FPT(forces[i], static_cast<double>(i), 0.1 * static_cast<double>(i), 0.0, 0.0);
    curve->InfoCenter()->Sample()->setWidth(width);
    return curve;
}

// Eight tear peaks 10, 12, 11, 15, 9, 14, 13, 16 (sum 100), each followed by a fall to 2 N;
// the last reading 3 N. With sensitivity 1 N every peak is a peak.
std::vector<double> eightPeaks()
{
    std::vector<double> f = {0};
    for (double p : {10, 12, 11, 15, 9, 14, 13, 16}) {
        f.push_back(p);
        f.push_back(2);
    }
    f.push_back(3);
    return f;
}

std::vector<double> markerForces(const TLineSeriesEXT& curve)
{
    std::vector<double> f;
    for (const auto& m : curve.PosMarkers())
        f.push_back(m->Point.Force);
    std::sort(f.begin(), f.end());
    return f;
}

struct Results {
    double fa, fm, fsmax, fsmin, pa, pm, psmax, psmin;
};

void expectResults(const TPeelCalcs& c, const Results& r)
{
    EXPECT_DOUBLE_EQ(c.PeelFa(), r.fa);
    EXPECT_DOUBLE_EQ(c.PeelFm(), r.fm);
    EXPECT_DOUBLE_EQ(c.PeelFsmax(), r.fsmax);
    EXPECT_DOUBLE_EQ(c.PeelFsmin(), r.fsmin);
    EXPECT_DOUBLE_EQ(c.PeelPa(), r.pa);
    EXPECT_DOUBLE_EQ(c.PeelPm(), r.pm);
    EXPECT_DOUBLE_EQ(c.PeelPsmax(), r.psmax);
    EXPECT_DOUBLE_EQ(c.PeelPsmin(), r.psmin);
}

} // namespace

TEST(PeelCalcs, HandWorkedCurves)
{
    struct Case {
        const char* name;
        std::vector<double> forces;
        double width;
        int method;
        double sense;
        Results r;
        std::vector<double> markers; // forces of the markers left on the curve, ascending
    };
    const std::vector<Case> cases = {
        // All eight peaks: mean 12.5, 16 and 9; per 25 mm: 0.5, 0.64, 0.36.
        {"all peaks", eightPeaks(), 25, 2, 1.0, {0, 12.5, 16, 9, 0, 0.5, 0.64, 0.36},
         {9, 10, 11, 12, 13, 14, 15, 16}},
        // The five highest: 16, 15, 14, 13, 12, mean 14.
        {"five highest", eightPeaks(), 25, 1, 1.0, {0, 14, 16, 12, 0, 0.56, 0.64, 0.48},
         {12, 13, 14, 15, 16}},
        // Whole range: mean of all 18 readings 119 / 18 = 6.61111 -> 6.6111; least force 0.
        {"whole range", eightPeaks(), 25, 0, 1.0, {0, 6.6111, 16, 0, 0, 0.2644, 0.64, 0}, {}},
        // No fall reaches 14.5 N (the deepest is 16 -> 2): no peak at all.
        {"sensitivity above every fall", eightPeaks(), 25, 2, 14.5, {0, 0, 0, 0, 0, 0, 0, 0}, {}},
        // The curve ends in a rise to 31 N: that rise is no peak. Peaks 10 and 12.
        {"unfinished rise", {0, 10, 2, 12, 2, 20, 25, 30, 31}, 10, 2, 1.0,
         {0, 11, 12, 10, 0, 1.1, 1.2, 1}, {10, 12}},
        // A fall from 40 to 30 and the rise to 41: a valley of 30 N, higher than most peaks,
        // is never ranked as one. Peaks 40, 41, 10 .. 14; the five highest 41, 40, 14, 13, 12.
        {"high valley", {0, 40, 30, 41, 2, 10, 2, 11, 2, 12, 2, 13, 2, 14, 2}, 8, 1, 1.0,
         {0, 24, 41, 12, 0, 3, 5.125, 1.5}, {12, 13, 14, 40, 41}},
        // A steady rise has no peak: results by peaks are 0, the start force still counts.
        {"no peak", {4, 5, 6, 7, 8, 9}, 10, 2, 1.0, {4, 0, 0, 0, 0.4, 0, 0, 0}, {}},
        // Without width nothing per width; start force 1.23456 rounds to 1.2346.
        {"no width", {1.23456, 10, 2, 3}, 0, 2, 1.0, {1.2346, 10, 10, 10, 0, 0, 0, 0}, {10}},
        // An unknown method gives nothing by method.
        {"unknown method", eightPeaks(), 25, 7, 1.0, {0, 0, 0, 0, 0, 0, 0, 0}, {}},
        {"no points, by peaks", {}, 25, 2, 1.0, {0, 0, 0, 0, 0, 0, 0, 0}, {}},
        {"no points, whole range", {}, 25, 0, 1.0, {0, 0, 0, 0, 0, 0, 0, 0}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto curve = peelCurve(c.forces, c.width);
        TPeelCalcs* peel = curve->PeelCalcs();
        ASSERT_NE(peel, nullptr);
        peel->setPeeLMethod(c.method);
        peel->setPeakSense(c.sense);
        peel->Calc();
        expectResults(*peel, c.r);
        EXPECT_EQ(markerForces(*curve), c.markers);
    }
}

// Results of a previous evaluation never survive a later one that cannot give them.
TEST(PeelCalcs, NothingLeftOverFromTheLastCalc)
{
    auto curve = peelCurve(eightPeaks(), 25);
    TPeelCalcs* peel = curve->PeelCalcs();
    peel->setPeeLMethod(2);
    peel->setPeakSense(1.0);
    peel->Calc();
    ASSERT_EQ(curve->PosMarkers().size(), 8u);

    peel->setPeakSense(100.0);
    curve->InfoCenter()->Sample()->setWidth(0);
    peel->Calc();
    expectResults(*peel, {0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_TRUE(curve->PosMarkers().empty());
}

// Switching to the whole range removes the peak markers; PeelPm follows the markers as they
// are now while PeelFm keeps the value of the last Calc.
TEST(PeelCalcs, MarkersFollowTheMethod)
{
    auto curve = peelCurve(eightPeaks(), 25);
    TPeelCalcs* peel = curve->PeelCalcs();
    peel->setPeakSense(1.0);
    peel->setPeeLMethod(1);
    peel->Calc();
    EXPECT_EQ(curve->PosMarkers().size(), 5u);

    // Another part removes the 12 N peak: the mean of 16, 15, 14, 13 is 14.5 -> 0.58 N/mm.
    auto& markers = curve->PosMarkers();
    markers.erase(std::find_if(markers.begin(), markers.end(),
                               [](const auto& m) { return m->Point.Force == 12.0; }));
    EXPECT_DOUBLE_EQ(peel->PeelPm(), 0.58);
    EXPECT_DOUBLE_EQ(peel->PeelFm(), 14.0);

    curve->DeleteAllMarkers();
    EXPECT_EQ(peel->PeelPm(), 0.0);

    peel->setPeeLMethod(1);
    peel->Calc();
    peel->setPeeLMethod(0);
    peel->Calc();
    EXPECT_TRUE(curve->PosMarkers().empty());
    EXPECT_DOUBLE_EQ(peel->PeelFm(), 6.6111);
}

// Within scan limits from point 2 (2 N) to point 12 (2 N) the evaluation starts at 2 N and
// sees the peaks 12, 11, 15, 9 and 14 (sum 61).
TEST(PeelCalcs, EvaluatesTheScanRange)
{
    auto curve = peelCurve(eightPeaks(), 25);
    curve->setScanPoints(curve->getPoint(2), curve->getPoint(12));
    curve->setALimits(true);
    TPeelCalcs* peel = curve->PeelCalcs();
    peel->setPeakSense(1.0);
    peel->setPeeLMethod(2);
    peel->Calc();
    expectResults(*peel, {2, 12.2, 15, 9, 0.08, 0.488, 0.6, 0.36});
    EXPECT_EQ(markerForces(*curve), (std::vector<double>{9, 11, 12, 14, 15}));

    // Whole range within the limits: points 2 .. 12, forces 2 12 2 11 2 15 2 9 2 14 2 = 73
    // over 11 points = 6.63636 -> 6.6364; per width 0.265456 -> 0.2655.
    peel->setPeeLMethod(0);
    peel->Calc();
    expectResults(*peel, {2, 6.6364, 15, 2, 0.08, 0.2655, 0.6, 0.08});
}
