#pragma once

// What several benchmarks share: prompts that answer without anyone there, and the entry of
// the benchmarks that draw.
#include "platform/Prompts.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <clocale>
#include <functional>

namespace benchsupport {

// Every question answered No, every message passed over.
class SilentPrompts : public Prompts {
public:
    PromptButton ask(const QString&, const QString&, PromptButtons, PromptIcon) override
    {
        return PromptButton::No;
    }
    void inform(const QString&, const QString&, PromptIcon) override {}
    bool inputText(const QString&, const QString&, QString&) override { return false; }
};

// Runs the executable's benchmarks in an application with widgets (offscreen unless a
// platform was chosen) and "C" number formatting; prepare (the test data) runs before any
// timing.
inline int runWithWidgets(int argc, char** argv, const std::function<void()>& prepare = {})
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    if (prepare)
        prepare();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace benchsupport
