// The curve parameter editor as the user meets it: the dialog's controls bound to the editor's
// logic, its real input dialog, the live tensile window taking its machine settings, and a
// .set file written before and after an untouched Save.
#include "CurveEditorFixture.h"

#include "app/TExtendedSeriesEditor.h"
#include "files/TestDataFiles.h"
#include "platform/widgets/NumberEdit.h"
#include "support/ModalDialog.h"
#include "support/S355CurveFile.h"
#include "testtypes/TestTypes.h"
#include "testtypes/tensile/TTensileTestForm.h"
#include "ui_TExtendedSeriesEditor.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

using P = CurveEditorPresenter;

// Each dialog gets input and colour handlers that fail the test when called, so an unexpected
// prompt is caught. Tests that expect a prompt replace the handler after make.
struct CurveEditorDialog : CurveEditorFixture {
    std::unique_ptr<TExtendedSeriesEditor> make(TLineSeriesEXT* curve)
    {
        auto dialog = std::make_unique<TExtendedSeriesEditor>(curve, link, tests, series, prompts);
        dialog->AskNewValue = [](const QString&, QString&) {
            ADD_FAILURE() << "no input expected";
            return false;
        };
        dialog->ChooseColor = [](const QColor&) {
            ADD_FAILURE() << "no colour choice expected";
            return QColor();
        };
        return dialog;
    }
};

TEST_F(CurveEditorDialog, ShowsTheCurveOnFourPagesWithTheSaveButtonsInOrder)
{
    // The fixture's units reply switches to imperial. The 123.456 N peak then shows as 27.754 lbs
    // and the 25.4 mm width as 1.000 in.
    setImperial(true);
    TLineSeriesEXT* curve = addCurve("S355(1)");
    curve->Add_FPT(1.0, 1.0, 0.0, 0, 0);
    curve->Add_FPT(123.456, 2.0, 0.1, 0, 0);
    // Ten characters count as 12 with their line break, so the counter shows 128 - 12 = 116 left.
    settingsOf(curve).setNotes(QString(10, 'c'));
    sampleOf(curve).setWidth(25.4);
    auto dialog = make(curve);
    Ui::TExtendedSeriesEditor& ui = *dialog->ui();

    // The caption is the curve name, then " [" and the colour number.
    EXPECT_TRUE(dialog->windowTitle().startsWith("S355(1) ["));
    EXPECT_EQ(ui.PageControl1->count(), 4);
    const QStringList pages{ui.PageProject->text(), ui.PageSample->text(), ui.PageStatistics->text(),
                            ui.PageOptions->text()};
    EXPECT_EQ(pages, QStringList({"Project", "Sample", "Statistics", "Options"}));
    // Switching pages moves the stacked widget and also checks the matching page button.
    dialog->showPage(TExtendedSeriesEditor::StatisticsPage);
    EXPECT_EQ(ui.PageControl1->currentWidget(), ui.TabStatistics);
    EXPECT_TRUE(ui.PageStatistics->isChecked());

    EXPECT_EQ(ui.EPartNo->text(), "S355(1)");
    EXPECT_TRUE(ui.eDate->isReadOnly());
    EXPECT_EQ(ui.LSymb->text(), "Symbols left:116");
    EXPECT_EQ(ui.fiPeakForce->text(), "27.754");
    EXPECT_EQ(ui.LPeakForce->text(), "Peak Force [lbs]");
    EXPECT_EQ(ui.fiW->text(), "1.000");
    EXPECT_EQ(ui.LW->text(), "Width [in.]");
    for (QLineEdit* e : {ui.fiCS, ui.FIL, ui.fiW, ui.fiT, ui.fiD, ui.fiPeakForce, ui.fiWay, ui.fiForceLimit})
        EXPECT_TRUE(e->isReadOnly()) << e->objectName().toStdString();
    EXPECT_EQ(ui.Button1->text(), "use for next test    >>>");
    EXPECT_EQ(ui.ButtonColor1->text(), "Change Color");

    // The buttons' positions in the list findChildren returns must run Save, Delete, Close.
    const QList<QPushButton*> buttons = dialog->findChildren<QPushButton*>();
    const int save = int(buttons.indexOf(ui.BSAVE));
    EXPECT_LT(save, buttons.indexOf(ui.BDELETE));
    EXPECT_LT(buttons.indexOf(ui.BDELETE), buttons.indexOf(ui.BCLOSE));
    EXPECT_EQ(ui.BSAVE->text(), "Save");
    EXPECT_EQ(ui.BDELETE->text(), "Delete");
    EXPECT_EQ(ui.BCLOSE->text(), "Close");
}

TEST_F(CurveEditorDialog, EN12089HidesTheCrossSection)
{
    // Each pass switches the live test type before building a dialog, because the diameter label
    // and the cross-section controls follow that type.
    for (const TTestType type : {kTensileTest, kEN12089}) {
        ASSERT_TRUE(tests.setTestType(type));
        auto dialog = make(addCurve());
        dialog->show();
        const bool en12089 = type == kEN12089;
        // The dialog is shown first, so isHidden reflects what the user would see for each test
        // type.
        EXPECT_EQ(dialog->ui()->fiCS->isHidden(), en12089);
        EXPECT_EQ(dialog->ui()->LCS->isHidden(), en12089);
        EXPECT_EQ(dialog->ui()->LD->text(), en12089 ? "a, mm" : "Diameter [mm]");
    }
}

TEST_F(CurveEditorDialog, TheMemoCountsBeforeEachKeyAndCutsAPasteTo128)
{
    auto dialog = make(addCurve());
    QPlainTextEdit* memo = dialog->ui()->Memo1;
    QLabel* counter = dialog->ui()->LSymb;
    EXPECT_EQ(counter->text(), "Symbols left:128");
    // The counter is taken from the text before each key applies. After ten keys it counts nine
    // characters plus the line break: 128 - 11 = 117.
    QTest::keyClicks(memo, "abcdefghij");
    EXPECT_EQ(counter->text(), "Symbols left:117");  // taken before the tenth key
    QTest::keyClick(memo, Qt::Key_K);
    EXPECT_EQ(counter->text(), "Symbols left:116");
    EXPECT_EQ(memo->toPlainText(), "abcdefghijk");

    // A 200-character paste after the eleven typed characters is cut so the text holds exactly
    // 128. At 0 left, a further key is dropped.
    memo->insertPlainText(QString(200, 'p'));
    EXPECT_EQ(memo->toPlainText().size(), 128);
    EXPECT_EQ(counter->text(), "Symbols left:0");
    QTest::keyClick(memo, Qt::Key_Z);
    EXPECT_EQ(memo->toPlainText().size(), 128);
    EXPECT_EQ(counter->text(), "Symbols left:0");
    // The presenter's notes hold the same 128 characters as the control.
    EXPECT_EQ(dialog->presenter().Text(P::Notes).size(), 128);
}

TEST_F(CurveEditorDialog, TheSameValueLeavesSaveNormalANewOneMakesItBold)
{
    TLineSeriesEXT* curve = addCurve();
    sampleOf(curve).setLength(50.0);
    auto dialog = make(curve);
    QString answer;
    // The handler sees the field's label as the title and the field's current text. It answers
    // with the step's entry.
    dialog->AskNewValue = [&](const QString& title, QString& text) {
        EXPECT_EQ(title, "Length [mm]");
        EXPECT_EQ(text, dialog->ui()->FIL->text());
        text = answer;
        return true;
    };
    // Each step pairs an entry with whether Save is bold afterwards. 50 equals the stored length;
    // x is no number; 0 is refused with a message; 60 is new; and 50 again leaves Save bold, since
    // an edit was already taken.
    const std::pair<const char*, bool> steps[] = {{"50", false}, {"x", false}, {"0", false}, {"60", true}, {"50", true}};
    for (const auto& [entered, bold] : steps) {
        answer = entered;
        dialog->ui()->FILBtn->click();
        EXPECT_EQ(dialog->ui()->BSAVE->font().bold(), bold) << entered;
    }
    EXPECT_EQ(prompts.messages.size(), 1u);  // for the 0
    // After the last entry the field shows the 50 again, with three decimals.
    EXPECT_EQ(dialog->ui()->FIL->text(), "50.000");
}

// Fields the user did not edit are not written back, even where the control could not show
// the stored value as it is (line breaks of a comment from a file, a line width of 0).
TEST_F(CurveEditorDialog, AnUntouchedSaveChangesNothingAndACancelledColourNeither)
{
    // The name X(3) differs from the part number X, so a rename on Save would show in the name.
    TLineSeriesEXT* curve = addCurve("X(3)");
    settingsOf(curve).setPartNo("X");
    settingsOf(curve).setNotes("first\r\nsecond");
    // A pen width of 0 must survive even though the thickness control cannot show it as stored.
    curve->setPenwidth(0);
    sampleOf(curve).setWidth(10.125);
    const QColor colour = curve->Color();
    auto dialog = make(curve);
    int asked = 0;
    // An invalid QColor stands for a cancelled choice. The handler also checks that the curve's
    // current colour is offered.
    dialog->ChooseColor = [&](const QColor& current) {
        ++asked;
        EXPECT_EQ(current, colour);
        return QColor();  // cancelled
    };
    dialog->ui()->ButtonColor1->click();
    EXPECT_EQ(asked, 1);
    // Save accepts the dialog even when nothing changed. The curve then stays marked saved.
    dialog->ui()->BSAVE->click();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(curve->SeriesName(), "X(3)");
    EXPECT_EQ(settingsOf(curve).PartNo(), "X");
    EXPECT_EQ(settingsOf(curve).Notes(), "first\r\nsecond");
    EXPECT_EQ(curve->Penwidth(), 0);
    EXPECT_EQ(curve->Color(), colour);
    EXPECT_EQ(sampleOf(curve).Width(), 10.125);
    EXPECT_TRUE(curve->Saved());
}

TEST_F(CurveEditorDialog, TypedTextsAChosenColourAndThicknessAreSaved)
{
    TLineSeriesEXT* curve = addCurve();
    auto dialog = make(curve);
    dialog->ChooseColor = [](const QColor&) { return QColor(Qt::darkGreen); };
    Ui::TExtendedSeriesEditor& ui = *dialog->ui();
    ui.ButtonColor1->click();
    // The thickness spin box is set directly, as a user would change it.
    ui.fiLineThickness->setValue(5);
    // Selecting all first makes the typed text replace the field's content.
    ui.ECustomer->selectAll();
    QTest::keyClicks(ui.ECustomer, "ACME");
    ui.BSAVE->click();
    EXPECT_EQ(settingsOf(curve).Customer(), "ACME");
    EXPECT_EQ(curve->Color(), QColor(Qt::darkGreen));
    EXPECT_EQ(curve->Penwidth(), 5);
    // Any written change marks the curve unsaved.
    EXPECT_FALSE(curve->Saved());
}

TEST_F(CurveEditorDialog, DeleteStaysOpenWhileATestRunsAndUseForNextTestStaysOpen)
{
    TLineSeriesEXT* curve = addCurve();
    // A stored speed of 7 lets the hand-over be seen on the fixture's fake window.
    settingsOf(curve).setSpeed(7.0);
    auto dialog = make(curve);
    dialog->show();
    // Use for next test hands the settings over and leaves the dialog open.
    dialog->ui()->Button1->click();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(window->testing.Speed, 7.0);

    // While a test runs, Delete shows one message and keeps both the curve and the dialog.
    link.setMachineStatus(TZPM_Machine::StatusRunning);
    dialog->ui()->BDELETE->click();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(series.SeriesCount(), 1);
    EXPECT_EQ(prompts.messages.size(), 1u);

    // Once the machine is idle, Delete removes the curve and closes the dialog.
    link.setMachineStatus(TZPM_Machine::StatusIdle);
    dialog->ui()->BDELETE->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(series.SeriesCount(), 0);
}

// The real "new value" dialog: its title, its one line of at most 10 characters, OK.
TEST_F(CurveEditorDialog, TheNewValueDialogTakesAtMostTenCharacters)
{
    TLineSeriesEXT* curve = addCurve();
    sampleOf(curve).setDiameter(8.0);
    sampleOf(curve).setSampleType(TSample::kRound);
    // Built without make, so the real input dialog opens instead of a handler.
    TExtendedSeriesEditor dialog(curve, link, tests, series, prompts);
    // The first function clicks the dots button. The second works on the modal QDialog that click
    // opens. The returned flag must be true.
    const bool shown = whileModal<QDialog>([&] { dialog.ui()->fiDBtn->click(); },
                                           [](QDialog& input) {
                                               EXPECT_EQ(input.objectName(), "NewValDia");
                                               EXPECT_EQ(input.windowTitle(), "Diameter [mm]");
                                               auto* edit = input.findChild<QLineEdit*>("NewValEdit");
                                               ASSERT_NE(edit, nullptr);
                                               EXPECT_EQ(edit->text(), "8.000");
                                               edit->clear();
                                               // Thirteen characters are typed, but the edit keeps
                                               // only the first ten, 12.3456789.
                                               QTest::keyClicks(edit, "12.3456789012");
                                               EXPECT_EQ(edit->text(), "12.3456789");
                                               input.accept();
                                           });
    EXPECT_TRUE(shown);
    // The entered value reaches the presenter and then the sample unrounded.
    EXPECT_EQ(dialog.presenter().SampleValue(P::Diameter), 12.3456789);
    dialog.ui()->BSAVE->click();
    EXPECT_EQ(sampleOf(curve).Diameter(), 12.3456789);
}

// The live tensile window takes speed, way, preload and force limit; its force step stays.
TEST_F(CurveEditorDialog, UseForNextTestSetsTheLiveTensileWindowsEditsAndLeavesItsDelta)
{
    // Real test windows are built from these local services in place of the fake one.
    TestWindowServices services;
    services.Series = &series;
    services.Messages = &prompts;
    factory = [&services](TTestType type) { return CreateTestWindow(type, services); };
    ASSERT_TRUE(tests.setTestType(kTensileTest));
    // The live test must be the real tensile form for its edits to be read.
    auto* tensile = dynamic_cast<TTensileTestForm*>(tests.Test());
    ASSERT_NE(tensile, nullptr);
    // The force step is set to 7.5 and its text kept, so a later change to it would show.
    tensile->FIDelta->setValue(7.5);
    const QString delta = tensile->FIDelta->text();

    // In order: speed 12.5, force limit 2500, preload 3.0, way 80, force step 1.0, as
    // addCurveRunWith stores them.
    TLineSeriesEXT* curve = addCurveRunWith({12.5, 2500.0, 3.0, 80.0, 1.0});
    TExtendedSeriesEditor dialog(curve, link, tests, series, prompts);
    dialog.ui()->Button1->click();
    EXPECT_DOUBLE_EQ(tensile->FISpeed->text().toDouble(), 12.5);
    EXPECT_DOUBLE_EQ(tensile->FIWay->text().toDouble(), 80.0);
    EXPECT_DOUBLE_EQ(tensile->FIF0->text().toDouble(), 3.0);
    EXPECT_DOUBLE_EQ(tensile->FIFl->text().toDouble(), 2500.0);
    EXPECT_EQ(tensile->FIDelta->text(), delta);
    // The window goes before the services it was made with.
    factory = [](TTestType) -> ITest* { return nullptr; };
    tests.setTestType(kTensileTest);
}

TEST_F(CurveEditorDialog, AnUntouchedSaveKeepsTheSetFileByteIdentical)
{
    std::vector<S355Row> rows;
    QString error;
    // Measured rows give the bar a full curve, so the set file carries real data.
    ASSERT_TRUE(readS355Csv(testDataPath("tensile-s355/Zx1.csv"), rows, &error)) << error.toStdString();
    TLineSeriesEXT* bar = addCurve("Zx1(1)");
    feedS355Curve(*bar, rows);
    // Sizes with more decimals than the fields show, a comment with CR LF breaks, and a round bar
    // that still holds a width and thickness its hidden fields do not show.
    sampleOf(bar).setWidth(20.125);
    sampleOf(bar).setThickness(6.0049);
    sampleOf(bar).setLength(60.0);
    settingsOf(bar).setNotes("line one\r\nline two");
    TLineSeriesEXT* round = addCurve("round(2)");
    round->Add_FPT(1.0, 0.1, 0.0, 0, 0);
    sampleOf(round).setWidth(10.0);
    sampleOf(round).setThickness(3.0);
    sampleOf(round).setSampleType(TSample::kRound);
    sampleOf(round).setDiameter(7.99);

    const QString before = folder.filePath("before.set");
    const QString after = folder.filePath("after.set");
    const std::vector<const TLineSeriesEXT*> curves{bar, round};
    // SaveAsSet returns an empty string on success.
    ASSERT_EQ(TestDataFiles::SaveAsSet(before, curves), QString());
    // Every curve is opened and saved untouched, first under metric and then under imperial units.
    for (bool imperial : {false, true}) {
        setImperial(imperial);
        for (TLineSeriesEXT* c : {bar, round}) {
            TExtendedSeriesEditor dialog(c, link, tests, series, prompts);
            dialog.ui()->BSAVE->click();
        }
    }
    ASSERT_EQ(TestDataFiles::SaveAsSet(after, curves), QString());
    QFile a(before), b(after);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    ASSERT_TRUE(b.open(QIODevice::ReadOnly));
    const QByteArray first = a.readAll();
    // The file size shows the curves were written, so the byte comparison covers their data.
    EXPECT_GT(first.size(), 10000);
    EXPECT_TRUE(first == b.readAll());
}

}  // namespace
