#pragma once

#include "testtypes/bending/BendingVariant.h"

#include <QImage>

// The sketch of a bending arrangement: the specimen on its supports, the loading edges and the
// lengths the sample edits name, drawn at the given size.
QImage BendingSketchPicture(BendingSketch kind, int width = 260, int height = 130);
