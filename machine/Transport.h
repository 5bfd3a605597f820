#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

// The byte pipe between the machine link and the machine's controller. The real one is a
// serial port; tests use a fake or a pseudo-terminal. Everything runs on the thread that owns
// the transport (the UI thread); callbacks fire from its event loop.
class Transport {
public:
    virtual ~Transport() = default;

    // Opens the device with 8 data bits, 1 stop bit, no parity, no flow control.
    // False when it could not be opened; errorString() says why.
    virtual bool open(const QString& deviceName, qint32 baudRate) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    virtual QString deviceName() const = 0;
    virtual qint32 baudRate() const = 0;
    virtual QString errorString() const = 0;

    // Queues bytes for sending; false when the device is not open or refused them.
    virtual bool write(const QByteArray& bytes) = 0;
    // Waits until everything written has left for the device, at most timeoutMs. False when
    // bytes are still waiting (a dead line). A transport that sends at once has nothing to wait for.
    virtual bool flush(int timeoutMs)
    {
        Q_UNUSED(timeoutMs);
        return isOpen();
    }

    // The operating system's descriptor of the open device, for the emergency stop written
    // from a signal handler; -1 when closed or when the transport has none (fakes).
    virtual int nativeDescriptor() const { return -1; }

    // Bytes as they arrive, in order, in chunks of any size.
    std::function<void(const QByteArray&)> onReceived;
    // A device error while open (cable pulled, port gone): fired once, after which the
    // transport is closed.
    std::function<void(const QString&)> onError;
};

using TransportFactory = std::function<std::unique_ptr<Transport>()>;
