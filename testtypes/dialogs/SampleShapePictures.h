#pragma once

#include <QPixmap>

// The shape pictures of the sample profiles (128 x 96), by the sample's image index:
// 0 rectangular bar, 1 round bar, 2 round tube, 3 rectangular tube, 4 custom area / slab.
QPixmap SampleShapePicture(int imageId);
