#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

// The strict side of reading a .setx. pugixml builds the tree but forgives much that XML does
// not allow (control characters, "&" or "<" in attribute values, repeated attributes, text or
// a second element after the document element, invalid UTF-8), so before a curve is believed
// whole the document is checked here against the rules of XML 1.0, and the place of the first
// fault decides which curves were complete before it.
namespace SetxFile::Check {

constexpr std::size_t kWhole = std::size_t(-1);

// A document in UTF-8 (converted from the encoding it declares).
struct Utf8Document {
    QByteArray Text;
    // Where the conversion found bytes that are not text of the declared encoding (the text
    // ends there), or kWhole.
    std::size_t ConversionStop = kWhole;
    QString ConversionError;
    // Empty for a file already in UTF-8; else the encoding converted from, used to give file
    // offsets in messages.
    QString ConvertedFrom;
    std::size_t BomSize = 0;
    int BytesPerUnit = 1;  // 2 for UTF-16
};

// Converts the file's bytes to UTF-8 by its byte-order mark or declared encoding (UTF-8,
// UTF-16, ISO-8859-1, US-ASCII, windows-1252). An encoding it does not know is an error.
Utf8Document ToUtf8(QByteArray bytes);

// The byte offset in the file of an offset in the converted text.
std::size_t FileOffset(const Utf8Document& doc, std::size_t textOffset);

// An element directly below file/Project: a curve.
struct CurveSpan {
    std::size_t Start = 0;  // its "<"
    std::size_t End = 0;    // one past the ">" that closes it
};

struct Result {
    std::size_t ErrorOffset = kWhole;  // the first byte that breaks the rules
    QString Error;
    // The curves closed before the error, in document order.
    std::vector<CurveSpan> Curves;
    // The curve open at the error, if any (its start; kWhole when none).
    std::size_t OpenCurveStart = kWhole;
};

// Checks the UTF-8 text as an XML 1.0 document without a document type declaration. The
// ranges in skip (sorted, each the whole content of an element, already checked by the
// caller) are passed over.
Result CheckDocument(std::string_view text,
                     std::span<const std::pair<std::size_t, std::size_t>> skip = {});

// Whether the text is an XML name (the rule the writer's marker names must meet too).
bool IsXmlName(std::string_view utf8);

}  // namespace SetxFile::Check
