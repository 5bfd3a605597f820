/*
 * Sets up the ISO 178 flexural calculator; all computing comes from ThreePointFlexure.
 */
#include "model/calculators/TISO178.h"

TISO178::TISO178(TLineSeriesEXT* AOwner) : ThreePointFlexure(AOwner) {}
