/*
 * The shared frame of the test windows. It builds a settings page with machine, chart and project
 * groups, plus an optional sample page, with the parts chosen by FFrame. It links to a
 * TZPM_Machine by installing callbacks and handing the machine to FRun. A start checks the edits,
 * the record values and the sample, then runs a list of steps: send set-points, create a curve,
 * pause if set, open the FUnLock gate, start the machine. Points reach the last curve only while
 * the gate is open. A units switch converts the set-point edits once, while files and curve
 * records keep metric values.
 */
#include "testtypes/common/TTestWindowBase.h"

#include "platform/DisplayNumbers.h"

#include "app/FormUnits.h"
#include "app/TMainCommands.h"
#include "app/TSoftwareOptions.h"
#include "testtypes/dialogs/TfrmSampleEdit.h"
#include "testtypes/dialogs/ValueListTable.h"
#include "machine/TZPM_Machine.h"
#include "model/TInfoCenter.h"
#include "model/TLineSeriesEXT.h"
#include "model/TSample.h"
#include "model/TSeriesManagerExt.h"
#include "model/TUnitsConvertor.h"
#include "model/TZMachine.h"
#include "model/TZTestingSettings.h"
#include "model/TextUtils.h"
#include "model/ResourceStrings.h"
#include "model/UnitCaptions.h"
#include "platform/IniFile.h"
#include "platform/widgets/NumberEdit.h"
#include "platform/Prompts.h"
#include "platform/StorableNumbers.h"
#include "testtypes/dialogs/TfrmUnitsSetter.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDialog>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QtDebug>

#include <limits>

namespace {

// Each edit takes two grid rows: its caption label at row, the edit below at row + 1. FISpeed at
// row 0 puts its edit on row 1, and FIFl at row 2 puts its edit on row 3. The label becomes the
// edit's Label(), which FieldName and setPointFactor read. It stays empty until retranslateFrame
// fills it.
NumberEdit* addNumberEdit(QGridLayout* grid, int row, int column, const QString& name, int decimals)
{
    auto* label = new QLabel;
    label->setObjectName(QStringLiteral("lbl") + name);
    auto* edit = new NumberEdit;
    edit->setObjectName(name);
    edit->setLabel(label);
    edit->setPrecision(decimals);
    edit->setText(QStringLiteral("0"));
    label->setBuddy(edit);
    grid->addWidget(label, row, column);
    grid->addWidget(edit, row + 1, column);
    return edit;
}

// Label in column 0 and edit in column 1 on one row. The label keeps no pointer and gets its text
// later, found by its buddy in retranslateFrame.
QLineEdit* addTextEdit(QGridLayout* grid, int row, const QString& name, const QString& text)
{
    auto* label = new QLabel;
    auto* edit = new QLineEdit(text);
    edit->setObjectName(name);
    label->setBuddy(edit);
    grid->addWidget(label, row, 0);
    grid->addWidget(edit, row, 1);
    return edit;
}

// How a refusal names a number edit: its caption, or its name without one.
QString FieldName(const NumberEdit* edit)
{
    const QLabel* label = edit->Label();
    return label && !label->text().isEmpty() ? label->text() : edit->objectName();
}

} // namespace

// The frame's widgets exist once this base constructor returns, so a derived window's constructor
// body can reach them and add its own.
TTestWindowBase::TTestWindowBase(const TestWindowContext& context, QWidget* parent,
                                 const TestWindowFrame& frame)
    : QWidget(parent, Qt::Tool), FTestSample(std::make_unique<TSample>(3, 4)), FContext(context),
      FFrame(frame)
{
    buildFrame();
}

TTestWindowBase::~TTestWindowBase()
{
    // A window destroyed without CloseTest must not stay the target of the link's events.
    detachMachine();
    // The file-open callback captures this, so the subscription is dropped before the object goes
    // away.
    unwatchFileOpen();
}

void TTestWindowBase::buildFrame()
{
    auto* top = new QVBoxLayout(this);
    top->setContentsMargins(2, 2, 2, 2);
    AdvOfficePager1 = new QTabWidget(this);
    AdvOfficePager1->setObjectName(QStringLiteral("AdvOfficePager1"));
    top->addWidget(AdvOfficePager1);

    AdvOfficePager11 = new QWidget;
    AdvOfficePager11->setObjectName(QStringLiteral("AdvOfficePager11"));
    AdvOfficePager12 = new QWidget;
    AdvOfficePager12->setObjectName(QStringLiteral("AdvOfficePager12"));
    AdvOfficePager1->addTab(AdvOfficePager11, QString());
    // Without a sample list the second page is created but never added as a tab. The sample table,
    // the sketch and FDimensions are not created further down, and FillSampleList and eventFilter
    // check for that.
    if (FFrame.SampleList)
        AdvOfficePager1->addTab(AdvOfficePager12, QString());
    FSettingsLayout = new QVBoxLayout(AdvOfficePager11);

    // Machine
    GroupBox1 = new QGroupBox;
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    FMachineGrid = new QGridLayout(GroupBox1);
    auto* machine = FMachineGrid;
    // A bit mask picks the set-point edits. Any edit not chosen is left unassigned, and every
    // later use here checks it for null first.
    const unsigned edits = FFrame.MachineEdits;
    if (edits & MachineEdit::Speed) {
        FISpeed = addNumberEdit(machine, 0, 0, QStringLiteral("FISpeed"), 4);
        // A speed has no direction: the window's set-points carry the sign.
        FISpeed->setRange(0, std::numeric_limits<double>::max());
    }
    if (edits & MachineEdit::Way)
        FIWay = addNumberEdit(machine, 0, 1, QStringLiteral("FIWay"), 4);
    if (edits & MachineEdit::MaxLoad)
        FIFl = addNumberEdit(machine, 2, 0, QStringLiteral("FIFl"), 4);
    if (edits & MachineEdit::Preload)
        FIF0 = addNumberEdit(machine, 2, 1, QStringLiteral("FIF0"), 4);
    if (edits & MachineEdit::Delta)
        FIDelta = addNumberEdit(machine, 4, 0, QStringLiteral("FIDelta"), 4);
    // The button only reads the machine's automatic break value into FIDelta (Button1Click).
    if (edits & MachineEdit::AutoDeltaButton) {
        Button1 = new QPushButton;
        Button1->setObjectName(QStringLiteral("Button1"));
        machine->addWidget(Button1, 5, 1);
        connect(Button1, &QPushButton::clicked, this, &TTestWindowBase::Button1Click);
    }
    BSend = new QPushButton;
    BSend->setObjectName(QStringLiteral("BSend"));
    // Below every row a window may add (AddMachineRows).
    machine->addWidget(BSend, 100, 0, 1, 2);
    // GroupBox1 is the group RedrawChart disables when the options lock the testing settings.
    FSettingsLayout->addWidget(GroupBox1);

    // Chart
    AdvGroupBox2 = new QGroupBox;
    AdvGroupBox2->setObjectName(QStringLiteral("AdvGroupBox2"));
    auto* chart = new QGridLayout(AdvGroupBox2);
    CBLeft = new QComboBox;
    CBLeft->setObjectName(QStringLiteral("CBLeft"));
    // Placeholder lists. SetChartLists or the loaded settings may replace them, and followLanguage
    // compares them with the language defaults.
    CBLeft->addItems({QStringLiteral("Load [N]"), QStringLiteral("Stress  [N/mm2]")});
    CBBottom = new QComboBox;
    CBBottom->setObjectName(QStringLiteral("CBBottom"));
    CBBottom->addItems({QStringLiteral("Displacement [mm]"), QStringLiteral("Displacement (extens.) [mm*] "),
                        QStringLiteral("Strain [%]"), QStringLiteral("Strain (extens.) [%*]"),
                        QStringLiteral("Time [sec]")});
    editY = new QPushButton(QStringLiteral("..."));
    editY->setObjectName(QStringLiteral("editY"));
    editX = new QPushButton(QStringLiteral("..."));
    editX->setObjectName(QStringLiteral("editX"));
    for (QPushButton* b : {editX, editY})
        b->setFixedWidth(28);
    FYAxisLabel = new QLabel;
    chart->addWidget(FYAxisLabel, 0, 0);
    chart->addWidget(CBLeft, 0, 1);
    chart->addWidget(editY, 0, 2);
    FXAxisLabel = new QLabel;
    chart->addWidget(FXAxisLabel, 1, 0);
    chart->addWidget(CBBottom, 1, 1);
    chart->addWidget(editX, 1, 2);
    chart->setColumnStretch(1, 1);
    // Without these boxes InvertX and InvertY report false.
    if (FFrame.InvertBoxes) {
        CBInvY = new QCheckBox;
        CBInvY->setObjectName(QStringLiteral("CBInvY"));
        CBInvX = new QCheckBox;
        CBInvX->setObjectName(QStringLiteral("CBInvX"));
        CBInvY->setChecked(FFrame.InvertBoxesChecked);
        CBInvX->setChecked(FFrame.InvertBoxesChecked);
        chart->addWidget(CBInvY, 0, 3);
        chart->addWidget(CBInvX, 1, 3);
    }
    FSettingsLayout->addWidget(AdvGroupBox2);

    // Project
    GroupBox2 = new QGroupBox;
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    auto* project = new QGridLayout(GroupBox2);
    // The given texts are the edits' starting contents, not captions; the captions come from
    // retranslateFrame.
    EPartNo = addTextEdit(project, 0, QStringLiteral("EPartNo"), QStringLiteral("Part No"));
    EOrderNo = addTextEdit(project, 1, QStringLiteral("EOrderNo"), QStringLiteral("Order Nr"));
    EMethod = addTextEdit(project, 2, QStringLiteral("EMethod"), QStringLiteral("Method"));
    ETester = addTextEdit(project, 3, QStringLiteral("ETester"), QStringLiteral("Owner"));
    ECustomer = addTextEdit(project, 4, QStringLiteral("ECustomer"), QStringLiteral("Remark"));
    eNotes = addTextEdit(project, 5, QStringLiteral("eNotes"), QStringLiteral("---"));
    FSettingsLayout->addWidget(GroupBox2);

    connect(BSend, &QPushButton::clicked, this, &TTestWindowBase::BSendClick);
    connect(editX, &QPushButton::clicked, this, &TTestWindowBase::editXClick);
    connect(editY, &QPushButton::clicked, this, &TTestWindowBase::editYClick);
    // The filter lets Enter on an axis list open its list editor (eventFilter).
    CBLeft->installEventFilter(this);
    CBBottom->installEventFilter(this);
    // A window without the sample page still gets all its captions before returning.
    if (!FFrame.SampleList) {
        retranslateFrame();
        return;
    }

    // Sample description
    auto* samplePage = new QVBoxLayout(AdvOfficePager12);
    auto* dimensions = new QGroupBox;
    FDimensions = dimensions;
    dimensions->setObjectName(QStringLiteral("GroupBoxDimensions"));
    auto* dimensionsLayout = new QVBoxLayout(dimensions);
    ValueListEditor1 = new ValueListTable;
    ValueListEditor1->setObjectName(QStringLiteral("ValueListEditor1"));
    ValueListEditor1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Image2 = new QLabel;
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setAlignment(Qt::AlignCenter);
    Image2->setMinimumHeight(80);
    dimensionsLayout->addWidget(ValueListEditor1);
    dimensionsLayout->addWidget(Image2);
    samplePage->addWidget(dimensions);

    // A double-click on a table cell or on the sketch (eventFilter) opens the same sample editor.
    connect(ValueListEditor1, &QTableWidget::cellDoubleClicked, this,
            [this](int, int) { ValueListEditor1DblClick(); });
    Image2->installEventFilter(this);
    retranslateFrame();
}

void TTestWindowBase::frameText(const QObject* owner, const QString& shown, const QString& text,
                                const std::function<void(const QString&)>& show)
{
    // A text the window has put in place of the frame's is the window's to retranslate
    // (RetranslateTexts); the frame's own may since have had its unit switched.
    const auto last = FFrameTexts.constFind(owner);
    // A text the frame has never set has no entry and is always shown. Suppose the frame last set
    // "Preload [N]" and a window has since put its own caption there. The shown text then equals
    // neither the stored one nor its unit-switched form, so the frame leaves it alone.
    if (last != FFrameTexts.cend() && shown != *last && shown != ReplaceUnitCaption(*last))
        return;
    show(text);
    // The text is recorded untranslated of units, so the next check can compare both forms against
    // it.
    FFrameTexts.insert(owner, text);
}

void TTestWindowBase::retranslateFrame()
{
    // Shown in the user's language; the settings file keeps the untranslated name.
    setWindowTitle(QCoreApplication::translate("TestTypes", FContext.Row.Caption.toUtf8().constData()));
    // Docked, the window's page in the main window shows the caption as well.
    for (QWidget* up = parentWidget(); up; up = up->parentWidget())
        if (auto* pages = qobject_cast<QTabWidget*>(up)) {
            if (const int at = pages->indexOf(this); at >= 0)
                pages->setTabText(at, windowTitle());
            break;
        }
    // Each helper skips a widget that is absent. A frame built without some parts can therefore
    // run the full list below.
    const auto page = [this](QWidget* widget, const QString& text) {
        const int at = AdvOfficePager1->indexOf(widget);
        if (at >= 0)
            frameText(widget, AdvOfficePager1->tabText(at), text,
                      [this, at](const QString& t) { AdvOfficePager1->setTabText(at, t); });
    };
    const auto title = [this](QGroupBox* box, const QString& text) {
        if (box)
            frameText(box, box->title(), text, [box](const QString& t) { box->setTitle(t); });
    };
    const auto label = [this](QLabel* l, const QString& text) {
        if (l)
            frameText(l, l->text(), text, [l](const QString& t) { l->setText(t); });
    };
    const auto button = [this](QAbstractButton* b, const QString& text) {
        if (b)
            frameText(b, b->text(), text, [b](const QString& t) { b->setText(t); });
    };
    const auto caption = [&label](NumberEdit* edit, const QString& text) {
        if (edit)
            label(edit->Label(), text);
    };
    // The project labels are found through their buddy, because addTextEdit keeps no pointer to
    // them.
    const auto project = [this, &label](const QLineEdit* edit, const QString& text) {
        for (QLabel* l : GroupBox2->findChildren<QLabel*>())
            if (l->buddy() == edit)
                label(l, text);
    };

    page(AdvOfficePager11, tr("Settings"));
    if (FFrame.SampleList)
        page(AdvOfficePager12, tr("Sample description"));
    title(GroupBox1, tr("Machine"));
    caption(FISpeed, tr("Speed [mm/min]"));
    caption(FIWay, tr("Displacement [mm]"));
    caption(FIFl, tr("Maximal Load [N]"));
    caption(FIF0, tr("Preload [N]"));
    caption(FIDelta, tr("Breaking Force [N]"));
    button(Button1, tr("Read Breaking Force"));
    button(BSend, tr("Update"));
    title(AdvGroupBox2, tr("Chart"));
    label(FYAxisLabel, tr("Y-axis:"));
    label(FXAxisLabel, tr("X-axis:"));
    button(CBInvY, tr("invert"));
    button(CBInvX, tr("invert"));
    title(GroupBox2, tr("Project"));
    project(EPartNo, tr("Part Number:"));
    project(EOrderNo, tr("Order No:"));
    project(EMethod, tr("Method:"));
    project(ETester, tr("Tester:"));
    project(ECustomer, tr("Customer:"));
    project(eNotes, tr("Notes:"));
    title(FDimensions, tr("Dimensions"));
}

void TTestWindowBase::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The order matters: frame texts, then the window's own texts, then the imperial switch.
        // Converting before retranslating would be undone by the metric captions the translations
        // bring.
        retranslateFrame();
        RetranslateTexts();
        // The translations carry the metric unit keys; under imperial units the captions
        // switch as they did when the machine reported its units.
        if (UnitsEnglish())
            ConvertFormUnits(this, KeptUnitWidgets());
    }
    QWidget::changeEvent(event);
}

bool TTestWindowBase::eventFilter(QObject* watched, QEvent* event)
{
    // The sketch has no double-click signal of its own, so the filter opens the sample editor and
    // swallows the event.
    if (Image2 && watched == Image2 && event->type() == QEvent::MouseButtonDblClick) {
        ValueListEditor1DblClick();
        return true;
    }
    if ((watched == CBLeft || watched == CBBottom) && event->type() == QEvent::KeyPress) {
        const int code = static_cast<QKeyEvent*>(event)->key();
        if (code == Qt::Key_Return || code == Qt::Key_Enter) {
            if (RefusedWhileMoving(tr("Editing the axis captions")))
                return true;  // Enter is consumed, never passed to the list
            // 13 is passed by reference; editList sets it to 0 when it handled the key. Only then
            // is the event kept from the list. Otherwise the combo still receives Enter.
            int key = 13;
            TfrmUnitsSetter::editList(watched, key);
            return key == 0;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// --- machine link --------------------------------------------------------------------------

void TTestWindowBase::setZPMmachine(TZPM_Machine* machine)
{
    // A different machine first loses this window's callbacks and its FRun routing. Attaching the
    // same machine again skips that and only reinstalls them.
    if (FMachine && FMachine != machine)
        detachMachine();
    FMachine = machine;
    if (!FMachine)
        return;
    // The callbacks capture this; detachMachine clears all three, so the machine never calls into
    // a closed or destroyed window.
    FMachine->OnTestDataReady = [this](TZPM_Machine* m) { TestDataReady(m); };
    FMachine->OnEOT_Unit = [this](TZPM_Machine* m) { AtEndOfTest(m); };
    FMachine->OnChangeUnits = [this](TZPM_Machine* m) { ChangeUnits(m); };
    // The routing is this window's, whatever the previous window left.
    FRun.attach(FMachine, FFrame.EndOfTest);
    // Number edits added by the derived window since construction get their refusal signal
    // connected now.
    watchNumberEdits();
    if (FFrame.HardwareTimeStamps)
        FRun.hardwareTimeStamps(*FFrame.HardwareTimeStamps);
    if (FFrame.TimeBaseResetOnAttach)
        FRun.resetTimeBase();
    // The window's own hook runs last, after the routing, time stamps and time base are in place.
    MachineAttached();
}

void TTestWindowBase::detachMachine()
{
    // With no machine it returns at once, so CloseTest and the destructor may both call it.
    if (!FMachine)
        return;
    // FRun lets go of the machine before the callbacks are cleared.
    FRun.release();
    FMachine->OnTestDataReady = nullptr;
    FMachine->OnEOT_Unit = nullptr;
    FMachine->OnChangeUnits = nullptr;
    FMachine = nullptr;
}

void TTestWindowBase::WatchFileOpen()
{
    // Subscribes at most once: a token of 0 means no subscription. Nothing happens if the context
    // offers no subscription.
    if (FFileOpenToken == 0 && FContext.SubscribeFileOpen)
        FFileOpenToken = FContext.SubscribeFileOpen([this] { FileOpened(); });
}

int TTestWindowBase::RunModal(QDialog& dialog)
{
    // The context may run dialogs itself; otherwise the dialog runs modally here.
    return FContext.RunDialog ? FContext.RunDialog(dialog) : dialog.exec();
}

void TTestWindowBase::unwatchFileOpen()
{
    if (FFileOpenToken != 0 && FContext.UnsubscribeFileOpen)
        FContext.UnsubscribeFileOpen(FFileOpenToken);
    FFileOpenToken = 0;
}

void TTestWindowBase::CloseTest()
{
    // The gate closes and the window only hides. A later setZPMmachine and start can reuse it with
    // its settings intact.
    detachMachine();
    unwatchFileOpen();
    FUnLock = false;
    hide();
}

void TTestWindowBase::TestDataReady(TZPM_Machine*)
{
    // A record during an open gate with no curve to draw on stops the machine once, instead of
    // letting it run unrecorded.
    if (FUnLock && FMachine && (!Series() || Series()->SeriesCount() == 0)) {
        FRun.stopOnce();
        return;
    }
    // The derived window decides whether this record becomes a point; the gate is checked again in
    // DrawSeries.
    if (RecordsPoint())
        DrawSeries();
}

void TTestWindowBase::DrawSeries()
{
    // Outside a test (gate closed) or without a machine, records are dropped and FCurrentTime
    // keeps its last value.
    if (!FUnLock || !FMachine)
        return;
    const double force = FMachine->TestForce();
    const double position = FMachine->TestPosition();
    const double ext = PointExtValue();
    // FCurrentTime follows the machine's timer with every drawn record, and CreateSeries resets it
    // to 0.
    FCurrentTime = FMachine->Timer();
    if (Series() && Series()->SeriesCount() > 0)
        Series()->LastExtSeries()->Add_FPT(force, position, FCurrentTime, 0, ext);
}

// Reached from the machine's end-of-test callback or from UpdateTestSeq. Afterwards TestDataReady
// no longer stops or draws.
void TTestWindowBase::AtEndOfTest(TZPM_Machine*)
{
    FRun.stopTimeBase();
    FUnLock = false;
}

void TTestWindowBase::UpdateTestSeq()
{
    // Advances FRun's start or stop steps; a pause step in StartSteps is waited out through these
    // ticks.
    FRun.tick();
    // With the end of test routed to the main window alone, the window sees it here: the
    // time base stops and the gate closes within one tick of the machine's end.
    if (FUnLock && FMachine && FRun.route() == EndOfTestRoute::MainWindow && FRun.finished())
        AtEndOfTest(FMachine);
    // A Reload asked for during a test is carried out on the first tick after it ends.
    if (FReloadPending && !TestActive())
        Reload();
}

bool TTestWindowBase::TestActive() const
{
    // A test counts as active while FRun runs steps, while the gate is open, or while the machine
    // reports a test in progress.
    return FRun.busy() || FUnLock || (FMachine && FMachine->TestInProgress());
}

void TTestWindowBase::ChangeUnits(TZPM_Machine*)
{
    // Captions switch first, then the set-point values: edits marked Keep keep both their caption
    // and their number.
    ConvertFormUnits(this, KeptUnitWidgets());
    // The set-points are limits the machine obeys in its own units: their values switch with
    // their captions.
    setSetPointUnits(UnitsEnglish());
    // With a metric sample frame, the sample's sizes never follow the machine's units.
    if (FMachine && !FFrame.MetricSample)
        FTestSample->setEnglishUnits(FMachine->EnglishUnits());
    FillSampleList();
    // The derived window's hook runs after the sample and its list are updated.
    UnitsChanged();
}

bool TTestWindowBase::UnitsEnglish() const
{
    // Before the link is handed over the program-wide captions tell what it reported.
    if (FMachine)
        return FMachine->EnglishUnits();
    return UnitCaptions().ForceUnit == QLatin1String("lbs");
}

UnitsSwitch TTestWindowBase::UnitsSwitchOf(const NumberEdit* edit) const
{
    // An edit never registered through setUnitsSwitch is converted.
    return FUnitsSwitch.value(edit, UnitsSwitch::Convert);
}

QList<const QWidget*> TTestWindowBase::KeptUnitWidgets() const
{
    // Edits that keep their unit keep their caption too.
    QList<const QWidget*> keep;
    // Each kept edit adds two widgets: the edit and its caption label.
    for (auto it = FUnitsSwitch.cbegin(); it != FUnitsSwitch.cend(); ++it)
        if (it.value() == UnitsSwitch::Keep)
            keep << it.key() << it.key()->Label();
    return keep;
}

void TTestWindowBase::setUnitsSwitch(NumberEdit* edit, UnitsSwitch behaviour)
{
    FUnitsSwitch.insert(edit, behaviour);
}

namespace {

// A set-point as a file stores it: 15 significant digits (a conversion's own noise dropped),
// written without exponent so the tolerant reading takes it back whole.
QString setPointText(double value)
{
    // A value such as 99.99999999999999 becomes 100 at 15 digits and is written as "100".
    return DisplayShortest(QString::number(value, 'g', 15).toDouble());
}

// The factor from metric to imperial of an edit's quantity, by its caption; 0 for none.
double setPointFactor(const NumberEdit* edit)
{
    const QLabel* label = edit->Label();
    return label ? ImperialPerMetric(CaptionUnitKey(label->text())) : 0.0;
}

}  // namespace

void TTestWindowBase::setSetPointUnits(bool english)
{
    // FSetPointsEnglish records which units the edits show. A repeated report of the same units
    // changes nothing.
    if (english == FSetPointsEnglish)
        return;  // converted once per switch, never twice
    for (NumberEdit* edit : findChildren<NumberEdit*>()) {
        const double factor = setPointFactor(edit);
        // Edits whose caption has no known unit, or that are set to Keep, are left as they are.
        if (factor == 0.0 || UnitsSwitchOf(edit) != UnitsSwitch::Convert)
            continue;
        const double value = EditNumber(edit);
        // Shown with the new unit's decimals; the value behind them is not rounded at all, so
        // a switch back gives the number entered (the machine takes 15 digits of it).
        edit->setRoundedValue(english ? value * factor : value / factor);
    }
    FSetPointsEnglish = english;
}

QString TTestWindowBase::SetPointTextForFile(const NumberEdit* edit) const
{
    const double factor = setPointFactor(edit);
    // Metric display, an edit with no unit, or a kept edit: the file takes the edit's own value.
    if (!FSetPointsEnglish || factor == 0.0 || UnitsSwitchOf(edit) != UnitsSwitch::Convert) {
        // A value set by the program keeps more decimals than it shows.
        if (edit->HoldsValue() && TextToFloat(edit->text()) != edit->Value())
            return setPointText(edit->Value());
        return edit->text();
    }
    // Imperial display: the metric value is recovered, so with a factor of 2 an edit showing 20 is
    // written as "10".
    return setPointText(EditNumber(edit) / factor);
}

void TTestWindowBase::SetMetricSetPoint(NumberEdit* edit, double metric)
{
    const double factor = setPointFactor(edit);
    if (!FSetPointsEnglish || factor == 0.0 || UnitsSwitchOf(edit) != UnitsSwitch::Convert) {
        // Metric or unconverted edits take the value unchanged.
        edit->setValue(metric);
        return;
    }
    // Shown with the unit's decimals, the converted value kept whole behind them, as a units
    // switch converts: the file keeps the metric value given.
    edit->setRoundedValue(metric * factor);
}

// The held value wins over the text, because the text may be rounded to the edit's decimals.
double TTestWindowBase::EditNumber(const NumberEdit* edit)
{
    return edit->HoldsValue() ? edit->Value() : TextToFloat(edit->text());
}

std::optional<double> TTestWindowBase::WayOnXAxis(double mm) const
{
    // The unit converter is built once and shared by every call.
    static const TUnitsConvertor units;
    const QString key = TLineSeriesEXT::GetDataType(CBBottom->currentText());
    // Only a position-type bottom axis (displacements) gives a value; strain, time or an unknown
    // caption give nullopt.
    if (units.KindOf(key) != TUnitsConvertor::kPosition)
        return std::nullopt;
    // A zeroed point with only Position set is enough for a position conversion. x starts at the
    // millimetres so getValue has a value to work on.
    TTestPoint at{};
    at.Position = mm;
    double x = mm;
    units.getValue(x, at, key);
    return x;
}

// --- test ------------------------------------------------------------------------------------

bool TTestWindowBase::CheckSample() const
{
    // Base rule: a sample with no positive cross-section area cannot start. Windows may override
    // it.
    return FTestSample->Area() > 0;
}

void TTestWindowBase::StartTest()
{
    // Only an idle machine starts: a second Start while running would split the test into a
    // new curve, and an offline one would leave an empty curve behind.
    if (FFrame.OwnCheckFirst && !CheckSample())
        return;
    if (!FMachine || FMachine->MachineStatus() != TZPM_Machine::StatusIdle || FMachine->TestInProgress()
        || FRun.busy())
        return;
    // The first failing check reports its refusal and stops the start; nothing has been sent at
    // this point.
    if (!CheckNumberEdits() || !CheckRecordValues())
        return;
    if (!FFrame.OwnCheckFirst && !CheckSample())
        return;
    // FRun runs the steps one after another through UpdateTestSeq ticks.
    FRun.begin(StartSteps());
}

std::vector<TestRun::Step> TTestWindowBase::StartSteps()
{
    std::vector<TestRun::Step> steps;
    // With a settle pause the curve is made after it: a stop during the pause leaves none.
    steps.push_back(TestRun::once([this] {
        SendParameters();
        if (!FFrame.SettlePause)
            CreateSeries();
    }));
    if (FFrame.SettlePause)
        steps.push_back(TestRun::pause(FPauseMs));
    steps.push_back(TestRun::once([this] {
        if (FFrame.SettlePause)
            CreateSeries();
        // The gate opens before the machine starts. Records arriving at once would otherwise be
        // dropped by DrawSeries instead of drawn.
        FUnLock = true;
        // Constant-force mode is switched off for every start of this frame.
        FRun.constantForceMode(false);
        StartMachineRun();
    }));
    return steps;
}

bool TTestWindowBase::StartMachineRun()
{
    // The result is the start request's; StartSteps ignores it.
    return FRun.startMachine();
}

void TTestWindowBase::StopTest()
{
    std::vector<TestRun::Step> afterwards;
    if (FFrame.TimeBaseStopsAfterStop)
        afterwards.push_back(TestRun::once([this] { FRun.stopTimeBase(); }));
    for (TestRun::Step& step : StopSteps())
        afterwards.push_back(std::move(step));
    // FRun stops the machine and then runs the collected steps in order.
    FRun.stop(std::move(afterwards));
}

void TTestWindowBase::PrintReport()
{
    // The base report is the row's report style, shown only when curves exist (ShowRowReport).
    ShowRowReport();
}

void TTestWindowBase::SendParameters()
{
    if (!FMachine)
        return;
    // Some frames must leave constant-force mode before set-points arrive.
    if (FFrame.ParametersSetModeOff)
        FRun.constantForceMode(false);
    // Entries without an edit are skipped. Each value is the edit's number in the units it shows,
    // times the entry's Sign, so a window can send a limit negated.
    for (const SetPointSend& point : SetPoints()) {
        if (!point.Edit)
            continue;
        const double value = EditNumber(point.Edit) * point.Sign;
        switch (point.Which) {
        case SetPoint::Speed: FMachine->SendSpeed(value); break;
        case SetPoint::Way: FMachine->SendWay(value); break;
        case SetPoint::Force: FMachine->SendForce(value); break;
        case SetPoint::ForceHys: FMachine->SendForceHys(value); break;
        case SetPoint::Preload: FMachine->SendPreforce(value); break;
        case SetPoint::Delta: FMachine->SendDelta(value); break;
        }
    }
}

QList<SetPointSend> TTestWindowBase::SetPoints() const
{
    // The five base set-points, in sending order. An edit the frame did not create is null here
    // and is skipped by SendParameters.
    return {{SetPoint::Speed, FISpeed}, {SetPoint::Way, FIWay}, {SetPoint::Force, FIFl},
            {SetPoint::Preload, FIF0}, {SetPoint::Delta, FIDelta}};
}

void TTestWindowBase::BSendClick()
{
    // Update sends only when every number edit is acceptable; a refusal has already been reported.
    if (CheckNumberEdits())
        SendParameters();
}

bool TTestWindowBase::CheckNumberEdits()
{
    // Stops at the first unacceptable edit, so only one refusal is shown per attempt.
    for (NumberEdit* edit : findChildren<NumberEdit*>()) {
        QString why;
        if (edit->IsAcceptable(&why))
            continue;
        // The same as a refused confirmation: back to the last accepted text, and said.
        edit->setText(edit->AcceptedText());
        ReportRefusal(FieldName(edit), why);
        return false;
    }
    return true;
}

bool TTestWindowBase::CheckRecordValues()
{
    // An empty refusal text means the value lies within the storable record range.
    const auto refuse = [this](const QString& field, const QString& shown, double value) {
        const QString why = NumberEdit::SizeRefusal(shown, value, StorableNumbers::kSmallestRecordValue,
                                                     StorableNumbers::kLargest);
        if (why.isEmpty())
            return false;
        ReportRefusal(field, why);
        return true;
    };
    const auto shown = [](double value, const QString& unit) {
        // Six significant digits and a unit, e.g. a thickness of 12.3456789 reads "T = 12.3457
        // mm".
        return QString::number(value, 'g', 6) + QLatin1Char(' ') + unit;
    };
    // The stored value of a set-point shown in inches or pounds is its metric one.
    for (NumberEdit* edit : findChildren<NumberEdit*>()) {
        if (setPointFactor(edit) == 0.0)
            continue;
        const double metric = MetricSetPoint(edit);
        if (refuse(FieldName(edit), QString::number(metric, 'g', 6), metric))
            return false;
    }
    // The four sample sizes, then the cross-section, are checked in millimetres and square
    // millimetres; the first refusal ends the check.
    const TSampleInfos sample = FTestSample->SampleInfos();
    const std::pair<const char*, double> sizes[] = {{"L", sample.Length},
                                                     {"W", sample.Width},
                                                     {"T", sample.Thickness},
                                                     {"D", sample.Diameter}};
    for (const auto& [key, value] : sizes)
        if (refuse(tr("Sample description"),
                   QLatin1String(key) + QStringLiteral(" = ") + shown(value, QStringLiteral("mm")), value))
            return false;
    return !refuse(tr("Sample description"),
                   QStringLiteral("S = ") + shown(sample.Cross_Section, QStringLiteral("mm2")),
                   sample.Cross_Section);
}

void TTestWindowBase::watchNumberEdits()
{
    // UniqueConnection keeps repeated calls (each attach and each show) from connecting an edit
    // twice.
    for (NumberEdit* edit : findChildren<NumberEdit*>())
        connect(edit, &NumberEdit::refused, this, &TTestWindowBase::numberRefused, Qt::UniqueConnection);
}

void TTestWindowBase::numberRefused(const QString& why)
{
    // The refusing edit is the signal's sender; a refusal from any other source is not reported.
    if (auto* edit = qobject_cast<NumberEdit*>(sender()))
        ReportRefusal(FieldName(edit), why);
}

void TTestWindowBase::ReportRefusal(const QString& field, const QString& why)
{
    // A refusal on leaving the edit comes up as Stop is clicked: it must not hold Stop.
    ShowRefusal(tr("Error"), tr("%1: %2. Nothing was sent or started with it.").arg(field, why),
                PromptIcon::Error);
}

void TTestWindowBase::ShowRefusal(const QString& title, const QString& text, PromptIcon icon) const
{
    // Without a message service the text only goes to the debug log.
    if (!FContext.Messages)
        qWarning().noquote() << text;
    else
        FContext.Messages->notify(title, text, icon);
}

bool TTestWindowBase::MachineMoves() const
{
    // Moving includes any active test and a machine moving outside a test (e.g. jogging).
    return TestActive() || (FMachine && FMachine->Moving());
}

bool TTestWindowBase::RefusedWhileMoving(const QString& what) const
{
    if (!MachineMoves())
        return false;
    // The refusal text depends on whether a test is active or the machine is only moving.
    ShowRefusal(rsWarning(), TMainCommands::RefusalWhileMoving(what, TestActive()), PromptIcon::Warning);
    return true;
}

void TTestWindowBase::ShowMessage(const QString& title, const QString& text, PromptIcon icon) const
{
    // While the machine moves a message goes through notify; otherwise it goes through inform.
    if (!FContext.Messages)
        qWarning().noquote() << text;
    else if (MachineMoves())
        FContext.Messages->notify(title, text, icon);
    else
        FContext.Messages->inform(title, text, icon);
}

void TTestWindowBase::showEvent(QShowEvent* event)
{
    // Edits a window adds after attaching still get connected when the window is shown.
    watchNumberEdits();
    QWidget::showEvent(event);
}

double TTestWindowBase::MetricSetPoint(const NumberEdit* edit) const
{
    // The metric value is taken from the text a file would store. The curve record and the
    // settings file then hold the same number.
    return TextToFloat(SetPointTextForFile(edit));
}

void TTestWindowBase::CreateSeries()
{
    // The time restarts at 0 for each new curve. Without a series manager nothing else happens,
    // and the time base is not started.
    FCurrentTime = 0;
    if (!Series())
        return;
    Series()->CreateSeries(QString(), FFrame.CurveType);
    TLineSeriesEXT* curve = Series()->LastExtSeries();
    if (!curve)
        return;
    // The curve converts imperial readings itself; the window passes them on as they come.
    curve->setEnglishUnits(FMachine && FMachine->EnglishUnits());
    TZTestingSettings* settings = curve->InfoCenter()->TestingSettings();
    settings->setNotes(eNotes->text());
    if (!FFrame.TimeBaseAfterSample)
        FRun.startTimeBase();
    // Curves are named after the part number and their count, e.g. the third curve of "A1" is
    // "A1(3)".
    curve->setSeriesName(EPartNo->text() + QLatin1Char('(') + QString::number(Series()->SeriesCount())
                         + QLatin1Char(')'));
    // The record holds mm/min, mm and N whatever the edits show, so a file and its reports
    // mean the same on every machine.
    if (FISpeed)
        settings->setSpeed(MetricSetPoint(FISpeed));
    if (FIWay)
        settings->setPosLimit(MetricSetPoint(FIWay));
    if (FIF0)
        settings->setPreLoad(MetricSetPoint(FIF0));
    if (FIDelta)
        settings->setDelta(MetricSetPoint(FIDelta));
    settings->setStartTime(QDateTime::currentDateTime());
    if (FIFl)
        settings->setFlimit(MetricSetPoint(FIFl));
    settings->setMethod(EMethod->text());
    settings->setCycles(1);
    settings->setPartNo(EPartNo->text());
    settings->setTester(ETester->text());
    settings->setCustomer(ECustomer->text());
    settings->setOrderNo(EOrderNo->text());
    curve->InfoCenter()->Machine()->setFirmware(FMachine ? FMachine->Firmware() : QString());
    // The curve gets its own copy of the sample at this moment; later sample edits do not change
    // it.
    if (TSample* sample = curve->InfoCenter()->Sample())
        FTestSample->copyTo(sample);
    // The derived window adds its own data before the time base may start and before the list is
    // updated.
    FillNewCurve(*curve);
    // With TimeBaseAfterSample the time base starts only after all of the curve's setup.
    if (FFrame.TimeBaseAfterSample)
        FRun.startTimeBase();
    Series()->UpdateExtList();
}

// --- docking and settings ------------------------------------------------------------------

void TTestWindowBase::SetSettingStoreFolder(const QString& folder)
{
    FSettingsFolder = folder;
}

void TTestWindowBase::GetParametersList(QStringList&) {}

void TTestWindowBase::SetChart(ChartView*) {}

void TTestWindowBase::DockTo(QWidget* dockSite)
{
    // A tab widget gets the window as a new page and shows it. Another widget takes it as a plain
    // child. With no dock site it stays a tool window.
    if (auto* pages = qobject_cast<QTabWidget*>(dockSite)) {
        pages->addTab(this, windowTitle());
        pages->setCurrentIndex(pages->count() - 1);
    } else if (dockSite) {
        setParent(dockSite, Qt::Widget);
        if (dockSite->layout())
            dockSite->layout()->addWidget(this);
    }
    show();
    // Loading belongs to the first showing; the machine link is not there yet.
    LoadSettings(QString());
}

QString TTestWindowBase::Lang() const
{
    // With no language from the context or an empty one, "EN" is used.
    const QString lang = FContext.Lang ? FContext.Lang() : QString();
    return lang.isEmpty() ? QStringLiteral("EN") : lang;
}

QString TTestWindowBase::DefaultSettingsFile() const
{
    // A missing separator is added: folder "cfg", settings name "Flex" and language "DE" give
    // "cfg/FlexDE.ini".
    QString folder = FSettingsFolder;
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QLatin1Char('\\')))
        folder += QLatin1Char('/');
    return folder + FContext.Row.SettingsName + Lang() + QStringLiteral(".ini");
}

QString TTestWindowBase::GetTestType()
{
    return FContext.Row.Name;
}

void TTestWindowBase::Reload()
{
    // A running test keeps its set-points, axes and sample: only texts change now.
    if (TestActive()) {
        FReloadPending = true;
        return;
    }
    FReloadPending = false;
    // A language without a settings file of its own keeps what the window shows: its defaults
    // would replace the user's set-points (a force limit of 50 000 N falling to 100 N). The next
    // save writes them to that language's file. Only the axis lists that are still the old
    // language's defaults take the new language's, so that no English caption is saved into
    // that file; a list the user changed stays.
    if (!QFileInfo::exists(DefaultSettingsFile())) {
        followLanguage(CBLeft, &TTestWindowBase::DefaultLeftList);
        followLanguage(CBBottom, &TTestWindowBase::DefaultBottomList);
        FAxisListsLang = Lang();
        return;
    }
    LoadSettings(QString());
}

void TTestWindowBase::followLanguage(QComboBox* combo, QString (TTestWindowBase::*defaults)(const QString&) const)
{
    const auto items = [](const QComboBox* c) {
        QStringList list;
        for (int i = 0; i < c->count(); ++i)
            list << c->itemText(i);
        return list;
    };
    // The old language's defaults as the window would show them now, in the current units.
    QComboBox old;
    // The old-language defaults are built in a throwaway combo and converted to the current units.
    // Only then can they be compared item by item with what the user sees.
    loadAxisList(&old, (this->*defaults)(FAxisListsLang));
    ConvertComboUnits(&old);
    // Any difference means the user changed the list, so it stays as it is.
    if (items(&old) != items(combo))
        return;
    const int index = combo->currentIndex();
    loadAxisList(combo, (this->*defaults)(Lang()));
    ConvertComboUnits(combo);
    // The chosen position is kept when the new list is long enough. Index 4 in a three-item list
    // falls back to 0.
    combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : 0);
}

void TTestWindowBase::SetChartLists(const QStringList& bottom)
{
    // Both lists are replaced whole; the left list is always these six captions, the bottom one
    // the caller's.
    CBLeft->clear();
    CBLeft->addItems({QStringLiteral("Load [N]"), QStringLiteral("Load [kg]"), QStringLiteral("Load [g]"),
                      QStringLiteral("Stress  [N/mm2]"), QStringLiteral("Stress  [Bar]"),
                      QStringLiteral("Stress  [Kgf/cm2]")});
    CBBottom->clear();
    CBBottom->addItems(bottom);
}

void TTestWindowBase::AddMachineRows(QWidget* rows)
{
    // Each added widget takes the next machine row across both columns, above BSend at row 100.
    FMachineGrid->addWidget(rows, FMachineRows++, 0, 1, 2);
}

QString TTestWindowBase::ParametersSummary(const QList<SummaryItem>& items) const
{
    const QLatin1Char sep(';');
    QString text = windowTitle() + sep;
    // Items are joined with ";" after the window title, e.g. "Title;Fmax: 500 N;" when the force
    // unit is "N". An item without an edit contributes only its label and suffix.
    for (const SummaryItem& item : items)
        text += item.Label + (item.Edit ? item.Edit->text() : QString()) + item.Suffix + sep;
    return text;
}

QList<SummaryItem> TTestWindowBase::SummaryItems() const
{
    // The suffixes use the program-wide unit captions, while the numbers are the edits' texts as
    // shown.
    const TUnitCaptions& u = UnitCaptions();
    const QString blank = QStringLiteral(" ");
    QList<SummaryItem> items;
    if (FIFl)
        items << SummaryItem{QStringLiteral("Fmax: "), FIFl, blank + u.ForceUnit};
    if (FIWay)
        items << SummaryItem{QStringLiteral("Xmax: "), FIWay, blank + u.LengthUnit};
    if (FISpeed)
        items << SummaryItem{QStringLiteral("V: "), FISpeed, QStringLiteral("  ") + u.SpeedUnit};
    if (FIF0)
        items << SummaryItem{QStringLiteral("Fo: "), FIF0, blank + u.ForceUnit};
    return items;
}

void TTestWindowBase::ShowRowReport()
{
    // Nothing is shown without a curve, a report hook or a report style for the row.
    if (Series() && Series()->SeriesCount() > 0 && FContext.ShowReport && !FContext.Row.ReportStyle.isEmpty())
        FContext.ShowReport(FContext.Row.ReportStyle);
}

bool TTestWindowBase::InvertX() const
{
    return CBInvX && CBInvX->isChecked();
}

bool TTestWindowBase::InvertY() const
{
    return CBInvY && CBInvY->isChecked();
}

void TTestWindowBase::SetUpExample(const ExampleTest& example)
{
    TSample& sample = *FTestSample;
    // Example sizes are metric, so the sample is switched to metric first. The area is then given
    // directly instead of derived from sizes.
    sample.setEnglishUnits(false);
    sample.setSampleType(TSample::kCustomArea);
    sample.setArea(example.Area);
    sample.setLength(example.GaugeLength);
    FillSampleList();
    // Limits beyond any measured curve: the machine's own end of test ends it.
    if (FIFl)
        FIFl->setText(QStringLiteral("200000"));
    if (FIWay)
        FIWay->setText(QStringLiteral("1000"));
    if (!example.PartNo.isEmpty())
        EPartNo->setText(example.PartNo);
}

void TTestWindowBase::FillSampleList()
{
    if (!ValueListEditor1)
        return;
    // The list editor also fills the sketch from the sample.
    TfrmSampleEdit::FillList(ValueListEditor1, FTestSample.get(), Image2);
}

// --- refresh and texts ---------------------------------------------------------------------

void TTestWindowBase::RedrawChart()
{
    // A lock in the options disables every machine set-point control until the next redraw.
    GroupBox1->setEnabled(!(FContext.Options && FContext.Options->LockTestingSettins()));
    if (!Series())
        return;
    const QString left = CBLeft->currentText();
    const QString bottom = CBBottom->currentText();
    // Titles come from the current axis captions. Every curve is redrawn with the same axes and
    // invert flags, not only the selected one.
    Series()->SetChartTitles(left, bottom);
    for (int i = 0; i < Series()->SeriesCount(); ++i)
        Series()->getExtSeries(i)->RedrawXY(bottom, left, InvertX(), InvertY());
}

int TTestWindowBase::getProgressBarValue()
{
    return 0;
}

QString TTestWindowBase::getSeconds()
{
    const QString none = QStringLiteral("N/A");
    // A value is shown only when a selected curve exists: the break point's time with one decimal.
    if (!Series() || Series()->SeriesCount() == 0 || !Series()->Selected())
        return none;
    return DisplayFixed(Series()->Selected()->GetBreakPoint().Time, 1);
}

QString TTestWindowBase::getCycleNo()
{
    return QStringLiteral("N/A");
}

QString TTestWindowBase::getCurrentSpeed()
{
    // The current speed of the selected curve, in mm/min with one decimal.
    if (!Series() || Series()->SeriesCount() == 0 || !Series()->Selected())
        return QStringLiteral("N/A");
    return DisplayFixed(Series()->Selected()->GetCurrentSpeed_MMmin(), 1);
}

QString TTestWindowBase::getExitValue()
{
    return QStringLiteral("N/A");
}

void TTestWindowBase::SetTestingParameters(const TTestSettings& settings)
{
    // The incoming values are metric. SetMetricSetPoint shows them converted when the edits are
    // imperial; the break force is not among them.
    if (FISpeed)
        SetMetricSetPoint(FISpeed, settings.Speed);
    if (FIWay)
        SetMetricSetPoint(FIWay, settings.Pos);
    if (FIF0)
        SetMetricSetPoint(FIF0, settings.F0);
    if (FIFl)
        SetMetricSetPoint(FIFl, settings.Fmax);
}

void TTestWindowBase::SetProjectParameters(const TProjectSettings& settings)
{
    EPartNo->setText(settings.PartNo);
    EOrderNo->setText(settings.OrderNo);
    EMethod->setText(settings.Method);
    ETester->setText(settings.Tester);
    ECustomer->setText(settings.Customer);
    eNotes->setText(settings.Note);
    // The sizes go into the sample directly without checks; the table shows them afterwards.
    FTestSample->setLength(settings.L);
    FTestSample->setWidth(settings.W);
    FTestSample->setThickness(settings.T);
    FTestSample->setDiameter(settings.d);
    FillSampleList();
}

TProjectSettings TTestWindowBase::GetProjectParameters()
{
    TProjectSettings r;
    // Texts pass through ShortText; the sizes are the sample's current values.
    r.PartNo = TProjectSettings::ShortText(EPartNo->text());
    r.OrderNo = TProjectSettings::ShortText(EOrderNo->text());
    r.Method = TProjectSettings::ShortText(EMethod->text());
    r.Tester = TProjectSettings::ShortText(ETester->text());
    r.Customer = TProjectSettings::ShortText(ECustomer->text());
    r.Note = TProjectSettings::ShortText(eNotes->text());
    r.L = FTestSample->Length();
    r.W = FTestSample->Width();
    r.T = FTestSample->Thickness();
    r.d = FTestSample->Diameter();
    return r;
}

bool TTestWindowBase::SampleSizeFormat(int& precision, QString& unit)
{
    // Always succeeds; precision and unit come from the sample.
    precision = FTestSample->Precision();
    unit = FTestSample->Units();
    return true;
}

QString TTestWindowBase::GetProfileName()
{
    return FProfileName;
}

QString TTestWindowBase::GetParametersString()
{
    return ParametersSummary(SummaryItems());
}

QString TTestWindowBase::getStatsString(TLineSeriesEXT*, QString&)
{
    return QString();
}

// --- editors -------------------------------------------------------------------------------

void TTestWindowBase::Button1Click()
{
    if (!FMachine || !FIDelta)
        return;
    const double delta = FMachine->GetAutodelta();
    // A zero reading from the machine leaves FIDelta untouched unless the frame accepts zero.
    if (delta != 0 || FFrame.AcceptZeroAutodelta)
        FIDelta->setValue(delta);
}

void TTestWindowBase::editXClick()
{
    // Axis captions can be edited only while the machine is still.
    if (!RefusedWhileMoving(tr("Editing the axis captions")))
        TfrmUnitsSetter::editListbySender(CBBottom);
}

void TTestWindowBase::editYClick()
{
    if (!RefusedWhileMoving(tr("Editing the axis captions")))
        TfrmUnitsSetter::editListbySender(CBLeft);
}

void TTestWindowBase::ValueListEditor1DblClick()
{
    // The sample cannot be edited while the machine moves. A refusal is shown instead.
    if (RefusedWhileMoving(tr("Editing the sample")))
        return;
    {
        // The editor changes the sample itself. It is destroyed at the end of this block, before
        // the table is refilled from the sample.
        TfrmSampleEdit editor(FTestSample.get(), FContext.Messages, this);
        editor.exec();
    }
    FillSampleList();
}
