/*
 * Tests TfFileSaveDia, the dialog that saves the current curves through a file manager, with fake
 * file manager, prompts and file dialogs and a temporary folder standing as the series folder.
 * Each test sets a name, calls SaveClick or BrowseClick and checks what the fake manager recorded,
 * what prompts were shown and whether the dialog was accepted. The cases cover resolving a bare
 * name into the series folder, rejected extensions, failed writes and blank names, replacing only
 * after Yes, browsing, and the overflow dialog refusing to show without curves.
 */
#include "app/TfFileSaveDia.h"

#include "support/FakeFileDialogs.h"
#include "support/FakeFileManager.h"
#include "support/ScriptedPrompts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct SaveDiaFixture : ::testing::Test {
    QTemporaryDir series;  // the "PathSeries" folder
    FakeFileManager files;
    ScriptedPrompts prompts;
    FakeFileDialogs dialogs;

    // Three curves give every save something to write.
    void SetUp() override { files.curves = 3; }
};

}  // namespace

TEST_F(SaveDiaFixture, BareNameIsSavedIntoThePathSeriesFolder)
{
    TfFileSaveDia dialog(files, prompts, &dialogs, series.path());
    dialog.setFileName("batch7.set");
    EXPECT_TRUE(dialog.SaveClick());
    ASSERT_EQ(files.saved.size(), 1);
    EXPECT_EQ(files.saved[0], series.filePath("batch7.set"));
    EXPECT_TRUE(QFileInfo::exists(series.filePath("batch7.set")));
    // A bare name is resolved against the series folder, not the working folder.
    EXPECT_FALSE(QFileInfo::exists(QDir::current().filePath("batch7.set")));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(SaveDiaFixture, NothingSavedIsReportedAndTheDialogStays)
{
    TfFileSaveDia dialog(files, prompts, &dialogs, series.path());
    // Both names are refused and reported, so ".set" is required with that exact case.
    for (const char* name : {"result.SET", "result.txt"}) {  // extensions are compared exactly
        dialog.setFileName(name);
        EXPECT_FALSE(dialog.SaveClick()) << name;
    }
    files.failWrites = true;
    dialog.setFileName("result.set");
    EXPECT_FALSE(dialog.SaveClick());
    // Three messages in all: one for each refused extension and one for the failed write, the last
    // naming the file.
    ASSERT_EQ(prompts.messages.size(), 3u);
    EXPECT_EQ(prompts.messages[0].title, "Error");
    EXPECT_TRUE(prompts.messages[2].text.contains("result.set"));
    EXPECT_NE(dialog.result(), QDialog::Accepted);

    dialog.setFileName("  ");
    EXPECT_FALSE(dialog.SaveClick());
    EXPECT_EQ(files.saved.size(), 3);  // an empty name saves nothing
}

TEST_F(SaveDiaFixture, ReplacesAnExistingFileOnlyAfterYes)
{
    QFile old(series.filePath("old.set"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("previous");
    old.close();

    TfFileSaveDia dialog(files, prompts, &dialogs, series.path());
    dialog.setFileName("old.set");
    // Answering No to "Replace file?" leaves the old file's bytes and records no save.
    prompts.script(PromptButton::No);
    EXPECT_FALSE(dialog.SaveClick());
    EXPECT_EQ(prompts.questions.back().text, "Replace file?");
    EXPECT_TRUE(files.saved.isEmpty());
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "previous");
    old.close();

    prompts.script(PromptButton::Yes);
    EXPECT_TRUE(dialog.SaveClick());
    EXPECT_EQ(files.saved.size(), 1);
}

TEST_F(SaveDiaFixture, BrowseProposesTheEditsFileAndTakesTheChoice)
{
    TfFileSaveDia dialog(files, prompts, &dialogs, series.path());
    // The manager's generated name, resolved into the series folder, seeds the edit.
    dialog.setFileName(dialog.resolvedPath(files.GenerateFileName()));
    EXPECT_EQ(dialog.FileName(), series.filePath("Sample1.set"));

    dialogs.answer.clear();  // cancelled: the edit stays
    dialog.BrowseClick();
    EXPECT_EQ(dialog.FileName(), series.filePath("Sample1.set"));
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].path, series.filePath("Sample1.set"));
    EXPECT_EQ(dialogs.asked[0].title, files.FileSaveDiaTitle());
    EXPECT_EQ(dialogs.asked[0].suffix, "set");
    // The browse dialog is asked with the edit's full path, the manager's title, the suffix "set"
    // and the filter for that suffix.
    EXPECT_EQ(dialogs.asked[0].filter, "Test files (*.set)");  // as Qt reads a filter

    dialogs.answer = "/elsewhere/other.setx";
    dialog.BrowseClick();
    // A chosen path is taken as given, even with another extension.
    EXPECT_EQ(dialog.FileName(), "/elsewhere/other.setx");
}

TEST_F(SaveDiaFixture, OverflowDialogShowsNothingWithoutCurves)
{
    files.curves = 0;
    // With no curves the overflow dialog is not shown and returns false.
    EXPECT_FALSE(TfFileSaveDia::ShowOverflowDia(files, 0, prompts, &dialogs, series.path()));
    files.curves = 2;  // a name, but the curve manager holds none
    EXPECT_FALSE(TfFileSaveDia::ShowOverflowDia(files, 0, prompts, &dialogs, series.path()));
    EXPECT_TRUE(files.saved.isEmpty());
    EXPECT_TRUE(prompts.messages.empty());
}
