// The modulus evaluation window on synthetic curves whose results are known by hand: the list
// per mode against the calculators of the same clone, the limits dialog's rules, the markers,
// the limits written back on closing and its report.
#include "model/TInfoCenter.h"
#include "model/TLineSeriesEXT.h"
#include "model/TSample.h"
#include "model/TSeriesManagerExt.h"
#include "model/calculators/TEN826.h"
#include "model/calculators/TISO14125.h"
#include "model/calculators/TISO178.h"
#include "model/calculators/TISO6892_2016.h"
#include "platform/DisplayNumbers.h"
#include "platform/widgets/NumberEdit.h"
#include "platform/widgets/PlotChartView.h"
#include "reports/TScanForm.h"
#include "reports/TfrmLimitsInput.h"
#include "ui_TScanForm.h"

#include "support/ModulusCurves.h"
#include "support/PdfText.h"
#include "support/ScopedLocale.h"
#include "support/ScriptedPrompts.h"

#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <qcustomplot.h>

#include <cmath>

namespace {

// One source curve on a curve manager of its own, and the window on it.
struct ScanBench {
    // The chart the curve manager draws on, apart from the window's own chart. It is declared
    // first, so it is built before series and outlives it.
    PlotChartView mainChart;
    TSeriesManagerExt series{&mainChart};
    // The curve as the manager holds it. The window evaluates a clone (Clone()) and writes the
    // limits back here only when it closes.
    TLineSeriesEXT* source = nullptr;
    // Read through the LogoFile lambda each time the window asks for it, so a test can set it
    // after the window exists, as the report test does.
    QString logo;
    // Collects the message boxes instead of showing them, so tests can count and read them.
    ScriptedPrompts prompts;
    std::unique_ptr<TScanForm> form;
    // The answers the limits dialog gets, in turn: the two edit texts and OK or Cancel.
    struct Answer {
        QString first, second;
        bool ok = true;
    };
    // Consumed from the front, one per run of the dialog.
    std::vector<Answer> answers;
    // What each dialog showed, and the edits' texts and the dialog's result after its answer.
    QStringList units, labels, kept;
    std::vector<int> results;

    // The curve is added with false as the second argument and is the manager's only curve, so it
    // sits at index 0.
    ScanBench(std::unique_ptr<TLineSeriesEXT> curve, TTestType mode)
    {
        series.AddSeries(std::move(curve), false);
        source = series.getExtSeries(0);
        TScanForm::Context context;
        context.Series = &series;
        context.LogoFile = [this] { return logo; };
        context.Messages = &prompts;
        form = TScanForm::create(context, source, mode);
        // create() yields no window for a curve of four points or a null one. The bench then has
        // no dialog hook, which is why tests assert on form first.
        if (!form)
            return;
        // Stands in for the dialog's modal run: it fills both edits with the next answer and
        // presses OK or Cancel itself. With nothing queued it returns false and leaves the dialog
        // untouched.
        form->RunLimitsDialog = [this](TfrmLimitsInput& dialog) {
            units << dialog.unitsCaption();
            labels << dialog.label1()->text() + QLatin1Char('/') + dialog.label2()->text();
            if (answers.empty())
                return false;
            const Answer a = answers.front();
            answers.erase(answers.begin());
            dialog.Btn1()->setText(a.first);
            dialog.Btn2()->setText(a.second);
            // accept() checks the texts. A refused pair leaves the result Rejected, and results
            // records that.
            a.ok ? dialog.accept() : dialog.reject();
            // Read after accept or reject, so it shows whether the dialog kept what was typed or
            // replaced it.
            kept << dialog.Btn1()->text() + QLatin1Char('/') + dialog.Btn2()->text();
            results.push_back(dialog.result());
            return a.ok;
        };
    }
    ~ScanBench()
    {
        // The form goes first, since it was given both the manager and the source. DeleteAll then
        // empties the manager while mainChart still exists.
        form.reset();
        series.DeleteAll();
    }

    void limits(const QString& first, const QString& second, bool ok = true)
    {
        answers.push_back({first, second, ok});
        // Queues one answer, then presses the limits button, which runs the dialog once and
        // consumes that answer.
        form->bLimitsClick();
    }
    // A label must match the list's text exactly, trailing spaces included.
    QString value(const char* label) const { return form->listValue(QString::fromUtf8(label)); }
    double number(const char* label) const
    {
        bool ok = false;
        // Parsed with the same locale the list formats with. ok turns false for text that is no
        // number, and the label and text are then printed beside the failure.
        const double v = DisplayLocale().toDouble(value(label), &ok);
        EXPECT_TRUE(ok) << label << " = " << value(label).toStdString();
        return v;
    }
    ChartPoint drawn(int index) const
    {
        // Coordinates as the clone draws them, after unit conversion and axis inversion. Cursors
        // and lines are expected on exactly these values.
        const TLineSeriesEXT* clone = form->Clone();
        return {clone->DrawnX().at(std::size_t(index)), clone->DrawnY().at(std::size_t(index))};
    }
};

void expectAt(const ChartPoint& got, const ChartPoint& want)
{
    // A tolerance of 1e-9 applies to each coordinate separately.
    EXPECT_NEAR(got.x, want.x, 1e-9);
    EXPECT_NEAR(got.y, want.y, 1e-9);
}

QString utf8(const char* s)
{
    return QString::fromUtf8(s);
}

}  // namespace

TEST(ModulusEvaluation, TensileListsIso6892ResultsOfLimitsEnteredReversedAndWritesThemBackOnClosing)
{
    // The C locale keeps '.' as the decimal point, which the expected strings use.
    ScopedLocale c(QLocale::c());
    ScanBench b(modulusTensileCurve(), kTensileTest);
    ASSERT_TRUE(b.form);
    EXPECT_EQ(b.form->windowTitle(), QStringLiteral("Elastic modulus:Tensile 1"));
    EXPECT_EQ(b.form->chart()->title(), QStringLiteral("Stress-strain diagram"));
    EXPECT_EQ(b.form->chart()->leftAxisTitle(), QStringLiteral("Tensile Stress [MPa]"));
    EXPECT_EQ(b.form->chart()->bottomAxisTitle(), QStringLiteral("Tensile Strain [%]"));
    // The extensometer switch is visible in the tensile mode; the table test below shows it hidden
    // elsewhere.
    EXPECT_TRUE(b.form->ui()->CBUseExt->isVisibleTo(b.form.get()));

    // Entered high then low, yet the clone ends with x1 = 0.05 and x2 = 0.10: the tensile mode
    // stores its limits in ascending order.
    b.limits(QStringLiteral("0.10"), QStringLiteral("0.05"));
    EXPECT_EQ(b.units, QStringList{QStringLiteral("%")});
    EXPECT_EQ(b.labels, QStringList{utf8("ε1/ε2")});
    TLineSeriesEXT* clone = b.form->Clone();
    EXPECT_DOUBLE_EQ(clone->x1(), 0.05);
    EXPECT_DOUBLE_EQ(clone->x2(), 0.10);

    // The list's rows in display order, each label padded as it is shown.
    const QStringList labels{utf8("ε1, [%]  "), utf8("ε2, [%]  "), utf8("Lo, [mm] "), utf8("So, [mm²] "),
                             utf8("E, [GPa]  "), utf8("Rp0.2, [MPa]  "), utf8("Rm, [MPa]  "),
                             utf8("Agt, [%]  "), utf8("At, [%]  ")};
    QStringList shown;
    for (const auto& [label, value] : b.form->listRows())
        shown << label;
    EXPECT_EQ(shown, labels);
    EXPECT_NEAR(b.number("E, [GPa]  "), 200.0, 1.0);
    EXPECT_EQ(b.value("Rm, [MPa]  "), QStringLiteral("308.5"));
    EXPECT_NEAR(b.number("Rp0.2, [MPa]  "), 302.0, 0.5);
    EXPECT_EQ(b.value("Agt, [%]  "), QStringLiteral("1"));
    EXPECT_EQ(b.value("At, [%]  "), QStringLiteral("1"));
    EXPECT_EQ(b.value("ε1, [%]  "), QStringLiteral("0.05"));
    EXPECT_EQ(b.value("Lo, [mm] "), QStringLiteral("50"));
    EXPECT_EQ(b.value("So, [mm²] "), QStringLiteral("10"));
    // Every value is the calculator's for the same clone.
    const TISO6892_2016& iso = *clone->ISO6892();
    // The calculator gives E in MPa while the list shows GPa, so E / 1000 rounded to four decimals
    // must match the text character for character.
    EXPECT_EQ(b.value("E, [GPa]  "), DisplayRounded(iso.E() / 1000.0, 4));
    EXPECT_EQ(b.value("Rp0.2, [MPa]  "), DisplayRounded(iso.R02(), 4));

    // Cursors on the clone's drawn points of the calculator's points, the chord between them,
    // the offset line from Xoff to the Rp0.2 cursor.
    PlotChartView& chart = *b.form->chart();
    // Each cursor sits on the drawn point whose index is the id of the calculator's point.
    expectAt(chart.pointCursor(TScanForm::SCANX1), b.drawn(iso.p_1().id));
    expectAt(chart.pointCursor(TScanForm::SCANX2), b.drawn(iso.p_2().id));
    expectAt(chart.pointCursor(TScanForm::R02), b.drawn(iso.p_02().id));
    ChartPoint from, to;
    ASSERT_TRUE(chart.line(TScanForm::R02Line, from, to));
    // The offset line starts on the strain axis at Xoff and ends on the Rp0.2 cursor.
    expectAt(from, {iso.Xoff(), 0.0});
    expectAt(to, chart.pointCursor(TScanForm::R02));

    // The source is untouched until the window closes, whichever way.
    EXPECT_DOUBLE_EQ(b.source->x1(), 0.0);
    // Closing by reject still writes both limits back to the source.
    b.form->reject();
    EXPECT_DOUBLE_EQ(b.source->x1(), 0.05);
    EXPECT_DOUBLE_EQ(b.source->x2(), 0.10);
}

TEST(ModulusEvaluation, En826ListsTheCompressionResultsAndKeepsLimitsAsEntered)
{
    ScopedLocale c(QLocale::c());
    ScanBench b(modulusEn826Curve(), kEN826);
    ASSERT_TRUE(b.form);
    EXPECT_EQ(b.form->chart()->title(), QStringLiteral("Compressive force-displacement diagram"));
    EXPECT_EQ(b.form->chart()->leftAxisTitle(), QStringLiteral("Force [N]"));
    EXPECT_EQ(b.form->chart()->bottomAxisTitle(), QStringLiteral("displacement [mm]"));
    EXPECT_FALSE(b.form->ui()->CBUseExt->isVisibleTo(b.form.get()));
    // EN 826 draws with both axes inverted.
    EXPECT_TRUE(b.form->XInverted() && b.form->YInverted());

    // Entered low then high, in millimetres.
    b.limits(QStringLiteral("3"), QStringLiteral("5"));
    EXPECT_EQ(b.units, QStringList{QStringLiteral("mm")});
    EXPECT_EQ(b.labels, QStringList{QStringLiteral("X1/X2")});
    // These values are consistent with one another: σe = 300 N / 10000 mm² = 0.03 MPa = 30 kPa, σm
    // = 800 / 10000 gives 80 kPa, εm = 8 mm / 50 mm = 16 %, and E = 30 kPa · 50 / 3 = 500 kPa.
    const struct {
        const char* label;
        const char* value;
    } expected[] = {{"Xo, [mm]", "2"},   {"Xe, [mm]", "3"},      {"Fe, [N]", "300"},   {"σe [kPa]", "30"},
                    {"E, [kPa]  ", "500"}, {"σ10, [kPa] ", "50"}, {"Fm, [N] ", "800"}, {"σm, [kPa] ", "80"},
                    {"εm, [%] ", "16"},  {"Xm, [mm]", "8"},      {"d0, [mm] ", "50"},  {"Ao, [mm²] ", "10000"}};
    for (const auto& e : expected)
        EXPECT_EQ(b.value(e.label), utf8(e.value)) << e.label;
    // Fifteen rows in all. F10 and X10 are compared below with the calculator, not with fixed
    // text.
    EXPECT_EQ(b.form->listRows().size(), 15);
    const TEN826& en = *b.form->Clone()->EN826();
    // F10 and X10 are listed as magnitudes rounded to four decimals.
    EXPECT_EQ(b.value("F10, [N] "), DisplayRounded(std::fabs(en.F10()), 4));
    EXPECT_EQ(b.value("X10,  [mm]"), DisplayRounded(std::fabs(en.X10()), 4));

    // The construction line from (Xe + Xo, Fe) to (Xo, 0), drawn on the side the curve is.
    ChartPoint from, to;
    // From Xe + Xo = 3 + 2 = 5 mm at Fe = 300 N down to Xo = 2 mm at zero force. Both axes are
    // inverted, so each coordinate reads negative.
    ASSERT_TRUE(b.form->chart()->line(TScanForm::ELine, from, to));
    expectAt(from, {-5.0, -300.0});
    expectAt(to, {-2.0, 0.0});
    // The first limit of 3 mm, drawn at (-3, -100).
    expectAt(b.form->chart()->pointCursor(TScanForm::SCANX1), {-3.0, -100.0});

    // Reversed limits stay as entered.
    b.limits(QStringLiteral("5"), QStringLiteral("3"));
    // Unlike the tensile mode, EN 826 keeps 5 and 3 in the order they were typed.
    EXPECT_DOUBLE_EQ(b.form->Clone()->x1(), 5.0);
    EXPECT_DOUBLE_EQ(b.form->Clone()->x2(), 3.0);
    // Accept writes the reversed pair back to the source unchanged.
    b.form->accept();
    EXPECT_DOUBLE_EQ(b.source->x1(), 5.0);
    EXPECT_DOUBLE_EQ(b.source->x2(), 3.0);
}

TEST(ModulusEvaluation, FlexureListsMagnitudesForIso178AndSignsForIso14125)
{
    ScopedLocale c(QLocale::c());
    struct Case {
        TTestType mode;
        double sign;
        bool magnitudes;
    } cases[] = {{kISO178, 1.0, true}, {kISO178, -1.0, true}, {kISO14125, -1.0, false}};
    // ISO 178 runs on a positive and on a negative curve, and lists magnitudes for both. ISO 14125
    // runs on the negative curve and keeps the signs.
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << int(k.mode) << " sign " << k.sign);
        ScanBench b(modulusFlexureCurve(k.sign), k.mode);
        ASSERT_TRUE(b.form);
        EXPECT_EQ(b.form->chart()->title(), QStringLiteral("Flexural Modulus "));
        EXPECT_EQ(b.form->chart()->leftAxisTitle(), QStringLiteral("F [N]"));
        EXPECT_EQ(b.form->chart()->bottomAxisTitle(), QStringLiteral("s [mm]"));
        // The flexure modes hide the Rp0.2 cursor.
        EXPECT_FALSE(b.form->chart()->pointCursorVisible(TScanForm::R02));
        b.limits(QStringLiteral("0.5"), QStringLiteral("1.5"));
        EXPECT_EQ(b.labels, QStringList{QStringLiteral("s1/s2")});
        EXPECT_EQ(b.value("Ef, [MPa]"), QStringLiteral("5120"));
        EXPECT_EQ(b.value("Max. Force,[N] "), QStringLiteral("250"));
        EXPECT_EQ(b.value("Ultimate Strength,[Mpa] "), QStringLiteral("150"));
        EXPECT_EQ(b.value("L - Span Length, [mm] "), QStringLiteral("64"));
        EXPECT_EQ(b.value("b - Wdth., [mm] "), QStringLiteral("10"));
        EXPECT_EQ(b.value("h - Thk., [mm] "), QStringLiteral("4"));
        // Both calculators share ThreePointFlexure, so one reference serves either mode.
        const ThreePointFlexure& calc = k.mode == kISO178
                                            ? static_cast<const ThreePointFlexure&>(*b.form->Clone()->ISO178_2010())
                                            : static_cast<const ThreePointFlexure&>(*b.form->Clone()->ISO14125_1998());
        // The label, the calculator's value and the decimals for each limit point: three decimals
        // for s, σ and F, four for the strain.
        const struct {
            QString label;
            double value;
            int decimals;
        } points[] = {{utf8("s`,[mm]"), calc.s1(), 3},     {utf8("σ` ,[MPa]"), calc.Sig1(), 3},
                      {utf8("F`,[N]"), calc.F1(), 3},      {utf8("ε`  "), calc.e1(), 4},
                      {utf8("s\",[mm]"), calc.s2(), 3},    {utf8("σ\" ,[MPa]"), calc.Sig2(), 3},
                      {utf8("F\",[N]"), calc.F2(), 3},     {utf8("ε\"  "), calc.e2(), 4}};
        for (const auto& p : points) {
            // ISO 178 lists |value|; ISO 14125 lists the value with its sign, as the calculator
            // gives it.
            const double shown = k.magnitudes ? std::fabs(p.value) : p.value;
            EXPECT_EQ(b.form->listValue(p.label), DisplayRounded(shown, p.decimals)) << p.label.toStdString();
        }
        // Whatever the sign, the forces at the two limits are 25 and 75 N.
        EXPECT_NEAR(std::fabs(calc.F1()), 25.0, 1e-9);
        EXPECT_NEAR(std::fabs(calc.F2()), 75.0, 1e-9);
        if (!k.magnitudes) {
            // On the negative curve, ISO 14125 shows the minus sign in the list.
            EXPECT_TRUE(b.form->listValue(utf8("F`,[N]")).startsWith(QLatin1Char('-')));
        }
        // Both axes inverted; the cursors on the calculator's points, the chord between them.
        EXPECT_TRUE(b.form->XInverted() && b.form->YInverted());
        // The cursors sit on the drawn points that carry the calculator's ids.
        expectAt(b.form->chart()->pointCursor(TScanForm::SCANX1), b.drawn(calc.p1().id));
        expectAt(b.form->chart()->pointCursor(TScanForm::SCANX2), b.drawn(calc.p2().id));
    }
}

TEST(ModulusEvaluation, RefusedLimitsAreSaidWhyKeepTheTypedTextsAndChangeNothing)
{
    ScopedLocale c(QLocale::c());
    // The message expected whenever a case gives none, that is, for an equal pair.
    const QString equal = QStringLiteral("The two limits are equal: the evaluation needs a range between them.");
    const struct {
        TTestType mode;
        const char* first;
        const char* second;
        const char* message;
    } cases[] = {
        {kISO178, "1", "1", nullptr},
        {kISO178, "0.5", "7", "The limits lie beyond the curve: it reaches 5 mm."},
        {kISO178, "-7", "1", "The limits lie beyond the curve: it reaches 5 mm."},
        {kISO178, "abc", "1", "s1: \"abc\" is not a number."},
        {kISO178, "1", "", "s2: no number was entered."},
        {kEN826, "4", "4", nullptr},
        {kTensileTest, "0.1", "0.1", nullptr},
        {kTensileTest, "0.05", "1.5", "The limits lie beyond the curve: it reaches 1 %."},
        {kTensileTest, "-0.05", "0.1", "A strain limit cannot be negative."},
        {kTensileTest, "0.1", "-0.05", "A strain limit cannot be negative."},
    };
    // Each case gets a fresh window on the curve of its mode. As the messages show, the flexure
    // curve reaches 5 mm and the tensile curve reaches 1 %.
    for (const auto& k : cases) {
        const QString typed = QString::fromLatin1(k.first) + QLatin1Char('/') + QString::fromLatin1(k.second);
        SCOPED_TRACE(typed.toStdString());
        ScanBench b(k.mode == kTensileTest ? modulusTensileCurve()
                    : k.mode == kEN826     ? modulusEn826Curve()
                                           : modulusFlexureCurve(),
                    k.mode);
        const bool tensile = k.mode == kTensileTest;
        const QString low = tensile ? QStringLiteral("0.05") : QStringLiteral("3");
        const QString high = tensile ? QStringLiteral("0.1") : QStringLiteral("4.5");
        // Sound limits come first (0.05/0.1 for tensile, 3/4.5 otherwise), so there is an
        // evaluation whose state the refused pair must leave alone.
        b.limits(low, high);
        ASSERT_TRUE(b.prompts.messages.empty());
        // Snapshot of the list, the second cursor and both limits, to compare with after the
        // refusal.
        const auto before = b.form->listRows();
        const ChartPoint cursor = b.form->chart()->pointCursor(TScanForm::SCANX2);
        const double x1 = b.form->Clone()->x1();
        const double x2 = b.form->Clone()->x2();

        b.limits(QString::fromLatin1(k.first), QString::fromLatin1(k.second));
        // Exactly one message per refusal, under the dialog's title as written.
        ASSERT_EQ(b.prompts.messages.size(), 1u);
        EXPECT_EQ(b.prompts.messages[0].title, QStringLiteral("Scan limts"));
        EXPECT_EQ(b.prompts.messages[0].text, k.message ? utf8(k.message) : equal);
        // The dialog stayed open on what was typed; the evaluation is as it was.
        EXPECT_EQ(b.kept.last(), typed);
        EXPECT_EQ(b.results.back(), QDialog::Rejected);
        EXPECT_EQ(b.form->Clone()->x1(), x1);
        EXPECT_EQ(b.form->Clone()->x2(), x2);
        // The list rows and the cursor are compared exactly, with no tolerance.
        EXPECT_EQ(b.form->listRows(), before);
        EXPECT_EQ(b.form->chart()->pointCursor(TScanForm::SCANX2).x, cursor.x);
        EXPECT_EQ(b.form->chart()->pointCursor(TScanForm::SCANX2).y, cursor.y);
    }

    // Cancel says nothing and changes nothing, and sound limits next to the edge are taken.
    ScanBench b(modulusFlexureCurve(), kISO178);
    // Cancel on an equal pair: the hook returns false, and no message appears.
    b.limits(QStringLiteral("1"), QStringLiteral("1"), false);
    EXPECT_TRUE(b.prompts.messages.empty());
    // -1 and 5 are accepted without a message, 5 being exactly where the curve ends. ISO 178
    // stores them as entered.
    b.limits(QStringLiteral("-1"), QStringLiteral("5"));
    EXPECT_TRUE(b.prompts.messages.empty());
    EXPECT_EQ(b.form->Clone()->x1(), -1.0);
    EXPECT_EQ(b.form->Clone()->x2(), 5.0);
}

TEST(ModulusEvaluation, TheShownLimitsDialogStaysOpenOnRefusedLimitsUntilTheyAreCorrected)
{
    ScopedLocale c(QLocale::c());
    ScanBench b(modulusTensileCurve(), kTensileTest);
    // With the hook cleared, bLimitsClick runs the dialog's own modal loop.
    b.form->RunLimitsDialog = nullptr;  // the dialog's own modal run
    QStringList seen;
    // A zero-time single shot fires only once the modal loop is running, so the active modal
    // widget is the limits dialog. Everything below happens inside that loop, before bLimitsClick
    // returns.
    QTimer::singleShot(0, b.form.get(), [&] {
        auto* dialog = qobject_cast<TfrmLimitsInput*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        QPushButton* ok = dialog->findChild<QPushButton*>(QStringLiteral("bOK"));
        // 0.1 and 0.10 are the same number, so OK is refused, and the dialog stays open on the
        // typed texts.
        dialog->Btn1()->setText(QStringLiteral("0.1"));
        dialog->Btn2()->setText(QStringLiteral("0.10"));
        ok->click();
        seen << (dialog->isVisible() ? QStringLiteral("open ") : QStringLiteral("closed "))
                    + dialog->Btn1()->text() + QLatin1Char('/') + dialog->Btn2()->text();
        // With a different second limit, OK is taken, the dialog closes and the modal loop ends.
        dialog->Btn2()->setText(QStringLiteral("0.05"));
        ok->click();
        seen << (dialog->isVisible() ? QStringLiteral("open") : QStringLiteral("closed"));
    });
    b.form->bLimitsClick();
    EXPECT_EQ(seen, (QStringList{QStringLiteral("open 0.1/0.10"), QStringLiteral("closed")}));
    // The single message comes from the first, equal pair.
    ASSERT_EQ(b.prompts.messages.size(), 1u);
    // Entered the wrong way round and swapped, as tensile limits always are.
    EXPECT_DOUBLE_EQ(b.form->Clone()->x1(), 0.05);
    EXPECT_DOUBLE_EQ(b.form->Clone()->x2(), 0.1);
    // The list shows the larger limit as ε2.
    EXPECT_EQ(b.value("ε2, [%]  "), QStringLiteral("0.1"));
}

TEST(ModulusEvaluation, ZeroGeometryGivesZeroResultsAndTheExtensometerSwitchNeedsNoReadings)
{
    ScopedLocale c(QLocale::c());
    auto flat = modulusFlexureCurve();
    // Span, width and thickness are all zero, and the list shows 0 for the modulus and the
    // strength.
    flat->InfoCenter()->Sample()->setLength(0);
    flat->InfoCenter()->Sample()->setWidth(0);
    flat->InfoCenter()->Sample()->setThickness(0);
    ScanBench f(std::move(flat), kISO14125);
    f.limits(QStringLiteral("0.5"), QStringLiteral("1.5"));
    EXPECT_EQ(f.value("Ef, [MPa]"), QStringLiteral("0"));
    EXPECT_EQ(f.value("Ultimate Strength,[Mpa] "), QStringLiteral("0"));

    auto slab = modulusEn826Curve();
    // Width and thickness are zero for the slab, so the modulus and σe read 0.
    slab->InfoCenter()->Sample()->setWidth(0);
    slab->InfoCenter()->Sample()->setThickness(0);
    ScanBench e(std::move(slab), kEN826);
    e.limits(QStringLiteral("3"), QStringLiteral("5"));
    EXPECT_EQ(e.value("E, [kPa]  "), QStringLiteral("0"));
    EXPECT_EQ(e.value("σe [kPa]"), QStringLiteral("0"));

    auto bar = modulusTensileCurve();
    // Area and length are zero for the bar, so E and Rm read 0.
    bar->InfoCenter()->Sample()->setArea(0);
    bar->InfoCenter()->Sample()->setLength(0);
    ScanBench t(std::move(bar), kTensileTest);
    t.limits(QStringLiteral("0.05"), QStringLiteral("0.1"));
    EXPECT_EQ(t.value("E, [GPa]  "), QStringLiteral("0"));
    EXPECT_EQ(t.value("Rm, [MPa]  "), QStringLiteral("0"));
    ReportDocument doc;
    // The report is still prepared from those zero results.
    EXPECT_TRUE(t.form->prepareEvaluationReport(doc));

    // The tensile curve has no extensometer readings: switching it on draws and lists zeros.
    ScanBench x(modulusTensileCurve(), kTensileTest);
    // Clicking the switch turns the extensometer on for the clone and adds a star to its strain
    // units.
    x.form->ui()->CBUseExt->click();
    EXPECT_TRUE(x.form->Clone()->ExtEnabled());
    EXPECT_EQ(x.form->Xchrd(), QStringLiteral("[%*]"));
    EXPECT_EQ(x.form->chart()->bottomAxisTitle(), QStringLiteral("Tensile Strain [%*]"));
    x.limits(QStringLiteral("0.05"), QStringLiteral("0.1"));
    // The limits dialog shows the starred unit as well.
    EXPECT_EQ(x.units, QStringList{QStringLiteral("%*")});
    EXPECT_EQ(x.value("E, [GPa]  "), QStringLiteral("0"));
    // The switch does not reach the source.
    EXPECT_FALSE(x.source->ExtEnabled());
}

TEST(ModulusEvaluation, ACurveOfFourPointsOpensNoWindow)
{
    PlotChartView chart;
    TSeriesManagerExt series(&chart);
    // Four points are too few: create() returns null.
    series.AddSeries(modulusShortCurve(4), false);
    // A context with only the manager set, with no logo and no message sink.
    TScanForm::Context context;
    context.Series = &series;
    EXPECT_FALSE(TScanForm::create(context, series.getExtSeries(0), kISO178));
    series.AddSeries(modulusShortCurve(5), false);
    EXPECT_TRUE(TScanForm::create(context, series.getExtSeries(1), kISO178));
    // A null source opens no window either.
    EXPECT_FALSE(TScanForm::create(context, nullptr, kISO178));
    // Empties the manager while the chart, declared first, still exists.
    series.DeleteAll();
}

TEST(ModulusEvaluation, ReportCarriesTheListedResultsPerModeTheChartAndTheLogo)
{
    ScopedLocale c(QLocale::c());
    QTemporaryDir folder;
    // The report time is handed in, so no clock is read.
    const QDateTime now(QDate(2025, 3, 4), QTime(10, 0));

    ScanBench iso(modulusFlexureCurve(), kISO178);
    iso.limits(QStringLiteral("0.5"), QStringLiteral("1.5"));
    // A 40 × 20 red image saved as the logo. It is set after the limits and read only when the
    // report is prepared.
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::red);
    iso.logo = folder.filePath(QStringLiteral("logo.png"));
    ASSERT_TRUE(logo.save(iso.logo));
    ReportDocument doc;
    ASSERT_TRUE(iso.form->prepareEvaluationReport(doc, now));
    // The flexure report fits on one page.
    EXPECT_EQ(doc.pageCount(), 1);
    // The left results text, joined and split into lines: six of them, the first of which is three
    // spaces.
    const QStringList left = doc.textsOf(QStringLiteral("EResults")).join(QString()).split(QLatin1Char('\n'));
    ASSERT_EQ(left.size(), 6);
    EXPECT_EQ(left[0], QStringLiteral("   "));
    EXPECT_EQ(left[1], QStringLiteral("Ef = 5120 MPa"));
    EXPECT_EQ(left[3], utf8("σ` = 15 MPa"));
    EXPECT_EQ(left[4], utf8("F` = 25 N"));
    // The right text has seven lines: the limit points first, then the span at index 4.
    const QStringList right = doc.textsOf(QStringLiteral("eResults2")).join(QString()).split(QLatin1Char('\n'));
    ASSERT_EQ(right.size(), 7);
    EXPECT_EQ(right[2], utf8("F\" = 75 N"));
    EXPECT_EQ(right[4], QStringLiteral("L = 64 mm"));
    const auto chartItems = doc.itemsOf(QStringLiteral("ZPic"));
    ASSERT_EQ(chartItems.size(), 1u);
    // The chart goes into the report as one image.
    EXPECT_EQ(chartItems.front()->image.size(), QSize(763, 459));
    const auto logos = doc.itemsOf(QStringLiteral("ULogo"));
    ASSERT_EQ(logos.size(), 1u);
    // The logo keeps its own size.
    EXPECT_EQ(logos.front()->image.size(), QSize(40, 20));
    // The results row on the first page: the list's modulus and span.
    EXPECT_EQ(doc.textsOf(QStringLiteral("HeadE")), QStringList{QStringLiteral("E,")});
    EXPECT_EQ(doc.textsOf(QStringLiteral("UnitE")), QStringList{QStringLiteral("[MPa]")});
    EXPECT_EQ(doc.textsOf(QStringLiteral("RowName")), QStringList{QStringLiteral("Bar 1")});
    EXPECT_EQ(doc.textsOf(QStringLiteral("RowE")), QStringList{QStringLiteral("5120")});
    EXPECT_EQ(doc.textsOf(QStringLiteral("RowL0")), QStringList{QStringLiteral("64")});
    // Written to PDF and read back, so the text drawn on the page is checked as well.
    const QString pdf = reportPdfText(doc, folder.filePath(QStringLiteral("iso.pdf")));
    EXPECT_TRUE(pdf.contains(QStringLiteral("Ef = 5120 MPa"))) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(QStringLiteral("REPORT")));
    EXPECT_TRUE(pdf.contains(QStringLiteral("Results:")));

    // EN 826: the modulus in kPa, its unit in the header, R02 the cursor's force.
    ScanBench en(modulusEn826Curve(), kEN826);
    // A logo file with no image data in it: the report is still prepared, into the same doc. Each
    // check below expects a single item, so nothing of the flexure report remains.
    en.limits(QStringLiteral("3"), QStringLiteral("5"));
    en.logo = folder.filePath(QStringLiteral("corrupt.png"));
    QFile corrupt(en.logo);
    ASSERT_TRUE(corrupt.open(QIODevice::WriteOnly));
    corrupt.write("not a picture");
    corrupt.close();
    ASSERT_TRUE(en.form->prepareEvaluationReport(doc, now));
    EXPECT_TRUE(doc.textsOf(QStringLiteral("eResults2")).join(QString()).endsWith(QStringLiteral("E =  500 kPa")));
    EXPECT_EQ(doc.textsOf(QStringLiteral("UnitE")), QStringList{QStringLiteral("[kPa]")});
    EXPECT_EQ(doc.textsOf(QStringLiteral("RowE")), QStringList{QStringLiteral("500")});
    // The R02 column is the magnitude of the R02 cursor's force, rounded to two decimals.
    EXPECT_EQ(doc.textsOf(QStringLiteral("RowR02")),
              QStringList{DisplayNumber(std::round(std::fabs(en.form->chart()->pointCursor(TScanForm::R02).y) * 100) / 100)});
    EXPECT_EQ(doc.textsOf(QStringLiteral("RowL0")), QStringList{QStringLiteral("50")});

    // Tensile: the list's lines; the modulus in MPa as the calculator gives it.
    ScanBench t(modulusTensileCurve(), kTensileTest);
    // The customer is set on the clone before the limits are entered; the report reads it from
    // there.
    t.form->Clone()->InfoCenter()->TestingSettings()->setCustomer(QStringLiteral("ACME"));
    t.limits(QStringLiteral("0.05"), QStringLiteral("0.1"));
    ASSERT_TRUE(t.form->prepareEvaluationReport(doc, now));
    const QStringList lines = doc.textsOf(QStringLiteral("EResults")).join(QString()).split(QLatin1Char('\n'));
    // Nine lines, one per list row, in the list's order.
    ASSERT_EQ(lines.size(), 9);
    EXPECT_EQ(lines[0], utf8("ε1 = 0.05 %"));
    EXPECT_EQ(lines[6], QStringLiteral("Rm = 308.5 MPa"));
    // Tensile leaves the right text empty.
    EXPECT_EQ(doc.textsOf(QStringLiteral("eResults2")), QStringList{QString()});
    EXPECT_EQ(doc.textsOf(QStringLiteral("Customer")), QStringList{QStringLiteral("ACME")});
    // The start time prints as a date and time.
    EXPECT_EQ(doc.textsOf(QStringLiteral("Date")),
              QStringList{QLocale().toString(QDateTime(QDate(2025, 3, 4), QTime(10, 30)), QLocale::ShortFormat)});
    // The gauge length, in mm.
    EXPECT_EQ(doc.textsOf(QStringLiteral("RowL0")), QStringList{QStringLiteral("50")});
    // The row gives E in MPa, near 200000, where the list shows GPa.
    EXPECT_NEAR(DisplayLocale().toDouble(doc.textsOf(QStringLiteral("RowE")).value(0)), 200000.0, 1000.0);

    // The button hands the report to the preview.
    int previews = 0;
    // Counts previews: the report button hands its document to ShowPreview.
    t.form->report().ShowPreview = [&previews](const ReportDocument&) { ++previews; };
    t.form->ui()->BReport->click();
    EXPECT_EQ(previews, 1);
}

// The results row of the report writes the modulus in the unit of its header and with the
// decimals of the result text above it, in the system's number format, on the page and in the
// PDF as written: an EN 826 slab of E = 1200.00975295433 kPa (1.2 MPa) and a tensile bar of
// E = 200000 · 10 / 7 MPa, whose unrounded values must not print.
TEST(ModulusEvaluation, ReportRowWritesTheModulusInItsHeadersUnitAsTheResultTextRoundsIt)
{
    using CurveMaker = std::unique_ptr<TLineSeriesEXT> (*)();
    // Per case: the mode, the curve, the limits, the header's unit, the row text under C, the
    // modulus line of the results text, and the unrounded digits that must not print.
    const struct {
        TTestType mode;
        CurveMaker curve;
        double low, high;
        const char* unit;
        const char* row;       // under the C locale; "," in place of "." under German
        const char* line;      // the result text's line of the modulus
        const char* unrounded;
    } cases[] = {
        {kEN826, [] { return modulusEn826Curve(240.001950590866); }, 3.0, 5.0, "[kPa]", "1200.0098",
         "E =  1200.0098 kPa", "1200.00975"},
        {kTensileTest,
         [] {
             auto bar = modulusTensileCurve();
             bar->InfoCenter()->Sample()->setArea(7.0);
             return bar;
         },
         0.05, 0.1, "[MPa]", "285714.2857", "E = 285.7143 GPa", "285714.28571"},
    };
    QTemporaryDir folder;
    // The same checks run under C and under German; only the decimal separator changes between
    // them.
    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::German, QLocale::Germany)}) {
        ScopedLocale scoped(locale);
        // Turns '.' into ',' when the locale writes a comma.
        const auto shown = [&locale](const char* c) {
            return locale.decimalPoint() == QStringLiteral(",") ? utf8(c).replace(QLatin1Char('.'), QLatin1Char(','))
                                                               : utf8(c);
        };
        for (const auto& k : cases) {
            SCOPED_TRACE(testing::Message() << "mode " << int(k.mode) << ", " << locale.name().toStdString());
            ScanBench b(k.curve(), k.mode);
            ASSERT_TRUE(b.form);
            // The limits are written with DisplayNumber, so the dialog parses them under either
            // locale.
            b.limits(DisplayNumber(k.low), DisplayNumber(k.high));
            ReportDocument doc;
            ASSERT_TRUE(b.form->prepareEvaluationReport(doc, QDateTime(QDate(2025, 3, 4), QTime(10, 0))));
            EXPECT_EQ(doc.textsOf(QStringLiteral("UnitE")).join(u'|').toStdString(), k.unit);
            // The row shows four decimals, as the results line does, for example 1200,0098 under
            // German.
            EXPECT_EQ(doc.textsOf(QStringLiteral("RowE")).join(u'|'), shown(k.row)) << doc.textsOf(QStringLiteral("RowE")).join(u'|').toStdString();
            const QString results = b.form->resultsText() + QLatin1Char('\n') + b.form->results2Text();
            EXPECT_TRUE(results.split(QLatin1Char('\n')).contains(shown(k.line))) << results.toStdString();
            const QString pdf = reportPdfText(doc, folder.filePath(QStringLiteral("modulus.pdf")));
            EXPECT_TRUE(pdf.contains(shown(k.row))) << pdf.toStdString();
            // The unrounded digits must appear nowhere in the PDF.
            EXPECT_FALSE(pdf.contains(shown(k.unrounded))) << pdf.toStdString();
        }
    }
}

TEST(ModulusEvaluation, MouseButtonsPickThePointerAndADoubleClickScalesTheChartAgain)
{
    ScanBench b(modulusFlexureCurve(), kISO178);
    ASSERT_TRUE(b.form);
    // Sized and shown, so the plot has a real area to receive events.
    b.form->resize(900, 600);
    b.form->show();
    // The chart's first child widget is taken as the plot that receives the mouse events.
    QWidget* plot = b.form->chart()->findChild<QWidget*>();
    ASSERT_TRUE(plot);
    b.form->chart()->replot();
    const QPointF centre = QRectF(plot->rect()).center();
    // A release carries no held buttons; a press or double click holds the button it sends.
    const auto send = [plot, centre](QEvent::Type type, Qt::MouseButton button) {
        QMouseEvent e(type, centre, plot->mapToGlobal(centre), button,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button), Qt::NoModifier);
        QApplication::sendEvent(plot, &e);
    };
    // A right press shows the move cursor, and a left press the cross.
    send(QEvent::MouseButtonPress, Qt::RightButton);
    EXPECT_EQ(plot->cursor().shape(), Qt::SizeAllCursor);
    send(QEvent::MouseButtonRelease, Qt::RightButton);
    send(QEvent::MouseButtonPress, Qt::LeftButton);
    EXPECT_EQ(plot->cursor().shape(), Qt::CrossCursor);
    send(QEvent::MouseButtonRelease, Qt::LeftButton);

    // An angle delta of 240 is two standard wheel steps of 120.
    QWheelEvent wheel(centre, plot->mapToGlobal(centre), QPoint(), QPoint(0, 240), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(plot, &wheel);
    // Zooming with the wheel turns auto scale off; a left double click turns it on again.
    EXPECT_FALSE(b.form->chart()->autoScale());
    send(QEvent::MouseButtonDblClick, Qt::LeftButton);
    EXPECT_TRUE(b.form->chart()->autoScale());
    // The markers stay on the curve's points through all of it.
    const ThreePointFlexure& calc = *b.form->Clone()->ISO178_2010();
    // The second cursor is still on its point after the pan, zoom and rescale.
    expectAt(b.form->chart()->pointCursor(TScanForm::SCANX2), b.drawn(calc.p2().id));
}

TEST(ModulusEvaluation, AMiddleButtonDragDrawsARedStraightLineBesideTheConstructionLines)
{
    ScanBench b(modulusFlexureCurve(), kISO178);
    ASSERT_TRUE(b.form);
    b.form->resize(900, 600);
    b.form->show();
    PlotChartView* chart = b.form->chart();
    chart->replot();
    QCustomPlot* plot = chart->plot();
    // The window starts with two construction lines, ELine among them.
    ASSERT_EQ(chart->lineCount(), 2);
    ChartPoint chordFrom, chordTo;
    // The chord before any drawing, to compare with afterwards.
    chart->line(TScanForm::ELine, chordFrom, chordTo);
    const auto send = [plot](QEvent::Type type, const QPointF& at, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent e(type, at, plot->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(plot, &e);
    };
    // Points inside the plot (the flexure curve is drawn inverted).
    double x0 = 0, x9 = 0, y0 = 0, y9 = 0;
    // The current axis ranges. at() takes fractions of them, so the points lie inside the plot
    // whichever way the axes run.
    chart->bottomAxisRange(x0, x9);
    chart->leftAxisRange(y0, y9);
    const auto at = [&](double fx, double fy) {
        return ChartPoint{x0 + fx * (x9 - x0), y0 + fy * (y9 - y0)};
    };
    const auto pixel = [plot](const ChartPoint& p) {
        // Converted by the plot's own axes, so each event lands on the chosen coordinates.
        return QPointF(plot->xAxis->coordToPixel(p.x), plot->yAxis->coordToPixel(p.y));
    };
    const ChartPoint start = at(0.2, 0.3), end = at(0.7, 0.9);
    const QPointF from = pixel(start), via = pixel(at(0.4, 0.5)), to = pixel(end);

    // A click draws nothing.
    send(QEvent::MouseButtonPress, from, Qt::MiddleButton, Qt::MiddleButton);
    // A press and release at one spot add no line.
    send(QEvent::MouseButtonRelease, from, Qt::MiddleButton, Qt::NoButton);
    EXPECT_EQ(chart->lineCount(), 2);

    send(QEvent::MouseButtonPress, from, Qt::MiddleButton, Qt::MiddleButton);
    send(QEvent::MouseMove, via, Qt::NoButton, Qt::MiddleButton);
    send(QEvent::MouseMove, to, Qt::NoButton, Qt::MiddleButton);
    send(QEvent::MouseButtonRelease, to, Qt::MiddleButton, Qt::NoButton);
    // A drag adds exactly one line, at index 2.
    ASSERT_EQ(chart->lineCount(), 3);
    ChartPoint a, z;
    ASSERT_TRUE(chart->line(2, a, z));
    // One straight segment from where the button went down to where it came up.
    const double px = (x9 - x0) / plot->axisRect()->width();
    // One pixel in data units, used as the tolerance for each end.
    const double py = (y9 - y0) / plot->axisRect()->height();
    EXPECT_NEAR(a.x, start.x, px);
    EXPECT_NEAR(a.y, start.y, py);
    EXPECT_NEAR(z.x, end.x, px);
    EXPECT_NEAR(z.y, end.y, py);
    // The newest item on the plot is the drawn line, and its pen is red.
    auto* drawn = qobject_cast<QCPItemLine*>(plot->item(plot->itemCount() - 1));
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->pen().color(), QColor(Qt::red));
    // The zoom stays as it was, and the construction lines stay on the calculator's points.
    EXPECT_TRUE(chart->autoScale());
    ChartPoint f, t;
    chart->line(TScanForm::ELine, f, t);
    EXPECT_EQ(f.x, chordFrom.x);
    EXPECT_EQ(t.y, chordTo.y);
    // Drawn lines stay when the limits change and the markers move.
    b.limits(QStringLiteral("1"), QStringLiteral("2"));
    // After new limits, the drawn line is still there with the same ends.
    ASSERT_EQ(chart->lineCount(), 3);
    chart->line(2, f, t);
    EXPECT_EQ(f.x, a.x);
    EXPECT_EQ(t.y, z.y);
}

TEST(ModulusEvaluation, LimitsDialogShowsTwoDecimalsItsMenuChangesOnlyCaptionsAndBothAnswersFillTheValues)
{
    ScopedLocale c(QLocale::c());
    {
        // Opened with 0.125 and 3 in %; both texts show two decimals.
        TfrmLimitsInput dialog(nullptr, 0.125, 3, QStringLiteral("%"));
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Scan limts"));
        EXPECT_EQ(dialog.Btn1()->text(), QStringLiteral("0.12"));
        EXPECT_EQ(dialog.Btn2()->text(), QStringLiteral("3.00"));
        QStringList items;
        for (QAction* a : dialog.unitMenu()->actions())
            items << a->text();
        EXPECT_EQ(items, (QStringList{QStringLiteral("%"), QStringLiteral("mm"), QStringLiteral("_")}));
        // Choosing the third item, "_", changes only the caption.
        dialog.unitMenu()->actions().at(2)->trigger();
        EXPECT_EQ(dialog.unitsCaption(), QStringLiteral("_"));
        // Cancel fills the values too.
        dialog.Btn1()->setText(QStringLiteral("0.5"));
        // Cancel parses the edits as well: Fx1 becomes 0.5, Fx2 stays 3.0, and both count as
        // valid.
        dialog.reject();
        EXPECT_EQ(dialog.Fx1(), 0.5);
        EXPECT_EQ(dialog.Fx2(), 3.0);
        EXPECT_TRUE(dialog.ValuesValid());
    }
    {
        // A text that is no number: OK is refused with the edit's caption and the reason;
        // closed otherwise, the value it was opened with stays.
        ScriptedPrompts prompts;
        // Opened with 1 and 2 in mm. The labels X1 and X2 name the edits in the messages.
        TfrmLimitsInput dialog(nullptr, 1, 2, QStringLiteral("mm"));
        dialog.setMessages(&prompts);
        dialog.setEditLabels(QStringLiteral("X1"), QStringLiteral("X2"));
        dialog.Btn2()->setText(QStringLiteral("two"));
        // OK with "two" brings one message, the result stays not Accepted, and the text is kept.
        dialog.accept();
        ASSERT_EQ(prompts.messages.size(), 1u);
        EXPECT_EQ(prompts.messages[0].text, QStringLiteral("X2: \"two\" is not a number."));
        EXPECT_NE(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.Btn2()->text(), QStringLiteral("two"));
        // Cancelled afterwards, the values are not valid, and Fx2 keeps the 2.0 it was opened
        // with.
        dialog.reject();
        EXPECT_FALSE(dialog.ValuesValid());
        EXPECT_EQ(dialog.Fx2(), 2.0);
        // Confirming the edit (Enter, leaving it) brings the last value back and says why.
        dialog.Btn1()->setText(QStringLiteral("x"));
        // The modified flag together with editingFinished stands for Enter or leaving the edit;
        // the text returns to the last good value, shown as "1.00".
        dialog.Btn1()->setModified(true);
        emit dialog.Btn1()->editingFinished();
        ASSERT_EQ(prompts.messages.size(), 2u);
        EXPECT_EQ(prompts.messages[1].text, QStringLiteral("X1: \"x\" is not a number."));
        EXPECT_EQ(dialog.Btn1()->text(), QStringLiteral("1.00"));
    }

    // The window's menu shows only its own units; a caption changed there leaves the limits
    // in the units the dialog was opened with. A double click on the list opens the dialog too.
    ScanBench b(modulusTensileCurve(), kTensileTest);
    QStringList visible;
    // Records the visible unit items, picks the first, and enters 0.05 and 0.1.
    b.form->RunLimitsDialog = [&](TfrmLimitsInput& dialog) {
        for (QAction* a : dialog.unitMenu()->actions())
            if (a->isVisible())
                visible << a->text();
        dialog.unitMenu()->actions().at(0)->trigger();
        dialog.Btn1()->setText(QStringLiteral("0.05"));
        dialog.Btn2()->setText(QStringLiteral("0.1"));
        dialog.accept();
        return true;
    };
    // A double click on row 0, column 1 of the list opens the dialog.
    emit b.form->list()->cellDoubleClicked(0, 1);
    EXPECT_EQ(visible, QStringList{QStringLiteral("%")});
    EXPECT_DOUBLE_EQ(b.form->Clone()->x2(), 0.1);
    // E near 200 GPa shows that the limits were still taken in %.
    EXPECT_NEAR(b.number("E, [GPa]  "), 200.0, 1.0);
}

TEST(ModulusEvaluation, EachModeShowsItsOwnCaptionsControlsLimitsAndReportFigures)
{
    ScopedLocale c(QLocale::c());
    using CurveMaker = std::unique_ptr<TLineSeriesEXT> (*)();
    // Per mode and switch state: the curve, the limits, the captions and units, whether the switch
    // and the R02 cursor show, the inversion, the row and line counts, and the report's row texts.
    const struct {
        TTestType mode;
        CurveMaker curve;
        bool extensometer;
        const char* low;
        const char* high;
        const char* title;
        const char* left;
        const char* bottom;
        const char* limitUnits;
        const char* limitLabels;
        const char* reportUnits;
        bool switchShown;
        bool r02Shown;
        bool inverted;
        int listRows;
        int leftLines;
        int rightLines;
        const char* rowE;
        const char* rowL0;
    } cases[] = {
        {kTensileTest, modulusTensileCurve, false, "0.05", "0.1", "Stress-strain diagram", "Tensile Stress [MPa]",
         "Tensile Strain [%]", "%", "ε1/ε2", "[MPa]", true, true, false, 9, 9, 1, "200000", "50"},
        {kTensileTest, modulusTensileCurve, true, "0.05", "0.1", "Stress-strain diagram", "Tensile Stress [MPa]",
         "Tensile Strain [%*]", "%*", "ε1/ε2", "[MPa]", true, true, false, 9, 9, 1, "0", "50"},
        {kEN826, [] { return modulusEn826Curve(); }, false, "3", "5", "Compressive force-displacement diagram", "Force [N]",
         "displacement [mm]", "mm", "X1/X2", "[kPa]", false, true, true, 15, 8, 7, "500", "50"},
        {kEN826, [] { return modulusEn826Curve(); }, true, "3", "5", "Compressive force-displacement diagram", "Force [N]",
         "displacement [mm*]", "mm", "X1/X2", "[kPa]", false, true, true, 15, 8, 7, "500", "50"},
        {kISO14125, [] { return modulusFlexureCurve(); }, false, "0.5", "1.5", "Flexural Modulus ", "F [N]", "s [mm]", "mm",
         "s1/s2", "[MPa]", false, false, true, 14, 6, 7, "5120", "64"},
        {kISO14125, [] { return modulusFlexureCurve(); }, true, "0.5", "1.5", "Flexural Modulus ", "F [N]", "s [mm]", "mm",
         "s1/s2", "[MPa]", false, false, true, 14, 6, 7, "0", "64"},
        {kISO178, [] { return modulusFlexureCurve(); }, false, "0.5", "1.5", "Flexural Modulus ", "F [N]", "s [mm]", "mm",
         "s1/s2", "[MPa]", false, false, true, 14, 6, 7, "5120", "64"},
        {kISO178, [] { return modulusFlexureCurve(); }, true, "0.5", "1.5", "Flexural Modulus ", "F [N]", "s [mm]", "mm",
         "s1/s2", "[MPa]", false, false, true, 14, 6, 7, "0", "64"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << int(k.mode) << " extensometer " << k.extensometer);
        auto curve = k.curve();
        // The extensometer is set on the curve before the window opens, so the switch starts
        // checked to match.
        curve->setExtEnabled(k.extensometer);
        ScanBench b(std::move(curve), k.mode);
        ASSERT_TRUE(b.form);
        PlotChartView& chart = *b.form->chart();
        EXPECT_EQ(chart.title(), utf8(k.title));
        EXPECT_EQ(chart.leftAxisTitle(), utf8(k.left));
        EXPECT_EQ(chart.bottomAxisTitle(), utf8(k.bottom));
        EXPECT_EQ(b.form->Units(), utf8(k.reportUnits));
        EXPECT_EQ(b.form->ui()->CBUseExt->isVisibleTo(b.form.get()), k.switchShown);
        // The switch is enabled only where it is shown.
        EXPECT_EQ(b.form->ui()->CBUseExt->isEnabled(), k.switchShown);
        EXPECT_EQ(b.form->ui()->CBUseExt->isChecked(), k.extensometer);
        EXPECT_EQ(chart.pointCursorVisible(TScanForm::R02), k.r02Shown);
        EXPECT_EQ(b.form->XInverted(), k.inverted);
        EXPECT_EQ(b.form->YInverted(), k.inverted);
        // The list has 9 rows in tensile, 15 in EN 826 and 14 in either flexure mode.
        EXPECT_EQ(b.form->listRows().size(), k.listRows);

        b.limits(QString::fromLatin1(k.low), QString::fromLatin1(k.high));
        EXPECT_EQ(b.units, QStringList{utf8(k.limitUnits)});
        EXPECT_EQ(b.labels, QStringList{utf8(k.limitLabels)});

        ReportDocument doc;
        // Preparing the report fills both results texts counted below.
        ASSERT_TRUE(b.form->prepareEvaluationReport(doc, QDateTime(QDate(2025, 3, 4), QTime(10, 0))));
        EXPECT_EQ(b.form->resultsText().split(QLatin1Char('\n')).size(), k.leftLines);
        EXPECT_EQ(b.form->results2Text().split(QLatin1Char('\n')).size(), k.rightLines);
        EXPECT_EQ(doc.textsOf(QStringLiteral("UnitE")), QStringList{utf8(k.reportUnits)});
        // With the extensometer on, the tensile and flexure rows read 0, while EN 826 still reads
        // 500.
        EXPECT_EQ(doc.textsOf(QStringLiteral("RowE")), QStringList{utf8(k.rowE)});
        EXPECT_EQ(doc.textsOf(QStringLiteral("RowL0")), QStringList{utf8(k.rowL0)});
    }
}

// A flexure sample of an imperial test shows inches in its own editor, but the window's list and
// its report label the span, width and thickness in millimetres: they print millimetres, as the
// gauge length of the same report does, in both flexure modes and in the PDF as written.
TEST(ModulusEvaluation, FlexureSizesPrintInMillimetresUnderImperialUnits)
{
    ScopedLocale c(QLocale::c());
    QTemporaryDir folder;
    for (const TTestType mode : {kISO14125, kISO178}) {
        SCOPED_TRACE(int(mode));
        auto curve = modulusFlexureCurve();
        // Under imperial units the sample reports its length in inches: 64 / 25.4.
        curve->InfoCenter()->Sample()->setEnglishUnits(true);
        ASSERT_NEAR(curve->InfoCenter()->Sample()->Length(), 64 / 25.4, 1e-12);  // what the sample shows
        ScanBench b(std::move(curve), mode);
        ASSERT_TRUE(b.form);
        b.limits(QStringLiteral("0.5"), QStringLiteral("1.5"));
        // The list still shows millimetres.
        EXPECT_EQ(b.value("Ef, [MPa]"), QStringLiteral("5120"));
        EXPECT_EQ(b.value("L - Span Length, [mm] "), QStringLiteral("64"));
        EXPECT_EQ(b.value("b - Wdth., [mm] "), QStringLiteral("10"));
        EXPECT_EQ(b.value("h - Thk., [mm] "), QStringLiteral("4"));
        ReportDocument doc;
        ASSERT_TRUE(b.form->prepareEvaluationReport(doc, QDateTime(QDate(2025, 3, 4), QTime(10, 0))));
        const QStringList right = doc.textsOf(QStringLiteral("eResults2")).join(QString()).split(QLatin1Char('\n'));
        ASSERT_EQ(right.size(), 7);
        // The last three lines of the right text hold the sizes in millimetres.
        EXPECT_EQ(right.mid(4), (QStringList{"L = 64 mm", "b = 10 mm", "h = 4 mm"}));
        EXPECT_EQ(doc.textsOf(QStringLiteral("RowL0")), QStringList{QStringLiteral("64")});
        const QString pdf = reportPdfText(doc, folder.filePath(QStringLiteral("flexure.pdf")));
        // The same sizes in the PDF, printed beside its text on failure.
        for (const char* size : {"L = 64 mm", "b = 10 mm", "h = 4 mm"})
            EXPECT_TRUE(pdf.contains(QLatin1String(size))) << size << "\n" << pdf.toStdString();
    }
}
