#pragma once

// One test window made from its row of the test-type table, on a machine link whose port is a
// fake that records what is written: a throw-away settings folder, sequence pauses of 0,
// automatic saves counted, messages and questions scripted. tick() is the main window's 20 ms
// tick as it runs: one queued command written, then one step of the window's sequence.

#include "machine/TZPM_Machine.h"
#include "model/IAutoSave.h"
#include "model/TSeriesManagerExt.h"
#include "model/UnitCaptions.h"
#include "platform/widgets/PlotChartView.h"
#include "support/FakeTransport.h"
#include "support/ScriptedPrompts.h"
#include "testtypes/TestTypes.h"
#include "testtypes/common/TTestWindowBase.h"

#include <QByteArrayList>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

// The types whose row has a window: the contract tests run over them, so a new window is held
// to the contract without an edit of theirs.
inline std::vector<TTestType> typesWithWindows()
{
    const TestTypeTable table = BuildTestTypeTable();
    std::vector<TTestType> types;
    for (const TestTypeRow& row : table.Rows())
        if (row.HasWindow())
            types.push_back(row.Type);
    return types;
}

// A parameterised test's name for a type: its session prefix without "_".
template <class Info> std::string typeTestName(const Info& info)
{
    QString name = BuildTestTypeTable().Find(info.param)->SessionPrefix;
    name.remove(QLatin1Char('_'));
    return name.toStdString();
}

class SaveCount : public IAutoSave {
public:
    void Save() override { ++saves; }
    int saves = 0;
};

template <class Window = TTestWindowBase>
class WindowFixture {
public:
    // Attach: the link is handed over as the test manager does, after docking and loading.
    explicit WindowFixture(TTestType type, bool attach = true)
    {
        auto transport = makeOpenFakeTransport();
        port = transport.get();
        link.setTransport(std::move(transport));
        link.setAutoSave(&saves);
        context.Series = &series;
        context.Messages = &prompts;
        context.Row = *BuildTestTypeTable().Find(type);
        context.ShowReport = [this](const QString& style) { reportsShown << style; };
        // A window printing a report of its own counts as a report shown too.
        context.PreviewReport = [this](const ReportDocument&) { reportsShown << context.Row.Caption; };
        // A window's own dialog (a report title) is closed as if cancelled.
        context.RunDialog = [](QDialog&) { return 0; };
        ITest* made = context.Row.Factory(context.Row, context);
        window.reset(dynamic_cast<Window*>(made));
        if (!window)
            delete made;
        else
            setUp(attach);
    }
    ~WindowFixture()
    {
        if (window)
            window->CloseTest();
        ResetUnitCaptions();  // units replies decoded in a test switch the program-wide record
    }
    WindowFixture(const WindowFixture&) = delete;
    WindowFixture& operator=(const WindowFixture&) = delete;

    // The main window's tick: what the tick queued (after writing one waiting command).
    std::vector<QByteArray> tick()
    {
        link.sync();
        const std::size_t before = link.PriorityQueue().size();
        window->UpdateTestSeq();
        betweenTicks();
        const auto& queue = link.PriorityQueue();
        return {queue.begin() + std::ptrdiff_t(std::min(before, queue.size())), queue.end()};
    }
    // The event loop between two ticks, as far as the window goes: what it runs from there (the
    // constant-force window's return question).
    void betweenTicks() { QCoreApplication::sendPostedEvents(window.get(), QEvent::MetaCall); }
    // Ticks until the queues are written out (at most a bound, so a test never hangs).
    void drain(int maxTicks = 200)
    {
        for (int i = 0; i < maxTicks && (!link.PriorityQueue().empty() || !link.NormalQueue().empty()); ++i)
            tick();
    }
    std::vector<QByteArray> queued() const { return {link.PriorityQueue().begin(), link.PriorityQueue().end()}; }
    bool holds(const QByteArray& command) const
    {
        const auto& q = link.PriorityQueue();
        return std::find(q.begin(), q.end(), command) != q.end();
    }
    bool written(const QByteArray& command) const { return port->written.contains(command); }
    void endOfTest() { link.decode("\x1a"); }
    // Types into an edit as a user does and confirms with Enter; answers the message shown for
    // a refusal (empty when the text was taken).
    QString type(QLineEdit* edit, const QString& text)
    {
        const std::size_t before = prompts.messages.size();
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
        return prompts.messages.size() > before ? prompts.messages.back().text : QString();
    }

    QTemporaryDir dir;
    TZPM_Machine link;
    FakeTransport* port = nullptr;
    SaveCount saves;
    ScriptedPrompts prompts;
    TSeriesManagerExt series;
    TestWindowContext context;
    QStringList reportsShown;
    std::unique_ptr<Window> window;

private:
    void setUp(bool attach)
    {
        window->SetSettingStoreFolder(dir.path() + QStringLiteral("/"));
        window->LoadSettings(QString());
        window->setPauseMs(0);
        if (attach)
            window->setZPMmachine(&link);
    }
};

// A curve manager on a real chart (for the scan cursors) and a machine link on a fake port, for
// a window the test builds itself; attach() loads its defaults and hands it chart and link. The
// window must be gone before the bench.
struct ChartBench {
    explicit ChartBench(TTestType type)
    {
        link.setTransport(makeOpenFakeTransport());
        context.Series = &series;
        context.Row = *BuildTestTypeTable().Find(type);
    }
    ~ChartBench()
    {
        series.DeleteAll();
        ResetUnitCaptions();
    }
    ChartBench(const ChartBench&) = delete;
    ChartBench& operator=(const ChartBench&) = delete;
    void attach(TTestWindowBase& w)
    {
        w.SetSettingStoreFolder(dir.path() + QStringLiteral("/"));
        w.LoadSettings(QString());
        w.SetChart(&chart);
        w.setZPMmachine(&link);
    }

    PlotChartView chart;
    TSeriesManagerExt series{&chart};
    TZPM_Machine link;
    QTemporaryDir dir;
    TestWindowContext context;
};
