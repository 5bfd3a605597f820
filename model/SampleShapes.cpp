/*
 * Builds the table of sample profiles once, as a function-local static, and lets callers look a
 * profile up by its code. Each entry pairs the editor's rows and list text with function pointers
 * for report texts and the cross-section. A profile's area and description therefore come from a
 * SampleSizeValues without any switch on the code. Codes 0 to 4 and 9 are defined, and
 * FindSampleShape returns null for any other.
 */
#include "model/SampleShapes.h"

#include "model/ResourceStrings.h"

#include <QtGlobal>

#include <algorithm>

namespace {

constexpr double kPi = 3.14159;  // the program's areas have always used this value

double circle(double diameter)
{
    return kPi * (diameter / 2.0) * (diameter / 2.0);
}

// Written as an escape, so the sign does not depend on how this file is encoded.
QString diameterSign()
{
    return QStringLiteral("\u00d8");
}

using S = SampleSize;

// Designated initialisers must follow the member order of SampleShape, so listed and separator
// appear only where they differ from their defaults. The captureless lambdas convert to the plain
// function pointers the fields hold.
std::vector<SampleShape> buildShapes()
{
    return {
        {.code = 0,
         .listName = "Rectangular",
         .listText = QT_TRANSLATE_NOOP("TfrmSampleEdit", "Rectangular"),
         .profileText = rsRectangularProfile,
         .imageId = 0,
         .rows = {{"L", S::Length}, {"W", S::Width}, {"T", S::Thickness}},
         .hidden = {S::Diameter},
         .descriptionLead = rsRectangularProfile,
         .descriptionSizes = {S::Width, S::Thickness},
         .area = [](const SampleSizeValues& v) { return v.Width * v.Thickness; }},
        {.code = 1,
         .listName = "Diameter",
         .listText = QT_TRANSLATE_NOOP("TfrmSampleEdit", "Round"),
         .profileText = [] { return QStringLiteral("Dia."); },
         .imageId = 1,
         .rows = {{"L", S::Length}, {"D", S::Diameter}},
         .hidden = {S::Width, S::Thickness},
         .descriptionLead = diameterSign,
         .descriptionSizes = {S::Diameter, S::Length},
         .area = [](const SampleSizeValues& v) { return circle(v.Diameter); }},
        // The inner diameter is kept in the width.
        {.code = 2,
         .listName = "Tube",
         .listText = QT_TRANSLATE_NOOP("TfrmSampleEdit", "Tube"),
         .profileText = rsRoundTube,
         .imageId = 2,
         .rows = {{"L", S::Length}, {"De", S::Diameter}, {"Di", S::Width}},
         .hidden = {S::Thickness},
         .descriptionLead = rsRoundTube,
         .descriptionSizes = {S::Diameter, S::Width},
         .separator = QLatin1Char('/'),
         .area = [](const SampleSizeValues& v) { return circle(v.Diameter) - circle(v.Width); }},
        // H x B kept in width and thickness, the wall thickness in the diameter.
        {.code = 3,
         .listName = "Rect. Tube",
         .listText = QT_TRANSLATE_NOOP("TfrmSampleEdit", "Rect. tube"),
         .profileText = rsRectangularTube,
         .imageId = 3,
         .rows = {{"L", S::Length}, {"W", S::Width}, {"T", S::Thickness}, {"s", S::Diameter}},
         .hidden = {},
         .descriptionLead = rsRectangularTube,
         .descriptionSizes = {S::Width, S::Thickness, S::Diameter},
         .area =
             [](const SampleSizeValues& v) {
                 // Outer rectangle minus the inner one, with the wall s taken twice from each
                 // side. For example, W 40, T 20, s 2 gives 800 − 36 × 16 = 224 mm².
                 return v.Width * v.Thickness
                        - (v.Width - 2.0 * v.Diameter) * (v.Thickness - 2.0 * v.Diameter);
             }},
        // EN 826 slabs: the area is width by length; the thickness is the slab's height.
        {.code = 4,
         .listName = "EN826",
         .listText = QT_TRANSLATE_NOOP("TfrmSampleEdit", "Custom"),
         .listed = false,
         .profileText = rsRectangularProfile,
         .imageId = 4,
         .rows = {{"L", S::Length}, {"W", S::Width}, {"T", S::Thickness}},
         .hidden = {},
         .descriptionLead = rsRectangularProfile,
         .descriptionSizes = {S::Width, S::Length},
         .area = [](const SampleSizeValues& v) { return v.Width * v.Length; }},
        {.code = 9,
         .listName = "Area",
         .listText = QT_TRANSLATE_NOOP("TfrmSampleEdit", "Custom"),
         .profileText = [] { return QStringLiteral("custom"); },
         .imageId = 4,
         .rows = {{"L", S::Length}, {"S", S::Area}},
         .hidden = {},
         .descriptionLead = [] { return QStringLiteral("custom profile "); },
         .descriptionSizes = {S::Area},
         .area = [](const SampleSizeValues& v) { return v.Cross_Section; }},
    };
}

} // namespace

// Linear search of the short hidden list.
bool SampleShape::hides(SampleSize s) const
{
    return std::find(hidden.begin(), hidden.end(), s) != hidden.end();
}

const std::vector<SampleShape>& SampleShapes()
{
    // Built on the first call only; C++ makes that initialisation thread-safe. The vector then
    // lives to program end, so pointers into it stay valid.
    static const std::vector<SampleShape> shapes = buildShapes();
    return shapes;
}

const SampleShape* FindSampleShape(int code)
{
    // Returns the first entry whose code matches, in table order.
    for (const SampleShape& shape : SampleShapes())
        if (shape.code == code)
            return &shape;
    return nullptr;
}
