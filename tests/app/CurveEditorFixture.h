#pragma once

// The curve editor's surroundings without the main window: the machine link (no machine
// behind it; its unit system set by a units reply), the test manager with a live test window,
// the curve manager on a real chart and a real curve list.

#include "app/CurveEditorPresenter.h"
#include "app/TTestManager.h"
#include "testtypes/TestTypes.h"
#include "machine/TZPM_Machine.h"
#include "model/TInfoCenter.h"
#include "model/TLineSeriesEXT.h"
#include "model/TSample.h"
#include "model/TSeriesManagerExt.h"
#include "model/TZTestingSettings.h"
#include "model/UnitCaptions.h"
#include "platform/widgets/CurveListWidget.h"
#include "platform/widgets/PlotChartView.h"
#include "support/FakeTestWindow.h"
#include "support/ScriptedPrompts.h"
#include "testtypes/TestTypes.h"

#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

// Sets the user's number format for one scope.
class ScopedUserLocale {
public:
    explicit ScopedUserLocale(const QLocale& locale) : FOld(QLocale()) { QLocale::setDefault(locale); }
    ~ScopedUserLocale() { QLocale::setDefault(FOld); }

private:
    QLocale FOld;
};

struct CurveEditorFixture : ::testing::Test {
    QTemporaryDir folder;
    ScriptedPrompts prompts;
    TZPM_Machine link;
    PlotChartView chart;
    CurveListWidget list;
    TSeriesManagerExt series{&chart};
    TestTypeTable testTypes = BuildTestTypeTable();
    TTestManager tests{prompts, folder.path()};  // before the curve manager goes
    FakeTestWindow::Log log = std::make_shared<QStringList>();
    FakeTestWindow* window = nullptr;  // owned by the test manager
    std::function<ITest*(TTestType)> factory;

    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        series.setExtList(&list);
        series.setTestTypeSource(&tests);
        tests.setTestTypes(&testTypes);
        tests.setSeriesManager(&series);
        tests.setParentChart(&chart);
        tests.setZPMmachine(&link);
        tests.setTestTypes(&testTypes);
        factory = [this](TTestType) -> ITest* {
            window = new FakeTestWindow(log);
            return window;
        };
        tests.setFactory([this](TTestType type) { return factory(type); });
        link.setMachineStatus(TZPM_Machine::StatusIdle);
        ASSERT_TRUE(tests.setTestType(kTensileTest));
    }
    void TearDown() override
    {
        series.setExtList(nullptr);
        ResetUnitCaptions();  // a units reply switches the program-wide captions
        QLocale::setDefault(QLocale::system());
    }

    void setImperial(bool imperial) { link.decode(imperial ? "U0\n" : "U1\n"); }

    // A new curve in the curve manager, named as a test names it, loaded from a file: saved.
    TLineSeriesEXT* addCurve(const QString& name = QStringLiteral("X(1)"))
    {
        series.CreateSeries(QString(), 0);
        TLineSeriesEXT* curve = series.LastExtSeries();
        curve->setSeriesName(name);
        curve->setSaved(true);
        return curve;
    }
    // A curve whose test ran with these machine settings.
    TLineSeriesEXT* addCurveRunWith(const TTestSettings& machine)
    {
        TLineSeriesEXT* curve = addCurve();
        TZTestingSettings& s = settingsOf(curve);
        s.setSpeed(machine.Speed);
        s.setFlimit(machine.Fmax);
        s.setPreLoad(machine.F0);
        s.setPosLimit(machine.Pos);
        s.setDelta(machine.FDelta);
        return curve;
    }
    static TSample& sampleOf(TLineSeriesEXT* curve) { return *curve->InfoCenter()->Sample(); }
    static TZTestingSettings& settingsOf(TLineSeriesEXT* curve) { return *curve->InfoCenter()->TestingSettings(); }

    std::unique_ptr<CurveEditorPresenter> open(TLineSeriesEXT* curve)
    {
        return std::make_unique<CurveEditorPresenter>(curve, link, tests, series, prompts);
    }
};
