#include "model/TLineSeriesEXT.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace {

// Forces at positions 0, 1, 2, ... mm, 0.1 s apart.
std::unique_ptr<TLineSeriesEXT> curveOfForces(const std::vector<double>& forces)
{
    auto curve = std::make_unique<TLineSeriesEXT>();
    for (std::size_t i = 0; i < forces.size(); ++i)
        curve->AddStoredPoint(TTestPoint{0, forces[i], double(i), 0, 0.1 * double(i)});
    return curve;
}

struct Found {
    int index;
    double force;
    int dir;
    friend bool operator==(const Found&, const Found&) = default;
};

std::vector<Found> markersOf(const TLineSeriesEXT& curve)
{
    std::vector<Found> out;
    for (const auto& m : curve.PosMarkers())
        out.push_back({m->Point.id, m->Point.Force, m->Dir});
    return out;
}

void PrintTo(const Found& f, std::ostream* os)
{
    *os << "{" << f.index << ", " << f.force << ", " << f.dir << "}";
}

} // namespace

// ---------------------------------------------------------------------------------------
// Peak detection

TEST(LineSeriesPeaks, ConfirmedPeaksAndValleysOnly)
{
    //                                  0  1  2   3  4  5  6   7
    const auto curve = curveOfForces({0, 5, 10, 6, 4, 8, 12, 3});
    curve->genPeaksList(2, 0);
    // The whole range is examined: the last fall confirms the peak at 12; the last point
    // itself opens a valley that nothing confirms, so it is not listed.
    const std::vector<Found> expected{{2, 10, 1}, {4, 4, 0}, {6, 12, 1}};
    EXPECT_EQ(markersOf(*curve), expected);
    ASSERT_EQ(curve->PeaksList().size(), 3u);
    EXPECT_EQ(curve->PeaksList()[1].id, 4);
    EXPECT_EQ(curve->PosMarkers()[0]->Units, QStringLiteral("[N]"));
    EXPECT_DOUBLE_EQ(curve->PosMarkers()[0]->Val, 10);
    EXPECT_TRUE(curve->ALimits()); // the detector switches the scan limits on

    // Limit 1: the largest peak, and apart from it the deepest valley.
    curve->genPeaksList(2, 1);
    EXPECT_EQ(markersOf(*curve), (std::vector<Found>{{6, 12, 1}, {4, 4, 0}}));

    // A final rising stretch is not a peak.
    const auto rising = curveOfForces({0, 5, 10, 6, 4, 8, 12});
    rising->genPeaksList(2, 0);
    EXPECT_EQ(markersOf(*rising), (std::vector<Found>{{2, 10, 1}, {4, 4, 0}}));

    // Nothing to confirm.
    const auto two = curveOfForces({1, 9});
    two->genPeaksList(0.5, 0);
    EXPECT_TRUE(two->PosMarkers().empty());
    const auto flat = curveOfForces({3, 3, 3, 3});
    flat->genPeaksList(0, 0);
    EXPECT_TRUE(flat->PosMarkers().empty());
    TLineSeriesEXT empty;
    empty.genPeaksList(1, 3);
    EXPECT_TRUE(empty.PosMarkers().empty());
}

TEST(LineSeriesPeaks, TriangleAndSineAtKnownIndexes)
{
    // Triangle 0..10..0..10.. with period 20 points, 61 points: peaks at 10, 30, 50, valleys
    // at 20, 40; the start (0) is a rising stretch, the end (index 60, force 0) is open.
    std::vector<double> triangle;
    for (int i = 0; i <= 60; ++i) {
        const int k = i % 20;
        triangle.push_back(k <= 10 ? k : 20 - k);
    }
    const auto tri = curveOfForces(triangle);
    tri->genPeaksList(1.5, 0);
    const std::vector<Found> triExpected{
        {10, 10, 1}, {20, 0, 0}, {30, 10, 1}, {40, 0, 0}, {50, 10, 1}};
    EXPECT_EQ(markersOf(*tri), triExpected);

    // A sensitivity above the swing finds nothing.
    tri->genPeaksList(10.5, 0);
    EXPECT_TRUE(tri->PosMarkers().empty());

    // Sine of period 40 points over 2.5 periods: maxima at 10, 50, 90 and minima at 30, 70.
    std::vector<double> sine;
    for (int i = 0; i <= 100; ++i)
        sine.push_back(100 * std::sin(2 * std::numbers::pi * i / 40.0));
    const auto sin = curveOfForces(sine);
    sin->genPeaksList(5, 0);
    std::vector<int> indexes;
    std::vector<int> dirs;
    for (const auto& m : sin->PosMarkers()) {
        indexes.push_back(m->Point.id);
        dirs.push_back(m->Dir);
    }
    // The index 100 ends a fall that is still open: no valley there.
    EXPECT_EQ(indexes, (std::vector<int>{10, 30, 50, 70, 90}));
    EXPECT_EQ(dirs, (std::vector<int>{1, 0, 1, 0, 1}));

    // Keeping the three largest: the three maxima first, largest first (equal forces in
    // curve order), then the two minima.
    sin->genPeaksList(5, 3);
    ASSERT_EQ(sin->PosMarkers().size(), 5u);
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(sin->PosMarkers()[i]->Dir, i < 3 ? 1 : 0) << i;
}

// The count limit ranks peaks among peaks and valleys among valleys: on a curve whose
// valleys stand higher than its lower peaks, the three largest peaks are the first three
// markers and no valley is among them; the valleys kept are the three deepest.
TEST(LineSeriesPeaks, CountLimitKeepsPeaksApartFromValleys)
{
    //                                  0    1   2   3   4   5   6   7   8   9  10  11  12
    const auto curve = curveOfForces({0, 100, 85, 90, 75, 80, 65, 70, 55, 60, 45, 50, 0});
    curve->genPeaksList(2, 0);
    ASSERT_EQ(curve->PosMarkers().size(), 11u);

    curve->genPeaksList(2, 3);
    const std::vector<Found> expected{{1, 100, 1}, {3, 90, 1}, {5, 80, 1},
                                      {10, 45, 0}, {8, 55, 0}, {6, 65, 0}};
    EXPECT_EQ(markersOf(*curve), expected);
}

TEST(LineSeriesPeaks, ScanRangeAndStaleEnds)
{
    //                                  0  1  2   3  4  5  6   7  8  9
    const auto curve = curveOfForces({0, 5, 10, 6, 4, 8, 12, 3, 9, 1});
    // Points 4..8 only: valley 4 is the range start (a peak candidate rising), peak 12.
    curve->setScanPoints(curve->getPoint(4), curve->getPoint(8));
    curve->genPeaksList(2, 0);
    EXPECT_EQ(markersOf(*curve), (std::vector<Found>{{6, 12, 1}, {7, 3, 0}}));

    // Stale or odd end indexes run to the last point and never hang.
    for (int end : {0, -5, 2, 500}) {
        TTestPoint stale{};
        stale.id = end;
        curve->setScanPoints(curve->getPoint(4), stale);
        curve->genPeaksList(2, 0);
        EXPECT_EQ(markersOf(*curve), (std::vector<Found>{{6, 12, 1}, {7, 3, 0}, {8, 9, 1}}))
            << "end " << end;
    }
    TTestPoint badStart{};
    badStart.id = 1000;
    curve->setScanPoints(badStart, TTestPoint{});
    curve->genPeaksList(2, 0); // clamped start: nothing to find after the last point
    EXPECT_TRUE(curve->PosMarkers().empty());
}

// ---------------------------------------------------------------------------------------
// Markers from text, named markers

TEST(LineSeriesMarkers, BuiltFromText)
{
    // Positions 0..20 mm, forces 0, 10, ..., 200.
    std::vector<double> forces;
    for (int i = 0; i <= 20; ++i)
        forces.push_back(10.0 * i);
    const auto curve = curveOfForces(forces);

    curve->setMarkersString(QStringLiteral("[5;12.5;]"));
    ASSERT_EQ(curve->PosMarkers().size(), 2u);
    EXPECT_EQ(curve->PosMarkers()[0]->Point.id, 5);
    EXPECT_EQ(curve->PosMarkers()[1]->Point.id, 13); // first point at or beyond 12.5 mm
    EXPECT_DOUBLE_EQ(curve->PosMarkers()[1]->Val, 12.5);
    EXPECT_EQ(curve->PosMarkers()[1]->Units, QStringLiteral("[mm]"));
    EXPECT_EQ(curve->PosMarkerUnits(), QStringLiteral("[mm]"));

    // The same text again changes nothing (the markers are not rebuilt).
    const TPosMarker* first = curve->PosMarkers()[0].get();
    curve->setMarkersString(QStringLiteral("[5;12.5;]"));
    EXPECT_EQ(curve->PosMarkers()[0].get(), first);

    // Without the trailing ";" the last value stays whole; blanks separate too; a value beyond
    // the curve and one at the first point build no marker; a comma decimal reads too.
    curve->setMarkersString(QStringLiteral("[0; 3 12,5;99]"));
    std::vector<int> ids;
    for (const auto& m : curve->PosMarkers())
        ids.push_back(m->Point.id);
    EXPECT_EQ(ids, (std::vector<int>{3, 13}));

    // Not a marker text: the markers stay.
    curve->setMarkersString(QStringLiteral("5;6"));
    EXPECT_EQ(curve->PosMarkers().size(), 2u);

    // Forces: the point is interpolated but nothing is inserted into the curve.
    curve->setPosMarkerUnits(QStringLiteral("[N]"));
    const int count = curve->PointsCount();
    curve->setMarkersString(QStringLiteral("[45;]"));
    EXPECT_EQ(curve->PointsCount(), count);
    ASSERT_EQ(curve->PosMarkers().size(), 1u);
    const TTestPoint& p = curve->PosMarkers()[0]->Point;
    EXPECT_EQ(p.id, 5);
    EXPECT_DOUBLE_EQ(p.Force, 45);
    EXPECT_DOUBLE_EQ(p.Position, 4.5);
    EXPECT_TRUE(p.interpolatedPoint);

    // Other units build none.
    curve->setPosMarkerUnits(QStringLiteral("[kN]"));
    curve->setMarkersString(QStringLiteral("[1;]"));
    EXPECT_TRUE(curve->PosMarkers().empty());
}

TEST(LineSeriesMarkers, NamedMarkersAndRangeChecks)
{
    const auto curve = curveOfForces({0, 5, 10, 6});
    EXPECT_TRUE(curve->addNamedMarkerbyIdx(QStringLiteral("Fy"), 1, QStringLiteral("[mm]")));
    EXPECT_TRUE(curve->addNamedMarkerbyIdx(QStringLiteral("Fy"), 2, QStringLiteral("[mm]")));
    ASSERT_EQ(curve->PosMarkerDict().size(), 1u);
    const TPosMarker& fy = *curve->PosMarkerDict().at(QStringLiteral("Fy"));
    EXPECT_EQ(fy.Point.id, 2);
    EXPECT_DOUBLE_EQ(fy.Val, 2.0); // the position of point 2
    EXPECT_EQ(fy.MarkerName, QStringLiteral("Fy"));

    // Out of range (from a damaged file): ignored, nothing created or moved.
    for (int bad : {-1, -7, 4, 1 << 30}) {
        EXPECT_FALSE(curve->addNamedMarkerbyIdx(QStringLiteral("Fy"), bad, QStringLiteral("[N]")));
        EXPECT_FALSE(curve->addNamedMarkerbyIdx(QStringLiteral("New"), bad, QStringLiteral("[N]")));
    }
    EXPECT_EQ(curve->PosMarkerDict().size(), 1u);
    EXPECT_EQ(curve->PosMarkerDict().at(QStringLiteral("Fy"))->Point.id, 2);
    EXPECT_EQ(curve->PosMarkerDict().at(QStringLiteral("Fy"))->Units, QStringLiteral("[mm]"));

    // Deleting the position markers leaves the named ones.
    curve->genPeaksList(1, 0);
    EXPECT_FALSE(curve->PosMarkers().empty());
    curve->DeleteAllMarkers();
    EXPECT_TRUE(curve->PosMarkers().empty());
    EXPECT_EQ(curve->PosMarkerDict().size(), 1u);
}
