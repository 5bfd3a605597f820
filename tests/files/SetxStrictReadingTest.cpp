// A .setx is believed only as far as it is sound XML with sound numbers: every file the program
// writes passes a strict parser, and a damaged file yields the curves that were whole before the
// damage, unsaved, with a message naming the file and the curve.
#include "TestSeriesFixture.h"

#include "files/SetxFile.h"
#include "files/TestDataFiles.h"
#include "model/TLineSeriesEXT.h"

#include <QFile>
#include <QProcess>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace testseries;
using TestDataFiles::LoadResult;
using Outcome = TestDataFiles::LoadResult::Outcome;

namespace {

// Each test gets a fresh temporary directory, so files written by one test never reach another;
// write() and expectDamagedAfter() are the two steps most tests repeat: put bytes on disk, then
// check what a damaged load kept.
class SetxStrictReading : public ::testing::Test {
protected:
    // Truncate matters because every case in a loop writes the same default name: a shorter text
    // must not keep the tail of the one before. The path is returned so tests can check that error
    // messages name it.
    QString write(const QByteArray& bytes, const QString& name = QStringLiteral("strict.setx"))
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        return path;
    }

    // Whole curves only: each returned curve is the one written, and none is marked saved.
    static void expectDamagedAfter(const LoadResult& r, const QString& path, int wholeCurves,
                                   const QString& named)
    {
        // The curve checks rely on threeCurves(): its curves are named S1, S2, S3 and hold three
        // points each, so returned curve i must be named S(i+1). An ASSERT failure in this helper
        // returns from it only, not from the calling test.
        EXPECT_EQ(r.Status, Outcome::Damaged);
        EXPECT_TRUE(r.ErrorMessage.contains(path)) << r.ErrorMessage.toStdString();
        EXPECT_TRUE(r.ErrorMessage.contains(named)) << r.ErrorMessage.toStdString();
        ASSERT_EQ(r.Curves.size(), std::size_t(wholeCurves)) << r.ErrorMessage.toStdString();
        for (int i = 0; i < wholeCurves; ++i) {
            EXPECT_EQ(r.Curves[i]->SeriesName(), QStringLiteral("S%1").arg(i + 1));
            EXPECT_EQ(r.Curves[i]->PointsCount(), 3);
            EXPECT_FALSE(r.Curves[i]->Saved());
        }
    }

    QTemporaryDir dir;
};

// Three curves of three points in the writer's form; the second one's start-tag attributes,
// its points and what follows the document can be replaced.
QByteArray threeCurves(const QByteArray& secondAttributes = {},
                       const QByteArray& secondPoints = {}, const QByteArray& after = {})
{
    // Builds one Series element. count="3" is always written, whatever the points are; that is
    // what lets a lost point be reported against the count. `extra` lands inside the start tag
    // right after color, so it must begin with a space.
    const auto series = [](int i, const QByteArray& extra, const QByteArray& points) {
        const QByteArray pts =
            points.isEmpty()
                ? QByteArray("        <Point Index=\"0\" Force=\"1.5\" Pos.=\"0\" Extns.=\"0\" "
                             "Time=\"0\" Cycle=\"0\" />\n"
                             "        <Point Index=\"1\" Force=\"2.5\" Pos.=\"0.1\" Extns.=\"0\" "
                             "Time=\"0.02\" Cycle=\"0\" />\n"
                             "        <Point Index=\"2\" Force=\"3.5\" Pos.=\"0.2\" Extns.=\"0\" "
                             "Time=\"0.04\" Cycle=\"0\" />\n")
                : points;
        return "    <Series name=\"S" + QByteArray::number(i) + "\" count=\"3\" color=\"255\"" +
               extra + ">\n      <Sample width=\"10\" thickness=\"2\" material=\"Steel\" />\n" +
               "      <testingParameters speed=\"5\" notes=\"n\" />\n      <Points>\n" + pts +
               "      </Points>\n    </Series>\n";
    };
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<file>\n  <Project>\n" +
           series(1, {}, {}) + series(2, secondAttributes, secondPoints) + series(3, {}, {}) +
           "  </Project>\n</file>\n" + after;
}

TEST_F(SetxStrictReading, SoundDocumentLoadsWholeAndSaved)
{
    // This is the baseline for the damage tests: a sound file loads all three curves, and each is
    // marked saved.
    const LoadResult r = SetxFile::LoadFromXML(write(threeCurves()));
    ASSERT_TRUE(r.ok()) << r.ErrorMessage.toStdString();
    ASSERT_EQ(r.Curves.size(), 3u);
    for (const auto& c : r.Curves) {
        EXPECT_EQ(c->PointsCount(), 3);
        EXPECT_TRUE(c->Saved());
    }
}

TEST_F(SetxStrictReading, SetxWrittenIsWellFormed)
{
    // Texts with every control character, the two non-characters, tab and line breaks.
    auto series = makeSeries(4);
    QString controls;
    // Together with the two non-characters added after it, the notes hold 0x00 to 0x1F, 34
    // characters between "a" and "b".
    for (char16_t c = 0; c < 0x20; ++c)
        controls += QChar(c);
    controls += QChar(0xFFFE);
    controls += QChar(0xFFFF);
    TZTestingSettings* s = series[1]->InfoCenter()->TestingSettings();
    s->setNotes(QStringLiteral("a") + controls + QStringLiteral("b"));
    s->setMethod(QStringLiteral("line\vbreak"));
    series[2]->setSeriesName(QStringLiteral("P\x01-3"));
    series[2]->InfoCenter()->Sample()->setMaterial(QStringLiteral("S355\x1b[0m"));
    const QString path = dir.filePath(QStringLiteral("written.setx"));
    ASSERT_EQ(SetxFile::SaveAsXML(path, pointers(series)), QString());

    // An independent strict parser (expat) must take the whole file.
    QProcess expat;
    // The file is checked by Python's expat, run from this fixed interpreter path. ParseFile
    // raises on any well-formedness error, which ends the process with a nonzero exit code and
    // prints the error on stderr.
    expat.start(QStringLiteral("/usr/bin/python3"),
                {QStringLiteral("-c"),
                 QStringLiteral("import sys, xml.parsers.expat as e\n"
                                "e.ParserCreate().ParseFile(open(sys.argv[1], 'rb'))"),
                 path});
    ASSERT_TRUE(expat.waitForFinished(30000));
    EXPECT_EQ(expat.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(expat.exitCode(), 0) << expat.readAllStandardError().toStdString();

    // The characters XML cannot hold became blanks; tab and line breaks stay. The NUL never
    // entered the curve: its texts hold none.
    const LoadResult r = SetxFile::LoadFromXML(path);
    ASSERT_TRUE(r.ok()) << r.ErrorMessage.toStdString();
    // Traced: the NUL is gone, so position 1 holds what was 0x01 and position 1+k what was 0x01+k.
    // Its 31 controls become 31 blanks except 0x09 (tab), 0x0A (line feed) and 0x0D (carriage
    // return) at 9, 10 and 13. U+FFFE and U+FFFF become the two blanks before "b".
    QString expected = QStringLiteral("a") + QString(0x1F, u' ') + QStringLiteral("  b");
    expected[1 + 8] = u'\t';
    expected[1 + 9] = u'\n';
    expected[1 + 12] = u'\r';
    EXPECT_EQ(r.Curves[1]->InfoCenter()->TestingSettings()->Notes(), expected);
    // Vertical tab (0x0B) is not one of the kept breaks, so it turns into a blank. The ESC (0x1B)
    // in the material below does the same.
    EXPECT_EQ(r.Curves[1]->InfoCenter()->TestingSettings()->Method(), QStringLiteral("line break"));
    EXPECT_EQ(r.Curves[2]->SeriesName(), QStringLiteral("P -3"));
    EXPECT_EQ(r.Curves[2]->InfoCenter()->Sample()->Material(), QStringLiteral("S355 [0m"));
    expectSamePoints(*series[3], *r.Curves[3]);
}

TEST_F(SetxStrictReading, ValuesThatCannotBeReadBackFailTheSave)
{
    const QString path = dir.filePath(QStringLiteral("kept.setx"));
    auto good = makeSeries(2);
    // The good file's bytes are the reference: every failed save below must leave them untouched.
    ASSERT_EQ(SetxFile::SaveAsXML(path, pointers(good)), QString());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray before = f.readAll();
    f.close();

    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (int field = 0; field < 3; ++field) {
        auto series = makeSeries(2);
        TLineSeriesEXT& curve = *series[1];
        if (field == 0) {
            // The copied first point is appended as a further point, so the curve gains a point
            // whose force is NaN.
            TTestPoint p = curve.getPoint(0);
            p.Force = nan;
            curve.AddStoredPoint(p);
        } else if (field == 1) {
            curve.InfoCenter()->TestingSettings()->setSpeed(inf);
        } else {
            curve.InfoCenter()->Sample()->setWidth(-inf);
        }
        // A failed save returns a non-empty message naming both the file and the curve; an empty
        // QString means success.
        const QString message = SetxFile::SaveAsXML(path, pointers(series));
        EXPECT_TRUE(message.contains(path)) << field;
        EXPECT_TRUE(message.contains(curve.SeriesName())) << message.toStdString();
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), before) << field;
        f.close();
    }
}

TEST_F(SetxStrictReading, CommentOrInstructionLeftOpenInsideACurveEndsTheWholeCurves)
{
    // The rest of the file, "</Series>" included, is inside the comment or instruction, so the
    // second curve never closes: it keeps none of its points.
    for (const QByteArray& open : {QByteArray("<!-- "), QByteArray("<?note ")}) {
        SCOPED_TRACE(open.constData());
        QByteArray text = threeCurves();
        const qsizetype second = text.indexOf("<Series name=\"S2\"");
        // The opener goes right before S2's second point. Nothing after it closes, so S2 ends with
        // only part of its points and S1 is the one whole curve.
        text.insert(text.indexOf("<Point Index=\"1\"", second), open);
        const QString path = write(text);
        const LoadResult r = TestDataFiles::LoadFromFile(path);
        expectDamagedAfter(r, path, 1, QStringLiteral("curve 2 is incomplete (\"S2\")"));
    }
}

TEST_F(SetxStrictReading, MalformedDocumentsKeepOnlyTheWholeCurvesBeforeTheDamage)
{
    const QByteArray point1 =
        "        <Point Index=\"0\" Force=\"1.5\" Pos.=\"0\" Extns.=\"0\" Time=\"0\" Cycle=\"0\" />\n";
    const QByteArray point2 =
        "        <Point Index=\"2\" Force=\"3.5\" Pos.=\"0.2\" Extns.=\"0\" Time=\"0.04\" Cycle=\"0\" />\n";
    // The damaged line takes the place of index 1, between two sound points, so only that element
    // is at fault.
    const auto points = [&](const QByteArray& middle) { return point1 + middle + point2; };
    struct Case {
        const char* what;
        QByteArray text;
        int whole;
        const char* named;
    };
    const Case cases[] = {
        {"invalid UTF-8 in a text", threeCurves(" notes=\"Pr\xfc" "fung\""), 1, "curve 2"},
        {"UTF-8 of a surrogate", threeCurves(" notes=\"\xed\xa0\x80\""), 1, "curve 2"},
        {"control character in a text", threeCurves(" notes=\"a\x01\""), 1, "curve 2"},
        {"reference to a control character", threeCurves(" notes=\"a&#01;\""), 1, "curve 2"},
        {"bare & in a text", threeCurves(" notes=\"R&D\""), 1, "curve 2"},
        {"bare < in a text", threeCurves(" notes=\"a<b\""), 1, "curve 2"},
        {"an attribute twice", threeCurves(" name=\"again\""), 1, "curve 2"},
        {"an attribute twice in a point",
         threeCurves({}, points("        <Point Force=\"1\" Force=\"2\" />\n")), 1, "curve 2"},
        {"invalid UTF-8 in a point",
         threeCurves({}, points("        <Point Force=\"2\xff\" />\n")), 1, "curve 2"},
        {"control character in a point",
         threeCurves({}, points("        <Point Force=\"2\x02\" />\n")), 1, "curve 2"},
        {"a point damaged into text",
         threeCurves({}, points("        xPoint Index=\"1\" Force=\"2.5\" />\n")), 1,
         "it holds 2 points where the file says 3"},
        {"text after the document", threeCurves({}, {}, "trailing"), 3, "after curve 3"},
        {"a second document element", threeCurves({}, {}, "<file/>"), 3, "after curve 3"},
        {"a document type declaration", "<!DOCTYPE file>\n" + threeCurves().mid(39), 0,
         "document type"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = write(c.text);
        const LoadResult r = TestDataFiles::LoadFromFile(path);
        expectDamagedAfter(r, path, c.whole, QString::fromUtf8(c.named));
    }
}

TEST_F(SetxStrictReading, NumbersThatAreNotFiniteAreDamage)
{
    // Each of these texts, including the underflow 1e-400, the decimal comma form and the padded
    // form, must read as NaN from NumberFromText (checked below), not as 0 or as infinity.
    const char* const values[] = {"nan", "NaN", "-nan", "inf", "-Infinity", "1e400", "-1e400",
                                  "1e-400", "1,5e400", " 1e400 "};
    for (const char* value : values) {
        SCOPED_TRACE(value);
        // In a point (the points scanner), a sample size and a test setting (the document).
        const QByteArray v(value);
        // The bad value sits in S2's first point. Three Point elements remain, so the count
        // matches and only the number is at fault.
        const QByteArray inPoint = threeCurves(
            {}, "        <Point Index=\"0\" Force=\"" + v + "\" Pos.=\"0\" />\n"
                "        <Point Index=\"1\" Force=\"1\" />\n        <Point Index=\"2\" />\n");
        QByteArray inSample = threeCurves();
        // 10 is the length of width="10" and 9 that of speed="5" below. The search starts at "S2",
        // so only the second curve's attribute is replaced.
        inSample.replace(inSample.indexOf("width=\"10\"", inSample.indexOf("S2")), 10,
                         "width=\"" + v + "\"");
        QByteArray inSettings = threeCurves();
        inSettings.replace(inSettings.indexOf("speed=\"5\"", inSettings.indexOf("S2")), 9,
                           "speed=\"" + v + "\"");
        for (const QByteArray& text : {inPoint, inSample, inSettings}) {
            const QString path = write(text);
            const LoadResult r = TestDataFiles::LoadFromFile(path);
            // Whichever reader meets the value, the point scanner or the document, the message
            // names curve 2 the same way.
            expectDamagedAfter(r, path, 1, QStringLiteral("curve 2 (\"S2\")"));
            EXPECT_TRUE(r.ErrorMessage.contains(QStringLiteral("not a finite number")))
                << r.ErrorMessage.toStdString();
        }
        EXPECT_TRUE(std::isnan(SetxFile::NumberFromText(value)));
    }
    // Exponents in range are read as exponents, never by dropping the "e".
    EXPECT_EQ(SetxFile::NumberFromText("1e300"), 1e300);
    // A decimal comma combines with an exponent: 2,5e3 reads as 2.5 × 10³.
    EXPECT_EQ(SetxFile::NumberFromText("2,5e3"), 2500.0);
}

TEST_F(SetxStrictReading, OtherEncodingsCutAfterACurveKeepIt)
{
    const QByteArray latin1 =
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<file><Project>\n"
        "<Series name=\"Pr\xfc" "fung\" count=\"2\"><Points><Point Force=\"1\"/>"
        "<Point Force=\"2\"/></Points></Series>\n"
        "<Series name=\"S2\" count=\"1\"><Points><Point Force=\"3\"/></Points></Series>\n"
        "</Project></file>\n";
    // 9 is the length of "</Series>", so the cut keeps the first curve whole and drops everything
    // after it, the closing tags included.
    const qsizetype cut = latin1.indexOf("</Series>") + 9;
    QString utf16Text = QString::fromLatin1(latin1);
    // The declaration is rewritten so the encoded bytes below declare UTF-16, matching what they
    // hold.
    utf16Text.replace(QStringLiteral("ISO-8859-1"), QStringLiteral("UTF-16"));
    // Each result starts with a byte order mark, followed by the first `chars` characters in the
    // chosen byte order.
    const auto utf16Declared = [&utf16Text](QStringConverter::Encoding e, qsizetype chars) {
        QStringEncoder encode(e, QStringConverter::Flag::WriteBom);
        return QByteArray(encode(utf16Text.left(chars)));
    };
    // cut16 counts QString characters, not bytes. The declaration's encoding name differs in
    // length from ISO-8859-1, so the cut is recomputed rather than reusing `cut`.
    const qsizetype cut16 = utf16Text.indexOf(QStringLiteral("</Series>")) + 9;
    struct Case {
        const char* what;
        QByteArray bytes;
        int curves;
        Outcome outcome;
    };
    // The inside-a-character case encodes one character past the cut, then chops its last byte,
    // leaving half a UTF-16 unit. An encoding the reader does not know yields no curves at all.
    const Case cases[] = {
        {"ISO-8859-1 whole", latin1, 2, Outcome::Loaded},
        {"ISO-8859-1 cut after the first curve", latin1.left(cut), 1, Outcome::Damaged},
        {"UTF-16LE whole", utf16Declared(QStringConverter::Utf16LE, utf16Text.size()), 2,
         Outcome::Loaded},
        {"UTF-16LE cut after the first curve", utf16Declared(QStringConverter::Utf16LE, cut16), 1,
         Outcome::Damaged},
        {"UTF-16BE cut after the first curve", utf16Declared(QStringConverter::Utf16BE, cut16), 1,
         Outcome::Damaged},
        {"UTF-16LE cut inside a character",
         utf16Declared(QStringConverter::Utf16LE, cut16 + 1).chopped(1), 1, Outcome::Damaged},
        {"an encoding not supported",
         QByteArray(latin1).replace("ISO-8859-1", "EBCDIC-XY"), 0, Outcome::Damaged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = write(c.bytes);
        const LoadResult r = TestDataFiles::LoadFromFile(path);
        EXPECT_EQ(r.Status, c.outcome) << r.ErrorMessage.toStdString();
        ASSERT_EQ(r.Curves.size(), std::size_t(c.curves)) << r.ErrorMessage.toStdString();
        if (c.curves > 0) {
            EXPECT_EQ(r.Curves[0]->SeriesName(), QStringLiteral("Pr\u00fcfung"));
            EXPECT_EQ(r.Curves[0]->PointsCount(), 2);
            // Only a load that ends Loaded marks its curves saved. A cut file returns its whole
            // curve unsaved.
            EXPECT_EQ(r.Curves[0]->Saved(), c.outcome == Outcome::Loaded);
        }
        if (c.outcome == Outcome::Damaged) {
            EXPECT_TRUE(r.ErrorMessage.contains(path));
        }
    }
}

}  // namespace
