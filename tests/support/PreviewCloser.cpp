/*
 * Polls the active modal window every 10 ms; the first print preview found has its tool bar action
 * texts recorded and is then rejected.
 */
#include "PreviewCloser.h"

#include <QAction>
#include <QApplication>
#include <QPrintPreviewDialog>
#include <QToolBar>

PreviewCloser::PreviewCloser()
{
    // The preview's own event loop runs the timer.
    FPoll.setInterval(10);
    QObject::connect(&FPoll, &QTimer::timeout, &FPoll, [this] {
        auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        if (!preview)
            return;
        // Stopping first means at most one preview is closed, however long this object lives.
        FPoll.stop();
        FShown = true;
        if (auto* bar = preview->findChild<QToolBar*>())
            for (QAction* a : bar->actions())
                FActions << a->text();
        preview->reject();
    });
    FPoll.start();
}
