#include "platform/Prompts.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>

#include <vector>

struct Prompts::Waiting : std::enable_shared_from_this<Prompts::Waiting> {
    struct Item {
        QPointer<QObject> context;
        std::function<void()> action;
    };

    int open = 0;
    std::vector<Item> items;

    // A run of what waits, from the event loop: one posted to each context that waits (a
    // context freed before its run takes that run with it; the others still come).
    void post()
    {
        const std::weak_ptr<Waiting> self = weak_from_this();
        for (const Item& item : items) {
            if (!item.context)
                continue;
            QMetaObject::invokeMethod(
                item.context.data(),
                [self] {
                    if (const std::shared_ptr<Waiting> waiting = self.lock())
                        waiting->runIfFree();
                },
                Qt::QueuedConnection);
        }
    }

    void runIfFree()
    {
        // A question opened meanwhile: its end posts the run again.
        if (open > 0)
            return;
        std::vector<Item> now;
        now.swap(items);
        // What comes up while one of these asks waits for the next run, after the rest.
        for (const Item& item : now)
            if (item.context)
                item.action();
    }
};

Prompts::Prompts() : FWaiting(std::make_shared<Waiting>()) {}

Prompts::~Prompts() = default;

int Prompts::OpenQuestions() const
{
    return FWaiting->open;
}

void Prompts::AfterQuestions(QObject* context, std::function<void()> action)
{
    if (!context || !action)
        return;
    if (FWaiting->open == 0 && FWaiting->items.empty()) {
        action();
        return;
    }
    FWaiting->items.push_back({context, std::move(action)});
    if (FWaiting->open == 0)
        FWaiting->post();
}

void Prompts::FromEventLoop(QObject* context, std::function<void()> action)
{
    if (!context || !action)
        return;
    FWaiting->items.push_back({context, std::move(action)});
    if (FWaiting->open == 0)
        FWaiting->post();
}

void Prompts::RunWaiting()
{
    FWaiting->runIfFree();
}

void Prompts::DropWaiting()
{
    FWaiting->items.clear();
}

Prompts::OpenScope::OpenScope(Prompts& prompts) : FPrompts(prompts)
{
    ++FPrompts.FWaiting->open;
}

Prompts::OpenScope::~OpenScope()
{
    Waiting& waiting = *FPrompts.FWaiting;
    if (--waiting.open == 0 && !waiting.items.empty())
        waiting.post();
}
