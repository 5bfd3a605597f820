/*
 * Owns the curves of a chart, keeps a second list of the ticked (active) ones and mirrors both
 * into an optional curve list view. Adding or removing a curve first rebuilds the active list,
 * which refreshes the statistics and fires OnActiveListUpdate. It then fires OnListChange,
 * rebuilds the view's rows and moves the selection. The view's check and select callbacks lead
 * back into checkItem and setSelectedIndex. Notices and callbacks depend on FNotify, which the
 * destructor clears before it frees the helpers and the curves.
 */
#include "model/TSeriesManagerExt.h"

#include "model/IAutoSave.h"
#include "model/IStatistics.h"
#include "model/TLineSeriesEXT.h"
#include "platform/ChartView.h"
#include "platform/CurveListView.h"

#include <QDir>

#include <algorithm>

namespace {

// A clone refuses curves shorter than this: nothing to evaluate on them.
constexpr int kMinClonePoints = 5;

// The scan state of a curve whose points are already copied. The points are equal, so the
// scan points (found by index) stay right as they are.
void copyScanLimits(const TLineSeriesEXT& from, TLineSeriesEXT& to)
{
    // The scan points are taken by index, so this runs only after CloneSeries has appended the
    // same points in the same order.
    to.setScanPoints(from.StartScanPoint(), from.EndScanPoint());
    to.setALimits(from.ALimits());
}

void copyInformationRecord(const TLineSeriesEXT& from, TLineSeriesEXT& to)
{
    const TInfoCenter& src = *from.InfoCenter();
    TInfoCenter& dst = *to.InfoCenter();
    // Whole values, not the file blocks: those cut texts and round the start time.
    src.Sample()->copyTo(dst.Sample());
    dst.Machine()->setFirmware(src.Machine()->Firmware());
    // The clone gets its own copy of the testing settings, so editing the clone's settings leaves
    // the source's unchanged.
    dst.setTestingSettings(std::make_unique<TZTestingSettings>(*src.TestingSettings()));
    dst.setTest(src.Test());
}

} // namespace

TSeriesManagerExt::TSeriesManagerExt(ChartView* Chart) : FChart(Chart)
{
    if (FChart) {
        // A new manager starts from a chart with no series and no scan cursors, whatever the chart
        // held before.
        FChart->removeAllSeries();
        FChart->setCursorCount(0);
    }
}

TSeriesManagerExt::~TSeriesManagerExt()
{
    // Notices and callbacks are switched off first, so the teardown below reaches neither the
    // statistics nor the owner's handlers.
    FNotify = false;
    OnListChange = nullptr;
    OnActiveListUpdate = nullptr;
    OnSelectedIndexChange = nullptr;
    if (FChart)
        FChart->setCursorCount(0);
    FAutoSave.reset();
    FStats.reset();
    FListActive.clear();
    // Detaching the view clears its three callbacks, which capture this manager.
    setExtList(nullptr);
    // Newest first, as the curves were stacked onto the chart.
    while (!FList.empty())
        FList.pop_back();
}

// ------------------------------------------------------------------------------------------
// Curves

void TSeriesManagerExt::CreateSeries(const QString& Name, int SType)
{
    auto curve = std::make_unique<TLineSeriesEXT>(FChart, SType);
    if (!Name.isEmpty())
        curve->setSeriesName(Name);
    // New curves take the current line weight, so they match what SetLineWeight last set.
    curve->setPenwidth(FLineWeght);
    TLineSeriesEXT* added = curve.get();
    FList.push_back(std::move(curve));
    // ListNotify runs before the view rebuild, so the active list and statistics are current when
    // OnListChange fires.
    ListNotify(added, TCurveListChange::Added);
    UpdateExtList();
    // The curve that was just appended sits at the last index, so it becomes the selected one.
    selectRow(SeriesCount() - 1);
}

void TSeriesManagerExt::AddSeries(std::unique_ptr<TLineSeriesEXT> Curve, bool KeepColor)
{
    if (!Curve)
        return;
    Curve->setChart(FChart, KeepColor);
    TLineSeriesEXT* added = Curve.get();
    FList.push_back(std::move(Curve));
    ListNotify(added, TCurveListChange::Added);
    UpdateExtList();
    selectRow(SeriesCount() - 1);
}

std::unique_ptr<TLineSeriesEXT> TSeriesManagerExt::CloneSeries(const TLineSeriesEXT* S) const
{
    // A curve with 4 points or fewer, or no curve at all, gives no clone.
    if (!S || S->PointsCount() < kMinClonePoints)
        return nullptr;
    // The clone is built with no chart and type 0. It is shown only after AddSeries attaches it to
    // the chart.
    auto copy = std::make_unique<TLineSeriesEXT>(nullptr, 0);
    copyInformationRecord(*S, *copy);
    copy->setSeriesName(S->SeriesName());
    // The records hold the source's own part number; the name must not replace it.
    copy->InfoCenter()->TestingSettings()->setPartNo(S->InfoCenter()->TestingSettings()->PartNo());
    copy->setEnglishUnits(S->EnglishUnits());
    copy->setExtEnabled(S->ExtEnabled());
    // Stored points are metric already: appended raw, so imperial curves are not converted a
    // second time and repeated readings are kept.
    const int n = S->PointsCount();
    copy->reservePoints(n);
    for (int i = 0; i < n; ++i)
        copy->AddStoredPoint(S->getPoint(i));
    copyScanLimits(*S, *copy);
    return copy;
}

void TSeriesManagerExt::DeleteSereis(int Index)
{
    // The list view follows SelectedIndex, so this is the row selected there.
    const int remembered = FSelectedIndex;
    // The selection is read before this range test, but an index out of range changes nothing.
    if (Index < 0 || Index >= SeriesCount())
        return;
    // Out of the list first, so the active list never holds it; freed after the notice.
    std::unique_ptr<TLineSeriesEXT> curve = std::move(FList[std::size_t(Index)]);
    FList.erase(FList.begin() + Index);
    ListNotify(curve.get(), TCurveListChange::Removed);
    // The curve is freed only after the Removed notice, so OnListChange handlers can still read
    // it.
    curve.reset();
    // The selection then moves up whichever row was removed. With four rows and row 2 selected,
    // row 1 ends selected. With row 0 selected, the selection becomes -1 (none).
    UpdateExtList();
    // The selection moves up by one row, and never below "none".
    selectRow(std::min(std::max(remembered - 1, -1), SeriesCount() - 1));
}

void TSeriesManagerExt::DeleteAll()
{
    // Deleting from the end keeps the lower indices valid. Each deletion fires its own notices and
    // moves the selection.
    for (int i = SeriesCount() - 1; i >= 0; --i)
        DeleteSereis(i);
}

void TSeriesManagerExt::checkItem(int idx, bool State)
{
    TLineSeriesEXT* curve = getExtSeries(idx);
    if (!curve)
        return;
    curve->setActive(State);
    // Rebuilding the active list also refreshes the statistics, but only while notices are on.
    UpdateActiveList();
}

void TSeriesManagerExt::UpdateActiveList()
{
    // The list is rebuilt in list order even with notices off, so active index n is the n-th
    // ticked curve from the top.
    FListActive.clear();
    for (const auto& curve : FList)
        if (curve->Active())
            FListActive.push_back(curve.get());
    if (!FNotify)
        return;
    if (FStats)
        FStats->update();
    if (OnActiveListUpdate)
        OnActiveListUpdate();
}

void TSeriesManagerExt::ListNotify(TLineSeriesEXT* curve, TCurveListChange change)
{
    if (!FNotify)
        return;
    // With FNotify false this rebuild is skipped, so a newly added curve joins FListActive only at
    // the next UpdateActiveList.
    UpdateActiveList();
    if (OnListChange)
        OnListChange(curve, change);
}

TLineSeriesEXT* TSeriesManagerExt::getExtSeries(int Index) const
{
    if (Index < 0 || Index >= SeriesCount())
        return nullptr;
    return FList[std::size_t(Index)].get();
}

TLineSeriesEXT* TSeriesManagerExt::getExtSeriesAct(int Index) const
{
    if (Index < 0 || Index >= ActiveSeriesCount())
        return nullptr;
    return FListActive[std::size_t(Index)];
}

TLineSeriesEXT* TSeriesManagerExt::LastExtSeries() const
{
    // Both CreateSeries and AddSeries append, so this is the most recently added curve, the one
    // TSTats reads GENERAL values from.
    return FList.empty() ? nullptr : FList.back().get();
}

// ------------------------------------------------------------------------------------------
// Selection and the list view

TLineSeriesEXT* TSeriesManagerExt::Selected() const
{
    return getExtSeries(FSelectedIndex);
}

void TSeriesManagerExt::setSelectedIndex(int v)
{
    // The view is updated before the equality test, so it follows the index even when the stored
    // index does not change. The index is not range-checked.
    if (FExtList && FExtList->selectedRow() != v)
        FExtList->setSelectedRow(v);
    if (v == FSelectedIndex)
        return;
    FSelectedIndex = v;
    // The owner hears only of a real change, and only while notices are on.
    if (FNotify && OnSelectedIndexChange)
        OnSelectedIndexChange(v);
}

void TSeriesManagerExt::selectRow(int index)
{
    setSelectedIndex(index);
}

void TSeriesManagerExt::setExtList(CurveListView* v)
{
    // The old view's callbacks are cleared so it no longer calls into this manager once it is
    // replaced.
    if (FExtList) {
        FExtList->OnRowChecked = nullptr;
        FExtList->OnRowSelected = nullptr;
        FExtList->RowStyle = nullptr;
    }
    FExtList = v;
    if (!FExtList)
        return;
    bindListCallbacks();
    UpdateExtList();
}

void TSeriesManagerExt::bindListCallbacks()
{
    FExtList->OnRowChecked = [this](int row, bool checked) { checkItem(row, checked); };
    FExtList->OnRowSelected = [this](int row) { setSelectedIndex(row); };
    // Rows without a curve get the default style, and a curve that is not saved shows in italics.
    FExtList->RowStyle = [this](int row) {
        CurveListRowStyle style;
        if (const TLineSeriesEXT* curve = getExtSeries(row)) {
            style.color = curve->Color();
            style.italic = !curve->Saved();
        }
        return style;
    };
}

void TSeriesManagerExt::UpdateExtList()
{
    if (!FExtList)
        return;
    std::vector<CurveListRow> rows;
    rows.reserve(FList.size());
    for (const auto& curve : FList)
        rows.push_back(CurveListRow{curve->SeriesName(), curve->Active()});
    FExtList->setRows(rows);
    // A stored index with no curve behind it shows as no selection (-1) in the view, while
    // FSelectedIndex itself keeps its value.
    FExtList->setSelectedRow(getExtSeries(FSelectedIndex) ? FSelectedIndex : -1);
}

// ------------------------------------------------------------------------------------------
// Chart

void TSeriesManagerExt::SetChartTitles(const QString& Left, const QString& Bottom)
{
    if (!FChart)
        return;
    // Each title is set only when it differs from the one shown.
    if (FChart->bottomAxisTitle() != Bottom)
        FChart->setBottomAxisTitle(Bottom);
    if (FChart->leftAxisTitle() != Left)
        FChart->setLeftAxisTitle(Left);
}

void TSeriesManagerExt::SetScanLines(int n)
{
    // Negative counts become 0 cursors.
    if (FChart)
        FChart->setCursorCount(std::max(n, 0));
}

int TSeriesManagerExt::ScanCursorCount() const
{
    return FChart ? FChart->cursorCount() : 0;
}

bool TSeriesManagerExt::setCursorX(int Index, double X)
{
    return FChart && FChart->setCursorX(Index, X);
}

double TSeriesManagerExt::cursorX(int Index) const
{
    return FChart ? FChart->cursorX(Index) : 0.0;
}

void TSeriesManagerExt::setScanX1(double v)
{
    FScanX1 = v;
    // The position is stored even without a chart or cursor. Cursor 0 follows X1 and cursor 1
    // follows X2.
    setCursorX(0, v);
}

void TSeriesManagerExt::setScanX2(double v)
{
    FScanX2 = v;
    setCursorX(1, v);
}

double TSeriesManagerExt::setX1p(double X)
{
    setScanX1(X);
    // Answers the stored value, which is X unchanged because setScanX1 stores it as given.
    return FScanX1;
}

double TSeriesManagerExt::setX2p(double X)
{
    setScanX2(X);
    return FScanX2;
}

// ------------------------------------------------------------------------------------------
// Line weight, owned helpers, temporary folder

void TSeriesManagerExt::SetLineWeight(int Value)
{
    FLineWeght = Value;
    // Existing curves are re-penned, and the value is kept for curves that CreateSeries makes
    // later.
    for (const auto& curve : FList)
        curve->setPenwidth(Value);
}

void TSeriesManagerExt::setStats(std::unique_ptr<IStatistics> v)
{
    FStats = std::move(v);
    // New statistics are refreshed at once from the current active curves.
    if (FStats)
        FStats->update();
}

void TSeriesManagerExt::setAutoSave(std::unique_ptr<IAutoSave> v)
{
    FAutoSave = std::move(v);
}

QString TSeriesManagerExt::getTmpFolder() const
{
    // Without an options folder, the answer is empty text and no folder is created.
    if (FOptionsFolder.isEmpty())
        return {};
    // Example: options folder "/data/opt/" gives cleanPath("/data/opt//tmp") = "/data/opt/tmp",
    // answered as "/data/opt/tmp/".
    const QString folder = QDir::cleanPath(FOptionsFolder + QStringLiteral("/tmp")) + u'/';
    // The path is answered whatever mkpath reports.
    QDir().mkpath(folder);
    return folder;
}
