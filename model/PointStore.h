#pragma once

#include "model/TTestPoint.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

// Consecutive values in blocks of a fixed size, so that appending never moves stored values
// and a long curve costs no copying. Only the last block may be shorter than the others: an
// exact reserve allocates no more than asked for, and growing past it widens that block once.
template <class T>
class BlockArray {
public:
    static constexpr int kShift = 12;
    static constexpr int kBlock = 1 << kShift;

    BlockArray() = default;
    ~BlockArray() { release(); }
    BlockArray(const BlockArray&) = delete;
    BlockArray& operator=(const BlockArray&) = delete;

    int size() const { return FSize; }
    const T& operator[](int i) const
    {
        return FBlocks[std::size_t(i >> kShift)][i & (kBlock - 1)];
    }
    // Room for one more value: a whole block at a time.
    void makeRoom()
    {
        if (FSize == FCapacity)
            grow(((FSize >> kShift) + 1) << kShift);
    }
    void push_back(const T& v)
    {
        makeRoom();
        FBlocks[std::size_t(FSize >> kShift)][FSize & (kBlock - 1)] = v;
        ++FSize;
    }
    // Room for exactly n values (nothing when it is there already).
    void reserve(int n)
    {
        if (n > FCapacity)
            grow(n);
    }

private:
    void grow(int n);
    void release();

    std::vector<T*> FBlocks;
    int FLastCapacity = 0; // of the last block
    int FSize = 0;
    int FCapacity = 0;
};

// The points of one curve, in order, appended only. A point is kept as its four readings
// (force, position, extensometer, time); the fields that follow from them or from the index
// (id, TimeInterpolated, Freal, Xreal) or are almost always zero (Cycle, Color,
// interpolatedPoint) take no memory until some point of the curve holds a value that differs
// from that, bit for bit; from then on that field is kept for every point. Reading a point
// builds it: every field answers exactly what was appended.
class PointStore {
public:
    // The four readings of a point, the part every point stores.
    struct Readings {
        double Force;
        double Position;
        double Extens;
        double Time;
    };

    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = TTestPoint;
        using difference_type = std::ptrdiff_t;
        using reference = TTestPoint;
        // it->Force works on the point built for it.
        struct pointer {
            TTestPoint p;
            const TTestPoint* operator->() const { return &p; }
        };

        const_iterator() = default;
        const_iterator(const PointStore* store, int index) : FStore(store), FIndex(index) {}
        TTestPoint operator*() const { return (*FStore)[FIndex]; }
        pointer operator->() const { return pointer{(*FStore)[FIndex]}; }
        const_iterator& operator++()
        {
            ++FIndex;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator old = *this;
            ++FIndex;
            return old;
        }
        bool operator==(const const_iterator& o) const { return FIndex == o.FIndex; }

    private:
        const PointStore* FStore = nullptr;
        int FIndex = 0;
    };

    PointStore() = default;
    PointStore(const PointStore&) = delete;
    PointStore& operator=(const PointStore&) = delete;

    int size() const { return FReadings.size(); }
    bool empty() const { return size() == 0; }

    // Always inlined: a loop reading one field of many points then reads only that field.
    [[gnu::always_inline]] TTestPoint operator[](int i) const
    {
        const Readings& r = FReadings[i];
        TTestPoint p;
        p.id = FId.size() ? FId[i] : i;
        p.Force = r.Force;
        p.Position = r.Position;
        p.Extens = r.Extens;
        p.Time = r.Time;
        p.TimeInterpolated = FTimeInterpolated.size() ? FTimeInterpolated[i] : tick(i);
        p.Cycle = FCycle.size() ? FCycle[i] : 0.0;
        p.Freal = FFreal.size() ? FFreal[i] : r.Force;
        p.Xreal = FXreal.size() ? FXreal[i] : r.Position;
        p.Color = FColor.size() ? FColor[i] : 0;
        p.interpolatedPoint = FInterpolated.size() ? FInterpolated[i] != 0 : false;
        return p;
    }
    TTestPoint back() const { return (*this)[size() - 1]; }
    TTestPoint front() const { return (*this)[0]; }
    // The readings alone, for loops over many points.
    const Readings& readings(int i) const { return FReadings[i]; }

    void push_back(const TTestPoint& p)
    {
        // The common point (every other field as derived) stores its readings alone.
        const int i = size();
        if (!FAnyLane && p.id == i && bitsOf(p.TimeInterpolated) == bitsOf(tick(i))
            && bitsOf(p.Cycle) == 0 && bitsOf(p.Freal) == bitsOf(p.Force)
            && bitsOf(p.Xreal) == bitsOf(p.Position) && p.Color == 0 && !p.interpolatedPoint) {
            FReadings.push_back(Readings{p.Force, p.Position, p.Extens, p.Time});
            return;
        }
        pushWithLanes(p);
    }
    // Room for exactly n points.
    void reserve(int n);

    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, size()); }

    // The TimeInterpolated a point appended at index i gets when none other is given: the
    // 20 ms tick.
    static double tick(int i) { return i * 0.02; }

private:
    static std::uint64_t bitsOf(double v) { return std::bit_cast<std::uint64_t>(v); }
    void pushWithLanes(const TTestPoint& p);

    // Lanes hold nothing while every point so far had the derived value. prepare makes room
    // in lane for value v of point i (answering whether the lane takes it), put stores it,
    // filling a new lane with the derived values of the points before first.
    template <class T>
    bool prepare(BlockArray<T>& lane, int i, T v, T derived);
    template <class T, class Derived>
    static void put(BlockArray<T>& lane, bool wanted, int i, T v, Derived derivedAt);

    BlockArray<Readings> FReadings;
    BlockArray<int32_t> FId;
    BlockArray<double> FTimeInterpolated;
    BlockArray<double> FCycle;
    BlockArray<double> FFreal;
    BlockArray<double> FXreal;
    BlockArray<int32_t> FColor;
    BlockArray<unsigned char> FInterpolated;
    int FReserved = 0;
    bool FAnyLane = false; // some lane holds values
};
