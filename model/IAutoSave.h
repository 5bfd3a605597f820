#pragma once

// The curve manager's automatic save, as the machine link sees it: the link runs it after the
// test window's end-of-test handler. The application layer implements it.
class IAutoSave {
public:
    virtual ~IAutoSave() = default;
    virtual void Save() = 0;
};
