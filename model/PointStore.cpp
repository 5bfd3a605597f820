#include "model/PointStore.h"

#include <stdexcept>

PointStore::~PointStore()
{
    LargeBlockAllocator<TTestPoint> alloc;
    for (std::size_t k = 0; k < FChunks.size(); ++k)
        alloc.deallocate(FChunks[k], static_cast<std::size_t>(chunkSize(k)));
}

void PointStore::addChunk()
{
    const std::size_t k = FChunks.size();
    // The last chunk an int index can reach is the one starting at 2^30.
    if (k > 21)
        throw std::length_error("PointStore: too many points");
    const int n = chunkSize(k);
    TTestPoint* chunk = LargeBlockAllocator<TTestPoint>().allocate(static_cast<std::size_t>(n));
    try {
        FChunks.push_back(chunk);
    } catch (...) {
        LargeBlockAllocator<TTestPoint>().deallocate(chunk, static_cast<std::size_t>(n));
        throw;
    }
    FCapacity += n;
}

void PointStore::reserve(int n)
{
    while (FCapacity < n)
        addChunk();
}
