#include "files/SetxPointsScanner.h"

#include "model/TextUtils.h"
#include "platform/StorableNumbers.h"

#include <QString>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <string_view>

namespace SetxFile::PointsScan {

namespace {

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isNameStart(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':';
}

bool isNameChar(char c)
{
    return isNameStart(c) || (c >= '0' && c <= '9') || c == '.' || c == '-';
}

bool startsWith(const char* at, const char* end, std::string_view text)
{
    return std::size_t(end - at) >= text.size() && std::memcmp(at, text.data(), text.size()) == 0;
}

// The attributes the writer gives a point: 0 "Index", then the stored values 1 to 5 in the
// order of StoredValues; -1 for any other name.
int writtenAttribute(std::string_view name)
{
    switch (name.size()) {
    case 4:
        return name == "Time" ? 4 : name == "Pos." ? 2 : -1;
    case 5:
        return name == "Force" ? 1 : name == "Index" ? 0 : name == "Cycle" ? 5 : -1;
    case 6:
        return name == "Extns." ? 3 : -1;
    default:
        return -1;
    }
}

double* fieldOf(StoredValues& v, int id)
{
    switch (id) {
    case 1: return &v.Force;
    case 2: return &v.Position;
    case 3: return &v.Extens;
    case 4: return &v.Time;
    case 5: return &v.Cycle;
    default: return nullptr;
    }
}

// Reads the point elements from at (just after "<Points>") up to "</Points>". Answers the
// position after "</Points>", or nullptr when the section is not in the simple form.
const char* scanPointsSection(const char* at, const char* end, std::vector<StoredValues>& out,
                              const char*& closeTag)
{
    static constexpr std::string_view kOpen = "<Point";
    static constexpr std::string_view kClose = "</Points>";
    static constexpr int kMaxOtherAttributes = 8;
    StoredValues v;
    std::string_view seen[kMaxOtherAttributes];
    for (;;) {
        while (at != end && isSpace(*at))
            ++at;
        if (startsWith(at, end, kClose)) {
            closeTag = at;
            return at + kClose.size();
        }
        if (!startsWith(at, end, kOpen))
            return nullptr;
        at += kOpen.size();
        unsigned seenWritten = 0;
        int others = 0;
        for (;;) {
            const char* beforeSpace = at;
            while (at != end && isSpace(*at))
                ++at;
            if (at == end)
                return nullptr;
            if (*at == '/') {
                if (end - at < 2 || at[1] != '>')
                    return nullptr;
                at += 2;
                break;
            }
            if (at == beforeSpace || !isNameStart(*at))
                return nullptr;  // also "<Points", "<Point>" and attributes run together
            const char* name = at;
            while (at != end && isNameChar(*at))
                ++at;
            const std::string_view attrName(name, std::size_t(at - name));
            // An attribute twice is damage, for the document to name. The names the writer
            // uses are told apart by a bit each, any other by comparing.
            const int id = writtenAttribute(attrName);
            if (id >= 0) {
                if (seenWritten & (1u << id))
                    return nullptr;
                seenWritten |= 1u << id;
            } else {
                if (others == kMaxOtherAttributes)
                    return nullptr;
                for (int i = 0; i < others; ++i) {
                    if (seen[i] == attrName)
                        return nullptr;
                }
                seen[others++] = attrName;
            }
            if (at == end || *at != '=' || end - at < 2 || (at[1] != '"' && at[1] != '\''))
                return nullptr;
            const char quote = at[1];
            at += 2;
            const char* value = at;
            double* field = id > 0 ? fieldOf(v, id) : nullptr;
            // The common case, a plain number up to the quote, read in one go; exactly what
            // NumberFromSpan answers for it.
            if (at != end && *at != '+' && !isSpace(*at)) {
                double number = 0.0;
                const auto res = std::from_chars(at, end, number, std::chars_format::general);
                if (res.ec == std::errc() && res.ptr != end && *res.ptr == quote &&
                    StorableNumbers::IsPointValue(number)) {
                    if (field)
                        *field = number;
                    at = res.ptr + 1;
                    continue;
                }
            }
            while (at != end && *at != quote) {
                const unsigned char c = static_cast<unsigned char>(*at);
                if (c < 0x20 || c >= 0x80 || c == '&' || c == '<')
                    return nullptr;
                ++at;
            }
            if (at == end)
                return nullptr;
            if (field) {
                const double number = NumberFromSpan(value, at);
                if (!StorableNumbers::IsPointValue(number))
                    return nullptr;
                *field = number;
            }
            ++at;
        }
        out.push_back(v);
    }
}

// Whether the text holds a number in exponent form ("1e400", "2,5E-3") or names a value that is
// no number ("nan", "inf"): the tolerant reader would drop the letters and read another number.
bool looksLikeExponentOrSpecial(const char* text, const char* end)
{
    for (const char* p = text; p != end; ++p) {
        const char c = char(*p | 0x20);
        if (c == 'e' && p != text && ((p[-1] >= '0' && p[-1] <= '9') || p[-1] == '.' ||
                                      p[-1] == ',')) {
            const char* q = p + 1;
            if (q != end && (*q == '+' || *q == '-'))
                ++q;
            if (q != end && *q >= '0' && *q <= '9')
                return true;
        }
        if ((c == 'n' || c == 'i') && end - p >= 3) {
            const char a = char(p[1] | 0x20), b = char(p[2] | 0x20);
            if ((c == 'n' && a == 'a' && b == 'n') || (c == 'i' && a == 'n' && b == 'f'))
                return true;
        }
    }
    return false;
}

// A plain number filling [text, end) exactly: the value, NaN when it is no finite number in the
// range of a double, or nullopt when the text is not in that form.
std::optional<double> plainNumber(const char* text, const char* end)
{
    double value = 0.0;
    const auto res = std::from_chars(text, end, value, std::chars_format::general);
    if (res.ptr != end || res.ptr == text)
        return std::nullopt;
    if (res.ec == std::errc::result_out_of_range)
        return std::numeric_limits<double>::quiet_NaN();
    if (res.ec != std::errc())
        return std::nullopt;
    return std::isfinite(value) ? value : std::numeric_limits<double>::quiet_NaN();
}

}  // namespace

double NumberFromSpan(const char* text, const char* end)
{
    while (text != end && isSpace(*text))
        ++text;
    while (end > text && isSpace(end[-1]))
        --end;
    if (text == end)
        return 0.0;
    const char* start = *text == '+' ? text + 1 : text;
    if (const auto value = plainNumber(start, end))
        return *value;
    if (end - start < 400) {
        if (const char* comma = static_cast<const char*>(std::memchr(start, ',', std::size_t(end - start)))) {
            char copy[400];
            std::memcpy(copy, start, std::size_t(end - start));
            copy[comma - start] = '.';
            if (const auto value = plainNumber(copy, copy + (end - start)))
                return *value;
        }
    }
    if (looksLikeExponentOrSpecial(start, end))
        return std::numeric_limits<double>::quiet_NaN();
    // Units or grouping: the tolerant reader.
    return TextToFloat(QString::fromUtf8(text, end - text));
}

std::vector<Section> ScanAndBlank(char* data, std::size_t size)
{
    std::vector<Section> sections;
    std::size_t lastCount = 0;  // the curves of a file mostly have alike lengths
    const char* const begin = data;
    const char* const end = data + size;
    const char* at = begin;
    const auto skipPast = [&](const char* from, std::string_view text) -> const char* {
        const std::string_view rest(from, std::size_t(end - from));
        const std::size_t found = rest.find(text);
        return found == std::string_view::npos ? nullptr : from + found + text.size();
    };
    while (at && at != end) {
        at = static_cast<const char*>(std::memchr(at, '<', std::size_t(end - at)));
        if (!at)
            break;
        if (startsWith(at, end, "<!--")) {
            at = skipPast(at + 4, "-->");
        } else if (startsWith(at, end, "<![CDATA[")) {
            at = skipPast(at + 9, "]]>");
        } else if (startsWith(at, end, "<!")) {
            break;
        } else if (startsWith(at, end, "<?")) {
            at = skipPast(at + 2, "?>");
        } else if (startsWith(at, end, "<Points>")) {
            const char* content = at + 8;
            Section section;
            section.TagOffset = std::size_t(at - begin);
            section.Points.reserve(lastCount);
            const char* closeTag = nullptr;
            if (const char* after = scanPointsSection(content, end, section.Points, closeTag)) {
                std::memset(data + (content - begin), ' ', std::size_t(closeTag - content));
                section.ContentStart = std::size_t(content - begin);
                section.ContentEnd = std::size_t(closeTag - begin);
                lastCount = section.Points.size();
                sections.push_back(std::move(section));
                at = after;
            } else {
                at = content;
            }
        } else {
            // A start or end tag: up to its ">", quoted values skipped.
            ++at;
            while (at != end && *at != '>') {
                if (*at == '"' || *at == '\'') {
                    const void* close = std::memchr(at + 1, *at, std::size_t(end - at - 1));
                    if (!close)
                        return sections;
                    at = static_cast<const char*>(close);
                }
                ++at;
            }
        }
    }
    return sections;
}

}  // namespace SetxFile::PointsScan
