// Every test window, on a fake port: the largest and the smallest number each edit takes, in
// metric and in imperial units, reach the new curve's record, and a .set of that curve reads
// back whole; a sample the files could not hold (sizes, or the area they give) is refused at
// the start with a message naming it, before anything is sent or a curve made.
#include "files/TestDataFiles.h"
#include "files/TestSeriesFixture.h"
#include "model/TInfoCenter.h"
#include "model/TLineSeriesEXT.h"
#include "model/TProjectSettings.h"
#include "platform/DisplayNumbers.h"
#include "platform/StorableNumbers.h"
#include "platform/widgets/NumberEdit.h"
#include "testtypes/WindowFixture.h"

#include <QLabel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

enum class Extreme { Largest, Smallest };

class WindowStorableRecord : public testing::TestWithParam<TTestType> {
protected:
    // Types the extreme into every enabled number edit (within the edit's own range); answers
    // the curve the start then makes, or nullptr when none was made.
    const TLineSeriesEXT* startWith(WindowFixture<>& f, Extreme extreme)
    {
        for (NumberEdit* edit : f.window->findChildren<NumberEdit*>()) {
            if (!edit->isEnabled())
                continue;
            QString text;
            if (extreme == Extreme::Largest) {
                const double largest = std::nextafter(StorableNumbers::kLargestEdited, 0.0);
                text = edit->Maximum() >= largest ? QString::number(largest, 'g', 17)
                                                  : DisplayShortest(edit->Maximum());
            } else {
                // Sizes multiply into an area: two of the smallest would give one of 1e-194,
                // which the start refuses (ASampleTheFilesCannotHoldIsRefusedAtTheStart).
                const QString caption = edit->Label() ? edit->Label()->text() : QString();
                const bool size = caption.contains(QStringLiteral("[mm]")) || caption.contains(QStringLiteral("[in.]"));
                const double smallest = size ? 1e-40 : StorableNumbers::kSmallestEdited;
                if (edit->Minimum() > smallest || edit->Maximum() < smallest)
                    continue;
                text = size ? QStringLiteral("1e-40") : QStringLiteral("1e-97");
            }
            EXPECT_EQ(f.type(edit, text), QString()) << edit->objectName().toStdString() << " " << text.toStdString();
        }
        f.window->StartTest();
        for (int i = 0; i < 200 && f.series.SeriesCount() == 0; ++i) {
            f.tick();
            // A run before the recorded one (the constant-force approach) ends on its own.
            if (f.series.SeriesCount() == 0 && f.link.TestInProgress())
                f.endOfTest();
        }
        return f.series.LastExtSeries();
    }
};

}  // namespace

TEST_P(WindowStorableRecord, TheExtremesTheEditsTakeMakeACurveItsSetReadsBackWhole)
{
    for (const Extreme extreme : {Extreme::Largest, Extreme::Smallest}) {
        for (const bool imperial : {false, true}) {
            SCOPED_TRACE(std::string(extreme == Extreme::Largest ? "largest" : "smallest")
                         + (imperial ? ", imperial" : ", metric"));
            WindowFixture<> f(GetParam());
            f.window->SetUpExample(ExampleTest{});
            if (imperial)
                f.link.decode("U0");
            const TLineSeriesEXT* curve = startWith(f, extreme);
            ASSERT_NE(curve, nullptr) << (f.prompts.messages.empty() ? std::string()
                                                                     : f.prompts.messages.back().text.toStdString());
            const TZTestingSettings& s = *curve->InfoCenter()->TestingSettings();
            // The speed edit, where the window has one, takes every size up to the limit.
            if (extreme == Extreme::Largest && f.window->FISpeed && f.window->FISpeed->Maximum() > 1e97) {
                EXPECT_GT(s.Speed(), 1e96);
            }

            const QString path = f.dir.filePath(QStringLiteral("extremes.set"));
            const TLineSeriesEXT* written[] = {curve};
            ASSERT_EQ(TestDataFiles::SaveAsSet(path, written), QString());
            const TestDataFiles::LoadResult read = TestDataFiles::LoadSetFile(path);
            ASSERT_TRUE(read.ok()) << read.ErrorMessage.toStdString();
            ASSERT_EQ(read.Curves.size(), 1u);
            // Every value of the record as the curve holds it (the name travels in PartNo).
            const TSampleInfos x = curve->InfoCenter()->Sample()->SampleInfos();
            const TSampleInfos y = read.Curves[0]->InfoCenter()->Sample()->SampleInfos();
            const TZTestingSettings& r = *read.Curves[0]->InfoCenter()->TestingSettings();
            const std::pair<double, double> values[] = {
                {x.Length, y.Length},     {x.Width, y.Width},       {x.Thickness, y.Thickness},
                {x.Diameter, y.Diameter}, {x.Cross_Section, y.Cross_Section},
                {s.Speed(), r.Speed()},   {s.PosLimit(), r.PosLimit()}, {s.Flimit(), r.Flimit()},
                {s.PreLoad(), r.PreLoad()}, {s.Delta(), r.Delta()}, {s.Cycles(), r.Cycles()}};
            for (const auto& [written, readBack] : values)
                EXPECT_TRUE(testseries::sameBits(written, readBack)) << written << " read back as " << readBack;
            EXPECT_EQ(r.PartNo(), curve->SeriesName());
            EXPECT_EQ(r.Method(), s.Method());
        }
    }
}

TEST_P(WindowStorableRecord, ASampleTheFilesCannotHoldIsRefusedAtTheStart)
{
    // Sizes each too large, too small, or fine alone but with an area that is not.
    const auto sized = [](double L, double W, double T, double d) {
        TProjectSettings sample;
        sample.L = L;
        sample.W = W;
        sample.T = T;
        sample.d = d;
        return sample;
    };
    const TProjectSettings samples[] = {
        sized(1e100, 10, 2, 5),
        sized(50, 1e-120, 2, 1e-120),
        sized(50, 1e60, 1e60, 1e60),
    };
    for (const TProjectSettings& sample : samples) {
        SCOPED_TRACE(sample.L);
        WindowFixture<> f(GetParam());
        f.window->SetUpExample(ExampleTest{});
        f.window->SetProjectParameters(sample);
        f.prompts.messages.clear();
        f.drain();
        f.port->written.clear();
        f.window->StartTest();
        for (int i = 0; i < 5; ++i)
            f.tick();
        // A window that takes no sample from the project record (or sizes it from its own
        // fields) starts with its own; the others refuse, saying why.
        if (!f.prompts.messages.empty()) {
            EXPECT_EQ(f.series.SeriesCount(), 0);
            EXPECT_FALSE(f.window->TestActive());
            for (const QByteArray& c : f.port->written)
                EXPECT_FALSE(c.startsWith("R")) << c.constData();
            ASSERT_EQ(f.prompts.messages.size(), 1u);
            EXPECT_TRUE(f.prompts.messages[0].text.contains(QStringLiteral("Nothing was sent or started")))
                << f.prompts.messages[0].text.toStdString();
        } else {
            for (int i = 0; i < 200 && f.series.SeriesCount() == 0; ++i) {
                f.tick();
                if (f.series.SeriesCount() == 0 && f.link.TestInProgress())
                    f.endOfTest();
            }
            ASSERT_EQ(f.series.SeriesCount(), 1);
            const TSampleInfos stored = f.series.LastExtSeries()->InfoCenter()->Sample()->SampleInfos();
            for (const double v : {stored.Length, stored.Width, stored.Thickness, stored.Diameter, stored.Cross_Section})
                EXPECT_TRUE(StorableNumbers::IsRecordValue(v)) << v;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, WindowStorableRecord, testing::ValuesIn(typesWithWindows()),
                         typeTestName<testing::TestParamInfo<TTestType>>);
