#include "machine/SerialTransport.h"

#include <QCoreApplication>

#include <QSerialPort>
#include <QSerialPortInfo>
#include <QDeadlineTimer>

#include <algorithm>

namespace {

// How long closing waits for written bytes to leave: enough for a command at any baud rate
// the machine takes, short enough that a dead line does not hold up the program.
constexpr int CloseFlushMs = 500;

}  // namespace

SerialTransport::SerialTransport() : FAlive(std::make_shared<bool>(true)) {}

SerialTransport::~SerialTransport()
{
    *FAlive = false;
    if (FPort) {
        FPort->disconnect();
        if (FPort->isOpen()) {
            flush(CloseFlushMs);
            FPort->close();
        }
        if (FCallbackDepth > 0)
            FPort.release()->deleteLater();
    }
}

bool SerialTransport::open(const QString& deviceName, qint32 baudRate)
{
    close();
    FDeviceName = deviceName;
    FBaudRate = baudRate;
    FErrorString.clear();
    if (baudRate <= 0) {
        FErrorString = QCoreApplication::translate("SerialTransport", "Invalid baud rate %1").arg(baudRate);
        return false;
    }

    if (!FPort) {
        FPort = std::make_unique<QSerialPort>();
        QObject::connect(FPort.get(), &QSerialPort::readyRead, FPort.get(), [this] { onReadyRead(); });
        QObject::connect(FPort.get(), &QSerialPort::errorOccurred, FPort.get(),
                         [this](QSerialPort::SerialPortError e) { onPortError(e); });
    }
    FPort->setPortName(deviceName);
    FPort->setBaudRate(baudRate);
    FPort->setDataBits(QSerialPort::Data8);
    FPort->setStopBits(QSerialPort::OneStop);
    FPort->setParity(QSerialPort::NoParity);
    FPort->setFlowControl(QSerialPort::NoFlowControl);

    // Errors raised while opening belong to the open's result, not to onError.
    FOpening = true;
    FOpenFailed = false;
    bool opened = FPort->open(QIODevice::ReadWrite);
    if (opened) {
        // Ready signals up, as USB serial adapters of controllers expect. A pseudo-terminal
        // has no modem lines and answers UnsupportedOperationError, which is no failure.
        FPort->setDataTerminalReady(true);
        FPort->setRequestToSend(true);
        opened = !FOpenFailed;
    }
    FOpening = false;
    if (!opened) {
        FErrorString = FPort->errorString();
        if (FErrorString.isEmpty())
            FErrorString = QCoreApplication::translate("SerialTransport", "Cannot open %1").arg(deviceName);
        if (FPort->isOpen())
            FPort->close();
        FPort->clearError();
        return false;
    }
    return true;
}

void SerialTransport::close()
{
    if (FPort && FPort->isOpen()) {
        flush(CloseFlushMs);
        FPort->close();
    }
}

bool SerialTransport::isOpen() const
{
    return FPort && FPort->isOpen();
}

QString SerialTransport::deviceName() const
{
    return FDeviceName;
}

qint32 SerialTransport::baudRate() const
{
    return FBaudRate;
}

QString SerialTransport::errorString() const
{
    return FErrorString;
}

bool SerialTransport::write(const QByteArray& bytes)
{
    if (!isOpen())
        return false;
    return FPort->write(bytes) == bytes.size();
}

bool SerialTransport::flush(int timeoutMs)
{
    if (!isOpen())
        return false;
    QDeadlineTimer deadline(timeoutMs);
    while (FPort->isOpen() && FPort->bytesToWrite() > 0 && !deadline.hasExpired()) {
        if (!FPort->waitForBytesWritten(int(std::max<qint64>(1, deadline.remainingTime()))))
            break;
    }
    return FPort->isOpen() && FPort->bytesToWrite() == 0;
}

int SerialTransport::nativeDescriptor() const
{
    return isOpen() ? int(FPort->handle()) : -1;
}

template <class Call> void SerialTransport::callOut(Call&& call)
{
    const std::shared_ptr<bool> alive = FAlive;
    ++FCallbackDepth;
    call();
    if (*alive)
        --FCallbackDepth;
}

void SerialTransport::onReadyRead()
{
    // QSerialPort does not signal again while a handler of its signal runs (a question opened
    // inside it): what arrived meanwhile is handed out as soon as the handler returns, before
    // anything is written, not when the machine next happens to send a byte.
    const std::shared_ptr<bool> alive = FAlive;
    while (*alive && FPort) {
        const QByteArray bytes = FPort->readAll();
        if (bytes.isEmpty() || !onReceived)
            return;
        // Copies: the handler may destroy the transport, and with it its own std::function.
        const auto handler = onReceived;
        callOut([&] { handler(bytes); });
    }
}


void SerialTransport::onPortError(int error)
{
    switch (static_cast<QSerialPort::SerialPortError>(error)) {
    case QSerialPort::NoError:
    case QSerialPort::UnsupportedOperationError: // DTR/RTS on a pseudo-terminal
    case QSerialPort::TimeoutError:              // only from the blocking waits, not used here
        return;
    default:
        break;
    }
    if (FOpening) {
        FOpenFailed = true; // open() answers it
        return;
    }
    if (!FPort || !FPort->isOpen())
        return; // after the first error the port is closed and deaf
    FErrorString = FPort->errorString();
    FPort->close();
    FPort->clearError();
    if (onError) {
        const auto handler = onError;
        const QString message = FErrorString;
        callOut([&] { handler(message); });
    }
}

QStringList SerialTransport::availablePortNames()
{
    QStringList names;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        names << info.portName();
    return names;
}
