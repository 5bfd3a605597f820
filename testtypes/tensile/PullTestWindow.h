#pragma once

#include "testtypes/common/TTestWindowBase.h"

// The machine handling the windows that pull with positive set-points share (the tensile and
// the TAPPI window): limits that are never negative, the speed with one decimal, the time base
// restarted and the set-points sent as soon as the link is attached, the extensometer channel
// recorded with every point, progress by the way, and "ISO 6892" as the method of a window
// without settings. The start, the stop and the end of a test are the frame's.
class PullTestWindow : public TTestWindowBase {
    Q_OBJECT
public:
    // The position's share of the way limit in percent; below 0 for a position below 0.
    int getProgressBarValue() override;

protected:
    // The frame as declared, with the time base restarted when the window gets the link.
    explicit PullTestWindow(const TestWindowContext& context, QWidget* parent = nullptr,
                            TestWindowFrame frame = {});

    void MachineAttached() override;
    double PointExtValue() const override;
    QString DefaultMethod() const override { return QStringLiteral("ISO 6892"); }
};
