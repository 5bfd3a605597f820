/*
 * Sets up the ISO 14125 flexural calculator; all computing comes from ThreePointFlexure.
 */
#include "model/calculators/TISO14125.h"

TISO14125::TISO14125(TLineSeriesEXT* AOwner) : ThreePointFlexure(AOwner) {}
