// Tests with comments ("StopDia") through the program as a user gets it: the tensile window,
// the simulated machine streaming a measured S355 curve, the automatic save on, and the
// main window's own comments dialog answered as a user answers it. The save after the comments
// rewrites the file of that test, in either save mode: each test stays in one place, with its
// comment.
#include "ProgramHarness.h"

#include "app/TfrmStopDia.h"
#include "ui_Tmain.h"

#include <QApplication>
#include <QDir>
#include <QTimer>

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct SaveMode {
    const char* name;
    const char* value;  // "SAVE_MODE"
};

class CommentedTests : public ::testing::TestWithParam<SaveMode> {};

TEST_P(CommentedTests, EachTestIsSavedOnceWithItsComment)
{
    const SaveMode mode = GetParam();
    ProgramHarness program;
    QTemporaryDir saves;
    ASSERT_TRUE(saves.isValid());
    ASSERT_TRUE(program.connectMeasured(kTensileTest, {{QStringLiteral("AUTOSAVE"), QStringLiteral("True")},
                                                       {QStringLiteral("AUTOSAVE_FOLDER"), saves.path()},
                                                       {QStringLiteral("SAVE_MODE"), QString::fromLatin1(mode.value)},
                                                       {QStringLiteral("StopDia"), QStringLiteral("True")}}));
    auto* tensile = dynamic_cast<TTensileTestForm*>(program.testWindow());
    ASSERT_NE(tensile, nullptr);

    // The comments dialog answered whenever it shows (OK with the text, or Cancel for none).
    const QStringList comments{QStringLiteral("cracked at the grip"), QString(), QStringLiteral("necking off centre")};
    int answered = 0;
    const auto commentsDialog = [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<TfrmStopDia*>(w); dialog && dialog->isVisible())
                return dialog;
        return static_cast<TfrmStopDia*>(nullptr);
    };
    QTimer answer;
    answer.setInterval(10);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        TfrmStopDia* dialog = commentsDialog();
        if (!dialog || answered >= comments.size())
            return;
        const QString text = comments[answered++];
        if (text.isEmpty()) {
            dialog->reject();
            return;
        }
        dialog->setText(text);
        dialog->accept();
    });
    answer.start();

    for (int test = 0; test < comments.size(); ++test) {
        SCOPED_TRACE(test);
        setUpS355TensileTest(*tensile, 120.5, QStringLiteral("P-%1").arg(test + 1));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return program.link().MachineStatus() == TZPM_Machine::StatusIdle && !program.link().Moving(); },
            ProgramHarness::LongWait));
        program.window().ui()->actionStart->trigger();
        ASSERT_TRUE(QTest::qWaitFor([&] { return answered == test + 1 && !commentsDialog() && !tensile->DataGateOpen(); },
                                    ProgramHarness::LongWait));
    }
    EXPECT_TRUE(program.prompts.messages.empty())
        << (program.prompts.messages.empty() ? std::string() : program.prompts.messages.front().text.toStdString());

    // Every curve once on disk, as the program holds it: with its comment, or without one where
    // the comments were cancelled.
    const QDir dir(saves.path());
    const QStringList files = dir.entryList(QDir::Files, QDir::Name);
    using Stored = std::pair<QString, QString>;  // part number, notes
    std::vector<Stored> stored;
    for (const QString& name : files) {
        TestDataFiles::LoadResult file = TestDataFiles::LoadFromFile(dir.filePath(name), {});
        ASSERT_TRUE(file.ok()) << name.toStdString() << ": " << file.ErrorMessage.toStdString();
        for (const auto& curve : file.Curves)
            stored.emplace_back(curve->InfoCenter()->TestingSettings()->PartNo(),
                                curve->InfoCenter()->TestingSettings()->Notes());
    }
    std::vector<Stored> shown;
    for (int i = 0; i < program.series().SeriesCount(); ++i) {
        const TZTestingSettings& settings = *program.series().getExtSeries(i)->InfoCenter()->TestingSettings();
        shown.emplace_back(settings.PartNo(), settings.Notes());
    }
    EXPECT_EQ(files.size(), std::string(mode.value) == "0" ? 1 : comments.size()) << files.join(u' ').toStdString();
    std::sort(stored.begin(), stored.end());
    std::sort(shown.begin(), shown.end());
    ASSERT_EQ(shown.size(), std::size_t(comments.size()));
    ASSERT_EQ(stored.size(), shown.size()) << files.join(u' ').toStdString();
    for (std::size_t i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE(i);
        const QString part = QStringLiteral("P-%1").arg(i + 1);
        EXPECT_TRUE(shown[i].first.startsWith(part) && stored[i].first.startsWith(part))
            << shown[i].first.toStdString() << " " << stored[i].first.toStdString();
        EXPECT_EQ(stored[i].second, shown[i].second);
        if (!comments[int(i)].isEmpty()) {
            EXPECT_EQ(shown[i].second, comments[int(i)]);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(CommentedTests, CommentedTests,
                         ::testing::Values(SaveMode{"Set", "0"}, SaveMode{"Bin", "1"}),
                         [](const ::testing::TestParamInfo<SaveMode>& info) { return std::string(info.param.name); });

}  // namespace
