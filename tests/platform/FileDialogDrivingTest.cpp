// The way the tests answer file dialogs and give up on windows nobody answers: a dialog's
// file-name edit with the focus once hid the name the test chose, and the test hung until
// ctest's bound.

#include "support/FileDialogInput.h"
#include "support/ModalTimeout.h"

#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

// Builds a non-native save dialog so that its child widgets, such as fileNameEdit, exist and can
// be driven. WA_DeleteOnClose is off because the caller's unique_ptr owns the dialog, and closing
// must not delete it.
QFileDialog* saveDialog(const QString& folder)
{
    auto* dialog = new QFileDialog(nullptr, QStringLiteral("Save as"), folder);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    return dialog;
}

}  // namespace

TEST(FileDialogDriving, TheTypedNameIsChosenWhileTheFileNameEditHoldsTheFocusAndAnotherName)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString chosen = QDir(folder.path()).filePath(QStringLiteral("chosen.pdf"));
    for (const bool focused : {true, false}) {
        SCOPED_TRACE(focused ? "edit focused" : "edit not focused");
        std::unique_ptr<QFileDialog> dialog(saveDialog(folder.path()));
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(edit, nullptr);
        bool typed = false;
        // The single-shot timer runs once exec() has entered the dialog's event loop, so the
        // typing happens while the dialog is modal. The edit first gets a different name and, in
        // one of the passes, the focus.
        QTimer::singleShot(0, [&] {
            edit->setText(QStringLiteral("proposed.pdf"));
            if (focused)
                edit->setFocus(Qt::OtherFocusReason);
            typed = typeFileName(*dialog, chosen);
        });
        EXPECT_EQ(dialog->exec(), QDialog::Accepted);
        EXPECT_TRUE(typed);
        // The dialog must return the typed name, not the one left in the edit.
        EXPECT_EQ(dialog->selectedFiles(), QStringList{chosen});
    }
}

TEST(FileDialogDriving, ANameTheDialogDoesNotTakeFailsAtOnceAndClosesIt)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    std::unique_ptr<QFileDialog> dialog(saveDialog(QDir::tempPath()));
    bool typed = true;
    ::testing::TestPartResultArray failures;
    {
        // typeFileName reports its failure as a gtest failure. The fake reporter catches it for
        // this thread only, so it can be checked below instead of failing this test.
        const ::testing::ScopedFakeTestPartResultReporter intercept(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        // A folder's name only moves the dialog there.
        QTimer::singleShot(0, [&] { typed = typeFileName(*dialog, folder.path()); });
        EXPECT_EQ(dialog->exec(), QDialog::Rejected);
    }
    // The check expects exactly one caught failure, mentioning the name the dialog did not take,
    // and expects the dialog to have been closed as rejected.
    EXPECT_FALSE(typed);
    ASSERT_EQ(failures.size(), 1);
    EXPECT_NE(std::string(failures.GetTestPartResult(0).message()).find("did not take"), std::string::npos)
        << failures.GetTestPartResult(0).message();
}

TEST(FileDialogDriving, AWindowNobodyAnswersIsReportedAndClosed)
{
    QStringList reported;
    // Nothing answers this dialog, so ModalTimeout must report it once through the callback and
    // close it after its bound of 300. stop() ends the watch before the checks.
    ModalTimeout timeout(300, [&reported](const QString& what) { reported << what; });
    timeout.start();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    std::unique_ptr<QFileDialog> dialog(saveDialog(folder.path()));
    EXPECT_EQ(dialog->exec(), QDialog::Rejected);
    timeout.stop();
    ASSERT_EQ(reported.size(), 1);
    EXPECT_TRUE(reported[0].startsWith(QStringLiteral("QFileDialog \"Save as\" was left waiting")))
        << reported[0].toStdString();
}
