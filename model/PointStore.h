#pragma once

#include "model/LargeBlockAllocator.h"
#include "model/TTestPoint.h"

#include <bit>
#include <cstddef>
#include <iterator>
#include <memory>
#include <type_traits>
#include <vector>

// The points of one curve, in order. Appending never moves stored points: the store grows by
// chunks that double in size (1024 points, 1024, 2048, 4096, ...), so a test of millions of
// points costs no copying and a short test little memory. Index access stays O(1).
class PointStore {
public:
    static_assert(std::is_trivially_copyable_v<TTestPoint>);

    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = TTestPoint;
        using difference_type = std::ptrdiff_t;
        using pointer = const TTestPoint*;
        using reference = const TTestPoint&;

        const_iterator() = default;
        const_iterator(const PointStore* store, int index) : FStore(store), FIndex(index) {}
        reference operator*() const { return (*FStore)[FIndex]; }
        pointer operator->() const { return &(*FStore)[FIndex]; }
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
    ~PointStore();
    PointStore(const PointStore&) = delete;
    PointStore& operator=(const PointStore&) = delete;

    int size() const { return FSize; }
    bool empty() const { return FSize == 0; }

    const TTestPoint& operator[](int i) const
    {
        const Where w = where(i);
        return FChunks[w.chunk][w.offset];
    }
    const TTestPoint& back() const { return (*this)[FSize - 1]; }
    const TTestPoint& front() const { return (*this)[0]; }

    void push_back(const TTestPoint& p)
    {
        if (FSize == FCapacity)
            addChunk();
        const Where w = where(FSize);
        std::construct_at(FChunks[w.chunk] + w.offset, p);
        ++FSize;
    }

    // Allocates chunks until n points fit.
    void reserve(int n);

    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, FSize); }

private:
    static constexpr int kFirstShift = 10;
    static constexpr int kFirstChunk = 1 << kFirstShift;

    struct Where {
        std::size_t chunk;
        int offset;
    };

    // Chunk 0 holds [0, 1024), chunk k > 0 holds [1024 * 2^(k-1), 1024 * 2^k).
    static Where where(int i)
    {
        const auto u = static_cast<unsigned>(i);
        const int k = static_cast<int>(std::bit_width(u >> kFirstShift));
        const int start = k == 0 ? 0 : kFirstChunk << (k - 1);
        return Where{static_cast<std::size_t>(k), i - start};
    }
    static int chunkSize(std::size_t k)
    {
        return k == 0 ? kFirstChunk : kFirstChunk << (k - 1);
    }
    void addChunk();

    std::vector<TTestPoint*> FChunks;
    int FSize = 0;
    int FCapacity = 0;
};
