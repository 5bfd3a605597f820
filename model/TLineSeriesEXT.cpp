#include "model/TLineSeriesEXT.h"

#include "model/Rounding.h"
#include "model/Units.h"
#include "platform/StorableNumbers.h"
#include "model/calculators/TEModulus.h"
#include "model/calculators/TEN12089.h"
#include "model/calculators/TEN826.h"
#include "model/calculators/TEmodManager.h"
#include "model/calculators/TFrictionClc.h"
#include "model/calculators/TISO14125.h"
#include "model/calculators/TISO178.h"
#include "model/calculators/TISO5628.h"
#include "model/calculators/TISO6892_2016.h"
#include "model/calculators/TPeelCalcs.h"
#include "model/calculators/TTappiT494Clc.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace {
// Work is integrated in N·mm and answered in joules.
constexpr double kNmmToJoule = 0.001;

bool reaches(double value, double target, bool strict)
{
    return strict ? value > target : value >= target;
}
} // namespace

TLineSeriesEXT::TLineSeriesEXT(ChartView* AOwner, int eType)
    : UC(std::make_unique<TUnitsConvertor>(this)), FChart(AOwner), FCurveType(eType)
{
    // Until a chart hands out its next automatic colour.
    FColor = QColor(Qt::red);
    FEmodulus = std::make_unique<TEModulus>(this);
    FEmodManager = std::make_unique<TEmodManager>(this);
    FEmodManager->setEModmethod(eType >= emClassic && eType <= emEN826
                                    ? static_cast<TEmodType>(eType)
                                    : emClassic);
    FInfoCenter = std::make_unique<TInfoCenter>();
    FFrictionCals = std::make_unique<TFrictionClc>(this);
    FPeelCalcs = std::make_unique<TPeelCalcs>(this);
    FISO5628 = std::make_unique<TISO5628>(this);
    FEN12089 = std::make_unique<TEN12089>(this);
    FEN826 = std::make_unique<TEN826>(this);
    FISO6892 = std::make_unique<TISO6892_2016>(this);
    FISO14125 = std::make_unique<TISO14125>(this);
    FISO178 = std::make_unique<TISO178>(this);
    FTappiT594 = std::make_unique<TTappiT494Clc>(this);
    FDrawOptions.FShowFmax = true;
    FDrawOptions.FshowFbreak = true;
    FSeriesActive = true;
    attachToChart();
}

TLineSeriesEXT::~TLineSeriesEXT() = default;

// ----------------------------------------------------------------------------------------
// Appending

int TLineSeriesEXT::Add_FPT(double ForceValue, double PosValue, double TimeValue, double Cycle,
                            double ExtVal)
{
    const double forceFactor = FEnglishUnitsActive ? units::NewtonsPerPoundForce : 1.0;
    const double lengthFactor = FEnglishUnitsActive ? units::MillimetresPerInch : 1.0;
    // A value the test data files cannot hold is no reading a machine gives: a size below the
    // smallest normal double is 0 to any precision, one of 1e100 or more (or no number) drops
    // the reading, so that every curve saved loads again (StorableNumbers.h).
    const auto stored = [](double v) {
        return std::isfinite(v) && !StorableNumbers::IsPointValue(v) && std::fabs(v) < 1.0 ? 0.0 : v;
    };
    const double force = stored(ForceValue * forceFactor);
    const double position = stored(PosValue * lengthFactor);
    const double extension = stored(ExtVal * lengthFactor);
    const double time = stored(TimeValue);
    const double cycle = stored(Cycle);

    const int n = PointsCount();
    for (const double v : {force, position, extension, time, cycle})
        if (!StorableNumbers::IsPointValue(v))
            return n;
    // A machine standing still repeats its last reading; only the first repeat is kept.
    if (n >= 2) {
        const PointStore::Readings& last = FTestPoints.readings(n - 1);
        if (force == last.Force && position == last.Position)
            return n;
    }

    TTestPoint p{};
    p.id = n;
    p.Force = force;
    p.Position = position;
    p.Extens = extension;
    p.Time = time;
    p.TimeInterpolated = n * 0.02;
    p.Cycle = cycle;
    p.Freal = force;
    p.Xreal = position;
    p.Color = 0;
    p.interpolatedPoint = false;
    appendPoint(p);
    return n + 1;
}

int TLineSeriesEXT::AddStoredPoint(const TTestPoint& Point)
{
    TTestPoint p = Point;
    p.id = PointsCount();
    appendPoint(p);
    return PointsCount();
}

void TLineSeriesEXT::reservePoints(int n)
{
    if (n <= 0)
        return;
    FTestPoints.reserve(n);
    FBlocks.reserve((static_cast<std::size_t>(n) >> kBlockShift) + 1);
}

void TLineSeriesEXT::appendPoint(const TTestPoint& p)
{
    const int i = PointsCount();
    const double f = p.Force;
    const double af = std::fabs(f);

    double segmentWork = 0.0;
    if (i > 0) {
        const PointStore::Readings& prev = FTestPoints.readings(i - 1);
        segmentWork = (f + prev.Force) * 0.5 * (p.Position - prev.Position);
    }
    FTestPoints.push_back(p);
    ++FRevision;

    if (af > FMaxAbs) {
        FMaxAbs = af;
        FMaxAbsIdx = i;
    }
    if (FMinIdx < 0 || f <= FMin) {
        FMin = f;
        FMinIdx = i;
    }
    if (af < (FMinAbsIdx < 0 ? 1000000.0 : FMinAbs)) {
        FMinAbs = af;
        FMinAbsIdx = i;
    }
    FForceSum += f;
    if ((i & (kBlockSize - 1)) == 0)
        FBlocks.emplace_back().workBefore = FWorkNmm;
    FWorkNmm += segmentWork;

    BlockSummary& b = FBlocks.back();
    b.maxAbsForce = std::max(b.maxAbsForce, af);
    b.minForce = std::min(b.minForce, f);
    b.minAbsForce = std::min(b.minAbsForce, af);
    b.forceSum += f;
    b.maxAbsPosition = std::max(b.maxAbsPosition, std::fabs(p.Position));
    b.minExtens = std::min(b.minExtens, p.Extens);
    b.maxExtens = std::max(b.maxExtens, p.Extens);
    b.work += segmentWork;
}

// ----------------------------------------------------------------------------------------
// Point access

int TLineSeriesEXT::checkedIndex(int Index) const
{
    if (Index < 0 || Index >= PointsCount())
        throw std::out_of_range("TLineSeriesEXT: point index out of range");
    return Index;
}

TTestPoint TLineSeriesEXT::pointOrZero(int index) const
{
    if (index < 0 || index >= PointsCount())
        return TTestPoint{};
    return FTestPoints[index];
}

// ----------------------------------------------------------------------------------------
// Scan range

void TLineSeriesEXT::setALimits(bool v)
{
    if (FALimits != v)
        FUpdate = true;
    FALimits = v;
}

void TLineSeriesEXT::setScanPoints(const TTestPoint& startPoint, const TTestPoint& endPoint)
{
    FScanByPosition = false;
    FScanLimitsData.clear();
    FStartScanPoint = startPoint;
    FEndScanPoint = endPoint;
    FStartFound = true;
    FEndFound = true;
    FUpdate = true;
}

TTestPoint TLineSeriesEXT::StartScanPoint() const
{
    ensureScanLocated();
    return FStartScanPoint;
}

TTestPoint TLineSeriesEXT::EndScanPoint() const
{
    ensureScanLocated();
    return FEndScanPoint;
}

double TLineSeriesEXT::x1() const
{
    ensureScanLocated();
    return FX1_ref;
}

double TLineSeriesEXT::x2() const
{
    ensureScanLocated();
    return FX2_ref;
}

bool TLineSeriesEXT::setScanLimits(double x1, double x2, double len, const QByteArray& units)
{
    const bool off = x1 == 0.0 && x2 == 0.0 && len == 0.0;
    QString u = QString::fromLatin1(units).trimmed();
    if (u.isEmpty())
        u = QStringLiteral("[mm]");
    else if (!u.contains(QLatin1Char('[')))
        u = QLatin1Char('[') + u + QLatin1Char(']');

    QByteArray key = QByteArray::number(x1, 'g', 15) + ';' + QByteArray::number(x2, 'g', 15)
                     + ';' + u.toLatin1();
    if (len != 0.0)
        key += ';' + QByteArray::number(len, 'g', 15);
    // The same limits again: nothing to do unless the curve changed since they were located
    // (a growing live curve) or they were switched off meanwhile.
    if (key == FScanLimitsData && FScanKeyRevision == FRevision && FALimits == !off)
        return FALimits;

    FScanLimitsData = key;
    FScanKeyRevision = FRevision;
    FScanByPosition = true;
    FScanSnap = true;
    FScanTargetUnits = u;
    FScanStartTarget = x1;
    FScanEndTarget = len > 0.0 ? x1 + len : x2;
    locateScan();
    FALimits = !off;
    FUpdate = true;
    return FALimits;
}

void TLineSeriesEXT::setx1(double v)
{
    if (v == x1())
        return;
    const double end = x2();
    FX1_ref = v;
    FX2_ref = end;
    FScanByPosition = true;
    FScanSnap = false;
    FScanTargetUnits = QLatin1Char('[') + ScanUnits() + QLatin1Char(']');
    FScanStartTarget = v;
    FScanEndTarget = end;
    // A later setScanLimits with the earlier key must locate again.
    FScanLimitsData.clear();
    locateScan();
    FUpdate = true;
}

void TLineSeriesEXT::setx2(double v)
{
    if (v == x2())
        return;
    const double start = x1();
    FX1_ref = start;
    FX2_ref = v;
    FScanByPosition = true;
    FScanSnap = false;
    FScanTargetUnits = QLatin1Char('[') + ScanUnits() + QLatin1Char(']');
    FScanStartTarget = start;
    FScanEndTarget = v;
    FScanLimitsData.clear();
    locateScan();
    FUpdate = true;
}

void TLineSeriesEXT::copyScanLimits(const TLineSeriesEXT& other)
{
    // Bring other's lazily located scan points up to date before they are read.
    other.ensureScanLocated();
    FALimits = other.FALimits;
    FStartScanPoint = other.FStartScanPoint;
    FEndScanPoint = other.FEndScanPoint;
    FStartFound = other.FStartFound;
    FEndFound = other.FEndFound;
    FX1_ref = other.FX1_ref;
    FX2_ref = other.FX2_ref;
    FScanByPosition = other.FScanByPosition;
    FScanSnap = other.FScanSnap;
    FScanStartTarget = other.FScanStartTarget;
    FScanEndTarget = other.FScanEndTarget;
    FScanTargetUnits = other.FScanTargetUnits;
    // Located again on this curve's own points the next time they are asked for.
    FScanLocated = false;
    // The key only stands for located limits when other's was current; otherwise a repeated
    // setScanLimits must locate again, as it would on other.
    FScanLimitsData = other.FScanKeyRevision == other.FRevision ? other.FScanLimitsData
                                                                 : QByteArray();
    FScanKeyRevision = FRevision;
    FUpdate = true;
}

void TLineSeriesEXT::ensureScanLocated() const
{
    if (FScanByPosition && (!FScanLocated || FScanLocatedRevision != FRevision))
        locateScan();
}

void TLineSeriesEXT::locateScan() const
{
    FScanLocated = true;
    FScanLocatedRevision = FRevision;
    // Located again at every change of a live curve: only the points since are read.
    const int startIndex = indexAtPos(FScanStartTarget, FScanTargetUnits, &FScanStartSearch);
    const int endIndex = indexAtPos(FScanEndTarget, FScanTargetUnits, &FScanEndSearch);
    FStartFound = startIndex >= 0;
    FEndFound = endIndex >= 0;
    // A scan point not found is the all-zero point.
    const TTestPoint start = pointOrZero(startIndex);
    const TTestPoint end = pointOrZero(endIndex);
    FStartScanPoint = start;
    FEndScanPoint = end;
    if (FScanSnap) {
        if (FStartFound)
            FX1_ref = start.Position;
        else if (FScanTargetUnits == QLatin1String("[mm]"))
            FX1_ref = std::fabs(FScanStartTarget);
        else
            FX1_ref = 0.0;
        if (FEndFound)
            FX2_ref = end.Position;
        else if (FScanTargetUnits == QLatin1String("[mm]"))
            FX2_ref = std::fabs(FScanEndTarget);
        else
            FX2_ref = 0.0;
    }
}

bool TLineSeriesEXT::scanRangeOn() const
{
    return FALimits;
}

TLineSeriesEXT::Range TLineSeriesEXT::queryRange() const
{
    const int n = PointsCount();
    Range whole{0, n - 1};
    if (!scanRangeOn() || n == 0)
        return whole;
    ensureScanLocated();
    // A start the curve has not reached yet: nothing qualifies (never silently point 0).
    if (!FStartFound)
        return Range{0, -1};
    const int first = std::clamp(FStartScanPoint.id, 0, n - 1);
    // An end not found, at index 0, beyond the points or before the start: up to the last
    // point.
    int last = FEndScanPoint.id;
    if (!FEndFound || last <= 0 || last >= n || last < first)
        last = n - 1;
    return Range{first, last};
}

const TLineSeriesEXT::RangeSummary& TLineSeriesEXT::scanSummary(const Range& r) const
{
    if (FScanSummaryCount == PointsCount() && FScanSummaryRange.first == r.first
        && FScanSummaryRange.last == r.last)
        return FScanSummary;

    const RangeSummary s = summarise(r);
    FScanSummary = s;
    FScanSummaryRange = r;
    FScanSummaryCount = PointsCount();
    return FScanSummary;
}

// Whole blocks inside the range are taken from their summaries; only the partly covered
// blocks at both ends are read point by point. The extreme values come first, then the
// first (largest) or last (least) point holding them.
TLineSeriesEXT::RangeSummary TLineSeriesEXT::summarise(const Range& r) const
{
    RangeSummary s;
    if (r.last < r.first)
        return s;
    const int firstFull = (r.first + kBlockSize - 1) >> kBlockShift;
    const int endFull = (r.last + 1) >> kBlockShift; // one past the last whole block
    const bool anyFull = firstFull < endFull;
    const int headEnd = anyFull ? firstFull << kBlockShift : r.last + 1;
    const int tailBegin = anyFull ? endFull << kBlockShift : r.last + 1;

    double maxAbs = -1.0;
    double minForce = std::numeric_limits<double>::infinity();
    double minAbs = std::numeric_limits<double>::infinity();
    double sum = 0.0;
    auto takePoints = [&](int from, int to) {
        for (int i = from; i < to; ++i) {
            const double f = FTestPoints[i].Force;
            maxAbs = std::max(maxAbs, std::fabs(f));
            minForce = std::min(minForce, f);
            minAbs = std::min(minAbs, std::fabs(f));
            sum += f;
        }
    };
    takePoints(r.first, headEnd);
    for (int b = firstFull; b < endFull; ++b) {
        const BlockSummary& bs = FBlocks[static_cast<std::size_t>(b)];
        maxAbs = std::max(maxAbs, bs.maxAbsForce);
        minForce = std::min(minForce, bs.minForce);
        minAbs = std::min(minAbs, bs.minAbsForce);
        sum += bs.forceSum;
    }
    takePoints(tailBegin, r.last + 1);
    s.forceSum = sum;

    // The first point of the range whose value equals the extreme, searching forwards, or the
    // last one, searching backwards; a whole block is entered only when its summary holds it.
    auto locate = [&](auto value, auto blockValue, double extreme, bool forwards) {
        auto scan = [&](int from, int to) { // [from, to)
            if (forwards) {
                for (int i = from; i < to; ++i)
                    if (value(FTestPoints[i]) == extreme)
                        return i;
            } else {
                for (int i = to - 1; i >= from; --i)
                    if (value(FTestPoints[i]) == extreme)
                        return i;
            }
            return -1;
        };
        auto scanBlocks = [&]() {
            for (int k = 0; k < endFull - firstFull; ++k) {
                const int b = forwards ? firstFull + k : endFull - 1 - k;
                if (blockValue(FBlocks[static_cast<std::size_t>(b)]) == extreme) {
                    const int found = scan(b << kBlockShift, (b + 1) << kBlockShift);
                    if (found >= 0)
                        return found;
                }
            }
            return -1;
        };
        const int parts[3][2] = {{r.first, headEnd}, {-1, -1}, {tailBegin, r.last + 1}};
        for (int k = 0; k < 3; ++k) {
            const int part = forwards ? k : 2 - k;
            const int found = part == 1 ? scanBlocks() : scan(parts[part][0], parts[part][1]);
            if (found >= 0)
                return found;
        }
        return -1;
    };
    auto absForce = [](const TTestPoint& p) { return std::fabs(p.Force); };
    auto force = [](const TTestPoint& p) { return p.Force; };
    s.maxAbs = locate(absForce, [](const BlockSummary& b) { return b.maxAbsForce; }, maxAbs, true);
    s.minSigned = locate(force, [](const BlockSummary& b) { return b.minForce; }, minForce, false);
    s.minAbs = locate(absForce, [](const BlockSummary& b) { return b.minAbsForce; }, minAbs, false);
    return s;
}

// ----------------------------------------------------------------------------------------
// Characteristic points

TTestPoint TLineSeriesEXT::GetFmaxPoint() const
{
    if (PointsCount() < 2)
        return TTestPoint{};
    if (scanRangeOn())
        return pointOrZero(scanSummary(queryRange()).maxAbs);
    return pointOrZero(FMaxAbsIdx);
}

TTestPoint TLineSeriesEXT::GetFmaxAbsPoint() const
{
    if (PointsCount() < 2)
        return TTestPoint{};
    return pointOrZero(FMaxAbsIdx);
}

TTestPoint TLineSeriesEXT::GetFminPoint() const
{
    if (PointsCount() < 2)
        return TTestPoint{};
    if (scanRangeOn())
        return pointOrZero(scanSummary(queryRange()).minSigned);
    return pointOrZero(FMinIdx);
}

TTestPoint TLineSeriesEXT::GetFminAbsPoint() const
{
    if (PointsCount() < 2)
        return TTestPoint{};
    if (scanRangeOn())
        return pointOrZero(scanSummary(queryRange()).minAbs);
    // No force below the search's start value: the first point.
    return pointOrZero(FMinAbsIdx < 0 ? 0 : FMinAbsIdx);
}

TTestPoint TLineSeriesEXT::GetBreakPoint() const
{
    if (PointsCount() < 2)
        return TTestPoint{};
    const Range r = queryRange();
    return r.empty() ? TTestPoint{} : pointOrZero(r.last);
}

TTestPoint TLineSeriesEXT::GetStartPoint() const
{
    if (PointsCount() < 2)
        return TTestPoint{};
    const Range r = queryRange();
    return r.empty() ? TTestPoint{} : pointOrZero(r.first);
}

// ----------------------------------------------------------------------------------------
// Values

double TLineSeriesEXT::GetFmean() const
{
    const Range r = queryRange();
    const int count = r.last - r.first + 1;
    if (count < 3)
        return 0.0;
    const double sum = scanRangeOn() ? scanSummary(r).forceSum : FForceSum;
    return sum / count;
}

double TLineSeriesEXT::GetCurrentSpeed_MMmin() const
{
    if (PointsCount() < 2)
        return 0.0;
    const TTestPoint& first = FTestPoints.front();
    const TTestPoint& last = FTestPoints.back();
    const double dx = last.Position - first.Position;
    const double dt = last.Time - first.Time;
    if (dx == 0.0 || dt == 0.0)
        return 0.0;
    const double speed = dx * 60.0 / dt;
    return std::isfinite(speed) ? speed : 0.0;
}

double TLineSeriesEXT::GetCurrentTime() const
{
    if (PointsCount() < 2)
        return 0.0;
    const double t = std::fabs(FTestPoints.back().Time);
    if (t == 0.0)
        return 0.0;
    return roundHalfEven(t, 2);
}

double TLineSeriesEXT::ValueAtPos(double X) const
{
    const double target = std::fabs(X);
    const int i = firstReaching(Channel::Position, target, false, 1);
    if (i < 0)
        return 0.0;
    // Interpolate on absolute positions so that curves running to negative positions answer
    // the same as positive ones; the forces keep their sign.
    const TTestPoint& a = FTestPoints[i - 1];
    const TTestPoint& b = FTestPoints[i];
    const double xa = std::fabs(a.Position);
    const double xb = std::fabs(b.Position);
    if (xb == xa)
        return a.Force;
    // Only the first segment can start beyond the target (the curve starts past X): then the
    // first point's force is the answer, never an extrapolation.
    const double t = std::clamp((target - xa) / (xb - xa), 0.0, 1.0);
    return a.Force + t * (b.Force - a.Force);
}

double TLineSeriesEXT::getPosValueUnits(int idx, const QString& units) const
{
    const double position = GetPosValue(idx);
    if (units.isEmpty() || units == QLatin1String("mm"))
        return position;
    if (units == QLatin1String("%")) {
        const double length = SampleSizesMetric().Length;
        return length > 0.0 ? position / length * 100.0 : 0.0;
    }
    return 0.0;
}

double TLineSeriesEXT::getN25_15(double val) const
{
    const double width = SampleSizesMetric().Width;
    if (!(width > 0.0))
        return 0.0;
    return GetFmaxPoint().Force / width * val;
}

double TLineSeriesEXT::Get_sigma(double& _Pos, const QString& _type) const
{
    const MetricSizes sizes = SampleSizesMetric();
    if (sizes.Area == 0.0)
        return 0.0;

    TTestPoint p{};
    if (_type == QLatin1String("MAX"))
        p = GetFmaxPoint();
    else if (_type == QLatin1String("MIN"))
        p = GetFminPoint();
    else if (_type == QLatin1String("BREAK"))
        p = GetBreakPoint();
    else if (_type == QLatin1String("START"))
        p = GetStartPoint();
    else
        return 0.0;

    // Strain in percent, as elongation since the first point: extensometers start with an
    // offset. The gauge length is the extensometer's first reading when it holds one (as the
    // "[%*]" axis takes it), else the sample length; without either the strain is left alone.
    if (FExtActive && PointsCount() > 0) {
        const double le = FTestPoints.front().Extens;
        const double gauge = TUnitsConvertor::HoldsGaugeLength(le) ? le : sizes.Length;
        if (gauge > 0.0)
            _Pos = (p.Extens - le) / gauge * 100.0;
    } else if (sizes.Length > 0.0) {
        _Pos = p.Position / sizes.Length * 100.0;
    }
    return p.Force / sizes.Area;
}

double TLineSeriesEXT::CalcEModulus()
{
    if (!FEmodulus)
        return 0.0;
    // The calculator reads metric sample sizes itself; the sample's unit mode stays as shown.
    FEmodulus->CalcEmodulus();
    return FEmodulus->E();
}

double TLineSeriesEXT::GetWork(int pos) const
{
    const int n = PointsCount();
    if (pos == 0)
        return FWorkNmm * kNmmToJoule;
    if (pos < 0 || pos >= n)
        return 0.0;
    // Whole blocks before the one holding pos, then the segments ending at its points.
    const int block = pos >> kBlockShift;
    double work = 0.0;
    for (int b = 0; b < block; ++b)
        work += FBlocks[static_cast<std::size_t>(b)].work;
    for (int i = std::max(1, block << kBlockShift); i <= pos; ++i) {
        const TTestPoint& a = FTestPoints[i - 1];
        const TTestPoint& b = FTestPoints[i];
        work += (a.Force + b.Force) * 0.5 * (b.Position - a.Position);
    }
    return work * kNmmToJoule;
}

// ----------------------------------------------------------------------------------------
// Locating

int TLineSeriesEXT::firstReaching(Channel ch, double target, bool strict, int from,
                                  double origin) const
{
    const int n = PointsCount();
    if (from < 0)
        from = 0;
    if (from >= n)
        return -1;
    auto blockMax = [ch, origin](const BlockSummary& b) {
        if (ch == Channel::Force)
            return b.maxAbsForce;
        if (ch == Channel::Position)
            return b.maxAbsPosition;
        return std::max(std::fabs(b.maxExtens - origin), std::fabs(b.minExtens - origin));
    };
    auto value = [&](int i) {
        const TTestPoint& p = FTestPoints[i];
        const double v = ch == Channel::Force      ? p.Force
                         : ch == Channel::Position ? p.Position
                                                   : p.Extens - origin;
        return std::fabs(v);
    };
    const int blocks = static_cast<int>(FBlocks.size());
    for (int b = from >> kBlockShift; b < blocks; ++b) {
        if (!reaches(blockMax(FBlocks[static_cast<std::size_t>(b)]), target, strict))
            continue;
        const int begin = std::max(from, b << kBlockShift);
        const int end = std::min(n, (b + 1) << kBlockShift);
        for (int i = begin; i < end; ++i) {
            if (reaches(value(i), target, strict))
                return i;
        }
    }
    return -1;
}

TTestPoint TLineSeriesEXT::getPointAtPos(double X, const QString& Units) const
{
    return pointOrZero(indexAtPos(X, Units));
}

int TLineSeriesEXT::indexAtPos(double X, const QString& Units, GrowingSearch* search) const
{
    UC->updateValues();
    QString units = Units.isEmpty() ? QStringLiteral("[mm]") : Units;
    double target = 0.0;
    if (units == QLatin1String("[%]")) {
        target = UC->L() * X / 100.0;
        units = QStringLiteral("[mm]");
    } else if (units == QLatin1String("[%*]")) {
        // Over the extensometer's first reading when it holds a gauge length, else over the
        // sample length.
        const double le = UC->Le();
        target = (TUnitsConvertor::HoldsGaugeLength(le) ? le : UC->L()) * X / 100.0;
        units = QStringLiteral("[mm*]");
    }
    if (target == 0.0)
        target = X;
    target = std::fabs(target);

    // Extensometer targets are elongations since the first point, as the "[mm*]" axis shows
    // them: a reading that starts off zero (an offset, or an absolute gauge reading) must not
    // count as reached at once.
    Channel channel = Channel::Position;
    double origin = 0.0;
    if (units == QLatin1String("[mm*]")) {
        channel = Channel::Extens;
        origin = UC->Le();
    } else if (units != QLatin1String("[mm]")) {
        return -1;
    }
    const bool strict = channel == Channel::Extens;
    auto find = [&](int from) { return firstReaching(channel, target, strict, from, origin); };
    if (!search)
        return find(0);
    return search->first({double(channel), target, origin}, 0, PointsCount(), find);
}

TTestPoint TLineSeriesEXT::getPointAtF(double Fr) const
{
    const double target = std::fabs(Fr);
    const int i = firstReaching(Channel::Force, target, false, 0);
    if (i < 0)
        return TTestPoint{};
    const TTestPoint& b = FTestPoints[i];
    if (i == 0)
        return b;
    const TTestPoint& a = FTestPoints[i - 1];
    // By absolute forces, so that a curve of negative forces is found at the same fraction;
    // |a| < target <= |b| holds, so the divisor is never 0.
    const double fa = std::fabs(a.Force);
    const double fb = std::fabs(b.Force);
    const double t = (target - fa) / (fb - fa);
    TTestPoint p = b;
    p.Force = b.Force < 0.0 ? -target : target;
    p.Position = a.Position + t * (b.Position - a.Position);
    p.Extens = a.Extens + t * (b.Extens - a.Extens);
    p.Time = a.Time + t * (b.Time - a.Time);
    p.interpolatedPoint = true;
    p.id = i;
    return p;
}

// ----------------------------------------------------------------------------------------
// Properties

void TLineSeriesEXT::setSeriesName(const QString& v)
{
    // The name travels in PartNo, which holds no NUL character (StorableNumbers.h).
    FSeriesName = StorableNumbers::WithoutNul(v);
    FTitle = FSeriesName;
    FInfoCenter->TestingSettings()->setPartNo(FSeriesName);
    if (Fseries)
        Fseries->setTitle(FTitle);
}

void TLineSeriesEXT::setSaved(bool v)
{
    FSaved = v;
    FTitle = FInfoCenter->TestingSettings()->PartNo();
    if (!v)
        FTitle += QLatin1Char('*');
    if (Fseries)
        Fseries->setTitle(FTitle);
}

void TLineSeriesEXT::setEnglishUnits(bool v)
{
    FEnglishUnitsActive = v;
    FInfoCenter->Sample()->setEnglishUnits(v);
}

QString TLineSeriesEXT::CreationDate() const
{
    if (!FCreationDate.isEmpty())
        return FCreationDate;
    return FInfoCenter->TestingSettings()->StartTime().toString(
        QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

TLineSeriesEXT::MetricSizes TLineSeriesEXT::SampleSizesMetric() const
{
    const TSample* s = FInfoCenter->Sample();
    return MetricSizes{s->MetricArea(), s->MetricLength(), s->MetricWidth(),
                       s->MetricThickness(), s->MetricDiameter()};
}

void TLineSeriesEXT::setColor(const QColor& v)
{
    FColor = v;
    // The marks take the line's colour.
    if (Fseries)
        Fseries->setColor(v);
}

void TLineSeriesEXT::setPenwidth(int v)
{
    FPenwidth = v;
    if (Fseries)
        Fseries->setLineWidth(v);
    FUpdate = true;
}

void TLineSeriesEXT::setDrawOptions(const TDrawOptions& v)
{
    if (v == FDrawOptions)
        return;
    FDrawOptions = v;
    RedrawSignal();
}
