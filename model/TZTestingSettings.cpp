/*
 * Serialises the 976-byte settings block of the test data files and maps it to and from a curve's
 * test parameters and project texts. write and read walk the fields in one fixed order with
 * padding, so both must change together and keep the total at Size. TestingSettingsInfo builds a
 * block with texts cut to their slots and the start time as an OLE date; setTestingSettingsInfo
 * takes every value back, using the empty date when the stored one does not convert.
 */
#include "model/TZTestingSettings.h"

#include "platform/BinaryBlock.h"
#include "platform/OleDate.h"

// ---- TTestingSettingsInfo ----

void TTestingSettingsInfo::write(BinaryWriter& writer) const
{
    // Each short string takes its capacity plus one byte (Method at 40 ends at 169, Customer at
    // 586 at 842), which with the doubles, 7 + 7 + 5 padding bytes sums to 976.
    writer.writeDouble(Delta);
    writer.writeDouble(Flimit);
    writer.writeDouble(PreLoad);
    writer.writeDouble(PosLimit);
    writer.writeDouble(Speed);
    writer.writeShortString(Method, TextCapacity);
    // These zeros put Cycles at offset 176, a multiple of 8.
    writer.writeZeros(7);
    writer.writeDouble(Cycles);
    writer.writeShortString(Notes, TextCapacity);
    writer.writeZeros(7);
    writer.writeDouble(Date);
    writer.writeShortString(Tester, TextCapacity);
    writer.writeShortString(PartNo, TextCapacity);
    writer.writeShortString(Customer, CustomerCapacity);
    writer.writeShortString(OrderNo, TextCapacity);
    writer.writeZeros(5);
}

QByteArray TTestingSettingsInfo::toBytes() const
{
    BinaryWriter writer(Size);
    write(writer);
    return writer.data();
}

bool TTestingSettingsInfo::read(BinaryReader& reader)
{
    // Checking Size up front keeps any field from being read out of a truncated buffer.
    if (!reader.ok() || reader.remaining() < Size) {
        reader.skip(Size);  // marks the reader failed
        return false;
    }
    // Fields go into a local block that replaces this one only when every read succeeded.
    TTestingSettingsInfo block;
    block.Delta = reader.readDouble();
    block.Flimit = reader.readDouble();
    block.PreLoad = reader.readDouble();
    block.PosLimit = reader.readDouble();
    block.Speed = reader.readDouble();
    block.Method = reader.readShortString(TextCapacity);
    reader.skip(7);
    block.Cycles = reader.readDouble();
    block.Notes = reader.readShortString(TextCapacity);
    reader.skip(7);
    block.Date = reader.readDouble();
    block.Tester = reader.readShortString(TextCapacity);
    block.PartNo = reader.readShortString(TextCapacity);
    block.Customer = reader.readShortString(CustomerCapacity);
    block.OrderNo = reader.readShortString(TextCapacity);
    reader.skip(5);
    if (!reader.ok())
        return false;
    *this = block;
    return true;
}

bool TTestingSettingsInfo::fromBytes(const QByteArray& bytes, TTestingSettingsInfo& out)
{
    BinaryReader reader(bytes);
    return out.read(reader);
}

// ---- TZTestingSettings ----

TZTestingSettings::TZTestingSettings() : FStartTime(OleDate::epoch())
{
}

TTestingSettingsInfo TZTestingSettings::TestingSettingsInfo() const
{
    TTestingSettingsInfo block;
    block.Delta = FDelta;
    block.Flimit = FFlimit;
    block.PreLoad = FPreLoad;
    block.PosLimit = FPosLimit;
    block.Speed = FSpeed;
    // Each text is converted and cut to its slot here, so the block holds it as the file stores
    // it; Customer has the larger 255 slot.
    block.Method = ShortStringAsStored(FMethod, TTestingSettingsInfo::TextCapacity);
    block.Cycles = FCycles;
    block.Notes = ShortStringAsStored(FNotes, TTestingSettingsInfo::TextCapacity);
    // Days since 1899-12-30 with the time of day as fraction: noon on 1900-01-01 gives 2.5.
    block.Date = OleDate::fromDateTime(FStartTime);
    block.Tester = ShortStringAsStored(FTester, TTestingSettingsInfo::TextCapacity);
    block.PartNo = ShortStringAsStored(FPartNo, TTestingSettingsInfo::TextCapacity);
    block.Customer = ShortStringAsStored(FCustomer, TTestingSettingsInfo::CustomerCapacity);
    block.OrderNo = ShortStringAsStored(FOrderNo, TTestingSettingsInfo::TextCapacity);
    return block;
}

void TZTestingSettings::setTestingSettingsInfo(const TTestingSettingsInfo& v)
{
    FDelta = v.Delta;
    FFlimit = v.Flimit;
    FPreLoad = v.PreLoad;
    FPosLimit = v.PosLimit;
    FSpeed = v.Speed;
    FMethod = v.Method;
    FCycles = v.Cycles;
    FNotes = v.Notes;
    // A damaged date (not a number, beyond the year 9999) reads as the empty date.
    const QDateTime start = OleDate::toDateTime(v.Date);
    // The fallback is the same epoch a new settings object starts with, so StartTime stays valid.
    FStartTime = start.isValid() ? start : OleDate::epoch();
    FTester = v.Tester;
    FPartNo = v.PartNo;
    FCustomer = v.Customer;
    FOrderNo = v.OrderNo;
}
