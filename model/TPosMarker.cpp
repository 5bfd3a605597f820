/*
 * Builds heap markers: a default one, or one carrying a value and its units; callers set the point
 * afterwards.
 */
#include "model/TPosMarker.h"

std::unique_ptr<TPosMarker> TPosMarker::CreateEmptyMarker()
{
    return std::make_unique<TPosMarker>();
}

std::unique_ptr<TPosMarker> TPosMarker::CreateNewMarker(double _Value, const QString& _Units)
{
    auto marker = std::make_unique<TPosMarker>();
    marker->Val = _Value;
    marker->Units = _Units;
    return marker;
}
