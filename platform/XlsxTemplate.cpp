/*
 * Fills in a workbook used as a template by editing its first sheet. open reads every zip entry
 * into memory, finds the workbook and its first sheet through relationship parts, and checks that
 * the rows and cells of that sheet are in order, filling in missing references. A part is parsed
 * into a pugixml document only when a method first asks for it, and save writes each parsed
 * document in place of the bytes that were read. Cell writes, row insertion and copying, and
 * pictures all work on the first sheet. Any change that moves or overwrites formulas drops the
 * calculation chain and sets the workbook to recalculate when it is opened. open must succeed
 * first, because the other methods use the part names and sheet node it records.
 */
#include "platform/XlsxTemplate.h"

#include "platform/OleDate.h"
#include "platform/XlsxFormula.h"
#include "platform/XlsxSheetRows.h"
#include "platform/XlsxXml.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QTemporaryFile>

#include <pugixml.hpp>
#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <sstream>

using namespace XlsxXml;

namespace {

// The texts of this file, filed by lupdate under the context they are looked up in.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(XlsxTemplate)
};

// Parts are kept as parsed documents only once touched; the others stay as read.
struct Part {
    // Path of the entry inside the archive, with no leading slash, such as "xl/workbook.xml".
    std::string Name;
    // The bytes as read from the archive. Once the part has an entry in Impl::Docs these bytes are
    // out of date, and save writes the document instead.
    QByteArray Bytes;
};

std::string folderOf(const std::string& part)
{
    // Keeps the trailing slash, so "xl/worksheets/sheet1.xml" gives "xl/worksheets/" and a name
    // without a slash gives "".
    const std::size_t slash = part.rfind('/');
    return slash == std::string::npos ? std::string() : part.substr(0, slash + 1);
}

// A relationship target resolved against the folder of the part that names it.
std::string resolve(const std::string& base, const std::string& target)
{
    // A target that starts with "/" is taken from the package root. Any other target is joined to
    // the folder of base. For example, base "xl/drawings/drawing1.xml" with target
    // "../media/image1.png" becomes "xl/drawings/../media/image1.png", and the loop below folds
    // that to "xl/media/image1.png".
    std::string path = target.rfind('/', 0) == 0 ? target.substr(1) : folderOf(base) + target;
    std::vector<std::string> parts;
    std::stringstream in(path);
    std::string piece;
    while (std::getline(in, piece, '/')) {
        if (piece == "..") {
            // A ".." at the root is dropped instead of climbing above the package.
            if (!parts.empty())
                parts.pop_back();
        } else if (!piece.empty() && piece != ".") {
            parts.push_back(piece);
        }
    }
    std::string out;
    for (const std::string& p : parts)
        out += (out.empty() ? "" : "/") + p;
    return out;
}

// The relationship part of a part: "xl/workbook.xml" gives "xl/_rels/workbook.xml.rels". The empty
// name gives "_rels/.rels", the package's own relationships, which open uses to find the workbook.
std::string relsOf(const std::string& part)
{
    const std::size_t slash = part.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : part.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? part : part.substr(slash + 1);
    return folder + "_rels/" + name + ".rels";
}

// Collects what pugixml writes into one string so save can hand it to the archive.
struct StringWriter : pugi::xml_writer {
    std::string Out;
    void write(const void* data, std::size_t size) override
    {
        Out.append(static_cast<const char*>(data), size);
    }
};

// Declarations, whitespace-only text, processing instructions, comments and doctypes are kept so
// they are written back. This is also why the loops here skip nodes that are not elements.
constexpr unsigned kParse = pugi::parse_default | pugi::parse_declaration | pugi::parse_ws_pcdata |
                            pugi::parse_pi | pugi::parse_comments | pugi::parse_doctype;

int rowOf(const pugi::xml_node& row)
{
    // A row without "r" gives 0. open fills in every missing row number, so later lookups can rely
    // on the attribute.
    return row.attribute("r").as_int();
}

bool endsWith(const std::string& text, const char* suffix)
{
    const std::size_t n = std::strlen(suffix);
    return text.size() >= n && text.compare(text.size() - n, n, suffix) == 0;
}

// Removes the elements of that local name under parent that match.
template <class Match>
void removeChildren(pugi::xml_node parent, const char* local, const Match& match)
{
    // The following sibling is taken before a possible removal, because a removed node can no
    // longer lead to its sibling.
    for (pugi::xml_node n = child(parent, local); n;) {
        const pugi::xml_node following = next(n, local);
        if (match(n))
            parent.remove_child(n);
        n = following;
    }
}

}  // namespace

struct XlsxTemplate::Impl {
    // Every archive entry in the order read, plus parts added later. save writes them in this
    // order.
    std::vector<Part> Parts;
    // Keyed by part name. A name present here is written from its document, not from Part::Bytes.
    std::map<std::string, std::unique_ptr<pugi::xml_document>> Docs;  // parsed, maybe changed
    std::string BookPart;
    std::string SheetPart;
    QString SheetName;
    std::string StylesPart;
    // Texts of the shared string table as read by open. Writes use inline strings, so this list
    // never grows.
    std::vector<QString> Shared;
    // The sheetData element of the first sheet; its parent is the worksheet root.
    pugi::xml_node SheetData;
    // Set after the first reset so that later formula changes do no further work.
    bool CalculationReset = false;
    std::map<int, int> DateStyles;  // a cell style and its copy showing dates

    // Built fresh on each call over the worksheet root and the sheet's formula name.
    XlsxSheetRows rows() const { return XlsxSheetRows(SheetData.parent(), SheetName); }

    // The table parts of the first sheet.
    std::vector<pugi::xml_node> tables()
    {
        std::vector<pugi::xml_node> out;
        pugi::xml_node parts = child(SheetData.parent(), "tableParts");
        for (pugi::xml_node t = child(parts, "tablePart"); t; t = next(t, "tablePart")) {
            // A tablePart whose id is missing or whose part cannot be parsed is skipped, not
            // reported.
            const std::string id = attrLocal(t, "id").value();
            const std::string name = id.empty() ? std::string() : target(SheetPart, id);
            if (pugi::xml_document* table = name.empty() ? nullptr : doc(name))
                out.push_back(table->document_element());
        }
        return out;
    }

    // Formulas moved or were overwritten: the stored calculation order no longer matches the
    // cells (a spreadsheet program would offer to repair the file), so it goes with its
    // relationship and content type, and the workbook is calculated when it is opened.
    void formulasChanged()
    {
        // The reset only needs to happen once per opened workbook.
        if (CalculationReset)
            return;
        CalculationReset = true;
        std::vector<std::string> chains;
        if (pugi::xml_document* rels = doc(relsOf(BookPart)))
            removeChildren(rels->document_element(), "Relationship", [&](const pugi::xml_node& r) {
                if (!endsWith(r.attribute("Type").value(), "/calcChain"))
                    return false;
                // Relationship targets are relative to the workbook, so they are resolved to
                // archive names before they are dropped from Parts and Docs.
                chains.push_back(resolve(BookPart, r.attribute("Target").value()));
                return true;
            });
        if (pugi::xml_document* types = doc("[Content_Types].xml"))
            removeChildren(types->document_element(), "Override", [&](const pugi::xml_node& o) {
                if (!endsWith(o.attribute("ContentType").value(), ".calcChain+xml"))
                    return false;
                const std::string name = o.attribute("PartName").value();
                // Content-type part names start with "/", while archive entry names do not.
                chains.push_back(name.rfind('/', 0) == 0 ? name.substr(1) : name);
                return true;
            });
        // Removing the part from both lists keeps save from writing the calculation chain again.
        for (const std::string& name : chains) {
            Docs.erase(name);
            Parts.erase(std::remove_if(Parts.begin(), Parts.end(), [&name](const Part& p) { return p.Name == name; }),
                        Parts.end());
        }
        pugi::xml_document* book = doc(BookPart);
        if (!book)
            return;
        pugi::xml_node root = book->document_element();
        pugi::xml_node calc = child(root, "calcPr");
        if (!calc) {
            // In its place among the workbook's elements.
            pugi::xml_node before;
            // The first of these later elements that exists decides the insertion point. If none
            // exists, calcPr is appended at the end.
            for (const char* later : {"oleSize", "customWorkbookViews", "pivotCaches", "smartTagPr", "smartTagTypes",
                                      "webPublishing", "fileRecoveryPr", "webPublishObjects", "extLst"})
                before = before ? before : child(root, later);
            const std::string name = sameNamespace(root, "calcPr");
            calc = before ? root.insert_child_before(name.c_str(), before) : root.append_child(name.c_str());
        }
        // An existing value is overwritten, so a "0" that was already there also becomes "1".
        if (!calc.attribute("fullCalcOnLoad"))
            calc.append_attribute("fullCalcOnLoad");
        calc.attribute("fullCalcOnLoad") = "1";
    }

    // The hidden name a spreadsheet program keeps for the first sheet's filter follows the
    // filter's range; a workbook without it gets none.
    void filterNameFollows()
    {
        // A sheet without autoFilter gives an empty ref. Its parsed ends have no positive row, so
        // the function returns before touching the workbook.
        const QString ref = QString::fromUtf8(child(SheetData.parent(), "autoFilter").attribute("ref").value());
        const XlsxFormula::Reference from = XlsxFormula::parseCell(ref.section(u':', 0, 0));
        // For a single-cell ref such as "B3", both sections give "B3", and the range becomes that
        // cell to itself.
        const XlsxFormula::Reference to = XlsxFormula::parseCell(ref.section(u':', -1));
        pugi::xml_document* book = from.Row > 0 && to.Row > 0 ? doc(BookPart) : nullptr;
        if (!book)
            return;
        pugi::xml_node names = child(book->document_element(), "definedNames");
        for (pugi::xml_node n = child(names, "definedName"); n; n = next(n, "definedName")) {
            // Only the filter name scoped to the first sheet, whose localSheetId is 0, is
            // rewritten.
            if (std::strcmp(n.attribute("name").value(), "_xlnm._FilterDatabase") != 0 ||
                std::strcmp(n.attribute("localSheetId").value(), "0") != 0)
                continue;
            const QString text = QString::fromUtf8(n.text().get());
            const QString range = XlsxFormula::cellText({from.Row, from.Column, true, true}) + u':' +
                                  XlsxFormula::cellText({to.Row, to.Column, true, true});
            // Everything up to and including the last "!" is kept and the range after it is
            // replaced. For example, "Data!$A$1:$D$9" becomes "Data!$A$1:$D$12" after the filter
            // has grown to row 12. Text with no "!" becomes the range alone, since lastIndexOf
            // gives -1 and left(0) is empty.
            n.text() = (text.left(text.lastIndexOf(u'!') + 1) + range).toUtf8().constData();
        }
    }

    Part* part(const std::string& name)
    {
        for (Part& p : Parts)
            if (p.Name == name)
                return &p;
        return nullptr;
    }

    // Parses a part on first use and caches it, so every later change goes to the same document. A
    // part that fails to parse returns null and is not cached, so the next call tries again.
    pugi::xml_document* doc(const std::string& name)
    {
        auto it = Docs.find(name);
        if (it != Docs.end())
            return it->second.get();
        Part* p = part(name);
        if (!p)
            return nullptr;
        auto d = std::make_unique<pugi::xml_document>();
        if (!d->load_buffer(p->Bytes.constData(), std::size_t(p->Bytes.size()), kParse))
            return nullptr;
        return (Docs[name] = std::move(d)).get();
    }

    // Registers a new part with empty bytes. It is saved only through its document.
    pugi::xml_document* newDoc(const std::string& name, const char* xml)
    {
        Parts.push_back({name, QByteArray()});
        auto d = std::make_unique<pugi::xml_document>();
        d->load_string(xml, kParse);
        return (Docs[name] = std::move(d)).get();
    }

    // The target of the relationship id of part, or of the first relationship of a type
    // ending in typeSuffix when id is empty.
    std::string target(const std::string& partName, const std::string& id, const char* typeSuffix = "")
    {
        pugi::xml_document* rels = doc(relsOf(partName));
        if (!rels)
            return {};
        for (pugi::xml_node r = child(rels->document_element(), "Relationship"); r;
             r = r.next_sibling()) {
            if (r.type() != pugi::node_element)
                continue;
            const std::string type = r.attribute("Type").value();
            const bool match = id.empty() ? endsWith(type, typeSuffix) : id == r.attribute("Id").value();
            // External targets point outside the package and can never name a part, so they are
            // passed over.
            if (match && std::strcmp(r.attribute("TargetMode").value(), "External") != 0)
                return resolve(partName, r.attribute("Target").value());
        }
        return {};
    }

    // Rows are kept in ascending order, as open checked. The scan stops at the first larger row,
    // and a new row goes right after the last smaller one, or first if there is none, which keeps
    // that order.
    pugi::xml_node rowNode(int row, bool create)
    {
        pugi::xml_node after;
        for (pugi::xml_node r = child(SheetData, "row"); r; r = r.next_sibling()) {
            if (r.type() != pugi::node_element)
                continue;
            const int at = rowOf(r);
            if (at == row)
                return r;
            if (at > row)
                break;
            after = r;
        }
        if (!create)
            return {};
        const std::string name = sameNamespace(SheetData, "row");
        pugi::xml_node r = after ? SheetData.insert_child_after(name.c_str(), after)
                                 : SheetData.prepend_child(name.c_str());
        r.append_attribute("r") = row;
        return r;
    }

    // Finds or adds a cell the same way rowNode finds or adds a row, by column within the row.
    // With create false, a missing row or cell gives a null node.
    pugi::xml_node cellNode(int row, int column, bool create)
    {
        pugi::xml_node r = rowNode(row, create);
        if (!r)
            return {};
        pugi::xml_node after;
        for (pugi::xml_node c = child(r, "c"); c; c = c.next_sibling()) {
            if (c.type() != pugi::node_element || !isNamed(c, "c"))
                continue;
            const int at = parseRef(QString::fromUtf8(c.attribute("r").value())).Column;
            if (at == column)
                return c;
            if (at > column)
                break;
            after = c;
        }
        if (!create)
            return {};
        const std::string name = sameNamespace(r, "c");
        pugi::xml_node c = after ? r.insert_child_after(name.c_str(), after) : r.prepend_child(name.c_str());
        // A new cell gets its reference at once, so later column lookups and cells() can parse it.
        c.append_attribute("r") = refText(row, column).toUtf8().constData();
        return c;
    }

    // Empties a cell for a new value, its style kept.
    void clearValue(pugi::xml_node c)
    {
        // Overwriting a formula cell changes the sheet's formulas, so the calculation chain has to
        // go.
        if (child(c, "f"))
            formulasChanged();
        while (pugi::xml_node n = c.first_child())
            c.remove_child(n);
        // Only the type is removed. The "s" style index stays, so the new value keeps the cell's
        // look.
        c.remove_attribute("t");
    }

    static QString runText(const pugi::xml_node& node)
    {
        // A plain <t>, or rich-text runs <r><t> joined; phonetic runs left out.
        QString out;
        for (pugi::xml_node n = node.first_child(); n; n = n.next_sibling()) {
            if (n.type() != pugi::node_element)
                continue;
            if (isNamed(n, "t"))
                out += QString::fromUtf8(n.text().get());
            else if (isNamed(n, "r"))
                out += QString::fromUtf8(child(n, "t").text().get());
        }
        return out;
    }
};

XlsxTemplate::XlsxTemplate() : d(std::make_unique<Impl>()) {}
XlsxTemplate::~XlsxTemplate() = default;

XlsxTemplate::CellRef XlsxTemplate::parseRef(const QString& ref)
{
    // Absolute references such as "$A$1" are refused and give the empty CellRef. Its column is 0,
    // which is what open rejects at a cell reference.
    const XlsxFormula::Reference cell = XlsxFormula::parseCell(ref);
    if (cell.RowAbsolute || cell.ColumnAbsolute)
        return {};
    return {cell.Row, cell.Column};
}

QString XlsxTemplate::refText(int row, int column)
{
    // For example, row 7 with column 28 gives "AB7", provided columnLetters counts columns from 1.
    return XlsxFormula::columnLetters(column) + QString::number(row);
}

QString XlsxTemplate::open(const QString& path)
{
    *d = Impl{};
    int error = 0;
    zip_t* zip = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
    if (!zip) {
        zip_error_t ze;
        zip_error_init_with_code(&ze, error);
        const QString reason = QString::fromUtf8(zip_error_strerror(&ze));
        zip_error_fini(&ze);
        return Tr::tr("%1 is no workbook (%2)").arg(QDir::toNativeSeparators(path), reason);
    }
    const zip_int64_t n = zip_get_num_entries(zip, 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        zip_stat_t st;
        // Entries without a known size, or larger than 1 GiB (1 << 30 bytes), are refused before
        // any buffer is allocated.
        if (zip_stat_index(zip, zip_uint64_t(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE) ||
            st.size > (zip_uint64_t(1) << 30)) {
            zip_close(zip);
            return Tr::tr("%1: an entry cannot be read").arg(QDir::toNativeSeparators(path));
        }
        QByteArray bytes(qsizetype(st.size), Qt::Uninitialized);
        zip_file_t* f = zip_fopen_index(zip, zip_uint64_t(i), 0);
        const zip_int64_t got = f ? zip_fread(f, bytes.data(), st.size) : -1;
        if (f)
            zip_fclose(f);
        if (got != zip_int64_t(st.size)) {
            zip_close(zip);
            return Tr::tr("%1: the entry %2 cannot be read")
                .arg(QDir::toNativeSeparators(path), QString::fromUtf8(st.name));
        }
        d->Parts.push_back({st.name, bytes});
    }
    // The archive was opened read-only and is fully copied, so it is closed without writing.
    zip_discard(zip);

    // The package relationships name the workbook part by the officeDocument type.
    const std::string book = d->target("", "", "/officeDocument");
    d->BookPart = book;
    pugi::xml_document* bookDoc = book.empty() ? nullptr : d->doc(book);
    pugi::xml_node sheets = bookDoc ? child(bookDoc->document_element(), "sheets") : pugi::xml_node();
    pugi::xml_node first = child(sheets, "sheet");
    const std::string sheetId = first ? attrLocal(first, "id").value() : "";
    d->SheetName = QString::fromUtf8(first.attribute("name").value());
    d->SheetPart = sheetId.empty() ? std::string() : d->target(book, sheetId);
    pugi::xml_document* sheet = d->SheetPart.empty() ? nullptr : d->doc(d->SheetPart);
    if (!sheet)
        return Tr::tr("%1 has no first sheet").arg(QDir::toNativeSeparators(path));
    d->SheetData = child(sheet->document_element(), "sheetData");
    if (!d->SheetData)
        return Tr::tr("%1: the first sheet has no cells").arg(QDir::toNativeSeparators(path));

    // Rows and cells must be in order with references inside the sheet; missing references
    // follow the one before, as readers take them.
    int lastRow = 0;
    for (pugi::xml_node r = child(d->SheetData, "row"); r; r = r.next_sibling()) {
        if (r.type() != pugi::node_element || !isNamed(r, "row"))
            continue;
        // A row without "r" follows the previous row. Equal or falling numbers are rejected, which
        // keeps rowNode's ordered scan valid.
        const int row = r.attribute("r") ? r.attribute("r").as_int() : lastRow + 1;
        if (row <= lastRow || row > MaxRow)
            return Tr::tr("%1: the rows of the first sheet are out of order or beyond row %2")
                .arg(QDir::toNativeSeparators(path))
                .arg(MaxRow);
        // The number read or derived is written into the row, so every row carries "r" from here
        // on.
        if (!r.attribute("r"))
            r.append_attribute("r") = row;
        lastRow = row;
        int lastColumn = 0;
        for (pugi::xml_node c = child(r, "c"); c; c = c.next_sibling()) {
            if (c.type() != pugi::node_element || !isNamed(c, "c"))
                continue;
            // A cell without "r" is taken to be one column after the previous cell. Row 3 cells
            // with no references become A3, B3, C3.
            CellRef ref{row, lastColumn + 1};
            if (c.attribute("r")) {
                ref = parseRef(QString::fromUtf8(c.attribute("r").value()));
                if (ref.Row != row || ref.Column == 0)
                    return Tr::tr("%1: the cell reference %2 is not in its row or beyond XFD%3")
                        .arg(QDir::toNativeSeparators(path), QString::fromUtf8(c.attribute("r").value()))
                        .arg(MaxRow);
            } else {
                c.append_attribute("r") = refText(ref.Row, ref.Column).toUtf8().constData();
            }
            // Columns must strictly rise within a row, which keeps cellNode's scan valid.
            if (ref.Column <= lastColumn || ref.Column > MaxColumn)
                return Tr::tr("%1: the cells of row %2 are out of order")
                    .arg(QDir::toNativeSeparators(path))
                    .arg(row);
            lastColumn = ref.Column;
        }
    }

    const std::string shared = d->target(book, "", "/sharedStrings");
    if (pugi::xml_document* sst = shared.empty() ? nullptr : d->doc(shared))
        for (pugi::xml_node si = child(sst->document_element(), "si"); si; si = si.next_sibling())
            if (si.type() == pugi::node_element && isNamed(si, "si"))
                d->Shared.push_back(Impl::runText(si));
    // The styles part may be absent; writeDateTime then writes only the number.
    d->StylesPart = d->target(book, "", "/styles");
    return {};
}

std::vector<XlsxTemplate::CellRef> XlsxTemplate::cells() const
{
    std::vector<CellRef> out;
    for (pugi::xml_node r = child(d->SheetData, "row"); r; r = r.next_sibling()) {
        if (r.type() != pugi::node_element || !isNamed(r, "row"))
            continue;
        for (pugi::xml_node c = child(r, "c"); c; c = c.next_sibling())
            if (c.type() == pugi::node_element && isNamed(c, "c") && c.first_child())
                out.push_back(parseRef(QString::fromUtf8(c.attribute("r").value())));
    }
    return out;
}

bool XlsxTemplate::isText(int row, int column) const
{
    const pugi::xml_node c = d->cellNode(row, column, false);
    const std::string t = c.attribute("t").value();
    // The type is read before the null check. A missing cell has no attributes, so t is empty and
    // the result is false.
    return c && (t == "s" || t == "inlineStr" || t == "str");
}

QString XlsxTemplate::text(int row, int column) const
{
    const pugi::xml_node c = d->cellNode(row, column, false);
    const std::string t = c.attribute("t").value();
    if (t == "s") {
        const int k = child(c, "v").text().as_int(-1);
        // An index that is missing, negative or past the table gives an empty string.
        return k >= 0 && std::size_t(k) < d->Shared.size() ? d->Shared[std::size_t(k)] : QString();
    }
    if (t == "inlineStr")
        return Impl::runText(child(c, "is"));
    if (t == "str")
        return QString::fromUtf8(child(c, "v").text().get());
    return {};
}

double XlsxTemplate::number(int row, int column) const
{
    const pugi::xml_node c = d->cellNode(row, column, false);
    const std::string t = c.attribute("t").value();
    // Cells typed as text, boolean or error give 0. A missing cell also gives 0, because the text
    // of a null node is empty.
    return (t.empty() || t == "n") ? child(c, "v").text().as_double() : 0.0;
}

void XlsxTemplate::writeText(int row, int column, const QString& value)
{
    pugi::xml_node c = d->cellNode(row, column, true);
    d->clearValue(c);
    // An inline string keeps the shared string table untouched, so its indices and counts stay
    // valid.
    c.append_attribute("t") = "inlineStr";
    pugi::xml_node is = c.append_child(sameNamespace(c, "is").c_str());
    pugi::xml_node t = is.append_child(sameNamespace(c, "t").c_str());
    // Keeps leading and trailing spaces of the value.
    t.append_attribute("xml:space") = "preserve";
    t.text() = value.toUtf8().constData();
}

void XlsxTemplate::writeNumber(int row, int column, double value)
{
    pugi::xml_node c = d->cellNode(row, column, true);
    d->clearValue(c);
    // 17 significant digits let every double read back exactly.
    c.append_child(sameNamespace(c, "v").c_str()).text() =
        QString::number(value, 'g', 17).toUtf8().constData();
}

namespace {

bool isDateFormat(int id, const pugi::xml_node& numFmts)
{
    // Built-in format ids in these two ranges count as dates without a numFmts entry.
    if ((id >= 14 && id <= 22) || (id >= 45 && id <= 47))
        return true;
    for (pugi::xml_node f = child(numFmts, "numFmt"); f; f = f.next_sibling()) {
        if (f.type() != pugi::node_element || f.attribute("numFmtId").as_int(-1) != id)
            continue;
        // Date codes outside quotes and brackets.
        bool quoted = false;
        int bracket = 0;
        for (const char* p = f.attribute("formatCode").value(); *p; ++p) {
            // A quote toggles literal text, and brackets hold colors or conditions. Only y or d
            // outside both counts as a date. For example, "dd/mm/yyyy" is a date, while
            // "[Red]0.00" and "\"days\" 0" are not.
            if (*p == '"')
                quoted = !quoted;
            else if (!quoted && *p == '[')
                ++bracket;
            else if (!quoted && *p == ']')
                bracket = bracket > 0 ? bracket - 1 : 0;
            else if (!quoted && bracket == 0 && std::strchr("yYdD", *p))
                return true;
        }
    }
    return false;
}

}  // namespace

void XlsxTemplate::writeDateTime(int row, int column, const QDateTime& value)
{
    // The value is always written first, even if the styles part is missing and the style stays as
    // it was.
    writeNumber(row, column, OleDate::fromDateTime(value));
    pugi::xml_document* styles = d->StylesPart.empty() ? nullptr : d->doc(d->StylesPart);
    if (!styles)
        return;
    pugi::xml_node root = styles->document_element();
    pugi::xml_node numFmts = child(root, "numFmts");
    pugi::xml_node xfs = child(root, "cellXfs");
    if (!xfs)
        return;
    std::vector<pugi::xml_node> list;
    for (pugi::xml_node xf = child(xfs, "xf"); xf; xf = next(xf, "xf"))
        list.push_back(xf);
    pugi::xml_node c = d->cellNode(row, column, true);
    int own = c.attribute("s").as_int(0);
    // A missing or out-of-range style index is treated as style 0.
    own = own >= 0 && std::size_t(own) < list.size() ? own : 0;
    // A style that already shows dates is kept as it is.
    if (!list.empty() && isDateFormat(list[std::size_t(own)].attribute("numFmtId").as_int(0), numFmts))
        return;
    // The cell keeps its font, fill, border and alignment: a copy of its style shows dates.
    int chosen = -1;
    // Each original style is copied at most once. Later date writes to cells of the same style
    // reuse the copy.
    if (auto it = d->DateStyles.find(own); it != d->DateStyles.end())
        chosen = it->second;
    if (chosen < 0) {
        pugi::xml_node xf = list.empty() ? xfs.append_child(sameNamespace(xfs, "xf").c_str())
                                         : xfs.insert_copy_after(list[std::size_t(own)], list.back());
        for (const char* name : {"numFmtId", "applyNumberFormat", "quotePrefix"})
            xf.remove_attribute(name);
        // 22 lies in the range isDateFormat accepts, so a repeated write to this cell returns
        // early.
        xf.prepend_attribute("numFmtId") = 22;
        xf.append_attribute("applyNumberFormat") = 1;
        chosen = int(list.size());
        d->DateStyles[own] = chosen;
        if (pugi::xml_attribute count = xfs.attribute("count"))
            count = chosen + 1;
    }
    if (pugi::xml_attribute s = c.attribute("s"))
        s = chosen;
    else
        c.append_attribute("s") = chosen;
}

QString XlsxTemplate::insertRowsBelow(int row, int count)
{
    // A count of zero or less changes nothing and is no error.
    if (count <= 0)
        return {};
    int last = 0;
    for (pugi::xml_node r = child(d->SheetData, "row"); r; r = next(r, "row"))
        last = std::max(last, rowOf(r));
    // Both the sheet's last row and the insertion point must stay within the limit after moving.
    // With a last row of 100, row 10 and count 5, the check is 105 against MaxRow.
    if (std::max(last, row) + count > MaxRow)
        return Tr::tr("Inserting %1 rows below row %2 would pass the sheet's last row %3")
            .arg(count)
            .arg(row)
            .arg(MaxRow);
    XlsxSheetRows rows = d->rows();
    // Cells, formulas and row-bound ranges move first. Tables, the filter name and drawings then
    // follow the same shift.
    if (rows.insertBelow(row, count))
        d->formulasChanged();
    for (const pugi::xml_node& table : d->tables())
        rows.shiftTable(table, row, count);
    d->filterNameFollows();
    // Drawing anchors count rows from 0.
    pugi::xml_node sheet = d->SheetData.parent();
    if (pugi::xml_node drawing = child(sheet, "drawing")) {
        const std::string part = d->target(d->SheetPart, attrLocal(drawing, "id").value());
        if (pugi::xml_document* doc = part.empty() ? nullptr : d->doc(part)) {
            for (pugi::xml_node anchor = doc->document_element().first_child(); anchor;
                 anchor = anchor.next_sibling()) {
                for (const char* end : {"from", "to"}) {
                    pugi::xml_node r = child(child(anchor, end), "row");
                    // Anchors count from 0, so the value 5 is sheet row 6, the first row below row
                    // 5. That is why comparing with row directly picks exactly the anchors below
                    // it.
                    if (r && r.text().as_int() >= row)
                        r.text() = r.text().as_int() + count;
                }
            }
        }
    }
    return {};
}

void XlsxTemplate::copyRow(int source, int target)
{
    XlsxSheetRows rows = d->rows();
    // The tables and the filter name grow only after the row has been copied.
    if (rows.copyRow(source, target))
        d->formulasChanged();
    for (const pugi::xml_node& table : d->tables())
        XlsxSheetRows::growTable(table, source, target);
    d->filterNameFollows();
}

QString XlsxTemplate::addPicture(int row, int column, const QByteArray& png, double xOffset,
                                 double yOffset, double scale)
{
    QBuffer buffer;
    buffer.setData(png);
    QImageReader reader(&buffer, "png");
    // Reads only the header for the size, so a buffer that is not a PNG fails here before any part
    // is added.
    const QSize size = reader.size();
    if (!size.isValid())
        return Tr::tr("The picture is no PNG");

    // The first unused number in the pattern names the new part, such as image3.png when image1
    // and image2 exist.
    auto freeName = [this](const QString& pattern) {
        for (int k = 1;; ++k) {
            const std::string name = pattern.arg(k).toStdString();
            if (!d->part(name))
                return name;
        }
    };
    const std::string media = freeName(QStringLiteral("xl/media/image%1.png"));
    // The picture's bytes are stored unparsed and written as they are.
    d->Parts.push_back({media, png});

    pugi::xml_document* sheet = d->doc(d->SheetPart);
    pugi::xml_node root = sheet->document_element();
    pugi::xml_node drawingRef = child(root, "drawing");
    // A sheet that already has a drawing gets the picture added to that drawing.
    std::string drawing = drawingRef ? d->target(d->SheetPart, attrLocal(drawingRef, "id").value()) : "";
    pugi::xml_document* types = d->doc("[Content_Types].xml");
    if (!types)
        return Tr::tr("The workbook has no content types");

    // Creates the relationship part if the owner has none. The new relationship gets the lowest
    // rIdk not yet used in it.
    auto addRelationship = [this](const std::string& owner, const char* type, const std::string& target) {
        const std::string relsName = relsOf(owner);
        pugi::xml_document* rels = d->doc(relsName);
        if (!rels)
            rels = d->newDoc(relsName, "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                                       "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"/>");
        pugi::xml_node root = rels->document_element();
        std::string id;
        for (int k = 1; id.empty(); ++k) {
            const std::string candidate = "rId" + std::to_string(k);
            bool taken = false;
            for (pugi::xml_node r = root.first_child(); r; r = r.next_sibling())
                taken = taken || candidate == r.attribute("Id").value();
            if (!taken)
                id = candidate;
        }
        pugi::xml_node r = root.append_child("Relationship");
        r.append_attribute("Id") = id.c_str();
        r.append_attribute("Type") = type;
        r.append_attribute("Target") = target.c_str();
        return id;
    };
    auto relative = [](const std::string& from, const std::string& to) {
        // Both under xl/: from xl/worksheets/ to xl/drawings/x is ../drawings/x.
        std::string base = folderOf(from);
        std::string up;
        // Climbs from the folder of from until it is a prefix of to, adding "../" for each step.
        // From "xl/worksheets/sheet1.xml" to "xl/drawings/drawing1.xml", "xl/worksheets/" fails,
        // "xl/" fits, and the result is "../drawings/drawing1.xml".
        while (!base.empty() && to.rfind(base, 0) != 0) {
            base = folderOf(base.substr(0, base.size() - 1));
            up += "../";
        }
        return up + to.substr(base.size());
    };

    // A drawing that cannot be found or parsed is replaced by a new drawing part.
    if (drawing.empty() || !d->doc(drawing)) {
        drawing = freeName(QStringLiteral("xl/drawings/drawing%1.xml"));
        d->newDoc(drawing, "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                           "<xdr:wsDr xmlns:xdr=\"http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing\" "
                           "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\"/>");
        const std::string id = addRelationship(
            d->SheetPart, "http://schemas.openxmlformats.org/officeDocument/2006/relationships/drawing",
            relative(d->SheetPart, drawing));
        // The drawing element goes before the elements the schema puts after it.
        pugi::xml_node before;
        for (pugi::xml_node n = root.first_child(); n && !before; n = n.next_sibling())
            for (const char* later : {"legacyDrawing", "legacyDrawingHF", "drawingHF", "picture", "oleObjects",
                                      "controls", "webPublishItems", "tableParts", "extLst"})
                if (n.type() == pugi::node_element && isNamed(n, later))
                    before = n;
        const std::string name = sameNamespace(d->SheetData, "drawing");
        pugi::xml_node node = before ? root.insert_child_before(name.c_str(), before) : root.append_child(name.c_str());
        // The new element's "r:id" needs the r prefix declared on the worksheet root.
        if (!root.attribute("xmlns:r"))
            root.append_attribute("xmlns:r") =
                "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
        node.append_attribute("r:id") = id.c_str();
        // A new part needs its own content type, or readers will not load it.
        pugi::xml_node o = types->document_element().append_child("Override");
        o.append_attribute("PartName") = ("/" + drawing).c_str();
        o.append_attribute("ContentType") = "application/vnd.openxmlformats-officedocument.drawing+xml";
    }
    bool hasPng = false;
    for (pugi::xml_node n = types->document_element().first_child(); n; n = n.next_sibling())
        hasPng = hasPng || (isNamed(n, "Default") && QString::fromUtf8(n.attribute("Extension").value())
                                                             .compare(QStringLiteral("png"), Qt::CaseInsensitive) == 0);
    // Without a Default for the png extension, the image part would have no content type.
    if (!hasPng) {
        pugi::xml_node def = types->document_element().prepend_child("Default");
        def.append_attribute("Extension") = "png";
        def.append_attribute("ContentType") = "image/png";
    }
    const std::string imageId = addRelationship(
        drawing, "http://schemas.openxmlformats.org/officeDocument/2006/relationships/image",
        relative(drawing, media));

    pugi::xml_document* dr = d->doc(drawing);
    pugi::xml_node wsDr = dr->document_element();
    if (!wsDr.attribute("xmlns:a"))
        wsDr.append_attribute("xmlns:a") = "http://schemas.openxmlformats.org/drawingml/2006/main";
    if (!wsDr.attribute("xmlns:r"))
        wsDr.append_attribute("xmlns:r") = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
    int nextId = 1;
    // cNvPr ids must be unique within the drawing, so the new picture takes one more than the
    // largest id present.
    for (const pugi::xpath_node& n : dr->select_nodes("//*[local-name()='cNvPr']"))
        nextId = std::max(nextId, n.node().attribute("id").as_int() + 1);
    constexpr double kEmuPerPixel = 9525.0;
    // Pixels become EMUs at 9525 per pixel. A width of 100 pixels at scale 1.5 gives 100 × 1.5 ×
    // 9525 = 1428750.
    const long long cx = std::llround(size.width() * scale * kEmuPerPixel);
    const long long cy = std::llround(size.height() * scale * kEmuPerPixel);
    // p is put before each new drawing element's name, so new elements are named through the same
    // sameNamespace call for the drawing root.
    const std::string p = sameNamespace(wsDr, "");
    pugi::xml_node anchor = wsDr.append_child((p + "oneCellAnchor").c_str());
    pugi::xml_node from = anchor.append_child((p + "from").c_str());
    // Anchors count columns and rows from 0, while the arguments count from 1.
    from.append_child((p + "col").c_str()).text() = column - 1;
    from.append_child((p + "colOff").c_str()).text() = std::llround(xOffset * kEmuPerPixel);
    from.append_child((p + "row").c_str()).text() = row - 1;
    from.append_child((p + "rowOff").c_str()).text() = std::llround(yOffset * kEmuPerPixel);
    pugi::xml_node ext = anchor.append_child((p + "ext").c_str());
    ext.append_attribute("cx") = cx;
    ext.append_attribute("cy") = cy;
    pugi::xml_node pic = anchor.append_child((p + "pic").c_str());
    pugi::xml_node nv = pic.append_child((p + "nvPicPr").c_str());
    pugi::xml_node cNvPr = nv.append_child((p + "cNvPr").c_str());
    cNvPr.append_attribute("id") = nextId;
    cNvPr.append_attribute("name") = ("Picture " + std::to_string(nextId)).c_str();
    nv.append_child((p + "cNvPicPr").c_str()).append_child("a:picLocks").append_attribute("noChangeAspect") = 1;
    pugi::xml_node fill = pic.append_child((p + "blipFill").c_str());
    fill.append_child("a:blip").append_attribute("r:embed") = imageId.c_str();
    fill.append_child("a:stretch").append_child("a:fillRect");
    pugi::xml_node sp = pic.append_child((p + "spPr").c_str());
    pugi::xml_node xfrm = sp.append_child("a:xfrm");
    pugi::xml_node off = xfrm.append_child("a:off");
    off.append_attribute("x") = 0;
    off.append_attribute("y") = 0;
    pugi::xml_node e = xfrm.append_child("a:ext");
    e.append_attribute("cx") = cx;
    e.append_attribute("cy") = cy;
    sp.append_child("a:prstGeom").append_attribute("prst") = "rect";
    anchor.append_child((p + "clientData").c_str());
    return {};
}

QString XlsxTemplate::save(const QString& path)
{
    const QFileInfo info(path);
    // A hidden temporary file in the target's folder, so that the finished archive can be moved
    // into place with rename.
    QTemporaryFile temp(info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".XXXXXX"));
    if (!temp.open())
        return Tr::tr("%1 cannot be written: %2").arg(QDir::toNativeSeparators(path), temp.errorString());
    // Only the name is needed. libzip writes the file itself, and QTemporaryFile still removes it
    // on any early return.
    temp.close();
    const QByteArray tempName = QFile::encodeName(temp.fileName());

    std::vector<std::string> texts;  // alive until the archive is closed
    // Reserving for every part means texts never reallocates, so the data pointers handed to
    // earlier buffer sources stay valid until zip_close reads them.
    texts.reserve(d->Parts.size());
    int error = 0;
    zip_t* zip = zip_open(tempName.constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!zip)
        return Tr::tr("%1 cannot be written").arg(QDir::toNativeSeparators(path));
    QString failure;
    for (const Part& part : d->Parts) {
        const char* data = part.Bytes.constData();
        std::size_t size = std::size_t(part.Bytes.size());
        auto it = d->Docs.find(part.Name);
        if (it != d->Docs.end()) {
            StringWriter out;
            // Raw formatting writes the parsed document without added indentation.
            it->second->save(out, "", pugi::format_raw, pugi::encoding_utf8);
            texts.push_back(std::move(out.Out));
            data = texts.back().data();
            size = texts.back().size();
        }
        zip_source_t* source = zip_source_buffer(zip, data, size, 0);
        // Parts are added in the order of Parts. The overwrite flag replaces an entry of the same
        // name instead of failing.
        if (!source || zip_file_add(zip, part.Name.c_str(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
            if (source)
                zip_source_free(source);
            failure = QString::fromUtf8(zip_strerror(zip));
            break;
        }
    }
    if (!failure.isEmpty()) {
        zip_discard(zip);
        return Tr::tr("%1 cannot be written: %2").arg(QDir::toNativeSeparators(path), failure);
    }
    // The archive is written at close. A failure is read from the archive before it is discarded.
    if (zip_close(zip) != 0) {
        failure = QString::fromUtf8(zip_strerror(zip));
        zip_discard(zip);
        return Tr::tr("%1 cannot be written: %2").arg(QDir::toNativeSeparators(path), failure);
    }
    if (std::rename(tempName.constData(), QFile::encodeName(path).constData()) != 0)
        return Tr::tr("%1 cannot be written: %2")
            .arg(QDir::toNativeSeparators(path), QString::fromLocal8Bit(std::strerror(errno)));
    // The temporary name no longer exists after the rename, so the destructor must not try to
    // remove it.
    temp.setAutoRemove(false);
    // The temporary file was private to its owner; the report is an ordinary file.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                    QFileDevice::ReadOther);
    return {};
}
