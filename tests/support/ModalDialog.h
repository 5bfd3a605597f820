#pragma once

// Works on a modal dialog from inside its own event loop.

#include <QApplication>
#include <QDialog>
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

// Ends any modal window that opens while it lives (a box waiting for its OK would hold the test
// where it would hold the user) and counts them.
class ModalWatch {
public:
    ModalWatch()
    {
        FTimer.setInterval(50);
        QObject::connect(&FTimer, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            ++blocked;
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
        });
        FTimer.start();
    }
    int blocked = 0;

private:
    QTimer FTimer;
};
