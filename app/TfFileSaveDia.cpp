/*
 * Proposes a file name from the file manager, lets the user edit it or pick another through the
 * chooser, and writes the curves through SaveTo. Every name passes through resolvedPath, and the
 * dialog closes with OK only after a write has succeeded, so ShowOverflowDia answers true only
 * then.
 */
#include "app/TfFileSaveDia.h"

#include "app/FileDialogs.h"
#include "app/IFileManager.h"
#include "model/ResourceStrings.h"
#include "platform/Prompts.h"

#include "ui_TfFileSaveDia.h"

#include <QDir>
#include <QFileInfo>

TfFileSaveDia::TfFileSaveDia(IFileManager& files, Prompts& prompts, FileDialogs* dialogs,
                             const QString& pathSeries, QWidget* parent)
    : QDialog(parent),
      FUi(std::make_unique<Ui::TfFileSaveDia>()),
      FFiles(files),
      FPrompts(prompts),
      FDialogs(dialogs),
      FPathSeries(pathSeries)
{
    FUi->setupUi(this);
    setWindowFlag(Qt::Tool);
    connect(FUi->bBrowse, &QPushButton::clicked, this, &TfFileSaveDia::BrowseClick);
    connect(FUi->bSave, &QPushButton::clicked, this, &TfFileSaveDia::SaveClick);
    connect(FUi->bCancel, &QPushButton::clicked, this, &QDialog::reject);
}

TfFileSaveDia::~TfFileSaveDia() = default;

bool TfFileSaveDia::ShowOverflowDia(IFileManager& files, int curveCount, Prompts& prompts,
                                    FileDialogs* dialogs, const QString& pathSeries,
                                    QWidget* parent)
{
    const QString proposed = files.GenerateFileName();
    // Nothing is shown when the file manager has no name to offer ("N/A") or there are no curves,
    // and the caller gets false.
    if (proposed == QLatin1String("N/A") || curveCount <= 0)
        return false;
    TfFileSaveDia dialog(files, prompts, dialogs, pathSeries, parent);
    // The field shows the full path: "run1" with PathSeries "/data/series" becomes
    // "/data/series/run1".
    dialog.setFileName(dialog.resolvedPath(proposed));
    return dialog.exec() == QDialog::Accepted;
}

QString TfFileSaveDia::FileName() const
{
    return FUi->eFileName->text();
}

void TfFileSaveDia::setFileName(const QString& name)
{
    FUi->eFileName->setText(name);
}

QString TfFileSaveDia::resolvedPath(const QString& name) const
{
    if (name.isEmpty() || QDir::isAbsolutePath(name) || FPathSeries.isEmpty())
        return name;
    // cleanPath folds "." and ".." parts, so "../x" in "/data/series" gives "/data/x".
    return QDir::cleanPath(QDir(FPathSeries).filePath(name));
}

void TfFileSaveDia::BrowseClick()
{
    if (!FDialogs)
        return;
    const QString chosen = FDialogs->getSaveFileName(FFiles.FileSaveDiaTitle(),
                                                     resolvedPath(FileName()),
                                                     QtNameFilter(FFiles.FileExtFilter()),
                                                     FFiles.FileExt());
    // An empty answer means the chooser was cancelled, and the field keeps its text.
    if (!chosen.isEmpty())
        setFileName(chosen);
}

bool TfFileSaveDia::SaveClick()
{
    const QString path = resolvedPath(FileName().trimmed());
    // An absolute name ending in a separator, such as "/tmp/", has no file part and is refused as
    // well.
    if (path.isEmpty() || QFileInfo(path).fileName().isEmpty()) {
        FPrompts.inform(rsWarning(), tr("Please enter a file name."), PromptIcon::Warning);
        return false;
    }
    // Any answer but Yes, including closing the box, keeps the dialog open with the name
    // unchanged.
    if (QFileInfo::exists(path)
        && FPrompts.ask(rsWarning(), rsReplaceFile(),
                        int(PromptButton::Yes) | int(PromptButton::No), PromptIcon::Warning)
               != PromptButton::Yes)
        return false;
    if (!FFiles.SaveTo(path)) {
        FPrompts.inform(tr("Error"), tr("Nothing was saved to %1.").arg(QDir::toNativeSeparators(path)),
                        PromptIcon::Error);
        return false;
    }
    accept();
    return true;
}
