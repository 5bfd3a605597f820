#pragma once

#include <QString>

#include <functional>
#include <memory>

class QObject;

// Every message box and question of the program goes through this interface, so that the
// logic that asks can be tested without a display (tests answer from a script).
enum class PromptButton { None = 0, Ok = 1, Cancel = 2, Yes = 4, No = 8, Abort = 16, Retry = 32 };
using PromptButtons = int;  // bitwise OR of PromptButton values

enum class PromptIcon { Information, Warning, Error, Question };

// One question at a time: a question asked while another is open would open on top of it (its
// modal loop runs inside the other's), and the first one's answer would then be read in a
// state the second has changed. Work that asks questions of its own and may come up while one
// is open (the end of a test, the return of the cross-head) waits here until the open one is
// answered. An implementation marks each question and each message that waits for its OK as
// open while its modal loop runs (OpenScope).
class Prompts {
public:
    Prompts();
    virtual ~Prompts();
    // What is open and what waits belongs to the object that shows the questions: a copy starts
    // with none, an assignment keeps its own.
    Prompts(const Prompts&) : Prompts() {}
    Prompts& operator=(const Prompts&) { return *this; }

    // A modal question; answers the button pressed (Cancel/No when the box is closed otherwise).
    virtual PromptButton ask(const QString& title, const QString& text, PromptButtons buttons,
                             PromptIcon icon = PromptIcon::Question) = 0;
    // A modal message with an OK button.
    virtual void inform(const QString& title, const QString& text,
                        PromptIcon icon = PromptIcon::Information) = 0;
    // A message that does not wait: shown without a modal loop, the caller goes on at once and
    // the window behind it stays usable (a refusal while a test runs must never keep Stop from
    // the user). Without a display of its own the message is shown as inform shows it.
    virtual void notify(const QString& title, const QString& text, PromptIcon icon = PromptIcon::Information)
    {
        inform(title, text, icon);
    }
    // Closes the message of notify while it is still shown: it spoke of a test that has ended,
    // and the questions of that end would open on top of it.
    virtual void closeNotice() {}
    // A one-line text query; answers false when cancelled (value is then unchanged).
    virtual bool inputText(const QString& title, const QString& label, QString& value) = 0;

    bool askYesNo(const QString& title, const QString& text)
    {
        return ask(title, text, int(PromptButton::Yes) | int(PromptButton::No)) == PromptButton::Yes;
    }

    // --- one question at a time ---------------------------------------------------------------
    // How many questions (and messages waiting for their OK) are open now.
    int OpenQuestions() const;
    // Runs the action at once when no question is open; otherwise once the open ones are
    // answered, from the event loop (the code that asked goes on with its answer first).
    // Nothing runs once the context is gone.
    void AfterQuestions(QObject* context, std::function<void()> action);
    // Runs the action from the event loop (never inside the caller, say a timer's handler that
    // must not be held by a question), once no question is open.
    void FromEventLoop(QObject* context, std::function<void()> action);
    // Runs now, in order, what waits for the questions (while none is open): for a caller that
    // has its answer and whose own next question must come after that work.
    void RunWaiting();
    // Forgets what waits (the program is closing: nothing more is asked).
    void DropWaiting();

protected:
    // Held by an implementation for as long as a question or a waiting message is open.
    class OpenScope {
    public:
        explicit OpenScope(Prompts& prompts);
        ~OpenScope();
        OpenScope(const OpenScope&) = delete;
        OpenScope& operator=(const OpenScope&) = delete;

    private:
        Prompts& FPrompts;
    };

private:
    struct Waiting;
    std::shared_ptr<Waiting> FWaiting;
};
