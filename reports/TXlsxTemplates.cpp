/*
 * Dialog that edits the four spreadsheet-report options. FormCreate loads the stored options into
 * the controls, or disables OK when no curve is ticked. The browse buttons replace the path fields
 * through the replaceable chooser functions, and bOkClick writes all controls back to the options
 * before accepting; Cancel only rejects and stores nothing.
 */
#include "reports/TXlsxTemplates.h"

#include "app/FileDialogs.h"
#include "app/TSoftwareOptions.h"

#include "ui_TXlsxTemplates.h"

#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

TXlsxTemplates::TXlsxTemplates(TSoftwareOptions& options, QWidget* parent)
    : QDialog(parent), FOptions(options), FUi(std::make_unique<Ui::TXlsxTemplates>())
{
    FUi->setupUi(this);
    // The choosers and DocumentsFolder are public members that can be replaced after construction;
    // the defaults use Qt's file dialogs and the standard documents location.
    ChooseOpenFile = [this](const QString& title, const QString& start, const QString& filter) {
        return QFileDialog::getOpenFileName(this, title, start, filter);
    };
    ChooseSaveFile = [this](const QString& title, const QString& start, const QString& filter) {
        // "Replace file?" is asked when the report runs.
        return WidgetFileDialogs(this).getSaveFileName(title, start, filter, QStringLiteral("xlsx"));
    };
    DocumentsFolder = [] { return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation); };
    connect(FUi->bTemplate, &QToolButton::clicked, this, &TXlsxTemplates::eTemplateClickBtn);
    connect(FUi->bOutput, &QToolButton::clicked, this, &TXlsxTemplates::eOutputClickBtn);
    connect(FUi->bOk, &QPushButton::clicked, this, &TXlsxTemplates::bOkClick);
    connect(FUi->bCancel, &QPushButton::clicked, this, &QDialog::reject);
}

TXlsxTemplates::~TXlsxTemplates() = default;

void TXlsxTemplates::FormCreate(int tickedCurves)
{
    // With no ticked curve the controls are not filled from the options, and the disabled OK means
    // bOkClick cannot overwrite them.
    if (tickedCurves <= 0) {
        FUi->bOk->setText(tr("No data found"));
        FUi->bOk->setEnabled(false);
        return;
    }
    FUi->bOk->setEnabled(true);
    FUi->bOk->setDefault(true);
    FUi->cbAutoOpen->setChecked(FOptions.ShowXLSReport());
    FUi->eTemplate->setText(FOptions.XLSXTemplatePath());
    QString output = FOptions.XLSXOutPath();
    // An empty stored output path proposes report.xlsx inside the documents folder.
    if (output.isEmpty())
        output = QDir(DocumentsFolder ? DocumentsFolder() : QString()).filePath(QStringLiteral("report.xlsx"));
    FUi->eOutput->setText(output);
    FUi->eScale->setValue(FOptions.XRScale());
}

void TXlsxTemplates::eTemplateClickBtn()
{
    const QString chosen = ChooseOpenFile ? ChooseOpenFile(tr("Select template file"), FUi->eTemplate->text(), tr("xlsx files (*.xlsx)"))
                                          : QString();
    // A cancelled chooser returns an empty string, which leaves the field as it was.
    if (!chosen.isEmpty())
        FUi->eTemplate->setText(chosen);
}

void TXlsxTemplates::eOutputClickBtn()
{
    const QString chosen = ChooseSaveFile ? ChooseSaveFile(tr("output file path"), FUi->eOutput->text(), tr("xlsx files (*.xlsx)"))
                                          : QString();
    if (!chosen.isEmpty())
        FUi->eOutput->setText(chosen);
}

void TXlsxTemplates::bOkClick()
{
    // The options are stored before accept, so they persist whatever the caller does after the
    // dialog closes.
    FOptions.setShowXLSReport(FUi->cbAutoOpen->isChecked());
    FOptions.setXLSXTemplatePath(FUi->eTemplate->text());
    FOptions.setXLSXOutPath(FUi->eOutput->text());
    FOptions.setXRScale(FUi->eScale->value());
    accept();
}

QString TXlsxTemplates::TemplatePath() const
{
    return FUi->eTemplate->text();
}

QString TXlsxTemplates::OutputPath() const
{
    return FUi->eOutput->text();
}
