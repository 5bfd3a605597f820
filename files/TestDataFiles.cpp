#include "files/TestDataFiles.h"

#include <QCoreApplication>

#include "files/SetxFile.h"
#include "files/TestDataFileIO.h"
#include "model/TLineSeriesEXT.h"
#include "model/TextUtils.h"
#include "platform/BinaryBlock.h"
#include "platform/StorableNumbers.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <new>

namespace TestDataFiles {

namespace {

// The texts of this file, filed by lupdate under the context they are looked up in.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(TestDataFiles)
};

// Magic numbers: a short string of three characters.
constexpr char kSetMagic[4] = {3, 'Z', '-', '4'};
constexpr char kBinMagic[4] = {3, 'b', '-', '4'};
constexpr char kOlderBinMagic[4] = {3, 'Z', 'P', '4'};

constexpr qint64 kCurrentSettingsSize = TTestingSettingsInfo::Size;  // 976
constexpr qint64 kOlderSettingsSize = 1064;
constexpr qint64 kRecordsBeforeSettings = TSampleInfos::Size + TMachineInfos::Size;  // 325
constexpr qint64 kArrays = 5;  // force, position, time, cycle, extensometer

// The older .bin: N, positions, forces, a text block of 354 bytes and a block of 344.
constexpr qint64 kOlderBinTextSize = 354;
constexpr qint64 kOlderBinTailSize = 344;

// Sampling tick of the machine: the older .bin stores no times, point i was read at i x 20 ms.
constexpr double kTick = 0.02;

// The records a reader looks at after the points: sample, machine and the settings fields
// (the older, longer settings block has them at the same offsets).
constexpr qint64 kRecordsRead = kRecordsBeforeSettings + kCurrentSettingsSize;
// The sample's colour text inside the records.
constexpr qint64 kColourText = 169;

qint32 int32At(const char* p)
{
    return qFromLittleEndian<qint32>(p);
}

// What is wrong with curve index (from 0) of count.
QString inCurve(qint64 index, qint64 count, const QString& why)
{
    return Tr::tr("curve %1 of %2: %3").arg(QString::number(index + 1), QString::number(count), why);
}

// The 32-bit number at pos; false with the reason when the file cannot be read there.
bool int32At(FileReader& file, qint64 pos, qint32& value, QString& why)
{
    char bytes[4];
    if (!file.readAt(pos, bytes, 4)) {
        why = file.errorString();
        return false;
    }
    value = int32At(bytes);
    return true;
}

// The first bytes of a file: its magic and the number after it (a .set's curve count, an
// older .bin's point count); fewer in a shorter file.
struct Head {
    char bytes[8] = {};
    qint64 size = 0;

    bool hasMagic(const char (&magic)[4]) const
    {
        return size >= 4 && std::memcmp(bytes, magic, 4) == 0;
    }
    bool hasNumber() const { return size >= 8; }
    qint32 number() const { return int32At(bytes + 4); }
};

// ---- curve block ----------------------------------------------------------------------------

// Bytes of a curve block of n points with a settings block of the given size.
qint64 curveBlockSize(qint64 n, qint64 settingsSize)
{
    return 4 + 8 * kArrays * n + kRecordsBeforeSettings + settingsSize;
}

// Checks that a whole curve block starts at pos; answers its size, or -1 and why not.
qint64 checkCurveBlock(FileReader& file, qint64 pos, qint64 settingsSize, QString& why)
{
    const qint64 remaining = file.size() - pos;
    if (remaining < 4) {
        why = Tr::tr("the file ends before it");
        return -1;
    }
    qint32 count = 0;
    if (!int32At(file, pos, count, why))
        return -1;
    const qint64 n = count;
    if (n < 0) {
        why = Tr::tr("its number of points (%1) is not valid").arg(n);
        return -1;
    }
    const qint64 size = curveBlockSize(n, settingsSize);
    if (size > remaining) {
        why = Tr::tr("it holds %1 points, but the file ends inside it").arg(n);
        return -1;
    }
    return size;
}

// The records of the block at pos (already checked to fit) and its number of points.
bool readRecords(FileReader& file, qint64 pos, char (&records)[kRecordsRead], qint64& n,
                 QString& why)
{
    qint32 count = 0;
    if (!int32At(file, pos, count, why))
        return false;
    n = count;
    if (!file.readAt(pos + 4 + 8 * kArrays * n, records, kRecordsRead)) {
        why = file.errorString();
        return false;
    }
    return true;
}

// Cuts a text read from a file at its first NUL character, which no writer puts into a text
// (a length byte run past the text reads the slot's zero padding). Answers whether it cut.
bool cutAtNul(QString& text)
{
    const qsizetype nul = text.indexOf(QChar(0));
    if (nul < 0)
        return false;
    text.truncate(nul);
    return true;
}

// Whether the short string at slot is as the writers write one: its length within the slot
// and no NUL byte within it. A block read one byte off takes a character for the length byte
// and finds the slot's zero padding inside the text.
bool textInSlot(const char* slot, int capacity)
{
    const auto length = static_cast<unsigned char>(slot[0]);
    return length <= capacity && std::memchr(slot + 1, 0, length) == nullptr;
}

// Whether a point value is one a test can have given: zero, or finite, not subnormal and below
// 1e100 in size. Doubles read from shifted bytes or from texts take their exponent from a
// mantissa or character byte and mostly fall outside; no measured value does.
bool plausibleValue(double v)
{
    return StorableNumbers::IsPointValue(v);
}

// The same for a value of the records (sizes, limits, speed, cycles, date), which a user
// enters or a test sets: no smaller than 1e-100 either. A value shifted by a byte from a
// round number (50.0, 10000.0) reads as about 1e-306.
bool plausibleRecordValue(double v)
{
    return StorableNumbers::IsRecordValue(v);
}

// The texts of the records (sample, machine, settings): offset and capacity.
struct TextSlot {
    qint64 offset;
    int capacity;
};
constexpr qint64 kSettings = kRecordsBeforeSettings;
constexpr TextSlot kRecordTexts[] = {
    {40, 128},                   // Material
    {kColourText, 128},          // Color
    {TSampleInfos::Size, 20},    // Firmware
    {kSettings + 40, 128},       // Method
    {kSettings + 184, 128},      // Notes
    {kSettings + 328, 128},      // Tester
    {kSettings + 457, 128},      // PartNo
    {kSettings + 586, 255},      // Customer
    {kSettings + 842, 128},      // OrderNo
};
// The doubles of the records: the sample's sizes and area, the settings' limits, speed,
// cycles and start date.
constexpr qint64 kRecordValues[] = {0,  8,  16, 24, 32, kSettings, kSettings + 8, kSettings + 16,
                                    kSettings + 24, kSettings + 32, kSettings + 176,
                                    kSettings + 320};

// What the records of a block look like against what the writers write.
struct RecordsCheck {
    int damagedTexts = 0;        // texts past their slots or holding NUL bytes, each once
    bool valuesPlausible = true;  // every double as plausibleRecordValue
    bool holdsNothing = false;   // every text empty and every value zero, whatever the padding
};

RecordsCheck checkRecords(const char* records)
{
    RecordsCheck check;
    check.holdsNothing = true;
    for (const TextSlot& t : kRecordTexts) {
        check.damagedTexts += textInSlot(records + t.offset, t.capacity) ? 0 : 1;
        check.holdsNothing = check.holdsNothing && records[t.offset] == 0;
    }
    for (const qint64 at : kRecordValues) {
        const double v = std::bit_cast<double>(qFromLittleEndian<quint64>(records + at));
        check.valuesPlausible = check.valuesPlausible && plausibleRecordValue(v);
        check.holdsNothing = check.holdsNothing && v == 0.0;
    }
    return check;
}

// Whether a block of n points has records as the writers write them. A block read where its
// count puts it may still be read from shifted bytes (a count changed, a byte lost or added
// before it): every value must be plausible, and one damaged text is taken as a damaged length
// byte only where the file's blocks end exactly at its end; anywhere else it is a sign of
// shifted bytes, and so is a block that holds nothing at all (no points, no text, no value,
// whatever its padding bytes): a read that slipped into zeros or slot padding, such as a
// block of the older layout read with the shorter settings block, and nothing to lose.
bool recordsAsWritten(const RecordsCheck& check, qint64 n, bool chainEndsExactly)
{
    if (chainEndsExactly)
        return check.valuesPlausible && check.damagedTexts <= 1;
    return check.valuesPlausible && check.damagedTexts == 0 && !(check.holdsNothing && n == 0);
}

QString textsDamaged(int count)
{
    return Tr::tr("%1 of its texts run past their slots or hold NUL bytes").arg(count);
}

QString outOfMemory(qint64 points)
{
    return Tr::tr("there is not enough memory to hold its %1 points").arg(points);
}

QString shiftedRecords()
{
    return Tr::tr("its records are damaged or shifted");
}

QString pointsDamaged()
{
    return Tr::tr("its points are damaged or shifted");
}

// A count that reads as well as another one (see curveWithAnotherCount).
QString countInDoubt(qint64 points, qint64 otherPoints)
{
    return Tr::tr("its number of points (%1) may be wrong: with %2 points the file reads whole as "
                  "well, so its values may be shifted and the curve is not loaded")
        .arg(points)
        .arg(otherPoints);
}

// A curve read from a block, and what was wrong with its texts (empty when nothing).
struct ReadCurve {
    std::unique_ptr<TLineSeriesEXT> curve;
    QString textDamage;
    // Whether the sample's colour text is whole (see textInSlot).
    bool colourTextSound = false;
};

// Gives the curve the sample, machine and settings records. A text whose length runs past its
// slot or that holds a NUL byte is cut and reported, never taken as written.
void takeRecords(const char (&records)[kRecordsRead], const RecordsCheck& check,
                 TLineSeriesEXT& curve, ReadCurve& read)
{
    BinaryReader sampleReader(records, TSampleInfos::Size);
    TSampleInfos sample;
    sample.read(sampleReader);
    BinaryReader machineReader(records + TSampleInfos::Size, TMachineInfos::Size);
    TMachineInfos machine;
    machine.read(machineReader);
    // The older settings block has the fields of the current one at the same offsets in its
    // first 971 bytes; the rest is not read.
    BinaryReader settingsReader(records + kRecordsBeforeSettings, kCurrentSettingsSize);
    TTestingSettingsInfo settings;
    settings.read(settingsReader);

    for (QString* text : {&sample.Material, &sample.Color, &machine.Firmware, &settings.Method,
                          &settings.Notes, &settings.Tester, &settings.PartNo, &settings.Customer,
                          &settings.OrderNo})
        cutAtNul(*text);
    if (check.damagedTexts > 0)
        read.textDamage = textsDamaged(check.damagedTexts);
    read.colourTextSound = textInSlot(records + kColourText, TSampleInfos::TextCapacity);

    TInfoCenter* info = curve.InfoCenter();
    info->Sample()->setSampleInfos(sample);
    // The block does not carry the profile: find it from the sizes (keeping the stored area).
    info->Sample()->DetectType();
    info->Machine()->setMachineInfos(machine);
    info->TestingSettings()->setTestingSettingsInfo(settings);
}

// Why a curve block could not be taken.
enum class BlockFault { None, Unreadable, Shifted };

// A curve from the block at pos, already checked to fit, with the records read there; a
// fault with the reason when the file cannot be read, the curve does not fit in memory or a
// point holds a value no test gives (Shifted). The points are appended as
// stored: no reading is dropped, so the curve is the one that was saved.
BlockFault readCurveBlock(FileReader& file, qint64 pos, qint64 n,
                          const char (&records)[kRecordsRead], const RecordsCheck& check,
                          ReadCurve& read, QString& why)
{
    try {
        read.curve = std::make_unique<TLineSeriesEXT>(nullptr, 0);
        TLineSeriesEXT* curve = read.curve.get();
        takeRecords(records, check, *curve, read);
        curve->reservePoints(int(n));
        bool plausible = true;
        // The columns: force, position, time, cycle, extensometer.
        const auto append = [curve, &plausible](qint64 i, const double* v) {
            plausible = plausible && plausibleValue(v[0]) && plausibleValue(v[1]) && plausibleValue(v[2]) &&
                        plausibleValue(v[3]) && plausibleValue(v[4]);
            if (!plausible)
                return;
            TTestPoint p;
            p.Force = v[0];
            p.Position = v[1];
            p.Time = v[2];
            p.Cycle = v[3];
            p.Extens = v[4];
            p.TimeInterpolated = double(i) * kTick;
            p.Freal = p.Force;
            p.Xreal = p.Position;
            curve->AddStoredPoint(p);
        };
        if (ReadColumns<int(kArrays)>(file, pos + 4, n, append, why)) {
            if (plausible)
                return BlockFault::None;
            read.curve.reset();
            why = pointsDamaged();
            return BlockFault::Shifted;
        }
    } catch (const std::bad_alloc&) {
        // What the curve took is given back before the message needs memory of its own.
        read.curve.reset();
        why = outOfMemory(n);
    }
    read.curve.reset();
    return BlockFault::Unreadable;
}

// Whether every curve of the file reads as a block with records as the writers write them,
// with the given settings size, in which the blocks end exactly at the file's end: every text
// whole and every value plausible (blocks of nothing but zeros included).
bool allBlocksLookWritten(FileReader& file, qint64 count, qint64 settingsSize)
{
    qint64 pos = 8;
    QString why;
    for (qint64 c = 0; c < count; ++c) {
        const qint64 size = checkCurveBlock(file, pos, settingsSize, why);
        char records[kRecordsRead];
        qint64 n = 0;
        if (size < 0 || !readRecords(file, pos, records, n, why))
            return false;
        const RecordsCheck check = checkRecords(records);
        if (!check.valuesPlausible || check.damagedTexts > 0)
            return false;
        pos += size;
    }
    return true;
}

void writeDoubles(BufferedOut& out, const PointStore& points, double TTestPoint::*field)
{
    for (const TTestPoint& p : points)
        out.writeUInt64(std::bit_cast<quint64>(p.*field));
}

// The curve block with the values the writers put into the records: the name in PartNo and,
// for .set, the colour number in the sample's Color text.
void writeCurveBlock(BufferedOut& out, const TLineSeriesEXT& curve, bool colourInSample)
{
    const PointStore& points = curve.TestPoints();
    out.writeInt32(points.size());
    writeDoubles(out, points, &TTestPoint::Force);
    writeDoubles(out, points, &TTestPoint::Position);
    writeDoubles(out, points, &TTestPoint::Time);
    writeDoubles(out, points, &TTestPoint::Cycle);
    writeDoubles(out, points, &TTestPoint::Extens);

    const TInfoCenter* info = curve.InfoCenter();
    TSampleInfos sample = info->Sample()->SampleInfos();
    if (colourInSample)
        sample.Color = QString::number(ColorToNumber(curve.Color()));
    TTestingSettingsInfo settings = info->TestingSettings()->TestingSettingsInfo();
    settings.PartNo = ShortStringAsStored(curve.SeriesName(), TTestingSettingsInfo::TextCapacity);

    BinaryWriter records(kRecordsBeforeSettings + kCurrentSettingsSize);
    sample.write(records);
    info->Machine()->MachineInfos().write(records);
    settings.write(records);
    out.writeBytes(records.data().constData(), records.size());
}

// ---- loading helpers -----------------------------------------------------------------------

void finishCurve(TLineSeriesEXT& curve, const QString& name, bool keepPartNo)
{
    TZTestingSettings* settings = curve.InfoCenter()->TestingSettings();
    const QString partNo = settings->PartNo();
    curve.setSeriesName(name);
    if (keepPartNo)
        settings->setPartNo(partNo);  // the name setter copies the name into PartNo
}

// The curves of a damaged file stay unsaved: the file on disk is no sound copy of them.
LoadResult damaged(LoadResult&& result, const QString& path, const QString& detail)
{
    result.Status = LoadResult::Outcome::Damaged;
    result.ErrorMessage = CorruptedMessage(path, detail);
    for (const auto& curve : result.Curves)
        curve->setSaved(false);
    return std::move(result);
}

QString trailingBytes(qint64 count)
{
    return Tr::tr("%1 bytes follow the end of its curve").arg(count);
}

LoadResult notTestData(const QString& path, qint64 size, const QString& detail)
{
    LoadResult result;
    result.Status = LoadResult::Outcome::NotTestData;
    result.FileSize = size;
    result.ErrorMessage = CorruptedMessage(path, detail);
    return result;
}

// How far the curve blocks of a .set reach with a given settings block size.
struct SetWalk {
    qint64 wholeCurves = 0;
    bool endsExactly = false;
};

SetWalk walkSet(FileReader& file, qint64 count, qint64 settingsSize)
{
    SetWalk walk;
    qint64 pos = 8;
    QString why;
    for (qint64 c = 0; c < count; ++c) {
        const qint64 size = checkCurveBlock(file, pos, settingsSize, why);
        if (size < 0)
            return walk;
        pos += size;
        ++walk.wholeCurves;
    }
    walk.endsExactly = pos == file.size();
    return walk;
}

// A file that ends exactly with the other layout than the user chose, and whose curves all
// look written in it, is of that layout. Otherwise the chosen layout holds: a damaged file is
// never read with whichever layout yields more curves from the damage.
SetLayout chooseLayout(FileReader& file, qint64 count, SetLayout preferred)
{
    const SetLayout other = preferred == SetLayout::Current ? SetLayout::Older : SetLayout::Current;
    const qint64 otherSize = other == SetLayout::Older ? kOlderSettingsSize : kCurrentSettingsSize;
    const qint64 chosenSize = other == SetLayout::Older ? kCurrentSettingsSize : kOlderSettingsSize;
    if (!walkSet(file, count, chosenSize).endsExactly &&
        walkSet(file, count, otherSize).endsExactly && allBlocksLookWritten(file, count, otherSize))
        return other;
    return preferred;
}

// How many whole blocks lead from pos exactly to the file's end: at most limit, -1 when they
// do not (a count negative or past the end, more blocks than limit). The counts are taken from
// the bytes at `from` where these hold them.
qint64 blocksToEnd(FileReader& file, qint64 pos, qint64 limit, qint64 settingsSize,
                   const std::vector<char>& bytes, qint64 from)
{
    QString why;
    for (qint64 blocks = 0;; ++blocks) {
        const qint64 remaining = file.size() - pos;
        if (remaining == 0)
            return blocks;
        if (blocks == limit || remaining < 4)
            return -1;
        qint32 count = 0;
        if (pos >= from && pos + 4 <= from + qint64(bytes.size()))
            count = int32At(bytes.data() + (pos - from));
        else if (!int32At(file, pos, count, why))
            return -1;
        if (count < 0 || curveBlockSize(count, settingsSize) > remaining)
            return -1;
        pos += curveBlockSize(count, settingsSize);
    }
}

// A curve whose number of points may be wrong, and the number that would fit.
struct OtherCount {
    qint64 curve = -1;
    qint64 points = 0;
};

// The blocks carry no checksum, so a count lowered or raised by d points reads as a shorter or
// longer block whose records are 40 x d bytes off, and those records may read as written (zero
// point values, slot padding). What is exact is the file's length: in a file damaged only at
// that count, the block of the right count ends where the remaining blocks end exactly at the
// file's end. So a curve read from a damaged file is in doubt when a block of another count
// would end at such a place, with records as written before it and a block as written after it
// (or the file's end after the last curve): the two readings cannot be told apart. Where the
// writer puts the colour into every block (writtenWithColour, .set), records that hold nothing
// are none it wrote: a long run of zero points is no block's records. bounds holds
// where each curve read starts and, last, where the last one ends; answers the first curve in
// doubt. The search looks at every place the blocks could end, a window of the file at a time,
// and is made only for damaged files.
std::optional<OtherCount> curveWithAnotherCount(FileReader& file, const std::vector<qint64>& bounds,
                                                qint64 count, qint64 settingsSize,
                                                bool writtenWithColour)
{
    const qint64 kept = qint64(bounds.size()) - 1;
    if (kept <= 0)
        return std::nullopt;
    const qint64 end = file.size();
    const qint64 recordsSize = kRecordsBeforeSettings + settingsSize;
    const qint64 emptyBlock = curveBlockSize(0, settingsSize);
    // A block of curve j ends 40 x points after its empty block: at the same remainder of 40
    // as the block read, from the first place after its count.
    std::array<qint64, 40> firstEnd;
    firstEnd.fill(std::numeric_limits<qint64>::max());
    for (qint64 j = 0; j < kept; ++j) {
        qint64& first = firstEnd[std::size_t(bounds[std::size_t(j) + 1] % 40)];
        first = std::min(first, bounds[std::size_t(j)] + emptyBlock);
    }
    std::optional<OtherCount> found;
    char records[kRecordsRead];
    // Whether records at `at` read as written, and hold something where that is asked for;
    // from the window when it holds them. Most places fail at a value or a length byte: those
    // go first.
    const auto asWrittenAt = [&](qint64 at, const std::vector<char>& window, qint64 from,
                                 bool holdingSomething) {
        const char* r = records;
        if (at >= from && at + kRecordsRead <= from + qint64(window.size()))
            r = window.data() + (at - from);
        else if (!file.readAt(at, records, kRecordsRead))
            return false;
        bool nothing = holdingSomething;
        for (const qint64 v : kRecordValues) {
            const double value = std::bit_cast<double>(qFromLittleEndian<quint64>(r + v));
            if (!plausibleRecordValue(value))
                return false;
            nothing = nothing && value == 0.0;
        }
        for (const TextSlot& t : kRecordTexts) {
            if (static_cast<unsigned char>(r[t.offset]) > t.capacity)
                return false;
            nothing = nothing && r[t.offset] == 0;
        }
        if (nothing)
            return false;
        const RecordsCheck check = checkRecords(r);
        return check.valuesPlausible && check.damagedTexts == 0;
    };
    // An end at p of curve j's block, with records as written before it; the number of blocks
    // from p to the file's end tells j.
    const auto consider = [&](qint64 p, const std::vector<char>& window, qint64 from) {
        if (firstEnd[std::size_t(p % 40)] > p ||
            !asWrittenAt(p - recordsSize, window, from, writtenWithColour))
            return;
        const qint64 remaining = blocksToEnd(file, p, count - 1, settingsSize, window, from);
        const qint64 j = count - 1 - remaining;
        if (remaining < 0 || j >= kept || (found && found->curve <= j))
            return;
        const qint64 readEnd = bounds[std::size_t(j) + 1];
        if (p == readEnd || (p - readEnd) % 40 != 0 || p < bounds[std::size_t(j)] + emptyBlock)
            return;
        found = OtherCount{j, (p - bounds[std::size_t(j)] - emptyBlock) / 40};
    };

    // Places before the file's end: a block as written must start there. The window holds the
    // records before each place, its count and the records of a block without points there.
    const qint64 lo = *std::min_element(firstEnd.begin(), firstEnd.end());
    constexpr qint64 kWindow = 1 << 20;
    std::vector<char> window;
    for (qint64 w = lo; count > 1 && w + emptyBlock <= end; w += kWindow) {
        const qint64 last = std::min(w + kWindow, end - emptyBlock + 1);
        const qint64 from = w - recordsSize;
        window.resize(std::size_t(std::min(end, last + 4 + kRecordsRead) - from));
        if (!file.readAt(from, window.data(), qint64(window.size())))
            return found;
        for (qint64 r = 0; r < 40; ++r) {
            const qint64 first = std::max(w, firstEnd[std::size_t(r)]);
            if (first >= last)
                continue;
            for (qint64 p = first + (r - first % 40 + 40) % 40; p < last; p += 40) {
                const qint64 n = int32At(window.data() + (p - from));
                if (n < 0 || curveBlockSize(n, settingsSize) > end - p)
                    continue;
                // A block without points must hold something (see recordsAsWritten).
                if (asWrittenAt(p + 4 + 8 * kArrays * n, window, from, n == 0))
                    consider(p, window, from);
            }
        }
    }
    window.clear();
    consider(end, window, end);
    return found;
}

// Opens a test data file for reading in pieces and reads its head; otherwise the result tells
// why not.
bool openForReading(FileReader& file, const QString& path, LoadResult& result, Head& head)
{
    QString error;
    if (!file.open(path, error)) {
        result.ErrorMessage = CorruptedMessage(path, error);
        return false;
    }
    head.size = std::min<qint64>(file.size(), sizeof head.bytes);
    if (!file.readAt(0, head.bytes, head.size)) {
        result.ErrorMessage = CorruptedMessage(path, file.errorString());
        return false;
    }
    result.FileSize = file.size();
    return true;
}

LoadResult loadSet(const QString& path, const LoadOptions& options)
{
    LoadResult result;
    FileReader file;
    Head head;
    if (!openForReading(file, path, result, head))
        return result;
    if (!head.hasMagic(kSetMagic))
        return notTestData(path, file.size(), Tr::tr("it is not a .set test data file"));
    if (!head.hasNumber())
        return damaged(std::move(result), path, Tr::tr("the file ends before its curve count"));

    const qint64 count = head.number();
    result.StoredCurveCount = count;
    if (count < 0)
        return damaged(std::move(result), path,
                       Tr::tr("its curve count (%1) is not valid").arg(count));

    result.Layout = chooseLayout(file, count, options.PreferredSetLayout);
    const bool older = result.Layout == SetLayout::Older;
    const qint64 settingsSize = older ? kOlderSettingsSize : kCurrentSettingsSize;

    // A file whose blocks reach its end exactly may still hold a count that was changed so
    // that they do (a block then takes in the next one's points and records), and in any other
    // file a byte lost or added inside a curve shifts every value read after it. Such a curve
    // is never kept: every block must read as the writers write one (recordsAsWritten, and
    // every point a plausible value). A count that is damaged itself (negative, past the end,
    // cut) is the damage of its own curve, so the curves before it stay.
    const bool whole = walkSet(file, count, settingsSize).endsExactly;
    QString textDamage;
    QString damage;  // where the reading stopped, empty while it goes on
    bool unreadable = false;  // stopped by the memory or the disk, not by the file's bytes
    QString why;
    // Where each curve read starts, and after the last one where it ends.
    std::vector<qint64> bounds{8};
    std::vector<qint64> points;  // of each curve read
    qint64 pos = 8;
    for (qint64 c = 0; c < count; ++c) {
        const qint64 size = checkCurveBlock(file, pos, settingsSize, why);
        char records[kRecordsRead];
        qint64 n = 0;
        ReadCurve read;
        if (size < 0 || !readRecords(file, pos, records, n, why)) {
            damage = inCurve(c, count, why);
            break;
        }
        const RecordsCheck check = checkRecords(records);
        if (!recordsAsWritten(check, n, whole)) {
            damage = inCurve(c, count, shiftedRecords());
            break;
        }
        if (const BlockFault fault = readCurveBlock(file, pos, n, records, check, read, why);
            fault != BlockFault::None) {
            damage = inCurve(c, count, why);
            unreadable = fault == BlockFault::Unreadable;
            break;
        }
        std::unique_ptr<TLineSeriesEXT> curve = std::move(read.curve);
        pos += size;
        bounds.push_back(pos);
        points.push_back(n);
        const QString name = curve->InfoCenter()->TestingSettings()->PartNo();
        finishCurve(*curve, name, false);
        bool coloured = false;
        if (!older) {
            // A colour text cut at a NUL or at its slot is no colour the file meant; any other
            // text that is no whole number (another writer's colour name, nothing) leaves the
            // curve its chart colour.
            if (read.colourTextSound) {
                const QByteArray text = curve->InfoCenter()->Sample()->Color().toUtf8();
                if (const auto number = WholeNumber(std::string_view(text.constData(), text.size()))) {
                    if (const auto c = ColorFromNumber(*number)) {
                        curve->setColor(*c);
                        coloured = true;
                    }
                }
            }
            curve->setEnglishUnits(options.EnglishUnits);
            curve->setSaved(true);
        } else {
            // Curves of the earlier version stay unsaved, so that they are stored anew.
            curve->setSaved(false);
        }
        if (textDamage.isEmpty() && !read.textDamage.isEmpty())
            textDamage = inCurve(c, count, read.textDamage);
        result.Curves.push_back(std::move(curve));
        result.StoredColor.push_back(coloured);
    }
    if (damage.isEmpty() && pos != file.size())
        damage = Tr::tr("%1 bytes follow the last of its %2 curves").arg(file.size() - pos).arg(count);
    if (!damage.isEmpty()) {
        // A curve whose count may be wrong is kept apart from a sound one only by where its
        // block ends: where another count fits as well, neither it nor any curve after it stays.
        // A curve too large for memory says nothing of the counts, and the search would only
        // ask for more.
        if (const auto other = unreadable ? std::nullopt
                                          : curveWithAnotherCount(file, bounds, count, settingsSize, true)) {
            const auto curve = std::size_t(other->curve);
            damage = inCurve(other->curve, count,
                             countInDoubt(points[curve], other->points));
            result.Curves.resize(curve);
            result.StoredColor.resize(curve);
        }
        return damaged(std::move(result), path, damage);
    }
    // The layout is sound, the texts are not: the curves stay, reported and unsaved.
    if (!textDamage.isEmpty())
        return damaged(std::move(result), path, textDamage);
    result.Status = LoadResult::Outcome::Loaded;
    return result;
}

// The texts of the older .bin's text block: short strings at fixed offsets, each slot reaching
// to the next one. Counts a text whose length runs past its slot or that holds a NUL byte, once.
QString olderBinText(const char* block, int offset, int nextOffset, int& damagedTexts)
{
    BinaryReader reader(block + offset, nextOffset - offset);
    QString text = reader.readShortString(nextOffset - offset - 1);
    const bool cut = cutAtNul(text);
    damagedTexts += (cut || reader.clampedLengths() > 0) ? 1 : 0;
    return text;
}

// Whether every text of an older .bin's text block is within its slot and free of NUL bytes.
bool olderBinTextsWhole(const char* block)
{
    constexpr int kSlots[] = {0, 21, 72, 123, 225, 282, 291, 300, 309, int(kOlderBinTextSize)};
    for (std::size_t i = 0; i + 1 < std::size(kSlots); ++i) {
        if (!textInSlot(block + kSlots[i], kSlots[i + 1] - kSlots[i] - 1))
            return false;
    }
    return true;
}

// A .bin holds one curve. Bytes after its block are kept apart from a block read from shifted
// bytes (a byte added inside it, a count made smaller) by the block itself: the curve is kept
// only when every text and every value reads as the writers write them.
QString shiftedBin(qint64 trailing)
{
    return trailingBytes(trailing) +
           Tr::tr("; its values may be shifted, so the curve is not loaded");
}

LoadResult loadOlderBin(LoadResult&& result, FileReader& file, const Head& head,
                        const QString& path, const LoadOptions& options)
{
    result.StoredCurveCount = 1;
    if (!head.hasNumber())
        return damaged(std::move(result), path, Tr::tr("the file ends before its curve"));
    const qint64 n = head.number();
    if (n < 0)
        return damaged(std::move(result), path,
                       Tr::tr("its number of points (%1) is not valid").arg(n));
    const qint64 expected = 8 + 16 * n + kOlderBinTextSize + kOlderBinTailSize;
    if (expected > file.size())
        return damaged(std::move(result), path,
                       Tr::tr("it holds %1 points, but the file ends inside them").arg(n));
    const qint64 trailing = file.size() - expected;

    char text[kOlderBinTextSize];
    if (!file.readAt(8 + 16 * n, text, kOlderBinTextSize))
        return damaged(std::move(result), path, inCurve(0, 1, file.errorString()));
    // A count made smaller by d leaves 16 x d bytes after the blocks, and the text block as
    // written where a block of the larger count has it: the two cannot be told apart.
    if (trailing > 0 && trailing % 16 == 0) {
        char other[kOlderBinTextSize];
        if (file.readAt(file.size() - kOlderBinTailSize - kOlderBinTextSize, other, kOlderBinTextSize) &&
            olderBinTextsWhole(other))
            return damaged(std::move(result), path,
                           inCurve(0, 1, trailingBytes(trailing) + QStringLiteral("; ") +
                                             countInDoubt(n, n + trailing / 16)));
    }

    std::unique_ptr<TLineSeriesEXT> curve;
    int damagedTexts = 0;
    bool plausible = true;
    try {
        curve = std::make_unique<TLineSeriesEXT>(nullptr, 0);
        TInfoCenter* info = curve->InfoCenter();
        TSample* sample = info->Sample();
        sample->setLength(TextToFloat(olderBinText(text, 282, 291, damagedTexts)));
        sample->setWidth(TextToFloat(olderBinText(text, 291, 300, damagedTexts)));
        sample->setDiameter(TextToFloat(olderBinText(text, 300, 309, damagedTexts)));
        sample->setThickness(TextToFloat(olderBinText(text, 309, int(kOlderBinTextSize), damagedTexts)));
        sample->DetectType();
        TZTestingSettings* settings = info->TestingSettings();
        settings->setMethod(olderBinText(text, 123, 225, damagedTexts));
        settings->setNotes(olderBinText(text, 21, 72, damagedTexts));
        settings->setPartNo(olderBinText(text, 0, 21, damagedTexts));
        settings->setTester(olderBinText(text, 72, 123, damagedTexts));
        curve->setCreationDate(olderBinText(text, 225, 282, damagedTexts));
        if (trailing > 0 && damagedTexts > 0)
            return damaged(std::move(result), path, shiftedBin(trailing));

        curve->reservePoints(int(n));
        // The columns: position, force; no times, cycles or extensometer values.
        const auto append = [&curve, &plausible](qint64 i, const double* v) {
            plausible = plausible && plausibleValue(v[0]) && plausibleValue(v[1]);
            TTestPoint p;
            p.Position = v[0];
            p.Force = v[1];
            p.Time = double(i) * kTick;
            p.TimeInterpolated = p.Time;
            p.Freal = p.Force;
            p.Xreal = p.Position;
            curve->AddStoredPoint(p);
        };
        QString why;
        if (!ReadColumns<2>(file, 8, n, append, why))
            return damaged(std::move(result), path, inCurve(0, 1, why));
    } catch (const std::bad_alloc&) {
        curve.reset();  // before the message needs memory of its own
        return damaged(std::move(result), path, inCurve(0, 1, outOfMemory(n)));
    }
    if (!plausible) {
        curve.reset();
        return damaged(std::move(result), path,
                       trailing > 0 ? shiftedBin(trailing) : inCurve(0, 1, pointsDamaged()));
    }
    finishCurve(*curve, QFileInfo(path).fileName(), true);
    curve->setSaved(true);
    curve->setEnglishUnits(options.EnglishUnits);
    result.Curves.push_back(std::move(curve));
    result.StoredColor.push_back(false);
    if (trailing > 0)
        return damaged(std::move(result), path, inCurve(0, 1, trailingBytes(trailing)));
    if (damagedTexts > 0)
        return damaged(std::move(result), path, textsDamaged(damagedTexts));
    result.Status = LoadResult::Outcome::Loaded;
    return std::move(result);
}

}  // namespace

// ---- public -----------------------------------------------------------------------------------

std::optional<Format> FormatFromPath(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix();
    if (suffix.compare(QLatin1String("set"), Qt::CaseInsensitive) == 0)
        return Format::Set;
    if (suffix.compare(QLatin1String("bin"), Qt::CaseInsensitive) == 0)
        return Format::Bin;
    if (suffix.compare(QLatin1String("setx"), Qt::CaseInsensitive) == 0)
        return Format::Setx;
    return std::nullopt;
}

QString SaveAsSet(const QString& path, std::span<const TLineSeriesEXT* const> curves)
{
    return WriteThroughSaveFile(path, [&](BufferedOut& out) {
        const auto count = std::count_if(curves.begin(), curves.end(),
                                         [](const TLineSeriesEXT* c) { return c != nullptr; });
        out.writeBytes(kSetMagic, 4);
        out.writeInt32(qint32(count));
        for (const TLineSeriesEXT* curve : curves) {
            if (curve)
                writeCurveBlock(out, *curve, true);
        }
    });
}

QString SaveAsBin(const QString& path, const TLineSeriesEXT* curve)
{
    if (!curve)
        return {};
    return WriteThroughSaveFile(path, [&](BufferedOut& out) {
        out.writeBytes(kBinMagic, 4);
        writeCurveBlock(out, *curve, false);
    });
}

LoadResult LoadSetFile(const QString& path, const LoadOptions& options)
{
    return loadSet(path, options);
}

LoadResult LoadSetFile17(const QString& path, const LoadOptions& options)
{
    LoadOptions older = options;
    older.PreferredSetLayout = SetLayout::Older;
    return loadSet(path, older);
}

LoadResult LoadBinFile(const QString& path, const LoadOptions& options)
{
    LoadResult result;
    FileReader file;
    Head head;
    if (!openForReading(file, path, result, head))
        return result;
    if (head.hasMagic(kOlderBinMagic))
        return loadOlderBin(std::move(result), file, head, path, options);
    if (!head.hasMagic(kBinMagic))
        return notTestData(path, file.size(), Tr::tr("it is not a .bin test data file"));

    result.StoredCurveCount = 1;
    QString why;
    const qint64 size = checkCurveBlock(file, 4, kCurrentSettingsSize, why);
    if (size < 0)
        return damaged(std::move(result), path, inCurve(0, 1, why));
    const qint64 trailing = file.size() - 4 - size;
    char records[kRecordsRead];
    qint64 n = 0;
    if (!readRecords(file, 4, records, n, why))
        return damaged(std::move(result), path, inCurve(0, 1, why));
    // Without bytes after it the block is where its count puts it: a damaged text is cut and
    // reported; with bytes after it the block must read as written (see shiftedBin). Either
    // way no value the files cannot hold enters a curve, which would then be saved into a
    // .set that never loads again.
    const RecordsCheck check = checkRecords(records);
    if (trailing > 0 && !recordsAsWritten(check, n, false))
        return damaged(std::move(result), path, inCurve(0, 1, shiftedBin(trailing)));
    if (!check.valuesPlausible)
        return damaged(std::move(result), path, inCurve(0, 1, shiftedRecords()));
    // A count made smaller leaves a whole number of points after the block, ending in the
    // records as written: then the block read cannot be told from a sound one.
    if (trailing > 0) {
        if (const auto other = curveWithAnotherCount(file, {4, 4 + size}, 1, kCurrentSettingsSize, false))
            return damaged(std::move(result), path,
                           inCurve(0, 1, trailingBytes(trailing) + QStringLiteral("; ") +
                                             countInDoubt(n, other->points)));
    }
    ReadCurve read;
    const BlockFault fault = readCurveBlock(file, 4, n, records, check, read, why);
    if (fault != BlockFault::None)
        return damaged(std::move(result), path,
                       inCurve(0, 1, fault == BlockFault::Shifted && trailing > 0 ? shiftedBin(trailing) : why));
    std::unique_ptr<TLineSeriesEXT> curve = std::move(read.curve);
    // The name is the file's path; PartNo keeps the stored part number.
    finishCurve(*curve, path, true);
    curve->setSaved(true);
    curve->setEnglishUnits(options.EnglishUnits);
    result.Curves.push_back(std::move(curve));
    result.StoredColor.push_back(false);
    if (trailing > 0)
        return damaged(std::move(result), path, inCurve(0, 1, trailingBytes(trailing)));
    if (!read.textDamage.isEmpty())
        return damaged(std::move(result), path, inCurve(0, 1, read.textDamage));
    result.Status = LoadResult::Outcome::Loaded;
    return result;
}

LoadResult LoadFromFile(const QString& path, const LoadOptions& options)
{
    const std::optional<Format> format = FormatFromPath(path);
    if (!format) {
        LoadResult result;
        result.ErrorMessage =
            CorruptedMessage(path, Tr::tr("only .set, .bin and .setx files can be opened"));
        return result;
    }
    switch (*format) {
    case Format::Set:
        return LoadSetFile(path, options);
    case Format::Bin:
        return LoadBinFile(path, options);
    case Format::Setx:
        return SetxFile::LoadFromXML(path);
    }
    return {};
}

QString CorruptedMessage(const QString& path, const QString& detail)
{
    // Line breaks stay out of the translated texts.
    return Tr::tr("Data file : %1 is corrupted. ").arg(path) + QStringLiteral("\n\r")
           + Tr::tr("Please select another data file.") + QStringLiteral("\n\r ") + Tr::tr("Error: %1").arg(detail);
}

QString SaveFailedMessage(const QString& path, const QString& detail)
{
    return Tr::tr("Data file : %1 could not be saved. ").arg(path) + QStringLiteral("\n\r ")
           + Tr::tr("Error: %1").arg(detail);
}

int ColorToNumber(const QColor& color)
{
    const QColor rgb = color.toRgb();
    return rgb.red() | (rgb.green() << 8) | (rgb.blue() << 16);
}

std::optional<QColor> ColorFromNumber(qint64 number)
{
    if (number < 0 || number > 0xFFFFFF)
        return std::nullopt;
    return QColor(int(number & 0xFF), int((number >> 8) & 0xFF), int((number >> 16) & 0xFF));
}

std::optional<qint64> WholeNumber(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty())
        return std::nullopt;
    qint64 value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

}  // namespace TestDataFiles
