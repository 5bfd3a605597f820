#include "MainWindowFixture.h"

#include "app/TTestManager.h"
#include "model/TLineSeriesEXT.h"
#include "model/TSeriesManagerExt.h"
#include "model/TTestPoint.h"
#include "testtypes/bending/TBendingTestForm.h"
#include "ui_Tmain.h"

#include <QJsonObject>
#include <QPlainTextEdit>

// Through the real main window: the statistics box of a downward ISO 5628 curve shows its
// maximum force, not "Max. = 0N", and every value in the test's direction as the compression
// windows do: a maximum of "-600" below a minimum of "0" once read as no test at all.
class BendingMainWindow : public MainWindowFixture {
protected:
    ~BendingMainWindow() override { window.reset(); }
};

TEST_F(BendingMainWindow, TheStatisticsBoxShowsTheMaximumOfADownwardCurve)
{
    writeOptions(QJsonObject{{"COM", "/dev/fake0"}, {"TESTTYPE", QString::number(int(kBend1))},
                             {"AUTOSAVE", "False"}, {"PROMPT", "False"}, {"PathINI", folder.path()}});
    Tmain::Dependencies deps = dependencies();
    deps.testWindowFactory = nullptr;  // the program's own windows
    window = std::make_unique<Tmain>(std::move(deps));
    ASSERT_NE(dynamic_cast<TBendingTestForm*>(window->TestManager()->Test()), nullptr);
    TSeriesManagerExt& series = *window->SeriesManager();
    series.CreateSeries(QStringLiteral("down"), 1);
    for (int i = 0; i < 7; ++i) {
        TTestPoint p;
        p.Force = -100.0 * i;
        p.Position = -0.5 * i;
        series.LastExtSeries()->AddStoredPoint(p);
    }
    window->EnvTimerTimer();
    const QStringList box = window->ui()->VLE1->toPlainText().split(QLatin1Char('\n'));
    ASSERT_GE(box.size(), 5) << box.join('|').toStdString();
    EXPECT_EQ(box.mid(0, 5), (QStringList{"Max. = 600N @3 mm", "Min. = 0N @0 mm", "Start = 0N @0 mm",
                                          "Break = 600N @3 mm", "Mean = 300N"}));

    // An upward curve of the same window keeps its signs.
    series.CreateSeries(QStringLiteral("up"), 1);
    for (int i = 0; i < 7; ++i) {
        TTestPoint p;
        p.Force = 100.0 * i;
        p.Position = -0.5 * i;
        series.LastExtSeries()->AddStoredPoint(p);
    }
    series.setSelectedIndex(1);
    window->EnvTimerTimer();
    const QStringList up = window->ui()->VLE1->toPlainText().split(QLatin1Char('\n'));
    ASSERT_GE(up.size(), 2);
    EXPECT_EQ(up.mid(0, 2), (QStringList{"Max. = 600N @3 mm", "Min. = 0N @0 mm"}));
}
