#pragma once

// The result statistics as the curve manager sees them. The manager owns the one statistics
// object and refreshes it after every change of its curve list or of a tick, so the values
// always follow the ticked curves.
class IStatistics {
public:
    virtual ~IStatistics() = default;
    // Rebuilds every known result parameter from the active curves.
    virtual void update() = 0;
};
