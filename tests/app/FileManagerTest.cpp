// The file manager between the user and the test data files: loading into a series that
// already holds curves, saving through the dialog, the unsaved-curves question and the status
// line.
#include "files/TestSeriesFixture.h"
#include "model/FakeChart.h"
#include "support/ScriptedPrompts.h"

#include "files/SetxFile.h"
#include "app/TFileManager.h"
#include "app/TSoftwareOptions.h"
#include "model/TSeriesManagerExt.h"
#include "model/calculators/TEModulus.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Outcome = TestDataFiles::LoadResult::Outcome;

class FileManagerTest : public ::testing::Test {
protected:
    FileManagerTest()
    {
        files.setFileFormatOption(1);
        files.setFileFormat(0);
        files.setOptions(&options);
        files.OnFileOpen = [this](TFileManager*) { ++fileOpens; };
    }

    QString path(const QString& name) const { return QDir(dir.path()).filePath(name); }

    // A live curve as a test leaves it: unsaved, on the chart.
    TLineSeriesEXT* addTestCurve(const QString& name, int points = 8)
    {
        series.CreateSeries(name, 0);
        TLineSeriesEXT* c = series.LastExtSeries();
        for (int i = 0; i < points; ++i)
            c->Add_FPT(10.0 * i, 0.5 * i, 0.02 * i, 0, 0);
        return c;
    }

    // A .set of the first n curves of the test series, written without the file manager.
    QString writeSeriesFile(const QString& name, int n)
    {
        stored = testseries::makeSeries(n);
        const QString p = path(name);
        EXPECT_EQ(TestDataFiles::SaveAsSet(p, testseries::pointers(stored)), QString());
        return p;
    }

    static QByteArray readAll(const QString& p)
    {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void writeAll(const QString& p, const QByteArray& bytes)
    {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QTemporaryDir dir;
    TSoftwareOptions options{QDir(dir.path()).filePath(QStringLiteral("options")), dir.path()};
    FakeChart chart;
    TSeriesManagerExt series{&chart};
    ScriptedPrompts prompts;
    TFileManager files{&series, &prompts};
    std::vector<std::unique_ptr<TLineSeriesEXT>> stored;
    int fileOpens = 0;
};

TEST_F(FileManagerTest, LoadingAppendsWholeCurvesAfterTheExistingOnes)
{
    TLineSeriesEXT* first = addTestCurve(QStringLiteral("live-1"));
    TLineSeriesEXT* second = addTestCurve(QStringLiteral("live-2"), 3);
    const QString p = writeSeriesFile(QStringLiteral("series.set"), 3);

    EXPECT_EQ(files.LoadFromFile(p), Outcome::Loaded);

    ASSERT_EQ(series.SeriesCount(), 5);
    EXPECT_EQ(series.getExtSeries(0), first);
    EXPECT_EQ(series.getExtSeries(1), second);
    EXPECT_EQ(first->PointsCount(), 8);
    EXPECT_EQ(second->PointsCount(), 3);
    EXPECT_FALSE(first->Saved());
    for (int c = 0; c < 3; ++c) {
        SCOPED_TRACE(c);
        const TLineSeriesEXT* loaded = series.getExtSeries(2 + c);
        EXPECT_EQ(loaded->SeriesName(), stored[c]->SeriesName());
        EXPECT_EQ(loaded->PointsCount(), stored[c]->PointsCount());
        EXPECT_TRUE(loaded->Saved());
        // On the chart, in the colour the file gave, with the chart's line weight.
        ASSERT_NE(loaded->SeriesView(), nullptr);
        EXPECT_EQ(loaded->SeriesView()->color(), stored[c]->Color());
        EXPECT_EQ(loaded->Color(), stored[c]->Color());
        EXPECT_EQ(loaded->Penwidth(), series.GetLineWeight());
    }
    EXPECT_EQ(series.SelectedIndex(), 4);
    EXPECT_EQ(fileOpens, 1);
    EXPECT_EQ(files.FileName(), p);
    EXPECT_EQ(files.FileSize(), QFileInfo(p).size());
    EXPECT_EQ(files.CurvesCount(), 3);
    EXPECT_TRUE(prompts.messages.empty());

    const QString size = QLocale().toString(QFileInfo(p).size() / 1000.0, 'g', 15);
    EXPECT_EQ(files.ResultString(), QStringLiteral("  file: ") + p + QStringLiteral("  size:") +
                                        size + QStringLiteral(" KB  total:5new: +2 "));
    EXPECT_EQ(files.NewCount(), 2);
}

// A damaged or foreign file: the curves that are whole before the damage are added, with a
// message naming the file (and the curve where the damage starts); the curves already there
// stay as they were, and a file that was not read whole is not recorded as the loaded file.
TEST_F(FileManagerTest, DamagedAndForeignFilesLeaveTheLoadedCurvesAlone)
{
    const QString whole = writeSeriesFile(QStringLiteral("whole.set"), 3);
    const QByteArray set = readAll(whole);
    ASSERT_FALSE(set.isEmpty());
    const qint64 thirdCurve = 8 + (1305 + 40 * stored[0]->PointsCount()) +
                              (1305 + 40 * stored[1]->PointsCount());
    ASSERT_EQ(SetxFile::SaveAsXML(path(QStringLiteral("whole.setx")),
                                  testseries::pointers(stored)),
              QString());
    const QByteArray setx = readAll(path(QStringLiteral("whole.setx")));

    struct Case {
        const char* name;
        QByteArray bytes;
        Outcome outcome;
        int added;
        const char* detail;  // in the message; empty: no message
    } cases[] = {
        {"cut.set", set.left(thirdCurve + 100), Outcome::Damaged, 2, "curve 3 of 3"},
        {"cut-in-count.set", set.left(6), Outcome::Damaged, 0, "curve count"},
        {"huge-count.set", set.left(4) + QByteArray("\xff\xff\xff\x7f", 4) + set.mid(8),
         Outcome::Damaged, 3, "curve 4 of"},
        {"magic.set", QByteArray("XXXX") + set.mid(4), Outcome::NotTestData, 0, "not a .set"},
        {"random.bin", QByteArray(3000, '\x5a'), Outcome::NotTestData, 0, "not a .bin"},
        {"cut.bin", QByteArray("\x03" "b-4", 4) + set.mid(8, 1000), Outcome::Damaged, 0,
         "curve 1 of 1"},
        {"half.setx", setx.left(setx.size() / 2), Outcome::Damaged, -1, "incomplete"},
        {"empty.setx", QByteArray(), Outcome::Damaged, 0, "byte"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        files.DeleteAllSeries();
        files.setFileName(QStringLiteral("previous.set"));
        prompts.messages.clear();
        fileOpens = 0;
        TLineSeriesEXT* live = addTestCurve(QStringLiteral("live"), 6);
        const QString p = path(QString::fromLatin1(c.name));
        writeAll(p, c.bytes);

        EXPECT_EQ(files.LoadFromFile(p), c.outcome);

        ASSERT_GE(series.SeriesCount(), 1);
        EXPECT_EQ(series.getExtSeries(0), live);
        EXPECT_EQ(live->PointsCount(), 6);
        EXPECT_EQ(live->SeriesName(), QStringLiteral("live"));
        const int added = series.SeriesCount() - 1;
        if (c.added >= 0) {
            EXPECT_EQ(added, c.added);
        }
        // Only whole curves: each equals the stored one point for point.
        for (int i = 0; i < added; ++i) {
            const TLineSeriesEXT* got = series.getExtSeries(1 + i);
            EXPECT_EQ(got->PointsCount(), stored[i]->PointsCount());
            EXPECT_EQ(got->SeriesName(), stored[i]->SeriesName());
        }
        ASSERT_EQ(prompts.messages.size(), 1u);
        EXPECT_TRUE(prompts.messages[0].text.contains(p)) << prompts.messages[0].text.toStdString();
        EXPECT_TRUE(prompts.messages[0].text.contains(QLatin1String(c.detail)))
            << prompts.messages[0].text.toStdString();
        EXPECT_EQ(files.FileName(), QStringLiteral("previous.set"));
        EXPECT_EQ(fileOpens, c.outcome == Outcome::NotTestData ? 0 : 1);
    }
}

TEST_F(FileManagerTest, ExtensionsMatchInAnyLetterCase)
{
    const QString lower = writeSeriesFile(QStringLiteral("a.set"), 2);
    const QString upper = path(QStringLiteral("A2.SET"));
    ASSERT_TRUE(QFile::copy(lower, upper));
    EXPECT_EQ(files.LoadFromFile(upper), Outcome::Loaded);
    EXPECT_EQ(series.SeriesCount(), 2);

    // Saving by a path in capitals writes the format of its extension.
    series.setSelectedIndex(1);
    for (const char* name : {"B.SET", "B.Bin", "B.SETX"}) {
        SCOPED_TRACE(name);
        const QString p = path(QString::fromLatin1(name));
        EXPECT_TRUE(files.SaveTo(p));
        const TestDataFiles::LoadResult back = TestDataFiles::LoadFromFile(p);
        EXPECT_EQ(back.Status, Outcome::Loaded);
        EXPECT_EQ(back.Curves.size(), QString::fromLatin1(name).endsWith(u'n') ? 1u : 2u);
    }
    EXPECT_FALSE(files.SaveTo(path(QStringLiteral("B.txt"))));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("B.txt"))));

    // A .bin loads under its path as name and keeps its stored part number.
    const int before = series.SeriesCount();
    EXPECT_EQ(files.LoadFromFile(path(QStringLiteral("B.Bin"))), Outcome::Loaded);
    ASSERT_EQ(series.SeriesCount(), before + 1);
    const TLineSeriesEXT* bin = series.LastExtSeries();
    EXPECT_EQ(bin->SeriesName(), path(QStringLiteral("B.Bin")));
    EXPECT_EQ(bin->InfoCenter()->TestingSettings()->PartNo(), stored[1]->SeriesName());
    // A .bin stores no colour: the chart's next one.
    EXPECT_EQ(bin->Color(), QColor(Qt::darkGreen));
    EXPECT_EQ(files.CurvesCount(), 1);

    // The .set reader follows the option the open dialog sets; other extensions read nothing.
    files.setFileFormatOption(0);
    EXPECT_EQ(files.LoadFromFile(lower), Outcome::Unreadable);
    writeAll(path(QStringLiteral("c.txt")), "text");
    EXPECT_EQ(files.LoadFromFile(path(QStringLiteral("c.txt"))), Outcome::Unreadable);
    EXPECT_EQ(series.SeriesCount(), before + 1);
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(FileManagerTest, SetxKeepsModulusIndexesAndColours)
{
    TLineSeriesEXT* c = addTestCurve(QStringLiteral("S-1"), 20);
    c->EModulus()->setiX1(3);
    c->EModulus()->setiX2(11);
    c->setColor(QColor(12, 34, 56));
    c->setPenwidth(3);
    const QString p = path(QStringLiteral("s.setx"));
    EXPECT_TRUE(files.SaveTo(p));

    EXPECT_EQ(files.LoadFromFile(p), Outcome::Loaded);
    ASSERT_EQ(series.SeriesCount(), 2);
    const TLineSeriesEXT* back = series.LastExtSeries();
    EXPECT_EQ(back->EModulus()->iX1(), 3);
    EXPECT_EQ(back->EModulus()->iX2(), 11);
    EXPECT_EQ(back->Color(), QColor(12, 34, 56));
    EXPECT_EQ(back->Penwidth(), 3);
    EXPECT_EQ(back->PointsCount(), 20);
}

TEST_F(FileManagerTest, SavingThroughTheDialogMarksTheCurvesSaved)
{
    addTestCurve(QStringLiteral("P-1"));
    addTestCurve(QStringLiteral("P-2"));
    options.setPathSeries(dir.path());
    const QString target = path(QStringLiteral("out/chosen.set"));
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("out"))));
    TFileManager::SaveDialogRequest seen;
    files.SaveDialog = [&](const TFileManager::SaveDialogRequest& r) {
        seen = r;
        return target;
    };

    EXPECT_TRUE(files.SaveFileDia());

    EXPECT_EQ(seen.FileName, QStringLiteral("P-2.set"));
    EXPECT_EQ(seen.Folder, dir.path());
    EXPECT_EQ(seen.Filter, QStringLiteral("set files|*.set"));
    EXPECT_EQ(seen.DefaultExt, QStringLiteral("set"));
    EXPECT_EQ(seen.Title, QStringLiteral("Save testing data to *.set file"));
    EXPECT_EQ(options.PathSeries(), path(QStringLiteral("out")) + u'/');
    EXPECT_EQ(TestDataFiles::LoadFromFile(target).Curves.size(), 2u);
    EXPECT_TRUE(series.getExtSeries(0)->Saved());
    EXPECT_TRUE(series.getExtSeries(1)->Saved());
    // No question afterwards (an unscripted one fails the test).
    EXPECT_TRUE(files.UnsavedFoundDia());
    // The written file is not the loaded one: the record is reset, the count is the written.
    EXPECT_EQ(files.FileName(), QStringLiteral("N/A"));
    EXPECT_EQ(files.CurvesCount(), 2);
    EXPECT_EQ(files.ResultString(), QStringLiteral(" file: N/A size:0KB  total:  2"));

    // An existing file: "Replace file?" answered No leaves it and the curves as they are.
    TLineSeriesEXT* third = addTestCurve(QStringLiteral("P-3"));
    const QByteArray before = readAll(target);
    prompts.script(PromptButton::No);
    EXPECT_FALSE(files.SaveFileDia());
    ASSERT_EQ(prompts.questions.size(), 1u);
    EXPECT_EQ(prompts.questions[0].text, QStringLiteral("Replace file?"));
    EXPECT_EQ(readAll(target), before);
    EXPECT_FALSE(third->Saved());

    // As .bin only the selected curve is written and marked.
    files.setFileFormat(1);
    series.setSelectedIndex(2);
    const QString bin = path(QStringLiteral("out/one.bin"));
    files.SaveDialog = [&](const TFileManager::SaveDialogRequest& r) {
        seen = r;
        return bin;
    };
    EXPECT_TRUE(files.SaveFileDia());
    EXPECT_EQ(seen.FileName, QStringLiteral("P-3.bin"));
    EXPECT_TRUE(third->Saved());
    EXPECT_EQ(TestDataFiles::LoadFromFile(bin).Curves.size(), 1u);

    // Cancelled: nothing.
    addTestCurve(QStringLiteral("P-4"));
    files.SaveDialog = [](const TFileManager::SaveDialogRequest&) { return QString(); };
    EXPECT_FALSE(files.SaveFileDia());
    EXPECT_FALSE(series.LastExtSeries()->Saved());
}

TEST_F(FileManagerTest, FailedOrEmptySavesAreReportedAndMarkNothing)
{
    int dialogs = 0;
    files.SaveDialog = [&](const TFileManager::SaveDialogRequest&) {
        ++dialogs;
        return path(QStringLiteral("missing/folder/x.set"));
    };
    EXPECT_FALSE(files.SaveFileDia());
    EXPECT_EQ(dialogs, 0);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, QStringLiteral("There is no data to save!"));

    TLineSeriesEXT* c = addTestCurve(QStringLiteral("P-1"));
    EXPECT_FALSE(files.SaveFileDia());
    ASSERT_EQ(prompts.messages.size(), 2u);
    EXPECT_TRUE(prompts.messages[1].text.contains(path(QStringLiteral("missing/folder/x.set"))));
    EXPECT_FALSE(c->Saved());
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("missing/folder/x.set"))));

    // A previous file stays whole when the new content cannot be written.
    const QString p = path(QStringLiteral("keep.setx"));
    EXPECT_TRUE(files.SaveTo(p));
    const QByteArray good = readAll(p);
    addTestCurve(QStringLiteral("P-2"));
    series.LastExtSeries()->PosMarkerDict()[QStringLiteral("not a name")] =
        TPosMarker::CreateEmptyMarker();
    EXPECT_FALSE(files.SaveTo(p));
    ASSERT_EQ(prompts.messages.size(), 3u);
    EXPECT_TRUE(prompts.messages[2].text.contains(p));
    EXPECT_EQ(readAll(p), good);
    EXPECT_FALSE(series.LastExtSeries()->Saved());
}

// The question counts when it asks: a curve recorded since the last periodic count is seen.
TEST_F(FileManagerTest, UnsavedQuestionCountsWhenItAsks)
{
    files.sync();
    EXPECT_EQ(files.NewCount(), 0);
    EXPECT_TRUE(files.UnsavedFoundDia());  // no curves: no question
    EXPECT_TRUE(prompts.questions.empty());

    addTestCurve(QStringLiteral("P-1"));
    addTestCurve(QStringLiteral("P-2"));
    EXPECT_EQ(files.NewCount(), 0);  // not counted yet
    prompts.script(PromptButton::Cancel);
    EXPECT_FALSE(files.UnsavedFoundDia());
    ASSERT_EQ(prompts.questions.size(), 1u);
    EXPECT_EQ(prompts.questions[0].text,
              QStringLiteral("Warining! 2 unsaved testing curve(s) found. Do you want to continue?"));
    prompts.script(PromptButton::Ok);
    EXPECT_TRUE(files.UnsavedFoundDia());
}

TEST_F(FileManagerTest, StatusLineCountingAndReset)
{
    EXPECT_EQ(files.ResultString(), QStringLiteral(" file: N/A size:0KB  total:  0"));
    EXPECT_EQ(files.GenerateFileName(), QStringLiteral("N/A"));

    int updates = 0;
    files.OnUpdate = [&](TFileManager*) { ++updates; };
    addTestCurve(QStringLiteral("C:\\data\\P:17"));
    EXPECT_EQ(files.GenerateFileName(), QStringLiteral("P_17.set"));
    files.sync();
    EXPECT_EQ(files.NewCount(), 1);
    EXPECT_EQ(updates, 1);

    files.setFileFormat(7);
    EXPECT_EQ(files.FileFormat(), 7);
    EXPECT_EQ(files.FileExt(), QStringLiteral("set"));  // the texts of the last valid format
    files.setFileFormat(2);
    EXPECT_EQ(files.FileExtFilter(), QStringLiteral("setx files|*.setx"));

    files.setFileName(QStringLiteral("x.set"));
    files.DeleteAllSeries();
    EXPECT_EQ(series.SeriesCount(), 0);
    EXPECT_EQ(files.FileName(), QStringLiteral("N/A"));
    EXPECT_EQ(files.NewCount(), 0);
    EXPECT_EQ(updates, 2);
}

}  // namespace
