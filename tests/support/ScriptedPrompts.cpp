/*
 * Answers prompts for tests. ask and inputText record each question and take the next scripted
 * answer or input, while inform and notify only record their messages.
 */
#include "ScriptedPrompts.h"

#include <QFileInfo>

#include <algorithm>
#include <gtest/gtest.h>

PromptButton ScriptedPrompts::ask(const QString& title, const QString& text, PromptButtons buttons,
                                  PromptIcon)
{
    questions.push_back({title, text});
    // The scope is taken before onQuestion runs, so a question asked from that callback finds this
    // one still open.
    const OpenScope open(*this);
    mostOpenAtOnce = std::max(mostOpenAtOnce, OpenQuestions());
    if (onQuestion)
        onQuestion();
    if (FAnswers.empty()) {
        ADD_FAILURE() << "unexpected question: " << text.toStdString();
        // With nothing scripted, the answer is Cancel when that button is offered and No
        // otherwise.
        return (buttons & int(PromptButton::Cancel)) ? PromptButton::Cancel : PromptButton::No;
    }
    const PromptButton answer = FAnswers.front();
    FAnswers.pop_front();
    return answer;
}

void ScriptedPrompts::inform(const QString& title, const QString& text, PromptIcon)
{
    messages.push_back({title, text});
}

void ScriptedPrompts::notify(const QString& title, const QString& text, PromptIcon)
{
    messages.push_back({title, text, false});
}

bool ScriptedPrompts::inputText(const QString& title, const QString& label, QString& value)
{
    questions.push_back({title, label});
    // With no scripted input, the prompt counts as cancelled and value keeps its old text.
    if (FInputs.empty())
        return false;
    value = FInputs.front();
    FInputs.pop_front();
    return true;
}

QString testDataPath(const QString& relative)
{
    // A file that is absent gives an empty string, which callers can test for.
    const QString path = QStringLiteral(UTM_TEST_DATA_DIR) + QLatin1Char('/') + relative;
    return QFileInfo::exists(path) ? path : QString();
}
