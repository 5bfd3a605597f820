/*
 * Polls the active modal widget on a timer. check restarts the clock whenever a different window,
 * or none, becomes active. It reports and closes a window only once that same window has stayed
 * active past the limit.
 */
#include "ModalTimeout.h"

#include <QApplication>
#include <QDialog>

ModalTimeout::ModalTimeout(int limitMs, std::function<void(const QString&)> report)
    : FLimitMs(limitMs), FReport(std::move(report))
{
    // Polls at a fifth of the limit, kept within 10 to 200 ms: a 3000 ms limit polls every 200 ms
    // and a 20 ms limit every 10 ms.
    FTimer.setInterval(std::max(10, std::min(200, limitMs / 5)));
    QObject::connect(&FTimer, &QTimer::timeout, [this] { check(); });
}

void ModalTimeout::start()
{
    FWaiting = nullptr;
    FTimer.start();
}

void ModalTimeout::stop()
{
    FTimer.stop();
    FWaiting = nullptr;
}

void ModalTimeout::check()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (modal != FWaiting) {
        FWaiting = modal;
        FSince.start();
        return;
    }
    if (!modal || FSince.elapsed() < FLimitMs)
        return;
    FReport(QStringLiteral("%1 \"%2\" was left waiting for an answer for %3 s and was closed")
                .arg(QString::fromLatin1(modal->metaObject()->className()), modal->windowTitle())
                .arg(FLimitMs / 1000.0));
    FWaiting = nullptr;
    if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->reject();
    else
        modal->close();
}
