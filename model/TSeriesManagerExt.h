#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class ChartView;
class CurveListView;
class IAutoSave;
class IStatistics;
class ITestTypeSource;
class TLineSeriesEXT;

// How the curve list changed, as OnListChange reports it.
enum class TCurveListChange { Added, Removed };

// The one owner of every curve of the series open in the main window. Besides the curves it
// keeps the sub-list of active (ticked) curves that statistics and reports work on, keeps the
// curve list view in step, places the vertical scan cursors on the main chart, gives one line
// weight to every curve, owns the result statistics and the automatic save, and keeps the
// temporary folder below the options folder.
//
// The position of a curve in the list is its number for every caller. Index arguments
// outside the lists answer none or do nothing. Works with no chart, no list view, no
// statistics and no automatic save attached (tests, file tools). The chart and the list view
// must outlive the manager (or be detached first).
class TSeriesManagerExt {
public:
    // Chart: the main chart (not owned; may be none). Every series already on it is removed.
    explicit TSeriesManagerExt(ChartView* Chart = nullptr);
    ~TSeriesManagerExt();
    TSeriesManagerExt(const TSeriesManagerExt&) = delete;
    TSeriesManagerExt& operator=(const TSeriesManagerExt&) = delete;

    // --- curves ---------------------------------------------------------------------------
    // A new, empty curve of type SType on the chart, appended; an empty Name leaves the
    // curve's name as it is. The new row is selected. Take the curve with LastExtSeries.
    void CreateSeries(const QString& Name, int SType);
    // Appends a curve built elsewhere (a file reader's) and puts it on the chart when it has
    // none yet, keeping its colour when KeepColor is set (otherwise it takes the chart's next
    // one) and its pen width. The new row is selected. None does nothing.
    void AddSeries(std::unique_ptr<TLineSeriesEXT> Curve, bool KeepColor);
    // An independent copy of S with its records, flags, scan limits and points (stored
    // values, never converted again), on no chart and in neither list: the caller owns it.
    // None for none or a curve of fewer than 5 points.
    std::unique_ptr<TLineSeriesEXT> CloneSeries(const TLineSeriesEXT* S) const;
    // Frees curve Index and moves the selection up by one row; an Index outside the list
    // does nothing.
    void DeleteSereis(int Index);
    // Deletes every curve, from the last to the first.
    void DeleteAll();
    // Shows or hides curve idx (its tick) and rebuilds the active list.
    void checkItem(int idx, bool State);
    // Rebuilds the active list from the curves' Active flags and refreshes the statistics.
    // Every change of the list runs it; call it after changing a curve's Active directly.
    void UpdateActiveList();

    int SeriesCount() const { return int(FList.size()); }
    int ActiveSeriesCount() const { return int(FListActive.size()); }
    // Curve number Index of all curves / of the active curves; none outside the list.
    TLineSeriesEXT* getExtSeries(int Index) const;
    TLineSeriesEXT* getExtSeriesAct(int Index) const;
    // The newest curve; none when there is no curve.
    TLineSeriesEXT* LastExtSeries() const;

    // --- selection --------------------------------------------------------------------------
    // The curve at SelectedIndex; none when the index is outside the list.
    TLineSeriesEXT* Selected() const;
    int SelectedIndex() const { return FSelectedIndex; }
    // Stores the index (the list view's row follows; -1: none).
    void setSelectedIndex(int v);

    // --- the list view ------------------------------------------------------------------------
    CurveListView* ExtList() const { return FExtList; }
    // Binds the list view (none detaches it): the manager answers the rows' look, takes the
    // user's ticks and selections, and fills the list at once.
    void setExtList(CurveListView* v);
    // Rebuilds the list view's rows from the curves; the selection stays on SelectedIndex.
    void UpdateExtList();

    // --- chart ----------------------------------------------------------------------------------
    ChartView* Chart() const { return FChart; }
    // Sets each axis title only when it differs from the current one.
    void SetChartTitles(const QString& Left, const QString& Bottom);

    // Scan cursors: vertical lines on the chart; cursor 0 and 1 show the scan limits.
    // Replaces all cursors by n new ones (0 removes them).
    void SetScanLines(int n);
    int ScanCursorCount() const;
    // Places cursor Index; refused (false) when that cursor does not exist.
    bool setCursorX(int Index, double X);
    // Position of cursor Index; 0 when it does not exist.
    double cursorX(int Index) const;
    double ScanX1() const { return FScanX1; }
    double ScanX2() const { return FScanX2; }
    // Store the limit and move cursor 0 (1) to it when that cursor exists.
    void setScanX1(double v);
    void setScanX2(double v);
    double setX1p(double X);
    double setX2p(double X);

    // --- line weight ----------------------------------------------------------------------------
    // Stores the weight and gives it as pen width to every curve (and to every new one).
    void SetLineWeight(int Value);
    int GetLineWeight() const { return FLineWeght; }

    // --- owned helpers and neighbours -------------------------------------------------------------
    IStatistics* Stats() const { return FStats.get(); }
    // Takes ownership; the statistics are refreshed at once.
    void setStats(std::unique_ptr<IStatistics> v);
    IAutoSave* AutoSave() const { return FAutoSave.get(); }
    void setAutoSave(std::unique_ptr<IAutoSave> v);
    // The test manager's current test type (not owned), for the statistics and curve editor.
    ITestTypeSource* TestTypeSource() const { return FTestTypeSource; }
    void setTestTypeSource(ITestTypeSource* v) { FTestTypeSource = v; }

    // The options folder, handed in by the options store.
    QString OptionsFolder() const { return FOptionsFolder; }
    void setOptionsFolder(const QString& v) { FOptionsFolder = v; }
    // The options folder + "tmp/", created (with any missing parents) at every call; empty
    // while no options folder is known.
    QString getTmpFolder() const;

    // Marker text for all curves (kept for the file formats; the program leaves it empty).
    QString MarkerString() const { return FMarkerString; }

    // --- events (one subscriber each) -------------------------------------------------------------
    // After each add or removal, once the active list and the statistics follow it; a removed
    // curve is still alive during the call and freed right after.
    std::function<void(TLineSeriesEXT* curve, TCurveListChange change)> OnListChange;
    // After each rebuild of the active list (list changes and ticks), statistics refreshed.
    std::function<void()> OnActiveListUpdate;
    // After SelectedIndex changed (by the manager or by the user in the list view).
    std::function<void(int index)> OnSelectedIndexChange;

private:
    void ListNotify(TLineSeriesEXT* curve, TCurveListChange change);
    void selectRow(int index);
    void bindListCallbacks();

    std::vector<std::unique_ptr<TLineSeriesEXT>> FList;
    std::vector<TLineSeriesEXT*> FListActive;
    ChartView* FChart = nullptr;
    CurveListView* FExtList = nullptr;
    std::unique_ptr<IAutoSave> FAutoSave;
    std::unique_ptr<IStatistics> FStats;
    double FScanX2 = 0.0;
    double FScanX1 = 0.0;
    int FLineWeght = 1;
    QString FMarkerString;
    int FSelectedIndex = -1;
    ITestTypeSource* FTestTypeSource = nullptr;
    QString FOptionsFolder;
    // Cleared while the manager is destroyed: no notification reaches anyone then.
    bool FNotify = true;
};
