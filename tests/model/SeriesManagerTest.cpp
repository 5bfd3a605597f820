/*
 * Checks the curve manager with no chart or list attached: creating, ticking, deleting and
 * selecting curves, cloning, line weight, the temporary folder and teardown. The fixture routes
 * the statistics refresh and the three manager events into one string log, so each test can
 * compare the order of notifications as well as their content. RecordingStats reads the manager
 * through a reference to the fixture's managerSeen pointer. The destruction test nulls that
 * pointer before freeing the manager, so a refresh during teardown would log "stats -1" instead of
 * reading the manager. Setup steps and createCurves clear the log, so each test sees only its own
 * notifications.
 */
#include "model/IAutoSave.h"
#include "model/IStatistics.h"
#include "model/TLineSeriesEXT.h"
#include "model/TSeriesManagerExt.h"
#include "model/calculators/TEN826.h"
#include "model/calculators/TISO14125.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <climits>
#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

// Statistics that note each refresh together with the active curves it would see.
class RecordingStats : public IStatistics {
public:
    // Keeps references to fixture members, so the fixture must outlive this object. The manager
    // holds it and is destroyed first.
    RecordingStats(const TSeriesManagerExt*& manager, Log& log, bool& destroyed)
        : FManager(manager), FLog(log), FDestroyed(destroyed)
    {
    }
    // The destruction test reads this flag to prove the manager freed its statistics.
    ~RecordingStats() override { FDestroyed = true; }
    void update() override
    {
        // Logs the active count the manager reports at refresh time. After one of four curves is
        // unticked this gives "stats 3". With managerSeen null it gives "stats -1".
        FLog.push_back("stats " + std::to_string(FManager ? FManager->ActiveSeriesCount() : -1));
    }

private:
    // A reference to the pointer, not a copy, so nulling the fixture's managerSeen is seen here at
    // once.
    const TSeriesManagerExt*& FManager;
    Log& FLog;
    bool& FDestroyed;
};

// Saves nothing. It only reports its own destruction, so the test can see that the manager frees
// it.
class CountingAutoSave : public IAutoSave {
public:
    explicit CountingAutoSave(bool& destroyed) : FDestroyed(destroyed) {}
    ~CountingAutoSave() override { FDestroyed = true; }
    void Save() override {}

private:
    bool& FDestroyed;
};

std::string changeName(TCurveListChange c)
{
    // Any value other than Added is logged as "removed".
    return c == TCurveListChange::Added ? "added" : "removed";
}

// A manager without chart or list view whose statistics and events write to one log.
class SeriesManagerTest : public ::testing::Test {
protected:
    // managerSeen must be set before setStats, because the stats read the manager through it on
    // each refresh.
    void SetUp() override
    {
        manager = std::make_unique<TSeriesManagerExt>();
        managerSeen = manager.get();
        manager->setStats(std::make_unique<RecordingStats>(managerSeen, log, statsDestroyed));
        manager->OnActiveListUpdate = [this] { log.push_back("active"); };
        manager->OnListChange = [this](TLineSeriesEXT* curve, TCurveListChange c) {
            log.push_back(changeName(c) + " " + curve->SeriesName().toStdString());
        };
        manager->OnSelectedIndexChange = [this](int i) {
            log.push_back("selected " + std::to_string(i));
        };
        // Drops whatever installing the stats and handlers may have logged, so tests start from an
        // empty log.
        log.clear();
    }

    // Curves "c0" .. "c<n-1>", log emptied afterwards.
    void createCurves(int n)
    {
        // Type 0 curves named c0, c1, … in creation order, so name i is also list index i.
        for (int i = 0; i < n; ++i)
            manager->CreateSeries(QStringLiteral("c%1").arg(i), 0);
        log.clear();
    }

    // Names in active-list order, which lets tests check both membership and ordering.
    std::vector<std::string> activeNames() const
    {
        std::vector<std::string> names;
        for (int i = 0; i < manager->ActiveSeriesCount(); ++i)
            names.push_back(manager->getExtSeriesAct(i)->SeriesName().toStdString());
        return names;
    }

    const TSeriesManagerExt* managerSeen = nullptr;
    Log log;
    bool statsDestroyed = false;
    // Declared after log and statsDestroyed, so it is destroyed first while the stats and handlers
    // can still write to them.
    std::unique_ptr<TSeriesManagerExt> manager;
};

TEST_F(SeriesManagerTest, CreateAppendsActiveCurveSelectsItAndNotifiesInOrder)
{
    manager->SetLineWeight(3);
    // Clears whatever SetLineWeight logged, so only the creation sequence is compared.
    log.clear();
    manager->CreateSeries("first", 2);

    ASSERT_EQ(manager->SeriesCount(), 1);
    TLineSeriesEXT* curve = manager->LastExtSeries();
    ASSERT_NE(curve, nullptr);
    EXPECT_EQ(curve->SeriesName(), "first");
    EXPECT_EQ(curve->SeriesType(), 2);
    EXPECT_EQ(curve->Penwidth(), 3);
    EXPECT_EQ(manager->getExtSeriesAct(0), curve);
    EXPECT_EQ(manager->Selected(), curve);
    // One creation gives this sequence: the statistics refresh with the new count, then the
    // active-list event, then the added notice, then the selection of the new row.
    EXPECT_EQ(log, (Log{"stats 1", "active", "added first", "selected 0"}));

    // An empty name leaves the curve's own name.
    log.clear();
    // A null QString counts as an empty name. The log line becomes "added " with nothing after the
    // space.
    manager->CreateSeries(QString(), 0);
    EXPECT_TRUE(manager->LastExtSeries()->SeriesName().isEmpty());
    EXPECT_EQ(manager->SelectedIndex(), 1);
    EXPECT_EQ(log, (Log{"stats 2", "active", "added ", "selected 1"}));
}

TEST_F(SeriesManagerTest, TickingRebuildsActiveListInListOrderAndRefreshesStatistics)
{
    createCurves(4);
    manager->checkItem(1, false);
    manager->checkItem(2, false);
    EXPECT_EQ(activeNames(), (std::vector<std::string>{"c0", "c3"}));
    // Each untick logs a refresh and then an active event. The count drops 4 → 3 → 2 because the
    // second untick sees the first already applied.
    EXPECT_EQ(log, (Log{"stats 3", "active", "stats 2", "active"}));

    log.clear();
    manager->checkItem(0, false);
    // Although c2 is re-ticked after c3, the rebuild follows list order, so c2 comes first.
    manager->checkItem(2, true);
    EXPECT_EQ(activeNames(), (std::vector<std::string>{"c2", "c3"}));
    EXPECT_EQ(manager->getExtSeriesAct(0), manager->getExtSeries(2));
    EXPECT_FALSE(manager->getExtSeries(0)->Active());

    // A curve made inactive directly joins again at the next rebuild.
    manager->getExtSeries(0)->setActive(true);
    // setActive alone does not rebuild the active list. Only this call brings c0 back.
    manager->UpdateActiveList();
    EXPECT_EQ(activeNames(), (std::vector<std::string>{"c0", "c2", "c3"}));

    // Deleting keeps the active list exact: the unticked curve 1 goes, the rest stay.
    manager->DeleteSereis(1);
    EXPECT_EQ(activeNames(), (std::vector<std::string>{"c0", "c2", "c3"}));
    manager->DeleteSereis(0);
    EXPECT_EQ(activeNames(), (std::vector<std::string>{"c2", "c3"}));
}

TEST_F(SeriesManagerTest, IndexesOutsideTheListsAnswerNoneAndChangeNothing)
{
    EXPECT_EQ(manager->LastExtSeries(), nullptr);
    EXPECT_EQ(manager->getExtSeries(0), nullptr);
    EXPECT_EQ(manager->Selected(), nullptr);
    manager->DeleteSereis(0);
    manager->DeleteAll();

    createCurves(3);
    manager->checkItem(2, false);
    log.clear();
    // INT_MIN and INT_MAX catch bounds checks that would overflow when adding or subtracting one.
    for (int index : {-1, -2, 3, 4, INT_MIN, INT_MAX}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(manager->getExtSeries(index), nullptr);
        manager->DeleteSereis(index);
        manager->checkItem(index, false);
        manager->setSelectedIndex(index);
        EXPECT_EQ(manager->Selected(), nullptr);
    }
    // With c2 unticked the active list holds 2 curves, so index 2 is already past its end.
    for (int index : {-1, 2, 3})
        EXPECT_EQ(manager->getExtSeriesAct(index), nullptr) << index;
    EXPECT_EQ(manager->SeriesCount(), 3);
    EXPECT_EQ(manager->ActiveSeriesCount(), 2);
    // Nothing but the selection changes was announced.
    for (const std::string& entry : log)
        EXPECT_EQ(entry.rfind("selected", 0), 0u) << entry;
}

// Each case gives curves, selected row, deleted row and the expected selection. Every delete moves
// the selection up by one and stops at -1, whichever row goes. For example, 7 curves, row 5
// selected, row 3 deleted gives 4. With 4 curves, row 1 selected, row 3 deleted gives 0. A
// selection of -1 stays at -1.
TEST_F(SeriesManagerTest, DeleteFreesAfterNoticeAndMovesSelectionUpByOne)
{
    struct Case {
        int curves, selected, deleted, selectedAfter;
    };
    for (const Case& c : {Case{3, 0, 0, -1}, Case{7, 5, 3, 4}, Case{4, 1, 3, 0},
                          Case{4, 3, 3, 2}, Case{3, -1, 1, -1}}) {
        SCOPED_TRACE(testing::Message() << c.curves << " curves, row " << c.selected
                                        << " selected, deleting " << c.deleted);
        // Clears the previous case's curves so each case starts from c0.
        manager->DeleteAll();
        createCurves(c.curves);
        manager->setSelectedIndex(c.selected);
        TLineSeriesEXT* doomed = manager->getExtSeries(c.deleted);
        bool sawAlive = false;
        // Replaces the fixture's handler for this delete only. At notice time the curve must still
        // carry its name, which shows it is not yet freed, and must be absent from the active
        // list.
        manager->OnListChange = [&](TLineSeriesEXT* curve, TCurveListChange change) {
            // Still alive and already out of both lists.
            sawAlive = change == TCurveListChange::Removed && curve == doomed &&
                       curve->SeriesName() == QStringLiteral("c%1").arg(c.deleted);
            for (int i = 0; i < manager->ActiveSeriesCount(); ++i)
                EXPECT_NE(manager->getExtSeriesAct(i), curve);
        };
        manager->DeleteSereis(c.deleted);
        // Unhooked so later deletes and teardown never call a lambda that refers to this
        // iteration's locals.
        manager->OnListChange = nullptr;
        EXPECT_TRUE(sawAlive);
        EXPECT_EQ(manager->SeriesCount(), c.curves - 1);
        EXPECT_EQ(manager->SelectedIndex(), c.selectedAfter);
    }
}

TEST_F(SeriesManagerTest, DeleteAllEmptiesFromLastToFirst)
{
    createCurves(3);
    manager->setSelectedIndex(1);
    log.clear();
    manager->DeleteAll();
    EXPECT_EQ(manager->SeriesCount(), 0);
    EXPECT_EQ(manager->ActiveSeriesCount(), 0);
    EXPECT_EQ(manager->LastExtSeries(), nullptr);
    EXPECT_EQ(manager->SelectedIndex(), -1);
    EXPECT_EQ(manager->Selected(), nullptr);
    Log removals, selections;
    for (const std::string& entry : log) {
        if (entry.rfind("removed", 0) == 0)
            removals.push_back(entry);
        if (entry.rfind("selected", 0) == 0)
            selections.push_back(entry);
    }
    // Deletion runs from the last row to the first.
    EXPECT_EQ(removals, (Log{"removed c2", "removed c1", "removed c0"}));
    // Selection 1 moved up on each deletion and stopped at none.
    EXPECT_EQ(selections, (Log{"selected 0", "selected -1"}));
}

// A 5-point curve recorded in imperial units, with records and scan limits set.
std::unique_ptr<TLineSeriesEXT> imperialSource()
{
    // Built outside any manager, so cloning is tested on a curve the manager does not own.
    auto source = std::make_unique<TLineSeriesEXT>(nullptr, 2);
    TInfoCenter& info = *source->InfoCenter();
    info.TestingSettings()->setCustomer(QString(300, QChar('x')));  // longer than its block
    info.TestingSettings()->setSpeed(12.5);
    info.TestingSettings()->setStartTime(QDateTime(QDate(2024, 3, 5), QTime(10, 11, 12, 345)));
    info.Machine()->setFirmware("FW 2.31");
    info.Sample()->setSampleType(TSample::kRound);
    info.Sample()->setDiameter(10.0);
    info.Sample()->setLength(80.0);
    info.Sample()->setMaterial("S355");
    source->setSeriesName("Part_7");
    source->setEnglishUnits(true);
    source->setExtEnabled(true);
    // Seven readings with repeated values. Time rises by 0.1 s per reading because t is
    // incremented before each use. The last value passed is half the second reading.
    const double readings[][2] = {{0, 0}, {0, 0}, {1, 0.1}, {2, 0.2}, {2, 0.2}, {3, 0.3}, {1, 0.4}};
    double t = 0;
    for (const auto& r : readings)
        source->Add_FPT(r[0], r[1], t += 0.1, 0, r[1] / 2);
    // Points 1 and 4 become the scan limits. The clone must keep these same ids.
    source->setScanPoints(source->getPoint(1), source->getPoint(4));
    source->setALimits(true);
    return source;
}

TEST_F(SeriesManagerTest, CloneRefusesShortCurves)
{
    // Null and 4-point curves are refused. The fifth point makes cloning succeed.
    EXPECT_EQ(manager->CloneSeries(nullptr), nullptr);
    TLineSeriesEXT four;
    for (int i = 0; i < 4; ++i)
        four.Add_FPT(i, i, i, 0, 0);
    EXPECT_EQ(manager->CloneSeries(&four), nullptr);
    four.Add_FPT(9, 9, 9, 0, 0);
    EXPECT_NE(manager->CloneSeries(&four), nullptr);
}

TEST_F(SeriesManagerTest, CloneCopiesStoredPointsRecordsFlagsAndScanLimits)
{
    auto source = imperialSource();
    ASSERT_EQ(source->PointsCount(), 6);  // one repeated reading was dropped
    createCurves(1);
    auto clone = manager->CloneSeries(source.get());
    ASSERT_NE(clone, nullptr);

    ASSERT_EQ(clone->PointsCount(), source->PointsCount());
    for (int i = 0; i < source->PointsCount(); ++i) {
        SCOPED_TRACE(i);
        const TTestPoint a = source->getPoint(i), b = clone->getPoint(i);
        EXPECT_EQ(b.id, i);
        EXPECT_DOUBLE_EQ(b.Force, a.Force);  // not converted a second time
        EXPECT_DOUBLE_EQ(b.Position, a.Position);
        EXPECT_DOUBLE_EQ(b.Extens, a.Extens);
        EXPECT_DOUBLE_EQ(b.Time, a.Time);
        EXPECT_DOUBLE_EQ(b.TimeInterpolated, a.TimeInterpolated);
    }
    // The stored force 3 is scaled by 4.44822, the pound-force to newton factor, exactly once.
    EXPECT_DOUBLE_EQ(clone->GetForceValue(4), 3 * 4.44822);
    EXPECT_EQ(clone->SeriesName(), "Part_7");
    EXPECT_TRUE(clone->EnglishUnits());
    EXPECT_TRUE(clone->InfoCenter()->Sample()->EnglishUnits());
    EXPECT_TRUE(clone->ExtEnabled());
    // Unlike its type-2 source, the clone has type 0 and no chart.
    EXPECT_EQ(clone->SeriesType(), 0);
    EXPECT_EQ(clone->Chart(), nullptr);

    const TInfoCenter& a = *source->InfoCenter();
    const TInfoCenter& b = *clone->InfoCenter();
    EXPECT_EQ(b.TestingSettings()->Customer(), a.TestingSettings()->Customer());
    EXPECT_EQ(b.TestingSettings()->StartTime(), a.TestingSettings()->StartTime());
    EXPECT_EQ(b.TestingSettings()->PartNo(), a.TestingSettings()->PartNo());
    EXPECT_EQ(b.TestingSettings()->TestingSettingsInfo(), a.TestingSettings()->TestingSettingsInfo());
    EXPECT_EQ(b.Machine()->Firmware(), "FW 2.31");
    EXPECT_EQ(b.Sample()->SampleType(), TSample::kRound);
    EXPECT_EQ(b.Sample()->SampleInfos(), a.Sample()->SampleInfos());

    EXPECT_TRUE(clone->ALimits());
    EXPECT_EQ(clone->StartScanPoint().id, 1);
    EXPECT_EQ(clone->EndScanPoint().id, 4);
    // Fmax is compared by id, so the clone must locate it within the same scan range.
    EXPECT_EQ(clone->GetFmaxPoint().id, source->GetFmaxPoint().id);

    // The copy belongs to the caller: the manager's lists are untouched.
    EXPECT_EQ(manager->SeriesCount(), 1);
    EXPECT_NE(manager->LastExtSeries(), clone.get());
}

TEST_F(SeriesManagerTest, CloneIsIndependentOfItsSource)
{
    auto source = imperialSource();
    auto clone = manager->CloneSeries(source.get());
    ASSERT_NE(clone, nullptr);
    const int points = source->PointsCount();

    // Every change below goes to the clone only. The source must keep its own values.
    clone->Add_FPT(50, 1, 2, 0, 0);
    clone->setSeriesName("changed");
    clone->InfoCenter()->Sample()->setDiameter(1.0);
    clone->InfoCenter()->TestingSettings()->setSpeed(99);
    clone->InfoCenter()->Machine()->setFirmware("other");
    // After the added point the clone has 7 points, so index 6 exists.
    clone->setScanPoints(clone->getPoint(0), clone->getPoint(6));
    clone->setALimits(false);

    EXPECT_EQ(source->PointsCount(), points);
    EXPECT_EQ(source->SeriesName(), "Part_7");
    EXPECT_DOUBLE_EQ(source->InfoCenter()->Sample()->MetricDiameter(), 10.0);
    EXPECT_DOUBLE_EQ(source->InfoCenter()->TestingSettings()->Speed(), 12.5);
    EXPECT_EQ(source->InfoCenter()->Machine()->Firmware(), "FW 2.31");
    EXPECT_TRUE(source->ALimits());
    EXPECT_EQ(source->EndScanPoint().id, 4);

    // Freeing the source leaves the clone whole.
    source.reset();
    // The clone still has the added point, so its points and records are stored apart from the
    // freed source.
    EXPECT_EQ(clone->PointsCount(), points + 1);
    EXPECT_EQ(clone->InfoCenter()->Machine()->Firmware(), "other");
}

// A bending curve F = 50 N/mm · s, deflections 0 .. 2 mm in steps of 0.01 mm, on a 64 mm span
// of a 10 mm x 4 mm bar: Ef = 50 · 64³ / (4 · 10 · 4³) = 5120 MPa between any two limits.
std::unique_ptr<TLineSeriesEXT> bendingSource()
{
    auto source = std::make_unique<TLineSeriesEXT>();
    TSample* sample = source->InfoCenter()->Sample();
    sample->setSampleType(TSample::kWidthByLength);
    sample->setLength(64.0);
    sample->setWidth(10.0);
    sample->setThickness(4.0);
    for (int i = 0; i <= 200; ++i)
        source->Add_FPT(50.0 * i / 100.0, i / 100.0, 0.1 * i, 0.0, 0.0);
    return source;
}

// The evaluation window works on a clone: whichever way the limits were set, the clone's x1,
// x2, switch and scan points are the source's, so its calculators answer the same.
TEST_F(SeriesManagerTest, CloneEvaluatesLikeItsSource)
{
    // Limits written one by one, as the evaluation window and the calculators read them.
    auto written = bendingSource();
    // Limits set directly, without locating points, and ALimits left as the source has it.
    written->setx1(0.1);
    written->setx2(1.0);
    auto clone = manager->CloneSeries(written.get());
    ASSERT_NE(clone, nullptr);
    EXPECT_DOUBLE_EQ(clone->x1(), 0.1);
    EXPECT_DOUBLE_EQ(clone->x2(), 1.0);
    EXPECT_EQ(clone->ALimits(), written->ALimits());
    // Matches the 5120 MPa worked above the curve builder.
    EXPECT_NEAR(written->ISO14125_1998()->calcE(), 5120.0, 1e-6);
    EXPECT_DOUBLE_EQ(clone->ISO14125_1998()->calcE(), written->ISO14125_1998()->calcE());
    written->EN826()->Calc();
    clone->EN826()->Calc();
    EXPECT_DOUBLE_EQ(clone->EN826()->E(), written->EN826()->E());
    EXPECT_DOUBLE_EQ(clone->EN826()->Xo(), written->EN826()->Xo());

    // Limits located by setScanLimits: x1/x2 are the located points' positions.
    auto located = bendingSource();
    // Points sit every 0.01 mm, so 0.505 locates the first point at or beyond it: id 51 at 0.51
    // mm. 1.5 locates id 150. Force rises with position, so Fmax is also id 150.
    located->setScanLimits(0.505, 1.5, 0, "mm");
    clone = manager->CloneSeries(located.get());
    ASSERT_NE(clone, nullptr);
    EXPECT_TRUE(clone->ALimits());
    EXPECT_DOUBLE_EQ(clone->x1(), 0.51);
    EXPECT_DOUBLE_EQ(clone->x2(), 1.5);
    EXPECT_EQ(clone->StartScanPoint().id, 51);
    EXPECT_EQ(clone->EndScanPoint().id, 150);
    EXPECT_EQ(clone->GetFmaxPoint().id, 150);
    // The same call again on the clone changes nothing, as on the source.
    EXPECT_TRUE(clone->setScanLimits(0.505, 1.5, 0, "mm"));
    EXPECT_EQ(clone->StartScanPoint().id, 51);

    // A start the curve has not reached: the clone's range is empty too, never from point 0.
    auto unreached = bendingSource();
    // The curve ends at 2 mm, so a 5 mm start leaves an empty range, and the Fmax force reads 0.
    unreached->setScanLimits(5, 20, 0, "mm");
    ASSERT_EQ(unreached->GetFmaxPoint().Force, 0.0);
    clone = manager->CloneSeries(unreached.get());
    ASSERT_NE(clone, nullptr);
    EXPECT_TRUE(clone->ALimits());
    EXPECT_EQ(clone->GetFmaxPoint().Force, 0.0);
    EXPECT_DOUBLE_EQ(clone->x1(), unreached->x1());
    EXPECT_DOUBLE_EQ(clone->x2(), unreached->x2());
}

TEST_F(SeriesManagerTest, LineWeightReachesEveryCurveOldAndNew)
{
    createCurves(2);
    manager->SetLineWeight(4);
    EXPECT_EQ(manager->GetLineWeight(), 4);
    // A curve created after SetLineWeight also takes weight 4.
    manager->CreateSeries("new", 0);
    for (int i = 0; i < manager->SeriesCount(); ++i)
        EXPECT_EQ(manager->getExtSeries(i)->Penwidth(), 4) << i;
}

TEST_F(SeriesManagerTest, TemporaryFolderIsCreatedBelowTheOptionsFolder)
{
    EXPECT_TRUE(manager->getTmpFolder().isEmpty());  // no options folder known yet

    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    // Two missing levels, so the manager has to create the whole chain.
    const QString options = root.path() + "/missing/options";
    manager->setOptionsFolder(options);
    const QString tmp = manager->getTmpFolder();
    // The path is cleaned, and a trailing slash is added.
    EXPECT_EQ(tmp, QDir::cleanPath(options + "/tmp") + "/");
    EXPECT_TRUE(tmp.endsWith('/'));
    EXPECT_TRUE(QFileInfo(tmp).isDir());

    // Removed behind its back, it is made again at the next call; a trailing "/" is fine.
    ASSERT_TRUE(QDir(tmp).removeRecursively());
    // The trailing slash is dropped by cleaning, so the same tmp path results and is created
    // again.
    manager->setOptionsFolder(options + "/");
    EXPECT_EQ(manager->getTmpFolder(), tmp);
    EXPECT_TRUE(QFileInfo(tmp).isDir());
}

TEST_F(SeriesManagerTest, DestructionFreesEverythingOnceAndAnnouncesNothing)
{
    bool autoSaveDestroyed = false;
    manager->setAutoSave(std::make_unique<CountingAutoSave>(autoSaveDestroyed));
    ASSERT_NE(manager->AutoSave(), nullptr);
    createCurves(4);
    manager->checkItem(1, false);
    manager->checkItem(3, false);
    log.clear();
    // Any refresh during destruction would now log "stats -1", and the empty log shows there was
    // none.
    managerSeen = nullptr;
    manager.reset();  // the sanitizer build catches a double free or a leak
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(statsDestroyed);
    EXPECT_TRUE(autoSaveDestroyed);
}

} // namespace
