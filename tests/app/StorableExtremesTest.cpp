// Every extreme a curve can take in (what the edits accept, in metric and converted from
// imperial units; what the readers accept; texts long, non-Latin and empty; a firmware text
// with a NUL byte as the decoder receives it) written through the program's own writers and
// read back whole, field by field: no file the program writes is refused by its own reader.

#include "files/TestSeriesFixture.h"

#include "files/SetxFile.h"
#include "files/TestDataFiles.h"
#include "machine/TZPM_Machine.h"
#include "model/TLineSeriesEXT.h"
#include "model/Units.h"
#include "platform/BinaryBlock.h"
#include "platform/StorableNumbers.h"
#include "platform/widgets/NumberEdit.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace {

using testseries::sameBits;

// The next double below StorableNumbers::kLargest toward zero, which is the largest value strictly
// under that bound.
const double kLargestRecord = std::nextafter(StorableNumbers::kLargest, 0.0);
// The same step taken from the largest edited value, giving the largest number an edit holds
// strictly under that bound.
const double kLargestEdit = std::nextafter(StorableNumbers::kLargestEdited, 0.0);

// The number an edit takes from a typed text; the test fails when the edit refuses it.
double edited(const QString& typed)
{
    // A fresh NumberEdit parses the text just as the user interface would, and IsAcceptable fills
    // why with the refusal reason that goes into the failure message.
    NumberEdit edit;
    edit.setText(typed);
    QString why;
    EXPECT_TRUE(edit.IsAcceptable(&why)) << typed.toStdString() << ": " << why.toStdString();
    return edit.Value();
}

// The firmware text the machine link keeps from a "T" reply as the machine sends it.
QString firmwareThroughTheDecoder(const QByteArray& reply)
{
    // The raw reply bytes go through the link's own decoder, and Firmware returns whatever text
    // the link kept from them.
    TZPM_Machine link;
    link.ReceiveText(reply);
    return link.Firmware();
}

// One round-trip case: its name labels the trace and, cut to 20 characters, becomes the default
// series name; fill then sets up a fresh curve.
struct Extreme {
    const char* name;
    std::function<void(TLineSeriesEXT&)> fill;
};

// Speed takes the absolute value and PreLoad the negation, so one v covers both signs: v = -3 sets
// speed 3 and preload 3, while the other fields get -3.
void setAll(TZTestingSettings& s, double v)
{
    s.setSpeed(std::fabs(v));
    s.setPosLimit(v);
    s.setFlimit(v);
    s.setPreLoad(-v);
    s.setDelta(v);
    s.setCycles(v);
}

// Each value gives one point with Force v, Position and Extens -v, Time |v|, and TimeInterpolated
// stepping by 0.02 per point; Freal and Xreal repeat Force and Position.
void addPoints(TLineSeriesEXT& curve, std::initializer_list<double> values)
{
    int i = 0;
    for (const double v : values) {
        TTestPoint p{};
        p.Force = v;
        p.Position = -v;
        p.Time = std::fabs(v);
        p.Cycle = v;
        p.Extens = -v;
        p.TimeInterpolated = 0.02 * i++;
        p.Freal = p.Force;
        p.Xreal = p.Position;
        curve.AddStoredPoint(p);
    }
}

// 304 characters, so a format that stores short strings has to cut it, while a format that keeps
// text whole must return it unchanged.
const QString kLong = QString(300, QLatin1Char('x')) + QStringLiteral(" end");
// Mixes characters outside Latin-1, which an 8-bit short string cannot hold as they are.
const QString kNonLatin = QStringLiteral("Pr\u00fcfung \u8a66\u9a13 \u03a9\u03bc\u03ad\u03b3\u03b1 \u20ac");

const Extreme kExtremes[] = {
    {"nothing at all: zeros, empty texts, empty name, no points",
     [](TLineSeriesEXT& c) { c.setSeriesName(QString()); }},
    {"the largest record and point values the readers take",
     [](TLineSeriesEXT& c) {
         setAll(*c.InfoCenter()->TestingSettings(), kLargestRecord);
         TSample& s = *c.InfoCenter()->Sample();
         s.setSampleType(TSample::kCustomArea);
         s.setLength(kLargestRecord);
         s.setArea(kLargestRecord);
         addPoints(c, {kLargestRecord, -kLargestRecord, 0.0, -0.0});
     }},
    {"the smallest record and point values the readers take",
     [](TLineSeriesEXT& c) {
         // The settings get the negated smallest record value, while the sample sizes get the
         // positive one.
         setAll(*c.InfoCenter()->TestingSettings(), -StorableNumbers::kSmallestRecordValue);
         TSample& s = *c.InfoCenter()->Sample();
         s.setSampleType(TSample::kCustomArea);
         s.setLength(StorableNumbers::kSmallestRecordValue);
         s.setArea(StorableNumbers::kSmallestRecordValue);
         // numeric_limits<double>::min is the smallest normal positive double, so these points sit
         // at the bottom of the normal range.
         addPoints(c, {std::numeric_limits<double>::min(), -std::numeric_limits<double>::min(), 1e-300});
     }},
    {"the largest numbers the edits take, metric",
     [](TLineSeriesEXT& c) {
         setAll(*c.InfoCenter()->TestingSettings(), edited(QString::number(kLargestEdit, 'g', 17)));
         TSample& s = *c.InfoCenter()->Sample();
         // The text "-9.99e96" is multiplied by -1 to give a width of 9.99e96, which also shows
         // that the edit accepts a leading minus sign with an exponent.
         s.setWidth(edited(QStringLiteral("-9.99e96")) * -1);
         // "1,5" checks that the edit accepts a decimal comma.
         s.setThickness(edited(QStringLiteral("1,5")));
         s.setLength(edited(QStringLiteral("9.99E96")));
     }},
    {"the largest numbers the edits take, converted from inches and pounds",
     [](TLineSeriesEXT& c) {
         TZTestingSettings& t = *c.InfoCenter()->TestingSettings();
         const double typed = edited(QString::number(kLargestEdit, 'g', 17));
         // Values typed in inches and pounds are multiplied into millimetres and newtons, so each
         // converted value lies above the typed one.
         t.setSpeed(typed * units::MillimetresPerInch);
         t.setPosLimit(-typed * units::MillimetresPerInch);
         t.setFlimit(typed * units::NewtonsPerPoundForce);
         t.setPreLoad(typed * units::NewtonsPerPoundForce);
         t.setDelta(typed * units::NewtonsPerPoundForce);
         TSample& s = *c.InfoCenter()->Sample();
         s.setEnglishUnits(true);
         s.setSampleType(TSample::kRound);
         s.setDiameter(edited(QStringLiteral("1e48")));
         s.setLength(typed);
         // With English units set on the curve, Add_FPT converts its readings, as the 1e99 force
         // that becomes 4.4e99 N in a later case shows.
         c.setEnglishUnits(true);
         c.Add_FPT(typed, -typed, 1.0, 0.0, typed);
     }},
    {"the smallest numbers the edits take, metric and converted",
     [](TLineSeriesEXT& c) {
         TZTestingSettings& t = *c.InfoCenter()->TestingSettings();
         const double smallest = edited(QStringLiteral("1e-97"));
         t.setSpeed(smallest);
         t.setPosLimit(-smallest * units::MillimetresPerInch);
         // A decimal comma combined with an exponent: the text stands for -1e-97.
         t.setFlimit(edited(QStringLiteral("-0,000001e-91")));
         t.setPreLoad(smallest * units::NewtonsPerPoundForce);
         t.setDelta(edited(QStringLiteral("0")));
         TSample& s = *c.InfoCenter()->Sample();
         s.setWidth(edited(QStringLiteral("1e-40")));
         s.setThickness(edited(QStringLiteral("1e-40")));
         s.setLength(smallest);
         c.Add_FPT(smallest, -smallest, 0.0, 0.0, smallest);
     }},
    {"machine readings past what the files hold never reach the curve",
     [](TLineSeriesEXT& c) {
         c.setEnglishUnits(true);
         c.Add_FPT(1.0, 2.0, 0.1, 0.0, 0.0);
         c.Add_FPT(1e99, 2.0, 0.2, 0.0, 0.0);   // 4.4e99 N: kept
         c.Add_FPT(1.0, 9e98, 0.3, 0.0, 0.0);   // 2.3e100 mm: dropped
         c.Add_FPT(1e-310, 3.0, 0.4, 0.0, 0.0);  // subnormal: 0
         c.Add_FPT(std::numeric_limits<double>::infinity(), 4.0, 0.5, 0.0, 0.0);
         // Of the five readings, the 9e98 position and the infinite force are dropped, leaving
         // three; the subnormal force 1e-310 is kept as point 2 with a value of 0.
         EXPECT_EQ(c.PointsCount(), 3);
         EXPECT_EQ(c.getPoint(2).Force, 0.0);
     }},
    {"long, non-Latin and empty texts",
     [](TLineSeriesEXT& c) {
         TZTestingSettings& t = *c.InfoCenter()->TestingSettings();
         t.setMethod(kLong);
         t.setNotes(kNonLatin);
         t.setTester(QString());
         t.setCustomer(kLong + kLong);
         t.setOrderNo(kNonLatin + kLong);
         c.InfoCenter()->Sample()->setMaterial(kNonLatin);
         c.setSeriesName(kNonLatin + kLong);
         c.InfoCenter()->Machine()->setFirmware(kLong);
     }},
    {"a firmware text with a NUL byte as the decoder receives it, and texts typed with one",
     [](TLineSeriesEXT& c) {
         // The explicit length makes QByteArray copy past the embedded NUL instead of stopping at
         // it.
         const QString firmware = firmwareThroughTheDecoder(QByteArray("TUTM\0SIM 1.0\n\r", 15));
         // The decoder drops the leading reply letter, the NUL and the line ending, keeping
         // "UTMSIM 1.0".
         EXPECT_EQ(firmware, QStringLiteral("UTMSIM 1.0"));
         c.InfoCenter()->Machine()->setFirmware(firmware);
         // These texts are set with embedded NULs; the first test below expects no stored text to
         // contain a NUL afterwards.
         c.setSeriesName(QStringLiteral("P") + QChar(0) + QStringLiteral("-1"));
         c.InfoCenter()->TestingSettings()->setNotes(QString(3, QChar(0)));
         c.InfoCenter()->Sample()->setMaterial(QStringLiteral("S") + QChar(0) + QStringLiteral("355"));
     }},
};

// Each case gets a new curve. The start time is fixed before fill so the StartTime comparison has
// a known value, and a case that sets its own name replaces the default one.
std::vector<std::unique_ptr<TLineSeriesEXT>> extremeCurves()
{
    std::vector<std::unique_ptr<TLineSeriesEXT>> curves;
    for (const Extreme& e : kExtremes) {
        auto curve = std::make_unique<TLineSeriesEXT>(nullptr, 0);
        curve->setSeriesName(QString::fromLatin1(e.name).left(20));
        curve->InfoCenter()->TestingSettings()->setStartTime(QDateTime(QDate(2026, 12, 13), QTime(13, 5, 7)));
        e.fill(*curve);
        curves.push_back(std::move(curve));
    }
    return curves;
}

// How a format keeps a text: whole, or as a short string of the capacity.
using TextKept = std::function<QString(const QString&, int)>;

// Points, sample sizes and settings are compared bit by bit and the start time exactly; texts are
// compared through kept, which models how the format stores them. nameIsPath skips the name check
// for formats that name the curve after its file.
void expectReadBackWhole(const TLineSeriesEXT& written, const TLineSeriesEXT& read,
                         const TextKept& kept, bool nameIsPath)
{
    testseries::expectSamePoints(written, read);
    const TSampleInfos x = written.InfoCenter()->Sample()->SampleInfos();
    const TSampleInfos y = read.InfoCenter()->Sample()->SampleInfos();
    for (const auto& [u, v] : {std::pair{x.Length, y.Length}, {x.Width, y.Width}, {x.Thickness, y.Thickness},
                               {x.Diameter, y.Diameter}, {x.Cross_Section, y.Cross_Section}})
        EXPECT_TRUE(sameBits(u, v)) << u << " read back as " << v;
    EXPECT_EQ(written.InfoCenter()->Sample()->SampleType(), read.InfoCenter()->Sample()->SampleType());
    const TZTestingSettings& a = *written.InfoCenter()->TestingSettings();
    const TZTestingSettings& b = *read.InfoCenter()->TestingSettings();
    for (const auto& [x, y] : {std::pair{a.Delta(), b.Delta()}, {a.Flimit(), b.Flimit()},
                               {a.PreLoad(), b.PreLoad()}, {a.PosLimit(), b.PosLimit()},
                               {a.Speed(), b.Speed()}, {a.Cycles(), b.Cycles()}})
        EXPECT_TRUE(sameBits(x, y)) << x << " read back as " << y;
    EXPECT_EQ(a.StartTime(), b.StartTime());
    // Customer has its own capacity; every other settings text shares TextCapacity.
    const int text = TTestingSettingsInfo::TextCapacity;
    EXPECT_EQ(kept(a.Method(), text), b.Method());
    EXPECT_EQ(kept(a.Notes(), text), b.Notes());
    EXPECT_EQ(kept(a.Tester(), text), b.Tester());
    EXPECT_EQ(kept(a.Customer(), TTestingSettingsInfo::CustomerCapacity), b.Customer());
    EXPECT_EQ(kept(a.OrderNo(), text), b.OrderNo());
    EXPECT_EQ(kept(a.PartNo(), text), b.PartNo());
    EXPECT_EQ(kept(written.InfoCenter()->Sample()->Material(), TSampleInfos::TextCapacity),
              read.InfoCenter()->Sample()->Material());
    EXPECT_EQ(kept(written.InfoCenter()->Machine()->Firmware(), TMachineInfos::TextCapacity),
              read.InfoCenter()->Machine()->Firmware());
    if (!nameIsPath) {
        EXPECT_EQ(kept(written.SeriesName(), text), read.SeriesName());
    }
}

// Each test gets a new temporary folder and new curves. written holds non-owning pointers into
// curves, so it must stay declared after curves to be initialised from it.
class StorableExtremes : public ::testing::Test {
protected:
    QString path(const QString& name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    std::vector<std::unique_ptr<TLineSeriesEXT>> curves = extremeCurves();
    std::vector<const TLineSeriesEXT*> written = testseries::pointers(curves);
};

TEST_F(StorableExtremes, NoCurveHoldsAValueOrTextItsFilesCannotHold)
{
    // This runs before any writer: the setters must already have dropped or clamped every value
    // outside what the record and point readers accept, and removed every NUL.
    for (std::size_t i = 0; i < curves.size(); ++i) {
        SCOPED_TRACE(kExtremes[i].name);
        const TLineSeriesEXT& c = *curves[i];
        const TSampleInfos s = c.InfoCenter()->Sample()->SampleInfos();
        const TTestingSettingsInfo t = c.InfoCenter()->TestingSettings()->TestingSettingsInfo();
        for (const double v : {s.Length, s.Width, s.Thickness, s.Diameter, s.Cross_Section, t.Delta,
                               t.Flimit, t.PreLoad, t.PosLimit, t.Speed, t.Cycles, t.Date})
            EXPECT_TRUE(StorableNumbers::IsRecordValue(v)) << v;
        for (const TTestPoint& p : c.TestPoints())
            for (const double v : {p.Force, p.Position, p.Time, p.Cycle, p.Extens})
                EXPECT_TRUE(StorableNumbers::IsPointValue(v)) << v;
        for (const QString& text : {s.Material, t.Method, t.Notes, t.Tester, t.PartNo, t.Customer,
                                    t.OrderNo, c.InfoCenter()->Machine()->Firmware(), c.SeriesName()})
            EXPECT_FALSE(text.contains(QChar(0)));
    }
}

TEST_F(StorableExtremes, ASetOfThemAllReadsBackWhole)
{
    // An empty QString from SaveAsSet means the save succeeded.
    ASSERT_EQ(TestDataFiles::SaveAsSet(path("all.set"), written), QString());
    const TestDataFiles::LoadResult read = TestDataFiles::LoadSetFile(path("all.set"));
    ASSERT_TRUE(read.ok()) << read.ErrorMessage.toStdString();
    ASSERT_EQ(read.Curves.size(), curves.size());
    for (std::size_t i = 0; i < curves.size(); ++i) {
        SCOPED_TRACE(kExtremes[i].name);
        // .set stores texts as short strings, so they are compared through ShortStringAsStored;
        // the curve color must come back too.
        expectReadBackWhole(*curves[i], *read.Curves[i], ShortStringAsStored, false);
        EXPECT_EQ(read.Curves[i]->Color(), curves[i]->Color());
    }
}

TEST_F(StorableExtremes, EachAsBinReadsBackWhole)
{
    for (std::size_t i = 0; i < curves.size(); ++i) {
        SCOPED_TRACE(kExtremes[i].name);
        const QString file = path(QStringLiteral("curve%1.bin").arg(i));
        ASSERT_EQ(TestDataFiles::SaveAsBin(file, curves[i].get()), QString());
        const TestDataFiles::LoadResult read = TestDataFiles::LoadBinFile(file);
        ASSERT_TRUE(read.ok()) << read.ErrorMessage.toStdString();
        ASSERT_EQ(read.Curves.size(), 1u);
        // The .bin reader takes the file path as the series name, which is checked separately
        // below.
        expectReadBackWhole(*curves[i], *read.Curves[0], ShortStringAsStored, true);
        EXPECT_EQ(read.Curves[0]->SeriesName(), file);
    }
}

TEST_F(StorableExtremes, ASetxOfThemAllReadsBackWholeAndSavesAsASetThatDoesToo)
{
    ASSERT_EQ(SetxFile::SaveAsXML(path("all.setx"), written), QString());
    const TestDataFiles::LoadResult read = SetxFile::LoadFromXML(path("all.setx"));
    ASSERT_TRUE(read.ok()) << read.ErrorMessage.toStdString();
    ASSERT_EQ(read.Curves.size(), curves.size());
    // .setx keeps texts whole, so kept returns each text unchanged whatever the capacity.
    const TextKept whole = [](const QString& text, int) { return text; };
    for (std::size_t i = 0; i < curves.size(); ++i) {
        SCOPED_TRACE(kExtremes[i].name);
        expectReadBackWhole(*curves[i], *read.Curves[i], whole, false);
    }
    // What the .setx gave, saved as .set, loads again.
    ASSERT_EQ(TestDataFiles::SaveAsSet(path("from-setx.set"), testseries::pointers(read.Curves)), QString());
    const TestDataFiles::LoadResult again = TestDataFiles::LoadSetFile(path("from-setx.set"));
    ASSERT_TRUE(again.ok()) << again.ErrorMessage.toStdString();
    ASSERT_EQ(again.Curves.size(), curves.size());
    for (std::size_t i = 0; i < curves.size(); ++i) {
        SCOPED_TRACE(kExtremes[i].name);
        expectReadBackWhole(*read.Curves[i], *again.Curves[i], ShortStringAsStored, false);
    }
}

}  // namespace
