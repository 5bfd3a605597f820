#pragma once

#include <QString>
#include <QtGlobal>

// Lets the user pick another serial port and baud rate after a port could not be opened.
// The machine link asks it and retries with the answer; tests answer from a script.
class IPortChooser {
public:
    virtual ~IPortChooser() = default;

    // Shows the choice (modal). devName and baud come in as the link's current settings.
    // Answers true ("Connect") with the chosen port in devName and baud; false when the user
    // disconnects or closes the choice, and then devName and baud must be left alone.
    virtual bool choose(QString& devName, qint32& baud) = 0;
};
