#pragma once

#include <QDialog>

#include <memory>

class QLineEdit;
class QPushButton;
namespace Ui {
class TfrmPeelReport1;
}

// The small dialog that asks for a peel or tear report's title. Made for each report, so it
// always starts with "Report #"; the title is taken only with OK.
class TfrmPeelReport1 : public QDialog {
    Q_OBJECT
public:
    // Centred on the owner's window.
    explicit TfrmPeelReport1(QWidget* owner = nullptr);
    ~TfrmPeelReport1() override;

    // Takes the edit's text as the title and closes with OK.
    void Button1Click();
    // The title typed, empty unless OK was pressed.
    QString ReportTitle() const { return FReportTitle; }

    QLineEdit* AdvEdit1 = nullptr;
    QPushButton* Button1 = nullptr;

private:
    std::unique_ptr<Ui::TfrmPeelReport1> FUi;
    QString FReportTitle;
};
