#pragma once

#include <cstddef>
#include <span>
#include <vector>

// Thins a curve for display while keeping its point order, so that loops and returns (as in
// hysteresis curves) stay exact on screen. The points are split into buckets of consecutive
// points; of each bucket we keep the first, the last and the points holding the smallest and
// largest x and y (the earliest one on ties), in their original order.
//
// The bucket size is a power of two chosen so that there are at most kMaxBuckets buckets:
// up to kMaxBuckets points every point is drawn, beyond that a bucket holds at most
// 2 * n / kMaxBuckets points and gives at most six of them to the display. With 8192
// buckets the display copy stays below about 50 000 points (typically 20 000 to 30 000,
// since the extremes of a monotonic stretch are its first and last point), which is four
// or more buckets per pixel column of any screen, while QCustomPlot replots it in a few
// milliseconds.
//
// Appending only rebuilds the open (last, partial) bucket and adds the new ones. When the
// bucket count would pass kMaxBuckets, pairs of finished buckets are merged; this needs no
// raw points, because the thinned points of two buckets contain the thinned points of their
// union. So the display copy after any sequence of appends equals the one of a full rebuild.
class CurveThinner {
public:
    static constexpr std::size_t kMaxBuckets = 8192;

    struct Point {
        std::size_t index;  // position of the point in the caller's full curve
        double x;
        double y;
        bool operator==(const Point&) const = default;
    };

    // Replaces everything by the given points (x and y of equal length; the shorter counts).
    // total: the points the curve will hold once the rest is appended (a curve handed over in
    // parts); the bucket size is chosen for it, so that the appends merge no buckets.
    void assign(std::span<const double> x, std::span<const double> y, std::size_t total = 0);
    // Adds points at the end of the curve.
    void append(std::span<const double> x, std::span<const double> y);
    void clear();

    // Number of points handed in so far (the full curve's length).
    std::size_t sourceCount() const { return FCount; }
    std::size_t bucketSize() const { return FBucketSize; }

    // Thinned points of the finished buckets: these no longer change on append (unless the
    // bucket size grows).
    const std::vector<Point>& finished() const { return FFinished; }
    // Index of the first source point of the open bucket.
    std::size_t openBucketStart() const { return FOpenStart; }
    // Adds the thinned points of the open bucket to out.
    void appendOpenBucket(std::vector<Point>& out) const;
    // The whole display copy: finished buckets, then the open one.
    std::vector<Point> display() const;

    // For a caller that keeps the finished points itself (a chart's data), so that they are
    // held once: answers them and forgets them; later appends add only the newly finished
    // ones. Before an append for which coarsensOn answers true, the caller hands back all it
    // kept (restoreFinished), since merging buckets needs them.
    std::vector<Point> takeFinished();
    void restoreFinished(std::vector<Point> points);
    // Whether appending count points merges buckets.
    bool coarsensOn(std::size_t count) const
    {
        return count > 0 && FCount + count > kMaxBuckets * FBucketSize;
    }

    // Bucket size for a curve of n points, as assign chooses it.
    static std::size_t bucketSizeFor(std::size_t n);
    // Thins one bucket given as candidates in point order (raw points or earlier survivors).
    static void thinInto(std::span<const Point> candidates, std::vector<Point>& out);

private:
    void addPoint(double x, double y);
    void coarsen();

    std::vector<Point> FFinished;
    std::vector<Point> FOpen;  // raw points of the open bucket (at most one bucket)
    std::size_t FBucketSize = 1;
    std::size_t FOpenStart = 0;
    std::size_t FCount = 0;
};
