#pragma once

#include <cstddef>
#include <vector>

// The points of a .setx read without the document.
//
// A .setx is mostly its "Point" elements, and building a document node for each costs more
// than all the rest. So the "<Points>" sections in the form the writer produces are read by
// a plain scanner first and blanked (spaces keep every byte offset) before the document is
// parsed. The scanner takes only the simple form the writer produces: self-closing "Point"
// elements separated by white space, each attribute once, ASCII values without references,
// tabs or line breaks, and numbers the binary files hold too (StorableNumbers.h). Anything
// else (comments, text, other elements, "&...;", damage, other numbers) leaves the section to
// the document and its checks. A section is used only
// when the document really has that "Points" element at that byte; otherwise the whole file
// is read again through the document alone.
namespace SetxFile::PointsScan {

// The values a point element stores; a missing one keeps the value of the point before.
struct StoredValues {
    double Force = 0.0;
    double Position = 0.0;
    double Extens = 0.0;
    double Time = 0.0;
    double Cycle = 0.0;
};

// A "<Points>" section the scanner read, by its byte offsets in the text.
struct Section {
    std::size_t TagOffset = 0;     // the "<" of "<Points>"
    std::size_t ContentStart = 0;  // just after "<Points>"
    std::size_t ContentEnd = 0;    // the "<" of "</Points>"
    std::vector<StoredValues> Points;
};

// Finds the "<Points>" sections the scanner can read, skipping comments, processing
// instructions, CDATA and quoted attribute values, and blanks their content. Stops at a
// document type declaration or at anything left open: the document reads the rest.
std::vector<Section> ScanAndBlank(char* data, std::size_t size);

// The number in [text, end): plain numbers exactly (a decimal comma too), otherwise by the
// tolerant reader; NaN for a value that is no finite number or out of range.
double NumberFromSpan(const char* text, const char* end);

}  // namespace SetxFile::PointsScan
