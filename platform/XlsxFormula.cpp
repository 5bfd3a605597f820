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

// One end of a reference: a cell, a whole row (no column) or a whole column (no row).
struct End {
    bool HasRow = false;
    bool HasColumn = false;
    int Row = 0;
    int Column = 0;
    bool RowAbsolute = false;
    bool ColumnAbsolute = false;

    bool valid() const { return HasRow || HasColumn; }
    bool outside() const
    {
        return (HasRow && (Row < 1 || Row > XlsxFormula::MaxRow)) ||
               (HasColumn && (Column < 1 || Column > XlsxFormula::MaxColumn));
    }
    QString text() const
    {
        QString out;
        if (HasColumn)
            out += (ColumnAbsolute ? QStringLiteral("$") : QString()) + XlsxFormula::columnLetters(Column);
        if (HasRow)
            out += (RowAbsolute ? QStringLiteral("$") : QString()) + QString::number(Row);
        return out;
    }
};

enum class Kind { Cell, Row, Column };

// The text as one end of that kind; invalid when it is none.
End parseEnd(QStringView text, Kind kind)
{
    End end;
    bool absolute = false;
    switch (kind) {
    case Kind::Cell: {
        const XlsxFormula::Reference cell = XlsxFormula::parseCell(text);
        if (cell.Row > 0)
            end = {true, true, cell.Row, cell.Column, cell.RowAbsolute, cell.ColumnAbsolute};
        break;
    }
    case Kind::Row:
        end.Row = parseLine(text, false, absolute);
        end.HasRow = end.Row > 0;
        end.RowAbsolute = absolute;
        break;
    case Kind::Column:
        end.Column = parseLine(text, true, absolute);
        end.HasColumn = end.Column > 0;
        end.ColumnAbsolute = absolute;
        break;
    }
    return end;
}

// How the references move: rows inserted into one sheet, or a formula copied elsewhere.
struct Rules {
    bool Insertion = false;
    QString Sheet;   // insertion: the sheet whose references move
    int AfterRow = 0;  // insertion: rows after this one move
    int Rows = 0;
    int Columns = 0;
};

class Scanner {
public:
    Scanner(const QString& formula, const Rules& rules) : s(formula), FRules(rules) {}

    QString run()
    {
        while (i < s.size()) {
            const QChar c = s[i];
            if (c == u'"') {
                copyTo(quotedEnd(i));
                pending = Sheet::Unqualified;
            } else if (c == u'\'' || c == u'[') {
                const Qualifier q = qualifierAt(i);
                copyTo(q.End >= 0 ? q.End : c == u'[' ? bracketEnd(i) : quotedEnd(i));
                pending = q.End >= 0 ? q.Kind : Sheet::Unqualified;
            } else if (c == u'#') {
                errorLiteral();
            } else if (isRunChar(c)) {
                word();
            } else {
                out += c;
                ++i;
                // A chained range (Other!A1:B2:C7) is one reference: each further part
                // belongs to the sheet named at its head.
                pending = c == u':' && i - 1 == chainEnd ? chainSheet : Sheet::Unqualified;
            }
        }
        return out;
    }

private:
    enum class Sheet { Unqualified, Ours, Other };

    struct Qualifier {
        qsizetype End = -1;  // after its "!"; -1: none
        Sheet Kind = Sheet::Unqualified;
        bool Plain = false;  // an unquoted name
    };

    qsizetype runEnd(qsizetype from) const
    {
        while (from < s.size() && isRunChar(s[from]))
            ++from;
        return from;
    }

    bool at(qsizetype k, char16_t c) const { return k >= 0 && k < s.size() && s[k] == c; }

    // What may follow a reference: not a call, a structured reference or a sheet's "!".
    bool endsReference(qsizetype k) const { return !at(k, u'(') && !at(k, u'[') && !at(k, u'!'); }

    void copyTo(qsizetype end)
    {
        out += QStringView(s).mid(i, end - i);
        i = end;
    }

    void replace(qsizetype end, const QString& text)
    {
        out += text;
        i = end;
    }

    // After the text between the quote characters at k, a doubled quote standing for one.
    qsizetype quotedEnd(qsizetype k, QString* text = nullptr) const
    {
        const QChar quote = s[k];
        for (++k; k < s.size(); ++k) {
            if (s[k] == quote) {
                if (!at(k + 1, quote.unicode()))
                    return k + 1;
                ++k;
            }
            if (text)
                *text += s[k];
        }
        return k;
    }

    // After the bracketed part at k, nested brackets included.
    qsizetype bracketEnd(qsizetype k) const
    {
        int depth = 0;
        for (; k < s.size(); ++k) {
            if (s[k] == u'\'') {  // escapes the next character in a structured reference
                ++k;
                continue;
            }
            if (s[k] == u'[')
                ++depth;
            else if (s[k] == u']' && --depth == 0)
                return k + 1;
        }
        return s.size();
    }

    Sheet sheetNamed(QStringView name) const
    {
        // A book in brackets or a sheet span with ":" is another workbook or a 3-D reference.
        if (name.contains(u'[') || name.contains(u':'))
            return Sheet::Other;
        return name.compare(FRules.Sheet, Qt::CaseInsensitive) == 0 ? Sheet::Ours : Sheet::Other;
    }

    // A qualifier at k: 'Sheet'!, Sheet!, [1]Sheet! or [1]!; End -1 when there is none.
    Qualifier qualifierAt(qsizetype k) const
    {
        if (at(k, u'\'')) {
            QString name;
            const qsizetype end = quotedEnd(k, &name);
            return at(end, u'!') ? Qualifier{end + 1, sheetNamed(name)} : Qualifier{};
        }
        if (at(k, u'[')) {
            const qsizetype end = runEnd(bracketEnd(k));
            return at(end, u'!') ? Qualifier{end + 1, Sheet::Other} : Qualifier{};
        }
        if (k < s.size() && isRunChar(s[k])) {
            const qsizetype end = runEnd(k);
            return at(end, u'!') ? Qualifier{end + 1, sheetNamed(QStringView(s).mid(k, end - k)), true} : Qualifier{};
        }
        return {};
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
        if (at(end, u'!')) {  // a sheet's name
            pending = sheetNamed(QStringView(s).mid(i, end - i));
            copyTo(end + 1);
            return;
        }
        const Sheet sheet = pending;
        pending = Sheet::Unqualified;
        if (!endsReference(end)) {
            copyTo(end);
            return;
        }
        const QStringView first = QStringView(s).mid(i, end - i);
        const End cell = parseEnd(first, Kind::Cell);
        if (at(end, u':')) {
            const Qualifier q = qualifierAt(end + 1);
            // Sheet1:Sheet3! spans sheets; a sheet named like a reference would be quoted, and
            // after a qualifier or a reference the second end names its own sheet
            // (Sheet!B5:Sheet!B6).
            if (q.Plain && sheet == Sheet::Unqualified && !cell.valid() && !parseEnd(first, Kind::Row).valid()) {
                copyTo(q.End);
                pending = Sheet::Other;
                return;
            }
            const qsizetype second = q.End >= 0 ? q.End : end + 1;
            const qsizetype secondEnd = runEnd(second);
            if (secondEnd > second && endsReference(secondEnd)) {
                const QStringView last = QStringView(s).mid(second, secondEnd - second);
                for (Kind kind : {Kind::Cell, Kind::Row, Kind::Column}) {
                    const End a = parseEnd(first, kind);
                    const End b = parseEnd(last, kind);
                    if (a.valid() && b.valid()) {
                        writeEnds(a, moves(sheet), &b, moves(q.End >= 0 ? q.Kind : sheet),
                             QStringView(s).mid(end, second - end), secondEnd);
                        chainFrom(sheet);
                        return;
                    }
                }
            }
        }
        if (cell.valid()) {
            writeEnds(cell, moves(sheet), nullptr, false, {}, end);
            chainFrom(sheet);
            return;
        }
        copyTo(end);
    }

    // After a reference: a ":" right here continues it on the same sheet.
    void chainFrom(Sheet sheet)
    {
        chainEnd = i;
        chainSheet = sheet;
    }

    bool moves(Sheet sheet) const { return !FRules.Insertion || sheet != Sheet::Other; }

    End moved(End e) const
    {
        if (FRules.Insertion) {
            if (e.HasRow && e.Row > FRules.AfterRow)
                e.Row += FRules.Rows;
            return e;
        }
        if (e.HasRow && !e.RowAbsolute)
            e.Row += FRules.Rows;
        if (e.HasColumn && !e.ColumnAbsolute)
            e.Column += FRules.Columns;
        return e;
    }

    // One reference or the two ends of a range (between them ":" and the second end's own
    // qualifier), written again only when a row or column changed.
    void writeEnds(const End& a, bool aMoves, const End* b, bool bMoves, QStringView between, qsizetype end)
    {
        const End ma = aMoves ? moved(a) : a;
        End mb = b && bMoves ? moved(*b) : b ? *b : End();
        // A range reaching past the sheet's last row keeps to it, as spreadsheet programs do.
        if (b && FRules.Insertion && mb.HasRow && mb.Row > XlsxFormula::MaxRow)
            mb.Row = XlsxFormula::MaxRow;
        const bool changed = ma.Row != a.Row || ma.Column != a.Column || (b && (mb.Row != b->Row || mb.Column != b->Column));
        if (!changed)
            copyTo(end);
        else if (ma.outside() || (b && mb.outside()))
            replace(end, QStringLiteral("#REF!"));
        else
            replace(end, ma.text() + (b ? between.toString() + mb.text() : QString()));
    }

    const QString& s;
    const Rules& FRules;
    QString out;
    qsizetype i = 0;
    Sheet pending = Sheet::Unqualified;  // the qualifier of the reference that follows
    qsizetype chainEnd = -1;              // where the last reference ended
    Sheet chainSheet = Sheet::Unqualified;  // the sheet at that reference's head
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

QString XlsxFormula::insertedRows(const QString& formula, const QString& sheet, int row, int count)
{
    Rules rules;
    rules.Insertion = true;
    rules.Sheet = sheet;
    rules.AfterRow = row;
    rules.Rows = count;
    return Scanner(formula, rules).run();
}

QString XlsxFormula::translated(const QString& formula, int rows, int columns)
{
    Rules rules;
    rules.Rows = rows;
    rules.Columns = columns;
    return Scanner(formula, rules).run();
}
