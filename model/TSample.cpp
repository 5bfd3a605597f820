#include "model/TSample.h"

#include "platform/DisplayNumbers.h"

#include "model/SampleShapes.h"
#include "model/Units.h"
#include "platform/BinaryBlock.h"

#include <QLocale>
#include <cmath>

namespace {

// A stored area counts as given again by a profile within this relative difference (the
// block keeps the full double, so only the computation's own rounding is allowed for).
constexpr double kAreaTolerance = 1e-9;

bool sameArea(double a, double b)
{
    return std::fabs(a - b) <= kAreaTolerance * std::max(std::fabs(a), std::fabs(b));
}

// Numbers of the description: shortest form up to 15 significant digits, locale separator.
QString descriptionNumber(double v)
{
    return DisplayNumber(v);
}

} // namespace

// ---- TSampleInfos ----

void TSampleInfos::write(BinaryWriter& writer) const
{
    writer.writeDouble(Length);
    writer.writeDouble(Diameter);
    writer.writeDouble(Thickness);
    writer.writeDouble(Width);
    writer.writeDouble(Cross_Section);
    writer.writeShortString(Material, TextCapacity);
    writer.writeShortString(Color, TextCapacity);
    writer.writeZeros(6);
}

QByteArray TSampleInfos::toBytes() const
{
    BinaryWriter writer(Size);
    write(writer);
    return writer.data();
}

bool TSampleInfos::read(BinaryReader& reader)
{
    if (!reader.ok() || reader.remaining() < Size) {
        reader.skip(Size);  // marks the reader failed
        return false;
    }
    TSampleInfos block;
    block.Length = reader.readDouble();
    block.Diameter = reader.readDouble();
    block.Thickness = reader.readDouble();
    block.Width = reader.readDouble();
    block.Cross_Section = reader.readDouble();
    block.Material = reader.readShortString(TextCapacity);
    block.Color = reader.readShortString(TextCapacity);
    reader.skip(6);
    if (!reader.ok())
        return false;
    *this = block;
    return true;
}

bool TSampleInfos::fromBytes(const QByteArray& bytes, TSampleInfos& out)
{
    BinaryReader reader(bytes);
    return out.read(reader);
}

// ---- TSample ----

bool TSample::IsKnownSampleType(int code)
{
    return FindSampleShape(code) != nullptr;
}

TSample::TSample(int pMetr, int pImp) : FprecEnglish(pImp), FprecMetric(pMetr)
{
    selectPrecision();
}

void TSample::selectPrecision()
{
    FPrecision = FEnglishUnits ? FprecEnglish : FprecMetric;
}

bool TSample::profileHides(SampleSize size) const
{
    const SampleShape* shape = FindSampleShape(FSampleType);
    return shape && shape->hides(size);
}

double TSample::MetricWidth() const
{
    return profileHides(SampleSize::Width) ? 0.0 : FWidth;
}

double TSample::MetricThickness() const
{
    return profileHides(SampleSize::Thickness) ? 0.0 : FThickness;
}

double TSample::MetricDiameter() const
{
    return profileHides(SampleSize::Diameter) ? 0.0 : FDiameter;
}

double TSample::Length() const
{
    return FEnglishUnits ? FLength / units::MillimetresPerInch : FLength;
}

void TSample::setLength(double v)
{
    FLength = FEnglishUnits ? v * units::MillimetresPerInch : v;
}

double TSample::Width() const
{
    const double w = MetricWidth();
    return FEnglishUnits ? w / units::MillimetresPerInch : w;
}

void TSample::setWidth(double v)
{
    FWidth = FEnglishUnits ? v * units::MillimetresPerInch : v;
}

double TSample::Thickness() const
{
    const double t = MetricThickness();
    return FEnglishUnits ? t / units::MillimetresPerInch : t;
}

void TSample::setThickness(double v)
{
    FThickness = FEnglishUnits ? v * units::MillimetresPerInch : v;
}

double TSample::Diameter() const
{
    const double d = MetricDiameter();
    return FEnglishUnits ? d / units::MillimetresPerInch : d;
}

void TSample::setDiameter(double v)
{
    FDiameter = FEnglishUnits ? v * units::MillimetresPerInch : v;
}

double TSample::computeArea(int code) const
{
    // An entered area, and the area stored with a code that no profile defines (a file or
    // settings of another program version), are kept: never overwritten by 0.
    const SampleShape* shape = FindSampleShape(code);
    if (!shape)
        return FCross_Section;
    return shape->area(SampleSizeValues{FLength, FWidth, FThickness, FDiameter, FCross_Section});
}

double TSample::MetricArea() const
{
    FCross_Section = computeArea(FSampleType);
    return FCross_Section;
}

double TSample::Area() const
{
    const double a = MetricArea();
    return FEnglishUnits ? a * units::SquareInchesPerSquareMillimetre : a;
}

void TSample::setArea(double v)
{
    FCross_Section = FEnglishUnits ? v * units::SquareMillimetresPerSquareInch : v;
}

void TSample::setSampleType(int v)
{
    FSampleType = v;
    DoChangeSampleType();
}

void TSample::DoChangeSampleType()
{
    if (OnChangeSampleType)
        OnChangeSampleType(this);
}

void TSample::setSampleNorm(const QString& v)
{
    FSampleNorm = v;
    if (v == QLatin1String("EN826"))
        FSampleType = kWidthByLength;
}

QString TSample::Units() const
{
    return FEnglishUnits ? QStringLiteral("inch") : QStringLiteral("mm");
}

void TSample::setEnglishUnits(bool v)
{
    FEnglishUnits = v;
    selectPrecision();
}

void TSample::setpMetric(int v)
{
    FprecMetric = v;
    selectPrecision();
}

void TSample::setpImperial(int v)
{
    FprecEnglish = v;
    selectPrecision();
}

TSampleInfos TSample::SampleInfos() const
{
    TSampleInfos block;
    block.Length = FLength;
    block.Diameter = FDiameter;
    block.Thickness = FThickness;
    block.Width = FWidth;
    // The area is refreshed from the current profile, so the block never carries a stale one.
    block.Cross_Section = MetricArea();
    block.Material = ShortStringAsStored(FMaterial, TSampleInfos::TextCapacity);
    block.Color = ShortStringAsStored(FColor, TSampleInfos::TextCapacity);
    return block;
}

void TSample::setSampleInfos(const TSampleInfos& v)
{
    FLength = v.Length;
    FDiameter = v.Diameter;
    FThickness = v.Thickness;
    FWidth = v.Width;
    FCross_Section = v.Cross_Section;
    FMaterial = v.Material;
    FColor = v.Color;
}

QString TSample::getProfileDescription() const
{
    const SampleShape* shape = FindSampleShape(FSampleType);
    return shape ? shape->profileText() : QString();
}

double TSample::Size(SampleSize size) const
{
    switch (size) {
    case SampleSize::Length:
        return Length();
    case SampleSize::Width:
        return Width();
    case SampleSize::Thickness:
        return Thickness();
    case SampleSize::Diameter:
        return Diameter();
    case SampleSize::Area:
        return Area();
    }
    return 0.0;
}

void TSample::setSize(SampleSize size, double v)
{
    switch (size) {
    case SampleSize::Length:
        setLength(v);
        break;
    case SampleSize::Width:
        setWidth(v);
        break;
    case SampleSize::Thickness:
        setThickness(v);
        break;
    case SampleSize::Diameter:
        setDiameter(v);
        break;
    case SampleSize::Area:
        setArea(v);
        break;
    }
}

QString TSample::getSampleDescrition() const
{
    // All numbers in the unit the sample shows: mm and mm², or inches and square inches.
    QString text;
    if (const SampleShape* shape = FindSampleShape(FSampleType)) {
        text = shape->descriptionLead();
        for (std::size_t i = 0; i < shape->descriptionSizes.size(); ++i) {
            if (i > 0)
                text += shape->separator;
            text += descriptionNumber(Size(shape->descriptionSizes[i]));
        }
    }
    return text + QStringLiteral(", ") + FMaterial;
}

int TSample::getimageId() const
{
    const SampleShape* shape = FindSampleShape(FSampleType);
    return shape ? shape->imageId : FSampleType;
}

void TSample::copyTo(TSample* Dest) const
{
    if (!Dest || Dest == this)
        return;
    Dest->setSampleType(FSampleType);
    Dest->setpMetric(FprecMetric);
    Dest->setpImperial(FprecEnglish);
    Dest->setSampleInfos(SampleInfos());
    // The block carries the texts cut to their slot; the copy keeps them whole.
    Dest->FMaterial = FMaterial;
    Dest->FColor = FColor;
    Dest->setSampleNorm(FSampleNorm);
}

void TSample::DetectType()
{
    const double stored = FCross_Section;
    if (FWidth * FThickness > 0.0)
        setSampleType(kRectangular);
    if (FDiameter > 0.0)
        setSampleType(kRound);
    if (FWidth * FThickness > 0.0 && FDiameter > 0.0)
        setSampleType(kCustomArea);

    // The block does not carry the profile code, and the rules above cannot tell a round tube,
    // a rectangular tube, a slab or an entered area. Keep the stored area: take the profile
    // that gives it from the sizes, or else keep it as a custom area.
    if (stored == 0.0 || !std::isfinite(stored))
        return;
    if (FSampleType != kCustomArea && sameArea(computeArea(FSampleType), stored))
        return;
    FCross_Section = stored;
    for (const int code : {kRoundTube, kRectangularTube, kWidthByLength}) {
        const double area = computeArea(code);
        if (code != FSampleType && area > 0.0 && sameArea(area, stored)) {
            setSampleType(code);
            return;
        }
    }
    if (FSampleType != kCustomArea)
        setSampleType(kCustomArea);
}
