#pragma once

#include "model/TSample.h"
#include "model/TZMachine.h"
#include "model/TZTestingSettings.h"

#include <QString>
#include <memory>

// The information record of one curve: owns its sample (3 metric, 4 imperial decimals),
// machine data and testing settings.
class TInfoCenter {
public:
    TInfoCenter();
    virtual ~TInfoCenter();
    TInfoCenter(const TInfoCenter&) = delete;
    TInfoCenter& operator=(const TInfoCenter&) = delete;

    TSample* Sample() const { return FSample.get(); }
    TZMachine* Machine() const { return FMachine.get(); }
    TZTestingSettings* TestingSettings() const { return FTestingSettings.get(); }
    // Takes ownership of the given settings; the ones replaced are freed (a null pointer is
    // refused, so TestingSettings() is never null).
    void setTestingSettings(std::unique_ptr<TZTestingSettings> v);

    QString Test() const { return FTest; }
    void setTest(const QString& v) { FTest = v; }

private:
    std::unique_ptr<TSample> FSample;
    std::unique_ptr<TZMachine> FMachine;
    std::unique_ptr<TZTestingSettings> FTestingSettings;
    QString FTest;
};
