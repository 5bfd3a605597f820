#include "testtypes/tensile/PullTestWindow.h"

#include "machine/TZPM_Machine.h"
#include "model/Rounding.h"
#include "model/TextUtils.h"
#include "platform/widgets/NumberEdit.h"

#include <limits>
#include <utility>

namespace {

TestWindowFrame pullFrame(TestWindowFrame frame)
{
    frame.TimeBaseResetOnAttach = true;
    return frame;
}

}  // namespace

PullTestWindow::PullTestWindow(const TestWindowContext& context, QWidget* parent, TestWindowFrame frame)
    : TTestWindowBase(context, parent, pullFrame(std::move(frame)))
{
    FISpeed->setPrecision(1);
    // Limits of a pull: a negative one would never be reached.
    for (NumberEdit* limit : {FIFl, FIWay})
        limit->setRange(0, std::numeric_limits<double>::max());
}

void PullTestWindow::MachineAttached()
{
    SendParameters();
}

double PullTestWindow::PointExtValue() const
{
    return FMachine ? FMachine->ExtValue() : 0.0;
}

int PullTestWindow::getProgressBarValue()
{
    const double way = EditNumber(FIWay);
    if (!FMachine || way == 0)
        return 0;
    // A wild position reading must not overflow the integer.
    return roundToIntClamped(FMachine->CurrentPosition() / way * 100.0);
}
