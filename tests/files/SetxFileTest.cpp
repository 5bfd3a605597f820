#include "TestSeriesFixture.h"

#include "files/SetxFile.h"
#include "files/TestDataFiles.h"
#include "model/TLineSeriesEXT.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <limits>

using namespace testseries;
using TestDataFiles::LoadResult;
using TestDataFiles::SeriesExtras;

namespace {

class SetxFileTest : public ::testing::Test {
protected:
    QString file(const QString& name) const { return dir.filePath(name); }
    QString write(const QString& name, const QByteArray& text) const
    {
        const QString path = file(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        return path;
    }
    QTemporaryDir dir;
};

// .setx stores per curve: every point's force, position, extensometer value, time and cycle;
// the sample's stored sizes in mm and its area in mm², material and profile; every settings
// field (StartTime to the second); the firmware; name, colour and pen width; the pen style and
// the modulus indexes (SeriesExtras); the named markers (name, units, point). It stores no
// position markers, scan limits or unit flag.
TEST_F(SetxFileTest, RoundTripKeepsEveryStoredFieldOfTwentyCurves)
{
    const auto series = makeSeries();
    std::vector<SeriesExtras> extras;
    for (int c = 0; c < kCurves; ++c)
        extras.push_back(SeriesExtras{c % 6, c, c + 10});
    const QString path = file(QStringLiteral("series.setx"));
    ASSERT_EQ(SetxFile::SaveAsXML(path, pointers(series), extras), QString());

    const LoadResult loaded = TestDataFiles::LoadFromFile(path);
    ASSERT_TRUE(loaded.ok()) << loaded.ErrorMessage.toStdString();
    ASSERT_EQ(loaded.Curves.size(), std::size_t(kCurves));
    ASSERT_EQ(loaded.Extras.size(), std::size_t(kCurves));
    for (int c = 0; c < kCurves; ++c) {
        SCOPED_TRACE(c);
        const TLineSeriesEXT& a = *series[c];
        const TLineSeriesEXT& b = *loaded.Curves[c];
        expectSameCurve(a, b);
        EXPECT_EQ(b.Penwidth(), a.Penwidth());
        EXPECT_EQ(loaded.Extras[c], extras[c]);
        ASSERT_EQ(b.PosMarkerDict().size(), a.PosMarkerDict().size());
        for (const auto& [name, marker] : a.PosMarkerDict()) {
            ASSERT_TRUE(b.PosMarkerDict().count(name)) << name.toStdString();
            const TPosMarker& m = *b.PosMarkerDict().at(name);
            EXPECT_EQ(m.MarkerName, name);
            EXPECT_EQ(m.Units, marker->Units);
            EXPECT_EQ(m.Point, marker->Point);
            EXPECT_EQ(m.Val, marker->Point.Position);
        }
        // A curve with points is marked saved; one without stays as it was.
        EXPECT_EQ(b.Saved(), true);
    }
}

TEST_F(SetxFileTest, NumbersAreWrittenFixedAndReadBackExactly)
{
    const double values[] = {0.1,
                             -2.5,
                             1e-7,
                             1e22,
                             -0.0,
                             123456.789,
                             1.0 / 3.0,
                             std::numeric_limits<double>::denorm_min(),
                             std::numeric_limits<double>::max(),
                             -std::numeric_limits<double>::min()};
    for (const double v : values) {
        const QString text = SetxFile::NumberText(v);
        EXPECT_FALSE(text.contains(QLatin1Char('e')) || text.contains(QLatin1Char('E')))
            << text.toStdString();
        EXPECT_TRUE(sameBits(SetxFile::NumberFromText(text.toLatin1().constData()), v))
            << text.toStdString();
    }
    EXPECT_EQ(SetxFile::NumberText(0.1), QStringLiteral("0.1"));
    EXPECT_EQ(SetxFile::NumberText(1e-7), QStringLiteral("0.0000001"));
    // Files of other writers: an exponent is read as one, a decimal comma as a separator.
    const std::pair<const char*, double> read[] = {
        {"1E-5", 1e-5}, {"2.5e3", 2500.0}, {"12,5", 12.5}, {" 7 ", 7.0}, {"", 0.0}, {"+3", 3.0},
        {"abc", 0.0},   {"-", 0.0}};
    for (const auto& [text, expected] : read)
        EXPECT_EQ(SetxFile::NumberFromText(text), expected) << text;
}

TEST_F(SetxFileTest, ImperialSampleSizesAreWrittenInMillimetres)
{
    auto curve = std::make_unique<TLineSeriesEXT>(nullptr, 0);
    curve->setEnglishUnits(true);
    curve->InfoCenter()->Sample()->setWidth(1.0);      // inch
    curve->InfoCenter()->Sample()->setThickness(0.5);  // inch
    curve->InfoCenter()->TestingSettings()->setStartTime(
        QDateTime(QDate(2024, 3, 5), QTime(0, 0)));
    const std::vector<const TLineSeriesEXT*> curves{curve.get()};
    const QString path = file(QStringLiteral("imperial.setx"));
    ASSERT_EQ(SetxFile::SaveAsXML(path, curves), QString());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    EXPECT_TRUE(text.contains("width=\"25.4\"")) << text.constData();
    EXPECT_TRUE(text.contains("thickness=\"12.7\""));
    EXPECT_TRUE(text.contains("cs=\"322.58\""));
    EXPECT_TRUE(text.contains("startTime=\"05.03.2024\""));  // the date alone at midnight
    EXPECT_TRUE(text.contains("cyles=\"0\""));

    const LoadResult r = SetxFile::LoadFromXML(path);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.Curves[0]->InfoCenter()->Sample()->MetricWidth(), 25.4);
    EXPECT_EQ(r.Curves[0]->InfoCenter()->TestingSettings()->StartTime(),
              QDateTime(QDate(2024, 3, 5), QTime(0, 0)));
    EXPECT_TRUE(r.Curves[0]->Saved());  // written with an empty Points element
}

// What other writers and hand edits put in a file: comments, stray text, missing parts,
// repeated readings, markers that name no point.
TEST_F(SetxFileTest, HandWrittenDocumentReadsAsStored)
{
    const QString path = write(QStringLiteral("hand.SETX"), R"(<?xml version="1.0"?>
<!-- written by hand -->
<file>
  <Project>
    stray text
    <!-- <Series name="commented out"/> -->
    <Series name="A" color="16711680" pen="3" style="2">
      <testingParameters startTime="5.3.2024 14:07:09" partNo="PN" cyles="4" hardness="7,5"/>
      <Emod x1="2" x2="x"/>
      <DMarkers>
        <Fmax Units="[N]" id="1"/>
        <Outside Units="[N]" id="99"/>
        <Negative id="-1"/>
        <NotANumber id="one"/>
        <NoUnits id="3"/>
      </DMarkers>
      <Points>
        <Point Index="0" Force="1.5" Pos.="0" Extns="9" Time="0" Cycle="1"/>
        <!-- a comment between points -->
        <Point Index="1" Force="2" Pos.="1"/>
        <Point Index="2" Force="2" Pos.="1"/>
        <Point Force="2" Pos.="1" Time="1E-2"/>
      </Points>
    </Series>
    <Series name="B"/>
    <Series name="C"><Points/></Series>
  </Project>
</file>
)");
    const LoadResult r = TestDataFiles::LoadFromFile(path);
    ASSERT_TRUE(r.ok()) << r.ErrorMessage.toStdString();
    ASSERT_EQ(r.Curves.size(), 3u);

    const TLineSeriesEXT& a = *r.Curves[0];
    EXPECT_EQ(a.SeriesName(), QStringLiteral("A"));
    EXPECT_EQ(a.Color(), QColor(0, 0, 255));
    EXPECT_EQ(a.Penwidth(), 3);
    EXPECT_EQ(r.Extras[0].PenStyle, 2);
    EXPECT_EQ(r.Extras[0].EmodX1, 2);
    EXPECT_EQ(r.Extras[0].EmodX2, std::nullopt);
    const TZTestingSettings& s = *a.InfoCenter()->TestingSettings();
    EXPECT_EQ(s.StartTime(), QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
    EXPECT_EQ(s.PartNo(), QStringLiteral("PN"));  // the stored part number, not the name
    EXPECT_EQ(s.Cycles(), 7.5);                    // hardness is the same value, read last
    // Repeated readings are kept, so marker indexes name the same points as when written.
    ASSERT_EQ(a.PointsCount(), 4);
    EXPECT_EQ(a.GetForceValue(0), 1.5);
    EXPECT_EQ(a.GetExtValue(1), 0.0);     // "Extns" is not "Extns."
    EXPECT_EQ(a.GetCycleValue(2), 1.0);   // a missing value keeps the previous point's
    EXPECT_EQ(a.GetTimeValue(3), 0.01);
    EXPECT_EQ(a.GetForceValue(3), 2.0);
    ASSERT_EQ(a.PosMarkerDict().size(), 2u);
    EXPECT_EQ(a.PosMarkerDict().at(QStringLiteral("Fmax"))->Units, QStringLiteral("[N]"));
    EXPECT_EQ(a.PosMarkerDict().at(QStringLiteral("Fmax"))->Point.id, 1);
    EXPECT_EQ(a.PosMarkerDict().at(QStringLiteral("NoUnits"))->Units, QStringLiteral("[mm]"));
    EXPECT_EQ(a.PosMarkerDict().at(QStringLiteral("NoUnits"))->Point, a.getPoint(3));
    EXPECT_TRUE(a.Saved());

    // Without Points the curve stays empty and unsaved, with default sample and settings.
    const TLineSeriesEXT& b = *r.Curves[1];
    EXPECT_EQ(b.SeriesName(), QStringLiteral("B"));
    EXPECT_EQ(b.PointsCount(), 0);
    EXPECT_FALSE(b.Saved());
    EXPECT_EQ(b.InfoCenter()->Sample()->SampleType(), TSample::kRectangular);
    EXPECT_EQ(b.InfoCenter()->TestingSettings()->Speed(), 0.0);
    EXPECT_TRUE(r.Curves[2]->Saved());
}

TEST_F(SetxFileTest, MarkerNamesThatCannotBeElementsFailTheSaveAndKeepThePreviousFile)
{
    auto curve = makeCurve(5);
    const std::vector<const TLineSeriesEXT*> curves{curve.get()};
    const QString path = file(QStringLiteral("markers.setx"));
    ASSERT_EQ(SetxFile::SaveAsXML(path, curves), QString());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray before = f.readAll();
    f.close();

    auto marker = TPosMarker::CreateEmptyMarker();
    marker->MarkerName = QStringLiteral("F max");
    curve->PosMarkerDict()[marker->MarkerName] = std::move(marker);
    const QString message = SetxFile::SaveAsXML(path, curves);
    EXPECT_TRUE(message.contains(path));
    EXPECT_TRUE(message.contains(QStringLiteral("F max")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
}

}  // namespace
