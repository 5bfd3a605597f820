/*
 * Shows the machine link's status bits as two columns of LEDs, green for status and red for
 * errors, plus a reset button. One pair of tables maps each LED member to its object name, caption
 * and bit; the constructor, retranslate and RefreshLeds all walk those tables, so adding a row
 * there is enough for a new LED. FormCreate chains a refresh into the link's OnUpdateStatus2 ahead
 * of any handler already installed. The chained call reaches the window only through FSelf, which
 * the destructor empties.
 */
#include "machine/TfrmDiagnose.h"

#include "machine/TZPM_Machine.h"
#include "platform/widgets/LedIndicator.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The member pointer lets one loop create, caption and refresh any LED field; bit is the index
// passed to the link's Led().
struct LedRow {
    LedIndicator* TfrmDiagnose::*led;
    const char* objectName;
    const char* caption;
    int bit;
};

// Listed per group from top to bottom.
constexpr LedRow StatusRows[] = {
    {&TfrmDiagnose::LED_FAST, "LED_FAST", QT_TRANSLATE_NOOP("TfrmDiagnose", "MANUAL MODE"), 0},
    {&TfrmDiagnose::LED_RUN, "LED_RUN", QT_TRANSLATE_NOOP("TfrmDiagnose", "RUN"), 1},
    {&TfrmDiagnose::LED_UP, "LED_UP", QT_TRANSLATE_NOOP("TfrmDiagnose", "UpDir"), 8},
    {&TfrmDiagnose::LED_REF, "LED_REF", QT_TRANSLATE_NOOP("TfrmDiagnose", "Ref. switch"), 4},
    {&TfrmDiagnose::LED_FORCE, "LED_FORCE", QT_TRANSLATE_NOOP("TfrmDiagnose", "Force reg."), 3},
};
constexpr LedRow ErrorRows[] = {
    {&TfrmDiagnose::LED_SW1, "LED_SW1", QT_TRANSLATE_NOOP("TfrmDiagnose", "Limit sw +"), 6},
    {&TfrmDiagnose::LED_SW2, "LED_SW2", QT_TRANSLATE_NOOP("TfrmDiagnose", "Limit sw -"), 5},
    {&TfrmDiagnose::LED_OVERLOAD, "LED_OVERLOAD", QT_TRANSLATE_NOOP("TfrmDiagnose", "Overload"), 7},
    {&TfrmDiagnose::LED_FE, "LED_FE", QT_TRANSLATE_NOOP("TfrmDiagnose", "Follow. Error"), 2},
    {&TfrmDiagnose::LED_ME, "LED_ME", QT_TRANSLATE_NOOP("TfrmDiagnose", "Motor Error"), 9},
    {&TfrmDiagnose::LED_OT, "LED_OT", QT_TRANSLATE_NOOP("TfrmDiagnose", "OT Warning"), 10},
};

}  // namespace

TfrmDiagnose::TfrmDiagnose(TZPM_Machine* machine, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint),
      FMachine(machine),
      FSelf(std::make_shared<TfrmDiagnose*>(this))
{
    setObjectName(QStringLiteral("frmDiagnose"));
    auto* layout = new QVBoxLayout(this);
    auto* groups = new QHBoxLayout;
    layout->addLayout(groups);
    const auto addGroup = [&](const QString& title, const char* objectName, const auto& rows,
                              LedIndicator::LitColor color) {
        auto* box = new QGroupBox(title, this);
        box->setObjectName(QLatin1String(objectName));
        auto* column = new QVBoxLayout(box);
        for (const LedRow& row : rows) {
            auto* led = new LedIndicator(tr(row.caption), color, box);
            led->setObjectName(QLatin1String(row.objectName));
            column->addWidget(led);
            // Stores the new widget in the member named by the row; RefreshLeds, which FormCreate
            // calls at the end of construction, uses each member without a check.
            this->*row.led = led;
        }
        column->addStretch();
        groups->addWidget(box);
    };
    addGroup(QString(), "GroupStatus", StatusRows, LedIndicator::LitColor::Green);
    addGroup(QString(), "GroupErrors", ErrorRows, LedIndicator::LitColor::Red);

    AdvGlowButton1 = new QPushButton(this);
    AdvGlowButton1->setObjectName(QStringLiteral("AdvGlowButton1"));
    AdvGlowButton1->setAutoDefault(false);
    layout->addWidget(AdvGlowButton1);
    connect(AdvGlowButton1, &QPushButton::clicked, this, &TfrmDiagnose::AdvGlowButton1Click);
    // The dialog keeps the size of its layout's hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Needs AdvGlowButton1 to exist already, because retranslate sets its text without a check.
    retranslate();
    FormCreate();
}

void TfrmDiagnose::retranslate()
{
    setWindowTitle(tr("Machine status"));
    if (auto* box = findChild<QGroupBox*>(QStringLiteral("GroupStatus")))
        box->setTitle(tr("Status signals"));
    if (auto* box = findChild<QGroupBox*>(QStringLiteral("GroupErrors")))
        box->setTitle(tr("Error signals"));
    AdvGlowButton1->setText(tr("Reset machine"));
    // Takes the table as a generic parameter because the two arrays differ in length (5 and 6
    // rows).
    const auto captions = [this](const auto& rows) {
        for (const LedRow& row : rows)
            if (LedIndicator* led = this->*row.led)
                led->setCaption(tr(row.caption));
    };
    captions(StatusRows);
    captions(ErrorRows);
}

void TfrmDiagnose::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

TfrmDiagnose::~TfrmDiagnose()
{
    // The refresh left in the link finds the window gone and only passes on.
    *FSelf = nullptr;
}

void TfrmDiagnose::FormCreate()
{
    if (!FMachine)
        return;
    const std::weak_ptr<TfrmDiagnose*> self = FSelf;
    // Copied before the assignment below, so the new handler can still call the one it replaces.
    TZPM_Machine::Event previous = FMachine->OnUpdateStatus2;
    FMachine->OnUpdateStatus2 = [self, previous](TZPM_Machine* link) {
        // Refreshes only while the shared slot is alive and not yet set to null by the destructor.
        if (const auto window = self.lock(); window && *window)
            (*window)->RefreshLeds();
        // The earlier handler runs after the LEDs are refreshed.
        if (previous)
            previous(link);
    };
    // Show the machine as it stands now, not dark until the next change of the status word.
    RefreshLeds();
}

void TfrmDiagnose::RefreshLeds()
{
    if (!FMachine)
        return;
    // Each LED is lit exactly when its bit is set, read fresh from the link on every call.
    for (const LedRow& row : StatusRows)
        (this->*row.led)->setLit(FMachine->Led(row.bit));
    for (const LedRow& row : ErrorRows)
        (this->*row.led)->setLit(FMachine->Led(row.bit));
}

void TfrmDiagnose::AdvGlowButton1Click()
{
    if (FMachine)
        FMachine->SendCommand("RESET0$", 0);
}
