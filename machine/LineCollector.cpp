#include "machine/LineCollector.h"

#include <cstring>

LineCollector::LineCollector(LineHandler handler) : FHandler(std::move(handler)) {}

void LineCollector::receive(const char* data, std::size_t size)
{
    if (size == 0)
        return;
    if (FDraining) {
        // Called from inside a handler: FBuffer is being read, so keep these for later.
        FIncoming.append(data, size);
        return;
    }
    if (!FIncoming.empty()) {  // left over when a handler threw
        FBuffer.append(FIncoming);
        FIncoming.clear();
    }
    FBuffer.append(data, size);
    drain();
}

void LineCollector::clear()
{
    FIncoming.clear();
    if (!FDraining)
        FBuffer.clear();
    FSkipping = false;
}

void LineCollector::drain()
{
    FDraining = true;
    std::size_t pos = 0;
    // Leaves the buffer consistent even when a handler throws: the line that was being
    // handled counts as done and is never handed out again.
    struct Guard {
        LineCollector& self;
        std::size_t& pos;
        ~Guard()
        {
            self.FBuffer.erase(0, pos);
            self.FDraining = false;
        }
    } guard{*this, pos};

    for (;;) {
        const std::size_t size = FBuffer.size();
        while (pos < size) {
            const char* base = FBuffer.data();
            const void* cr = std::memchr(base + pos, '\r', size - pos);
            if (!cr)
                break;
            const std::size_t end = std::size_t(static_cast<const char*>(cr) - base);
            const std::size_t start = pos;
            pos = end + 1;
            if (FSkipping)
                FSkipping = false;  // the tail of an overlong line ends here
            else if (end - start <= MaxLineLength && FHandler)
                FHandler(std::string_view(base + start, end - start));
        }
        FBuffer.erase(0, pos);
        pos = 0;
        if (FSkipping || FBuffer.size() > MaxLineLength) {
            FBuffer.clear();
            FSkipping = true;
        }
        if (FIncoming.empty())
            break;
        FBuffer.append(FIncoming);
        FIncoming.clear();
    }
}
