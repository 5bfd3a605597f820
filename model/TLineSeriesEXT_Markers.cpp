// Markers of the test curve: position markers (built from a text or by the peak detector)
// and named markers (kept in the XML test data files).
#include "model/TLineSeriesEXT.h"

#include "model/TextUtils.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

void TLineSeriesEXT::setMarkersString(const QString& v)
{
    if (v == FMarkersString)
        return;
    FMarkersString = v;

    const qsizetype open = v.indexOf(QLatin1Char('['));
    const qsizetype close = v.indexOf(QLatin1Char(']'), open + 1);
    if (open < 0 || close < 0)
        return;
    DeleteAllMarkers();

    // The values between the brackets, separated by ";" or blanks; the ";" after the last
    // value may be there or not (a value is never cut).
    static const QRegularExpression separators(QStringLiteral("[;\\s]+"));
    const QStringList items =
        v.mid(open + 1, close - open - 1).split(separators, Qt::SkipEmptyParts);
    if (items.isEmpty())
        return;

    if (FPosMarkerUnits.isEmpty())
        FPosMarkerUnits = QStringLiteral("[mm]");
    const bool byPosition = FPosMarkerUnits == QLatin1String("[mm]");
    const bool byForce = FPosMarkerUnits == QLatin1String("[N]");
    if (!byPosition && !byForce)
        return;

    for (const QString& item : items) {
        const double value = TextToFloat(item);
        auto marker = TPosMarker::CreateNewMarker(value, FPosMarkerUnits);
        // getPointAtF interpolates without inserting into the curve: the marker's point carries
        // the force asked for and the id of the first stored point reaching it.
        marker->Point = byPosition ? getPointAtPos(value, QStringLiteral("[mm]")) : getPointAtF(value);
        // No point found, or only the first point: no marker.
        if (marker->Point.id != 0)
            FPosMarker.push_back(std::move(marker));
    }
    RedrawSignal();
}

bool TLineSeriesEXT::addNamedMarkerbyIdx(const QString& MarkerName, int _idx, const QString& _Units)
{
    // Indexes come from files and callers: one outside the points changes nothing.
    if (_idx < 0 || _idx >= PointsCount())
        return false;
    auto& slot = FPosMarkerDict[MarkerName];
    if (!slot)
        slot = TPosMarker::CreateEmptyMarker();
    slot->MarkerName = MarkerName;
    slot->Point = FTestPoints[_idx];
    slot->Val = slot->Point.Position;
    slot->Units = _Units;
    RedrawSignal();
    return true;
}

void TLineSeriesEXT::DeleteAllMarkers()
{
    while (!FPosMarker.empty())
        FPosMarker.pop_back();
    RedrawSignal();
}

void TLineSeriesEXT::genPeaksList(double Sense, int PeaksCountLimit)
{
    setALimits(true);
    FPeaksList.clear();
    DeleteAllMarkers();

    // The scan range, every index checked: a stale end (0, beyond the points, before the
    // start) runs to the last point, so the loop below always ends.
    const Range r = queryRange();
    const int n = PointsCount();
    if (r.empty() || n < 2)
        return;
    const int first = std::clamp(r.first, 0, n - 1);
    const int last = std::clamp(r.last, first, n - 1);

    // The open extreme: a peak candidate follows the force upward, a valley candidate
    // downward. A reversal of more than Sense confirms it and opens the other kind.
    // The range starts with a peak candidate, so a rising start is no valley.
    int candidate = first;
    bool seekingPeak = true;
    const double sense = std::fabs(Sense);
    auto force = [this](int i) { return FTestPoints[i].Force; };
    auto confirm = [&](int index, bool peak) {
        auto marker = TPosMarker::CreateNewMarker(force(index), QStringLiteral("[N]"));
        marker->Point = FTestPoints[index];
        marker->Dir = peak ? 1 : 0;
        FPeaksList.push_back(marker->Point);
        FPosMarker.push_back(std::move(marker));
    };
    for (int i = candidate + 1; i <= last; ++i) {
        const double f = force(i);
        const double level = force(candidate);
        if (seekingPeak) {
            if (f + sense < level) {
                confirm(candidate, true);
                seekingPeak = false;
                candidate = i;
            } else if (f >= level) {
                candidate = i;
            }
        } else {
            if (f - sense > level) {
                confirm(candidate, false);
                seekingPeak = true;
                candidate = i;
            } else if (f <= level) {
                candidate = i;
            }
        }
    }

    if (PeaksCountLimit > 0 && !FPosMarker.empty()) {
        // Peaks and valleys are limited apart: the largest peaks, largest first, then the
        // deepest valleys, deepest first. A caller asking for the n largest peaks reads the
        // first n peaks and never gets a valley ranked among them.
        const auto limit = static_cast<std::size_t>(PeaksCountLimit);
        std::vector<std::unique_ptr<TPosMarker>> peaks;
        std::vector<std::unique_ptr<TPosMarker>> valleys;
        for (auto& m : FPosMarker)
            (m->Dir == 1 ? peaks : valleys).push_back(std::move(m));
        using Marker = std::unique_ptr<TPosMarker>;
        std::stable_sort(peaks.begin(), peaks.end(), [](const Marker& a, const Marker& b) {
            return a->Point.Force > b->Point.Force;
        });
        std::stable_sort(valleys.begin(), valleys.end(), [](const Marker& a, const Marker& b) {
            return a->Point.Force < b->Point.Force;
        });
        if (peaks.size() > limit)
            peaks.resize(limit);
        if (valleys.size() > limit)
            valleys.resize(limit);
        FPosMarker = std::move(peaks);
        for (auto& v : valleys)
            FPosMarker.push_back(std::move(v));
    }
    RedrawSignal();
}
