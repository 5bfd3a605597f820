#pragma once

#include <QDialog>
#include <memory>

class LedIndicator;
class QPushButton;
class TZPM_Machine;

// "Machine status": the machine's eleven status bits as LEDs ("Status signals" lit green,
// "Error signals" lit red) and "Reset machine", which queues "RESET0$".
//
// The window takes the link's OnUpdateStatus2 on creation and refreshes its LEDs whenever it
// fires. A handler assigned before stays called after the refresh; once the window is gone
// the link keeps calling only that one. The link must outlive the window, or be taken away
// with setMachine(nullptr) first.
class TfrmDiagnose : public QDialog {
    Q_OBJECT
public:
    explicit TfrmDiagnose(TZPM_Machine* machine, QWidget* parent = nullptr);
    ~TfrmDiagnose() override;

    void setMachine(TZPM_Machine* machine) { FMachine = machine; }

    // Every LED lit exactly when its status bit is set.
    void RefreshLeds();
    // "Reset machine".
    void AdvGlowButton1Click();

    LedIndicator* LED_FAST = nullptr;
    LedIndicator* LED_RUN = nullptr;
    LedIndicator* LED_UP = nullptr;
    LedIndicator* LED_REF = nullptr;
    LedIndicator* LED_FORCE = nullptr;
    LedIndicator* LED_SW1 = nullptr;
    LedIndicator* LED_SW2 = nullptr;
    LedIndicator* LED_OVERLOAD = nullptr;
    LedIndicator* LED_FE = nullptr;
    LedIndicator* LED_ME = nullptr;
    LedIndicator* LED_OT = nullptr;
    QPushButton* AdvGlowButton1 = nullptr;

protected:
    // Kept open across a language switch: its texts follow it.
    void changeEvent(QEvent* event) override;

private:
    void FormCreate();
    void retranslate();

    TZPM_Machine* FMachine;
    // The refresh installed in the link holds this weakly, so it never calls a freed window.
    std::shared_ptr<TfrmDiagnose*> FSelf;
};
