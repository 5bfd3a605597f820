#pragma once

#include <algorithm>
#include <array>

// The first point of a curve that meets a condition, for a curve that only grows: while the
// condition's inputs stay as they were, the points searched before are not read again. The
// first point found among them stays the answer; a search that found none goes on with the
// points that came since.
class GrowingSearch {
public:
    using Inputs = std::array<double, 7>;

    // The first index from `from` on, among `count` points, meeting the condition that inputs
    // stand for; find(start) answers the first index from start on meeting it, or -1.
    template <class Find>
    int first(const Inputs& inputs, int from, int count, Find find)
    {
        if (!FValid || inputs != FInputs || from != FFrom) {
            FInputs = inputs;
            FValid = true;
            FFrom = from;
            FSearchedTo = from;
            FFound = -1;
        }
        if (FFound < 0 && FSearchedTo < count) {
            FFound = find(std::max(FSearchedTo, 0));
            FSearchedTo = count;
        }
        return FFound;
    }

private:
    Inputs FInputs{};
    bool FValid = false;
    int FFrom = 0;
    int FSearchedTo = 0;
    int FFound = -1;
};
