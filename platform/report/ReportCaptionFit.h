#pragma once

#include "platform/report/ReportLayout.h"

#include <vector>

// Where and in which font a band's objects print once its captions are fitted. A caption (a
// text object with a translation context) is measured in the text it prints; the layout
// gives each its cell for the English text, and a translation may be wider:
//   - a caption wider than its cell widens it, together with the other labels of its column
//     (captions and fixed texts with the same left edge and width in the band), so that they
//     stay aligned. The room is the free space at the right up to the next object on the row;
//     a data cell (a text with field references) there moves right and gives up as much width,
//     keeping at least half; with nothing at the right, the room goes to the band's edge;
//   - a caption still wider than its cell prints in a smaller font that fits.
// A caption that fits, and every other object, keeps its place and font.
struct FittedObject {
    QRectF rect;  // mm, relative to the band's top left
    QFont font;
};

// texts: what each object prints (empty for objects that print no text); bandWidth: the
// width of the band in mm.
std::vector<FittedObject> fitCaptions(const ReportBand& band, const std::vector<QString>& texts, double bandWidth);
