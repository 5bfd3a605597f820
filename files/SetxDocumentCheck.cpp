/*
 * Checks that a UTF-8 text is well-formed XML in one pass, and records where each child of the
 * first Project element under a root named "file" (a curve) starts and ends. ToUtf8 first turns a
 * file's bytes into UTF-8, chosen by byte-order mark, by UTF-16 pattern or by the declared
 * encoding. It remembers how it converted, so FileOffset can map a text offset back to a byte of
 * the file. CheckDocument runs a Checker over the text: the first error wins with its offset, and
 * a break inside an open curve also reports that curve's start. Skip ranges from the caller let
 * already checked content be jumped over; IsXmlName tests a single name.
 */
#include "files/SetxDocumentCheck.h"

#include <QCoreApplication>

#include "platform/Win1252Codec.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>

namespace SetxFile::Check {

namespace {

// The texts of this file, filed by lupdate under the context they are looked up in.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(SetxDocumentCheck)
};

// ---- characters -----------------------------------------------------------------------------

bool isXmlChar(char32_t c)
{
    // The Char production of XML 1.0: tab, LF, CR and the Unicode ranges without surrogates and
    // without U+FFFE and U+FFFF. Every decoded character and every numeric reference is tested
    // against it.
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
           (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

bool isNameStartChar(char32_t c)
{
    // The NameStartChar ranges of XML 1.0; ':' is allowed, so "x:y" is one name and no namespace
    // rule is applied.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':' ||
           (c >= 0xC0 && c <= 0xD6) || (c >= 0xD8 && c <= 0xF6) || (c >= 0xF8 && c <= 0x2FF) ||
           (c >= 0x370 && c <= 0x37D) || (c >= 0x37F && c <= 0x1FFF) ||
           (c >= 0x200C && c <= 0x200D) || (c >= 0x2070 && c <= 0x218F) ||
           (c >= 0x2C00 && c <= 0x2FEF) || (c >= 0x3001 && c <= 0xD7FF) ||
           (c >= 0xF900 && c <= 0xFDCF) || (c >= 0xFDF0 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0xEFFFF);
}

bool isNameChar(char32_t c)
{
    // Digits, '-', '.', U+00B7 and the combining ranges may follow but not begin a name: "a1" is a
    // name, "1a" is not.
    return isNameStartChar(c) || c == '-' || c == '.' || (c >= '0' && c <= '9') || c == 0xB7 ||
           (c >= 0x300 && c <= 0x36F) || (c >= 0x203F && c <= 0x2040);
}

bool isSpace(char c)
{
    // Only the four XML white-space bytes; other spacing characters are not white space anywhere
    // in this checker.
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// One UTF-8 sequence at p: its length, or 0 when it is not valid UTF-8 (overlong forms,
// surrogates and values above U+10FFFF included).
int decodeUtf8(const unsigned char* p, const unsigned char* end, char32_t& c)
{
    const unsigned char b = *p;
    if (b < 0x80) {
        c = b;
        return 1;
    }
    int len = 0;
    char32_t min = 0;
    // Lead bytes C0 and C1 are refused outright, as they could only begin overlong two-byte forms.
    // Overlong or too large forms of the longer leads are caught by min and the upper check below.
    if (b >= 0xC2 && b <= 0xDF) {
        len = 2;
        c = b & 0x1F;
        min = 0x80;
    } else if (b >= 0xE0 && b <= 0xEF) {
        len = 3;
        c = b & 0x0F;
        min = 0x800;
    } else if (b >= 0xF0 && b <= 0xF4) {
        len = 4;
        c = b & 0x07;
        min = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is invalid, so no byte past end is ever read.
    if (end - p < len)
        return 0;
    for (int i = 1; i < len; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return 0;
        // Each continuation byte adds six bits: C3 A9 gives 0x03, then (0x03 << 6) | 0x29 = 0xE9.
        c = (c << 6) | (p[i] & 0x3F);
    }
    // E0 80 80 decodes to 0 but needs at least 0x800, so the overlong form fails; ED A0 80 gives
    // 0xD800 and fails as a surrogate.
    if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return 0;
    return len;
}

void appendUtf8(QByteArray& out, char32_t c)
{
    // Encodes one code point in one to four bytes by its size. The only caller, fromUtf16, passes
    // non-surrogate units or joined pairs, so values stay within U+10FFFF.
    if (c < 0x80) {
        out.append(char(c));
    } else if (c < 0x800) {
        out.append(char(0xC0 | (c >> 6)));
        out.append(char(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.append(char(0xE0 | (c >> 12)));
        out.append(char(0x80 | ((c >> 6) & 0x3F)));
        out.append(char(0x80 | (c & 0x3F)));
    } else {
        out.append(char(0xF0 | (c >> 18)));
        out.append(char(0x80 | ((c >> 12) & 0x3F)));
        out.append(char(0x80 | ((c >> 6) & 0x3F)));
        out.append(char(0x80 | (c & 0x3F)));
    }
}

// ---- the document ---------------------------------------------------------------------------

class Checker {
public:
    // Holds views into text, which must stay alive and unchanged while run() works. skip holds
    // (start, end) offsets of content taken as already checked.
    Checker(std::string_view text, std::span<const std::pair<std::size_t, std::size_t>> skip)
        : t(text), n(text.size()), FSkip(skip)
    {
    }

    Result run()
    {
        document();
        // A curve start is reported only after a failure while Project is still open, and only if
        // the failure lay inside a curve: deeper than Project (three or more open elements), or
        // within a curve's own start tag.
        if (FFailed && FProjectOpen && (FStack.size() >= 3 || FInCurveTag))
            FResult.OpenCurveStart = FCurveStart;
        return std::move(FResult);
    }

private:
    struct Open {
        std::string_view Name;
    };

    // Keeps only the first error, so failures passed up while unwinding change neither message nor
    // offset; the offset is clamped to the text's end. Returns false so callers can write return
    // fail(...).
    bool fail(std::size_t at, const QString& why)
    {
        if (!FFailed) {
            FFailed = true;
            FResult.ErrorOffset = std::min(at, n);
            FResult.Error = why;
        }
        return false;
    }

    bool startsWith(std::size_t p, std::string_view s) const
    {
        // The length test comes first so compare never reads past the text.
        return n - p >= s.size() && t.compare(p, s.size(), s) == 0;
    }

    unsigned char at(std::size_t p) const { return static_cast<unsigned char>(t[p]); }

    // One character of text at p, which moves past it.
    bool character(std::size_t& p, char32_t& c)
    {
        // Takes the bytes the ASCII fast paths stop at: decodes a whole UTF-8 sequence and rejects
        // malformed bytes and disallowed characters such as U+0001, at the offset of the
        // sequence's first byte.
        const auto* u = reinterpret_cast<const unsigned char*>(t.data());
        const int len = decodeUtf8(u + p, u + n, c);
        if (len == 0)
            return fail(p, Tr::tr("the text is not valid UTF-8"));
        if (!isXmlChar(c))
            return fail(p, Tr::tr("the character U+%1 is not allowed in XML")
                               .arg(quint32(c), 4, 16, QLatin1Char('0')));
        p += std::size_t(len);
        return true;
    }

    void skipSpace(std::size_t& p) const
    {
        while (p < n && isSpace(t[p]))
            ++p;
    }

    bool name(std::size_t& p, std::string_view& out)
    {
        const std::size_t start = p;
        char32_t c = 0;
        if (p >= n)
            return fail(p, Tr::tr("the file ends where a name should be"));
        if (!character(p, c))
            return false;
        if (!isNameStartChar(c))
            return fail(start, Tr::tr("a name is expected"));
        while (p < n) {
            const std::size_t before = p;
            // ASCII bytes are tested without decoding. A multibyte character that is no name
            // character puts p back before it, so the caller meets it and reports it in its own
            // terms.
            if (at(p) < 0x80) {
                if (!isNameChar(at(p)))
                    break;
                ++p;
                continue;
            }
            if (!character(p, c))
                return false;
            if (!isNameChar(c)) {
                p = before;
                break;
            }
        }
        // The name is a view into the text, valid as long as the text is.
        out = t.substr(start, p - start);
        return true;
    }

    // A reference at p ("&"): to one of the five predefined entities or to an XML character.
    bool reference(std::size_t& p)
    {
        const std::size_t start = p;
        ++p;
        // Decimal digits, or hex digits after a lowercase x only, up to ';': "&#65;" and "&#x41;"
        // pass, "&#X41;" fails at the X.
        if (p < n && t[p] == '#') {
            ++p;
            int base = 10;
            if (p < n && t[p] == 'x') {
                base = 16;
                ++p;
            }
            char32_t value = 0;
            std::size_t digits = 0;
            while (p < n && t[p] != ';') {
                const char d = t[p];
                int v = -1;
                if (d >= '0' && d <= '9')
                    v = d - '0';
                else if (base == 16 && d >= 'a' && d <= 'f')
                    v = d - 'a' + 10;
                else if (base == 16 && d >= 'A' && d <= 'F')
                    v = d - 'A' + 10;
                if (v < 0)
                    return fail(start, Tr::tr("a bare \"&\" or a broken character reference"));
                value = value * char32_t(base) + char32_t(v);
                // Saturating keeps a long digit run from wrapping back into range:
                // "&#x1000000041;" would wrap to 0x41 in 32 bits, but here stays 0x110000 and
                // fails.
                if (value > 0x10FFFF)
                    value = 0x110000;  // stays out of range however long
                ++digits;
                ++p;
            }
            // No ';' before the end of the text, or no digits as in "&#;", makes the reference
            // broken.
            if (p >= n || digits == 0)
                return fail(start, Tr::tr("a bare \"&\" or a broken character reference"));
            if (!isXmlChar(value))
                return fail(start, Tr::tr("a reference to a character not allowed in XML"));
            ++p;
            return true;
        }
        // Only the five predefined entities are known; with document type declarations rejected,
        // no other entity can be declared, so "&nbsp;" fails.
        for (const std::string_view entity : {"lt;", "gt;", "amp;", "apos;", "quot;"}) {
            if (startsWith(p, entity)) {
                p += entity.size();
                return true;
            }
        }
        return fail(start, Tr::tr("a bare \"&\" or an unknown entity"));
    }

    bool attributeValue(std::size_t& p)
    {
        // quote is the opening ' or "; the other quote character is plain text inside the value,
        // so 'say "hi"' passes.
        const char quote = t[p];
        ++p;
        for (;;) {
            while (p < n) {
                const unsigned char c = at(p);
                // The fast loop takes printable ASCII. Control and non-ASCII bytes go to
                // character() below, which admits tab, LF and CR and rejects other control
                // characters.
                if (c < 0x20 || c >= 0x80 || c == '<' || c == '&' || c == char(quote))
                    break;
                ++p;
            }
            if (p >= n)
                return fail(p, Tr::tr("the file ends inside an attribute value"));
            const char c = t[p];
            if (c == quote) {
                ++p;
                return true;
            }
            if (c == '<')
                return fail(p, Tr::tr("a bare \"<\" in an attribute value"));
            if (c == '&') {
                if (!reference(p))
                    return false;
                continue;
            }
            char32_t ch = 0;
            if (!character(p, ch))
                return false;
        }
    }

    // A start tag from its "<"; empty is set for "<name/>".
    bool startTag(std::size_t& p, std::string_view& tagName, bool& empty)
    {
        // Skips the "<". FAttributes is cleared for each tag, so duplicates are sought only within
        // one tag.
        ++p;
        if (!name(p, tagName))
            return false;
        FAttributes.clear();
        for (;;) {
            const std::size_t beforeSpace = p;
            skipSpace(p);
            if (p >= n)
                return fail(p, Tr::tr("the file ends inside the tag <%1>")
                                   .arg(QString::fromUtf8(tagName.data(), qsizetype(tagName.size()))));
            if (t[p] == '>') {
                ++p;
                empty = false;
                return true;
            }
            if (t[p] == '/') {
                if (p + 1 >= n || t[p + 1] != '>')
                    return fail(p, Tr::tr("a broken tag"));
                p += 2;
                empty = true;
                return true;
            }
            // Attributes must be separated by white space: in <a x="1"y="2"> nothing was skipped
            // after the closing quote, so p is unchanged and the tag fails.
            if (p == beforeSpace)
                return fail(p, Tr::tr("attributes run together"));
            const std::size_t attrStart = p;
            std::string_view attr;
            if (!name(p, attr))
                return false;
            if (std::find(FAttributes.begin(), FAttributes.end(), attr) != FAttributes.end())
                return fail(attrStart, Tr::tr("the attribute \"%1\" appears twice")
                                           .arg(QString::fromUtf8(attr.data(), qsizetype(attr.size()))));
            FAttributes.push_back(attr);
            skipSpace(p);
            if (p >= n || t[p] != '=')
                return fail(p, Tr::tr("an attribute without a value"));
            ++p;
            skipSpace(p);
            if (p >= n || (t[p] != '"' && t[p] != '\''))
                return fail(p, Tr::tr("an attribute value without quotes"));
            if (!attributeValue(p))
                return false;
        }
    }

    // Characters up to the end text; the text is passed over too.
    bool charactersUntil(std::size_t& p, std::string_view endText, const QString& what)
    {
        // The fast loop stops at control or non-ASCII bytes and at the end text's first byte. Such
        // a byte that does not begin the whole end text is passed over, e.g. a single "]" inside
        // CDATA.
        for (;;) {
            while (p < n) {
                const unsigned char c = at(p);
                if (c < 0x20 || c >= 0x80 || c == static_cast<unsigned char>(endText[0]))
                    break;
                ++p;
            }
            if (p >= n)
                return fail(p, Tr::tr("the file ends inside %1").arg(what));
            if (startsWith(p, endText)) {
                p += endText.size();
                return true;
            }
            if (at(p) == static_cast<unsigned char>(endText[0])) {
                ++p;
                continue;
            }
            char32_t c = 0;
            if (!character(p, c))
                return false;
        }
    }

    bool comment(std::size_t& p)
    {
        const std::size_t start = p;
        // Skips "<!--". Stopping at the first "--" and then requiring '>' keeps "--" out of
        // comments: "<!-- a--b -->" fails at the first "--".
        p += 4;
        if (!charactersUntil(p, "--", Tr::tr("a comment")))
            return false;
        if (p >= n || t[p] != '>')
            return fail(start, Tr::tr("\"--\" inside a comment"));
        ++p;
        return true;
    }

    bool processingInstruction(std::size_t& p, bool declarationAllowed)
    {
        const std::size_t start = p;
        p += 2;
        std::string_view target;
        if (!name(p, target))
            return false;
        // Targets spelled xml in any letter case are reserved. Only lowercase "xml", and only as
        // the declaration at the start, may appear, so "<?XML ...?>" or a second declaration
        // fails.
        const bool xml = target.size() == 3 && (target[0] | 0x20) == 'x' &&
                         (target[1] | 0x20) == 'm' && (target[2] | 0x20) == 'l';
        if (xml && !(declarationAllowed && target == "xml"))
            return fail(start, Tr::tr("an XML declaration out of place"));
        if (startsWith(p, "?>")) {
            p += 2;
            // "<?xml?>" has no version and fails; any other target may end at once.
            return !xml || fail(start, Tr::tr("an XML declaration without a version"));
        }
        // The target must be followed by white space or "?>": "<?pi-x?>" passes, "<?pi*x?>" fails
        // at the '*'.
        if (p < n && !isSpace(t[p]))
            return fail(p, Tr::tr("a broken processing instruction"));
        const std::size_t body = p;
        if (!charactersUntil(p, "?>", Tr::tr("a processing instruction")))
            return false;
        // The body runs from after the target to just before "?>", hence p - 2 once
        // charactersUntil has passed it.
        if (xml && !declarationBody(t.substr(body, p - 2 - body)))
            return fail(start, Tr::tr("a malformed XML declaration"));
        return true;
    }

    // The declaration after "<?xml": version, then optionally encoding and standalone, in that
    // order, each as name = quoted value, separated by white space.
    static bool declarationBody(std::string_view d)
    {
        std::size_t i = 0;
        const auto space = [&] {
            const std::size_t from = i;
            while (i < d.size() && isSpace(d[i]))
                ++i;
            return i > from;
        };
        const auto pair = [&](std::string_view key, std::string_view& value) {
            if (d.substr(i, key.size()) != key)
                return false;
            i += key.size();
            space();
            if (i >= d.size() || d[i] != '=')
                return false;
            ++i;
            space();
            if (i >= d.size() || (d[i] != '"' && d[i] != '\''))
                return false;
            const char quote = d[i++];
            const std::size_t close = d.find(quote, i);
            if (close == std::string_view::npos)
                return false;
            value = d.substr(i, close - i);
            i = close + 1;
            return true;
        };
        const auto isAlpha = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
        const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
        std::string_view value;
        // White space, then version, is required: version="1.0" passes; version="1" fails, as the
        // value needs "1." and at least one digit.
        if (!space() || !pair("version", value))
            return false;
        if (value.size() < 3 || value.substr(0, 2) != "1." ||
            !std::all_of(value.begin() + 2, value.end(), isDigit))
            return false;
        bool spaced = space();
        // Each later pair needs white space before it, and the order is fixed, so encoding after
        // standalone leaves text over and fails. substr clamps its length, so near the end it
        // compares a shorter piece and simply does not match.
        if (spaced && d.substr(i, 8) == "encoding") {
            if (!pair("encoding", value) || value.empty() || !isAlpha(value[0]))
                return false;
            for (const char c : value) {
                if (!isAlpha(c) && !isDigit(c) && c != '.' && c != '_' && c != '-')
                    return false;
            }
            spaced = space();
        }
        if (spaced && d.substr(i, 10) == "standalone") {
            if (!pair("standalone", value) || (value != "yes" && value != "no"))
                return false;
            space();
        }
        // Only trailing white space may remain; anything else, such as an unknown
        // pseudo-attribute, makes the declaration malformed.
        return i == d.size();
    }

    // Comments, processing instructions and white space before or after the document element.
    // Answers false at anything else (p is then at it).
    bool misc(std::size_t& p)
    {
        // True only after a comment or processing instruction was consumed. White space alone
        // returns false with p past it; so does a broken comment, which is why callers test
        // FFailed after the loop.
        skipSpace(p);
        if (startsWith(p, "<!--"))
            return comment(p);
        if (startsWith(p, "<?"))
            return processingInstruction(p, false);
        return false;
    }

    void skipCheckedContent(std::size_t& p)
    {
        // FSkipIndex only moves forward over the whole run, so the ranges must ascend by start. A
        // range applies only if it starts exactly where the just-opened element's content begins,
        // and p then continues at its end.
        while (FSkipIndex < FSkip.size() && FSkip[FSkipIndex].first < p)
            ++FSkipIndex;
        if (FSkipIndex < FSkip.size() && FSkip[FSkipIndex].first == p)
            p = FSkip[FSkipIndex++].second;
    }

    void opened(std::string_view tagName, std::size_t tagStart)
    {
        // Only the first Project directly under a root named "file" counts; a later or deeper
        // Project is an ordinary element, and its children are not curves.
        if (FStack.size() == 1 && !FProjectSeen && FStack[0].Name == "file" &&
            tagName == "Project") {
            FProjectSeen = true;
            FProjectOpen = true;
        } else if (FStack.size() == 2 && FProjectOpen) {
            FCurveStart = tagStart;
        }
    }

    // After an element closed at p, with the stack already popped.
    void closed(std::size_t p)
    {
        // The stack is already popped. Two open elements means a curve just closed, its range
        // running from its '<' to just past its end tag. One means Project itself closed, after
        // which no more curves are recorded.
        if (FStack.size() == 2 && FProjectOpen)
            FResult.Curves.push_back({FCurveStart, p});
        else if (FStack.size() == 1 && FProjectOpen)
            FProjectOpen = false;
    }

    bool element(std::size_t& p)
    {
        for (;;) {
            const std::size_t tagStart = p;
            // A start tag is a '<' not followed by '/', '!' or '?'. The loop is entered at the
            // root's '<', so the root is the first start tag.
            if (t[p] == '<' && !startsWith(p, "</") && !startsWith(p, "<!") &&
                !startsWith(p, "<?")) {
                std::string_view tagName;
                bool empty = false;
                // Damage inside a curve's own start tag is inside that curve.
                FInCurveTag = FStack.size() == 2 && FProjectOpen;
                if (FInCurveTag)
                    FCurveStart = tagStart;
                if (!startTag(p, tagName, empty))
                    return false;
                FInCurveTag = false;
                opened(tagName, tagStart);
                // An empty-element tag is never pushed: it opens and closes in place, and an empty
                // root ends the loop at once.
                if (empty) {
                    closed(p);
                    if (FStack.empty())
                        return true;
                } else {
                    FStack.push_back({tagName});
                    skipCheckedContent(p);
                }
            } else if (startsWith(p, "</")) {
                p += 2;
                std::string_view tagName;
                if (!name(p, tagName))
                    return false;
                // Only the innermost open element may close; names compare as raw bytes, so </A>
                // does not close <a>.
                if (tagName != FStack.back().Name)
                    return fail(tagStart, Tr::tr("the end tag </%1> does not match <%2>")
                                              .arg(QString::fromUtf8(tagName.data(), qsizetype(tagName.size())),
                                                   QString::fromUtf8(FStack.back().Name.data(),
                                                                     qsizetype(FStack.back().Name.size()))));
                skipSpace(p);
                if (p >= n || t[p] != '>')
                    return fail(p, Tr::tr("a broken end tag"));
                ++p;
                FStack.pop_back();
                closed(p);
                // When the root closes, p is just past its end tag and document() checks what
                // follows.
                if (FStack.empty())
                    return true;
            } else if (startsWith(p, "<!--")) {
                if (!comment(p))
                    return false;
            } else if (startsWith(p, "<![CDATA[")) {
                // Skips "<![CDATA["; only "]]>" ends the section, and markup inside is not looked
                // at.
                p += 9;
                if (!charactersUntil(p, "]]>", Tr::tr("a CDATA section")))
                    return false;
            } else if (startsWith(p, "<?")) {
                if (!processingInstruction(p, false))
                    return false;
            } else if (t[p] == '<') {
                // Any other "<!" inside content, such as a DOCTYPE or "<!-x", is rejected.
                return fail(p, Tr::tr("unexpected markup"));
            } else if (!text(p)) {
                return false;
            }
            // Running out of text with elements open is an error naming the innermost one.
            if (p >= n)
                return fail(n, Tr::tr("the file ends inside <%1>")
                                   .arg(QString::fromUtf8(FStack.back().Name.data(),
                                                          qsizetype(FStack.back().Name.size()))));
        }
    }

    // Character data up to the next "<".
    bool text(std::size_t& p)
    {
        while (p < n) {
            const unsigned char c = at(p);
            if (c >= 0x20 && c < 0x80 && c != '<' && c != '&' && c != ']') {
                ++p;
                continue;
            }
            if (c == '<')
                return true;
            if (c == '&') {
                if (!reference(p))
                    return false;
                continue;
            }
            // A ']' is plain text unless it begins "]]>", which is not allowed in character data.
            if (c == ']') {
                if (startsWith(p, "]]>"))
                    return fail(p, Tr::tr("\"]]>\" in text"));
                ++p;
                continue;
            }
            char32_t ch = 0;
            if (!character(p, ch))
                return false;
        }
        return true;
    }

    void document()
    {
        std::size_t p = 0;
        // A declaration is recognised only at offset 0 and followed by white space; "<?xml?>"
        // there falls to misc and fails as out of place.
        if (startsWith(p, "<?xml") && p + 5 < n && isSpace(t[p + 5])) {
            if (!processingInstruction(p, true))
                return;
        }
        while (misc(p)) {
        }
        if (FFailed)
            return;
        if (p >= n) {
            fail(p, Tr::tr("there is no document element"));
            return;
        }
        // Refusing a DOCTYPE also keeps entities to the five predefined ones.
        if (startsWith(p, "<!DOCTYPE")) {
            fail(p, Tr::tr("a document type declaration is not supported"));
            return;
        }
        if (t[p] != '<' || startsWith(p, "<!")) {
            fail(p, Tr::tr("content before the document element"));
            return;
        }
        if (!element(p))
            return;
        while (misc(p)) {
        }
        if (FFailed)
            return;
        if (p < n)
            fail(p, Tr::tr("content after the end of the document"));
    }

    std::string_view t;
    std::size_t n;
    std::span<const std::pair<std::size_t, std::size_t>> FSkip;
    std::size_t FSkipIndex = 0;
    // Names of the open elements, innermost last; its size is what opened and closed use to find
    // Project and curves.
    std::vector<Open> FStack;
    std::vector<std::string_view> FAttributes;
    bool FProjectSeen = false;
    bool FProjectOpen = false;
    std::size_t FCurveStart = 0;
    // True only while a curve's start tag is being read, so a failure there still reports that
    // curve.
    bool FInCurveTag = false;
    bool FFailed = false;
    Result FResult;
};

// ---- encodings ------------------------------------------------------------------------------

QByteArray declaredEncoding(const QByteArray& bytes)
{
    // Reads the encoding from a leading "<?xml", within the declaration up to "?>" or, without
    // one, the first 256 bytes; the first "encoding" there is taken. The quoted value is
    // lowercased: encoding='Windows-1252' gives "windows-1252". A missing declaration, name or
    // quote gives an empty result.
    if (!bytes.startsWith("<?xml"))
        return {};
    const qsizetype close = bytes.indexOf("?>");
    const QByteArray decl = bytes.left(close < 0 ? std::min<qsizetype>(bytes.size(), 256) : close);
    const qsizetype at = decl.indexOf("encoding");
    if (at < 0)
        return {};
    qsizetype p = at + 8;
    while (p < decl.size() && isSpace(decl[p]))
        ++p;
    if (p >= decl.size() || decl[p] != '=')
        return {};
    ++p;
    while (p < decl.size() && isSpace(decl[p]))
        ++p;
    if (p >= decl.size() || (decl[p] != '"' && decl[p] != '\''))
        return {};
    const qsizetype end = decl.indexOf(decl[p], p + 1);
    if (end < 0)
        return {};
    return decl.mid(p + 1, end - p - 1).toLower();
}

void fromUtf16(Utf8Document& doc, const QByteArray& bytes, bool bigEndian)
{
    doc.ConvertedFrom = QStringLiteral("UTF-16");
    doc.BytesPerUnit = 2;
    const auto* u = reinterpret_cast<const unsigned char*>(bytes.constData());
    const std::size_t size = std::size_t(bytes.size());
    doc.Text.reserve(qsizetype(size / 2 + 16));
    std::size_t p = doc.BomSize;
    // Reads one 16-bit unit in the given byte order.
    const auto unit = [&](std::size_t i) -> char32_t {
        return bigEndian ? char32_t((u[i] << 8) | u[i + 1]) : char32_t(u[i] | (u[i + 1] << 8));
    };
    while (p + 1 < size) {
        char32_t c = unit(p);
        std::size_t len = 2;
        // A high surrogate needs a low one after it and they join: D83D DE00 gives 0x10000 + (0x3D
        // << 10) + 0x200 = 0x1F600.
        if (c >= 0xD800 && c <= 0xDBFF) {
            if (p + 3 >= size) {
                break;  // cut inside a surrogate pair
            }
            const char32_t low = unit(p + 2);
            if (low < 0xDC00 || low > 0xDFFF) {
                // ConversionStop is the length of UTF-8 produced so far; the text before the bad
                // unit stays in Text.
                doc.ConversionStop = std::size_t(doc.Text.size());
                doc.ConversionError = Tr::tr("the text is not valid UTF-16");
                return;
            }
            c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
            len = 4;
        } else if (c >= 0xDC00 && c <= 0xDFFF) {
            doc.ConversionStop = std::size_t(doc.Text.size());
            doc.ConversionError = Tr::tr("the text is not valid UTF-16");
            return;
        }
        appendUtf8(doc.Text, c);
        p += len;
    }
    // An odd byte count, or a pair cut by the end, leaves p short of size.
    if (p != size) {
        doc.ConversionStop = std::size_t(doc.Text.size());
        doc.ConversionError = Tr::tr("the file ends inside a character");
    }
}

}  // namespace

Utf8Document ToUtf8(QByteArray bytes)
{
    Utf8Document doc;
    // prefix is compared with an explicit length because the UTF-16 patterns contain zero bytes.
    const auto starts = [&bytes](const char* prefix, qsizetype len) {
        return bytes.size() >= len && std::memcmp(bytes.constData(), prefix, std::size_t(len)) == 0;
    };
    // A declaration that names another encoding than the bytes are in contradicts them.
    const auto contradicted = [&doc](std::initializer_list<const char*> allowed) {
        // The declaration is read from Text, so a UTF-16 file's declaration is found once
        // converted. On a contradiction Text is kept, but ConversionStop becomes 0.
        const QByteArray declared = declaredEncoding(doc.Text);
        if (declared.isEmpty())
            return false;
        for (const char* name : allowed) {
            if (declared == name)
                return false;
        }
        doc.ConversionStop = 0;
        doc.ConversionError = Tr::tr("its text is %1 but declares the encoding \"%2\"")
                                  .arg(doc.ConvertedFrom.isEmpty() ? QStringLiteral("UTF-8")
                                                                   : doc.ConvertedFrom,
                                       QString::fromLatin1(declared));
        return true;
    };
    // A UTF-8 byte-order mark is dropped from Text and counted in BomSize so offsets can be mapped
    // back.
    if (starts("\xEF\xBB\xBF", 3)) {
        doc.BomSize = 3;
        doc.Text = bytes.mid(3);
        contradicted({"utf-8", "utf8"});
        return doc;
    }
    // UTF-16 little-endian is recognised by its byte-order mark or, without one, by "<?" with a
    // zero byte after each character; big-endian below has the zero first. The declaration is
    // checked only while ConversionStop is still kWhole.
    if (starts("\xFF\xFE", 2) || starts("<\0?\0", 4)) {
        doc.BomSize = starts("\xFF\xFE", 2) ? 2 : 0;
        fromUtf16(doc, bytes, false);
        if (doc.ConversionStop == kWhole)
            contradicted({"utf-16", "utf16", "utf-16le"});
        return doc;
    }
    if (starts("\xFE\xFF", 2) || starts("\0<\0?", 4)) {
        doc.BomSize = starts("\xFE\xFF", 2) ? 2 : 0;
        fromUtf16(doc, bytes, true);
        if (doc.ConversionStop == kWhole)
            contradicted({"utf-16", "utf16", "utf-16be"});
        return doc;
    }
    // Without a byte-order mark the declared encoding decides; none, or a UTF-8 or ASCII name,
    // keeps the bytes as they are for the Checker to validate.
    const QByteArray encoding = declaredEncoding(bytes);
    if (encoding.isEmpty() || encoding == "utf-8" || encoding == "utf8" ||
        encoding == "us-ascii" || encoding == "ascii") {
        doc.Text = std::move(bytes);
        return doc;
    }
    if (encoding == "iso-8859-1" || encoding == "iso_8859-1" || encoding == "latin1" ||
        encoding == "latin-1" || encoding == "l1" || encoding == "iso8859-1") {
        doc.ConvertedFrom = QStringLiteral("ISO-8859-1");
        // Latin-1 maps each byte to U+0000..U+00FF, so bytes from 0x80 up grow to two UTF-8 bytes;
        // FileOffset undoes that by counting characters.
        doc.Text = QString::fromLatin1(bytes).toUtf8();
        return doc;
    }
    if (encoding == "windows-1252" || encoding == "cp1252") {
        doc.ConvertedFrom = QStringLiteral("windows-1252");
        doc.Text = Win1252Codec::toUnicode(bytes).toUtf8();
        return doc;
    }
    // Any other declared encoding leaves Text empty and stops at offset 0.
    doc.ConversionStop = 0;
    doc.ConversionError =
        Tr::tr("its text encoding \"%1\" is not supported").arg(QString::fromLatin1(encoding));
    return doc;
}

std::size_t FileOffset(const Utf8Document& doc, std::size_t textOffset)
{
    // Unconverted text lies in the file byte for byte after the mark: offset 10 after a three-byte
    // mark is byte 13.
    if (doc.ConvertedFrom.isEmpty())
        return doc.BomSize + textOffset;
    std::size_t units = 0;
    const std::size_t end = std::min(textOffset, std::size_t(doc.Text.size()));
    // Counts characters before textOffset by their lead bytes; a four-byte character was a
    // surrogate pair in UTF-16 and counts two units. UTF-16LE with mark, text "é<": offset 2
    // counts one lead byte, so 2 + 1 × 2 = 4, where '<' is in the file.
    for (std::size_t i = 0; i < end; ++i) {
        const unsigned char b = static_cast<unsigned char>(doc.Text[qsizetype(i)]);
        if ((b & 0xC0) != 0x80)
            units += b >= 0xF0 && doc.BytesPerUnit == 2 ? 2 : 1;
    }
    return doc.BomSize + units * std::size_t(doc.BytesPerUnit);
}

Result CheckDocument(std::string_view text,
                     std::span<const std::pair<std::size_t, std::size_t>> skip)
{
    // A fresh Checker per call, so no state carries over between documents.
    return Checker(text, skip).run();
}

bool IsXmlName(std::string_view utf8)
{
    const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
    const auto* end = p + utf8.size();
    bool first = true;
    while (p != end) {
        char32_t c = 0;
        const int len = decodeUtf8(p, end, c);
        // The first character must start a name, the rest continue it; an invalid UTF-8 sequence
        // also fails.
        if (len == 0 || !(first ? isNameStartChar(c) : isNameChar(c)))
            return false;
        first = false;
        p += len;
    }
    // An empty string is no name.
    return !first;
}

}  // namespace SetxFile::Check
