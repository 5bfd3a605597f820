// What every test window owes the rest of the program, checked for each row of the test-type
// table that has a window (the list grows as windows are added): the link's events and routing
// given back at close, settings that survive a save and a reload (also under a decimal comma),
// printing only with curves, a start only on an idle machine, the stop on the line before any
// question, number edits that refuse what is no number, and a units switch that treats each
// edit as the window declares.
#include "app/FormUnits.h"
#include "machine/TZPM_Machine.h"
#include "model/TInfoCenter.h"
#include "model/TLineSeriesEXT.h"
#include "model/TZTestingSettings.h"
#include "model/TextUtils.h"
#include "platform/DisplayNumbers.h"
#include "platform/Prompts.h"
#include "platform/widgets/NumberEdit.h"
#include "support/ScopedLocale.h"
#include "testtypes/WindowFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QSignalBlocker>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {


// Records what had been written to the port whenever a question is asked, and answers No.
class OrderedPrompts : public Prompts {
public:
    explicit OrderedPrompts(const FakeTransport* port) : FPort(port) {}
    PromptButton ask(const QString&, const QString&, PromptButtons, PromptIcon) override
    {
        writtenAtQuestions << FPort->written;
        return PromptButton::No;
    }
    void inform(const QString&, const QString&, PromptIcon) override {}
    bool inputText(const QString&, const QString&, QString&) override { return false; }

    QList<QByteArrayList> writtenAtQuestions;

private:
    const FakeTransport* FPort;
};

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class WindowContract : public testing::TestWithParam<TTestType> {
protected:
    WindowContract() : f(GetParam())
    {
        f.window->SetUpExample(ExampleTest{});
    }
    TTestWindowBase& w() { return *f.window; }
    // Ticks (at most a bound) until the start command has been written.
    bool runUntilStarted()
    {
        for (int i = 0; i < 50 && !f.written("R$") && !f.written("RH0 0$"); ++i)
            f.tick();
        for (const QByteArray& c : f.port->written)
            if (c.startsWith("R"))
                return true;
        return false;
    }
    WindowFixture<> f;
};

}  // namespace

TEST_P(WindowContract, EventsAndRoutingAreGivenBackAtClose)
{
    EXPECT_TRUE(bool(f.link.OnTestDataReady));
    EXPECT_TRUE(bool(f.link.OnEOT_Unit));
    EXPECT_TRUE(bool(f.link.OnChangeUnits));
    w().CloseTest();
    EXPECT_FALSE(bool(f.link.OnTestDataReady));
    EXPECT_FALSE(bool(f.link.OnEOT_Unit));
    EXPECT_FALSE(bool(f.link.OnChangeUnits));
    // The next window starts from the main window's handling alone.
    EXPECT_FALSE(f.link.EOT_UnitFlag());
    EXPECT_TRUE(f.link.EOT_MainFlag());
    EXPECT_EQ(w().Machine(), nullptr);
    // Events after the close reach nobody.
    f.link.decode("\x1a");
    f.link.decode("U0");
}

TEST_P(WindowContract, SettingsSurviveASaveAndAReloadAlsoUnderADecimalComma)
{
    for (const char* localeName : {"en_US", "de_DE"}) {
        SCOPED_TRACE(localeName);
        const ScopedLocale locale{QLocale(QString::fromLatin1(localeName))};
        // Every number edit a value with decimals inside its range, every box turned, every
        // list on its second entry where it has one.
        for (NumberEdit* edit : w().findChildren<NumberEdit*>()) {
            const double value = std::clamp(12.5, edit->Minimum(), edit->Maximum());
            edit->setText(QLocale().toString(value));
        }
        for (QCheckBox* box : w().findChildren<QCheckBox*>())
            box->setChecked(!box->isChecked());
        for (QComboBox* combo : w().findChildren<QComboBox*>())
            if (combo->count() > 1)
                combo->setCurrentIndex(1);
        w().EPartNo->setText(QStringLiteral("Probe ä;1"));
        const QString first = f.dir.filePath(QStringLiteral("Steel.ini"));
        w().SaveSettings(first);

        WindowFixture<> again(GetParam());
        again.window->LoadSettings(first);
        const QString second = again.dir.filePath(QStringLiteral("Steel.ini"));
        again.window->SaveSettings(second);
        EXPECT_EQ(fileBytes(first), fileBytes(second));
        EXPECT_EQ(again.window->EPartNo->text(), QStringLiteral("Probe ä;1"));
        // What the window stores comes back as the user saw it (times and counts the machine
        // takes whole may come back cut to their whole part).
        const QList<NumberEdit*> before = w().findChildren<NumberEdit*>();
        const QList<NumberEdit*> after = again.window->findChildren<NumberEdit*>();
        ASSERT_EQ(before.size(), after.size());
        for (qsizetype i = 0; i < before.size(); ++i) {
            const double typed = TextToFloat(before[i]->text());
            const double back = TextToFloat(after[i]->text());
            if (back != typed && back != std::trunc(typed))
                ADD_FAILURE() << before[i]->objectName().toStdString() << ": " << before[i]->text().toStdString()
                              << " came back as " << after[i]->text().toStdString();
        }
    }
}

TEST_P(WindowContract, PrintingIsOfferedOnlyWithCurves)
{
    w().PrintReport();
    EXPECT_TRUE(f.reportsShown.isEmpty());
    f.series.CreateSeries(QString(), 0);
    w().PrintReport();
    EXPECT_EQ(f.reportsShown.size(), 1);
}

TEST_P(WindowContract, StartIsRefusedUnlessTheMachineIsIdle)
{
    const auto refused = [&](const char* why) {
        SCOPED_TRACE(why);
        w().StartTest();
        for (int i = 0; i < 5; ++i)
            f.tick();
        EXPECT_EQ(f.series.SeriesCount(), 0);
        EXPECT_FALSE(w().DataGateOpen());
        for (const QByteArray& c : f.port->written)
            EXPECT_FALSE(c.startsWith("R")) << c.constData();
    };
    f.link.setMachineStatus(TZPM_Machine::StatusOffline);
    refused("offline");
    f.link.setMachineStatus(TZPM_Machine::StatusBusy);
    refused("busy");
    f.link.setMachineStatus(TZPM_Machine::StatusIdle);
    f.link.start();  // another test is running
    f.drain();
    f.port->written.clear();
    refused("running");
    f.endOfTest();

    w().StartTest();
    EXPECT_TRUE(runUntilStarted());
    EXPECT_TRUE(w().TestActive());
}

TEST_P(WindowContract, StopIsOnTheLineWithinOneTickBeforeAnyQuestion)
{
    OrderedPrompts prompts(f.port);
    f.link.setPrompts(&prompts);
    w().StartTest();
    ASSERT_TRUE(runUntilStarted());
    f.drain();
    const qsizetype before = f.port->written.size();
    w().StopTest();
    f.tick();
    ASSERT_GT(f.port->written.size(), before);
    EXPECT_EQ(f.port->written.at(before), "H$");
    // Whatever the window does after a stop (a return question) comes after it.
    for (int i = 0; i < 10; ++i)
        f.tick();
    f.endOfTest();
    for (int i = 0; i < 10; ++i)
        f.tick();
    for (const QByteArrayList& atQuestion : prompts.writtenAtQuestions)
        EXPECT_TRUE(atQuestion.mid(before).contains("H$"));
    f.link.setPrompts(nullptr);
}

// Typed text that is no number, lies outside an edit's range or is a number the test data
// files could not hold, is refused where it is typed (the field named) and nothing is sent or
// started from it; a number in either decimal form, with blanks or an exponent, reads as the
// number it is.
TEST_P(WindowContract, NumberEditsRefuseWhatIsNoNumber)
{
    for (NumberEdit* edit : w().findChildren<NumberEdit*>()) {
        if (!edit->isEnabled())
            continue;
        SCOPED_TRACE(edit->objectName().toStdString());
        const QString good = edit->text();
        const QString field = edit->Label() ? edit->Label()->text() : edit->objectName();
        // Numbers too large or too close to 0 for the test data files are refused too.
        for (const QString& bad : {QStringLiteral("abc"), QStringLiteral("1.2.3"), QStringLiteral("1e400"),
                                   QStringLiteral("12abc"), QString(), QStringLiteral("1e100"),
                                   QStringLiteral("-1e100"), QStringLiteral("1e-101"), QStringLiteral("-1E-300"),
                                   QStringLiteral("1e97")}) {
            f.prompts.messages.clear();
            f.type(edit, bad);
            EXPECT_EQ(edit->text(), good) << bad.toStdString();
            ASSERT_EQ(f.prompts.messages.size(), 1u) << bad.toStdString();
            EXPECT_TRUE(f.prompts.messages[0].text.contains(field)) << f.prompts.messages[0].text.toStdString();
        }
        if (edit->HasRange()) {
            // Beyond the bound the window sets, the bound named.
            const bool above = edit->Maximum() < 1e300;
            const double bound = above ? edit->Maximum() : edit->Minimum();
            f.prompts.messages.clear();
            f.type(edit, DisplayShortest(above ? bound * 10 + 10 : bound - 5));
            EXPECT_EQ(edit->text(), good);
            ASSERT_EQ(f.prompts.messages.size(), 1u);
            EXPECT_TRUE(f.prompts.messages[0].text.contains(DisplayShortest(bound)))
                << f.prompts.messages[0].text.toStdString();
        }
        // A text set without typing and then used is refused at Update and at Start alike.
        f.prompts.messages.clear();
        const std::size_t queuedBefore = f.link.PriorityQueue().size();
        edit->setText(QStringLiteral("fast"));
        w().BSendClick();
        EXPECT_EQ(edit->text(), good);
        edit->setText(QStringLiteral("fast"));
        w().StartTest();
        EXPECT_EQ(f.link.PriorityQueue().size(), queuedBefore);
        EXPECT_EQ(f.series.SeriesCount(), 0);
        EXPECT_FALSE(w().TestActive());
        EXPECT_EQ(f.prompts.messages.size(), 2u);
        EXPECT_EQ(edit->text(), good);

        const double seven = std::clamp(7.0, edit->Minimum(), edit->Maximum());
        if (seven == 7.0) {
            for (const QString& typed : {QStringLiteral(" 7 "), QStringLiteral("7,0"), QStringLiteral("0.7e1")}) {
                f.type(edit, typed);
                EXPECT_DOUBLE_EQ(TextToFloat(edit->text()), 7.0) << typed.toStdString();
            }
        }
        edit->setText(good);
    }
}

TEST_P(WindowContract, AUnitsSwitchTreatsEachEditAsDeclared)
{
    struct Seen {
        NumberEdit* edit;
        QString caption;
    };
    std::vector<Seen> edits;
    for (NumberEdit* edit : w().findChildren<NumberEdit*>()) {
        if (!edit->Label() || ImperialPerMetric(CaptionUnitKey(edit->Label()->text())) == 0.0)
            continue;
        edit->setText(QStringLiteral("10"));
        edits.push_back({edit, edit->Label()->text()});
    }
    f.link.decode("U0");  // the machine now works in lbf and inches
    ASSERT_TRUE(f.link.EnglishUnits());
    for (const Seen& s : edits) {
        SCOPED_TRACE(s.edit->objectName().toStdString());
        const QString key = CaptionUnitKey(s.caption);
        const double factor = ImperialPerMetric(key);
        switch (w().UnitsSwitchOf(s.edit)) {
        case UnitsSwitch::Convert:
            // Shown with the new unit's decimals, the value behind them whole.
            EXPECT_NEAR(TTestWindowBase::EditNumber(s.edit), 10 * factor, 1e-12);
            EXPECT_LE(s.edit->text().section(QLatin1Char('.'), 1).size(), s.edit->Precision()) << s.edit->text().toStdString();
            EXPECT_NEAR(TextToFloat(s.edit->text()), 10 * factor, 0.5 * std::pow(10.0, -s.edit->Precision()));
            EXPECT_NE(s.edit->Label()->text(), s.caption);
            break;
        case UnitsSwitch::CaptionOnly:
            EXPECT_EQ(s.edit->text(), QStringLiteral("10"));
            EXPECT_NE(s.edit->Label()->text(), s.caption);
            break;
        case UnitsSwitch::Keep:
            EXPECT_EQ(s.edit->text(), QStringLiteral("10"));
            EXPECT_EQ(s.edit->Label()->text(), s.caption);
            break;
        }
    }
}

// The same set-points give a new curve the same record (mm/min, mm, N) whether the machine
// works in metric or in imperial units, where the edits show them in in./min, in. and lbs.
TEST_P(WindowContract, ANewCurveHoldsTheSameMetricSetPointsUnderEitherUnits)
{
    WindowFixture<> imperial(GetParam());
    imperial.window->SetUpExample(ExampleTest{});
    imperial.link.decode("U0");
    ASSERT_TRUE(imperial.link.EnglishUnits());
    const auto record = [](WindowFixture<>& fixture) {
        fixture.window->StartTest();
        for (int i = 0; i < 200 && fixture.series.SeriesCount() == 0; ++i) {
            fixture.tick();
            // A run before the recorded one (the constant-force approach) ends on its own.
            if (fixture.series.SeriesCount() == 0 && fixture.link.TestInProgress())
                fixture.endOfTest();
        }
        const TLineSeriesEXT* curve = fixture.series.LastExtSeries();
        if (!curve)
            return std::vector<double>{};
        const TZTestingSettings& s = *curve->InfoCenter()->TestingSettings();
        return std::vector<double>{s.Speed(), s.PosLimit(), s.Flimit(), s.PreLoad(), s.Delta()};
    };
    const std::vector<double> metric = record(f);
    const std::vector<double> english = record(imperial);
    ASSERT_EQ(metric.size(), 5u);
    ASSERT_EQ(english.size(), 5u);
    EXPECT_NE(metric, std::vector<double>(5, 0.0));
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(english[i], metric[i], 1e-9 * std::max(1.0, std::abs(metric[i])));
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, WindowContract, testing::ValuesIn(typesWithWindows()), typeTestName<testing::TestParamInfo<TTestType>>);
