/*
 * Turns set-point doubles into protocol text and reply bytes back into doubles, without the
 * locale. Formatting takes to_chars's scientific digits, trims trailing zeros and lays them out as
 * plain decimals or as mantissa plus "E". Reading cuts one field off the front of a reply, keeps
 * digits, "-" and the point, and parses with from_chars, passing long fields or fields with
 * several separators to TextToFloat.
 */
#include "machine/ProtocolNumbers.h"

#include "model/TextUtils.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

QByteArray FormatProtocolValue(double value)
{
    if (!std::isfinite(value))
        return {};
    // -0.0 compares equal here too, so it prints "0" rather than the "-0" the digit path would
    // build.
    if (value == 0.0)
        return QByteArrayLiteral("0");

    // to_chars ignores the locale; 14 digits after the point give the 15 significant ones.
    char sci[64];
    const auto res = std::to_chars(sci, sci + sizeof sci, value, std::chars_format::scientific, 14);
    const std::string_view text(sci, std::size_t(res.ptr - sci));  // "-d.dddddddddddddde-xx"

    const bool negative = text.front() == '-';
    const std::size_t ePos = text.find('e');
    int exponent = 0;
    // from_chars does not accept a leading "+", so it is skipped: "e+03" reads 3, "e-07" reads -7.
    std::from_chars(text.data() + ePos + 1 + (text[ePos + 1] == '+' ? 1 : 0),
                    text.data() + text.size(), exponent);

    std::string digits;
    for (std::size_t i = negative ? 1 : 0; i < ePos; ++i)
        if (text[i] != '.')
            digits += text[i];
    // Example: 1500 gives "1.50000000000000e+03"; its digits "150000000000000" trim to "15".
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string out = negative ? "-" : "";
    // Outside 1E-5 up to below 1E15 the mantissa form is used: 1.5e20 prints "1.5E20", 1e-6 prints
    // "1E-6".
    if (exponent < -5 || exponent >= 15) {
        out += digits[0];
        if (digits.size() > 1) {
            out += '.';
            out.append(digits, 1);
        }
        out += 'E';
        out += std::to_string(exponent);
    } else if (exponent < 0) {
        // 0.00125 has exponent -3: "0." plus two zeros plus "125" gives "0.00125".
        out += "0.";
        out.append(std::size_t(-exponent - 1), '0');
        out += digits;
    } else {
        // Exponent 3 means four integer digits: "15" is padded to "1500", while "12345" splits
        // into "1234.5".
        const std::size_t intDigits = std::size_t(exponent) + 1;
        if (digits.size() <= intDigits) {
            out += digits;
            out.append(intDigits - digits.size(), '0');
        } else {
            out.append(digits, 0, intDigits);
            out += '.';
            out.append(digits, intDigits);
        }
    }
    return QByteArray(out.data(), qsizetype(out.size()));
}

double ReadTolerantNumber(std::string_view field)
{
    // Fast path on a small stack buffer; very long fields go to the general reader.
    char clean[72];
    std::size_t n = 0;
    int separators = 0;
    for (const char c : field) {
        if (c >= '0' && c <= '9')
            ;
        else if (c == '-')
            ;
        else if (c == '.' || c == ',') {
            ++separators;
            // ".5" and ",5" become "0.5"; "1,5 mm" becomes "1.5", since letters and spaces were
            // skipped.
            if (n == 0)
                clean[n++] = '0';  // ".5" reads as "0.5"
            clean[n++] = '.';
            if (n >= sizeof clean - 1)
                break;
            continue;
        } else
            continue;
        clean[n++] = c;
        if (n >= sizeof clean - 1)
            break;
    }
    // Grouped digits ("1.234,5") follow the general reader's rule; machines never send them.
    if (n >= sizeof clean - 1 || separators > 1)
        return TextToFloat(QString::fromLatin1(field.data(), qsizetype(field.size())));
    if (n == 0)
        return 0.0;

    double value = 0.0;
    const auto res = std::from_chars(clean, clean + n, value, std::chars_format::fixed);
    if (res.ec != std::errc() || res.ptr != clean + n)
        return 0.0;  // "1-2", "1.2.3", "-", out of range
    return value;
}

double ReadNumberField(std::string_view& rest, char& separator)
{
    separator = 0;
    if (rest.empty())
        return 0.0;
    std::size_t pos = rest.find(';');
    if (pos == std::string_view::npos)
        pos = rest.find('@');
    if (pos == std::string_view::npos)
        pos = rest.find('\n');
    if (pos == std::string_view::npos)
        pos = rest.size() - 1;
    separator = rest[pos];
    // The field keeps its separator byte, which the reader drops as a non-digit: "12.5;7@" yields
    // 12.5 and leaves "7@" in rest.
    const std::string_view field = rest.substr(0, pos + 1);
    rest.remove_prefix(pos + 1);
    return ReadTolerantNumber(field);
}
