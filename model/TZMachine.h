#pragma once

#include <QByteArray>
#include <QString>

#include "platform/StorableNumbers.h"

class BinaryReader;
class BinaryWriter;

// The machine block of the test data files: 21 bytes, one short string of 20 Windows-1252
// characters. The text held here is already as the block stores it.
struct TMachineInfos {
    static constexpr qsizetype Size = 21;
    static constexpr int TextCapacity = 20;

    QString Firmware;

    void write(BinaryWriter& writer) const;  // exactly Size bytes
    QByteArray toBytes() const;
    bool read(BinaryReader& reader);  // false (block unchanged) when Size bytes are not there
    static bool fromBytes(const QByteArray& bytes, TMachineInfos& out);

    friend bool operator==(const TMachineInfos&, const TMachineInfos&) = default;
};

// The machine data stored with a curve: the firmware text the machine link reported when the
// test started, kept without NUL characters (see TZTestingSettings).
class TZMachine {
public:
    QString Firmware() const { return FFirmware; }
    void setFirmware(const QString& v) { FFirmware = StorableNumbers::WithoutNul(v); }

    // The block with the firmware cut to 20 characters; writing takes the firmware from it.
    TMachineInfos MachineInfos() const;
    void setMachineInfos(const TMachineInfos& v);

private:
    QString FFirmware;
};
