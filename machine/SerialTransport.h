#pragma once

#include "machine/Transport.h"

#include <QStringList>
#include <memory>

class QSerialPort;

// The machine's serial line on QSerialPort: 8 data bits, 1 stop bit, no parity, no flow
// control, any baud rate the driver takes. Received bytes go to onReceived as they come;
// the machine link splits them into lines.
//
// A device error while open (cable pulled, port gone) closes the port at once and fires
// onError exactly once; what the driver says afterwards is not heard. An operation the
// device cannot do (DTR/RTS on a pseudo-terminal) is no error of the line.
// The transport may be destroyed from inside its own callbacks. Closing and destroying first
// let what was written leave (a bounded wait): the stop written last at shutdown must reach
// the machine, and QSerialPort drops its unsent buffer when it closes.
class SerialTransport : public Transport {
public:
    SerialTransport();
    ~SerialTransport() override;

    bool open(const QString& deviceName, qint32 baudRate) override;
    void close() override;
    bool isOpen() const override;
    QString deviceName() const override;
    qint32 baudRate() const override;
    QString errorString() const override;
    bool write(const QByteArray& bytes) override;
    bool flush(int timeoutMs) override;
    int nativeDescriptor() const override;

    // The names of the computer's serial ports, as the port chooser lists them.
    static QStringList availablePortNames();

private:
    void onReadyRead();
    void onPortError(int error);
    template <class Call> void callOut(Call&& call);

    std::unique_ptr<QSerialPort> FPort;
    QString FDeviceName;
    qint32 FBaudRate = 0;
    QString FErrorString;
    bool FOpening = false;
    bool FOpenFailed = false;
    // Callbacks may destroy the transport: the port's own signal is then still on the stack,
    // so the port is deleted later, and the frame that called out must not touch `this`.
    int FCallbackDepth = 0;
    std::shared_ptr<bool> FAlive;
};
