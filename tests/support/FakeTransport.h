#pragma once

#include "machine/Transport.h"

#include <QByteArrayList>

// A transport without a device: records every write and lets a test deliver received bytes
// in chunks of its choosing.
class FakeTransport : public Transport {
public:
    bool open(const QString& deviceName, qint32 baudRate) override;
    void close() override { FOpen = false; }
    bool isOpen() const override { return FOpen; }
    QString deviceName() const override { return FDevice; }
    qint32 baudRate() const override { return FBaud; }
    QString errorString() const override { return FError; }
    bool write(const QByteArray& bytes) override;
    int nativeDescriptor() const override { return FOpen ? descriptor : -1; }

    // Delivers bytes as one receive event.
    void push(const QByteArray& bytes);
    // Delivers bytes in chunks of at most `chunk` bytes (1 = byte by byte).
    void pushInChunks(const QByteArray& bytes, qsizetype chunk);
    // Fires the device error.
    void fail(const QString& message);

    // Everything written, one entry per write, in order.
    QByteArrayList written;
    // What open() answers; false makes it fail with errorString() set.
    bool openSucceeds = true;
    // While false, write() refuses.
    bool acceptWrites = true;
    // What nativeDescriptor() answers while open (a pipe for the emergency stop).
    int descriptor = -1;

private:
    bool FOpen = false;
    QString FDevice;
    qint32 FBaud = 0;
    QString FError;
};

// A transport that is already open, ready to attach to a link.
std::unique_ptr<FakeTransport> makeOpenFakeTransport();
