// "Export to Excel": the proposed name, the target's extension, "Replace file?", opening the
// written file and reporting a failure.
#include "ExportFixture.h"

#include "app/TSoftwareOptions.h"
#include "reports/CurvesExportCommand.h"
#include "support/ScriptedPrompts.h"

#include <QDir>
#include <QTemporaryDir>

namespace {

// Each test starts with one two-point curve named Zx1 and an export folder inside its own
// temporary folder. The command's hooks are replaced so that the file chooser answers `chosen`,
// with an empty value acting as a cancel, and every offered filter and name and every opened path
// is recorded.
class ExportToExcelCommand : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        addCurve(series, QStringLiteral("Zx1"), {{1, 1}, {2, 2}});
        options.setExportFolder(dir.path());
        command.SessionId = [] { return QStringLiteral("Tensile_240305_1407"); };
        // Records the filter first and then the proposed name, which is the order `offered` is
        // compared in.
        command.ChooseFile = [this](const QString& filter, const QString& proposed) {
            offered << filter << proposed;
            return chosen;
        };
        command.OpenFile = [this](const QString& path) { opened << path; };
    }

    // Members are built in declaration order, so `dir` comes first because `options` is built from
    // its path, and `command` comes last because it is built from `series`, `options` and
    // `prompts`.
    QTemporaryDir dir;
    TSeriesManagerExt series;
    // Stored in the test's own folder, not beside the test program.
    TSoftwareOptions options{dir.filePath(QStringLiteral("options")), dir.path()};
    ScriptedPrompts prompts;
    CurvesExportCommand command{series, options, prompts};
    QString chosen;
    QStringList offered;
    QStringList opened;
};

TEST_F(ExportToExcelCommand, TheChosenNameGetsXlsxInPlaceOfItsExtension)
{
    // Only the last extension of the file name is swapped, as in a.b.csv becoming a.b.xlsx. A dot
    // in a folder name does not count, so /d.x/name gains .xlsx. An upper-case XLSX ends up lower
    // case.
    const std::pair<const char*, const char*> cases[] = {
        {"/d/mine.txt", "/d/mine.xlsx"}, {"/d/mine", "/d/mine.xlsx"},
        {"/d/a.b.csv", "/d/a.b.xlsx"},   {"/d.x/name", "/d.x/name.xlsx"},
        {"/d/mine.XLSX", "/d/mine.xlsx"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(CurvesExportCommand::TargetFor(QString::fromLatin1(in)), QString::fromLatin1(out)) << in;
}

TEST_F(ExportToExcelCommand, ProposesTheSessionNameWritesAndOpensWhenAsked)
{
    chosen = dir.filePath(QStringLiteral("mine.txt"));
    command.ExportCurvesDia();
    EXPECT_EQ(offered, QStringList({QStringLiteral("MS Excel files (*.xlsx)"),
                                    dir.filePath(QStringLiteral("export_ Tensile_240305_1407"))}));
    const QString target = dir.filePath(QStringLiteral("mine.xlsx"));
    EXPECT_TRUE(QFile::exists(target));
    // The file is written only under the .xlsx name, so no mine.txt is ever created.
    EXPECT_FALSE(QFile::exists(chosen));
    EXPECT_TRUE(opened.isEmpty()) << "SHOWXLSOUTPUT is off";
    EXPECT_TRUE(prompts.questions.empty());

    // A cancelled chooser writes nothing.
    chosen.clear();
    // Removing the file first means its absence afterwards shows that the cancelled run wrote
    // nothing.
    QFile::remove(target);
    command.ExportCurvesDia();
    EXPECT_FALSE(QFile::exists(target));

    options.setShowExcelOutput(true);
    chosen = target;
    command.ExportCurvesDia();
    EXPECT_EQ(opened, QStringList(target));
}

TEST_F(ExportToExcelCommand, AnExistingFileIsReplacedOnlyAfterOk)
{
    chosen = dir.filePath(QStringLiteral("old.xlsx"));
    {
        QFile old(chosen);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    // Cancel at "Replace file?" must leave the old three bytes untouched. The Ok that follows
    // replaces them with a one-sheet workbook.
    prompts.script(PromptButton::Cancel);
    command.ExportCurvesDia();
    ASSERT_EQ(prompts.questions.size(), 1u);
    EXPECT_EQ(prompts.questions.front().text, QStringLiteral("Replace file?"));
    EXPECT_EQ(readFile(chosen), QByteArray("old"));

    prompts.script(PromptButton::Ok);
    command.ExportCurvesDia();
    EXPECT_EQ(sheetsOf(readWorkbook(chosen)).size(), 1);
}

TEST_F(ExportToExcelCommand, AFailedWriteIsReportedWithTheFileName)
{
    // The target lies below a regular file, so the write must fail. Opening is switched on so the
    // test also shows that a failed file is not opened.
    chosen = dir.filePath(QStringLiteral("old.xlsx")) + QStringLiteral("/x.xlsx");
    QFile(dir.filePath(QStringLiteral("old.xlsx"))).open(QIODevice::WriteOnly);  // a file for the folder
    options.setShowExcelOutput(true);
    command.ExportCurvesDia();
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_TRUE(prompts.messages.front().text.contains(QDir::toNativeSeparators(chosen)))
        << prompts.messages.front().text.toStdString();
    EXPECT_TRUE(opened.isEmpty());
}

}  // namespace
