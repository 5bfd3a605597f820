#pragma once

// Answers a file dialog as a user does: types the name into its file-name edit, which then has
// the keyboard focus, and presses accept. QFileDialog::selectFile leaves that edit alone while
// it has the focus, so a test that only selected the file accepted the dialog's folder instead
// and waited for ever.

#include <QFileDialog>
#include <QLineEdit>
#include <QMetaObject>
#include <QString>

#include <gtest/gtest.h>

// Answers whether the dialog took the name: false (a test failure, the dialog rejected) when
// it has no file-name edit to type into or stays open after accept, as it does on a folder.
inline bool typeFileName(QFileDialog& dialog, const QString& name)
{
    auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (!edit) {
        ADD_FAILURE() << "the file dialog \"" << dialog.windowTitle().toStdString()
                      << "\" has no file-name edit";
        dialog.reject();
        return false;
    }
    edit->setFocus(Qt::OtherFocusReason);
    edit->setText(name);
    QMetaObject::invokeMethod(&dialog, "accept", Qt::DirectConnection);
    if (dialog.isVisible()) {
        ADD_FAILURE() << "the file dialog \"" << dialog.windowTitle().toStdString() << "\" did not take "
                      << name.toStdString() << " and still shows "
                      << dialog.directory().absolutePath().toStdString();
        dialog.reject();
        return false;
    }
    return true;
}
