#pragma once

#include "model/TTestPoint.h"

#include <QHash>
#include <QString>
#include <QStringList>

class TLineSeriesEXT;

// One entry of the unit table: the factor and the kind of conversion it applies.
class TConverionFactor {
public:
    TConverionFactor() = default;
    TConverionFactor(double Value, int Vtype) : FRatio(Value), Ftype(Vtype) {}

    double FRatio = 1.0;
    int Ftype = 0;
};

// Turns a stored point (N, mm, s) into the value of a display unit named by a bracketed key
// such as "[kN]" or "[%*]". Sample sizes are always taken in millimetres, so a curve shown in
// imperial mode converts exactly as in metric mode.
class TUnitsConvertor {
public:
    // Kinds of conversion (Ftype).
    enum Kind {
        kForce = 0,
        kPosition = 1,
        kExtension = 2,      // elongation since the first point
        kStress = 3,
        kTime = 4,
        kCycle = 5,
        kPositionStrain = 11,
        kExtensStrain = 12,  // over the first reading; without a gauge reading, over the length
        kExtensLengthStrain = 13,
        kFahrenheit = 14,
        kForcePerWidth = 15,
    };

    // A first extensometer reading (Le, mm) below this cannot be a gauge length: it is the
    // offset of an extensometer that reads elongations, and strains are then taken over the
    // sample length. Offsets of real extensometers reach a few tenths of a millimetre, gauge
    // lengths are tens of millimetres.
    static constexpr double kMinGaugeReading = 1.0;
    // Whether a first extensometer reading is an absolute gauge length (else an offset).
    static bool HoldsGaugeLength(double firstReading) { return firstReading >= kMinGaugeReading; }

    explicit TUnitsConvertor(TLineSeriesEXT* AOwner = nullptr);

    TLineSeriesEXT* Owner() const { return FOwner; }
    void setOwner(TLineSeriesEXT* v) { FOwner = v; }
    double S() const { return FS; }
    void setS(double v) { FS = v; }
    double L() const { return FL; }
    void setL(double v) { FL = v; }
    double Le() const { return FLe; }
    void setLe(double v) { FLe = v; }
    double W() const { return FW; }
    void setW(double v) { FW = v; }

    // Refreshes S, L and W from the owner's sample (metric sizes) and Le from the owner's
    // first point when it has one.
    void updateValues();

    // Sets val_ to the value of Point in units; false (and 0) for a key not in the table.
    bool getValue(double& val_, const TTestPoint& Point, const QString& units) const;

    bool hasKey(const QString& units) const { return Dictionary.contains(units); }
    // The kind of conversion of a key (Kind), or -1 for a key not in the table.
    int KindOf(const QString& units) const;
    // The table's keys in the order of the table.
    const QStringList& Keys() const { return FKeys; }

private:
    void add(const QString& key, double ratio, int kind);

    TLineSeriesEXT* FOwner = nullptr;
    double FS = 0.0;
    double FL = 0.0;
    double FLe = 0.0;
    QHash<QString, TConverionFactor> Dictionary;
    double FW = 0.0;
    QStringList FKeys;
};
