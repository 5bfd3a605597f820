#include "model/calculators/TISO06892.h"

#include <cmath>

double TISO06892::E()
{
    const double dl = dL();
    const double so = So();
    const double lo = Lo();
    if (dl == 0.0 || so == 0.0 || lo == 0.0)
        return 0.0;
    const double f1 = F1();
    const double f2 = F2();
    // A limit the curve never reaches gives no modulus rather than one from a zero force.
    if (Fidx1 <= 0 || Fidx2 <= 0)
        return 0.0;
    return (std::fabs(f2) - std::fabs(f1)) * lo / (dl * so);
}
