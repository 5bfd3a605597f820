#pragma once

// Gives up on a window that waits for an answer nobody gives. A modal window (dialog, box,
// preview) that stays the active modal window for longer than the limit is reported and
// closed, so that a test whose driver missed it fails within seconds with the window's name
// instead of hanging until ctest's bound.

#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>

class ModalTimeout {
public:
    // report is told the window's class and title; it runs before the window is closed.
    ModalTimeout(int limitMs, std::function<void(const QString&)> report);
    ModalTimeout(const ModalTimeout&) = delete;
    ModalTimeout& operator=(const ModalTimeout&) = delete;

    void start();
    void stop();

private:
    void check();

    int FLimitMs;
    std::function<void(const QString&)> FReport;
    QTimer FTimer;
    QPointer<QWidget> FWaiting;
    QElapsedTimer FSince;
};
