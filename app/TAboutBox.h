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
    // choosing one calls choose with its name.
    void setLanguages(const QStringList& names, const QString& current,
                      std::function<void(const QString&)> choose);
    QMenu* LanguageMenu() const { return FLanguageMenu; }

    bool HardwareStatusRequested() const { return FHardwareStatus; }

    // Refreshes the fields from the machine link (runs on every showing).
    void FormShow();

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::unique_ptr<Ui::TAboutBox> FUi;
    const TZPM_Machine* FMachine;
    QMenu* FLanguageMenu;
    bool FHardwareStatus = false;
};
