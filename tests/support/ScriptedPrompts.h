#pragma once

#include "platform/Prompts.h"

#include <QStringList>
#include <deque>
#include <functional>

// Answers questions from a script, in order, and records everything shown.
// A question with no scripted answer fails the running test and answers No/Cancel.
class ScriptedPrompts : public Prompts {
public:
    struct Shown {
        QString title;
        QString text;
        // Whether the message held its caller until OK (inform), or let it go on (notify).
        bool waited = true;
    };

    void script(PromptButton answer) { FAnswers.push_back(answer); }
    void scriptInput(const QString& text) { FInputs.push_back(text); }

    PromptButton ask(const QString& title, const QString& text, PromptButtons buttons,
                     PromptIcon icon = PromptIcon::Question) override;
    void inform(const QString& title, const QString& text,
                PromptIcon icon = PromptIcon::Information) override;
    void notify(const QString& title, const QString& text, PromptIcon icon = PromptIcon::Information) override;
    bool inputText(const QString& title, const QString& label, QString& value) override;

    std::vector<Shown> questions;
    std::vector<Shown> messages;
    // Called as each question is asked, before it is answered (to see what had happened by then);
    // the question counts as open meanwhile.
    std::function<void()> onQuestion;
    // The most questions that were open at once (more than 1: one opened on top of another).
    int mostOpenAtOnce = 0;

private:
    std::deque<PromptButton> FAnswers;
    std::deque<QString> FInputs;
};

// Finds a file of the real measured data beside the project; empty when absent.
QString testDataPath(const QString& relative);
