#pragma once

#include "model/SampleShapes.h"

#include <QByteArray>
#include <QString>
#include <functional>

#include "platform/StorableNumbers.h"

class BinaryReader;
class BinaryWriter;

// The sample block of the test data files: 304 bytes, little-endian.
//   0 Length, 8 Diameter, 16 Thickness, 24 Width, 32 Cross_Section (doubles, mm and mm²),
//   40 Material and 169 Color (short strings of 128 Windows-1252 characters), 298 six zeros.
// The texts held here are already as the block stores them (code page, cut to 128).
struct TSampleInfos {
    static constexpr qsizetype Size = 304;
    static constexpr int TextCapacity = 128;

    double Length = 0.0;
    double Diameter = 0.0;
    double Thickness = 0.0;
    double Width = 0.0;
    double Cross_Section = 0.0;
    QString Material;
    QString Color;

    // Appends exactly Size bytes.
    void write(BinaryWriter& writer) const;
    QByteArray toBytes() const;
    // Reads exactly Size bytes; false (and this block unchanged) when they are not there.
    bool read(BinaryReader& reader);
    static bool fromBytes(const QByteArray& bytes, TSampleInfos& out);

    friend bool operator==(const TSampleInfos&, const TSampleInfos&) = default;
};

// Geometry and identity of the specimen of one test. Sizes are stored in mm and the area in
// mm² always; with EnglishUnits set the size properties take and answer inches (and square
// inches), the stored values staying metric. Calculators read the Metric* getters.
class TSample {
public:
    // Profile codes of SampleType (the profiles themselves: SampleShapes.h).
    enum : int {
        kRectangular = 0,
        kRound = 1,
        kRoundTube = 2,
        kRectangularTube = 3,
        kWidthByLength = 4,  // EN 826 slabs
        kCustomArea = 9,
    };

    // Whether a profile defines code (a code read from a file or settings may not).
    static bool IsKnownSampleType(int code);

    // Decimals to show sizes with in metric and in imperial mode (a curve's sample: 3 and 4).
    explicit TSample(int pMetr = 3, int pImp = 4);
    virtual ~TSample() = default;
    TSample(const TSample&) = delete;
    TSample& operator=(const TSample&) = delete;

    // Sizes in the unit mode of the sample (mm, or inches with EnglishUnits).
    double Length() const;
    void setLength(double v);
    double Width() const;  // 0 for a round bar
    void setWidth(double v);
    double Thickness() const;  // 0 for a round bar and a round tube
    void setThickness(double v);
    double Diameter() const;  // 0 for a rectangular bar
    void setDiameter(double v);

    // Profile aliases: round tube outer/inner diameter, rectangular tube H x B with wall s.
    double Da() const { return Diameter(); }
    void setDa(double v) { setDiameter(v); }
    double Di() const { return Width(); }
    void setDi(double v) { setWidth(v); }
    double H() const { return Width(); }
    void setH(double v) { setWidth(v); }
    double B() const { return Thickness(); }
    void setB(double v) { setThickness(v); }
    double s() const { return Diameter(); }
    void sets(double v) { setDiameter(v); }

    // Computes the cross-section of the profile, stores it (mm²) and answers it in mm² or,
    // with EnglishUnits, in square inches. Writing stores a custom profile's area.
    double Area() const;
    void setArea(double v);

    // The same sizes in mm and mm² whatever the unit mode (with the same profile rules).
    double MetricLength() const { return FLength; }
    double MetricWidth() const;
    double MetricThickness() const;
    double MetricDiameter() const;
    double MetricArea() const;
    // The stored cross-section (mm²) as last computed or entered, without computing.
    double Cross_Section() const { return FCross_Section; }

    // One size by name, in the unit mode of the sample (Area computes as above).
    double Size(SampleSize size) const;
    void setSize(SampleSize size, double v);

    QString Material() const { return FMaterial; }
    // Kept without NUL characters (see TZTestingSettings).
    void setMaterial(const QString& v) { FMaterial = StorableNumbers::WithoutNul(v); }
    QString Color() const { return FColor; }
    void setColor(const QString& v) { FColor = v; }

    int SampleType() const { return FSampleType; }
    void setSampleType(int v);  // fires OnChangeSampleType
    QString SampleNorm() const { return FSampleNorm; }
    void setSampleNorm(const QString& v);  // exactly "EN826" selects code 4, without the event

    QString Units() const;  // "inch" in imperial mode, else "mm"
    bool EnglishUnits() const { return FEnglishUnits; }
    void setEnglishUnits(bool v);

    int pMetric() const { return FprecMetric; }
    void setpMetric(int v);
    int pImperial() const { return FprecEnglish; }
    void setpImperial(int v);
    int Precision() const { return FPrecision; }
    void setPrecision(int v) { FPrecision = v; }

    // The file block, refreshed from the current values first (the cross-section is computed
    // from the current profile). Writing sets sizes, area and texts; code, unit mode and
    // precisions stay.
    TSampleInfos SampleInfos() const;
    void setSampleInfos(const TSampleInfos& v);

    // Fired with the sample when SampleType is set.
    std::function<void(TSample* sender)> OnChangeSampleType;

    QString getSampleDescrition() const;
    QString getProfileDescription() const;
    int getimageId() const;
    // Copies profile, precisions, sizes, texts and norm to Dest (not the unit mode or event).
    void copyTo(TSample* Dest) const;
    // Sets the profile from the stored sizes, as a file loader does after setSampleInfos.
    // A non-zero stored cross-section that the detected profile would not give again is kept:
    // the profile becomes the one that gives it, or the custom-area profile.
    void DetectType();

protected:
    virtual void DoChangeSampleType();

private:
    double computeArea(int code) const;  // mm²
    bool profileHides(SampleSize size) const;
    void selectPrecision();

    double FLength = 0.0;
    double FDiameter = 0.0;
    double FThickness = 0.0;
    double FWidth = 0.0;
    mutable double FCross_Section = 0.0;
    QString FMaterial;
    QString FColor;
    bool FEnglishUnits = false;
    int FSampleType = 0;
    QString FSampleNorm;
    int FPrecision = 3;
    int FprecEnglish = 4;
    int FprecMetric = 3;
};
