// The test data files loaded through the file manager: what reaches the series and what the
// user is told. The formats' own tests are in tests/files.
#include "files/HandBuiltCurves.h"
#include "model/FakeChart.h"
#include "support/ScriptedPrompts.h"

#include "app/TFileManager.h"
#include "files/TestDataFiles.h"
#include "model/TLineSeriesEXT.h"
#include "model/TSeriesManagerExt.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace testseries;
using TestDataFiles::LoadResult;

namespace {

using Outcome = TestDataFiles::LoadResult::Outcome;

QString fixture(const char* name)
{
    return QStringLiteral(UTM_TEST_DATA_DIR "/damaged/") + QString::fromLatin1(name);
}

class TestDataFilesTest : public ::testing::Test {
protected:
    QString file(const QString& name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

// The sample's colour text colours the curve only when it is a whole number (blanks around
// it allowed); any other text, as other writers leave it, is no damage: the file loads as
// sound, the curve keeps its chart colour and the user sees no message.
TEST_F(TestDataFilesTest, ColourTextsThatAreNoWholeNumberLeaveTheCurveUncolouredAndTheFileSound)
{
    struct Case {
        QByteArray text;
        bool colours;
    };
    const Case cases[] = {
        {"", false}, {"clRed", false}, {"12abc", false}, {" 255", true}, {"255", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const QString path = file(QStringLiteral("colour %1.set").arg(QString::fromLatin1(c.text)));
        writeAll(path, QByteArray("\x03Z-4", 4) + le32(2) +
                           handCurveBlock(false, rectangularSizes(), c.text) +
                           handCurveBlock(false, roundSizes()));
        const LoadResult r = TestDataFiles::LoadSetFile(path);
        ASSERT_TRUE(r.ok()) << r.ErrorMessage.toStdString();
        EXPECT_TRUE(r.ErrorMessage.isEmpty());
        ASSERT_EQ(r.Curves.size(), 2u);
        const TLineSeriesEXT& curve = *r.Curves[0];
        expectHandCurve(curve);
        EXPECT_TRUE(curve.Saved());
        EXPECT_EQ(curve.InfoCenter()->Sample()->Color(), QString::fromLatin1(c.text));
        EXPECT_EQ(r.StoredColor[0], c.colours);
        if (c.colours) {
            EXPECT_EQ(curve.Color(), QColor(255, 0, 0));
        }
        EXPECT_TRUE(r.StoredColor[1]);  // the next curve's colour still reads
        EXPECT_EQ(r.Curves[1]->Color(), QColor(0, 0, 255));

        // Through the file manager: both curves join the series, no message; an uncoloured
        // curve takes the chart's colour.
        FakeChart chart;
        TSeriesManagerExt series{&chart};
        ScriptedPrompts prompts;
        TFileManager files{&series, &prompts};
        files.setFileFormatOption(1);
        EXPECT_EQ(files.LoadFromFile(path), LoadResult::Outcome::Loaded);
        EXPECT_EQ(series.SeriesCount(), 2);
        EXPECT_TRUE(prompts.messages.empty());
        ASSERT_GE(series.SeriesCount(), 1);
        EXPECT_EQ(series.getExtSeries(0)->Color() == QColor(255, 0, 0), c.colours);
    }
}

// Through the file manager: only the whole curve reaches the series, and the user is told.
TEST(DamagedFixtures, TheFileManagerAddsOnlyTheWholeCurvesOfADamagedFile)
{
    FakeChart chart;
    TSeriesManagerExt series{&chart};
    ScriptedPrompts prompts;
    TFileManager files{&series, &prompts};
    files.setFileFormatOption(1);
    EXPECT_EQ(files.LoadSetFile(fixture("byte-lost-in-first-curve.set")), Outcome::Damaged);
    EXPECT_EQ(series.SeriesCount(), 0);
    EXPECT_EQ(files.LoadSetFile(fixture("byte-lost-in-second-curve.set")), Outcome::Damaged);
    ASSERT_EQ(series.SeriesCount(), 1);
    EXPECT_EQ(series.getExtSeries(0)->SeriesName(), QStringLiteral("Zx1"));
    EXPECT_EQ(files.LoadBinFile(fixture("count-one-short.bin")), Outcome::Damaged);
    EXPECT_EQ(series.SeriesCount(), 1);
    ASSERT_EQ(prompts.messages.size(), 3u);
    EXPECT_TRUE(prompts.messages[1].text.contains(QStringLiteral("curve 2 of 2")));
    EXPECT_TRUE(prompts.messages[2].text.contains(fixture("count-one-short.bin")));
}

}  // namespace
