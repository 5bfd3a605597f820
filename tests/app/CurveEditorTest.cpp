// The curve parameter editor's logic: what it shows in metric and imperial units, the comment
// counter, the sample fields' input, what an untouched or an edited Save writes back, Delete
// while a test runs, and the hand-over of the machine settings to the live window.
#include "CurveEditorFixture.h"

#include "model/TTestPoint.h"
#include "platform/ChartSeriesView.h"
#include "platform/StorableNumbers.h"

#include <QString>

#include <bit>
#include <cstdint>

namespace {

using P = CurveEditorPresenter;
using CurveEditor = CurveEditorFixture;

// The stored doubles of a sample, as bits.
std::vector<std::uint64_t> storedSizes(const TSample& s)
{
    // Comparing bit patterns fails on any change of a stored double, even between 0.0 and -0.0,
    // which == on doubles takes as equal.
    const TSampleInfos b = s.SampleInfos();
    return {std::bit_cast<std::uint64_t>(b.Length), std::bit_cast<std::uint64_t>(b.Width),
            std::bit_cast<std::uint64_t>(b.Thickness), std::bit_cast<std::uint64_t>(b.Diameter),
            std::bit_cast<std::uint64_t>(b.Cross_Section)};
}

TEST_F(CurveEditor, StatisticsInTheMachinesUnitsRoundedTo2Or3Decimals)
{
    struct Case {
        bool imperial;
        const char* peakForce;
        const char* peakPosition;
        const char* breakForce;
        const char* breakPosition;
    };
    // 123.456 N at 4.567 mm, breaking at 100.005 N and 5.5 mm.
    const Case cases[] = {{false, "123.46", "4.57", "100", "5.5"},
                          {true, "27.754", "0.18", "22.482", "0.217"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.imperial ? "imperial" : "metric");
        setImperial(c.imperial);
        TLineSeriesEXT* curve = addCurve();
        // In imperial, 4.567 mm / 25.4 = 0.1798 in shows as 0.18, and 5.5 mm as 0.2165, shown
        // 0.217. Metric values drop trailing zeros, so 100.005 shows as 100.
        curve->Add_FPT(10.0, 1.0, 0.0, 0, 0);
        curve->Add_FPT(123.456, 4.567, 0.1, 0, 0);
        curve->Add_FPT(100.005, 5.5, 0.2, 0, 0);
        auto editor = open(curve);
        EXPECT_EQ(editor->StatisticsText(P::PeakForce), c.peakForce);
        EXPECT_EQ(editor->StatisticsText(P::PeakPosition), c.peakPosition);
        EXPECT_EQ(editor->StatisticsText(P::BreakForce), c.breakForce);
        EXPECT_EQ(editor->StatisticsText(P::BreakPosition), c.breakPosition);
        EXPECT_EQ(editor->StatisticsLabel(P::PeakForce), c.imperial ? "Peak Force [lbs]" : "Peak Force [N]");
        // Showing values in the machine's units leaves the curve's own flag alone.
        EXPECT_FALSE(curve->EnglishUnits());
        EXPECT_FALSE(sampleOf(curve).EnglishUnits());
    }

    // A curve without points shows no statistics (and does not fail).
    auto empty = open(addCurve());
    // Every statistics field is checked on the empty curve.
    for (int f = 0; f < P::StatisticsFieldCount; ++f)
        EXPECT_TRUE(empty->StatisticsText(P::StatisticsField(f)).isEmpty());
}

TEST_F(CurveEditor, ShowsTheRecordWithCaptionAndMachineSettings)
{
    TLineSeriesEXT* curve = addCurve(QStringLiteral("S355(2)"));
    curve->setColor(QColor(0x10, 0x20, 0x30));
    curve->setPenwidth(3);
    TZTestingSettings& s = settingsOf(curve);
    s.setOrderNo("O-7");
    s.setTester("Ann");
    s.setNotes("ok");
    s.setSpeed(10.5);
    s.setPosLimit(150.0);
    s.setPreLoad(5.0);
    s.setFlimit(20000.0);  // above the fields' 9999: shown and handed on whole
    curve->setCreationDate("2024-03-01 10:00:00");
    TSample& sample = sampleOf(curve);
    sample.setWidth(20.0);
    sample.setThickness(6.025);
    auto editor = open(curve);

    // The colour number has red in the low byte: red 0x10, green 0x20 and blue 0x30 give 0x302010.
    EXPECT_EQ(editor->Caption(), "S355(2) [" + QString::number(0x302010) + "]");
    EXPECT_EQ(editor->Text(P::PartNo), "S355(2)");
    EXPECT_EQ(editor->Text(P::OrderNo), "O-7");
    EXPECT_EQ(editor->Text(P::Notes), "ok");
    EXPECT_EQ(editor->DateText(), "2024-03-01 10:00:00");
    EXPECT_EQ(editor->MachineText(P::Way), "150");
    EXPECT_EQ(editor->MachineText(P::Speed), "10.5");
    EXPECT_EQ(editor->MachineText(P::ForceLimit), "20000");
    EXPECT_EQ(editor->LineThickness(), 3);
    // Sizes rounded to 2 decimals (halves to even) and shown with 3; the area not rounded.
    EXPECT_EQ(editor->SampleText(P::Thickness), "6.020");
    EXPECT_EQ(editor->SampleText(P::Width), "20.000");
    EXPECT_EQ(editor->CrossSectionText(), "120.5");
    EXPECT_EQ(editor->SampleLabel(P::Length), "Length [mm]");
    EXPECT_TRUE(editor->CrossSectionVisible());
}

TEST_F(CurveEditor, SymbolsLeftCountsEachLineWithItsLineBreakAndNeverGoesBelowZero)
{
    // Each line costs its length plus 2 for its break. Ten a's cost 12 (116 left), ab\ncd costs 4
    // + 4 (120), and the empty middle line of ab\n\ncd adds 2 (118). A final break adds nothing.
    // 126 a's reach exactly 0, and 200 stop at 0.
    const std::pair<QString, const char*> cases[] = {
        {QString(), "Symbols left:128"},
        {QString(10, 'a'), "Symbols left:116"},
        {QString(10, 'a') + '\n', "Symbols left:116"},
        {"ab\ncd", "Symbols left:120"},
        {"ab\n\ncd", "Symbols left:118"},
        {QString(126, 'a'), "Symbols left:0"},
        {QString(200, 'a'), "Symbols left:0"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(P::SymbolsLeftText(text), expected) << text.size();
    // LimitNotes keeps the first 128 characters and returns shorter text unchanged.
    EXPECT_EQ(P::LimitNotes(QString(200, 'x')), QString(128, 'x'));
    EXPECT_EQ(P::LimitNotes("short"), "short");
}

TEST_F(CurveEditor, EN12089LabelsAndNoCrossSection)
{
    TLineSeriesEXT* curve = addCurve();
    const QStringList standard{"Length [mm]", "Width [mm]", "Thickness [mm]", "Diameter [mm]"};
    const QStringList en12089{"L, mm", "b, mm", "d, mm", "a, mm"};
    // Each case gives a test type, the four labels in field order (length, width, thickness,
    // diameter), and whether the cross-section shows.
    const std::tuple<TTestType, QStringList, bool> cases[] = {
        {kTensileTest, standard, true}, {kEN12089, en12089, false}, {kISO178, standard, true}};
    for (const auto& [type, labels, crossSection] : cases) {
        SCOPED_TRACE(int(type));
        // Each case switches the live test type, then opens a fresh editor on a new curve.
        ASSERT_TRUE(tests.setTestType(type));
        curve = addCurve();
        auto editor = open(curve);
        for (int f = 0; f < P::SampleFieldCount; ++f)
            EXPECT_EQ(editor->SampleLabel(P::SampleField(f)), labels[f]);
        EXPECT_EQ(editor->CrossSectionVisible(), crossSection);
    }
}

TEST_F(CurveEditor, SampleInputTakesOnlyPositiveNumbersOfTheUsersFormat)
{
    struct Case {
        QLocale locale;
        QString text;
        bool taken;
        double value;  // the field's value afterwards
        bool bold;
        bool message;
    };
    const QLocale dot(QLocale::English, QLocale::UnitedStates);
    const QLocale comma(QLocale::German, QLocale::Germany);
    // The bar's length is 50 mm.
    const Case cases[] = {
        {dot, "50", true, 50.0, false, false},      // the same value again
        {dot, "50.000", true, 50.0, false, false},
        {comma, "50,0", true, 50.0, false, false},
        {dot, "12.5", true, 12.5, true, false},
        {comma, "12,5", true, 12.5, true, false},
        {dot, "12,5", false, 50.0, false, false},    // a group separator is no decimal point
        {comma, "12.5", false, 50.0, false, false},
        {dot, "abc", false, 50.0, false, false},
        {dot, "", false, 50.0, false, false},
        {dot, "1e400", false, 50.0, false, false},
        {dot, "12345678901", false, 50.0, false, false},  // 11 characters
        {dot, "1234567890", true, 1234567890.0, true, false},
        {dot, "0", false, 50.0, false, true},
        {dot, "-3", false, 50.0, false, true},
        {dot, "1e100", false, 50.0, false, true},   // more than the test data files hold
        {dot, "1e-101", false, 50.0, false, true},
        {dot, "9.99e99", true, 9.99e99, true, false},
        {dot, "1e-100", true, 1e-100, true, false},
    };
    // Per these cases, accepted input has at most 10 characters and lies from 1e-100 up to below
    // 1e100. A non-number, a wrong decimal separator, 11 characters or an overflowing 1e400 is
    // refused silently. 0, negatives and out-of-range magnitudes each bring one message.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString() + " " + c.text.toStdString());
        // The locale is set per case, so parsing follows that case's decimal separator.
        ScopedUserLocale locale(c.locale);
        // Messages are cleared per case, so the count belongs to this case alone.
        prompts.messages.clear();
        TLineSeriesEXT* curve = addCurve();
        sampleOf(curve).setLength(50.0);
        auto editor = open(curve);
        EXPECT_EQ(editor->EnterSampleValue(P::Length, c.text), c.taken);
        EXPECT_EQ(editor->SampleValue(P::Length), c.value);
        EXPECT_EQ(editor->SaveBold(), c.bold);
        EXPECT_EQ(prompts.messages.size(), c.message ? 1u : 0u);
        // Save reports a write exactly when Save was bold, and the stored length then equals the
        // field's value.
        EXPECT_EQ(editor->Save(), c.bold);
        EXPECT_EQ(sampleOf(curve).Length(), c.value);
    }
}

TEST_F(CurveEditor, TheDotsButtonAsksWithTheFieldsLabelAndText)
{
    TLineSeriesEXT* curve = addCurve();
    sampleOf(curve).setWidth(10.125);
    auto editor = open(curve);
    QString askedTitle, askedText;
    editor->AskNewValue = [&](const QString& title, QString& text) {
        askedTitle = title;
        askedText = text;
        return false;  // cancelled
    };
    // 10.125 rounds half to even and shows as 10.120. A cancel returns false and leaves Save
    // normal.
    EXPECT_FALSE(editor->EditSampleField(P::Width));
    EXPECT_EQ(askedTitle, "Width [mm]");
    EXPECT_EQ(askedText, "10.120");
    EXPECT_FALSE(editor->SaveBold());

    editor->AskNewValue = [](const QString&, QString& text) {
        text = "10.125";
        return true;
    };
    // The typed 10.125 differs from the 10.120 shown, so it is taken as a new value and then shown
    // with all three decimals.
    EXPECT_TRUE(editor->EditSampleField(P::Width));
    EXPECT_TRUE(editor->SaveBold());
    EXPECT_EQ(editor->SampleText(P::Width), "10.125");
}

// A Save without edits writes nothing back: no size rounded to what the field showed, no
// size of a round bar's hidden fields, nothing converted to inches and back.
TEST_F(CurveEditor, AnUntouchedSaveLeavesTheStoredSampleBitForBit)
{
    struct Case {
        const char* what;
        bool imperial;
        std::function<void(TSample&)> make;
    };
    // Each case builds a sample that an untouched Save could damage: decimals the fields round, a
    // round bar's hidden sizes, imperial display, and a custom area.
    const Case cases[] = {
        {"10.125 mm bar", false,
         [](TSample& s) {
             s.setLength(50.0);
             s.setWidth(10.125);
             s.setThickness(4.0049);
         }},
        {"round bar with a stored width and thickness", false,
         [](TSample& s) {
             s.setWidth(10.0);
             s.setThickness(3.0);
             s.setSampleType(TSample::kRound);
             s.setDiameter(8.0);
             s.setLength(40.0);
         }},
        {"bar opened under imperial units", true,
         [](TSample& s) {
             s.setLength(10.0);
             s.setWidth(10.0);
             s.setThickness(12.7001);
             s.setDiameter(3.3);
         }},
        {"custom area", true,
         [](TSample& s) {
             s.setSampleType(TSample::kCustomArea);
             s.setArea(77.7777);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setImperial(c.imperial);
        TLineSeriesEXT* curve = addCurve("X(3)");
        settingsOf(curve).setPartNo("X");  // a name that differs from the part number
        c.make(sampleOf(curve));
        const auto before = storedSizes(sampleOf(curve));
        auto editor = open(curve);
        // Without edits, Save returns false. The name, the part number, the saved flag and the
        // curve's unit flag all stay as they were.
        EXPECT_FALSE(editor->Save());
        EXPECT_EQ(storedSizes(sampleOf(curve)), before);
        EXPECT_EQ(curve->SeriesName(), "X(3)");
        EXPECT_EQ(settingsOf(curve).PartNo(), "X");
        EXPECT_TRUE(curve->Saved());
        EXPECT_FALSE(curve->EnglishUnits());
    }
}

TEST_F(CurveEditor, AnEnteredSizeIsStoredAsEnteredAndConvertedOnceFromInches)
{
    // Each case gives imperial or metric, the text entered and the expected millimetres. For
    // example, 0.5 in x 25.4 = 12.7.
    const std::tuple<bool, const char*, double> cases[] = {
        {false, "10.125", 10.125}, {true, "0.5", 12.7}, {true, "0.3937", 0.3937 * 25.4}};
    for (const auto& [imperial, text, mm] : cases) {
        SCOPED_TRACE(text);
        setImperial(imperial);
        TLineSeriesEXT* curve = addCurve();
        TSample& sample = sampleOf(curve);
        sample.setWidth(20.0);
        sample.setThickness(10.0);
        auto editor = open(curve);
        ASSERT_TRUE(editor->EnterSampleValue(P::Thickness, text));
        EXPECT_TRUE(editor->Save());
        // Exact equality: the inches are multiplied by 25.4 once and not rounded.
        EXPECT_EQ(sample.MetricThickness(), mm);
        EXPECT_EQ(sample.MetricWidth(), 20.0);  // untouched
        EXPECT_FALSE(sample.EnglishUnits());
        EXPECT_FALSE(curve->Saved());
    }
}

TEST_F(CurveEditor, SaveRenamesOnlyForAnEditedPartNumberAndMarksTheCurveUnsaved)
{
    // The first curve shows that the list row and saved flag of other curves stay unaffected.
    TLineSeriesEXT* first = addCurve("A(1)");
    TLineSeriesEXT* curve = addCurve("X(2)");
    settingsOf(curve).setPartNo("X");

    // Other edits keep the name; every change marks the curve unsaved.
    {
        auto editor = open(curve);
        editor->setText(P::Tester, "Bob");
        editor->setText(P::Notes, QString(200, 'n'));
        EXPECT_TRUE(editor->Save());
        EXPECT_EQ(curve->SeriesName(), "X(2)");
        EXPECT_EQ(settingsOf(curve).Tester(), "Bob");
        // The 200-character notes are cut to 128 on Save.
        EXPECT_EQ(settingsOf(curve).Notes(), QString(128, 'n'));
        EXPECT_FALSE(curve->Saved());
    }
    // The saved flag is reset, so the next block can show that no write happened.
    curve->setSaved(true);
    // The same text typed back is no edit.
    {
        auto editor = open(curve);
        // Typing Y and then X again leaves the part number as it was at open, so Save writes
        // nothing.
        editor->setText(P::PartNo, "Y");
        editor->setText(P::PartNo, "X");
        EXPECT_FALSE(editor->Save());
        EXPECT_TRUE(curve->Saved());
    }
    {
        auto editor = open(curve);
        editor->setText(P::PartNo, "Renamed");
        EXPECT_TRUE(editor->Save());
    }
    EXPECT_EQ(curve->SeriesName(), "Renamed");
    EXPECT_EQ(settingsOf(curve).PartNo(), "Renamed");
    EXPECT_FALSE(curve->Saved());
    // Row 1 holds the renamed second curve; row 0 keeps its name.
    EXPECT_EQ(list.row(1).name, "Renamed");
    EXPECT_EQ(list.row(0).name, "A(1)");
    // The legend title gets the new name followed by *.
    EXPECT_EQ(curve->SeriesView()->title(), "Renamed*");  // the legend
    EXPECT_TRUE(first->Saved());
}

TEST_F(CurveEditor, ColourAndLineThicknessReachTheCurveAndACancelledChoiceNothing)
{
    TLineSeriesEXT* curve = addCurve();
    curve->setColor(Qt::red);
    curve->setPenwidth(1);
    {
        auto editor = open(curve);
        // An invalid colour is the cancelled choice. Nothing is written and Save returns false.
        editor->setColour(QColor());  // the colour dialog cancelled
        EXPECT_FALSE(editor->Save());
        EXPECT_EQ(curve->Color(), QColor(Qt::red));
        EXPECT_TRUE(curve->Saved());
    }
    auto editor = open(curve);
    editor->setColour(Qt::blue);
    editor->setLineThickness(4);
    EXPECT_TRUE(editor->Save());
    EXPECT_EQ(curve->Color(), QColor(Qt::blue));
    EXPECT_EQ(curve->Penwidth(), 4);
    // The new line width reaches the chart's series view too.
    EXPECT_EQ(curve->SeriesView()->lineWidth(), 4);
    EXPECT_FALSE(curve->Saved());
}

// The live curve of a running test: its texts may be saved, but it must not be freed while
// points still arrive for it.
TEST_F(CurveEditor, DeleteIsRefusedWhileATestRunsAndOtherwiseRemovesTheCurve)
{
    // Each case pairs a machine status with whether Delete goes through.
    const std::pair<int, bool> cases[] = {{TZPM_Machine::StatusRunning, false},
                                          {TZPM_Machine::StatusIdle, true},
                                          {TZPM_Machine::StatusOffline, true}};
    for (const auto& [status, deleted] : cases) {
        SCOPED_TRACE(status);
        prompts.messages.clear();
        // Curves are added while idle, and the case's status is set only before the editor opens.
        link.setMachineStatus(TZPM_Machine::StatusIdle);
        addCurve("keep");
        TLineSeriesEXT* curve = addCurve("live");
        const int count = series.SeriesCount();
        link.setMachineStatus(status);
        auto editor = open(curve);
        EXPECT_EQ(editor->Delete(), deleted);
        EXPECT_EQ(series.SeriesCount(), deleted ? count - 1 : count);
        EXPECT_EQ(prompts.messages.size(), deleted ? 0u : 1u);
        if (deleted) {
            EXPECT_EQ(series.LastExtSeries()->SeriesName(), "keep");
            EXPECT_FALSE(editor->Save());  // nothing left to write to
            continue;
        }
        // After a refused Delete the editor stays usable, and its notes still save.
        editor->setText(P::Notes, "noted during the test");
        EXPECT_TRUE(editor->Save());
        EXPECT_EQ(settingsOf(curve).Notes(), "noted during the test");
    }
}

TEST_F(CurveEditor, UseForNextTestHandsTheMachineSettingsToTheLiveWindow)
{
    // In order: speed, force limit, preload, way, step. The force limit of 20000 passes whole. The
    // record's step of 9.0 is not handed over, so the window gets 0.0.
    auto editor = open(addCurveRunWith({12.5, 20000.0, 3.25, 80.0, 9.0}));
    editor->UseForNextTest();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->testing, (TTestSettings{12.5, 20000.0, 3.25, 80.0, 0.0}));
    EXPECT_EQ(editor->NextTestSettings().FDelta, 0.0);  // the record's own step is left alone

    // Without a window nothing is handed over and nothing fails.
    factory = [](TTestType) -> ITest* { return nullptr; };
    ASSERT_TRUE(tests.setTestType(kTensileTest));
    // The fixture pointer is cleared because the manager has replaced the window it owned.
    window = nullptr;
    auto again = open(addCurve());
    // With no window, the call must simply return.
    again->UseForNextTest();
}

// The end of a test removes short curves even while the modal editor is open.
TEST_F(CurveEditor, ACurveRemovedWhileTheEditorIsOpenIsNeverTouched)
{
    // "other" sits at index 0, and "short" at index 1 is removed through the curve manager while
    // the editor is open.
    addCurve("other");
    auto editor = open(addCurve("short"));
    editor->setText(P::Tester, "Bob");
    ASSERT_TRUE(editor->EnterSampleValue(P::Length, "5"));
    series.DeleteSereis(1);
    // Both Save and Delete report false. The remaining curve keeps its empty tester, so the typed
    // tester and length went nowhere.
    EXPECT_FALSE(editor->Save());
    EXPECT_FALSE(editor->Delete());
    EXPECT_EQ(series.SeriesCount(), 1);
    EXPECT_EQ(settingsOf(series.getExtSeries(0)).Tester(), "");
}

TEST_F(CurveEditor, WithoutACurveNothingIsShownOrWritten)
{
    // The editor is opened with no curve at all.
    auto editor = open(nullptr);
    EXPECT_TRUE(editor->Caption().isEmpty());
    EXPECT_TRUE(editor->SampleText(P::Length).isEmpty());
    EXPECT_TRUE(editor->MachineText(P::Way).isEmpty());
    EXPECT_FALSE(editor->EnterSampleValue(P::Length, "5"));
    EXPECT_FALSE(editor->Save());
    EXPECT_FALSE(editor->Delete());
    editor->UseForNextTest();
    // The fixture's fake window from SetUp keeps default settings.
    EXPECT_EQ(window->testing, TTestSettings{});
}

}  // namespace

// Sizes the test data files could not hold once stored, converted from inches or through the
// area they give, are refused with a message and change nothing; the record saved holds only
// values its files read back.
TEST_F(CurveEditor, SizesTheFilesCouldNotHoldAreRefused)
{
    TLineSeriesEXT* curve = addCurve();
    sampleOf(curve).setWidth(10.0);
    sampleOf(curve).setThickness(4.0);
    // Imperial is set after the millimetre sizes are stored, so entries are read as inches.
    setImperial(true);
    auto editor = open(curve);
    prompts.messages.clear();
    EXPECT_FALSE(editor->EnterSampleValue(P::Length, "9e99"));  // 2.3e101 mm
    EXPECT_EQ(prompts.messages.size(), 1u);
    // 1e-60 in is 2.54e-59 mm, a width the files can hold.
    EXPECT_TRUE(editor->EnterSampleValue(P::Width, "1e-60"));
    EXPECT_FALSE(editor->EnterSampleValue(P::Thickness, "1e-60"));  // an area of 6.5e-118 mm²
    EXPECT_EQ(prompts.messages.size(), 2u);
    // Save writes only the taken width. The refused thickness stays 4.0.
    EXPECT_TRUE(editor->Save());
    const TSampleInfos stored = sampleOf(curve).SampleInfos();
    EXPECT_DOUBLE_EQ(stored.Width, 2.54e-59);
    EXPECT_EQ(stored.Thickness, 4.0);
    // Every stored size, including the area, must pass the record-value check.
    for (const double v : {stored.Length, stored.Width, stored.Thickness, stored.Diameter, stored.Cross_Section})
        EXPECT_TRUE(StorableNumbers::IsRecordValue(v)) << v;
}
