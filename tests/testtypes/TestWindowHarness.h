#pragma once

// The objects around a live test window, as the main window sets them up, without the main
// window: the machine link on a pseudo-terminal against the simulated machine (on its own
// thread), the curve manager on a chart, the test manager with the real window factory and
// a dock site, and the two timers (20 ms: one queued command, then UpdateTestSeq; 250 ms:
// status poll and units query, profile name, statistics text, chart refresh). The main
// window's end-of-test handler is stood in for by a counter. Later end-to-end tests through
// the main window can take the pieces they still need from here.

#include "app/TTestManager.h"
#include "machine/TZPM_Machine.h"
#include "model/IAutoSave.h"
#include "model/TSeriesManagerExt.h"
#include "model/UnitCaptions.h"
#include "platform/widgets/PlotChartView.h"
#include "support/ScriptedPrompts.h"
#include "testtypes/TestWindowFactory.h"
#include "testtypes/common/TTestWindowBase.h"
#include "testtypes/tensile/TTensileTestForm.h"
#include "model/TSample.h"
#include "platform/widgets/NumberEdit.h"
#include "support/S355CurveFile.h"

#include <QCheckBox>
#include <QLineEdit>
#include "tools/simulator/SimulatorThread.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <memory>

// Counts the automatic saves the machine link runs after the window's end-of-test handler.
class CountingAutoSave : public IAutoSave {
public:
    void Save() override { ++saves; }
    int saves = 0;
};

template <class Done> bool spinUntil(Done done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

inline void spinFor(int ms)
{
    spinUntil([] { return false; }, ms);
}

class TestWindowHarness {
public:
    static constexpr int LongWait = 120000;  // generous: sanitizer builds are slow

    TestWindowHarness()
        : series(&chart), manager(prompts, folder.path())
    {
        frame.resize(1000, 640);
        auto* row = new QHBoxLayout(&frame);
        row->addWidget(&dockSite, 0);
        auto* right = new QWidget;
        auto* column = new QVBoxLayout(right);
        column->addWidget(&chart, 1);
        column->addWidget(&statsBox, 0);
        row->addWidget(right, 1);
        dockSite.setMinimumWidth(340);
        statsBox.setMinimumHeight(90);
        statsBox.setAlignment(Qt::AlignTop | Qt::AlignLeft);

        link.setAutoSave(&autoSave);
        link.OnEOT_Main = [this](TZPM_Machine*) { ++mainEndOfTest; };
        context.Series = &series;
        context.Messages = &prompts;
        context.Lang = [this] { return manager.Lang(); };
        manager.setFactory([this](TTestType type) { return CreateTestWindow(type, context); });
        manager.setSeriesManager(&series);
        manager.setZPMmachine(&link);
        manager.settoDockSite(&dockSite);
        manager.setParentChart(&chart);
        manager.setLang(QStringLiteral("EN"));
    }

    ~TestWindowHarness()
    {
        syncTimer.stop();
        refreshTimer.stop();
        // The window goes before the link and the curve manager it points to.
        manager.setTestType(TTestType(200));
        link.USBClose();
        if (sim)
            sim->stop();
        ResetUnitCaptions();
    }

    // Starts the simulated machine, opens the link to it and runs the timers; true once the
    // machine has identified itself.
    bool connect(const SimulatorOptions& options)
    {
        sim = std::make_unique<SimulatorThread>(options);
        if (!sim->start())
            return false;
        link.setUSBDeviceName(sim->slavePath());
        link.setUSBBoud(1562500);
        if (!link.USBOpen())
            return false;
        QObject::connect(&syncTimer, &QTimer::timeout, [this] {
            if (link.MachineStatus() < 0)
                return;
            link.sync();
            manager.UpdateTestSeq();
        });
        syncTimer.start(20);
        QObject::connect(&refreshTimer, &QTimer::timeout, [this] { refresh(); });
        refreshTimer.start(250);
        return spinUntil([this] { return !link.Firmware().isEmpty(); }, LongWait);
    }

    // What the main window's 250 ms refresh asks of the window.
    void refresh()
    {
        link.SendCommand("S$", 0);
        link.SendCommand("U$", 0);
        manager.GetProfileName();
        QString text;
        if (series.LastExtSeries())
            manager.GetStatsString(series.LastExtSeries(), text);
        statsBox.setText(text.replace(QLatin1Char('\r'), QLatin1Char('\n')));
        manager.RedrawChart1();
        chart.replot();
    }

    TTestWindowBase* window() const { return dynamic_cast<TTestWindowBase*>(manager.Test()); }

    QTemporaryDir folder;
    ScriptedPrompts prompts;
    CountingAutoSave autoSave;
    std::unique_ptr<SimulatorThread> sim;
    TZPM_Machine link;
    QWidget frame;
    QTabWidget dockSite;
    PlotChartView chart;
    QLabel statsBox;
    TSeriesManagerExt series;
    TestWindowContext context;
    TTestManager manager;
    QTimer syncTimer;
    QTimer refreshTimer;
    int mainEndOfTest = 0;
};

// The tensile window set up for one of the measured S355 curves: a custom area of s0 mm²,
// the 60 mm gauge length, limits far beyond the curve, the modulus between 0.02 % and
// 0.08 % of the extensometer.
inline void setUpS355TensileTest(TTensileTestForm& w, double s0, const QString& partNo)
{
    TSample& sample = *w.TestSample();
    sample.setEnglishUnits(false);
    sample.setSampleType(TSample::kCustomArea);
    sample.setArea(s0);
    sample.setLength(kS355GaugeLengthMm);
    w.FIFl->setText(QStringLiteral("200000"));
    w.FIWay->setText(QStringLiteral("1000"));
    w.fiScanX1->setText(QStringLiteral("0.02"));
    w.fiScanX2->setText(QStringLiteral("0.08"));
    w.cbUseExt->setChecked(true);
    w.EPartNo->setText(partNo);
}
