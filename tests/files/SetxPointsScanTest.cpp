// Loading reads the simple form of the point elements without building document nodes; every
// other form goes through the document. Both must read the same values, and a file the two
// readings see differently must read as the document sees it.
#include "files/SetxFile.h"
#include "files/TestDataFiles.h"
#include "model/TLineSeriesEXT.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <array>
#include <vector>

using TestDataFiles::LoadResult;

namespace {

using Values = std::array<double, 5>;  // force, position, extensometer, time, cycle

std::vector<Values> pointsOf(const TLineSeriesEXT& c)
{
    std::vector<Values> out;
    for (const TTestPoint& p : c.TestPoints())
        out.push_back({p.Force, p.Position, p.Extens, p.Time, p.Cycle});
    return out;
}

class SetxPointsScan : public ::testing::Test {
protected:
    LoadResult load(const QByteArray& text)
    {
        const QString path = dir.filePath(QStringLiteral("scan.setx"));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
        f.close();
        return SetxFile::LoadFromXML(path);
    }
    QTemporaryDir dir;
};

QByteArray document(const QByteArray& series)
{
    return "<?xml version=\"1.0\"?>\n<file><Project>\n" + series + "\n</Project></file>\n";
}

TEST_F(SetxPointsScan, EveryFormOfPointsReadsTheSameValues)
{
    struct Case {
        const char* what;
        QByteArray points;
        std::vector<Values> expected;
    };
    const std::vector<Case> cases = {
        {"written form, CRLF, single quotes, no attributes",
         "<Point Index=\"0\" Force=\"1.5\" Pos.=\"-2\" Extns.=\"0.25\" Time=\"0.02\" Cycle=\"3\" />\r\n"
         "  <Point Force='4' Pos.='5'/>\n<Point/>",
         {{1.5, -2, 0.25, 0.02, 3}, {4, 5, 0.25, 0.02, 3}, {4, 5, 0.25, 0.02, 3}}},
        {"plus sign, spaces, decimal comma, empty, exponent, unknown names",
         "<Point Force=\"+1.5\" Pos.=\" 2 \" Extns.=\"12,5\" Time=\"\" Cycle=\"1E-2\" Extns=\"9\"/>",
         {{1.5, 2, 12.5, 0, 0.01}}},
        {"character references", "<Point Force=\"&#49;.5\" Pos.=\"&#x32;\"/>", {{1.5, 2, 0, 0, 0}}},
        {"tab and line break in a value", "<Point Force=\"\t3\" Pos.=\"4\n\"/>", {{3, 4, 0, 0, 0}}},
        {"comment and text between points",
         "<Point Force=\"1\"/><!-- <Point Force=\"7\"/> -->text<Point Pos.=\"2\"/>",
         {{1, 0, 0, 0, 0}, {1, 2, 0, 0, 0}}},
        {"other element names and a closing tag",
         "<P Force=\"1\"/><Point Force=\"2\"></Point>", {{1, 0, 0, 0, 0}, {2, 0, 0, 0, 0}}},
        {"white space around the equals sign", "<Point Force = \"6\"/>", {{6, 0, 0, 0, 0}}},
        {"no points", "  \n ", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const LoadResult r = load(document("<Series name=\"A\"><Points>" + c.points +
                                           "</Points></Series>"));
        ASSERT_TRUE(r.ok()) << r.ErrorMessage.toStdString();
        ASSERT_EQ(r.Curves.size(), 1u);
        EXPECT_EQ(pointsOf(*r.Curves[0]), c.expected);
    }
}

TEST_F(SetxPointsScan, PointsOutsideTheDocumentsPointsElementsAreNotRead)
{
    // Look-alikes in a comment, CDATA and an attribute value; a second Points element of a
    // curve is not its points; a marker named Points keeps its marker meaning.
    const LoadResult r = load(document(
        "<!-- <Points><Point Force=\"7\"/></Points> -->\n"
        "<Series name=\"A\" notes='&lt;Points>&lt;Point Force=\"8\"/>&lt;/Points>'>\n"
        "  <![CDATA[<Points><Point Force=\"9\"/></Points>]]>\n"
        "  <DMarkers><Points Units=\"[N]\" id=\"1\"/></DMarkers>\n"
        "  <Points><Point Force=\"1\"/><Point Force=\"2\"/></Points>\n"
        "  <Points><Point Force=\"3\"/></Points>\n"
        "</Series>"));
    ASSERT_TRUE(r.ok()) << r.ErrorMessage.toStdString();
    ASSERT_EQ(r.Curves.size(), 1u);
    EXPECT_EQ(pointsOf(*r.Curves[0]), (std::vector<Values>{{1, 0, 0, 0, 0}, {2, 0, 0, 0, 0}}));
    ASSERT_EQ(r.Curves[0]->PosMarkerDict().count(QStringLiteral("Points")), 1u);
    EXPECT_EQ(r.Curves[0]->PosMarkerDict().at(QStringLiteral("Points"))->Point.Force, 2.0);
}

TEST_F(SetxPointsScan, DamageAfterScannedPointsKeepsTheWholeCurvesBeforeIt)
{
    // The damaged element stops the document before the third curve's points, which the
    // scanner has already read: they must not be used, and the whole curves before stay.
    const QByteArray text = document(
        "<Series name=\"A\"><Points><Point Force=\"1\"/><Point Force=\"2\"/></Points></Series>\n"
        "<Series name=\"B\"><Points><Point Force=\"3\"/></Points><Bad a=\"1\"b=\"2\"/></Series>\n"
        "<Series name=\"C\"><Points><Point Force=\"4\"/></Points></Series>");
    const LoadResult r = load(text);
    EXPECT_EQ(r.Status, LoadResult::Outcome::Damaged);
    ASSERT_EQ(r.Curves.size(), 1u);
    EXPECT_EQ(pointsOf(*r.Curves[0]), (std::vector<Values>{{1, 0, 0, 0, 0}, {2, 0, 0, 0, 0}}));
    EXPECT_TRUE(r.ErrorMessage.contains(QStringLiteral("curve 2 is incomplete")))
        << r.ErrorMessage.toStdString();
    EXPECT_TRUE(r.ErrorMessage.contains(QStringLiteral("at byte %1").arg(text.indexOf("b=\"2\""))))
        << r.ErrorMessage.toStdString();
}

TEST_F(SetxPointsScan, DocumentInAnotherEncodingKeepsItsPoints)
{
    // The document converts a Latin-1 file to a new buffer, so the scanned sections cannot be
    // matched to its elements: the file is read through the document alone.
    const LoadResult r = load(
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<file><Project>"
        "<Series name=\"Pr\xfc" "fung\"><Points><Point Force=\"1\"/><Point Force=\"2\"/></Points>"
        "</Series></Project></file>\n");
    ASSERT_TRUE(r.ok()) << r.ErrorMessage.toStdString();
    ASSERT_EQ(r.Curves.size(), 1u);
    EXPECT_EQ(r.Curves[0]->SeriesName(), QStringLiteral("Pr\u00fcfung"));
    EXPECT_EQ(pointsOf(*r.Curves[0]), (std::vector<Values>{{1, 0, 0, 0, 0}, {2, 0, 0, 0, 0}}));
}

}  // namespace
