#pragma once

#include <QDialog>
#include <QStringList>
#include <functional>
#include <memory>

class QMenu;
class TZPM_Machine;
namespace Ui {
class TAboutBox;
}

// "About": product, version, the machine's firmware, load cell and unit system, and a
// "Language" menu. "Hardware status" closes the box with OK and asks the caller for the
// diagnose window (HardwareStatusRequested).
class TAboutBox : public QDialog {
    Q_OBJECT
public:
    // machine: the machine link (not owned; none shows empty machine fields).
    explicit TAboutBox(const TZPM_Machine* machine, QWidget* parent = nullptr);
    ~TAboutBox() override;

    // Fills the menu "Language": one checkable entry per language, the current one ticked;
    // choosing one calls choose with its code. An entry shows label(code), or the code itself
    // without label.
    void setLanguages(const QStringList& codes, const QString& current,
                      std::function<void(const QString&)> choose,
                      const std::function<QString(const QString&)>& label = {});
    QMenu* LanguageMenu() const { return FLanguageMenu; }

    bool HardwareStatusRequested() const { return FHardwareStatus; }

    // Refreshes the fields from the machine link (runs on every showing).
    void FormShow();

protected:
    void showEvent(QShowEvent* event) override;
    // A language switch from its own menu: the box reads in the new language at once.
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    std::unique_ptr<Ui::TAboutBox> FUi;
    const TZPM_Machine* FMachine;
    QMenu* FLanguageMenu;
    bool FHardwareStatus = false;
};
