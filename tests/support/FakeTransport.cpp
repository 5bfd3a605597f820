/*
 * Implements the fake transport. open either records the device and baud rate, or sets an error
 * and stays closed. write appends to written only while open and accepting. push, pushInChunks and
 * fail call the onReceived and onError callbacks directly.
 */
#include "FakeTransport.h"

bool FakeTransport::open(const QString& deviceName, qint32 baudRate)
{
    if (!openSucceeds) {
        FError = QStringLiteral("No such device");
        FOpen = false;
        return false;
    }
    FDevice = deviceName;
    FBaud = baudRate;
    FError.clear();
    FOpen = true;
    return true;
}

bool FakeTransport::write(const QByteArray& bytes)
{
    if (!FOpen || !acceptWrites)
        return false;
    written.append(bytes);
    return true;
}

void FakeTransport::push(const QByteArray& bytes)
{
    if (onReceived)
        onReceived(bytes);
}

void FakeTransport::pushInChunks(const QByteArray& bytes, qsizetype chunk)
{
    // A chunk below 1 is raised to 1, so the loop always advances; for example, 5 bytes in chunks
    // of 2 arrive as 2, 2 and 1.
    if (chunk < 1)
        chunk = 1;
    for (qsizetype i = 0; i < bytes.size(); i += chunk)
        push(bytes.mid(i, chunk));
}

void FakeTransport::fail(const QString& message)
{
    FError = message;
    if (onError)
        onError(message);
}

std::unique_ptr<FakeTransport> makeOpenFakeTransport()
{
    auto t = std::make_unique<FakeTransport>();
    t->open(QStringLiteral("/dev/fake"), 1562500);
    return t;
}
