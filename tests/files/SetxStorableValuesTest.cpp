// A .setx value the .set and .bin files could not hold is damage, as the binary readers take
// theirs: the curves before it load, it never does, so it is never saved into a .set that
// would not load again. Every stored attribute of a curve, point and record alike, in turn.
#include "TestSeriesFixture.h"

#include "files/SetxFile.h"
#include "files/TestDataFiles.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace testseries;

namespace {

class SetxStorableValues : public ::testing::Test {
protected:
    void SetUp() override
    {
        series = makeSeries(3);
        ASSERT_EQ(SetxFile::SaveAsXML(dir.filePath(QStringLiteral("sound.setx")), pointers(series)), QString());
        sound = QString::fromUtf8(bytesOf(dir.filePath(QStringLiteral("sound.setx"))));
        ASSERT_FALSE(sound.isEmpty());
    }

    // The text (the sound file unless given) with the first attribute `name` of the second
    // curve set to `value`.
    QString withValue(const QString& name, const QString& value, const QString& base = {}) const
    {
        const QString& sound = base.isEmpty() ? this->sound : base;
        const qsizetype second = sound.indexOf(QStringLiteral("<Series"), sound.indexOf(QStringLiteral("<Series")) + 1);
        const qsizetype third = sound.indexOf(QStringLiteral("<Series"), second + 1);
        QString curve = sound.mid(second, third - second);
        const QRegularExpression attribute(QStringLiteral(" ") + QRegularExpression::escape(name)
                                           + QStringLiteral("=\"[^\"]*\""));
        const QRegularExpressionMatch m = attribute.match(curve);
        EXPECT_TRUE(m.hasMatch()) << name.toStdString();
        curve.replace(m.capturedStart(), m.capturedLength(),
                      QStringLiteral(" %1=\"%2\"").arg(name, value));
        return sound.left(second) + curve + sound.mid(third);
    }

    TestDataFiles::LoadResult load(const QString& text) const
    {
        const QString path = dir.filePath(QStringLiteral("changed.setx"));
        writeAll(path, text.toUtf8());
        return SetxFile::LoadFromXML(path);
    }

    QTemporaryDir dir;
    std::vector<std::unique_ptr<TLineSeriesEXT>> series;
    QString sound;
};

TEST_F(SetxStorableValues, AValueTheBinaryFilesCannotHoldIsDamageFromItsCurveOn)
{
    const char* const points[] = {"Force", "Pos.", "Extns.", "Time", "Cycle"};
    const char* const records[] = {"width", "thickness", "length", "dia", "cs", "speed",
                                   "flim", "plim", "f0", "df", "cyles", "hardness"};
    // Subnormal, too large either way; records also nonzero below 1e-100.
    const char* const pointValues[] = {"1e-310", "1e120", "-1e100", "0.0000000000000000000000000000000000000"
                                       "0000000000000000000000000000000000000000000000000000000000000000000000"
                                       "0000000000000000000000000000000000000000000000000000000000000000000000"
                                       "0000000000000000000000000000000000000000000000000000000000000000000000"
                                       "00000000000000000000000000000000000000000000000000000000000000000001"};
    const char* const recordValues[] = {"1e-101", "-1e-300", "1e100", "-1e120", "1e-310"};
    std::vector<std::pair<QString, QString>> cases;
    for (const char* name : points)
        for (const char* value : pointValues)
            cases.emplace_back(QString::fromLatin1(name), QString::fromLatin1(value));
    for (const char* name : records)
        for (const char* value : recordValues)
            cases.emplace_back(QString::fromLatin1(name), QString::fromLatin1(value));

    for (const auto& [name, value] : cases) {
        SCOPED_TRACE(name.toStdString() + "=" + value.left(20).toStdString());
        const TestDataFiles::LoadResult read = load(withValue(name, value));
        EXPECT_EQ(read.Status, TestDataFiles::LoadResult::Outcome::Damaged);
        ASSERT_EQ(read.Curves.size(), 1u);
        expectSameCurve(*series[0], *read.Curves[0]);
        EXPECT_TRUE(read.ErrorMessage.contains(QStringLiteral("curve 2"))) << read.ErrorMessage.toStdString();
        EXPECT_TRUE(read.ErrorMessage.contains(name)) << read.ErrorMessage.toStdString();
    }
}

// Sizes each within range whose area is not: the .set stores the area the profile computes.
TEST_F(SetxStorableValues, SizesWhoseAreaTheFilesCannotHoldAreDamage)
{
    QString text = withValue(QStringLiteral("type"), QStringLiteral("0"));
    for (const QString& size : {QStringLiteral("width"), QStringLiteral("thickness")})
        text = withValue(size, QStringLiteral("1e-60"), text);
    const TestDataFiles::LoadResult read = load(text);
    EXPECT_EQ(read.Status, TestDataFiles::LoadResult::Outcome::Damaged);
    EXPECT_EQ(read.Curves.size(), 1u);
    EXPECT_TRUE(read.ErrorMessage.contains(QStringLiteral("cross-section"))) << read.ErrorMessage.toStdString();
}

// What does load, saved as .set, loads again whole: the values at the very limits included.
TEST_F(SetxStorableValues, TheLimitsLoadAndTheirSetReadsBackWhole)
{
    QString text = sound;
    const std::pair<const char*, const char*> limits[] = {
        {"Force", "2.2250738585072014e-308"}, {"Pos.", "-9.999999999999999e99"},
        {"flim", "1e-100"}, {"speed", "9.999999999999999e99"}, {"f0", "-1e-100"}};
    for (const auto& [name, value] : limits)
        text = withValue(QString::fromLatin1(name), QString::fromLatin1(value), text);
    const TestDataFiles::LoadResult read = load(text);
    ASSERT_TRUE(read.ok()) << read.ErrorMessage.toStdString();
    ASSERT_EQ(read.Curves.size(), 3u);
    EXPECT_EQ(read.Curves[1]->getPoint(0).Force, 2.2250738585072014e-308);
    EXPECT_EQ(read.Curves[1]->InfoCenter()->TestingSettings()->Flimit(), 1e-100);

    const QString set = dir.filePath(QStringLiteral("from.set"));
    ASSERT_EQ(TestDataFiles::SaveAsSet(set, pointers(read.Curves)), QString());
    const TestDataFiles::LoadResult again = TestDataFiles::LoadSetFile(set);
    ASSERT_TRUE(again.ok()) << again.ErrorMessage.toStdString();
    ASSERT_EQ(again.Curves.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
        expectSameCurve(*read.Curves[i], *again.Curves[i]);
}

}  // namespace
