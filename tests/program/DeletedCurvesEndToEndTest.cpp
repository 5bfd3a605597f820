// Curves the automatic save has written, then deleted in the main window ("Clear Chart",
// "Delete Selected"): the next test of the session goes to the session's next files, and the
// files written before keep every byte. The program as the program set-up builds it, on the
// simulated machine playing a measured curve on a pseudo-terminal.
#include "ProgramHarness.h"

#include "model/TInfoCenter.h"
#include "model/TLineSeriesEXT.h"
#include "ui_Tmain.h"

#include <QDir>
#include <QFile>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <ostream>

namespace {

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// The names of the curves a .set holds, in file order.
std::string curvesIn(const QString& path)
{
    QStringList names;
    const TestDataFiles::LoadResult file = TestDataFiles::LoadSetFile(path);
    EXPECT_TRUE(file.ok()) << path.toStdString() << ": " << file.ErrorMessage.toStdString();
    for (const auto& curve : file.Curves)
        names << curve->SeriesName();
    return names.join(u' ').toStdString();
}

struct Deletion {
    const char* name;
    bool all;  // "Clear Chart"; otherwise "Delete Selected" of the first curve
};

void PrintTo(const Deletion& d, std::ostream* os)
{
    *os << d.name;
}

class CurvesDeletedOnTheSimulator : public testing::TestWithParam<Deletion> {
protected:
    // One whole test of part `partNo` from the main window's Start to its automatic save.
    bool runTest(const QString& partNo)
    {
        TTestWindowBase* w = h.testWindow();
        w->EPartNo->setText(partNo);
        const int ended = h.mainEndOfTest;
        h.window().ui()->actionStart->trigger();
        if (!w->TestActive()) {
            ADD_FAILURE() << "the test of " << partNo.toStdString() << " did not start";
            return false;
        }
        return QTest::qWaitFor(
            [&] {
                return h.mainEndOfTest == ended + 1 && !w->TestActive()
                       && h.link().MachineStatus() == TZPM_Machine::StatusIdle && !h.link().Moving();
            },
            ProgramHarness::LongWait);
    }

    // The names of the curves in the program, in list order.
    QStringList listed() const
    {
        QStringList names;
        for (int i = 0; i < h.series().SeriesCount(); ++i)
            names << h.series().getExtSeries(i)->SeriesName();
        return names;
    }

    ProgramHarness h;
    QTemporaryDir saves;
};

}  // namespace

TEST_P(CurvesDeletedOnTheSimulator, TheNextTestGoesToTheNextFilesAndTheEarlierStayWhole)
{
    ASSERT_TRUE(h.connectMeasured(kTensileTest, {{"AUTOSAVE", "True"},
                                                 {"AUTOSAVE_FOLDER", saves.path()},
                                                 {"SAVE_MODE", "0"},
                                                 {"SHRTXLS", "1"},
                                                 {"StatsFileFmt", "2"}}));
    ASSERT_TRUE(h.setUpExample());
    h.window().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&h.window()));

    ASSERT_TRUE(runTest(QStringLiteral("T1")));
    ASSERT_TRUE(runTest(QStringLiteral("T2")));
    const QDir folder(saves.path());
    const QString session = h.manager().SessionId();
    const QString first = folder.filePath(session);
    const QString next = folder.filePath(session + QStringLiteral("_2"));
    const QStringList before = listed();
    ASSERT_EQ(before.size(), 2);
    ASSERT_EQ(curvesIn(first + QStringLiteral(".set")), before.join(u' ').toStdString());
    const QByteArray firstSet = bytesOf(first + QStringLiteral(".set"));
    const QByteArray firstStats = bytesOf(first + QStringLiteral("_Stats.csv"));
    for (const QString& name : before)
        ASSERT_TRUE(firstStats.contains(name.toUtf8())) << firstStats.toStdString();

    Ui::Tmain& ui = *h.window().ui();
    if (GetParam().all) {
        h.prompts.script(PromptButton::Yes);  // "Delete all?"
        ui.actionDeleteAllCurves->trigger();
    } else {
        QTreeWidget* list = ui.SeriesList1;
        ASSERT_NE(list->topLevelItem(0), nullptr);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->topLevelItem(0)).center());
        ASSERT_TRUE(QTest::qWaitFor([&] { return h.series().SelectedIndex() == 0; }));
        h.prompts.script(PromptButton::Ok);  // "Delete selected curve (T1(1)) ? ..."
        ui.actionDeleteSelected->trigger();
    }
    ASSERT_EQ(h.series().SeriesCount(), GetParam().all ? 0 : 1);

    ASSERT_TRUE(runTest(QStringLiteral("T3")));
    EXPECT_EQ(bytesOf(first + QStringLiteral(".set")), firstSet);
    EXPECT_EQ(bytesOf(first + QStringLiteral("_Stats.csv")), firstStats);
    // The new files hold the curves of the program now: those kept and the new test.
    const QStringList now = listed();
    ASSERT_EQ(now.size(), GetParam().all ? 1 : 2);
    EXPECT_TRUE(now.last().startsWith(QStringLiteral("T3(")));
    if (!GetParam().all) {
        EXPECT_EQ(now.first(), before.last());
    }
    EXPECT_EQ(curvesIn(next + QStringLiteral(".set")), now.join(u' ').toStdString());
    const QByteArray nextStats = bytesOf(next + QStringLiteral("_Stats.csv"));
    EXPECT_FALSE(nextStats.contains("T1(")) << nextStats.toStdString();
    for (const QString& name : now)
        EXPECT_TRUE(nextStats.contains(name.toUtf8())) << nextStats.toStdString();
    EXPECT_EQ(folder.entryList(QDir::Files).size(), 4)
        << folder.entryList(QDir::Files).join(u' ').toStdString();
    EXPECT_TRUE(h.prompts.messages.empty())
        << (h.prompts.messages.empty() ? std::string() : h.prompts.messages.front().text.toStdString());
}

INSTANTIATE_TEST_SUITE_P(BothCommands, CurvesDeletedOnTheSimulator,
                         testing::Values(Deletion{"ClearChart", true}, Deletion{"DeleteSelected", false}),
                         [](const testing::TestParamInfo<Deletion>& info) { return std::string(info.param.name); });
