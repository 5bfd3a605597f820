#pragma once

// The program as its set-up wires it, offline, on a temporary program folder, with scripted
// questions: for the tests that reach a window from the main window's commands.

#include "app/Tmain.h"
#include "program/ProgramSetup.h"
#include "support/ScriptedPrompts.h"

#include <QTemporaryDir>

#include <memory>

struct ProgramBench {
    QTemporaryDir folder;
    ScriptedPrompts prompts;
    std::unique_ptr<ProgramSetup> program;

    ProgramBench()
    {
        Tmain::Dependencies deps;
        deps.programFolder = folder.path();
        deps.prompts = &prompts;
        deps.blockAutoConnect = true;
        program = std::make_unique<ProgramSetup>(std::move(deps));
    }
    Tmain& window() { return program->MainWindow(); }
};
