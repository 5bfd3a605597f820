// Drawing of the test curve: axis values for the chosen unit keys (the converter's table and
// the curve's own derived keys), the chart series and its marks, and the values shown.
#include "model/TLineSeriesEXT.h"

#include "model/Rounding.h"
#include "model/TSample.h"
#include "model/TZTestingSettings.h"
#include "model/calculators/TISO5628.h"
#include "platform/ChartView.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <span>
#include <variant>

namespace {

constexpr double kNmmToJoule = 0.001;

double orOne(double v)
{
    return v == 0.0 ? 1.0 : v;
}

// A converter key as a + Σ k·field over the point's channels. Every conversion of the table
// is affine in one channel for fixed sample sizes, so the table entry is looked up once per
// drawing instead of once per point. Found by probing the converter; a key that does not
// behave affinely is converted point by point.
struct AffineConversion {
    bool valid = false;
    double offset = 0.0;
    std::array<double, 5> slope{}; // Force, Position, Extens, Time, Cycle
};

double& channel(TTestPoint& p, int k)
{
    switch (k) {
    case 0:
        return p.Force;
    case 1:
        return p.Position;
    case 2:
        return p.Extens;
    case 3:
        return p.Time;
    default:
        return p.Cycle;
    }
}

AffineConversion probe(const TUnitsConvertor& uc, const QString& key)
{
    AffineConversion a;
    double v0 = 0.0;
    if (!uc.getValue(v0, TTestPoint{}, key))
        return a;
    a.offset = v0;
    auto near = [](double x, double y) {
        return std::fabs(x - y) <= 1e-9 * std::max({1.0, std::fabs(x), std::fabs(y)});
    };
    for (int k = 0; k < 5; ++k) {
        TTestPoint one{};
        channel(one, k) = 1.0;
        double v1 = 0.0;
        uc.getValue(v1, one, key);
        a.slope[static_cast<std::size_t>(k)] = v1 - v0;
        TTestPoint far{};
        channel(far, k) = 1000.0;
        double vf = 0.0;
        uc.getValue(vf, far, key);
        if (!std::isfinite(vf) || !near(vf, v0 + 1000.0 * (v1 - v0)))
            return a;
    }
    a.valid = std::isfinite(v0);
    return a;
}

} // namespace

// ----------------------------------------------------------------------------------------
// Chart series

void TLineSeriesEXT::attachToChart()
{
    if (!FChart)
        return;
    Fseries = FChart->createSeries();
    if (!Fseries)
        return;
    // The chart hands out the next free colour of its palette.
    FColor = Fseries->color();
    Fseries->setLineWidth(FPenwidth);
    Fseries->setTitle(FTitle);
}

void TLineSeriesEXT::setChart(ChartView* AOwner, bool KeepColor)
{
    if (FChart || !AOwner)
        return;
    const QColor own = FColor;
    FChart = AOwner;
    attachToChart();
    if (KeepColor)
        setColor(own);
    FUpdate = true;
}

QString TLineSeriesEXT::GetDataType(const QString& input)
{
    const qsizetype open = input.indexOf(QLatin1Char('['));
    const qsizetype close = input.indexOf(QLatin1Char(']'));
    if (open < 0 || close < 0 || close < open)
        return {};
    return input.mid(open, close - open + 1);
}

std::vector<double> TLineSeriesEXT::drawingInputs() const
{
    const MetricSizes s = SampleSizesMetric();
    const double le = PointsCount() > 0 ? FTestPoints.front().Extens : 0.0;
    return {s.Area,
            s.Length,
            s.Width,
            s.Thickness,
            s.Diameter,
            double(FInfoCenter->Sample()->SampleType()),
            FInfoCenter->TestingSettings()->Hardness(),
            le,
            double(FISO5628->CalcType())};
}

// ----------------------------------------------------------------------------------------
// Axis values

// How one axis computes the value of point i. Each kind is a small value type, so that the
// loop over the points is compiled once per pair of kinds and reads every point only once
// for both axes (a curve of millions of points does not fit the caches).
namespace {

struct AffineAxis {
    AffineConversion a;
    double operator()(const PointStore& pts, int i) const
    {
        const TTestPoint& p = pts[i];
        return a.offset + a.slope[0] * p.Force + a.slope[1] * p.Position + a.slope[2] * p.Extens
               + a.slope[3] * p.Time + a.slope[4] * p.Cycle;
    }
};

// A converter key that is not affine: converted point by point.
struct ConverterAxis {
    const TUnitsConvertor* uc;
    QString key;
    double operator()(const PointStore& pts, int i) const
    {
        double v = 0.0;
        uc->getValue(v, pts[i], key);
        return v;
    }
};

// One channel times (or divided by) a factor.
struct ScaledAxis {
    double PointStore::Readings::*field;
    double factor;
    bool divide;
    double operator()(const PointStore& pts, int i) const
    {
        const double v = pts.readings(i).*field;
        return divide ? v / factor : v * factor;
    }
};

// A channel's rate over time against the point before (or against the first point), 0 at
// the first point and wherever either difference is 0.
struct RateAxis {
    double PointStore::Readings::*field;
    bool fromFirst;
    double scale;
    double operator()(const PointStore& pts, int i) const
    {
        if (i == 0)
            return 0.0;
        const PointStore::Readings& p = pts.readings(i);
        const PointStore::Readings& q = pts.readings(fromFirst ? 0 : i - 1);
        const double dv = p.*field - q.*field;
        const double dt = p.Time - q.Time;
        return dv == 0.0 || dt == 0.0 ? 0.0 : dv / dt * scale;
    }
};

// Work done up to each point in joules, trapezoids as GetWork; called in point order, from
// the start or from a point whose work before it is known.
struct WorkAxis {
    double workNmm;
    double operator()(const PointStore& pts, int i)
    {
        if (i > 0)
            workNmm += (pts.readings(i).Force + pts.readings(i - 1).Force) * 0.5
                       * (pts.readings(i).Position - pts.readings(i - 1).Position);
        return workNmm * kNmmToJoule;
    }
};

// Bending stiffness of each point, as the bending calculator gives it for the whole curve.
struct BendingAxis {
    int type;
    double length, width, diameter;
    double operator()(const PointStore& pts, int i) const
    {
        const PointStore::Readings& p = pts.readings(i);
        return TISO5628::BendingStiffness(p.Force, p.Position, type, length, width, diameter);
    }
};

} // namespace

struct TLineSeriesEXT::AxisEvaluator {
    std::variant<AffineAxis, ConverterAxis, ScaledAxis, RateAxis, WorkAxis, BendingAxis> kind;
};

std::optional<TLineSeriesEXT::AxisEvaluator> TLineSeriesEXT::axisFor(const QString& key) const
{
    if (UC->hasKey(key)) {
        const AffineConversion a = probe(*UC, key);
        if (a.valid)
            return AxisEvaluator{AffineAxis{a}};
        return AxisEvaluator{ConverterAxis{UC.get(), key}};
    }
    // The curve's own keys.
    const MetricSizes s = SampleSizesMetric();
    if (key == QLatin1String("[N/sec]"))
        return AxisEvaluator{RateAxis{&PointStore::Readings::Force, false, 1.0}};
    if (key == QLatin1String("[mm/sec]"))
        return AxisEvaluator{RateAxis{&PointStore::Readings::Position, false, 1.0}};
    if (key == QLatin1String("[N/min]"))
        return AxisEvaluator{RateAxis{&PointStore::Readings::Force, true, 60.0}};
    if (key == QLatin1String("[N*mm]"))
        return AxisEvaluator{
            BendingAxis{FISO5628->CalcType(), s.Length, s.Width, s.Diameter}};
    if (key == QLatin1String("[Joule]"))
        return AxisEvaluator{WorkAxis{0.0}};
    if (key == QLatin1String("[COF]") || key == QLatin1String("[COFF]")) {
        const double normal = orOne(FInfoCenter->TestingSettings()->Hardness());
        return AxisEvaluator{ScaledAxis{&PointStore::Readings::Force, normal, true}};
    }
    if (key == QLatin1String("[MPa_]")) {
        // Flexural stress: 8·F·L/(π·d³) for round bars, 3·F·L/(2·b·h²) otherwise; a missing
        // size gives 0.
        const bool round = FInfoCenter->Sample()->SampleType() == TSample::kRound;
        const double divisor = round ? std::numbers::pi * s.Diameter * s.Diameter * s.Diameter
                                     : 2.0 * s.Width * s.Thickness * s.Thickness;
        const double factor = divisor == 0.0 ? 0.0 : (round ? 8.0 : 3.0) * s.Length / divisor;
        return AxisEvaluator{ScaledAxis{&PointStore::Readings::Force, factor, false}};
    }
    if (key == QLatin1String("[mm/mm]")) {
        // Flexural strain 6·s·h/L²; 0 without a span.
        const double factor =
            s.Length == 0.0 ? 0.0 : 6.0 * s.Thickness / (s.Length * s.Length);
        return AxisEvaluator{ScaledAxis{&PointStore::Readings::Position, factor, false}};
    }
    if (key == QLatin1String("[N/mm]"))
        return AxisEvaluator{ScaledAxis{&PointStore::Readings::Force, orOne(s.Width), true}};
    if (key == QLatin1String("[kN/m]"))
        return AxisEvaluator{ScaledAxis{&PointStore::Readings::Force, orOne(s.Length), true}};
    return std::nullopt;
}

bool TLineSeriesEXT::computeAxes(const QString& xKey, double xSign, const QString& yKey,
                                 double ySign, int first, int last, const DrawnBlockSink& sink,
                                 int blockSize) const
{
    // The converter caches the sample sizes and the first extensometer reading; refreshing
    // them is what every drawing does first.
    UC->updateValues();
    std::optional<AxisEvaluator> x = axisFor(xKey);
    std::optional<AxisEvaluator> y = axisFor(yKey);
    if (!x || !y)
        return false;
    first = std::max(first, 0);
    last = std::min(last, PointsCount() - 1);
    if (last < first)
        return true;
    // Work adds up along the curve: it starts from the work before the block that holds the
    // first point asked for (the same sum, in the same order, as from the first point on).
    int from = first;
    for (AxisEvaluator* axis : {&*x, &*y})
        if (auto* work = std::get_if<WorkAxis>(&axis->kind)) {
            const int b = first >> kBlockShift;
            work->workNmm = FBlocks[static_cast<std::size_t>(b)].workBefore;
            from = b << kBlockShift;
        }
    const int block = std::max(1, blockSize);
    std::vector<double> xs(static_cast<std::size_t>(std::min(last - first + 1, block)));
    std::vector<double> ys(xs.size());
    std::visit(
        [&](auto& fx, auto& fy) {
            for (int i = from; i < first; ++i) {
                fx(FTestPoints, i);
                fy(FTestPoints, i);
            }
            for (int from = first; from <= last; from += block) {
                const int count = std::min(block, last - from + 1);
                for (int k = 0; k < count; ++k) {
                    xs[std::size_t(k)] = xSign * fx(FTestPoints, from + k);
                    ys[std::size_t(k)] = ySign * fy(FTestPoints, from + k);
                }
                sink(from, std::span<const double>(xs.data(), std::size_t(count)),
                     std::span<const double>(ys.data(), std::size_t(count)));
            }
        },
        x->kind, y->kind);
    return true;
}

void TLineSeriesEXT::forDrawn(const Range& r, const DrawnBlockSink& sink, int blockSize) const
{
    if (r.empty() || FDrawnCount == 0)
        return;
    QString xKey, yKey;
    double xSign = 1.0, ySign = 1.0;
    axisKeyAndSign(FXUnits, FIsXinv, true, xKey, xSign);
    axisKeyAndSign(FYUnits, FIsYinv, false, yKey, ySign);
    computeAxes(xKey, xSign, yKey, ySign, r.first, std::min(r.last, FDrawnCount - 1), sink,
                blockSize);
}

std::vector<double> TLineSeriesEXT::drawnAxis(int axis) const
{
    std::vector<double> out;
    out.reserve(static_cast<std::size_t>(FDrawnCount));
    forDrawn(Range{0, FDrawnCount - 1},
             [&](int, std::span<const double> x, std::span<const double> y) {
                 const std::span<const double> v = axis == 0 ? x : y;
                 out.insert(out.end(), v.begin(), v.end());
             });
    return out;
}

bool TLineSeriesEXT::DrawnPoint(int index, double& x, double& y) const
{
    if (index < 0 || index >= FDrawnCount)
        return false;
    bool found = false;
    forDrawn(Range{index, index}, [&](int, std::span<const double> xs, std::span<const double> ys) {
        x = xs[0];
        y = ys[0];
        found = true;
    });
    return found;
}

std::vector<double> TLineSeriesEXT::DrawnX() const
{
    return drawnAxis(0);
}

std::vector<double> TLineSeriesEXT::DrawnY() const
{
    return drawnAxis(1);
}

void TLineSeriesEXT::axisKeyAndSign(const QString& caption, bool inverted, bool across,
                                    QString& key, double& sign)
{
    key = GetDataType(caption);
    if (key.isEmpty())
        key = across ? QStringLiteral("[mm]") : QStringLiteral("[N]");
    // Time runs forwards on any chart.
    sign = inverted && key != QLatin1String("[sec]") ? -1.0 : 1.0;
}

bool TLineSeriesEXT::ComputeDrawnValues(const QString& Xc, const QString& Yc, bool Xinv,
                                        bool Yinv, const DrawnBlockSink& sink,
                                        int blockSize) const
{
    QString xKey, yKey;
    double xSign = 1.0, ySign = 1.0;
    axisKeyAndSign(Xc, Xinv, true, xKey, xSign);
    axisKeyAndSign(Yc, Yinv, false, yKey, ySign);
    return computeAxes(xKey, xSign, yKey, ySign, 0, PointsCount() - 1, sink, blockSize);
}

// ----------------------------------------------------------------------------------------
// Redrawing

QString TLineSeriesEXT::RedrawXY(const QString& Xc, const QString& Yc, bool Xinv, bool Yinv)
{
    if (Fseries)
        Fseries->setVisible(FSeriesActive);
    if (!FSeriesActive)
        return {};

    const int n = PointsCount();
    std::vector<double> inputs = drawingInputs();
    const bool sameLook = FValCountOld >= 0 && Xinv == FIsXinv && Yinv == FIsYinv
                          && Xc == FXUnits && Yc == FYUnits && inputs == FDrawnInputs;
    const bool unchangedPoints = n == FValCountOld && FRevision == FDrawnRevision;
    if (sameLook && unchangedPoints && !FUpdate)
        return {};
    // Points are only ever appended: a grown count with as many changes means new points at
    // the end, the ones drawn before stay as they are.
    const bool onlyGrew = FValCountOld >= 0 && n > FValCountOld
                          && FRevision - FDrawnRevision == quint64(n - FValCountOld);

    QString xKey, yKey;
    double xSign = 1.0, ySign = 1.0;
    axisKeyAndSign(Xc, Xinv, true, xKey, xSign);
    axisKeyAndSign(Yc, Yinv, false, yKey, ySign);

    const int oldCount = FValCountOld;
    if (Xinv != FIsXinv || Yinv != FIsYinv || Xc != FXUnits || Yc != FYUnits)
        ++FLook;
    FIsXinv = Xinv;
    FIsYinv = Yinv;
    FXUnits = Xc;
    FYUnits = Yc;
    FBottomAxs = xKey;
    FLeftAxs = yKey;
    FValCountOld = n;
    FDrawnRevision = FRevision;
    FDrawnInputs = std::move(inputs);
    FUpdate = false;

    // The chart takes the values block by block: the curve keeps no drawn copy of its own.
    constexpr int kHandOver = 1 << 14;
    if (sameLook && FDrawnKeysKnown && (onlyGrew || unchangedPoints)) {
        FDrawnCount = n;
        if (onlyGrew && Fseries)
            computeAxes(xKey, xSign, yKey, ySign, oldCount, n - 1,
                        [&](int, std::span<const double> x, std::span<const double> y) {
                            Fseries->appendPoints(x, y);
                        },
                        kHandOver);
    } else {
        bool first = true;
        // Without a chart only whether the keys are known matters.
        FDrawnKeysKnown = computeAxes(
            xKey, xSign, yKey, ySign, 0, Fseries ? n - 1 : -1,
            [&](int, std::span<const double> x, std::span<const double> y) {
                if (!Fseries)
                    return;
                if (first)
                    Fseries->setFirstPoints(x, y, std::size_t(n));
                else
                    Fseries->appendPoints(x, y);
                first = false;
            },
            kHandOver);
        // An axis whose values are unknown draws nothing rather than a misleading line.
        FDrawnCount = FDrawnKeysKnown ? n : 0;
        if (Fseries && first)
            Fseries->setPoints({}, {});
    }
    drawMarks();
    return {};
}

void TLineSeriesEXT::drawMarks()
{
    if (!Fseries)
        return;
    const auto drawn = static_cast<std::size_t>(FDrawnCount);
    auto at = [&](int id, std::vector<ChartPoint>& pts) {
        if (id >= 0 && static_cast<std::size_t>(id) < drawn)
            forDrawn(Range{id, id}, [&](int, std::span<const double> x, std::span<const double> y) {
                pts.push_back({x[0], y[0]});
            });
    };

    // Characteristic points (only on a curve of more than two points); colours invalid: the
    // line's colour.
    std::vector<ChartPoint> characteristic;
    if (drawn > 2) {
        // While the scan range holds no point yet (its start not reached), the queries of the
        // range answer the all-zero point: no mark for them rather than one on point 0.
        const bool inRange = !queryRange().empty();
        if (FDrawOptions.FShowFmax && inRange)
            at(GetFmaxPoint().id, characteristic);
        if (FDrawOptions.FShowFmaxAbs)
            at(GetFmaxAbsPoint().id, characteristic);
        if (FDrawOptions.FShowFmin && inRange)
            at(GetFminPoint().id, characteristic);
        if (FDrawOptions.FShowFminAbs && inRange)
            at(GetFminAbsPoint().id, characteristic);
        if (FDrawOptions.FshowFbreak && inRange)
            at(GetBreakPoint().id, characteristic);
    }
    Fseries->setCharacteristicPoints(characteristic,
                                     ChartMarkStyle(ChartPointerStyle::Diamond, 5, 1));

    // Named markers take the place of the position markers.
    std::vector<ChartPoint> marks;
    if (!FPosMarkerDict.empty()) {
        for (const auto& [name, marker] : FPosMarkerDict)
            at(marker->Point.id, marks);
        Fseries->setMarkerPoints(marks, ChartMarkStyle(ChartPointerStyle::Cross, 10, FPenwidth));
    } else {
        for (const auto& marker : FPosMarker)
            at(marker->Point.id, marks);
        Fseries->setMarkerPoints(marks,
                                 ChartMarkStyle(ChartPointerStyle::DiagonalCross, 5, FPenwidth));
    }
}

// ----------------------------------------------------------------------------------------
// Display values

TLineSeriesEXT::Range TLineSeriesEXT::drawnRange() const
{
    const int drawn = FDrawnCount;
    if (drawn == 0)
        return Range{0, -1};
    if (!scanRangeOn())
        return Range{0, drawn - 1};
    const Range r = queryRange();
    if (r.empty() || r.first >= drawn)
        return Range{0, -1};
    return Range{r.first, std::min(r.last, drawn - 1)};
}

const TLineSeriesEXT::DrawnSummary& TLineSeriesEXT::drawnSummary(DrawnSummary& s,
                                                                   const Range& r) const
{
    std::vector<double> inputs = drawingInputs();
    if (s.end < 0 || s.look != FLook || s.first != r.first || s.end > r.last + 1
        || s.inputs != inputs) {
        s = DrawnSummary{};
        s.look = FLook;
        s.inputs = std::move(inputs);
        s.first = r.first;
        s.end = r.first;
    }
    if (s.end > r.last)
        return s;
    // The first of equal values wins, as a scan in point order finds it.
    forDrawn(Range{s.end, r.last}, [&](int from, std::span<const double> x, std::span<const double> y) {
        for (std::size_t k = 0; k < y.size(); ++k) {
            const bool first = from + int(k) == s.first;
            if (first || y[k] > s.maxY) {
                s.maxX = x[k];
                s.maxY = y[k];
            }
            if (first || std::fabs(y[k]) > std::fabs(s.maxAbsY)) {
                s.maxAbsX = x[k];
                s.maxAbsY = y[k];
            }
            if (first || std::fabs(y[k]) < std::fabs(s.minAbsY)) {
                s.minAbsX = x[k];
                s.minAbsY = y[k];
            }
            s.sumY += y[k];
        }
    });
    s.end = r.last + 1;
    return s;
}

void TLineSeriesEXT::GetYmax(double& _Yval, double& _Xval) const
{
    _Yval = 0.0;
    _Xval = 0.0;
    const Range r = drawnRange();
    if (r.empty())
        return;
    // Without scan limits the whole drawing's summary holds both the largest signed and the
    // largest absolute Y.
    const DrawnSummary& s = drawnSummary(scanRangeOn() ? FDrawnRange : FDrawnWhole, r);
    const bool byMagnitude = FMaxByMagnitude || scanRangeOn();
    _Yval = roundHalfEven(byMagnitude ? s.maxAbsY : s.maxY, 2);
    _Xval = roundHalfEven(byMagnitude ? s.maxAbsX : s.maxX, 2);
}

void TLineSeriesEXT::GetYmin(double& _Yval, double& _Xval) const
{
    _Yval = 0.0;
    _Xval = 0.0;
    const Range r = drawnRange();
    if (r.empty())
        return;
    const DrawnSummary& s = drawnSummary(scanRangeOn() ? FDrawnRange : FDrawnWhole, r);
    _Yval = roundHalfEven(s.minAbsY, 1);
    _Xval = roundHalfEven(s.minAbsX, 2);
}

void TLineSeriesEXT::GetYStart(double& _Yval, double& _Xval) const
{
    _Yval = 0.0;
    _Xval = 0.0;
    const Range r = drawnRange();
    if (r.empty())
        return;
    forDrawn(Range{r.first, r.first}, [&](int, std::span<const double> x, std::span<const double> y) {
        _Yval = roundHalfEven(y[0], 1);
        _Xval = roundHalfEven(x[0], 2);
    });
}

void TLineSeriesEXT::GetYbreak(double& _Yval, double& _Xval) const
{
    _Yval = 0.0;
    _Xval = 0.0;
    const Range r = drawnRange();
    if (r.empty())
        return;
    forDrawn(Range{r.last, r.last}, [&](int, std::span<const double> x, std::span<const double> y) {
        _Yval = roundHalfEven(y[0], 2);
        _Xval = roundHalfEven(x[0], 2);
    });
}

double TLineSeriesEXT::GetYmean() const
{
    if (FDrawnCount == 0)
        return 0.0;
    const Range r = drawnRange();
    const int count = r.empty() ? 0 : r.last - r.first + 1;
    if (count > 2 || (!scanRangeOn() && count > 0))
        return roundHalfEven(drawnSummary(scanRangeOn() ? FDrawnRange : FDrawnWhole, r).sumY / count, 2);
    if (!scanRangeOn())
        return 0.0;
    // With scan limits and too few values: the largest drawn Y of the whole series.
    return roundHalfEven(drawnSummary(FDrawnWhole, Range{0, FDrawnCount - 1}).maxY, 2);
}
