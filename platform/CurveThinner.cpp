/*
 * Raw points collect in FOpen. When FOpen reaches FBucketSize points, thinInto reduces them to at
 * most six survivors appended to FFinished. When the point count reaches kMaxBuckets *
 * FBucketSize, coarsen doubles the size by re-thinning the survivors in pairs of buckets. display
 * joins the finished survivors with the thinned open bucket.
 */
#include "platform/CurveThinner.h"

#include <algorithm>

void CurveThinner::clear()
{
    FFinished.clear();
    FOpen.clear();
    FBucketSize = 1;
    FOpenStart = 0;
    FCount = 0;
}

// Finds the smallest power of two with n <= kMaxBuckets * size. For n = 20000 it tries 1 (8192)
// and 2 (16384), then stops at 4 (32768). An n of 0 gives 1.
std::size_t CurveThinner::bucketSizeFor(std::size_t n)
{
    std::size_t size = 1;
    while (n > kMaxBuckets * size)
        size *= 2;
    return size;
}

void CurveThinner::thinInto(std::span<const Point> c, std::vector<Point>& out)
{
    if (c.empty())
        return;
    std::size_t minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (std::size_t i = 1; i < c.size(); ++i) {
        // Strict comparisons keep the earliest point on ties; that makes thinning of already
        // thinned buckets give the same points as thinning of the raw ones.
        if (c[i].x < c[minX].x)
            minX = i;
        if (c[i].x > c[maxX].x)
            maxX = i;
        if (c[i].y < c[minY].y)
            minY = i;
        if (c[i].y > c[maxY].y)
            maxY = i;
    }
    // The first and last points are always kept. Sorting restores point order, and unique drops an
    // index that holds several roles, so each bucket gives one to six points.
    std::size_t keep[6] = {0, minX, maxX, minY, maxY, c.size() - 1};
    std::sort(std::begin(keep), std::end(keep));
    const std::size_t* end = std::unique(std::begin(keep), std::end(keep));
    for (const std::size_t* k = keep; k != end; ++k)
        out.push_back(c[*k]);
}

void CurveThinner::assign(std::span<const double> x, std::span<const double> y, std::size_t total)
{
    clear();
    const std::size_t n = std::min(x.size(), y.size());
    // The size is chosen for max(n, total), the final length, so appending the remaining points
    // never reaches coarsen.
    FBucketSize = bucketSizeFor(std::max(n, total));
    append(x, y);
}

void CurveThinner::append(std::span<const double> x, std::span<const double> y)
{
    const std::size_t n = std::min(x.size(), y.size());
    for (std::size_t i = 0; i < n; ++i)
        addPoint(x[i], y[i]);
}

void CurveThinner::addPoint(double x, double y)
{
    // The check comes before the point is added, so coarsening happens only when this point would
    // open bucket number kMaxBuckets.
    if (FCount == kMaxBuckets * FBucketSize)
        coarsen();  // every bucket is finished here, since the count is a multiple of the size
    FOpen.push_back({FCount, x, y});
    ++FCount;
    if (FOpen.size() == FBucketSize) {
        thinInto(FOpen, FFinished);
        FOpen.clear();
        FOpenStart = FCount;
    }
}

void CurveThinner::coarsen()
{
    const std::size_t newSize = FBucketSize * 2;
    std::vector<Point> merged;
    merged.reserve(FFinished.size());
    std::size_t begin = 0;
    while (begin < FFinished.size()) {
        // Survivors are grouped by their original index divided by the doubled size. With a new
        // size of 4, indices 0..3 form one group and 4..7 the next. Because FFinished is in index
        // order, each group is a consecutive run.
        const std::size_t bucket = FFinished[begin].index / newSize;
        std::size_t end = begin;
        while (end < FFinished.size() && FFinished[end].index / newSize == bucket)
            ++end;
        thinInto(std::span<const Point>(FFinished).subspan(begin, end - begin), merged);
        begin = end;
    }
    FFinished.swap(merged);
    FBucketSize = newSize;
}

std::vector<CurveThinner::Point> CurveThinner::takeFinished()
{
    std::vector<Point> out;
    // After the swap FFinished is empty, so later buckets that finish are appended after nothing.
    // The caller's points followed by the new ones stay in index order.
    out.swap(FFinished);
    return out;
}

void CurveThinner::restoreFinished(std::vector<Point> points)
{
    FFinished = std::move(points);
}

void CurveThinner::appendOpenBucket(std::vector<Point>& out) const
{
    thinInto(FOpen, out);
}

std::vector<CurveThinner::Point> CurveThinner::display() const
{
    std::vector<Point> out;
    // The open bucket adds at most six points.
    out.reserve(FFinished.size() + 6);
    out.insert(out.end(), FFinished.begin(), FFinished.end());
    appendOpenBucket(out);
    return out;
}
