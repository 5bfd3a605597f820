/*
 * Reads and writes the fixed 21-byte machine block and maps it to the firmware text a curve keeps;
 * the block holds only that text, cut to its slot by ShortStringAsStored on the way out.
 */
#include "model/TZMachine.h"

#include "platform/BinaryBlock.h"

void TMachineInfos::write(BinaryWriter& writer) const
{
    writer.writeShortString(Firmware, TextCapacity);
}

QByteArray TMachineInfos::toBytes() const
{
    BinaryWriter writer(Size);
    write(writer);
    return writer.data();
}

bool TMachineInfos::read(BinaryReader& reader)
{
    // Checking the full size first means a short buffer never yields a partial string.
    if (!reader.ok() || reader.remaining() < Size) {
        reader.skip(Size);  // marks the reader failed
        return false;
    }
    const QString firmware = reader.readShortString(TextCapacity);
    if (!reader.ok())
        return false;
    // Assigned only after a good read, so a failed read leaves the block unchanged.
    Firmware = firmware;
    return true;
}

bool TMachineInfos::fromBytes(const QByteArray& bytes, TMachineInfos& out)
{
    BinaryReader reader(bytes);
    return out.read(reader);
}

TMachineInfos TZMachine::MachineInfos() const
{
    TMachineInfos block;
    block.Firmware = ShortStringAsStored(FFirmware, TMachineInfos::TextCapacity);
    return block;
}

void TZMachine::setMachineInfos(const TMachineInfos& v)
{
    FFirmware = v.Firmware;
}
