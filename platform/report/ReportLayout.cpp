/*
 * Builds layouts in code. The maker functions fill a ReportObject, a band owns its objects in
 * insertion order, and the layout owns its bands, data sets and pictures, each looked up by name
 * through a linear scan or a map.
 */
#include "platform/report/ReportLayout.h"

ReportObject reportText(const QString& name, const QRectF& rect, const QString& text, const QString& format)
{
    ReportObject o;
    o.name = name;
    o.kind = ReportObjectKind::Text;
    o.rect = rect;
    o.text = text;
    o.format = format;
    return o;
}

// The picture name is the object's own name, so setPicture with that name supplies the image;
// until one is set, the engine drops the object.
ReportObject reportPicture(const QString& name, const QRectF& rect, bool keepAspect)
{
    ReportObject o;
    o.name = name;
    o.kind = ReportObjectKind::Picture;
    o.rect = rect;
    o.picture = name;
    o.keepAspect = keepAspect;
    return o;
}

// The returned reference points into the objects vector, and a later add may reallocate the vector
// and invalidate it.
ReportObject& ReportBand::add(ReportObject object)
{
    objects.push_back(std::move(object));
    return objects.back();
}

ReportObject* ReportBand::object(const QString& name)
{
    for (ReportObject& o : objects)
        if (o.name == name)
            return &o;
    return nullptr;
}

// Bands keep insertion order, which is the order the engine walks them in. Each band is held by a
// unique_ptr, so the returned reference survives further additions. Duplicate names are not
// checked; band finds the first.
ReportBand& ReportLayout::addBand(const QString& name, ReportBandKind kind, double heightMm)
{
    auto band = std::make_unique<ReportBand>();
    band->name = name;
    band->kind = kind;
    band->height = heightMm;
    FBands.push_back(std::move(band));
    return *FBands.back();
}

ReportBand* ReportLayout::band(const QString& name)
{
    for (auto& b : FBands)
        if (b->name == name)
            return b.get();
    return nullptr;
}

const ReportBand* ReportLayout::band(const QString& name) const
{
    for (const auto& b : FBands)
        if (b->name == name)
            return b.get();
    return nullptr;
}

// Bands are searched in layout order, and the first object with that name wins.
ReportObject* ReportLayout::object(const QString& name)
{
    for (auto& b : FBands)
        if (ReportObject* o = b->object(name))
            return o;
    return nullptr;
}

// A data set already stored under that name is replaced.
void ReportLayout::setDataSet(const QString& name, ReportDataSet dataSet)
{
    FDataSets[name] = std::move(dataSet);
}

const ReportDataSet* ReportLayout::dataSet(const QString& name) const
{
    const auto it = FDataSets.find(name);
    return it == FDataSets.end() ? nullptr : &it->second;
}

void ReportLayout::setPicture(const QString& name, const QImage& image)
{
    FPictures[name] = image;
}

QImage ReportLayout::picture(const QString& name) const
{
    const auto it = FPictures.find(name);
    // An unknown name gives a null image.
    return it == FPictures.end() ? QImage() : it->second;
}
