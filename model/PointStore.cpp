#include "model/PointStore.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <cstdlib>
#include <new>
#include <stdexcept>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace {

constexpr std::size_t kPage = 4096;

// A block of count values on whole pages. populate: its pages are mapped at once, one system
// call instead of a page fault per 4 KiB as the block fills (a live curve fills every block it
// gets; the first block of a curve is left to fill lazily, so a short curve stays small).
template <class T>
T* allocateBlock(int count, bool populate)
{
    const std::size_t bytes = (std::size_t(count) * sizeof(T) + kPage - 1) / kPage * kPage;
    void* p = std::aligned_alloc(kPage, bytes);
    if (!p)
        throw std::bad_alloc();
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
    if (populate)
        madvise(p, bytes, MADV_POPULATE_WRITE); // advice only: failure leaves page faults
#else
    (void)populate;
#endif
    return static_cast<T*>(p);
}

} // namespace

template <class T>
void BlockArray<T>::grow(int n)
{
    if (n > INT_MAX - kBlock)
        throw std::length_error("PointStore: too many points");
    // A short last block is widened first (to full size, or as far as n needs).
    if (!FBlocks.empty() && FLastCapacity < kBlock) {
        const int start = int(FBlocks.size() - 1) << kShift;
        const int wanted = std::min(kBlock, n - start);
        if (wanted > FLastCapacity) {
            T* wider = allocateBlock<T>(wanted, FBlocks.size() > 1);
            std::copy(FBlocks.back(), FBlocks.back() + (FSize - start), wider);
            std::free(FBlocks.back());
            FBlocks.back() = wider;
            FCapacity += wanted - FLastCapacity;
            FLastCapacity = wanted;
        }
    }
    while (FCapacity < n) {
        const int count = std::min(kBlock, n - FCapacity);
        T* block = allocateBlock<T>(count, !FBlocks.empty());
        try {
            FBlocks.push_back(block);
        } catch (...) {
            std::free(block);
            throw;
        }
        FCapacity += count;
        FLastCapacity = count;
    }
}

template <class T>
void BlockArray<T>::release()
{
    for (T* block : FBlocks)
        std::free(block);
    FBlocks.clear();
}

namespace {

bool sameBits(double a, double b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}
bool sameBits(int32_t a, int32_t b)
{
    return a == b;
}
bool sameBits(unsigned char a, unsigned char b)
{
    return a == b;
}

} // namespace

template <class T>
bool PointStore::prepare(BlockArray<T>& lane, int i, T v, T derived)
{
    if (lane.size() > 0) {
        lane.makeRoom();
        return true;
    }
    if (sameBits(v, derived))
        return false;
    lane.reserve(std::max(FReserved, i + 1));
    return true;
}

template <class T, class Derived>
void PointStore::put(BlockArray<T>& lane, bool wanted, int i, T v, Derived derivedAt)
{
    if (!wanted)
        return;
    for (int k = lane.size(); k < i; ++k)
        lane.push_back(derivedAt(k));
    lane.push_back(v);
}

void PointStore::pushWithLanes(const TTestPoint& p)
{
    const int i = size();
    using uchar = unsigned char;
    const auto flag = static_cast<uchar>(p.interpolatedPoint);
    // Room everywhere first: a failed allocation leaves the store as it was.
    FReadings.makeRoom();
    const bool id = prepare(FId, i, p.id, int32_t(i));
    const bool ti = prepare(FTimeInterpolated, i, p.TimeInterpolated, tick(i));
    const bool cycle = prepare(FCycle, i, p.Cycle, 0.0);
    const bool freal = prepare(FFreal, i, p.Freal, p.Force);
    const bool xreal = prepare(FXreal, i, p.Xreal, p.Position);
    const bool color = prepare(FColor, i, p.Color, int32_t(0));
    const bool interpolated = prepare(FInterpolated, i, flag, uchar(0));

    put(FId, id, i, p.id, [](int k) { return int32_t(k); });
    put(FTimeInterpolated, ti, i, p.TimeInterpolated, [](int k) { return tick(k); });
    put(FCycle, cycle, i, p.Cycle, [](int) { return 0.0; });
    put(FFreal, freal, i, p.Freal, [this](int k) { return FReadings[k].Force; });
    put(FXreal, xreal, i, p.Xreal, [this](int k) { return FReadings[k].Position; });
    put(FColor, color, i, p.Color, [](int) { return int32_t(0); });
    put(FInterpolated, interpolated, i, flag, [](int) { return uchar(0); });
    FReadings.push_back(Readings{p.Force, p.Position, p.Extens, p.Time});
    FAnyLane = FAnyLane || id || ti || cycle || freal || xreal || color || interpolated;
}

void PointStore::reserve(int n)
{
    if (n <= FReserved)
        return;
    FReserved = n;
    FReadings.reserve(n);
    // Lanes in use grow with the points; their exact room too.
    auto room = [n](auto& lane) {
        if (lane.size() > 0)
            lane.reserve(n);
    };
    room(FId);
    room(FTimeInterpolated);
    room(FCycle);
    room(FFreal);
    room(FXreal);
    room(FColor);
    room(FInterpolated);
}

template class BlockArray<PointStore::Readings>;
template class BlockArray<int32_t>;
template class BlockArray<double>;
template class BlockArray<unsigned char>;
