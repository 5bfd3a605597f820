/*
 * Collects the user's export choices from the dialog's controls and passes them to
 * TextCurvesExport, which writes either one file or one file per curve into a folder. The function
 * members ChooseSaveFile, ChooseFolder, OpenPath, StartFolder and Now get defaults in the
 * constructor. SessionId has none, and each writer checks every hook before calling it. An export
 * click picks the writer from the cb1 box and the series count. After a successful write, the file
 * or folder is handed to OpenPath.
 */
#include "reports/TFrmExportToText2.h"

#include "app/FileDialogs.h"
#include "model/ResourceStrings.h"
#include "model/TSeriesManagerExt.h"
#include "platform/Prompts.h"
#include "reports/OpenWithShell.h"
#include "reports/TextCurvesExport.h"

#include "ui_TFrmExportToText2.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

// SessionId stays empty here, so the proposed name ends at the underscore: a CSV export with no
// session gives "export_csv_".
TFrmExportToText2::TFrmExportToText2(const TSeriesManagerExt& series, Prompts& prompts, QWidget* parent)
    : QDialog(parent), OpenPath(OpenWithShell),
      StartFolder([] { return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation); }),
      Now([] { return QDateTime::currentDateTime(); }), FSeries(series), FPrompts(prompts),
      FUi(std::make_unique<Ui::TFrmExportToText2>())
{
    FUi->setupUi(this);
    FUi->LValues->setItems(TextCurvesExport::ValueItems());
    FUi->LStat->setItems(TextCurvesExport::StatItems());
    ChooseSaveFile = [this](const QString& filter, const QString& proposed, const QString& suffix) {
        // "Replace file?" is asked by the window itself.
        return WidgetFileDialogs(this).getSaveFileName(windowTitle(), proposed, filter, suffix);
    };
    ChooseFolder = [this] { return QFileDialog::getExistingDirectory(this, windowTitle()); };
    connect(FUi->bExport, &QPushButton::clicked, this, &TFrmExportToText2::bExportClick);
    connect(FUi->bClose, &QPushButton::clicked, this, &TFrmExportToText2::bCloseClick);
    // QComboBox::activated fires only on a user's choice, so setting the index from code does not
    // reset the separators.
    connect(FUi->eFileFormat, &QComboBox::activated, this, &TFrmExportToText2::eFileFormatSelect);
}

TFrmExportToText2::~TFrmExportToText2() = default;

bool TFrmExportToText2::csv() const
{
    // Index 1 means CSV; any other index, including -1 with no selection, is treated as text.
    return FUi->eFileFormat->currentIndex() == 1;
}

TextExportChoice TFrmExportToText2::choice() const
{
    TextExportChoice c;
    c.Values = FUi->LValues->chosen();
    c.Stats = FUi->LStat->chosen();
    c.DecimalSeparator = FUi->eDelimiter->text();
    c.ValuesSeparator = FUi->eSeparator->text();
    c.Csv = csv();
    return c;
}

void TFrmExportToText2::eFileFormatSelect(int index)
{
    // Going back to "*.txt" keeps the CSV separators and leaves them read-only.
    if (index != 1)
        return;
    FUi->eSeparator->setText(QStringLiteral(","));
    FUi->eDelimiter->setText(QStringLiteral("."));
    FUi->eSeparator->setReadOnly(true);
    FUi->eDelimiter->setReadOnly(true);
}

void TFrmExportToText2::bCloseClick()
{
    close();
}

void TFrmExportToText2::bExportClick()
{
    // With the box unchecked, or with a single curve or none, everything goes into one file.
    if (FUi->cb1->isChecked() && FSeries.SeriesCount() > 1)
        SaveToFilesDia();
    else
        SaveToFileDia();
}

bool TFrmExportToText2::SaveToFileDia()
{
    if (!ChooseSaveFile)
        return false;
    const QString ext = csv() ? QStringLiteral("csv") : QStringLiteral("txt");
    // Example: ext "txt" gives the filter "txt files (*.txt)", in Qt's name-filter form.
    const QString filter = ext + QStringLiteral(" files (*.") + ext + u')';
    const QString name = QStringLiteral("export_") + ext + u'_' + (SessionId ? SessionId() : QString());
    const QString folder = StartFolder ? StartFolder() : QString();
    // Example: StartFolder "Docs" and SessionId "42" propose "Docs/export_txt_42"; an empty folder
    // proposes the bare name.
    const QString path = ChooseSaveFile(filter, folder.isEmpty() ? name : QDir(folder).filePath(name), ext);
    if (path.isEmpty())
        return false;
    // An existing file is overwritten only when the prompt answers Ok; any other answer returns
    // false and nothing is written.
    if (QFileInfo::exists(path) &&
        FPrompts.ask(rsWarning(), rsReplaceFile(), int(PromptButton::Ok) | int(PromptButton::Cancel),
                     PromptIcon::Warning) != PromptButton::Ok)
        return false;
    TextCurvesExport exporter(FSeries);
    exporter.Choice = choice();
    // An empty string from the exporter means success; anything else is error text for the user.
    const QString error = exporter.SaveToFile(path);
    if (!error.isEmpty()) {
        FPrompts.inform(windowTitle(), error, PromptIcon::Error);
        return false;
    }
    // The path is opened only after a write without error.
    if (OpenPath)
        OpenPath(path);
    return true;
}

bool TFrmExportToText2::SaveToFilesDia()
{
    const QString folder = ChooseFolder ? ChooseFolder() : QString();
    if (folder.isEmpty())
        return false;
    TextCurvesExport exporter(FSeries);
    exporter.Choice = choice();
    // If Now has been cleared, the time stamp falls back to the current time.
    const QString error = exporter.SaveToFiles(folder, csv() ? QStringLiteral("csv") : QStringLiteral("txt"),
                                               Now ? Now() : QDateTime::currentDateTime());
    if (!error.isEmpty()) {
        FPrompts.inform(windowTitle(), error, PromptIcon::Error);
        return false;
    }
    if (OpenPath)
        OpenPath(folder);
    return true;
}
