#include "model/calculators/TEModulus.h"

void TEModulus::CalcEmodulus()
{
    // The modulus evaluation between the two limit indexes is not part of the curve's own
    // characteristic points; until it is built the last results (initially 0) stay.
}
