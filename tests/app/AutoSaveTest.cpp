// The automatic save after each test: names, folders, collisions, failures, statistics file.
#include "support/ScriptedPrompts.h"

#include "support/ErrorOutput.h"
#include "support/FakeTestWindow.h"

#include "app/FileManagerShell.h"
#include "app/IStatsFileWriter.h"
#include "app/TAutoSaveFunction.h"
#include "app/TFileManager.h"
#include "app/TSoftwareOptions.h"
#include "app/TTestManager.h"
#include "files/TestDataFiles.h"
#include "machine/TZPM_Machine.h"
#include "model/TLineSeriesEXT.h"
#include "model/TSeriesManagerExt.h"
#include "testtypes/TestTypes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const QString kSession = QStringLiteral("Tensile_240305_1407");

// Records its calls; with a curve manager it also writes the file: the names of its curves.
class RecordingStatsWriter : public IStatsFileWriter {
public:
    QString ExportStatsToXlsx(const QString& f, bool show) override { return call("xlsx", f, show); }
    QString ExportStatsToTxt(const QString& f, bool show) override { return call("txt", f, show); }
    QString ExportStatsToCsv(const QString& f, bool show) override { return call("csv", f, show); }

    QStringList calls;
    QString answer;
    const TSeriesManagerExt* series = nullptr;

private:
    QString call(const char* kind, const QString& file, bool show)
    {
        calls << QStringLiteral("%1 %2 %3").arg(QLatin1String(kind), file, show ? "show" : "quiet");
        if (answer.isEmpty() && series) {
            QFile out(file);
            if (!out.open(QIODevice::WriteOnly))
                return QStringLiteral("cannot write ") + file;
            for (int i = 0; i < series->SeriesCount(); ++i)
                out.write(series->getExtSeries(i)->SeriesName().toUtf8() + '\n');
        }
        return answer;
    }
};

QString readText(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QStringLiteral("<missing>");
}

QStringList curveNames(const TestDataFiles::LoadResult& file)
{
    QStringList names;
    for (const auto& curve : file.Curves)
        names << curve->InfoCenter()->TestingSettings()->PartNo();
    return names;
}

class AutoSaveTest : public ::testing::Test {
protected:
    AutoSaveTest()
    {
        options.setAutoSave(true);
        options.setAutosaveFolder(folder);
        autoSave.setSessionIdSource([this] { return session; });
        autoSave.Now = [this] { return now; };
        autoSave.DocumentsFolder = [this] { return path(QStringLiteral("documents/sub")); };
        autoSave.setStatsWriter(&stats);
    }

    QString path(const QString& name) const { return QDir(dir.path()).filePath(name); }

    // A test manager wired to these curves and files as the main window wires it (fake
    // windows, the clock fixed at the minute of kSession), and the automatic save named by its
    // sessions; the questions name the curves the automatic save could not write.
    std::unique_ptr<TTestManager> wireTestManager()
    {
        auto manager = std::make_unique<TTestManager>(prompts, dir.path());
        manager->setTestTypes(&testTypes);
        manager->setFactory([this](TTestType) { return new FakeTestWindow(windowLog); });
        manager->setFileManager(&shell);
        manager->setSeriesManager(&series);
        manager->setClock([] { return QDateTime(QDate(2024, 3, 5), QTime(14, 7, 12)); });
        TTestManager* m = manager.get();
        autoSave.setSessionIdSource([m] { return m->SessionId(); });
        autoSave.setSessionNumberSource([m] { return m->SessionNumber(); });
        return manager;
    }

    TLineSeriesEXT* addTestCurve(const QString& name, const QString& orderNo)
    {
        series.CreateSeries(name, 0);
        TLineSeriesEXT* c = series.LastExtSeries();
        c->InfoCenter()->TestingSettings()->setOrderNo(orderNo);
        for (int i = 0; i < 6; ++i)
            c->Add_FPT(10.0 * i, 0.5 * i, 0.02 * i, 0, 0);
        return c;
    }

    // As the main window wires them: the curve manager tells the automatic save of every curve
    // that leaves it; the statistics file (csv) lists the curves' names.
    void wireAsTheMainWindow(int savingMode)
    {
        options.setSavingMode(savingMode);
        options.setShortXLSreport(1);
        options.setStatsFileFmt(2);
        stats.series = &series;
        series.OnListChange = [this](TLineSeriesEXT* curve, TCurveListChange change) {
            if (change == TCurveListChange::Removed)
                autoSave.CurveRemoved(curve);
        };
    }

    // A test's end as the main window handles it: its curve, then both saves.
    void endOfTest(const char* name)
    {
        addTestCurve(QString::fromLatin1(name), QStringLiteral("A7"));
        autoSave.Save();
        autoSave.SaveStats();
    }

    QStringList filesIn(const QString& folderPath) const
    {
        return QDir(folderPath).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot,
                                          QDir::Name);
    }

    QTemporaryDir dir;
    QString folder = QDir(dir.path()).filePath(QStringLiteral("auto/new"));  // missing at first
    QString session = kSession;
    QDateTime now{QDate(2024, 3, 5), QTime(14, 9, 31)};
    TSoftwareOptions options{QDir(dir.path()).filePath(QStringLiteral("options")), dir.path()};
    TSeriesManagerExt series;
    ScriptedPrompts prompts;
    TFileManager files{&series, &prompts};
    RecordingStatsWriter stats;
    TAutoSaveFunction autoSave{&options, &files, &prompts};
    FileManagerShell shell{files};
    TestTypeTable testTypes = BuildTestTypeTable();
    FakeTestWindow::Log windowLog = std::make_shared<QStringList>();
};

// Choosing the test type again within one minute starts a session under the identifier of the
// one before: it gets files of its own, and its later tests rewrite only those.
TEST_F(AutoSaveTest, EverySessionKeepsItsOwnFilesUnderARepeatedIdentifier)
{
    options.setSavingMode(0);
    options.setShortXLSreport(1);
    options.setStatsFileFmt(2);
    stats.series = &series;
    const std::unique_ptr<TTestManager> manager = wireTestManager();

    ASSERT_TRUE(manager->setTestType(kTensileTest));
    ASSERT_EQ(manager->SessionId(), kSession);
    addTestCurve(QStringLiteral("P-1"), QStringLiteral("A7"));
    autoSave.Save();
    autoSave.SaveStats();

    prompts.script(PromptButton::Ok);  // the unsaved curve goes with the switch
    ASSERT_TRUE(manager->setTestType(kTensileTest));
    ASSERT_EQ(manager->SessionId(), kSession);
    for (const char* name : {"P-2", "P-3"}) {
        addTestCurve(QString::fromLatin1(name), QStringLiteral("A7"));
        autoSave.Save();
        autoSave.SaveStats();
    }

    const QString first = QDir(folder).filePath(kSession);
    const QString second = QDir(folder).filePath(kSession + QStringLiteral("_2"));
    EXPECT_EQ(filesIn(folder), (QStringList{kSession + QStringLiteral(".set"),
                                            kSession + QStringLiteral("_2.set"),
                                            kSession + QStringLiteral("_2_Stats.csv"),
                                            kSession + QStringLiteral("_Stats.csv")}));
    EXPECT_EQ(curveNames(TestDataFiles::LoadSetFile(first + QStringLiteral(".set"))),
              QStringList{QStringLiteral("P-1")});
    EXPECT_EQ(readText(first + QStringLiteral("_Stats.csv")), QStringLiteral("P-1\n"));
    EXPECT_EQ(curveNames(TestDataFiles::LoadSetFile(second + QStringLiteral(".set"))),
              (QStringList{QStringLiteral("P-2"), QStringLiteral("P-3")}));
    EXPECT_EQ(readText(second + QStringLiteral("_Stats.csv")), QStringLiteral("P-2\nP-3\n"));
    EXPECT_EQ(autoSave.FileName(), second + QStringLiteral("_Stats.csv"));
    EXPECT_TRUE(prompts.messages.empty());
}

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Curves the session's files hold deleted in the program (all, or one): the next save goes to
// the session's next free name, and the earlier .set and statistics file keep every byte.
TEST_F(AutoSaveTest, DeletingSavedCurvesSendsTheNextSaveToNewFiles)
{
    wireAsTheMainWindow(0);
    const QString first = QDir(folder).filePath(kSession);
    const QString second = QDir(folder).filePath(kSession + QStringLiteral("_2"));
    const QString third = QDir(folder).filePath(kSession + QStringLiteral("_3"));

    endOfTest("P-1");
    endOfTest("P-2");
    const QByteArray firstSet = bytesOf(first + QStringLiteral(".set"));
    ASSERT_EQ(curveNames(TestDataFiles::LoadSetFile(first + QStringLiteral(".set"))),
              (QStringList{QStringLiteral("P-1"), QStringLiteral("P-2")}));

    series.DeleteAll();  // Clear Chart
    endOfTest("P-3");
    EXPECT_EQ(bytesOf(first + QStringLiteral(".set")), firstSet);
    EXPECT_EQ(readText(first + QStringLiteral("_Stats.csv")), QStringLiteral("P-1\nP-2\n"));
    EXPECT_EQ(curveNames(TestDataFiles::LoadSetFile(second + QStringLiteral(".set"))),
              QStringList{QStringLiteral("P-3")});
    EXPECT_EQ(readText(second + QStringLiteral("_Stats.csv")), QStringLiteral("P-3\n"));
    EXPECT_EQ(autoSave.LastCurvesFile(), second + QStringLiteral(".set"));
    EXPECT_EQ(autoSave.FileName(), second + QStringLiteral("_Stats.csv"));

    endOfTest("P-4");  // nothing deleted since: the same files again
    const QByteArray secondSet = bytesOf(second + QStringLiteral(".set"));
    EXPECT_EQ(readText(second + QStringLiteral("_Stats.csv")), QStringLiteral("P-3\nP-4\n"));

    series.DeleteSereis(0);  // Delete Selected
    endOfTest("P-5");
    EXPECT_EQ(bytesOf(second + QStringLiteral(".set")), secondSet);
    EXPECT_EQ(readText(second + QStringLiteral("_Stats.csv")), QStringLiteral("P-3\nP-4\n"));
    EXPECT_EQ(curveNames(TestDataFiles::LoadSetFile(third + QStringLiteral(".set"))),
              (QStringList{QStringLiteral("P-4"), QStringLiteral("P-5")}));
    EXPECT_EQ(readText(third + QStringLiteral("_Stats.csv")), QStringLiteral("P-4\nP-5\n"));
    EXPECT_EQ(filesIn(folder).size(), 6);

    // A curve that no file holds (its save failed) goes without moving the files.
    const auto writeSet = autoSave.WriteSet;
    autoSave.WriteSet = [](const QString&) { return QStringLiteral("failed"); };
    stats.answer = QStringLiteral("failed");
    endOfTest("P-6");
    stats.answer.clear();
    autoSave.WriteSet = writeSet;
    series.DeleteSereis(series.SeriesCount() - 1);
    endOfTest("P-7");
    EXPECT_EQ(curveNames(TestDataFiles::LoadSetFile(third + QStringLiteral(".set"))),
              (QStringList{QStringLiteral("P-4"), QStringLiteral("P-5"), QStringLiteral("P-7")}));
    EXPECT_EQ(filesIn(folder).size(), 6);
}

// In .bin mode each curve has a file of its own; the statistics file moves on all the same.
TEST_F(AutoSaveTest, DeletingSavedCurvesInBinModeKeepsTheStatisticsFile)
{
    wireAsTheMainWindow(1);
    endOfTest("P-1");
    endOfTest("P-2");
    series.DeleteAll();
    endOfTest("P-3");

    const QString base = kSession + QStringLiteral("_A7_2403051409");
    EXPECT_EQ(filesIn(folder), (QStringList{kSession + QStringLiteral("_2_Stats.csv"),
                                            base + QStringLiteral(".bin"), base + QStringLiteral("_2.bin"),
                                            base + QStringLiteral("_3.bin"),
                                            kSession + QStringLiteral("_Stats.csv")}));
    EXPECT_EQ(readText(QDir(folder).filePath(kSession + QStringLiteral("_Stats.csv"))),
              QStringLiteral("P-1\nP-2\n"));
    EXPECT_EQ(readText(QDir(folder).filePath(kSession + QStringLiteral("_2_Stats.csv"))),
              QStringLiteral("P-3\n"));
}

// In .bin mode a curve whose save failed is written by the next save that works, under the
// name its own save chose; until then both questions before curves would be lost name it.
TEST_F(AutoSaveTest, BinModeWritesACurveWhoseSaveFailedWithTheNextSaveThatWorks)
{
    options.setSavingMode(1);
    const std::unique_ptr<TTestManager> manager = wireTestManager();
    ASSERT_TRUE(manager->setTestType(kTensileTest));
    files.NotAutoSaved = [this] { return autoSave.NotAutoSaved(); };
    int failures = 1;
    const auto write = autoSave.WriteBin;
    autoSave.WriteBin = [&](const QString& file, const TLineSeriesEXT& curve) {
        if (failures-- > 0)
            return TestDataFiles::SaveFailedMessage(file, QStringLiteral("no room"));
        return write(file, curve);
    };

    addTestCurve(QStringLiteral("P-1"), QStringLiteral("A7"));
    autoSave.Save();
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_TRUE(prompts.messages[0].text.contains(QStringLiteral("no room")));
    EXPECT_TRUE(filesIn(folder).isEmpty());
    EXPECT_EQ(autoSave.NotAutoSaved(), QStringList{QStringLiteral("P-1")});

    // Closing and switching the test type: the question says which curve is on no disk.
    prompts.script(PromptButton::Cancel);
    EXPECT_FALSE(files.UnsavedFoundDia());
    prompts.script(PromptButton::Cancel);
    EXPECT_FALSE(manager->setTestType(kCompressionTest));
    ASSERT_EQ(prompts.questions.size(), 2u);
    for (const auto& q : prompts.questions) {
        EXPECT_TRUE(q.text.startsWith(QStringLiteral("Warining! 1 unsaved"))) << q.text.toStdString();
        EXPECT_TRUE(q.text.contains(QStringLiteral("automatic save failed"))) << q.text.toStdString();
        EXPECT_TRUE(q.text.endsWith(QStringLiteral(": P-1"))) << q.text.toStdString();
    }

    now = now.addSecs(60);
    addTestCurve(QStringLiteral("P-2"), QStringLiteral("A7"));
    autoSave.Save();
    EXPECT_EQ(prompts.messages.size(), 1u);
    const QString failedName = kSession + QStringLiteral("_A7_2403051409.bin");
    const QString newName = kSession + QStringLiteral("_A7_2403051410.bin");
    EXPECT_EQ(filesIn(folder), (QStringList{failedName, newName}));
    EXPECT_EQ(curveNames(TestDataFiles::LoadBinFile(QDir(folder).filePath(failedName))),
              QStringList{QStringLiteral("P-1")});
    EXPECT_EQ(curveNames(TestDataFiles::LoadBinFile(QDir(folder).filePath(newName))),
              QStringList{QStringLiteral("P-2")});
    EXPECT_EQ(autoSave.LastCurvesFile(), QDir(folder).filePath(newName));

    // Both on disk: the question reads as it always did.
    EXPECT_TRUE(autoSave.NotAutoSaved().isEmpty());
    prompts.script(PromptButton::Cancel);
    EXPECT_FALSE(files.UnsavedFoundDia());
    EXPECT_EQ(prompts.questions.back().text,
              QStringLiteral("Warining! 2 unsaved testing curve(s) found. Do you want to continue?"));
}

// A curve deleted before its save is tried again is no longer waited for, and a failed save of
// all curves (.set) is made good by the next one, which holds them all.
TEST_F(AutoSaveTest, ACurveWhoseSaveFailedIsForgottenWhenDeletedOrWrittenWithTheSet)
{
    series.OnListChange = [this](TLineSeriesEXT* curve, TCurveListChange change) {
        if (change == TCurveListChange::Removed)
            autoSave.CurveRemoved(curve);
    };
    int failures = 1;
    const auto writeBin = autoSave.WriteBin;
    autoSave.WriteBin = [&](const QString& file, const TLineSeriesEXT& curve) {
        return failures-- > 0 ? QStringLiteral("failed") : writeBin(file, curve);
    };
    options.setSavingMode(1);
    addTestCurve(QStringLiteral("P-1"), QStringLiteral("A7"));
    autoSave.Save();
    series.DeleteSereis(0);
    EXPECT_TRUE(autoSave.NotAutoSaved().isEmpty());
    addTestCurve(QStringLiteral("P-2"), QStringLiteral("A7"));
    autoSave.Save();
    EXPECT_EQ(filesIn(folder), QStringList{kSession + QStringLiteral("_A7_2403051409.bin")});

    options.setSavingMode(0);
    failures = 1;
    const auto writeSet = autoSave.WriteSet;
    autoSave.WriteSet = [&](const QString& file) {
        return failures-- > 0 ? QStringLiteral("failed") : writeSet(file);
    };
    addTestCurve(QStringLiteral("P-3"), QStringLiteral("A7"));
    autoSave.Save();
    EXPECT_EQ(autoSave.NotAutoSaved(), QStringList{QStringLiteral("P-3")});
    addTestCurve(QStringLiteral("P-4"), QStringLiteral("A7"));
    autoSave.Save();
    EXPECT_TRUE(autoSave.NotAutoSaved().isEmpty());
    EXPECT_EQ(curveNames(TestDataFiles::LoadSetFile(autoSave.LastCurvesFile())),
              (QStringList{QStringLiteral("P-2"), QStringLiteral("P-3"), QStringLiteral("P-4")}));
}

// Without anybody to answer a message box (the program ends on a signal) failures go to the
// error output: none is shown, and nothing asks to open the statistics file.
TEST_F(AutoSaveTest, FailuresGoToTheErrorOutputWhenNoBoxMayBeShown)
{
    options.setSavingMode(0);
    options.setShortXLSreport(1);
    options.setshowShortXLSReport(true);
    options.setStatsFileFmt(1);
    autoSave.WriteSet = [](const QString& file) { return QStringLiteral("cannot write ") + file; };
    stats.answer = QStringLiteral("cannot write the statistics");
    autoSave.setFailureReport(TAutoSaveFunction::Failures::ErrorOutput);
    addTestCurve(QStringLiteral("P-1"), QStringLiteral("A7"));
    {
        ErrorOutput capture;
        autoSave.Save();
        autoSave.SaveStats();
    }

    const QStringList& errors = ErrorOutput::lines();
    EXPECT_TRUE(prompts.messages.empty());
    ASSERT_EQ(errors.size(), 2);
    EXPECT_TRUE(errors[0].startsWith(QStringLiteral("cannot write ") + folder)) << errors[0].toStdString();
    EXPECT_EQ(errors[1], stats.answer);
    ASSERT_EQ(stats.calls.size(), 1);
    EXPECT_TRUE(stats.calls[0].endsWith(QStringLiteral(" quiet")));
}

// "SAVE_MODE" 0: every test rewrites the session's .set with all curves; the folder is created.
TEST_F(AutoSaveTest, SetModeRewritesTheSessionFileWithAllCurves)
{
    options.setSavingMode(0);
    addTestCurve(QStringLiteral("P-1"), QStringLiteral("A7"));
    autoSave.Save();
    addTestCurve(QStringLiteral("P-2"), QStringLiteral("A7"));
    autoSave.Save();

    const QString expected = QDir(folder).filePath(kSession + QStringLiteral(".set"));
    EXPECT_EQ(filesIn(folder), QStringList{kSession + QStringLiteral(".set")});
    EXPECT_EQ(autoSave.LastCurvesFile(), expected);
    EXPECT_EQ(TestDataFiles::LoadSetFile(expected).Curves.size(), 2u);
    // The automatic save leaves the curves unsaved.
    EXPECT_FALSE(series.getExtSeries(0)->Saved());
    EXPECT_FALSE(series.getExtSeries(1)->Saved());
    EXPECT_TRUE(prompts.messages.empty());

    // Another run of the same minute (a new save object) leaves that session's file alone.
    TAutoSaveFunction other(&options, &files, &prompts);
    other.setSessionIdSource([this] { return session; });
    other.Save();
    EXPECT_EQ(other.LastCurvesFile(), QDir(folder).filePath(kSession + QStringLiteral("_2.set")));
    other.Save();
    EXPECT_EQ(filesIn(folder).size(), 2);

    // A new session gets its own file.
    session = QStringLiteral("Peel_240305_1412");
    autoSave.Save();
    EXPECT_EQ(autoSave.LastCurvesFile(), QDir(folder).filePath(session + QStringLiteral(".set")));
}

// Other "SAVE_MODE": the newest curve as .bin named by order number and minute; a name that
// exists gets "_2", "_3", so saves within one minute keep every curve.
TEST_F(AutoSaveTest, BinModeNamesByOrderAndMinuteWithoutOverwriting)
{
    options.setSavingMode(1);
    addTestCurve(QStringLiteral("P-1"), QStringLiteral("A7"));
    autoSave.Save();
    addTestCurve(QStringLiteral("P-2"), QStringLiteral("A7"));
    autoSave.Save();
    addTestCurve(QStringLiteral("P-3"), QStringLiteral("A7"));
    autoSave.Save();
    now = now.addSecs(60);
    addTestCurve(QStringLiteral("P-4"), QStringLiteral("B/9"));
    autoSave.Save();

    const QString base = kSession + QStringLiteral("_A7_2403051409");
    EXPECT_EQ(filesIn(folder),
              (QStringList{base + QStringLiteral(".bin"), base + QStringLiteral("_2.bin"),
                           base + QStringLiteral("_3.bin"),
                           kSession + QStringLiteral("_B_9_2403051410.bin")}));
    const auto second = TestDataFiles::LoadBinFile(QDir(folder).filePath(base + QStringLiteral("_2.bin")));
    ASSERT_EQ(second.Curves.size(), 1u);
    EXPECT_EQ(second.Curves[0]->InfoCenter()->TestingSettings()->PartNo(), QStringLiteral("P-2"));
    EXPECT_FALSE(series.LastExtSeries()->Saved());
}

// A curve saved again (its comments were given after the test's save, maybe a minute later)
// rewrites its own .bin; the next test of that minute still gets a name of its own, and a
// deleted curve's file is never rewritten for the curve that comes after it.
TEST_F(AutoSaveTest, BinModeRewritesTheFileOfACurveSavedAgain)
{
    wireAsTheMainWindow(1);
    const auto notesIn = [this](const QString& name) {
        const auto file = TestDataFiles::LoadBinFile(QDir(folder).filePath(name));
        return file.Curves.size() == 1 ? file.Curves[0]->InfoCenter()->TestingSettings()->Notes() : QStringLiteral("<none>");
    };
    const QString base = kSession + QStringLiteral("_A7_2403051409");

    TLineSeriesEXT* first = addTestCurve(QStringLiteral("P-1"), QStringLiteral("A7"));
    autoSave.Save();
    now = now.addSecs(60);
    first->InfoCenter()->TestingSettings()->setNotes(QStringLiteral("cracked at the grip"));
    autoSave.Save();
    EXPECT_EQ(filesIn(folder), QStringList{base + QStringLiteral(".bin")});
    EXPECT_EQ(notesIn(base + QStringLiteral(".bin")), QStringLiteral("cracked at the grip"));
    EXPECT_EQ(autoSave.LastCurvesFile(), QDir(folder).filePath(base + QStringLiteral(".bin")));

    now = now.addSecs(-60);
    TLineSeriesEXT* second = addTestCurve(QStringLiteral("P-2"), QStringLiteral("A7"));
    autoSave.Save();
    second->InfoCenter()->TestingSettings()->setNotes(QStringLiteral("slipped"));
    autoSave.Save();
    EXPECT_EQ(filesIn(folder), (QStringList{base + QStringLiteral(".bin"), base + QStringLiteral("_2.bin")}));
    EXPECT_EQ(notesIn(base + QStringLiteral("_2.bin")), QStringLiteral("slipped"));
    EXPECT_EQ(notesIn(base + QStringLiteral(".bin")), QStringLiteral("cracked at the grip"));

    // Each curve deleted and a new one in its place: a file of its own, the old ones as they were.
    for (int round = 0; round < 2; ++round) {
        series.DeleteSereis(series.SeriesCount() - 1);
        addTestCurve(QStringLiteral("P-new"), QStringLiteral("A7"));
        autoSave.Save();
    }
    EXPECT_EQ(filesIn(folder).size(), 4) << filesIn(folder).join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(notesIn(base + QStringLiteral(".bin")), QStringLiteral("cracked at the grip"));
    EXPECT_EQ(notesIn(base + QStringLiteral("_2.bin")), QStringLiteral("slipped"));
}

TEST_F(AutoSaveTest, NothingIsWrittenWithoutCurvesOrWhenSwitchedOff)
{
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        options.setSavingMode(mode);
        autoSave.Save();
        EXPECT_FALSE(QFileInfo::exists(folder));
    }
    addTestCurve(QStringLiteral("P-1"), QStringLiteral("A7"));
    options.setAutoSave(false);
    autoSave.Save();
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_TRUE(autoSave.LastCurvesFile().isEmpty());

    // Without a file manager nothing is saved either.
    options.setAutoSave(true);
    TAutoSaveFunction orphan(&options, nullptr, &prompts);
    orphan.Save();
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_TRUE(prompts.messages.empty());
}

// An empty folder option is the user's documents folder (created when missing), never the
// root of the file system.
TEST_F(AutoSaveTest, EmptyFolderMeansTheDocumentsFolder)
{
    options.setAutosaveFolder(QString());
    options.setSavingMode(0);
    addTestCurve(QStringLiteral("P-1"), QStringLiteral("A7"));
    autoSave.Save();
    EXPECT_EQ(autoSave.LastCurvesFile(),
              QDir(path(QStringLiteral("documents/sub"))).filePath(kSession + QStringLiteral(".set")));
    EXPECT_TRUE(QFileInfo::exists(autoSave.LastCurvesFile()));
    // Without a session identifier the files still get a name.
    session.clear();
    autoSave.Save();
    EXPECT_EQ(QFileInfo(autoSave.LastCurvesFile()).fileName(), QStringLiteral("Autosave.set"));
}

// A failing automatic save is shown to the user and ends only itself: the machine link's
// end-of-test routing goes on to the main window's handler, which still writes the statistics.
TEST_F(AutoSaveTest, FailureIsReportedAndTheEndOfTestWorkGoesOn)
{
    options.setSavingMode(0);
    options.setShortXLSreport(1);
    options.setStatsFileFmt(2);
    addTestCurve(QStringLiteral("P-1"), QStringLiteral("A7"));
    // The folder option names a file: no folder can be made there.
    const QString blocker = path(QStringLiteral("blocker"));
    {
        QFile f(blocker);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    options.setAutosaveFolder(blocker);

    TZPM_Machine link;
    link.setAutoSave(&autoSave);
    link.setEOT_UnitFlag(true);
    link.setEOT_MainFlag(true);
    std::vector<std::string> seen;
    link.OnEOT_Unit = [&](TZPM_Machine*) { seen.emplace_back("EOT_Unit"); };
    link.OnEOT_Main = [&](TZPM_Machine*) {
        seen.emplace_back("EOT_Main");
        autoSave.Save();
        autoSave.SaveStats();
    };
    link.start();
    link.ReceiveText("\x1a\r");

    EXPECT_EQ(seen, (std::vector<std::string>{"EOT_Unit", "EOT_Main"}));
    ASSERT_GE(prompts.messages.size(), 2u);
    for (const auto& m : prompts.messages)
        EXPECT_TRUE(m.text.contains(blocker)) << m.text.toStdString();

    // A write that fails (the file's name is taken by a folder) names the file.
    prompts.messages.clear();
    options.setAutosaveFolder(folder);
    autoSave.Save();
    const QString set = autoSave.LastCurvesFile();
    ASSERT_TRUE(QFile::remove(set));
    ASSERT_TRUE(QDir().mkpath(set));
    addTestCurve(QStringLiteral("P-2"), QStringLiteral("A7"));
    seen.clear();
    link.start();
    link.ReceiveText("\x1a\r");
    EXPECT_EQ(seen, (std::vector<std::string>{"EOT_Unit", "EOT_Main"}));
    ASSERT_FALSE(prompts.messages.empty());
    EXPECT_TRUE(prompts.messages[0].text.contains(set)) << prompts.messages[0].text.toStdString();
    EXPECT_EQ(stats.calls.size(), 1);
    EXPECT_TRUE(stats.calls.last().startsWith(QStringLiteral("csv ")));
}

TEST_F(AutoSaveTest, StatisticsFileByFormat)
{
    options.setShortXLSreport(1);
    options.setshowShortXLSReport(true);
    autoSave.SaveStats();  // no curves: nothing
    EXPECT_TRUE(stats.calls.isEmpty());
    addTestCurve(QStringLiteral("P-1"), QStringLiteral("A7"));

    const QString base = QDir(folder).filePath(kSession + QStringLiteral("_Stats"));
    const struct {
        int format;
        QString call;
    } cases[] = {
        {0, QStringLiteral("xlsx %1.xlsx show").arg(base)},
        {1, QStringLiteral("txt %1.txt show").arg(base)},
        {2, QStringLiteral("csv %1.csv show").arg(base)},
        {3, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        stats.calls.clear();
        options.setStatsFileFmt(c.format);
        autoSave.SaveStats();
        EXPECT_EQ(stats.calls, c.call.isEmpty() ? QStringList() : QStringList{c.call});
        if (!c.call.isEmpty()) {
            EXPECT_EQ(autoSave.FileName(), c.call.section(u' ', 1, 1));
        }
    }
    EXPECT_TRUE(QFileInfo(folder).isDir());

    stats.calls.clear();
    options.setShortXLSreport(0);
    autoSave.SaveStats();
    EXPECT_TRUE(stats.calls.isEmpty());

    // A writer's failure reaches the user, and the file it could not write is not named.
    options.setShortXLSreport(1);
    options.setStatsFileFmt(1);
    stats.answer = QStringLiteral("cannot write ") + base + QStringLiteral(".txt");
    autoSave.SaveStats();
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, stats.answer);
    EXPECT_TRUE(autoSave.FileName().isEmpty());
}

// Without a writer the statistics file cannot be written: each end of a test says so once in
// the status line, names no file and asks nothing.
TEST_F(AutoSaveTest, StatisticsFileWithoutAWriterIsSaidAndNeverNamed)
{
    TAutoSaveFunction plain(&options, &files, &prompts);
    plain.setSessionIdSource([this] { return session; });
    QStringList notes;
    plain.OnStatusMessage = [&](const QString& text) { notes << text; };
    options.setShortXLSreport(1);
    addTestCurve(QStringLiteral("P-1"), QStringLiteral("A7"));
    plain.SaveStats();
    ASSERT_EQ(notes.size(), 1);
    EXPECT_TRUE(notes[0].contains(QStringLiteral("statistics"))) << notes[0].toStdString();
    EXPECT_TRUE(plain.FileName().isEmpty());
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_FALSE(QFileInfo::exists(folder));  // nothing made on disk for it

    options.setShortXLSreport(0);  // not asked for: nothing said
    plain.SaveStats();
    EXPECT_EQ(notes.size(), 1);
}

}  // namespace
