#pragma once

#include <QDialog>
#include <QStringList>
#include <functional>
#include <memory>

class Prompts;
namespace Ui {
class TFrmPortSelector;
}

// The port chooser "COM PORT:": the computer's serial ports (COMPORTS) and the baud-rate
// choices of port.cfg (eBaud), both editable. "Connect" closes with Accepted and Reconnect
// true; "Disconnect" closes with AbortResult; any other way out leaves Reconnect false.
//
// port.cfg lies in the program folder (or the folder handed in): one choice per line,
// "[" + baud rate + "]" + description. Without the file the two built-in choices are listed.
class TFrmPortSelector : public QDialog {
    Q_OBJECT
public:
    // The dialog's result for "Disconnect" (Accepted is "Connect", Rejected any other close).
    static constexpr int AbortResult = 3;
    // The choices listed when port.cfg is missing, and the one left when it cannot be read.
    static QStringList DefaultBaudChoices();

    // prompts: where a refused baud text is reported (none: a message box on this window).
    // configFolder: where port.cfg is looked for; empty: the program's folder.
    explicit TFrmPortSelector(QWidget* parent = nullptr, Prompts* prompts = nullptr,
                              const QString& configFolder = QString());
    ~TFrmPortSelector() override;

    QString DevName() const { return FDevName; }
    qint32 Baud() const { return FBaud; }
    bool Reconnect() const { return FReconnect; }

    // Lists the serial ports (again) and selects the first; "Refresh" runs it.
    void RefreshPorts();
    // Fills the baud choices from port.cfg, or the built-in ones.
    void LoadBaudChoices();
    // What "Connect" does: takes the choice, or reports a refused baud text and stays open.
    void Connect();
    void Disconnect();

    // The baud rate of a choice text: the text between the first "[" and the first "]"
    // (the whole text when it holds no "["), cleaned of everything but digits, "-" and the
    // decimal separator. Only a whole number from 1 to 2^31-1 is a baud rate: a fractional
    // rate, one too large, zero, a negative one or text without a number is refused (false,
    // with the reason in error).
    static bool ParseBaud(const QString& choice, qint32& baud, QString* error = nullptr);
    // The choices a port.cfg file gives: its non-blank lines as they stand. A missing or
    // blank file gives the built-in choices; one that cannot be read (or is implausibly
    // large for a list of baud rates) only "[1562500] USB VCP".
    static QStringList ReadPortConfig(const QString& path);

    // Where the port names come from (tests list their own).
    void setPortLister(std::function<QStringList()> lister);

    Ui::TFrmPortSelector* ui() const { return FUi.get(); }

private:
    std::unique_ptr<Ui::TFrmPortSelector> FUi;
    std::unique_ptr<Prompts> FOwnPrompts;
    Prompts* FPrompts;
    QString FConfigFolder;
    std::function<QStringList()> FPortLister;
    QString FDevName;
    qint32 FBaud = 0;
    bool FReconnect = false;
};
