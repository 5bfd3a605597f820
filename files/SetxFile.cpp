#include "files/SetxFile.h"

#include <QCoreApplication>

#include "files/SetxDocumentCheck.h"
#include "files/SetxPointsScanner.h"
#include "files/TestDataFileIO.h"
#include "model/TLineSeriesEXT.h"
#include "model/TextUtils.h"
#include "platform/StorableNumbers.h"

#include <QFile>
#include <QFileInfo>

#include <pugixml.hpp>

#include <charconv>
#include <cmath>
#include <cstring>
#include <new>
#include <algorithm>
#include <limits>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

using TestDataFiles::LoadResult;
using TestDataFiles::SeriesExtras;
using SetxFile::PointsScan::StoredValues;

namespace SetxFile {

namespace {

// The texts of this file, filed by lupdate under the context they are looked up in.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(SetxFile)
};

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

// Characters XML cannot hold even as references (the C0 controls other than tab, line feed
// and carriage return; U+FFFE and U+FFFF) become blanks, so that strict readers take the file.
QString xmlSafe(const QString& text)
{
    const auto unsafe = [](QChar c) {
        const char16_t u = c.unicode();
        return (u < 0x20 && u != 0x9 && u != 0xA && u != 0xD) || u == 0xFFFE || u == 0xFFFF;
    };
    if (std::none_of(text.begin(), text.end(), unsafe))
        return text;
    QString safe = text;
    std::replace_if(safe.begin(), safe.end(), unsafe, QLatin1Char(' '));
    return safe;
}

void setText(pugi::xml_attribute attr, const QString& text)
{
    attr.set_value(xmlSafe(text).toUtf8().constData());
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

// Whether every number the file would hold for the curve passes the check: the reader takes
// a value that does not as damage, so such a file could not be loaded again.
template <typename RecordCheck, typename PointCheck>
bool allValues(const TLineSeriesEXT& curve, RecordCheck record, PointCheck point)
{
    const TInfoCenter* info = curve.InfoCenter();
    const TSampleInfos sizes = info->Sample()->SampleInfos();
    const TZTestingSettings* s = info->TestingSettings();
    for (const double v : {sizes.Width, sizes.Thickness, sizes.Length, sizes.Diameter,
                           sizes.Cross_Section, s->Speed(), s->Flimit(), s->PosLimit(),
                           s->PreLoad(), s->Delta(), s->Cycles()}) {
        if (!record(v))
            return false;
    }
    return std::all_of(curve.TestPoints().begin(), curve.TestPoints().end(),
                       [&point](const TTestPoint& p) {
                           return point(p.Force) && point(p.Position) && point(p.Extens) &&
                                  point(p.Time) && point(p.Cycle);
                       });
}

bool allFinite(const TLineSeriesEXT& curve)
{
    const auto finite = [](double v) { return std::isfinite(v); };
    return allValues(curve, finite, finite);
}

// Values no way into a curve lets in; a curve holding one anyway is refused before anything is
// written rather than saved into a file that does not load.
bool allStorable(const TLineSeriesEXT& curve)
{
    return allValues(curve, StorableNumbers::IsRecordValue, StorableNumbers::IsPointValue);
}

QString startTimeText(const QDateTime& start)
{
    if (!start.isValid())
        return {};
    if (start.time() == QTime(0, 0))
        return start.toString(QLatin1String(kDateFormat));
    return start.toString(QLatin1String(kDateTimeFormat));
}

// An XML element name, by the rule the reader checks names with.
bool isElementName(const QString& name)
{
    const QByteArray utf8 = name.toUtf8();
    return Check::IsXmlName(std::string_view(utf8.constData(), std::size_t(utf8.size())));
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
    return TestDataFiles::WholeNumber(text);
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

// What went wrong with a curve's values; empty while nothing did.
struct ValueError {
    QString Text;
    bool failed() const { return !Text.isEmpty(); }
};

// Which check a value attribute's number passes, as the binary files check theirs.
enum class Stored { RecordValue, PointValue };

// The number of a value attribute; a value that is no finite number, or one the .set and .bin
// files could not hold (StorableNumbers.h), is damage: a curve holding it would be saved
// without a word and never load again from the .set.
bool numberOf(pugi::xml_attribute a, double& out, ValueError& error, Stored kind = Stored::RecordValue)
{
    const double value = NumberFromText(a.value());
    if (std::isnan(value)) {
        error.Text = Tr::tr("the value \"%1\" of \"%2\" is not a finite number")
                         .arg(textOf(a).left(40), QString::fromUtf8(a.name()));
        return false;
    }
    if (!(kind == Stored::PointValue ? StorableNumbers::IsPointValue(value)
                                     : StorableNumbers::IsRecordValue(value))) {
        error.Text = Tr::tr("the value \"%1\" of \"%2\" is outside what test data files hold")
                         .arg(textOf(a).left(40), QString::fromUtf8(a.name()));
        return false;
    }
    out = value;
    return true;
}

bool isKnownProfile(int type)
{
    return TSample::IsKnownSampleType(type);
}

bool readSample(pugi::xml_node node, TSample& sample, ValueError& error)
{
    TSampleInfos sizes = sample.SampleInfos();
    const std::pair<const char*, double*> numbers[] = {{"width", &sizes.Width},
                                                       {"thickness", &sizes.Thickness},
                                                       {"length", &sizes.Length},
                                                       {"dia", &sizes.Diameter},
                                                       {"cs", &sizes.Cross_Section}};
    for (const auto& [name, value] : numbers) {
        if (auto a = node.attribute(name); a && !numberOf(a, *value, error))
            return false;
    }
    sample.setSampleInfos(sizes);
    if (auto a = node.attribute("material"))
        sample.setMaterial(textOf(a));  // whole: the block would cut it to 128 characters
    if (auto a = node.attribute("type")) {
        // A code no profile has is not taken: the profile is found from the sizes instead.
        const auto type = intFrom(a.value());
        if (type && isKnownProfile(*type))
            sample.setSampleType(*type);
        else
            sample.DetectType();
    }
    return true;
}

bool readSettings(pugi::xml_node node, TLineSeriesEXT& curve, ValueError& error)
{
    TZTestingSettings& s = *curve.InfoCenter()->TestingSettings();
    const std::pair<const char*, void (TZTestingSettings::*)(double)> numbers[] = {
        {"speed", &TZTestingSettings::setSpeed},   {"flim", &TZTestingSettings::setFlimit},
        {"plim", &TZTestingSettings::setPosLimit}, {"f0", &TZTestingSettings::setPreLoad},
        {"df", &TZTestingSettings::setDelta},      {"cyles", &TZTestingSettings::setCycles},
        {"hardness", &TZTestingSettings::setHardness}};
    for (const auto& [name, setter] : numbers) {
        if (auto a = node.attribute(name)) {
            double value = 0.0;
            if (!numberOf(a, value, error))
                return false;
            (s.*setter)(value);
        }
    }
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
    return true;
}

// The stored value an attribute name stands for, or nullptr for names that store none.
double* storedValue(StoredValues& v, std::string_view name)
{
    if (name == "Force")
        return &v.Force;
    if (name == "Pos.")
        return &v.Position;
    if (name == "Extns.")
        return &v.Extens;
    if (name == "Time")
        return &v.Time;
    if (name == "Cycle")
        return &v.Cycle;
    return nullptr;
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

// The scanned points of the "Points" elements the document holds, by the element's name.
using ScannedPoints = std::unordered_map<const char*, const std::vector<StoredValues>*>;

bool readPoints(pugi::xml_node points, TLineSeriesEXT& curve, ValueError& error)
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
        for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute()) {
            if (double* field = storedValue(v, a.name());
                field && !numberOf(a, *field, error, Stored::PointValue)) {
                error.Text = Tr::tr("point %1: %2").arg(QString::number(i + 1), error.Text);
                return false;
            }
        }
        appendStored(curve, v, i++);
    }
    return true;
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

// A curve from its element; nullptr with the reason in error when its values are damaged.
std::unique_ptr<TLineSeriesEXT> readSeries(pugi::xml_node node, SeriesExtras& extras,
                                           bool& coloured, const ScannedPoints& scanned,
                                           ValueError& error)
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
    if (pugi::xml_node sample = node.child("Sample")) {
        if (!readSample(sample, *info->Sample(), error))
            return nullptr;
        // The area the .set stores is the one the profile computes from the sizes.
        const double area = info->Sample()->SampleInfos().Cross_Section;
        if (!StorableNumbers::IsRecordValue(area)) {
            error.Text = Tr::tr("its sample sizes give a cross-section of %1, outside what test data files hold")
                             .arg(QString::number(area, 'g', 6));
            return nullptr;
        }
    }
    if (pugi::xml_node machine = node.child("TensileTesterInfo")) {
        if (auto a = machine.attribute("firmware"))
            info->Machine()->setFirmware(textOf(a));
    }
    if (pugi::xml_node params = node.child("testingParameters")) {
        if (!readSettings(params, *curve, error))
            return nullptr;
    }

    // Without points the curve stays empty and unsaved, and its modulus indexes and markers,
    // which name points, are not read.
    const pugi::xml_node points = node.child("Points");
    if (points) {
        const auto found = scanned.find(points.name());
        if (found != scanned.end())
            readScannedPoints(*found->second, *curve);
        else if (!readPoints(points, *curve, error))
            return nullptr;
    }
    // The number of points the writer gave must be there: a point element that was damaged
    // into text would otherwise go missing unseen.
    if (auto a = node.attribute("count")) {
        const auto count = integerFrom(a.value());
        if (!count || *count != curve->PointsCount()) {
            error.Text = Tr::tr("it holds %1 points where the file says %2")
                             .arg(curve->PointsCount())
                             .arg(textOf(a).left(40));
            return nullptr;
        }
    }
    if (points) {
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

// A fault and where it is in the file.
QString atByte(const QString& fault, std::size_t offset)
{
    return Tr::tr("%1 at byte %2").arg(fault, QString::number(qulonglong(offset)));
}

// A fault and the curve it is in.
QString faultIn(const QString& curve, const QString& fault)
{
    return Tr::tr("%1: %2").arg(curve, fault);
}

// "curve 3" and, when the element has one, its name.
QString curveLabel(std::size_t index, pugi::xml_node node)
{
    if (auto a = node.attribute("name"))
        return Tr::tr("curve %1 (\"%2\")").arg(QString::number(index + 1), textOf(a).left(60));
    return Tr::tr("curve %1").arg(index + 1);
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
    return PointsScan::NumberFromSpan(text, text + std::strlen(text));
}

QString SaveAsXML(const QString& path, std::span<const TLineSeriesEXT* const> curves,
                  std::span<const SeriesExtras> extras)
{
    for (const TLineSeriesEXT* curve : curves) {
        if (!curve)
            continue;
        if (!allFinite(*curve))
            return TestDataFiles::SaveFailedMessage(
                path, Tr::tr("the curve \"%1\" holds a value that is not a finite number")
                          .arg(curve->SeriesName()));
        if (!allStorable(*curve))
            return TestDataFiles::SaveFailedMessage(
                path, Tr::tr("the curve \"%1\" holds a value outside what test data files hold")
                          .arg(curve->SeriesName()));
        for (const auto& [name, marker] : curve->PosMarkerDict()) {
            if (!isElementName(name))
                return TestDataFiles::SaveFailedMessage(
                    path, Tr::tr("the marker name \"%1\" of curve \"%2\" cannot be stored")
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

// Every curve of a damaged file stays unsaved: the file on disk is no sound copy of it.
LoadResult damaged(LoadResult&& result, const QString& path, const QString& detail)
{
    result.Status = LoadResult::Outcome::Damaged;
    result.ErrorMessage = TestDataFiles::CorruptedMessage(path, detail);
    for (const auto& curve : result.Curves)
        curve->setSaved(false);
    return std::move(result);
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

    // pugixml would convert another encoding into a buffer of its own; converting first keeps
    // one UTF-8 text for the scanner, the checks and the document, so their offsets agree.
    Check::Utf8Document text = Check::ToUtf8(std::move(content));
    const std::size_t size = std::min(std::size_t(text.Text.size()), text.ConversionStop);
    char* const data = text.Text.data();

    std::vector<PointsScan::Section> sections;
    if (scanPoints)
        sections = PointsScan::ScanAndBlank(data, size);
    std::vector<std::pair<std::size_t, std::size_t>> checked;
    checked.reserve(sections.size());
    for (const PointsScan::Section& section : sections)
        checked.emplace_back(section.ContentStart, section.ContentEnd);
    Check::Result strict = Check::CheckDocument(std::string_view(data, size), checked);
    // Bytes that are not text of the encoding are a fault where they start, even after the
    // end of the document.
    if (text.ConversionStop != Check::kWhole && strict.ErrorOffset >= size) {
        strict.ErrorOffset = size;
        strict.Error = text.ConversionError;
    }

    pugi::xml_document doc;
    const pugi::xml_parse_result parsed =
        doc.load_buffer_inplace(data, size, pugi::parse_default, pugi::encoding_utf8);

    ScannedPoints scanned;
    if (!sections.empty()) {
        const std::unordered_set<const char*> elements = pointsElements(doc);
        for (const PointsScan::Section& section : sections) {
            const char* name = data + section.TagOffset + 1;
            if (!elements.contains(name))
                return load(path, false);  // the scanner and the document disagree
            scanned.emplace(name, &section.Points);
        }
    }

    // The first fault: the curves closed before it are whole. The strict check decides;
    // pugixml, more lenient, is asked only when it found none (its offset at the end of a cut
    // file names the last byte read, not where the damage starts).
    std::size_t faultAt = strict.ErrorOffset;
    QString fault = strict.Error;
    if (!parsed && faultAt == Check::kWhole) {
        faultAt = std::size_t(parsed.offset);
        fault = QString::fromLatin1(parsed.description());
    }
    bool sound = faultAt == Check::kWhole;
    QString where = sound ? QString()
                          : atByte(fault, Check::FileOffset(text, faultAt));

    const pugi::xml_node project = doc.child("file").child("Project");
    if (!project) {
        result.Status = sound ? LoadResult::Outcome::NotTestData : LoadResult::Outcome::Damaged;
        result.ErrorMessage = TestDataFiles::CorruptedMessage(
            path, sound ? Tr::tr("it is not a .setx test data file") : where);
        return result;
    }

    std::vector<pugi::xml_node> series;
    for (pugi::xml_node node = project.first_child(); node; node = node.next_sibling()) {
        if (node.type() == pugi::node_element)
            series.push_back(node);
    }
    result.StoredCurveCount = qint64(series.size());
    // Only "Series" elements are curves; anything else inside Project is a fault where it
    // starts, never a curve of its own.
    for (std::size_t i = 0; i < series.size(); ++i) {
        if (std::strcmp(series[i].name(), "Series") == 0)
            continue;
        const std::size_t at = i < strict.Curves.size() ? strict.Curves[i].Start
                                                         : std::size_t(series[i].offset_debug());
        if (at < faultAt || faultAt == Check::kWhole) {
            faultAt = at;
            fault = Tr::tr("the element \"%1\" inside Project is not a curve")
                        .arg(QString::fromUtf8(series[i].name()).left(60));
            series.resize(i);
        }
        break;
    }
    sound = faultAt == Check::kWhole;
    where = sound ? QString()
                  : atByte(fault, Check::FileOffset(text, faultAt));
    std::size_t whole = 0;
    while (whole < strict.Curves.size() && strict.Curves[whole].End <= faultAt)
        ++whole;
    whole = std::min(whole, series.size());

    for (std::size_t i = 0; i < whole; ++i) {
        SeriesExtras extras;
        bool coloured = false;
        ValueError valueError;
        std::unique_ptr<TLineSeriesEXT> curve;
        try {
            curve = readSeries(series[i], extras, coloured, scanned, valueError);
        } catch (const std::bad_alloc&) {
            return damaged(std::move(result), path,
                           faultIn(curveLabel(i, series[i]), Tr::tr("there is not enough memory to hold its points")));
        }
        if (!curve)
            return damaged(std::move(result), path,
                           faultIn(curveLabel(i, series[i]), valueError.Text));
        result.Curves.push_back(std::move(curve));
        result.Extras.push_back(extras);
        result.StoredColor.push_back(coloured);
    }
    if (!sound) {
        // A fault the strict check found tells whether a curve was open; pugixml's does not.
        const bool inside = whole < series.size() &&
                            (faultAt != strict.ErrorOffset || strict.OpenCurveStart != Check::kWhole);
        const pugi::xml_attribute name = inside ? series[whole].attribute("name") : pugi::xml_attribute();
        const QString at = !inside ? (whole == 0 ? Tr::tr("before the first curve")
                                                 : Tr::tr("after curve %1").arg(whole))
                           : name  ? Tr::tr("curve %1 is incomplete (\"%2\")")
                                        .arg(QString::number(whole + 1), textOf(name).left(60))
                                   : Tr::tr("curve %1 is incomplete").arg(whole + 1);
        return damaged(std::move(result), path, faultIn(at, where));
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
