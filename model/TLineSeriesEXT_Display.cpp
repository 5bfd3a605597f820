// Drawing of the test curve: axis values for the chosen unit keys (the converter's table and
// the curve's own derived keys), the chart series and its marks, and the values shown.
#include "model/TLineSeriesEXT.h"

#include "model/TSample.h"
#include "model/TZTestingSettings.h"
#include "platform/ChartView.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>

namespace {

constexpr double kNmmToJoule = 0.001;

double orOne(double v)
{
    return v == 0.0 ? 1.0 : v;
}

double roundTo(double v, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return std::nearbyint(v * scale) / scale;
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

double channel(const TTestPoint& p, int k)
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

bool isDerivedKey(const QString& key)
{
    static const QStringList keys{
        QStringLiteral("[N/sec]"), QStringLiteral("[mm/sec]"), QStringLiteral("[N/min]"),
        QStringLiteral("[Joule]"), QStringLiteral("[COF]"),    QStringLiteral("[COFF]"),
        QStringLiteral("[MPa_]"),  QStringLiteral("[mm/mm]"),  QStringLiteral("[N/mm]"),
        QStringLiteral("[kN/m]")};
    return keys.contains(key);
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
            le};
}

// ----------------------------------------------------------------------------------------
// Axis values

bool TLineSeriesEXT::axisValues(const QString& key, double sign, int from,
                                std::vector<double>& out) const
{
    const int n = PointsCount();
    if (!UC->hasKey(key) && !isDerivedKey(key))
        return false; // unknown keys, and "[N*mm]" until the bending calculator gives moments
    // Room for the whole curve once; a live curve grows its arrays by doubling.
    if (out.empty())
        out.reserve(static_cast<std::size_t>(n));
    UC->updateValues();

    auto fill = [&](auto valueOf) {
        for (int i = from; i < n; ++i)
            out.push_back(sign * valueOf(i));
    };
    auto F = [this](int i) { return FTestPoints[i].Force; };
    auto x = [this](int i) { return FTestPoints[i].Position; };
    auto t = [this](int i) { return FTestPoints[i].Time; };

    if (UC->hasKey(key)) {
        const AffineConversion a = probe(*UC, key);
        if (!a.valid) {
            fill([&](int i) {
                double v = 0.0;
                UC->getValue(v, FTestPoints[i], key);
                return v;
            });
            return true;
        }
        int only = -1;
        int used = 0;
        for (int k = 0; k < 5; ++k) {
            if (a.slope[static_cast<std::size_t>(k)] != 0.0) {
                only = k;
                ++used;
            }
        }
        if (used == 0) {
            fill([&](int) { return a.offset; });
        } else if (used == 1) {
            static constexpr double TTestPoint::*fields[5] = {
                &TTestPoint::Force, &TTestPoint::Position, &TTestPoint::Extens,
                &TTestPoint::Time, &TTestPoint::Cycle};
            const double TTestPoint::*field = fields[only];
            const double k = a.slope[static_cast<std::size_t>(only)];
            const double o = a.offset;
            if (o == 0.0)
                fill([&](int i) { return k * (FTestPoints[i].*field); });
            else
                fill([&](int i) { return o + k * (FTestPoints[i].*field); });
        } else {
            fill([&](int i) {
                double v = a.offset;
                for (int c = 0; c < 5; ++c)
                    v += a.slope[static_cast<std::size_t>(c)] * channel(FTestPoints[i], c);
                return v;
            });
        }
        return true;
    }

    // The curve's own keys. Rates between neighbouring points are 0 at the first point and
    // wherever either difference is 0.
    auto rate = [](double dv, double dt) { return dv == 0.0 || dt == 0.0 ? 0.0 : dv / dt; };
    const MetricSizes s = SampleSizesMetric();
    if (key == QLatin1String("[N/sec]")) {
        fill([&](int i) { return i == 0 ? 0.0 : rate(F(i) - F(i - 1), t(i) - t(i - 1)); });
    } else if (key == QLatin1String("[mm/sec]")) {
        fill([&](int i) { return i == 0 ? 0.0 : rate(x(i) - x(i - 1), t(i) - t(i - 1)); });
    } else if (key == QLatin1String("[N/min]")) {
        fill([&](int i) { return i == 0 ? 0.0 : rate(F(i) - F(0), t(i) - t(0)) * 60.0; });
    } else if (key == QLatin1String("[Joule]")) {
        // Work done up to each point, trapezoids as GetWork; continues a drawn prefix.
        double work = from > 0 && !out.empty() ? out.back() * sign / kNmmToJoule : 0.0;
        for (int i = from; i < n; ++i) {
            if (i > 0)
                work += (F(i) + F(i - 1)) * 0.5 * (x(i) - x(i - 1));
            out.push_back(sign * work * kNmmToJoule);
        }
    } else if (key == QLatin1String("[COF]") || key == QLatin1String("[COFF]")) {
        const double normal = orOne(FInfoCenter->TestingSettings()->Hardness());
        fill([&](int i) { return F(i) / normal; });
    } else if (key == QLatin1String("[MPa_]")) {
        // Flexural stress: 8·F·L/(π·d³) for round bars, 3·F·L/(2·b·h²) otherwise; a missing
        // size gives 0.
        const bool round = FInfoCenter->Sample()->SampleType() == TSample::kRound;
        const double divisor = round ? std::numbers::pi * s.Diameter * s.Diameter * s.Diameter
                                     : 2.0 * s.Width * s.Thickness * s.Thickness;
        const double factor = divisor == 0.0 ? 0.0 : (round ? 8.0 : 3.0) * s.Length / divisor;
        fill([&](int i) { return F(i) * factor; });
    } else if (key == QLatin1String("[mm/mm]")) {
        // Flexural strain 6·s·h/L²; 0 without a span.
        const double factor =
            s.Length == 0.0 ? 0.0 : 6.0 * s.Thickness / (s.Length * s.Length);
        fill([&](int i) { return x(i) * factor; });
    } else if (key == QLatin1String("[N/mm]")) {
        const double width = orOne(s.Width);
        fill([&](int i) { return F(i) / width; });
    } else if (key == QLatin1String("[kN/m]")) {
        const double length = orOne(s.Length);
        fill([&](int i) { return F(i) / length; });
    }
    return true;
}

bool TLineSeriesEXT::computeAxes(const QString& xKey, double xSign, const QString& yKey,
                                 double ySign, int from)
{
    // Both axes from the converter's table: one pass over the points, which are read from
    // memory once for both (a curve of millions of points does not fit the caches).
    if (UC->hasKey(xKey) && UC->hasKey(yKey)) {
        UC->updateValues();
        const AffineConversion ax = probe(*UC, xKey);
        const AffineConversion ay = probe(*UC, yKey);
        if (ax.valid && ay.valid) {
            const int n = PointsCount();
            if (FXa.empty())
                FXa.reserve(static_cast<std::size_t>(n));
            if (FYa.empty())
                FYa.reserve(static_cast<std::size_t>(n));
            auto value = [](const AffineConversion& a, const TTestPoint& p) {
                return a.offset + a.slope[0] * p.Force + a.slope[1] * p.Position
                       + a.slope[2] * p.Extens + a.slope[3] * p.Time + a.slope[4] * p.Cycle;
            };
            for (int i = from; i < n; ++i) {
                const TTestPoint& p = FTestPoints[i];
                FXa.push_back(xSign * value(ax, p));
                FYa.push_back(ySign * value(ay, p));
            }
            return true;
        }
    }
    const bool xKnown = axisValues(xKey, xSign, from, FXa);
    const bool yKnown = axisValues(yKey, ySign, from, FYa);
    return xKnown && yKnown;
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

    QString xKey = GetDataType(Xc);
    if (xKey.isEmpty())
        xKey = QStringLiteral("[mm]");
    QString yKey = GetDataType(Yc);
    if (yKey.isEmpty())
        yKey = QStringLiteral("[N]");
    // Time runs forwards on any chart.
    const double xSign = Xinv && xKey != QLatin1String("[sec]") ? -1.0 : 1.0;
    const double ySign = Yinv && yKey != QLatin1String("[sec]") ? -1.0 : 1.0;

    const int oldCount = FValCountOld;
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

    if (sameLook && FDrawnKeysKnown && (onlyGrew || unchangedPoints)) {
        if (onlyGrew) {
            computeAxes(xKey, xSign, yKey, ySign, oldCount);
            if (Fseries) {
                const auto from = static_cast<std::size_t>(oldCount);
                Fseries->appendPoints(std::span<const double>(FXa).subspan(from),
                                      std::span<const double>(FYa).subspan(from));
            }
        }
    } else {
        FXa.clear();
        FYa.clear();
        FDrawnKeysKnown = computeAxes(xKey, xSign, yKey, ySign, 0);
        // An axis whose values are unknown draws nothing rather than a misleading line.
        if (!FDrawnKeysKnown) {
            FXa.clear();
            FYa.clear();
        }
        if (Fseries)
            Fseries->setPoints(FXa, FYa);
    }
    drawMarks();
    return {};
}

void TLineSeriesEXT::drawMarks()
{
    if (!Fseries)
        return;
    const auto drawn = FXa.size();
    auto at = [&](int id, std::vector<ChartPoint>& pts) {
        if (id >= 0 && static_cast<std::size_t>(id) < drawn)
            pts.push_back({FXa[static_cast<std::size_t>(id)], FYa[static_cast<std::size_t>(id)]});
    };

    // Characteristic points (only on a curve of more than two points); colours invalid: the
    // line's colour.
    std::vector<ChartPoint> characteristic;
    if (drawn > 2) {
        if (FDrawOptions.FShowFmax)
            at(GetFmaxPoint().id, characteristic);
        if (FDrawOptions.FShowFmaxAbs)
            at(GetFmaxAbsPoint().id, characteristic);
        if (FDrawOptions.FShowFmin)
            at(GetFminPoint().id, characteristic);
        if (FDrawOptions.FShowFminAbs)
            at(GetFminAbsPoint().id, characteristic);
        if (FDrawOptions.FshowFbreak)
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
    const int drawn = static_cast<int>(std::min(FXa.size(), FYa.size()));
    if (drawn == 0)
        return Range{0, -1};
    if (!scanRangeOn())
        return Range{0, drawn - 1};
    const Range r = queryRange();
    if (r.empty() || r.first >= drawn)
        return Range{0, -1};
    return Range{r.first, std::min(r.last, drawn - 1)};
}

void TLineSeriesEXT::GetYmax(double& _Yval, double& _Xval) const
{
    _Yval = 0.0;
    _Xval = 0.0;
    const Range r = drawnRange();
    if (r.empty())
        return;
    int best = r.first;
    if (scanRangeOn()) {
        for (int i = r.first + 1; i <= r.last; ++i)
            if (std::fabs(FYa[std::size_t(i)]) > std::fabs(FYa[std::size_t(best)]))
                best = i;
    } else {
        for (int i = r.first + 1; i <= r.last; ++i)
            if (FYa[std::size_t(i)] > FYa[std::size_t(best)])
                best = i;
    }
    _Yval = roundTo(FYa[std::size_t(best)], 2);
    _Xval = roundTo(FXa[std::size_t(best)], 2);
}

void TLineSeriesEXT::GetYmin(double& _Yval, double& _Xval) const
{
    _Yval = 0.0;
    _Xval = 0.0;
    const Range r = drawnRange();
    if (r.empty())
        return;
    int best = r.first;
    for (int i = r.first + 1; i <= r.last; ++i)
        if (std::fabs(FYa[std::size_t(i)]) < std::fabs(FYa[std::size_t(best)]))
            best = i;
    _Yval = roundTo(FYa[std::size_t(best)], 1);
    _Xval = roundTo(FXa[std::size_t(best)], 2);
}

void TLineSeriesEXT::GetYStart(double& _Yval, double& _Xval) const
{
    _Yval = 0.0;
    _Xval = 0.0;
    const Range r = drawnRange();
    if (r.empty())
        return;
    _Yval = roundTo(FYa[std::size_t(r.first)], 1);
    _Xval = roundTo(FXa[std::size_t(r.first)], 2);
}

void TLineSeriesEXT::GetYbreak(double& _Yval, double& _Xval) const
{
    _Yval = 0.0;
    _Xval = 0.0;
    const Range r = drawnRange();
    if (r.empty())
        return;
    _Yval = roundTo(FYa[std::size_t(r.last)], 2);
    _Xval = roundTo(FXa[std::size_t(r.last)], 2);
}

double TLineSeriesEXT::GetYmean() const
{
    if (FYa.empty())
        return 0.0;
    const Range r = drawnRange();
    const int count = r.empty() ? 0 : r.last - r.first + 1;
    if (count > 2 || (!scanRangeOn() && count > 0)) {
        double sum = 0.0;
        for (int i = r.first; i <= r.last; ++i)
            sum += FYa[std::size_t(i)];
        return roundTo(sum / count, 2);
    }
    if (!scanRangeOn())
        return 0.0;
    // With scan limits and too few values: the largest drawn Y of the whole series.
    return roundTo(*std::max_element(FYa.begin(), FYa.end()), 2);
}
