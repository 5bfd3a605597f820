#pragma once

#include <QDialog>
#include <QString>

#include <functional>
#include <memory>

class TSoftwareOptions;

namespace Ui {
class TXlsxTemplates;
}

// "Excel report": chooses the template and the output file of a spreadsheet report, whether
// to open the output afterwards and the picture scale. OK stores the four options (kept even
// when the report is not run afterwards); with no ticked curve OK reads "No data found" and
// stays disabled.
class TXlsxTemplates : public QDialog {
    Q_OBJECT
public:
    // options: not owned, must outlive the dialog.
    explicit TXlsxTemplates(TSoftwareOptions& options, QWidget* parent = nullptr);
    ~TXlsxTemplates() override;

    Ui::TXlsxTemplates* ui() const { return FUi.get(); }

    // The file choosers: title, start path, filter (Qt form); empty when cancelled.
    std::function<QString(const QString& title, const QString& start, const QString& filter)> ChooseOpenFile;
    std::function<QString(const QString& title, const QString& start, const QString& filter)> ChooseSaveFile;
    // The user's documents folder, for the proposed output file.
    std::function<QString()> DocumentsFolder;

    // Fills the controls for the given number of ticked curves.
    void FormCreate(int tickedCurves);
    void eTemplateClickBtn();
    void eOutputClickBtn();
    void bOkClick();

    QString TemplatePath() const;
    QString OutputPath() const;

private:
    TSoftwareOptions& FOptions;
    std::unique_ptr<Ui::TXlsxTemplates> FUi;
};
