#include "app/SetxFile.h"

#include "app/TestDataFileIO.h"
#include "model/TLineSeriesEXT.h"
#include "model/TextUtils.h"

#include <QFile>
#include <QFileInfo>

#include <pugixml.hpp>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

using TestDataFiles::LoadResult;
using TestDataFiles::SeriesExtras;

namespace SetxFile {

namespace {

constexpr double kTick = 0.02;  // nominal sampling tick of a point's TimeInterpolated

const char* const kDateTimeFormat = "dd.MM.yyyy hh:mm:ss";
const char* const kDateFormat = "dd.MM.yyyy";

// ---- writing ------------------------------------------------------------------------------

// Collects the document's text (the series without their points: small).
class StringWriter : public pugi::xml_writer {
public:
    void write(const void* data, size_t size) override
    {
        text.append(static_cast<const char*>(data), size);
    }
    std::string text;
};

// The processing instruction that stands for the points of a curve in the document.
const char* const kPointsPlaceholder = "utm-points";

// Fixed-point text of a double in the fewest digits that read back exactly.
void setNumber(pugi::xml_attribute attr, double value)
{
    char buf[400];
    const auto res = std::to_chars(buf, buf + sizeof buf - 1, value, std::chars_format::fixed);
    *res.ptr = '\0';
    attr.set_value(buf);
}

void setInteger(pugi::xml_attribute attr, long long value)
{
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf - 1, value);
    *res.ptr = '\0';
    attr.set_value(buf);
}

void setText(pugi::xml_attribute attr, const QString& text)
{
    attr.set_value(text.toUtf8().constData());
}

void addNumber(pugi::xml_node node, const char* name, double value)
{
    setNumber(node.append_attribute(name), value);
}

void addInteger(pugi::xml_node node, const char* name, long long value)
{
    setInteger(node.append_attribute(name), value);
}

void addText(pugi::xml_node node, const char* name, const QString& text)
{
    setText(node.append_attribute(name), text);
}

QString startTimeText(const QDateTime& start)
{
    if (!start.isValid())
        return {};
    if (start.time() == QTime(0, 0))
        return start.toString(QLatin1String(kDateFormat));
    return start.toString(QLatin1String(kDateTimeFormat));
}

// An XML element name: a letter or "_" first, then letters, digits, ".", "-" or "_".
bool isElementName(const QString& name)
{
    if (name.isEmpty())
        return false;
    const QChar first = name.front();
    if (!first.isLetter() && first != QLatin1Char('_'))
        return false;
    for (const QChar c : name) {
        if (!c.isLetterOrNumber() && c != QLatin1Char('_') && c != QLatin1Char('-') &&
            c != QLatin1Char('.') && !c.isMark())
            return false;
    }
    return true;
}

void writeSeries(pugi::xml_node project, const TLineSeriesEXT& curve, const SeriesExtras& extras,
                 std::size_t curveIndex)
{
    pugi::xml_node series = project.append_child("Series");
    addText(series, "name", curve.SeriesName());
    addInteger(series, "count", curve.PointsCount());
    addInteger(series, "color", TestDataFiles::ColorToNumber(curve.Color()));
    addInteger(series, "pen", curve.Penwidth());
    addInteger(series, "style", extras.PenStyle.value_or(0));

    const TInfoCenter* info = curve.InfoCenter();
    // Sizes as stored (mm, mm²), so that the file holds the same values in every unit mode.
    const TSample* sample = info->Sample();
    const TSampleInfos sizes = sample->SampleInfos();
    pugi::xml_node sampleNode = series.append_child("Sample");
    addNumber(sampleNode, "width", sizes.Width);
    addNumber(sampleNode, "thickness", sizes.Thickness);
    addNumber(sampleNode, "length", sizes.Length);
    addNumber(sampleNode, "dia", sizes.Diameter);
    addNumber(sampleNode, "cs", sizes.Cross_Section);
    addText(sampleNode, "material", sample->Material());
    addInteger(sampleNode, "type", sample->SampleType());

    const TZTestingSettings* settings = info->TestingSettings();
    pugi::xml_node params = series.append_child("testingParameters");
    addNumber(params, "speed", settings->Speed());
    addNumber(params, "flim", settings->Flimit());
    addNumber(params, "plim", settings->PosLimit());
    addNumber(params, "f0", settings->PreLoad());
    addNumber(params, "df", settings->Delta());
    addText(params, "method", settings->Method());
    addText(params, "notes", settings->Notes());
    addText(params, "startTime", startTimeText(settings->StartTime()));
    addText(params, "tester", settings->Tester());
    addText(params, "partNo", settings->PartNo());
    addText(params, "orderNo", settings->OrderNo());
    addText(params, "customer", settings->Customer());
    addNumber(params, "cyles", settings->Cycles());
    addNumber(params, "hardness", settings->Hardness());

    addText(series.append_child("TensileTesterInfo"), "firmware", info->Machine()->Firmware());

    pugi::xml_node emod = series.append_child("Emod");
    addInteger(emod, "x1", extras.EmodX1.value_or(0));
    addInteger(emod, "x2", extras.EmodX2.value_or(0));

    pugi::xml_node markers = series.append_child("DMarkers");
    for (const auto& [name, marker] : curve.PosMarkerDict()) {
        pugi::xml_node m = markers.append_child(name.toUtf8().constData());
        addText(m, "Units", marker->Units);
        addInteger(m, "id", marker->Point.id);
    }

    // The points are too many for the document: a placeholder marks where they go, and they
    // are written straight to the file there (writePointElements).
    pugi::xml_node points = series.append_child("Points");
    if (curve.PointsCount() > 0) {
        pugi::xml_node placeholder = points.append_child(pugi::node_pi);
        placeholder.set_name(kPointsPlaceholder);
        placeholder.set_value(std::to_string(curveIndex).c_str());
    }
}

// One "Point" element per point, each on its own line after indent, written as the document
// would write them: <Point Index="0" Force="..." Pos.="..." Extns.="..." Time="..." Cycle="..." />
void writePointElements(TestDataFiles::BufferedOut& out, const TLineSeriesEXT& curve,
                        std::string_view indent)
{
    char line[2048];
    int index = 0;
    for (const TTestPoint& p : curve.TestPoints()) {
        char* at = line;
        const auto put = [&at](std::string_view text) {
            std::memcpy(at, text.data(), text.size());
            at += text.size();
        };
        // Fixed notation of a double takes at most about 330 characters.
        const auto number = [&at, &line](double value) {
            at = std::to_chars(at, line + sizeof line, value, std::chars_format::fixed).ptr;
        };
        put(indent);
        put("<Point Index=\"");
        at = std::to_chars(at, line + sizeof line, index++).ptr;
        put("\" Force=\"");
        number(p.Force);
        put("\" Pos.=\"");
        number(p.Position);
        put("\" Extns.=\"");
        number(p.Extens);
        put("\" Time=\"");
        number(p.Time);
        put("\" Cycle=\"");
        number(p.Cycle);
        put("\" />\n");
        out.writeBytes(line, std::size_t(at - line));
    }
}

// ---- reading ------------------------------------------------------------------------------

std::optional<long long> integerFrom(const char* text)
{
    while (*text == ' ' || *text == '\t' || *text == '\n' || *text == '\r')
        ++text;
    const char* end = text + std::strlen(text);
    while (end > text && (end[-1] == ' ' || end[-1] == '\t' || end[-1] == '\n' || end[-1] == '\r'))
        --end;
    if (text != end && *text == '+')
        ++text;
    long long value = 0;
    const auto res = std::from_chars(text, end, value);
    if (res.ec != std::errc() || res.ptr != end || text == end)
        return std::nullopt;
    return value;
}

std::optional<int> intFrom(const char* text)
{
    const auto value = integerFrom(text);
    if (!value || *value < std::numeric_limits<int>::min() ||
        *value > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(*value);
}

QString textOf(pugi::xml_attribute attr)
{
    return QString::fromUtf8(attr.value());
}

void readSample(pugi::xml_node node, TSample& sample)
{
    TSampleInfos sizes = sample.SampleInfos();
    if (auto a = node.attribute("width"))
        sizes.Width = NumberFromText(a.value());
    if (auto a = node.attribute("thickness"))
        sizes.Thickness = NumberFromText(a.value());
    if (auto a = node.attribute("length"))
        sizes.Length = NumberFromText(a.value());
    if (auto a = node.attribute("dia"))
        sizes.Diameter = NumberFromText(a.value());
    if (auto a = node.attribute("cs"))
        sizes.Cross_Section = NumberFromText(a.value());
    sample.setSampleInfos(sizes);
    if (auto a = node.attribute("material"))
        sample.setMaterial(textOf(a));  // whole: the block would cut it to 128 characters
    if (auto a = node.attribute("type")) {
        if (const auto type = intFrom(a.value()))
            sample.setSampleType(*type);
    }
}

void readSettings(pugi::xml_node node, TLineSeriesEXT& curve)
{
    TZTestingSettings& s = *curve.InfoCenter()->TestingSettings();
    if (auto a = node.attribute("speed"))
        s.setSpeed(NumberFromText(a.value()));
    if (auto a = node.attribute("flim"))
        s.setFlimit(NumberFromText(a.value()));
    if (auto a = node.attribute("plim"))
        s.setPosLimit(NumberFromText(a.value()));
    if (auto a = node.attribute("f0"))
        s.setPreLoad(NumberFromText(a.value()));
    if (auto a = node.attribute("df"))
        s.setDelta(NumberFromText(a.value()));
    if (auto a = node.attribute("method"))
        s.setMethod(textOf(a));
    if (auto a = node.attribute("notes"))
        s.setNotes(textOf(a));
    if (auto a = node.attribute("startTime")) {
        const QString text = textOf(a).trimmed();
        QDateTime start = QDateTime::fromString(text, QStringLiteral("d.M.yyyy H:mm:ss"));
        if (!start.isValid()) {
            const QDate date = QDate::fromString(text, QStringLiteral("d.M.yyyy"));
            if (date.isValid())
                start = QDateTime(date, QTime(0, 0));
        }
        if (start.isValid())
            s.setStartTime(start);
        else
            curve.setCreationDate(textOf(a));  // kept as text when it is no date
    }
    if (auto a = node.attribute("tester"))
        s.setTester(textOf(a));
    if (auto a = node.attribute("partNo"))
        s.setPartNo(textOf(a));
    if (auto a = node.attribute("orderNo"))
        s.setOrderNo(textOf(a));
    if (auto a = node.attribute("customer"))
        s.setCustomer(textOf(a));
    if (auto a = node.attribute("cyles"))
        s.setCycles(NumberFromText(a.value()));
    if (auto a = node.attribute("hardness"))
        s.setHardness(NumberFromText(a.value()));
}

// The number in [text, end): plain numbers exactly, otherwise by the tolerant reader.
double numberFromSpan(const char* text, const char* end)
{
    while (text != end && (*text == ' ' || *text == '\t' || *text == '\n' || *text == '\r'))
        ++text;
    while (end > text && (end[-1] == ' ' || end[-1] == '\t' || end[-1] == '\n' || end[-1] == '\r'))
        --end;
    if (text == end)
        return 0.0;
    const char* start = *text == '+' ? text + 1 : text;
    double value = 0.0;
    const auto res = std::from_chars(start, end, value, std::chars_format::general);
    if (res.ec == std::errc() && res.ptr == end)
        return value;
    // A decimal comma, units or grouping: the tolerant reader.
    return TextToFloat(QString::fromUtf8(text, end - text));
}

// The values a point element stores; a missing one keeps the value of the point before.
struct StoredValues {
    double Force = 0.0;
    double Position = 0.0;
    double Extens = 0.0;
    double Time = 0.0;
    double Cycle = 0.0;
};

void setStoredValue(StoredValues& v, std::string_view name, double value)
{
    if (name == "Force")
        v.Force = value;
    else if (name == "Pos.")
        v.Position = value;
    else if (name == "Extns.")
        v.Extens = value;
    else if (name == "Time")
        v.Time = value;
    else if (name == "Cycle")
        v.Cycle = value;
}

void appendStored(TLineSeriesEXT& curve, const StoredValues& v, int i)
{
    TTestPoint p;
    p.Force = v.Force;
    p.Position = v.Position;
    p.Extens = v.Extens;
    p.Time = v.Time;
    p.Cycle = v.Cycle;
    p.TimeInterpolated = i * kTick;
    p.Freal = p.Force;
    p.Xreal = p.Position;
    curve.AddStoredPoint(p);
}

// ---- points read without the document ------------------------------------------------------
//
// A document node per point makes loading large files slow, so the points sections are read by
// a plain scanner first and blanked (spaces keep every byte offset) before the document is
// parsed. The scanner takes only the simple form the writer produces: self-closing "Point"
// elements separated by white space, attribute values without references, tabs or line breaks.
// Anything else (comments, text, other elements, "&...;") leaves the section to the document.
// A section is used only when the document really has that "Points" element at that byte;
// otherwise the whole file is read again through the document alone.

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

struct ScannedSection {
    std::size_t TagOffset = 0;  // the "<" of "<Points>"
    std::vector<StoredValues> Points;
};

// Reads the point elements from at (just after "<Points>") up to "</Points>". Answers the
// position after "</Points>", or nullptr when the section is not in the simple form.
const char* scanPointsSection(const char* at, const char* end, std::vector<StoredValues>& out,
                              const char*& closeTag)
{
    static constexpr std::string_view kOpen = "<Point";
    static constexpr std::string_view kClose = "</Points>";
    StoredValues v;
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
            if (at == end || *at != '=' || end - at < 2 || (at[1] != '"' && at[1] != '\''))
                return nullptr;
            const char quote = at[1];
            at += 2;
            const char* value = at;
            // The common case, a plain number up to the quote, read in one go; exactly what
            // numberFromSpan answers for it.
            if (at != end && *at != '+' && !isSpace(*at)) {
                double number = 0.0;
                const auto res = std::from_chars(at, end, number, std::chars_format::general);
                if (res.ec == std::errc() && res.ptr != end && *res.ptr == quote) {
                    setStoredValue(v, attrName, number);
                    at = res.ptr + 1;
                    continue;
                }
            }
            while (at != end && *at != quote) {
                const unsigned char c = static_cast<unsigned char>(*at);
                if (c < 0x20 || c == '&' || c == '<')
                    return nullptr;
                ++at;
            }
            if (at == end)
                return nullptr;
            setStoredValue(v, attrName, numberFromSpan(value, at));
            ++at;
        }
        out.push_back(v);
    }
}

// Finds the "<Points>" sections the scanner can read, skipping comments, processing
// instructions, CDATA and quoted attribute values, and blanks their content. Stops at a
// document type declaration or at anything left open: the document reads the rest.
std::vector<ScannedSection> scanAndBlankPoints(char* data, std::size_t size)
{
    std::vector<ScannedSection> sections;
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
            ScannedSection section;
            section.TagOffset = std::size_t(at - begin);
            section.Points.reserve(lastCount);
            const char* closeTag = nullptr;
            if (const char* after = scanPointsSection(content, end, section.Points, closeTag)) {
                std::memset(data + (content - begin), ' ', std::size_t(closeTag - content));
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

// The scanned points of the "Points" elements the document holds, by the element's name.
using ScannedPoints = std::unordered_map<const char*, const std::vector<StoredValues>*>;

void readPoints(pugi::xml_node points, TLineSeriesEXT& curve)
{
    int count = 0;
    for (pugi::xml_node node = points.first_child(); node; node = node.next_sibling())
        count += node.type() == pugi::node_element;
    curve.reservePoints(count);
    StoredValues v;
    int i = 0;
    for (pugi::xml_node node = points.first_child(); node; node = node.next_sibling()) {
        if (node.type() != pugi::node_element)
            continue;
        for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute())
            setStoredValue(v, a.name(), NumberFromText(a.value()));
        appendStored(curve, v, i++);
    }
}

void readScannedPoints(const std::vector<StoredValues>& points, TLineSeriesEXT& curve)
{
    curve.reservePoints(int(points.size()));
    int i = 0;
    for (const StoredValues& v : points)
        appendStored(curve, v, i++);
}

void readMarkers(pugi::xml_node markers, TLineSeriesEXT& curve)
{
    for (pugi::xml_node node = markers.first_child(); node; node = node.next_sibling()) {
        if (node.type() != pugi::node_element)
            continue;
        const auto id = intFrom(node.attribute("id").value());
        if (!id || *id < 0 || *id >= curve.PointsCount())
            continue;  // an index outside the curve names no point
        const QString name = QString::fromUtf8(node.name());
        std::unique_ptr<TPosMarker>& marker = curve.PosMarkerDict()[name];
        if (!marker)
            marker = TPosMarker::CreateEmptyMarker();
        marker->MarkerName = name;
        marker->Point = curve.getPoint(*id);
        marker->Val = marker->Point.Position;
        const pugi::xml_attribute units = node.attribute("Units");
        marker->Units = units ? textOf(units) : QStringLiteral("[mm]");
    }
}

std::unique_ptr<TLineSeriesEXT> readSeries(pugi::xml_node node, SeriesExtras& extras,
                                           bool& coloured, const ScannedPoints& scanned)
{
    coloured = false;
    auto curve = std::make_unique<TLineSeriesEXT>(nullptr, 0);
    if (auto a = node.attribute("name"))
        curve->setSeriesName(textOf(a));
    if (auto a = node.attribute("pen")) {
        if (const auto pen = intFrom(a.value()))
            curve->setPenwidth(*pen);
    }
    if (auto a = node.attribute("color")) {
        if (const auto number = integerFrom(a.value())) {
            if (const auto colour = TestDataFiles::ColorFromNumber(*number)) {
                curve->setColor(*colour);
                coloured = true;
            }
        }
    }
    if (auto a = node.attribute("style"))
        extras.PenStyle = intFrom(a.value());

    TInfoCenter* info = curve->InfoCenter();
    if (pugi::xml_node sample = node.child("Sample"))
        readSample(sample, *info->Sample());
    if (pugi::xml_node machine = node.child("TensileTesterInfo")) {
        if (auto a = machine.attribute("firmware"))
            info->Machine()->setFirmware(textOf(a));
    }
    if (pugi::xml_node params = node.child("testingParameters"))
        readSettings(params, *curve);

    // Without points the curve stays empty and unsaved, and its modulus indexes and markers,
    // which name points, are not read.
    if (pugi::xml_node points = node.child("Points")) {
        const auto found = scanned.find(points.name());
        if (found != scanned.end())
            readScannedPoints(*found->second, *curve);
        else
            readPoints(points, *curve);
        if (pugi::xml_node emod = node.child("Emod")) {
            if (auto a = emod.attribute("x1"))
                extras.EmodX1 = intFrom(a.value());
            if (auto a = emod.attribute("x2"))
                extras.EmodX2 = intFrom(a.value());
        }
        if (pugi::xml_node markers = node.child("DMarkers"))
            readMarkers(markers, *curve);
        curve->setSaved(true);
    }
    return curve;
}

// After a parse error: whether the last series in the partial tree was closed before the
// error, that is whether its end tag lies between its start and the error.
bool lastSeriesClosed(const QString& path, qint64 start, qint64 errorOffset)
{
    if (start < 0 || errorOffset <= start)
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(start))
        return false;
    // The error offset names the last byte read (the ">" of an end tag at the end of a cut
    // file), so the span runs up to and including it.
    const QByteArray span = file.read(errorOffset - start + 1);
    return span.contains("</Series>");
}

}  // namespace

QString NumberText(double value)
{
    char buf[400];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    return QString::fromLatin1(buf, res.ptr - buf);
}

double NumberFromText(const char* text)
{
    return numberFromSpan(text, text + std::strlen(text));
}

QString SaveAsXML(const QString& path, std::span<const TLineSeriesEXT* const> curves,
                  std::span<const SeriesExtras> extras)
{
    for (const TLineSeriesEXT* curve : curves) {
        if (!curve)
            continue;
        for (const auto& [name, marker] : curve->PosMarkerDict()) {
            if (!isElementName(name))
                return TestDataFiles::SaveFailedMessage(
                    path, QStringLiteral("the marker name \"%1\" of curve \"%2\" cannot be stored")
                              .arg(name, curve->SeriesName()));
        }
    }

    pugi::xml_document doc;
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "UTF-8";
    pugi::xml_node project = doc.append_child("file").append_child("Project");
    for (std::size_t i = 0; i < curves.size(); ++i) {
        if (curves[i])
            writeSeries(project, *curves[i], i < extras.size() ? extras[i] : SeriesExtras{}, i);
    }
    StringWriter skeleton;
    doc.save(skeleton, "  ", pugi::format_default, pugi::encoding_utf8);

    // Each placeholder line is replaced by the point elements, at its indentation. Attribute
    // values are escaped in the document, so "<?utm-points" cannot come from the user's text.
    const std::string& text = skeleton.text;
    const std::string marker = std::string("<?") + kPointsPlaceholder + ' ';
    return TestDataFiles::WriteThroughSaveFile(path, [&](TestDataFiles::BufferedOut& out) {
        std::size_t from = 0;
        for (std::size_t at = text.find(marker); at != std::string::npos;
             at = text.find(marker, from)) {
            const std::size_t lineStart = text.rfind('\n', at) + 1;  // npos + 1 = 0
            const std::size_t lineEnd = text.find('\n', at);
            const std::size_t afterLine = lineEnd == std::string::npos ? text.size() : lineEnd + 1;
            out.writeBytes(text.data() + from, lineStart - from);
            std::size_t curveIndex = 0;
            const char* number = text.data() + at + marker.size();
            std::from_chars(number, text.data() + text.size(), curveIndex);
            if (curveIndex < curves.size() && curves[curveIndex]) {
                writePointElements(out, *curves[curveIndex],
                                   std::string_view(text).substr(lineStart, at - lineStart));
            }
            from = afterLine;
        }
        out.writeBytes(text.data() + from, text.size() - from);
    });
}

namespace {

// The "Points" elements of the document, by their name in the parsed buffer.
std::unordered_set<const char*> pointsElements(const pugi::xml_document& doc)
{
    std::unordered_set<const char*> names;
    pugi::xml_node n = doc.first_child();
    while (n) {
        if (n.type() == pugi::node_element && std::strcmp(n.name(), "Points") == 0)
            names.insert(n.name());
        if (n.first_child()) {
            n = n.first_child();
        } else {
            while (n && !n.next_sibling())
                n = n.parent();
            if (n)
                n = n.next_sibling();
        }
    }
    return names;
}

LoadResult load(const QString& path, bool scanPoints)
{
    LoadResult result;
    QByteArray content;
    QString error;
    if (!TestDataFiles::ReadWholeFile(path, content, error)) {
        result.ErrorMessage = TestDataFiles::CorruptedMessage(path, error);
        return result;
    }
    result.FileSize = content.size();

    char* const data = content.data();
    std::vector<ScannedSection> sections;
    if (scanPoints)
        sections = scanAndBlankPoints(data, std::size_t(content.size()));

    pugi::xml_document doc;
    const pugi::xml_parse_result parsed =
        doc.load_buffer_inplace(data, std::size_t(content.size()));

    ScannedPoints scanned;
    if (!sections.empty()) {
        const std::unordered_set<const char*> elements = pointsElements(doc);
        for (const ScannedSection& section : sections) {
            const char* name = data + section.TagOffset + 1;
            if (!elements.contains(name))
                return load(path, false);  // the scanner and the document disagree
            scanned.emplace(name, &section.Points);
        }
    }
    const pugi::xml_node project = doc.child("file").child("Project");
    if (!project) {
        const QString detail =
            parsed ? QStringLiteral("it is not a .setx test data file")
                   : QStringLiteral("%1 at byte %2").arg(QString::fromLatin1(parsed.description()))
                         .arg(parsed.offset);
        result.Status = parsed ? LoadResult::Outcome::NotTestData : LoadResult::Outcome::Damaged;
        result.ErrorMessage = TestDataFiles::CorruptedMessage(path, detail);
        return result;
    }

    std::vector<pugi::xml_node> series;
    for (pugi::xml_node node = project.first_child(); node; node = node.next_sibling()) {
        if (node.type() == pugi::node_element)
            series.push_back(node);
    }
    result.StoredCurveCount = qint64(series.size());
    // A damaged document stops at the damage: the series still open there is incomplete.
    std::size_t whole = series.size();
    if (!parsed && !series.empty()) {
        // Parsed in place, so the element's name points into the file's bytes.
        const char* name = series.back().name();
        const qint64 start = name >= content.constData() &&
                                     name < content.constData() + content.size()
                                 ? qint64(name - content.constData()) - 1
                                 : -1;
        if (!lastSeriesClosed(path, start, parsed.offset))
            --whole;
    }

    for (std::size_t i = 0; i < whole; ++i) {
        SeriesExtras extras;
        bool coloured = false;
        result.Curves.push_back(readSeries(series[i], extras, coloured, scanned));
        result.Extras.push_back(extras);
        result.StoredColor.push_back(coloured);
    }
    if (!parsed) {
        result.Status = LoadResult::Outcome::Damaged;
        const QString where =
            whole < series.size()
                ? QStringLiteral("curve %1 is incomplete: ").arg(whole + 1)
                : QStringLiteral("after curve %1: ").arg(whole);
        result.ErrorMessage = TestDataFiles::CorruptedMessage(
            path, where + QStringLiteral("%1 at byte %2")
                              .arg(QString::fromLatin1(parsed.description()))
                              .arg(parsed.offset));
        return result;
    }
    result.Status = LoadResult::Outcome::Loaded;
    return result;
}

}  // namespace

LoadResult LoadFromXML(const QString& path)
{
    return load(path, true);
}

}  // namespace SetxFile
