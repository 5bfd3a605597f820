#pragma once

#include <QDialog>
#include <functional>
#include <memory>

class QCheckBox;
class QLineEdit;
class TSoftwareOptions;
class TZPM_Machine;
namespace Ui {
class TFrmOptions;
}

// The options dialog "Options": edits part of the program-wide options and a few settings of
// the machine link (return behaviour, jog speed, converter speed, unit system, machine time
// stamps). Created once at start-up, shown modally from the main window; what it changes
// lives in the options object and reaches options.json at shutdown.
//
// Showing it fills the controls (FormShow); OK applies them (Button1Click), Cancel nothing.
// Machine commands are queued only for settings the machine offers (box enabled) and the
// user changed; without a link, or while it is offline, there is nothing to send.
class TFrmOptions : public QDialog {
    Q_OBJECT
public:
    // Neither is owned; link may be null (no machine link at all).
    TFrmOptions(TSoftwareOptions* options, TZPM_Machine* link, QWidget* parent = nullptr);
    ~TFrmOptions() override;

    void setMachineLink(TZPM_Machine* link) { FLink = link; }

    // Fills the controls from the options and the link (runs each time the dialog is shown).
    void FormShow();
    // Applies the controls and closes the dialog with OK.
    void Button1Click();
    // The "..." of a folder edit: a folder dialog at the option's current value; a chosen
    // folder goes into the edit and the option at once.
    void eAtosaveFolderClickBtn(QLineEdit* edit);

    // Asks for a folder, starting at the given one; empty answer: cancelled. Defaults to the
    // system's folder dialog; tests answer it themselves.
    std::function<QString(const QString& start)> FolderChooser;

    // The documents folder that empty automatic-save and export folders start from.
    static QString DocumentsFolder();

    // The user-options check group's items 0 to 5 ("PROMPT" ... "SHOWLEGEND").
    QCheckBox* UserOption(int index) const;
    Ui::TFrmOptions* ui() const { return FUi.get(); }

protected:
    void showEvent(QShowEvent* event) override;
    // Made once and kept: a language switch retranslates it.
    void changeEvent(QEvent* event) override;

private:
    void updateSeparatorVisibility();

    std::unique_ptr<Ui::TFrmOptions> FUi;
    TSoftwareOptions* FOptions;
    TZPM_Machine* FLink;
    int FShownADSpeed = -1;  // what the boxes showed, to send only what the user changed
    int FShownUnits = -1;
};
