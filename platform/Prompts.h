#pragma once

#include <QString>

// Every message box and question of the program goes through this interface, so that the
// logic that asks can be tested without a display (tests answer from a script).
enum class PromptButton { None = 0, Ok = 1, Cancel = 2, Yes = 4, No = 8, Abort = 16, Retry = 32 };
using PromptButtons = int;  // bitwise OR of PromptButton values

enum class PromptIcon { Information, Warning, Error, Question };

class Prompts {
public:
    virtual ~Prompts() = default;

    // A modal question; answers the button pressed (Cancel/No when the box is closed otherwise).
    virtual PromptButton ask(const QString& title, const QString& text, PromptButtons buttons,
                             PromptIcon icon = PromptIcon::Question) = 0;
    // A modal message with an OK button.
    virtual void inform(const QString& title, const QString& text,
                        PromptIcon icon = PromptIcon::Information) = 0;
    // A one-line text query; answers false when cancelled (value is then unchanged).
    virtual bool inputText(const QString& title, const QString& label, QString& value) = 0;

    bool askYesNo(const QString& title, const QString& text)
    {
        return ask(title, text, int(PromptButton::Yes) | int(PromptButton::No)) == PromptButton::Yes;
    }
};
