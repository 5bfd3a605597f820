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
// maximum force, not "Max. = 0N".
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
    const QString box = window->ui()->VLE1->toPlainText();
    EXPECT_TRUE(box.startsWith(QStringLiteral("Max. = -600N @3 mm"))) << box.toStdString();
}
