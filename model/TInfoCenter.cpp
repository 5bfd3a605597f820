/*
 * Creates and frees the three parts a TInfoCenter owns and swaps in new testing settings.
 */
#include "model/TInfoCenter.h"

// All three parts exist once construction ends.
TInfoCenter::TInfoCenter()
    : FSample(std::make_unique<TSample>(3, 4)),
      FMachine(std::make_unique<TZMachine>()),
      FTestingSettings(std::make_unique<TZTestingSettings>())
{
}

TInfoCenter::~TInfoCenter()
{
    // Machine data first, then the sample, then the settings.
    FMachine.reset();
    FSample.reset();
    FTestingSettings.reset();
}

void TInfoCenter::setTestingSettings(std::unique_ptr<TZTestingSettings> v)
{
    if (v)
        FTestingSettings = std::move(v);
}
