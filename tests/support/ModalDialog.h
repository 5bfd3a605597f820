#pragma once

// Works on a modal dialog from inside its own event loop.

#include <QApplication>
#include <QObject>
#include <QTimer>

#include <functional>

// Runs job on the first modal dialog of type D that opens while run() executes; the dialog
// is rejected after job if it is still open. Answers whether a dialog was found.
template <class D> inline bool whileModal(const std::function<void()>& run, const std::function<void(D&)>& job)
{
    bool found = false;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        poll.stop();
        found = true;
        job(*dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
    poll.start();
    run();
    return found;
}
