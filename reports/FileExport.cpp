/*
 * Builds the user's message for a failed export and commits a finished workbook, turning the
 * workbook's own failure reason into that message.
 */
#include "reports/FileExport.h"

#include "platform/XlsxWorkbook.h"

#include <QCoreApplication>
#include <QDir>

QString ExportFailedMessage(const QString& path, const QString& reason)
{
    return QCoreApplication::translate("FileExport", "The file %1 could not be written: %2")
        .arg(QDir::toNativeSeparators(path), reason);
}

QString CommitExport(XlsxWorkbook& book, const QString& path)
{
    return book.commit() ? QString() : ExportFailedMessage(path, book.failure());
}
