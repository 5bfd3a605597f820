#pragma once

// The program as its set-up builds it, in a folder of the test's own, with scripted prompts
// and no connection attempt: for the tests that reach a window from the real main window.
#include "app/Tmain.h"
#include "program/ProgramSetup.h"
#include "support/ScriptedPrompts.h"

#include <QTemporaryDir>

#include <memory>

struct ProgramUnderTest {
    QTemporaryDir folder;
    ScriptedPrompts prompts;
    std::unique_ptr<ProgramSetup> program;

    ProgramUnderTest()
    {
        Tmain::Dependencies deps;
        deps.programFolder = folder.path();
        deps.prompts = &prompts;
        deps.blockAutoConnect = true;
        program = std::make_unique<ProgramSetup>(std::move(deps));
    }
    Tmain& window() { return program->MainWindow(); }
};
