#pragma once

#include <QString>

#include <vector>

// The sizes a sample is measured by.
enum class SampleSize { Length, Width, Thickness, Diameter, Area };

// The stored sizes of a sample, in mm and mm².
struct SampleSizeValues {
    double Length = 0.0;
    double Width = 0.0;
    double Thickness = 0.0;
    double Diameter = 0.0;
    double Cross_Section = 0.0;  // the entered or last computed area
};

// One size row of the sample editor: its key and the size it shows and sets.
struct SampleSizeRow {
    const char* key;
    SampleSize size;
};

// One sample profile: everything the sample record, the sample editor and the curve know of a
// profile code, in one place. A new profile is one more entry of SampleShapes().
struct SampleShape {
    int code = 0;  // the sample's SampleType
    // Item name in the editor's shape list and the text it shows (translated in the editor's
    // context "TfrmSampleEdit").
    const char* listName = "";
    const char* listText = "";
    // Offered in the editor's shape list for any sample; the width-by-length slab is offered
    // only, and alone, for a sample of the EN 826 norm.
    bool listed = true;
    QString (*profileText)() = nullptr;  // the profile text of reports
    int imageId = 0;                     // the picture the editor shows
    // The size rows the editor offers, in order (the material row follows).
    std::vector<SampleSizeRow> rows;
    // Sizes the profile has none of: the sample answers 0 for them, whatever is stored.
    std::vector<SampleSize> hidden;
    // The description before the material: its lead text, then the sizes joined by separator.
    QString (*descriptionLead)() = nullptr;
    std::vector<SampleSize> descriptionSizes;
    QChar separator = QLatin1Char('x');
    // The cross-section in mm² from the stored sizes.
    double (*area)(const SampleSizeValues&) = nullptr;

    bool hides(SampleSize s) const;
};

// Every profile, in the order of the editor's shape list.
const std::vector<SampleShape>& SampleShapes();

// The profile of a code; none for a code no profile defines (a file or settings of another
// program version may hold one).
const SampleShape* FindSampleShape(int code);
