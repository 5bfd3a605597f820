#include "testtypes/common/TTestWindowBase.h"

#include "platform/DisplayNumbers.h"

#include "app/FormUnits.h"
#include "app/TSoftwareOptions.h"
#include "testtypes/dialogs/TfrmSampleEdit.h"
#include "testtypes/dialogs/ValueListTable.h"
#include "machine/TZPM_Machine.h"
#include "model/TInfoCenter.h"
#include "model/TLineSeriesEXT.h"
#include "model/TSample.h"
#include "model/TSeriesManagerExt.h"
#include "model/TZMachine.h"
#include "model/TZTestingSettings.h"
#include "model/TextUtils.h"
#include "model/UnitCaptions.h"
#include "platform/IniFile.h"
#include "platform/widgets/NumberEdit.h"
#include "platform/Prompts.h"
#include "testtypes/dialogs/TfrmUnitsSetter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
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

namespace {

NumberEdit* addNumberEdit(QGridLayout* grid, int row, int column, const QString& name,
                          const QString& caption, int decimals)
{
    auto* label = new QLabel(caption);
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

QLineEdit* addTextEdit(QGridLayout* grid, int row, const QString& name, const QString& caption,
                       const QString& text)
{
    auto* label = new QLabel(caption);
    auto* edit = new QLineEdit(text);
    edit->setObjectName(name);
    label->setBuddy(edit);
    grid->addWidget(label, row, 0);
    grid->addWidget(edit, row, 1);
    return edit;
}

} // namespace

TTestWindowBase::TTestWindowBase(const TestWindowContext& context, QWidget* parent,
                                 const TestWindowFrame& frame)
    : QWidget(parent, Qt::Tool), FTestSample(std::make_unique<TSample>(3, 4)), FContext(context),
      FFrame(frame)
{
    // Shown in the user's language; the settings file keeps the untranslated name.
    setWindowTitle(QCoreApplication::translate("TestTypes", FContext.Row.Caption.toUtf8().constData()));
    buildFrame();
}

TTestWindowBase::~TTestWindowBase()
{
    // A window destroyed without CloseTest must not stay the target of the link's events.
    detachMachine();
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
    AdvOfficePager1->addTab(AdvOfficePager11, tr("Settings"));
    if (FFrame.SampleList)
        AdvOfficePager1->addTab(AdvOfficePager12, tr("Sample description"));
    FSettingsLayout = new QVBoxLayout(AdvOfficePager11);

    // Machine
    GroupBox1 = new QGroupBox(tr("Machine"));
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* machine = new QGridLayout(GroupBox1);
    FIFl = addNumberEdit(machine, 2, 0, QStringLiteral("FIFl"), tr("Maximal Load [N]"), 4);
    if (FFrame.MachineEdits) {
        FISpeed = addNumberEdit(machine, 0, 0, QStringLiteral("FISpeed"), tr("Speed [mm/min]"), 4);
        FIWay = addNumberEdit(machine, 0, 1, QStringLiteral("FIWay"), tr("Displacement [mm]"), 4);
        FIF0 = addNumberEdit(machine, 2, 1, QStringLiteral("FIF0"), tr("Preload [N]"), 4);
        FIDelta = addNumberEdit(machine, 4, 0, QStringLiteral("FIDelta"), tr("Breaking Force [N]"), 4);
        Button1 = new QPushButton(tr("Read Breaking Force"));
        Button1->setObjectName(QStringLiteral("Button1"));
        machine->addWidget(Button1, 5, 1);
        connect(Button1, &QPushButton::clicked, this, &TTestWindowBase::Button1Click);
    }
    BSend = new QPushButton(tr("Update"));
    BSend->setObjectName(QStringLiteral("BSend"));
    machine->addWidget(BSend, 6, 0, 1, 2);
    FSettingsLayout->addWidget(GroupBox1);

    // Chart
    AdvGroupBox2 = new QGroupBox(tr("Chart"));
    AdvGroupBox2->setObjectName(QStringLiteral("AdvGroupBox2"));
    auto* chart = new QGridLayout(AdvGroupBox2);
    CBLeft = new QComboBox;
    CBLeft->setObjectName(QStringLiteral("CBLeft"));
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
    chart->addWidget(new QLabel(tr("Y-axis:")), 0, 0);
    chart->addWidget(CBLeft, 0, 1);
    chart->addWidget(editY, 0, 2);
    chart->addWidget(new QLabel(tr("X-axis:")), 1, 0);
    chart->addWidget(CBBottom, 1, 1);
    chart->addWidget(editX, 1, 2);
    chart->setColumnStretch(1, 1);
    FSettingsLayout->addWidget(AdvGroupBox2);

    // Project
    GroupBox2 = new QGroupBox(tr("Project"));
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    auto* project = new QGridLayout(GroupBox2);
    EPartNo = addTextEdit(project, 0, QStringLiteral("EPartNo"), tr("Part Number:"), QStringLiteral("Part No"));
    EOrderNo = addTextEdit(project, 1, QStringLiteral("EOrderNo"), tr("Order No:"), QStringLiteral("Order Nr"));
    EMethod = addTextEdit(project, 2, QStringLiteral("EMethod"), tr("Method:"), QStringLiteral("Method"));
    ETester = addTextEdit(project, 3, QStringLiteral("ETester"), tr("Tester:"), QStringLiteral("Owner"));
    ECustomer = addTextEdit(project, 4, QStringLiteral("ECustomer"), tr("Customer:"), QStringLiteral("Remark"));
    eNotes = addTextEdit(project, 5, QStringLiteral("eNotes"), tr("Notes:"), QStringLiteral("---"));
    FSettingsLayout->addWidget(GroupBox2);

    connect(BSend, &QPushButton::clicked, this, &TTestWindowBase::BSendClick);
    connect(editX, &QPushButton::clicked, this, &TTestWindowBase::editXClick);
    connect(editY, &QPushButton::clicked, this, &TTestWindowBase::editYClick);
    CBLeft->installEventFilter(this);
    CBBottom->installEventFilter(this);
    if (!FFrame.SampleList)
        return;

    // Sample description
    auto* samplePage = new QVBoxLayout(AdvOfficePager12);
    auto* dimensions = new QGroupBox(tr("Dimensions"));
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

    connect(ValueListEditor1, &QTableWidget::cellDoubleClicked, this,
            [this](int, int) { ValueListEditor1DblClick(); });
    Image2->installEventFilter(this);
}

bool TTestWindowBase::eventFilter(QObject* watched, QEvent* event)
{
    if (Image2 && watched == Image2 && event->type() == QEvent::MouseButtonDblClick) {
        ValueListEditor1DblClick();
        return true;
    }
    if ((watched == CBLeft || watched == CBBottom) && event->type() == QEvent::KeyPress) {
        const int code = static_cast<QKeyEvent*>(event)->key();
        if (code == Qt::Key_Return || code == Qt::Key_Enter) {
            int key = 13;
            TfrmUnitsSetter::editList(watched, key);
            return key == 0;  // Enter is consumed, never passed to the list
        }
    }
    return QWidget::eventFilter(watched, event);
}

// --- machine link --------------------------------------------------------------------------

void TTestWindowBase::setZPMmachine(TZPM_Machine* machine)
{
    if (FMachine && FMachine != machine)
        detachMachine();
    FMachine = machine;
    if (!FMachine)
        return;
    FMachine->OnTestDataReady = [this](TZPM_Machine* m) { TestDataReady(m); };
    FMachine->OnEOT_Unit = [this](TZPM_Machine* m) { AtEndOfTest(m); };
    FMachine->OnChangeUnits = [this](TZPM_Machine* m) { ChangeUnits(m); };
    // Both routing flags are this window's, whatever the previous window left: exactly one
    // end-of-test path saves the curves.
    FMachine->setEOT_UnitFlag(EOTUnitFlagValue());
    FMachine->setEOT_MainFlag(EOTMainFlagValue());
    MachineAttached();
}

void TTestWindowBase::detachMachine()
{
    if (!FMachine)
        return;
    FMachine->OnTestDataReady = nullptr;
    FMachine->OnEOT_Unit = nullptr;
    FMachine->OnChangeUnits = nullptr;
    FMachine = nullptr;
}

void TTestWindowBase::CloseTest()
{
    detachMachine();
    FUnLock = false;
    hide();
}

void TTestWindowBase::TestDataReady(TZPM_Machine*)
{
    DrawSeries();
}

void TTestWindowBase::DrawSeries()
{
    if (!FUnLock || !FMachine)
        return;
    const double force = FMachine->TestForce();
    const double position = FMachine->TestPosition();
    const double ext = PointExtValue();
    FCurrentTime = FMachine->Timer();
    if (Series() && Series()->SeriesCount() > 0)
        Series()->LastExtSeries()->Add_FPT(force, position, FCurrentTime, 0, ext);
}

void TTestWindowBase::AtEndOfTest(TZPM_Machine*)
{
    if (FMachine)
        FMachine->TimerStop();
    FUnLock = false;
}

void TTestWindowBase::UpdateTestSeq()
{
    // With the window's own end-of-test handler not routed, the end of a test is seen here:
    // the time base stops and the gate closes within one tick of the machine's end.
    if (FUnLock && FMachine && !EOTUnitFlagValue() && FMachine->IsTestFinished())
        AtEndOfTest(FMachine);
}

void TTestWindowBase::ChangeUnits(TZPM_Machine*)
{
    ConvertFormUnits(this);
    // The set-points are limits the machine obeys in its own units: their values switch with
    // their captions.
    setSetPointUnits(UnitsEnglish());
    if (FMachine)
        FTestSample->setEnglishUnits(FMachine->EnglishUnits());
    FillSampleList();
}

bool TTestWindowBase::UnitsEnglish() const
{
    // Before the link is handed over the program-wide captions tell what it reported.
    if (FMachine)
        return FMachine->EnglishUnits();
    return UnitCaptions().ForceUnit == QLatin1String("lbs");
}

namespace {

// A converted set-point: 15 significant digits (the conversion's own noise dropped), written
// without exponent so the tolerant reading takes it back whole.
QString setPointText(double value)
{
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
    if (english == FSetPointsEnglish)
        return;  // converted once per switch, never twice
    for (NumberEdit* edit : findChildren<NumberEdit*>()) {
        const double factor = setPointFactor(edit);
        if (factor == 0.0)
            continue;
        const double value = TextToFloat(edit->text());
        // Full precision: a limit is not rounded to the new unit's decimals on the way.
        edit->setText(setPointText(english ? value * factor : value / factor));
    }
    FSetPointsEnglish = english;
}

QString TTestWindowBase::SetPointTextForFile(const NumberEdit* edit) const
{
    const double factor = setPointFactor(edit);
    if (!FSetPointsEnglish || factor == 0.0)
        return edit->text();
    return setPointText(TextToFloat(edit->text()) / factor);
}

// --- test ------------------------------------------------------------------------------------

bool TTestWindowBase::CheckSample() const
{
    return FTestSample->Area() > 0;
}

bool TTestWindowBase::StartSequence()
{
    // Only an idle machine starts: a second Start while running would split the test into a
    // new curve, and an offline one would leave an empty curve behind.
    if (!FMachine || FMachine->MachineStatus() != TZPM_Machine::StatusIdle || !CheckSample())
        return false;
    SendParameters();
    CreateSeries();
    FUnLock = true;
    FMachine->SetConstantForceMode(false);
    FMachine->setIsTestFinished(false);
    FMachine->start();
    return true;
}

void TTestWindowBase::StartTest()
{
    StartSequence();
}

void TTestWindowBase::StopTest()
{
    if (FMachine)
        FMachine->stop();
}

void TTestWindowBase::PrintReport() {}

void TTestWindowBase::SendParameters()
{
    if (!FMachine || !FFrame.MachineEdits)
        return;
    FMachine->SetConstantForceMode(false);
    FMachine->SendSpeed(TextToFloat(FISpeed->text()));
    FMachine->SendWay(TextToFloat(FIWay->text()));
    FMachine->SendForce(TextToFloat(FIFl->text()));
    FMachine->SendPreforce(TextToFloat(FIF0->text()));
    FMachine->SendDelta(TextToFloat(FIDelta->text()));
}

void TTestWindowBase::CreateSeries()
{
    FCurrentTime = 0;
    if (!Series())
        return;
    Series()->CreateSeries(QString(), 0);
    TLineSeriesEXT* curve = Series()->LastExtSeries();
    if (!curve)
        return;
    // The curve converts imperial readings itself; the window passes them on as they come.
    curve->setEnglishUnits(FMachine && FMachine->EnglishUnits());
    TZTestingSettings* settings = curve->InfoCenter()->TestingSettings();
    settings->setNotes(eNotes->text());
    if (FMachine)
        FMachine->TimerStart();
    curve->setSeriesName(EPartNo->text() + QLatin1Char('(') + QString::number(Series()->SeriesCount())
                         + QLatin1Char(')'));
    if (FFrame.MachineEdits) {
        settings->setSpeed(TextToFloat(FISpeed->text()));
        settings->setPosLimit(TextToFloat(FIWay->text()));
        settings->setPreLoad(TextToFloat(FIF0->text()));
        settings->setDelta(TextToFloat(FIDelta->text()));
    }
    settings->setStartTime(QDateTime::currentDateTime());
    settings->setFlimit(TextToFloat(FIFl->text()));
    settings->setMethod(EMethod->text());
    settings->setCycles(1);
    settings->setPartNo(EPartNo->text());
    settings->setTester(ETester->text());
    settings->setCustomer(ECustomer->text());
    settings->setOrderNo(EOrderNo->text());
    curve->InfoCenter()->Machine()->setFirmware(FMachine ? FMachine->Firmware() : QString());
    if (TSample* sample = curve->InfoCenter()->Sample())
        FTestSample->copyTo(sample);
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
    const QString lang = FContext.Lang ? FContext.Lang() : QString();
    return lang.isEmpty() ? QStringLiteral("EN") : lang;
}

QString TTestWindowBase::DefaultSettingsFile() const
{
    QString folder = FSettingsFolder;
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QLatin1Char('\\')))
        folder += QLatin1Char('/');
    return folder + FContext.Row.SettingsName + Lang() + QStringLiteral(".ini");
}

QList<SettingsKey> TTestWindowBase::SettingsKeys() const
{
    const QString t = QStringLiteral("TEST");
    const QString p = QStringLiteral("PROJECT");
    QList<SettingsKey> keys;
    if (FFrame.MachineEdits)
        keys << SettingsKey{FISpeed, t, QStringLiteral("SPEED"), QStringLiteral("100"), true, true};
    keys << SettingsKey{FIFl, t, QStringLiteral("FORCE"), QStringLiteral("100"), true, true};
    if (FFrame.MachineEdits)
        keys << SettingsKey{FIF0, t, QStringLiteral("F0"), QStringLiteral("0"), true, true}
             << SettingsKey{FIWay, t, QStringLiteral("WAY"), QStringLiteral("15"), true, true}
             << SettingsKey{FIDelta, t, QStringLiteral("DELTA"), QStringLiteral("10"), true, true};
    keys << SettingsKey{EPartNo, p, QStringLiteral("PART"), QString()}
         << SettingsKey{EOrderNo, p, QStringLiteral("ORDER"), QString()}
         << SettingsKey{EMethod, p, QStringLiteral("Method"), DefaultMethod()}
         << SettingsKey{ETester, p, QStringLiteral("TESTER"), QString()}
         << SettingsKey{ECustomer, p, QStringLiteral("CUSTOMER"), QString()};
    return keys;
}

QString TTestWindowBase::GetTestType()
{
    return FContext.Row.Name;
}

QString TTestWindowBase::ByLanguage(const QString& lang, const QString& english, const QString& french,
                                    const QString& german)
{
    if (lang == QLatin1String("FRA"))
        return french;
    if (lang == QLatin1String("DEU"))
        return german;
    // English, and any language without lists of its own.
    return english;
}

QString TTestWindowBase::DefaultLeftList(const QString& lang) const
{
    return ByLanguage(lang, QStringLiteral("Load [N]; Stress [N/mm2]"),
                      QStringLiteral("Charge [N]; Contrainte [N/mm2]"),
                      QStringLiteral("Kraft [N]; Spannung [N/mm2]"));
}

QString TTestWindowBase::DefaultBottomList(const QString& lang) const
{
    return ByLanguage(lang, QStringLiteral("Way [mm];Way [mm*];Way [%];Time[sec]"),
                      QStringLiteral("Déplacement [mm];Déplacement [mm*];Déformation [%];Temps[sec]"),
                      QStringLiteral("Weg [mm];Weg [mm*];Weg [%];Zeit [sec]"));
}

void TTestWindowBase::LoadSettings(const QString& fileName)
{
    const IniFile ini(fileName.isEmpty() ? DefaultSettingsFile() : fileName);
    const QString test = QStringLiteral("TEST");
    FProfileName = ini.ReadString(test, QStringLiteral("PROFILE"), QStringLiteral("Default"));
    const QList<SettingsKey> keys = SettingsKeys();
    const auto read = [&](bool testSection) {
        for (const SettingsKey& k : keys)
            if ((k.Section == test) == testSection)
                k.Edit->setText(ini.ReadString(k.Section, k.Key, k.Default));
    };
    read(true);
    FSetPointsEnglish = false;  // the file holds metric set-points
    LoadOwnSettings(ini);

    // Sizes are stored in mm and mm² whatever units the sample shows.
    const QString s = QStringLiteral("SAMPLE");
    TSample& sample = *FTestSample;
    const bool english = sample.EnglishUnits();
    sample.setEnglishUnits(false);
    sample.setMaterial(ini.ReadString(s, QStringLiteral("EMATERIAL"), QString()));
    // A code no profile defines (a damaged or foreign file) reads as an entered area, so the
    // stored area "S" is kept.
    const int shape = ini.ReadInteger(s, QStringLiteral("SHAPE"), TSample::kRectangular);
    sample.setSampleType(TSample::IsKnownSampleType(shape) ? shape : int(TSample::kCustomArea));
    sample.setpMetric(ini.ReadInteger(s, QStringLiteral("DIGITS_M"), 2));
    sample.setpImperial(ini.ReadInteger(s, QStringLiteral("DIGITS_I"), 4));
    sample.setArea(TextToFloat(ini.ReadString(s, QStringLiteral("S"), QStringLiteral("100"))));
    sample.setLength(TextToFloat(ini.ReadString(s, QStringLiteral("L"), QStringLiteral("100"))));
    sample.setWidth(TextToFloat(ini.ReadString(s, QStringLiteral("W"), QStringLiteral("50"))));
    sample.setThickness(TextToFloat(ini.ReadString(s, QStringLiteral("B"), QStringLiteral("3"))));
    sample.setDiameter(TextToFloat(ini.ReadString(s, QStringLiteral("D"), QStringLiteral("3"))));
    sample.setEnglishUnits(english);

    read(false);

    const QString c = QStringLiteral("COORDS");
    const QString lang = Lang();
    ListToCombo(CBLeft, ini.ReadString(c, QStringLiteral("LEFTLIST"), DefaultLeftList(lang)));
    ListToCombo(CBBottom, ini.ReadString(c, QStringLiteral("BOTTOMLIST"), DefaultBottomList(lang)));
    // A stored index beyond the list (a shortened list) falls back to the first item, so an
    // axis always has a caption.
    const auto select = [](QComboBox* combo, int index) {
        combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : 0);
    };
    select(CBLeft, ini.ReadInteger(c, QStringLiteral("LEFT"), 0));
    select(CBBottom, ini.ReadInteger(c, QStringLiteral("BOTTOM"), 0));
    // Captions and set-points follow the units the machine works in, whatever units the file
    // was saved under: a file written in an imperial session gives metric captions once the
    // machine reports metric again.
    const bool machineEnglish = UnitsEnglish();
    if (machineEnglish) {
        ConvertFormUnits(this);
    } else {
        ConvertComboUnits(CBLeft);
        ConvertComboUnits(CBBottom);
    }
    setSetPointUnits(machineEnglish);
    FillSampleList();
}

void TTestWindowBase::SaveSettings(const QString& fileName)
{
    IniFile ini(fileName.isEmpty() ? DefaultSettingsFile() : fileName);
    if (!fileName.isEmpty() && NamedSaveSetsProfile())
        FProfileName = RemoveFileExt(QFileInfo(fileName).fileName());
    TSample& sample = *FTestSample;
    const bool english = sample.EnglishUnits();
    sample.setEnglishUnits(false);

    const QString test = QStringLiteral("TEST");
    ini.WriteString(test, QStringLiteral("PROFILE"), FProfileName);
    // Set-points are stored metric, as the sample is, so the file means the same under
    // either unit system.
    const QList<SettingsKey> keys = SettingsKeys();
    const auto write = [&](bool testSection) {
        for (const SettingsKey& k : keys) {
            if (!k.Written || (k.Section == test) != testSection)
                continue;
            auto* number = qobject_cast<NumberEdit*>(k.Edit);
            ini.WriteString(k.Section, k.Key,
                            k.SetPoint && number ? SetPointTextForFile(number) : k.Edit->text());
        }
    };
    write(true);
    SaveOwnSettings(ini);

    const QString s = QStringLiteral("SAMPLE");
    ini.WriteString(s, QStringLiteral("EMATERIAL"), sample.Material());
    ini.WriteInteger(s, QStringLiteral("SHAPE"), sample.SampleType());
    ini.WriteString(s, QStringLiteral("S"), DisplayShortest(sample.Area()));
    ini.WriteString(s, QStringLiteral("L"), DisplayShortest(sample.Length()));
    ini.WriteString(s, QStringLiteral("W"), DisplayShortest(sample.Width()));
    ini.WriteString(s, QStringLiteral("B"), DisplayShortest(sample.Thickness()));
    ini.WriteString(s, QStringLiteral("D"), DisplayShortest(sample.Diameter()));

    write(false);

    const QString c = QStringLiteral("COORDS");
    ini.WriteString(c, QStringLiteral("LEFTLIST"), ComboToList(CBLeft));
    ini.WriteString(c, QStringLiteral("BOTTOMLIST"), ComboToList(CBBottom));
    ini.WriteInteger(c, QStringLiteral("LEFT"), CBLeft->currentIndex());
    ini.WriteInteger(c, QStringLiteral("BOTTOM"), CBBottom->currentIndex());

    if (!ini.UpdateFile()) {
        const QString text = tr("The settings file %1 could not be written: %2")
                                 .arg(ini.FileName(), ini.LastError());
        if (FContext.Messages)
            FContext.Messages->inform(tr("Error"), text, PromptIcon::Error);
        else
            qWarning().noquote() << text;
    }
    sample.setEnglishUnits(FMachine ? FMachine->EnglishUnits() : english);
}

void TTestWindowBase::Reload()
{
    LoadSettings(QString());
}

void TTestWindowBase::SetChartLists(const QStringList& bottom)
{
    CBLeft->clear();
    CBLeft->addItems({QStringLiteral("Load [N]"), QStringLiteral("Load [kg]"), QStringLiteral("Load [g]"),
                      QStringLiteral("Stress  [N/mm2]"), QStringLiteral("Stress  [Bar]"),
                      QStringLiteral("Stress  [Kgf/cm2]")});
    CBBottom->clear();
    CBBottom->addItems(bottom);
}

void TTestWindowBase::AddInvertBoxes(QCheckBox*& invertY, QCheckBox*& invertX)
{
    invertY = new QCheckBox(tr("invert"));
    invertY->setObjectName(QStringLiteral("CBInvY"));
    invertX = new QCheckBox(tr("invert"));
    invertX->setObjectName(QStringLiteral("CBInvX"));
    invertY->setChecked(true);
    invertX->setChecked(true);
    if (auto* chart = qobject_cast<QGridLayout*>(AdvGroupBox2->layout())) {
        chart->addWidget(invertY, 0, 3);
        chart->addWidget(invertX, 1, 3);
    }
}

void TTestWindowBase::ShowRowReport()
{
    if (Series() && Series()->SeriesCount() > 0 && FContext.ShowReport)
        FContext.ShowReport(FContext.Row.ReportStyle);
}

void TTestWindowBase::FillSampleList()
{
    if (!ValueListEditor1)
        return;
    TfrmSampleEdit::FillList(ValueListEditor1, FTestSample.get(), Image2);
}

// --- refresh and texts ---------------------------------------------------------------------

void TTestWindowBase::RedrawChart()
{
    GroupBox1->setEnabled(!(FContext.Options && FContext.Options->LockTestingSettins()));
    if (!Series())
        return;
    const QString left = CBLeft->currentText();
    const QString bottom = CBBottom->currentText();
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
    if (FFrame.MachineEdits) {
        FISpeed->setValue(settings.Speed);
        FIWay->setValue(settings.Pos);
        FIF0->setValue(settings.F0);
    }
    FIFl->setValue(settings.Fmax);
}

void TTestWindowBase::SetProjectParameters(const TProjectSettings& settings)
{
    EPartNo->setText(settings.PartNo);
    EOrderNo->setText(settings.OrderNo);
    EMethod->setText(settings.Method);
    ETester->setText(settings.Tester);
    ECustomer->setText(settings.Customer);
    eNotes->setText(settings.Note);
    FTestSample->setLength(settings.L);
    FTestSample->setWidth(settings.W);
    FTestSample->setThickness(settings.T);
    FTestSample->setDiameter(settings.d);
    FillSampleList();
}

TProjectSettings TTestWindowBase::GetProjectParameters()
{
    TProjectSettings r;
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
    const TUnitCaptions& u = UnitCaptions();
    const QString sep = QStringLiteral(";");
    if (!FFrame.MachineEdits)
        return windowTitle() + sep + QStringLiteral("Fmax: ") + FIFl->text() + QLatin1Char(' ') + u.ForceUnit + sep;
    return windowTitle() + sep + QStringLiteral("Fmax: ") + FIFl->text() + QLatin1Char(' ') + u.ForceUnit + sep
           + QStringLiteral("Xmax: ") + FIWay->text() + QLatin1Char(' ') + u.LengthUnit + sep
           + QStringLiteral("V: ") + FISpeed->text() + QStringLiteral("  ") + u.SpeedUnit + sep
           + QStringLiteral("Fo: ") + FIF0->text() + QLatin1Char(' ') + u.ForceUnit + sep;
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
    if (delta != 0)
        FIDelta->setValue(delta);
}

void TTestWindowBase::editXClick()
{
    TfrmUnitsSetter::editListbySender(CBBottom);
}

void TTestWindowBase::editYClick()
{
    TfrmUnitsSetter::editListbySender(CBLeft);
}

void TTestWindowBase::ValueListEditor1DblClick()
{
    {
        TfrmSampleEdit editor(FTestSample.get(), FContext.Messages, this);
        editor.exec();
    }
    FillSampleList();
}
