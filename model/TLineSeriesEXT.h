#pragma once

#include "model/GrowingSearch.h"
#include "model/PointStore.h"
#include "model/TDrawOptions.h"
#include "model/TInfoCenter.h"
#include "model/TPosMarker.h"
#include "model/TTestPoint.h"
#include "model/TUnitsConvertor.h"
#include "platform/ChartSeriesView.h"

#include <QByteArray>
#include <QColor>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class ChartView;
class TEModulus;
class TEmodManager;
class TISO6892_2016;
class TEN826;
class TISO14125;
class TISO178;
class TEN12089;
class TISO5628;
class TFrictionClc;
class TPeelCalcs;
class TTappiT494Clc;

// The test curve: all points of one test run (stored in N, mm and s), its information record,
// markers, unit converter and one calculator per standard. It answers the characteristic
// points of the curve. It draws through a chart adapter when one is attached and needs none.
//
// Queries never change the points. Their answers stay cheap on curves of millions of points:
// running extremes and sums of the whole curve, and a summary of every block of 256 points,
// are kept up to date on each append; the answers over a scan range are built from the block
// summaries and cached until the points or the range change. What a live refresh shows (the
// drawn copy, the display values, the scan points) is brought up to date from the points
// appended since the last time.
class TLineSeriesEXT {
public:
    // Sample sizes as the sample answers them in metric mode (mm, mm²).
    struct MetricSizes {
        double Area = 0.0;
        double Length = 0.0;
        double Width = 0.0;
        double Thickness = 0.0;
        double Diameter = 0.0;
    };

    // AOwner: the chart to draw on, or none. eType: the curve type, also the modulus method
    // (0 classic, 1 ISO 14125, 2 EN 826).
    explicit TLineSeriesEXT(ChartView* AOwner = nullptr, int eType = 0);
    ~TLineSeriesEXT();
    TLineSeriesEXT(const TLineSeriesEXT&) = delete;
    TLineSeriesEXT& operator=(const TLineSeriesEXT&) = delete;

    // --- appending ---------------------------------------------------------------------
    // A machine reading, in imperial units when EnglishUnits is set. A reading whose force and
    // position equal the last point's exactly is dropped once the curve holds two points, and
    // so is one holding a value the test data files cannot hold (1e100 or more in size, not a
    // number); a subnormal value is taken as 0. Answers the number of points.
    int Add_FPT(double ForceValue, double PosValue, double TimeValue, double Cycle, double ExtVal);
    // A point as stored (metric), for loading and cloning: no unit conversion and no dropping.
    // Its id becomes its index; Freal/Xreal/Color/interpolatedPoint are kept as given.
    int AddStoredPoint(const TTestPoint& Point);
    // Room for n points in advance (loading a file of known size).
    void reservePoints(int n);

    // --- point access (Index 0 .. PointsCount()-1; anything else is a programming error) ---
    int PointsCount() const { return static_cast<int>(FTestPoints.size()); }
    TTestPoint getPoint(int Index) const { return FTestPoints[checkedIndex(Index)]; }
    double GetForceValue(int Index) const { return FTestPoints[checkedIndex(Index)].Force; }
    double GetPosValue(int Index) const { return FTestPoints[checkedIndex(Index)].Position; }
    double GetExtValue(int Index) const { return FTestPoints[checkedIndex(Index)].Extens; }
    double GetTimeValue(int Index) const { return FTestPoints[checkedIndex(Index)].Time; }
    double GetCycleValue(int Index) const { return FTestPoints[checkedIndex(Index)].Cycle; }
    // Counts every change of the points, so that results computed from them can be cached.
    quint64 Revision() const { return FRevision; }
    // All points, read only (drawing, exports, file writers).
    const PointStore& TestPoints() const { return FTestPoints; }

    // --- characteristic points (all-zero point on fewer than two points) ----------------
    TTestPoint GetFmaxPoint() const;
    TTestPoint GetFmaxAbsPoint() const;
    TTestPoint GetFminPoint() const;
    TTestPoint GetFminAbsPoint() const;
    TTestPoint GetBreakPoint() const;
    TTestPoint GetStartPoint() const;

    // --- values -----------------------------------------------------------------------
    double GetFmean() const;
    double GetCurrentSpeed_MMmin() const;
    double GetCurrentTime() const;
    // Force at position X (mm), interpolated linearly by position up to and including the
    // last point; 0 beyond the curve.
    double ValueAtPos(double X) const;
    // Position of point idx in "mm" (also empty) or "%" of the sample length.
    double getPosValueUnits(int idx, const QString& units) const;
    // Maximum force per sample width times the reference width val.
    double getN25_15(double val) const;
    // Stress (N/mm²) at "MAX", "MIN", "BREAK" or "START"; _Pos receives that point's strain
    // in percent of the gauge length when one is known.
    double Get_sigma(double& _Pos, const QString& _type) const;
    double CalcEModulus();
    // Work in joules along the curve (trapezoids of force over position): pos 0 the whole
    // curve, 0 < pos < PointsCount() up to and including point pos, anything else 0.
    double GetWork(int pos) const;

    // --- locating (stored points only; nothing is inserted) -----------------------------
    TTestPoint getPointAtPos(double X, const QString& Units) const;
    // A point at force Fr, interpolated by force between the first point reaching it and the
    // one before; the answer carries that first point's id and interpolatedPoint set.
    TTestPoint getPointAtF(double Fr) const;
    // Index of the first point from `from` on whose |position| is at least target (mm), or
    // whose elongation |Extens - origin| exceeds target (mm); -1 when none is. Blocks of
    // points that cannot hold it are passed over by their summaries.
    int FirstAtPosition(double target, int from = 0) const
    {
        return firstReaching(Channel::Position, target, false, from);
    }
    int FirstBeyondElongation(double target, double origin, int from = 0) const
    {
        return firstReaching(Channel::Extens, target, true, from, origin);
    }

    // --- scan range used by the characteristic points -----------------------------------
    // Limits given by position (setScanLimits, setx1/setx2) follow a growing curve: they are
    // located again whenever the points changed. A start not reached yet leaves the range
    // empty (the queries answer the all-zero point); an end not reached, an end at index 0 or
    // an end before the start runs the range to the last point.
    bool ALimits() const { return FALimits; }
    void setALimits(bool v);
    TTestPoint StartScanPoint() const;
    TTestPoint EndScanPoint() const;
    // Fixed scan points (a clone, the evaluation window): not located again on growth.
    void setScanPoints(const TTestPoint& startPoint, const TTestPoint& endPoint);
    // x1..x2 (or x1..x1+len when len > 0) in units ("mm", "[mm]", "[%]", ...; empty "[mm]").
    // All three 0 switch the limits off. Repeating the last call changes nothing unless the
    // points changed since. Answers whether the limits are on.
    bool setScanLimits(double x1, double x2, double len, const QByteArray& units);
    // The limits in mm: the positions of the located scan points.
    double x1() const;
    double x2() const;
    void setx1(double v);
    void setx2(double v);
    // Takes over every part of the scan state of other, a curve holding the same points (a
    // clone): the switch, x1/x2, the scan points and how they are located on growth, so the
    // curve's queries and evaluations answer as other's do.
    void copyScanLimits(const TLineSeriesEXT& other);
    QString ScanUnits() const { return QStringLiteral("mm"); }

    // --- properties ---------------------------------------------------------------------
    QString SeriesName() const { return FSeriesName; }
    void setSeriesName(const QString& v);
    bool Saved() const { return FSaved; }
    void setSaved(bool v);
    // The line's legend title: the name, or PartNo with "*" while unsaved.
    QString Title() const { return FTitle; }
    QColor Color() const { return FColor; }
    void setColor(const QColor& v);
    int Penwidth() const { return FPenwidth; }
    void setPenwidth(int v);
    bool EnglishUnits() const { return FEnglishUnitsActive; }
    void setEnglishUnits(bool v);
    QString CreationDate() const;
    void setCreationDate(const QString& v) { FCreationDate = v; }
    bool ExtEnabled() const { return FExtActive; }
    void setExtEnabled(bool v) { FExtActive = v; }
    int SeriesType() const { return FCurveType; }
    bool Active() const { return FSeriesActive; }
    void setActive(bool v) { FSeriesActive = v; }
    TDrawOptions DrawOptions() const { return FDrawOptions; }
    void setDrawOptions(const TDrawOptions& v);
    ChartView* Chart() const { return FChart; }
    // Puts a curve built without a chart (a file reader's) on AOwner, as if it had been built
    // there; KeepColor keeps its own colour in place of the chart's next one. A curve that
    // already has a chart stays where it is.
    void setChart(ChartView* AOwner, bool KeepColor);

    TInfoCenter* InfoCenter() const { return FInfoCenter.get(); }
    // Sample sizes in mm and mm² whatever unit mode the sample shows.
    MetricSizes SampleSizesMetric() const;

    // --- markers (owned by the curve) ---------------------------------------------------
    std::vector<std::unique_ptr<TPosMarker>>& PosMarkers() { return FPosMarker; }
    const std::vector<std::unique_ptr<TPosMarker>>& PosMarkers() const { return FPosMarker; }
    std::map<QString, std::unique_ptr<TPosMarker>>& PosMarkerDict() { return FPosMarkerDict; }
    const std::map<QString, std::unique_ptr<TPosMarker>>& PosMarkerDict() const
    {
        return FPosMarkerDict;
    }
    // The confirmed peaks and valleys of the last peak detection, in curve order.
    const std::vector<TTestPoint>& PeaksList() const { return FPeaksList; }
    // "[" + values each followed by ";" + "]", in PosMarkerUnits ("[mm]" positions or "[N]"
    // forces; empty means "[mm]"). Writing a different text rebuilds the position markers;
    // values that find no point (or only the first point) build no marker.
    QString MarkersString() const { return FMarkersString; }
    void setMarkersString(const QString& v);
    QString PosMarkerUnits() const { return FPosMarkerUnits; }
    void setPosMarkerUnits(const QString& v) { FPosMarkerUnits = v; }
    // The named marker MarkerName stands on point _idx afterwards (created when new). An index
    // outside the points (from a file or a caller) is ignored: nothing changes. Answers
    // whether the marker was set.
    bool addNamedMarkerbyIdx(const QString& MarkerName, int _idx, const QString& _Units);
    // Deletes the position markers (named markers stay).
    void DeleteAllMarkers();
    // Peak detection over the scan range (switched on; no limits set means the whole curve):
    // the position markers become the confirmed peaks (Dir 1) and valleys (Dir 0), in curve
    // order. A peak is confirmed once the force falls more than Sense below it, a valley once
    // it rises more than Sense above it; the open extreme at the end of the range is not
    // listed. PeaksCountLimit > 0 keeps only that many markers of the largest forces, largest
    // first (equal forces in curve order).
    void genPeaksList(double Sense, int PeaksCountLimit);

    // Calculators (owned by the curve).
    TEModulus* EModulus() const { return FEmodulus.get(); }
    TEmodManager* EMod2() const { return FEmodManager.get(); }
    TISO6892_2016* ISO6892() const { return FISO6892.get(); }
    TEN826* EN826() const { return FEN826.get(); }
    TISO14125* ISO14125_1998() const { return FISO14125.get(); }
    TISO178* ISO178_2010() const { return FISO178.get(); }
    TEN12089* EN12089() const { return FEN12089.get(); }
    TISO5628* ISO5628() const { return FISO5628.get(); }
    TFrictionClc* FrictionCals() const { return FFrictionCals.get(); }
    TPeelCalcs* PeelCalcs() const { return FPeelCalcs.get(); }
    TTappiT494Clc* TappiT594() const { return FTappiT594.get(); }

    // --- display ---------------------------------------------------------------------
    // Redraws for the axis captions Xc and Yc (each holding its unit key in brackets, such as
    // "Position [mm]"; no key: "[mm]" and "[N]") and axis inversion. Skipped when captions,
    // inversion and points are as at the last drawing and no redraw was signalled; a live
    // curve that only grew appends its new points. Answers an empty text.
    QString RedrawXY(const QString& Xc, const QString& Yc, bool Xinv, bool Yinv);
    // The next RedrawXY redraws fully.
    void RedrawSignal() { FUpdate = true; }
    bool UpdatePending() const { return FUpdate; }
    // The unit key of a caption: from the first "[" to the first "]", or empty.
    static QString GetDataType(const QString& input);
    bool IsXinv() const { return FIsXinv; }
    bool IsYinv() const { return FIsYinv; }
    // Unit keys of the last drawing.
    QString BottomAxsUnits() const { return FBottomAxs; }
    QString LeftAxsUnits() const { return FLeftAxs; }
    // The drawn values (converted and signed as drawn), one per point of the last drawing.
    // Computed from the points on each call: the curve keeps no copy of them.
    std::vector<double> DrawnX() const;
    std::vector<double> DrawnY() const;
    // Number of points of the last drawing (0 when its unit keys were unknown).
    int DrawnCount() const { return FDrawnCount; }
    // The drawn values of one point of the last drawing; false outside it.
    bool DrawnPoint(int index, double& x, double& y) const;
    // The chart's view of this curve; none without a chart.
    ChartSeriesView* SeriesView() const { return Fseries.get(); }

    // The values RedrawXY would draw for these captions and this inversion, computed from the
    // points whether the curve is shown or not (DrawnX/DrawnY hold only the last drawing of a
    // shown curve). The drawing state stays as it is. Handed to sink in point order, in blocks
    // of at most blockSize points (first: the index of the block's first point), so that a long
    // curve needs no copy of its own size. False, with nothing handed over, when a caption's
    // unit key is unknown.
    using DrawnBlockSink =
        std::function<void(int first, std::span<const double> x, std::span<const double> y)>;
    bool ComputeDrawnValues(const QString& Xc, const QString& Yc, bool Xinv, bool Yinv,
                            const DrawnBlockSink& sink, int blockSize = 4096) const;

    // Display values on the drawn points, over the scan range while it is on (empty: 0, 0).
    // GetYmax: largest Y (with scan limits or MaxByMagnitude: largest |Y|); GetYmin: least
    // |Y|; Y and X of the point found. Rounded half to even: Y to 2 decimals (GetYmin,
    // GetYStart: 1), X to 2.
    void GetYmax(double& _Yval, double& _Xval) const;
    // GetYmax by magnitude also without scan limits: the maximum in the direction of a test
    // whose forces run negative, whichever way they are drawn. Set by the window that records
    // such tests; not stored.
    bool MaxByMagnitude() const { return FMaxByMagnitude; }
    void setMaxByMagnitude(bool v) { FMaxByMagnitude = v; }
    void GetYmin(double& _Yval, double& _Xval) const;
    void GetYStart(double& _Yval, double& _Xval) const;
    void GetYbreak(double& _Yval, double& _Xval) const;
    double GetYmean() const;

    // The unit converter (its owner is this curve).
    std::unique_ptr<TUnitsConvertor> UC;

private:
    // Points are summarised per block of this many points for the locating queries.
    static constexpr int kBlockShift = 8;
    static constexpr int kBlockSize = 1 << kBlockShift;

    // Inclusive point indexes; empty when last < first.
    struct Range {
        int first = 0;
        int last = -1;
        bool empty() const { return last < first; }
    };
    // Characteristic indexes of one range, -1 where none qualifies.
    struct RangeSummary {
        int maxAbs = -1;
        int minSigned = -1;
        int minAbs = -1;
        double forceSum = 0.0;
    };

    int checkedIndex(int Index) const;
    void appendPoint(const TTestPoint& p);
    TTestPoint pointOrZero(int index) const;
    // The range of the characteristic-point queries: the scan range while it is on.
    Range queryRange() const;
    bool scanRangeOn() const;
    // Locates limits given by position again when the points changed since the last time.
    void ensureScanLocated() const;
    void locateScan() const;
    // Index of getPointAtPos's answer, -1 when none; with a search, the points it searched
    // before for the same target are not read again.
    int indexAtPos(double X, const QString& Units, GrowingSearch* search = nullptr) const;
    // How an axis computes its values for a unit key: the converter's table or a derived key;
    // none for an unknown key.
    struct AxisEvaluator;
    std::optional<AxisEvaluator> axisFor(const QString& key) const;
    // What a drawing depends on besides the points and captions (sample sizes, normal force,
    // the extensometer's first reading, the bending calculation type): a change redraws fully.
    std::vector<double> drawingInputs() const;
    // The unit key a caption draws (defaults "[mm]" across, "[N]" up) and the sign of the
    // inversion (time is never inverted).
    static void axisKeyAndSign(const QString& caption, bool inverted, bool across, QString& key,
                               double& sign);
    // Hands the drawn values of points [first, last] to sink in blocks (as ComputeDrawnValues);
    // false, with nothing handed over, when a key is unknown.
    bool computeAxes(const QString& xKey, double xSign, const QString& yKey, double ySign,
                     int first, int last, const DrawnBlockSink& sink, int blockSize) const;
    // The same for the keys and signs of the last drawing, within its points.
    void forDrawn(const Range& r, const DrawnBlockSink& sink, int blockSize = 4096) const;
    // Drawn x (axis 0) or y (axis 1) of every drawn point.
    std::vector<double> drawnAxis(int axis) const;
    void drawMarks();
    void attachToChart();
    // Index range of the display queries on the drawn points.
    Range drawnRange() const;
    // Display values over the drawn points [first, end) of one look of the drawing, each the
    // first point holding it as a scan in point order finds it. Extended as the curve grows,
    // so that the refresh that shows them reads only the points drawn since.
    struct DrawnSummary {
        quint64 look = 0;
        std::vector<double> inputs;
        int first = 0;
        int end = -1; // -1: holds nothing
        double maxX = 0.0, maxY = 0.0;       // largest signed Y
        double maxAbsX = 0.0, maxAbsY = 0.0; // largest |Y|
        double minAbsX = 0.0, minAbsY = 0.0; // least |Y|
        double sumY = 0.0;
    };
    // s brought to the drawn range r (not empty), from where it stopped when r only grew.
    const DrawnSummary& drawnSummary(DrawnSummary& s, const Range& r) const;
    const RangeSummary& scanSummary(const Range& r) const;
    RangeSummary summarise(const Range& r) const;
    // First index >= from whose |value - origin| reaches target (strict: exceeds); -1 if none.
    // The origin applies to the extensometer channel only.
    enum class Channel { Force, Position, Extens };
    int firstReaching(Channel ch, double target, bool strict, int from,
                      double origin = 0.0) const;

    PointStore FTestPoints;
    ChartView* FChart = nullptr;
    std::unique_ptr<ChartSeriesView> Fseries;
    std::vector<std::unique_ptr<TPosMarker>> FPosMarker;
    std::map<QString, std::unique_ptr<TPosMarker>> FPosMarkerDict;
    std::vector<TTestPoint> FPeaksList;
    std::unique_ptr<TInfoCenter> FInfoCenter;
    std::unique_ptr<TEModulus> FEmodulus;
    std::unique_ptr<TFrictionClc> FFrictionCals;
    std::unique_ptr<TPeelCalcs> FPeelCalcs;
    std::unique_ptr<TISO5628> FISO5628;
    std::unique_ptr<TEN12089> FEN12089;
    std::unique_ptr<TEN826> FEN826;
    std::unique_ptr<TISO14125> FISO14125;
    std::unique_ptr<TISO178> FISO178;
    QString FSeriesName;
    QString FTitle;
    bool FEnglishUnitsActive = false;
    bool FSaved = false;
    bool FALimits = false;
    bool FExtActive = false;
    mutable TTestPoint FStartScanPoint{};
    mutable TTestPoint FEndScanPoint{};
    QColor FColor;
    int FPenwidth = 1;
    QString FMarkersString;
    std::unique_ptr<TEmodManager> FEmodManager;
    int FCurveType = 0;
    QString FPosMarkerUnits;
    TDrawOptions FDrawOptions{};
    bool FMaxByMagnitude = false;
    QString FCreationDate;
    std::unique_ptr<TISO6892_2016> FISO6892;
    mutable double FX2_ref = 0.0;
    mutable double FX1_ref = 0.0;
    std::unique_ptr<TTappiT494Clc> FTappiT594;
    QByteArray FScanLimitsData;
    bool FSeriesActive = true;

    // Drawing state of the last RedrawXY.
    bool FIsXinv = false;
    bool FIsYinv = false;
    QString FXUnits;
    QString FYUnits;
    int FValCountOld = -1;
    bool FUpdate = true;
    QString FBottomAxs;
    QString FLeftAxs;
    int FDrawnCount = 0;
    quint64 FDrawnRevision = 0;
    quint64 FLook = 0; // counts changes of the captions or inversion drawn
    mutable DrawnSummary FDrawnWhole; // all drawn points
    mutable DrawnSummary FDrawnRange; // the scan range's drawn points
    std::vector<double> FDrawnInputs;
    bool FDrawnKeysKnown = false;

    // Scan limits given by position: targets in FScanTargetUnits, located again on growth.
    // FScanSnap: x1/x2 follow the located points (setScanLimits) or stay as written (setx1).
    bool FScanByPosition = false;
    bool FScanSnap = false;
    double FScanStartTarget = 0.0;
    double FScanEndTarget = 0.0;
    QString FScanTargetUnits;
    mutable GrowingSearch FScanStartSearch;
    mutable GrowingSearch FScanEndSearch;
    mutable bool FStartFound = true;
    mutable bool FEndFound = true;
    mutable quint64 FScanLocatedRevision = 0;
    mutable bool FScanLocated = false;
    quint64 FScanKeyRevision = 0;

    quint64 FRevision = 0;
    // Running summary of the whole curve, kept on append.
    int FMaxAbsIdx = -1;
    double FMaxAbs = 0.0;
    int FMinIdx = -1;
    double FMin = 0.0;
    int FMinAbsIdx = -1;
    double FMinAbs = 0.0;
    double FForceSum = 0.0;
    double FWorkNmm = 0.0;
    // Summary of each block of kBlockSize consecutive points.
    struct BlockSummary {
        double maxAbsForce = 0.0;
        double minForce = std::numeric_limits<double>::infinity();
        double minAbsForce = std::numeric_limits<double>::infinity();
        double forceSum = 0.0;
        double maxAbsPosition = 0.0;
        double minExtens = std::numeric_limits<double>::infinity();
        double maxExtens = -std::numeric_limits<double>::infinity();
        double work = 0.0; // of the segments ending at the block's points, N·mm
        double workBefore = 0.0; // of every segment before the block's first point, N·mm
    };
    std::vector<BlockSummary> FBlocks;

    // Summary of the scan range, valid for the range and point count it was made for.
    mutable RangeSummary FScanSummary;
    mutable Range FScanSummaryRange{};
    mutable int FScanSummaryCount = -1;
};
