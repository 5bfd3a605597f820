#pragma once

// Closes the next report preview window once it is shown modally, noting the actions of its
// tool bar, so that a test runs the real preview without blocking. Watches from construction
// until it has closed one preview or is destroyed.

#include <QStringList>
#include <QTimer>

class PreviewCloser {
public:
    PreviewCloser();
    PreviewCloser(const PreviewCloser&) = delete;
    PreviewCloser& operator=(const PreviewCloser&) = delete;

    bool shown() const { return FShown; }
    // The texts of the preview's tool bar actions (its exports among them).
    QStringList actions() const { return FActions; }

private:
    QTimer FPoll;
    bool FShown = false;
    QStringList FActions;
};
