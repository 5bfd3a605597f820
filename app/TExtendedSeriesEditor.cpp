/*
 * A modal editor for one curve's record. The constructor builds the form, ties the four page
 * buttons to the page stack and installs the default question and colour hooks. It then fills
 * every control from CurveEditorPresenter, and only afterwards connects the controls' signals.
 * From then on, each user edit goes to a presenter setter. The notes memo is watched twice: by an
 * event filter for the remaining-characters counter, and by textChanged for the length cap. Save
 * and Delete end the dialog through accept, and Close ends it through reject.
 */
#include "app/TExtendedSeriesEditor.h"

#include "model/TLineSeriesEXT.h"
#include "ui_TExtendedSeriesEditor.h"

#include <QButtonGroup>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QDoubleValidator>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QStyle>

using Presenter = CurveEditorPresenter;

TExtendedSeriesEditor::TExtendedSeriesEditor(TLineSeriesEXT* curve, TZPM_Machine& link, TTestManager& tests,
                                             TSeriesManagerExt& series, Prompts& prompts, QWidget* owner)
    : QDialog(owner), FUi(std::make_unique<Ui::TExtendedSeriesEditor>()),
      FPresenter(curve, link, tests, series, prompts)
{
    FUi->setupUi(this);
    // Single border: the layout fixes the size; no help button.
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    // The button ids 0 to 3 are the Page values, so idClicked hands its id straight to showPage,
    // and the same order indexes the page stack.
    auto* pages = new QButtonGroup(this);
    QPushButton* buttons[] = {FUi->PageProject, FUi->PageSample, FUi->PageStatistics, FUi->PageOptions};
    for (int i = 0; i < 4; ++i)
        pages->addButton(buttons[i], i);
    connect(pages, &QButtonGroup::idClicked, this, [this](int id) { showPage(Page(id)); });
    showPage(ProjectPage);

    // The machine fields are read-only; their limit is kept for what may be typed, never
    // applied to the values shown (a stored 20000 N force limit is shown and handed on whole).
    for (QLineEdit* e : {FUi->fiWay, FUi->fiSpeed, FUi->fiPreload, FUi->fiForceLimit})
        e->setValidator(new QDoubleValidator(-Presenter::MachineFieldMaximum, Presenter::MachineFieldMaximum, 4, e));

    // Tests may replace this default after construction; the presenter's hook below still reaches
    // the replacement.
    AskNewValue = [this](const QString& title, QString& text) { return NewValDia(this, title, text); };
    // The colour dialog's title is the colour button's own caption.
    ChooseColor = [this](const QColor& current) {
        return QColorDialog::getColor(current, this, FUi->ButtonColor1->text());
    };
    // The presenter's hook reads AskNewValue at call time rather than copying it, so a later
    // replacement takes effect. An empty hook answers false, as if cancelled.
    FPresenter.AskNewValue = [this](const QString& title, QString& text) {
        return AskNewValue && AskNewValue(title, text);
    };

    fillData();
    connectControls();
}

TExtendedSeriesEditor::~TExtendedSeriesEditor() = default;

void TExtendedSeriesEditor::showPage(Page page)
{
    // The page value is both the stack index and the index into the button array, so it must lie
    // between ProjectPage and OptionsPage.
    FUi->PageControl1->setCurrentIndex(int(page));
    QPushButton* buttons[] = {FUi->PageProject, FUi->PageSample, FUi->PageStatistics, FUi->PageOptions};
    buttons[int(page)]->setChecked(true);
}

QLineEdit* TExtendedSeriesEditor::sampleEdit(Presenter::SampleField field) const
{
    // The SampleField values index this array without a check, so their order must be L, W, T, D
    // as in the labels and the dot buttons.
    QLineEdit* edits[] = {FUi->FIL, FUi->fiW, FUi->fiT, FUi->fiD};
    return edits[field];
}

void TExtendedSeriesEditor::fillData()
{
    Ui::TExtendedSeriesEditor& ui = *FUi;
    // Labels follow the test type and the machine's units even without a curve.
    QLabel* sampleLabels[] = {ui.LL, ui.LW, ui.LT, ui.LD};
    for (int f = 0; f < Presenter::SampleFieldCount; ++f)
        sampleLabels[f]->setText(FPresenter.SampleLabel(Presenter::SampleField(f)));
    ui.LCS->setText(FPresenter.CrossSectionLabel());
    ui.LCS->setVisible(FPresenter.CrossSectionVisible());
    ui.fiCS->setVisible(FPresenter.CrossSectionVisible());
    QLabel* statisticsLabels[] = {ui.LPeakForce, ui.LPeakPosition, ui.LBreakForce, ui.LBreakPosition};
    for (int f = 0; f < Presenter::StatisticsFieldCount; ++f)
        statisticsLabels[f]->setText(FPresenter.StatisticsLabel(Presenter::StatisticsField(f)));

    // Without a curve only the labels and the counter are set; the title and all value fields keep
    // what the form defines.
    if (!FPresenter.Curve()) {
        UpdateSymbolsLeft();
        return;
    }
    setWindowTitle(FPresenter.Caption());
    QLineEdit* texts[] = {ui.EPartNo, ui.EOrderNo, ui.EMethod, ui.ETester, ui.ECustomer};
    // Every TextField below Notes is one of these five line edits, in this order; Notes alone goes
    // to the memo.
    for (int f = 0; f < Presenter::Notes; ++f)
        texts[f]->setText(FPresenter.Text(Presenter::TextField(f)));
    ui.Memo1->setPlainText(FPresenter.Text(Presenter::Notes));
    ui.eDate->setText(FPresenter.DateText());

    showSampleFields();
    ui.fiCS->setText(FPresenter.CrossSectionText());
    QLineEdit* statistics[] = {ui.fiPeakForce, ui.fiPeakPosition, ui.fiBreakForce, ui.fiBreakPosition};
    for (int f = 0; f < Presenter::StatisticsFieldCount; ++f)
        statistics[f]->setText(FPresenter.StatisticsText(Presenter::StatisticsField(f)));
    QLineEdit* machine[] = {ui.fiWay, ui.fiSpeed, ui.fiPreload, ui.fiForceLimit};
    for (int f = 0; f < Presenter::MachineFieldCount; ++f)
        machine[f]->setText(FPresenter.MachineText(Presenter::MachineField(f)));
    // setValue emits valueChanged, and the connection is made only after fillData, so filling
    // never writes the thickness back.
    ui.fiLineThickness->setValue(FPresenter.LineThickness());
    showColour();
    UpdateSymbolsLeft();
}

void TExtendedSeriesEditor::showSampleFields()
{
    // Also called after a sample field was edited: all four fields are refreshed, and the Save
    // button turns bold when the presenter reports SaveBold.
    for (int f = 0; f < Presenter::SampleFieldCount; ++f)
        sampleEdit(Presenter::SampleField(f))->setText(FPresenter.SampleText(Presenter::SampleField(f)));
    QFont font = FUi->BSAVE->font();
    font.setBold(FPresenter.SaveBold());
    FUi->BSAVE->setFont(font);
}

void TExtendedSeriesEditor::showColour()
{
    // A 16 by 16 swatch. An invalid colour is filled transparent, so only the outline shows. The
    // painter is a temporary that ends at its statement, so painting is finished before the icon
    // is made.
    QPixmap swatch(16, 16);
    swatch.fill(FPresenter.Colour().isValid() ? FPresenter.Colour() : QColor(Qt::transparent));
    QPainter(&swatch).drawRect(0, 0, 15, 15);
    FUi->ButtonColor1->setIcon(QIcon(swatch));
}

// Only what the user edits reaches the presenter, so untouched fields are never written back.
void TExtendedSeriesEditor::connectControls()
{
    Ui::TExtendedSeriesEditor& ui = *FUi;
    QLineEdit* texts[] = {ui.EPartNo, ui.EOrderNo, ui.EMethod, ui.ETester, ui.ECustomer};
    for (int f = 0; f < Presenter::Notes; ++f)
        connect(texts[f], &QLineEdit::textEdited, this,
                [this, f](const QString& text) { FPresenter.setText(Presenter::TextField(f), text); });
    // The filter sees key presses before the memo handles them (see eventFilter).
    ui.Memo1->installEventFilter(this);
    connect(ui.Memo1, &QPlainTextEdit::textChanged, this, [this] { Memo1Changed(); });

    QToolButton* dots[] = {ui.FILBtn, ui.fiWBtn, ui.fiTBtn, ui.fiDBtn};
    for (int f = 0; f < Presenter::SampleFieldCount; ++f)
        connect(dots[f], &QToolButton::clicked, this, [this, f] { FILClickBtn(Presenter::SampleField(f)); });

    // Connected after fillData, so only the user's changes to the spin box reach the presenter.
    connect(ui.fiLineThickness, &QSpinBox::valueChanged, this, [this](int v) { FPresenter.setLineThickness(v); });
    connect(ui.ButtonColor1, &QPushButton::clicked, this, [this] { ButtonColor1Click(); });
    connect(ui.Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(ui.BSAVE, &QPushButton::clicked, this, [this] { BSAVEClick(); });
    connect(ui.BDELETE, &QPushButton::clicked, this, [this] { BDELETEClick(); });
    // Close rejects without telling the presenter anything, so nothing is saved.
    connect(ui.BCLOSE, &QPushButton::clicked, this, &QDialog::reject);
}

void TExtendedSeriesEditor::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Centred once, on the first show, over the owner's top-level window; later shows keep where
    // the user moved it.
    if (!FCentred && parentWidget()) {
        FCentred = true;
        const QWidget* owner = parentWidget()->window();
        move(owner->frameGeometry().center() - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
    }
    UpdateSymbolsLeft();
}

// Only the memo's key presses refresh the counter here. Typing that needs no trimming is counted
// at the next key press or show.
bool TExtendedSeriesEditor::eventFilter(QObject* watched, QEvent* event)
{
    // The counter is taken before the key takes effect.
    if (watched == FUi->Memo1 && event->type() == QEvent::KeyPress)
        UpdateSymbolsLeft();
    return QDialog::eventFilter(watched, event);
}

void TExtendedSeriesEditor::UpdateSymbolsLeft()
{
    FUi->LSymb->setText(Presenter::SymbolsLeftText(FUi->Memo1->toPlainText()));
}

void TExtendedSeriesEditor::Memo1Changed()
{
    // Runs on every change, paste included, and hands the presenter the capped text each time.
    const QString text = FUi->Memo1->toPlainText();
    const QString limited = Presenter::LimitNotes(text);
    if (limited != text) {
        // A paste beyond the memo's capacity keeps its first characters.
        const QSignalBlocker block(FUi->Memo1);
        FUi->Memo1->setPlainText(limited);
        FUi->Memo1->moveCursor(QTextCursor::End);
        UpdateSymbolsLeft();
    }
    FPresenter.setText(Presenter::Notes, limited);
}

void TExtendedSeriesEditor::FILClickBtn(Presenter::SampleField field)
{
    // EditSampleField answers true only when a value was taken, and only then are the fields and
    // the Save button's weight refreshed.
    if (FPresenter.EditSampleField(field))
        showSampleFields();
}

void TExtendedSeriesEditor::BSAVEClick()
{
    // The dialog closes after Save whatever the presenter did.
    FPresenter.Save();
    accept();
}

void TExtendedSeriesEditor::BDELETEClick()
{
    // Closes unless refused; a curve already gone leaves nothing to show either.
    if (FPresenter.Delete() || !FPresenter.Curve())
        accept();
}

void TExtendedSeriesEditor::Button1Click()
{
    // The dialog stays open.
    FPresenter.UseForNextTest();
}

void TExtendedSeriesEditor::ButtonColor1Click()
{
    // A cancelled colour dialog answers an invalid colour, so neither the curve nor the swatch
    // changes.
    if (!ChooseColor)
        return;
    const QColor chosen = ChooseColor(FPresenter.Colour());
    if (!chosen.isValid())
        return;
    FPresenter.setColour(chosen);
    showColour();
}

bool TExtendedSeriesEditor::NewValDia(QWidget* parent, const QString& title, QString& text)
{
    // The dialog lives on the stack, and every widget below is parented to it, so all are freed on
    // return. Grid: the icon spans rows 0 and 1 of column 0, the label and the edit take column 1,
    // and the buttons fill row 2.
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("NewValDia"));
    dialog.setWindowTitle(title);
    dialog.setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* grid = new QGridLayout(&dialog);
    auto* icon = new QLabel(&dialog);
    const int size = dialog.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &dialog);
    icon->setPixmap(dialog.style()->standardIcon(QStyle::SP_MessageBoxQuestion, nullptr, &dialog).pixmap(size, size));
    grid->addWidget(icon, 0, 0, 2, 1, Qt::AlignTop);
    grid->addWidget(new QLabel(tr("new value"), &dialog), 0, 1);
    auto* edit = new QLineEdit(&dialog);
    edit->setObjectName(QStringLiteral("NewValEdit"));
    // setMaxLength also cuts a prefilled text longer than the capacity, and selectAll lets the
    // first key replace the whole value.
    edit->setMaxLength(Presenter::NewValueCapacity);
    edit->setText(text);
    edit->selectAll();
    grid->addWidget(edit, 1, 1);
    auto* buttons = new QDialogButtonBox(&dialog);
    // OK is the default button, so Enter accepts.
    buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    grid->addWidget(buttons, 2, 0, 1, 2);
    // On Cancel, text keeps its caller's value.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    text = edit->text();
    return true;
}
