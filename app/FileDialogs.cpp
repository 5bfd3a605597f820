/*
 * Turns the file manager's filter form into Qt's, and runs modal QFileDialogs that answer the
 * first selected path, or an empty string when cancelled.
 */
#include "app/FileDialogs.h"

#include <QFileDialog>

QString QtNameFilter(const QString& filter)
{
    const qsizetype bar = filter.indexOf(u'|');
    if (bar < 0)
        return filter;
    // Example: "set files|*.set" has its bar at index 9 and gives "set files (*.set)"; only the
    // first bar splits.
    return filter.left(bar) + QStringLiteral(" (") + filter.mid(bar + 1) + u')';
}

QString WidgetFileDialogs::getOpenFileName(const QString& title, const QString& folder,
                                           const QString& filter)
{
    QFileDialog dialog(FParent, title, folder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // A rejected dialog and one with no selected file both answer empty, which callers read as
    // cancelled.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString WidgetFileDialogs::getSaveFileName(const QString& title, const QString& proposedPath,
                                           const QString& filter, const QString& defaultSuffix)
{
    QFileDialog dialog(FParent, title, proposedPath, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(defaultSuffix);
    // The callers ask "Replace file?" / "overwrite selected file?" themselves.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}
