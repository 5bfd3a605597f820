#include "app/TAutoSaveFunction.h"

#include "app/IStatsFileWriter.h"
#include "app/TFileManager.h"
#include "app/TSoftwareOptions.h"
#include "model/TLineSeriesEXT.h"
#include "model/TSeriesManagerExt.h"
#include "platform/Prompts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <exception>

namespace {

// The texts of this file, filed by lupdate under the context they are looked up in.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(TAutoSaveFunction)
};

// folder/base + ext, or with "_2", "_3", ... before ext when that file exists.
QString freeName(const QString& folder, const QString& base, const QString& ext)
{
    const QDir dir(folder);
    QString path = dir.filePath(base + ext);
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = dir.filePath(base + u'_' + QString::number(n) + ext);
    return path;
}

}  // namespace

TAutoSaveFunction::TAutoSaveFunction(TSoftwareOptions* options, TFileManager* files,
                                     Prompts* prompts)
    : Now([] { return QDateTime::currentDateTime(); }),
      DocumentsFolder(
          [] { return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation); }),
      FOptions(options), FFiles(files), FPrompts(prompts)
{
}

void TAutoSaveFunction::Save()
{
    // Runs inside the end-of-test handlers: nothing may escape from here.
    try {
        saveCurves();
    } catch (const std::exception& e) {
        report(Tr::tr("The automatic save failed: %1").arg(QString::fromLocal8Bit(e.what())));
    } catch (...) {
        report(Tr::tr("The automatic save failed."));
    }
}

void TAutoSaveFunction::SaveStats()
{
    try {
        saveStatsFile();
    } catch (const std::exception& e) {
        report(Tr::tr("The statistics file could not be saved: %1")
                   .arg(QString::fromLocal8Bit(e.what())));
    } catch (...) {
        report(Tr::tr("The statistics file could not be saved."));
    }
}

void TAutoSaveFunction::saveCurves()
{
    if (!FOptions || !FOptions->AutoSave() || !FFiles || !FFiles->Series())
        return;
    TSeriesManagerExt* series = FFiles->Series();
    const TLineSeriesEXT* newest = series->LastExtSeries();
    if (!newest)
        return;  // no curve left: an empty file would only replace a good one
    QString folder;
    if (!resolveFolder(folder))
        return;
    const QString session = sessionName();

    if (FOptions->SavingMode() != 0) {
        const QString orderNo = newest->InfoCenter()->TestingSettings()->OrderNo();
        const QString base = session + u'_' + TFileManager::FileNameSafe(orderNo) + u'_' +
                             Now().toString(QStringLiteral("yyMMddhhmm"));
        const QString path = freeName(folder, base, QStringLiteral(".bin"));
        if (FFiles->SaveAsBin(path, newest))
            FLastCurvesFile = path;
        return;
    }

    if (FSetPath.isEmpty() || FSetSession != session || FSetFolder != folder) {
        FSetPath = freeName(folder, session, QStringLiteral(".set"));
        FSetSession = session;
        FSetFolder = folder;
    }
    if (FFiles->SaveAsSet(FSetPath))
        FLastCurvesFile = FSetPath;
}

void TAutoSaveFunction::saveStatsFile()
{
    // Only a file that was written is ever named.
    FFileName.clear();
    if (!FOptions || FOptions->ShortXLSreport() != 1)
        return;
    if (!FFiles || !FFiles->Series() || FFiles->Series()->SeriesCount() == 0)
        return;
    const int format = FOptions->StatsFileFmt();
    static const char* const exts[] = {".xlsx", ".txt", ".csv"};
    if (format < 0 || format > 2)
        return;
    if (!FStatsWriter) {
        // Asked for but not possible in this build: said once, quietly, and no file named.
        if (OnStatusMessage)
            OnStatusMessage(Tr::tr("No statistics file was written: this version cannot write "
                               "statistics files yet."));
        return;
    }
    QString folder;
    if (!resolveFolder(folder))
        return;
    const QString file = QDir(folder).filePath(sessionName() + QStringLiteral("_Stats") +
                                               QString::fromLatin1(exts[format]));
    const bool show = FOptions->showShortXLSReport();
    QString error;
    switch (format) {
    case 0: error = FStatsWriter->ExportStatsToXlsx(file, show); break;
    case 1: error = FStatsWriter->ExportStatsToTxt(file, show); break;
    default: error = FStatsWriter->ExportStatsToCsv(file, show); break;
    }
    if (!error.isEmpty()) {
        report(error);
        return;
    }
    FFileName = file;
}

bool TAutoSaveFunction::resolveFolder(QString& folder)
{
    folder = FOptions->AutosaveFolder().trimmed();
    // As the options dialog shows an empty folder: the user's documents folder, never the
    // root of the file system.
    if (folder.isEmpty() && DocumentsFolder)
        folder = DocumentsFolder();
    if (folder.isEmpty()) {
        report(Tr::tr("No folder is set for the automatic save."));
        return false;
    }
    if (!QDir().mkpath(folder)) {
        report(Tr::tr("The folder %1 for the automatic save cannot be created.").arg(folder));
        return false;
    }
    return true;
}

QString TAutoSaveFunction::sessionName() const
{
    const QString id = FSessionId ? FSessionId() : QString();
    return TFileManager::FileNameSafe(id.isEmpty() ? QStringLiteral("Autosave") : id);
}

void TAutoSaveFunction::report(const QString& text) const
{
    if (FPrompts)
        FPrompts->inform(Tr::tr("Error"), text, PromptIcon::Error);
}
