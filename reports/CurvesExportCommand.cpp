/*
 * Carries out the curves export to an XLSX file: the folder comes from the options or the
 * documents hook, the name from ChooseFile, the extension is forced by TargetFor, then
 * CurvesXlsxExport writes and OpenFile may show the result. Without ChooseFile the command does
 * nothing; the constructor fills OpenFile and DocumentsFolder with defaults.
 */
#include "reports/CurvesExportCommand.h"

#include "app/TSoftwareOptions.h"
#include "model/ResourceStrings.h"
#include "platform/Prompts.h"
#include "reports/CurvesXlsxExport.h"
#include "reports/OpenWithShell.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// The texts of this file, filed by lupdate under the context they are looked up in.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(CurvesExportCommand)
};

}  // namespace

CurvesExportCommand::CurvesExportCommand(const TSeriesManagerExt& series,
                                         const TSoftwareOptions& options, Prompts& prompts)
    : OpenFile(OpenWithShell),
      DocumentsFolder(
          [] { return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation); }),
      FSeries(series), FOptions(options), FPrompts(prompts)
{
}

QString CurvesExportCommand::TargetFor(const QString& chosen)
{
    const QFileInfo info(chosen);
    const QString name = info.fileName();
    // A leading dot does not start an extension: "run.csv" gives "run.xlsx", "a.b.c" gives
    // "a.b.xlsx" and ".data" gives ".data.xlsx".
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString base = dot > 0 ? name.left(dot) : name;
    return QDir(info.path()).filePath(base + QStringLiteral(".xlsx"));
}

void CurvesExportCommand::ExportCurvesDia()
{
    if (!ChooseFile)
        return;
    CurvesXlsxExport exporter(FSeries);
    QString folder = FOptions.ExportFolder();
    // A blank or whitespace-only option falls back to DocumentsFolder; with that hook unset, the
    // folder stays blank.
    if (folder.trimmed().isEmpty() && DocumentsFolder)
        folder = DocumentsFolder();
    const QString session = SessionId ? SessionId() : QString();
    const QString chosen =
        ChooseFile(exporter.fileFilter(), QDir(folder).filePath(QStringLiteral("export_ ") + session));
    if (chosen.isEmpty())
        return;
    const QString target = TargetFor(chosen);
    // Asked only when the target exists; any answer but OK stops before writing.
    if (QFileInfo::exists(target) &&
        FPrompts.ask(rsWarning(), rsReplaceFile(),
                     int(PromptButton::Ok) | int(PromptButton::Cancel),
                     PromptIcon::Warning) != PromptButton::Ok)
        return;
    const QString error = exporter.write(target);
    if (!error.isEmpty()) {
        FPrompts.inform(Tr::tr("Error"), error, PromptIcon::Error);
        return;
    }
    if (FOptions.ShowExcelOutput() && OpenFile)
        OpenFile(target);
}
