#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include "platform/StorableNumbers.h"

class BinaryReader;
class BinaryWriter;

// The settings block of the test data files: 976 bytes, little-endian.
//   0 Delta, 8 Flimit, 16 PreLoad, 24 PosLimit, 32 Speed (doubles); 40 Method (short string,
//   128); 169 7 zeros; 176 Cycles (double); 184 Notes (128); 313 7 zeros; 320 Date (OLE date);
//   328 Tester (128); 457 PartNo (128); 586 Customer (255); 842 OrderNo (128); 971 5 zeros.
// Texts are Windows-1252; the texts held here are already as the block stores them.
struct TTestingSettingsInfo {
    static constexpr qsizetype Size = 976;
    static constexpr int TextCapacity = 128;
    static constexpr int CustomerCapacity = 255;

    double Delta = 0.0;
    double Flimit = 0.0;
    double PreLoad = 0.0;
    double PosLimit = 0.0;
    double Speed = 0.0;
    QString Method;
    double Cycles = 0.0;
    QString Notes;
    double Date = 0.0;  // days since 1899-12-30, time of day as the fraction
    QString Tester;
    QString PartNo;
    QString Customer;
    QString OrderNo;

    void write(BinaryWriter& writer) const;  // exactly Size bytes
    QByteArray toBytes() const;
    bool read(BinaryReader& reader);  // false (block unchanged) when Size bytes are not there
    static bool fromBytes(const QByteArray& bytes, TTestingSettingsInfo& out);

    friend bool operator==(const TTestingSettingsInfo&, const TTestingSettingsInfo&) = default;
};

// The test parameters and project texts of one curve. Plain stores; no events. A text is kept
// without NUL characters, whichever way it comes (edits, settings files, dialogs): the test
// data files end a text there, and a block holding one reads as damaged.
class TZTestingSettings {
public:
    TZTestingSettings();

    double Delta() const { return FDelta; }  // force step dF, N
    void setDelta(double v) { FDelta = v; }
    double Flimit() const { return FFlimit; }  // load limit, N
    void setFlimit(double v) { FFlimit = v; }
    double PreLoad() const { return FPreLoad; }  // F0, N
    void setPreLoad(double v) { FPreLoad = v; }
    double PosLimit() const { return FPosLimit; }  // mm
    void setPosLimit(double v) { FPosLimit = v; }
    double Speed() const { return FSpeed; }  // mm/min
    void setSpeed(double v) { FSpeed = v; }
    QString Method() const { return FMethod; }
    void setMethod(const QString& v) { FMethod = StorableNumbers::WithoutNul(v); }
    double Cycles() const { return FCycles; }
    void setCycles(double v) { FCycles = v; }
    QString Notes() const { return FNotes; }
    void setNotes(const QString& v) { FNotes = StorableNumbers::WithoutNul(v); }
    QDateTime StartTime() const { return FStartTime; }  // 1899-12-30 00:00 until set
    void setStartTime(const QDateTime& v) { FStartTime = v; }
    QString Tester() const { return FTester; }
    void setTester(const QString& v) { FTester = StorableNumbers::WithoutNul(v); }
    QString PartNo() const { return FPartNo; }
    void setPartNo(const QString& v) { FPartNo = StorableNumbers::WithoutNul(v); }
    QString Customer() const { return FCustomer; }
    void setCustomer(const QString& v) { FCustomer = StorableNumbers::WithoutNul(v); }
    QString OrderNo() const { return FOrderNo; }
    void setOrderNo(const QString& v) { FOrderNo = StorableNumbers::WithoutNul(v); }

    // The normal force of friction tests, the regulation hardness of constant-force tests:
    // one stored value with Cycles, so it reaches the files in the Cycles field.
    double Hardness() const { return FCycles; }
    void setHardness(double v) { FCycles = v; }

    // The file block refreshed from the values (texts converted and cut to their slots);
    // writing sets every value from the block.
    TTestingSettingsInfo TestingSettingsInfo() const;
    void setTestingSettingsInfo(const TTestingSettingsInfo& v);

private:
    double FDelta = 0.0;
    double FFlimit = 0.0;
    double FPreLoad = 0.0;
    double FPosLimit = 0.0;
    double FSpeed = 0.0;
    QString FMethod;
    double FCycles = 0.0;
    QString FNotes;
    QDateTime FStartTime;
    QString FTester;
    QString FPartNo;
    QString FCustomer;
    QString FOrderNo;
};
