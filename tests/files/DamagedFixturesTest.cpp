// Damaged test data files found in the field, kept in tests/data/damaged (make_fixtures.py
// there tells how each was made): bytes lost or added inside a curve, texts whose length runs
// past their slot, broken XML declarations and encodings, and elements inside a project that
// are not curves. None may yield a curve read from shifted bytes, a text with NUL characters
// or a curve that the file does not hold.
#include "TestSeriesFixture.h"

#include "files/SetxFile.h"
#include "files/TestDataFiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using TestDataFiles::LoadResult;
using Outcome = TestDataFiles::LoadResult::Outcome;

QString fixture(const char* name)
{
    return QStringLiteral(UTM_TEST_DATA_DIR "/damaged/") + QString::fromLatin1(name);
}

LoadResult load(const char* name)
{
    return TestDataFiles::LoadFromFile(fixture(name));
}

bool anyNul(const QString& text)
{
    return text.contains(QChar(0));
}

// Every text a loaded curve carries, for the NUL check.
QStringList textsOf(const TLineSeriesEXT& c)
{
    const TInfoCenter* info = c.InfoCenter();
    const TZTestingSettings* s = info->TestingSettings();
    return {c.SeriesName(), info->Sample()->Material(), info->Sample()->Color(),
            info->Machine()->Firmware(), s->Method(), s->Notes(), s->Tester(), s->PartNo(),
            s->Customer(), s->OrderNo()};
}

struct Shift {
    const char* file;
    const char* intact;  // the undamaged file the kept curves must equal
    int kept;            // whole curves before the damage
    const char* where;   // in the message
};

TEST(DamagedFixtures, ShiftedBytesKeepOnlyTheWholeCurvesBeforeThemNeverScrambledOnes)
{
    const Shift cases[] = {
        {"byte-lost-in-first-curve.set", "two-curves.set", 0, "curve 1 of 2"},
        {"bare-byte-lost-in-first-curve.set", "bare-two-curves.set", 0, "curve 1 of 2"},
        {"byte-lost-in-second-curve.set", "two-curves.set", 1, "curve 2 of 2"},
        {"byte-added-in-last-curve.set", "two-curves.set", 1, "curve 2 of 2"},
        {"byte-added.bin", nullptr, 0, "1 bytes follow the end of its curve"},
        {"count-one-short.bin", nullptr, 0, "40 bytes follow the end of its curve"},
        {"byte-added-older.bin", nullptr, 0, "1 bytes follow the end of its curve"},
    };
    for (const Shift& c : cases) {
        SCOPED_TRACE(c.file);
        const LoadResult r = load(c.file);
        EXPECT_EQ(r.Status, Outcome::Damaged);
        EXPECT_TRUE(r.ErrorMessage.contains(fixture(c.file))) << r.ErrorMessage.toStdString();
        EXPECT_TRUE(r.ErrorMessage.contains(QString::fromLatin1(c.where))) << r.ErrorMessage.toStdString();
        ASSERT_EQ(int(r.Curves.size()), c.kept);
        if (c.kept == 0)
            continue;
        const LoadResult intact = load(c.intact);
        ASSERT_TRUE(intact.ok());
        for (int i = 0; i < c.kept; ++i) {
            testseries::expectSamePoints(*r.Curves[std::size_t(i)], *intact.Curves[std::size_t(i)]);
            EXPECT_FALSE(r.Curves[std::size_t(i)]->Saved());
        }
    }
    // The undamaged older .bin still loads.
    EXPECT_TRUE(load("older.bin").ok());
}

struct OverlongText {
    const char* file;
    int curves;
    const char* where;
};

TEST(DamagedFixtures, ATextPastItsSlotOrHoldingNulIsDamageAndEntersNoCurveWithNul)
{
    // Each damaged text is counted once, whether its length runs past its slot, it holds a
    // NUL byte, or both.
    const OverlongText cases[] = {
        {"name-past-slot.set", 2, "curve 1 of 2: 1 of its texts"},
        {"material-past-slot.bin", 1, "curve 1 of 1: 1 of its texts"},
        {"name-past-slot.bin", 1, "curve 1 of 1: 1 of its texts"},
        {"notes-past-slot-older.bin", 1, "1 of its texts"},
        {"colour-with-nul.set", 2, "curve 1 of 2: 1 of its texts"},
    };
    for (const OverlongText& c : cases) {
        SCOPED_TRACE(c.file);
        const LoadResult r = load(c.file);
        EXPECT_EQ(r.Status, Outcome::Damaged);
        EXPECT_TRUE(r.ErrorMessage.contains(QString::fromLatin1(c.where))) << r.ErrorMessage.toStdString();
        ASSERT_EQ(int(r.Curves.size()), c.curves);
        for (const auto& curve : r.Curves) {
            EXPECT_FALSE(curve->Saved());
            for (const QString& text : textsOf(*curve))
                EXPECT_FALSE(anyNul(text)) << text.toStdString();
        }
    }
    // The name "Zx1" with a length byte of 200 reads as "Zx1", and a .setx saved from it
    // stores "Zx1", not the name padded out with the slot's zeros.
    const LoadResult r = load("name-past-slot.set");
    ASSERT_EQ(r.Curves.size(), 2u);
    EXPECT_EQ(r.Curves[0]->SeriesName(), QStringLiteral("Zx1"));
    EXPECT_EQ(r.Curves[1]->SeriesName(), QStringLiteral("Zx2"));
    QTemporaryDir dir;
    const QString setx = dir.filePath(QStringLiteral("again.setx"));
    ASSERT_EQ(SetxFile::SaveAsXML(setx, testseries::pointers(r.Curves)), QString());
    const LoadResult again = TestDataFiles::LoadFromFile(setx);
    ASSERT_TRUE(again.ok());
    EXPECT_EQ(again.Curves[0]->SeriesName(), QStringLiteral("Zx1"));
    // The colour "16711" followed by NULs gives the curve no colour from the file.
    const LoadResult colour = load("colour-with-nul.set");
    ASSERT_EQ(colour.StoredColor.size(), 2u);
    EXPECT_FALSE(colour.StoredColor[0]);
    EXPECT_TRUE(colour.StoredColor[1]);
}

struct Document {
    const char* file;
    int kept;
    const char* fault;
};

TEST(DamagedFixtures, MalformedSetxDeclarationsEncodingsAndNonSeriesElementsKeepTheCurvesBefore)
{
    const LoadResult intact = load("two-curves.setx");
    ASSERT_TRUE(intact.ok()) << intact.ErrorMessage.toStdString();
    ASSERT_EQ(intact.Curves.size(), 2u);
    const Document cases[] = {
        {"garbled-declaration.setx", 0, "malformed XML declaration"},
        {"utf16-declared-utf8.setx", 0, "declares the encoding \"utf-8\""},
        {"utf8-bom-declared-utf16.setx", 0, "declares the encoding \"utf-16\""},
        {"utf16-odd-final-byte.setx", 2, "ends inside a character"},
        {"element-not-a-series.setx", 2, "\"a\" inside Project is not a curve"},
        {"series-start-tag-dropped.setx", 1, "after curve 1"},
    };
    for (const Document& c : cases) {
        SCOPED_TRACE(c.file);
        const LoadResult r = load(c.file);
        EXPECT_EQ(r.Status, Outcome::Damaged);
        EXPECT_TRUE(r.ErrorMessage.contains(QString::fromLatin1(c.fault))) << r.ErrorMessage.toStdString();
        // Damage before the first curve names no curve 0.
        if (c.kept == 0 && r.ErrorMessage.contains(QStringLiteral("curve"))) {
            EXPECT_TRUE(r.ErrorMessage.contains(QStringLiteral("before the first curve")))
                << r.ErrorMessage.toStdString();
        }
        EXPECT_FALSE(r.ErrorMessage.contains(QStringLiteral("curve 0"))) << r.ErrorMessage.toStdString();
        ASSERT_EQ(int(r.Curves.size()), c.kept);
        for (int i = 0; i < c.kept; ++i) {
            testseries::expectSamePoints(*r.Curves[std::size_t(i)], *intact.Curves[std::size_t(i)]);
            EXPECT_EQ(r.Curves[std::size_t(i)]->SeriesName(), intact.Curves[std::size_t(i)]->SeriesName());
            EXPECT_FALSE(r.Curves[std::size_t(i)]->Saved());
        }
    }
}

}  // namespace
