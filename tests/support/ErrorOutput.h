#pragma once

#include <QStringList>
#include <QtGlobal>

// What the program writes to the error output (qCritical) while this object lives; the handler
// before it comes back afterwards. One at a time.
class ErrorOutput {
public:
    ErrorOutput()
    {
        lines().clear();
        FPrevious = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type == QtCriticalMsg)
                lines() << text;
        });
    }
    ~ErrorOutput() { qInstallMessageHandler(FPrevious); }
    ErrorOutput(const ErrorOutput&) = delete;
    ErrorOutput& operator=(const ErrorOutput&) = delete;

    // The texts written so far (kept after the object is gone, until the next one).
    static QStringList& lines()
    {
        static QStringList collected;
        return collected;
    }

private:
    QtMessageHandler FPrevious = nullptr;
};
