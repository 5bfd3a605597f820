#include "platform/XlsxFormula.h"

#include <algorithm>
#include <array>

namespace {

// Characters of a name or reference; "$" joins them so that $A$1 is one run.
bool isRunChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u'.' || c == u'\\' || c == u'$';
}

bool isAsciiLetter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
}

bool isAsciiDigit(QChar c)
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

// "$?DIGITS" as a row, or "$?LETTERS" as a column, within the sheet; 0 for anything else.
int parseLine(QStringView text, bool letters, bool& absolute)
{
    absolute = text.startsWith(u'$');
    const QStringView body = absolute ? text.mid(1) : text;
    if (body.isEmpty() || body.size() > (letters ? 3 : 7))
        return 0;
    long long value = 0;
    for (QChar c : body) {
        if (letters ? !isAsciiLetter(c) : !isAsciiDigit(c))
            return 0;
        value = letters ? value * 26 + (c.toUpper().unicode() - u'A' + 1) : value * 10 + (c.unicode() - u'0');
    }
    const int max = letters ? XlsxFormula::MaxColumn : XlsxFormula::MaxRow;
    return value >= 1 && value <= max ? int(value) : 0;
}

// The error values a formula may hold as literals.
constexpr std::array<const char*, 17> kErrors = {
    "#NULL!", "#DIV/0!", "#VALUE!", "#REF!", "#NAME?", "#NUM!", "#N/A", "#GETTING_DATA", "#SPILL!",
    "#CALC!", "#FIELD!", "#BLOCKED!", "#CONNECT!", "#UNKNOWN!", "#BUSY!", "#EXTERNAL!", "#PYTHON!"};

class Scanner {
public:
    Scanner(const QString& formula, const QString& sheet, const XlsxFormula::Move& row,
            const XlsxFormula::Move& column)
        : s(formula), FSheet(sheet), FRow(row), FColumn(column)
    {
    }

    QString run()
    {
        while (i < s.size()) {
            const QChar c = s[i];
            if (c == u'"')
                copyQuoted(u'"');
            else if (c == u'\'')
                quotedSheet();
            else if (c == u'[')
                bracketed();
            else if (c == u'#')
                errorLiteral();
            else if (isRunChar(c))
                word();
            else {
                out += c;
                ++i;
                pending = Sheet::Unqualified;
            }
        }
        return out;
    }

private:
    enum class Sheet { Unqualified, Ours, Other };

    qsizetype runEnd(qsizetype from) const
    {
        while (from < s.size() && isRunChar(s[from]))
            ++from;
        return from;
    }

    bool at(qsizetype k, char16_t c) const { return k < s.size() && s[k] == c; }

    // What may follow a reference: not a call, a structured reference or a sheet's "!".
    bool endsReference(qsizetype k) const { return !at(k, u'(') && !at(k, u'[') && !at(k, u'!'); }

    void copyTo(qsizetype end)
    {
        out += QStringView(s).mid(i, end - i);
        i = end;
    }

    // A text between quote characters, a doubled quote standing for one; returns the text.
    QString copyQuoted(QChar quote)
    {
        QString text;
        qsizetype k = i + 1;
        while (k < s.size()) {
            if (s[k] == quote) {
                if (at(k + 1, quote.unicode())) {
                    text += quote;
                    k += 2;
                    continue;
                }
                ++k;
                break;
            }
            text += s[k++];
        }
        copyTo(k);
        pending = Sheet::Unqualified;
        return text;
    }

    void quotedSheet()
    {
        const QString name = copyQuoted(u'\'');
        if (at(i, u'!')) {
            // A book in brackets or a sheet span with ":" is another workbook or a 3-D reference.
            const bool other = name.contains(u'[') || name.contains(u':') ||
                               name.compare(FSheet, Qt::CaseInsensitive) != 0;
            copyTo(i + 1);
            pending = other ? Sheet::Other : Sheet::Ours;
        }
    }

    void bracketed()
    {
        int depth = 0;
        qsizetype k = i;
        for (; k < s.size(); ++k) {
            if (s[k] == u'\'') {  // escapes the next character in a structured reference
                ++k;
                continue;
            }
            if (s[k] == u'[')
                ++depth;
            else if (s[k] == u']' && --depth == 0) {
                ++k;
                break;
            }
        }
        copyTo(std::min(k, s.size()));
        // An external book's prefix: [1]Sheet1!A1 or [1]!Name.
        const qsizetype end = runEnd(i);
        if (at(end, u'!')) {
            copyTo(end + 1);
            pending = Sheet::Other;
        } else {
            pending = Sheet::Unqualified;
        }
    }

    void errorLiteral()
    {
        pending = Sheet::Unqualified;
        for (const char* error : kErrors) {
            const QLatin1String text(error);
            if (QStringView(s).mid(i).startsWith(text, Qt::CaseInsensitive)) {
                copyTo(i + text.size());
                return;
            }
        }
        copyTo(i + 1);  // the spill operator A1#
    }

    void word()
    {
        const qsizetype end = runEnd(i);
        // A sheet's name before "!", or a 3-D span Sheet1:Sheet3!.
        if (at(end, u'!')) {
            const bool ours = QStringView(s).mid(i, end - i).compare(FSheet, Qt::CaseInsensitive) == 0;
            copyTo(end + 1);
            pending = ours ? Sheet::Ours : Sheet::Other;
            return;
        }
        const qsizetype second = end + 1;
        const qsizetype secondEnd = at(end, u':') ? runEnd(second) : second;
        if (at(end, u':') && secondEnd > second && at(secondEnd, u'!')) {
            copyTo(secondEnd + 1);
            pending = Sheet::Other;
            return;
        }
        const bool moves = pending != Sheet::Other;
        pending = Sheet::Unqualified;
        const QStringView first = QStringView(s).mid(i, end - i);
        const bool range = at(end, u':') && secondEnd > second && endsReference(secondEnd);
        const QStringView last = range ? QStringView(s).mid(second, secondEnd - second) : QStringView();
        if (!endsReference(end)) {
            copyTo(end);
            return;
        }
        const XlsxFormula::Reference cell = XlsxFormula::parseCell(first);
        if (cell.Row > 0) {
            const XlsxFormula::Reference cell2 = range ? XlsxFormula::parseCell(last) : XlsxFormula::Reference();
            if (cell2.Row > 0)
                emitRange({movedCell(cell), movedCell(cell2)}, secondEnd, moves);
            else
                emitRange({movedCell(cell)}, end, moves);
            return;
        }
        if (range && (lines(first, last, false, secondEnd, moves) || (FColumn && lines(first, last, true, secondEnd, moves))))
            return;
        copyTo(end);
    }

    // A whole-row (or whole-column) range "3:5"; false when the two runs are none.
    bool lines(QStringView first, QStringView last, bool columns, qsizetype end, bool moves)
    {
        bool absolute1 = false;
        bool absolute2 = false;
        const int a = parseLine(first, columns, absolute1);
        const int b = parseLine(last, columns, absolute2);
        if (a == 0 || b == 0)
            return false;
        const XlsxFormula::Move& move = columns ? FColumn : FRow;
        const int max = columns ? XlsxFormula::MaxColumn : XlsxFormula::MaxRow;
        const int a2 = move(a, absolute1);
        const int b2 = move(b, absolute2);
        auto text = [columns](int value, bool absolute) {
            return (absolute ? QStringLiteral("$") : QString()) +
                   (columns ? XlsxFormula::columnLetters(value) : QString::number(value));
        };
        if (!moves || (a2 == a && b2 == b))
            copyTo(end);
        else if (a2 < 1 || a2 > max || b2 < 1 || b2 > max)
            replace(end, QStringLiteral("#REF!"));
        else
            replace(end, text(a2, absolute1) + u':' + text(b2, absolute2));
        return true;
    }

    struct Moved {
        XlsxFormula::Reference From;
        XlsxFormula::Reference To;
    };

    Moved movedCell(const XlsxFormula::Reference& from) const
    {
        XlsxFormula::Reference to = from;
        to.Row = FRow(from.Row, from.RowAbsolute);
        if (FColumn)
            to.Column = FColumn(from.Column, from.ColumnAbsolute);
        return {from, to};
    }

    // One cell or the two ends of a range, written again only when a row or column changed.
    void emitRange(std::initializer_list<Moved> ends, qsizetype end, bool moves)
    {
        bool changed = false;
        bool outside = false;
        for (const Moved& m : ends) {
            changed = changed || m.To.Row != m.From.Row || m.To.Column != m.From.Column;
            outside = outside || m.To.Row < 1 || m.To.Row > XlsxFormula::MaxRow || m.To.Column < 1 ||
                      m.To.Column > XlsxFormula::MaxColumn;
        }
        if (!moves || !changed) {
            copyTo(end);
            return;
        }
        if (outside) {
            replace(end, QStringLiteral("#REF!"));
            return;
        }
        QString text;
        for (const Moved& m : ends)
            text += (text.isEmpty() ? QString() : QStringLiteral(":")) + XlsxFormula::cellText(m.To);
        replace(end, text);
    }

    void replace(qsizetype end, const QString& text)
    {
        out += text;
        i = end;
    }

    const QString& s;
    const QString& FSheet;
    const XlsxFormula::Move& FRow;
    const XlsxFormula::Move& FColumn;
    QString out;
    qsizetype i = 0;
    Sheet pending = Sheet::Unqualified;  // the qualifier of the reference that follows
};

}  // namespace

XlsxFormula::Reference XlsxFormula::parseCell(QStringView text)
{
    qsizetype k = text.startsWith(u'$') ? 1 : 0;
    const qsizetype letters = k;
    while (k < text.size() && isAsciiLetter(text[k]))
        ++k;
    const qsizetype digits = k < text.size() && text[k] == u'$' ? k + 1 : k;
    Reference ref;
    bool absolute = false;
    ref.Column = k > letters ? parseLine(text.mid(letters, k - letters), true, absolute) : 0;
    ref.Row = digits < text.size() ? parseLine(text.mid(digits), false, absolute) : 0;
    if (ref.Column == 0 || ref.Row == 0)
        return {};
    ref.ColumnAbsolute = letters == 1;
    ref.RowAbsolute = digits > k;
    return ref;
}

QString XlsxFormula::cellText(const Reference& reference)
{
    return (reference.ColumnAbsolute ? QStringLiteral("$") : QString()) + columnLetters(reference.Column) +
           (reference.RowAbsolute ? QStringLiteral("$") : QString()) + QString::number(reference.Row);
}

QString XlsxFormula::columnLetters(int column)
{
    QString letters;
    for (int c = column; c > 0; c = (c - 1) / 26)
        letters.prepend(QChar(u'A' + (c - 1) % 26));
    return letters;
}

QString XlsxFormula::moveReferences(const QString& formula, const QString& sheet, const Move& row,
                                    const Move& column)
{
    return Scanner(formula, sheet, row, column).run();
}
