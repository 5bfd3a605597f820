// The point elements of a .setx are written straight to the file, beside the document: the
// file must read exactly as if the document had written them.
#include "TestSeriesFixture.h"

#include "files/SetxFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <limits>

#include <pugixml.hpp>

#include <string>

namespace {

class StringWriter : public pugi::xml_writer {
public:
    void write(const void* data, size_t size) override
    {
        text.append(static_cast<const char*>(data), size);
    }
    std::string text;
};

TEST(SetxPointsText, FileIsTheDocumentsOwnText)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("s.setx"));
    // Empty, one-point and longer curves, extreme numbers, markers and texts to escape.
    auto series = testseries::makeSeries(12);
    // The extremes a curve holds: the .set and .bin files hold no larger or subnormal value.
    TTestPoint extreme;
    extreme.Force = -9.999999999999999e99;
    extreme.Position = 1e-300;
    extreme.Extens = -0.0;
    extreme.Time = std::numeric_limits<double>::min();
    extreme.Cycle = 1.5;
    series[4]->AddStoredPoint(extreme);
    ASSERT_EQ(SetxFile::SaveAsXML(path, testseries::pointers(series)), QString());

    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray file = f.readAll();
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_buffer(file.constData(), std::size_t(file.size()),
                                pugi::parse_default | pugi::parse_declaration));
    StringWriter again;
    doc.save(again, "  ", pugi::format_default, pugi::encoding_utf8);
    EXPECT_EQ(again.text, file.toStdString());

    std::size_t points = 0;
    for (pugi::xml_node s : doc.child("file").child("Project").children("Series"))
        points += std::size_t(std::distance(s.child("Points").begin(), s.child("Points").end()));
    std::size_t expected = 0;
    for (const auto& c : series)
        expected += std::size_t(c->PointsCount());
    EXPECT_EQ(points, expected);
}

}  // namespace
