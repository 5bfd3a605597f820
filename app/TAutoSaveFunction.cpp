#include "app/TAutoSaveFunction.h"

#include "app/IStatsFileWriter.h"
#include "app/TFileManager.h"
#include "app/TSoftwareOptions.h"
#include "model/TLineSeriesEXT.h"
#include "model/TSeriesManagerExt.h"
#include "platform/Prompts.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <exception>

namespace {

// The texts of this file, filed by lupdate under the context they are looked up in.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(TAutoSaveFunction)
};

const char* const kStatsExtensions[] = {".xlsx", ".txt", ".csv"};

// folder/base + ext, or with "_2", "_3", ... before ext when that file exists.
QString freeName(const QString& folder, const QString& base, const QString& ext)
{
    const QDir dir(folder);
    QString path = dir.filePath(base + ext);
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = dir.filePath(base + u'_' + QString::number(n) + ext);
    return path;
}

// Whether a session's curves or statistics file of that name lies in the folder.
bool sessionFilesExist(const QDir& folder, const QString& name)
{
    if (QFileInfo::exists(folder.filePath(name + QStringLiteral(".set"))))
        return true;
    for (const char* ext : kStatsExtensions) {
        if (QFileInfo::exists(folder.filePath(name + QStringLiteral("_Stats") + QLatin1String(ext))))
            return true;
    }
    return false;
}

}  // namespace

TAutoSaveFunction::TAutoSaveFunction(TSoftwareOptions* options, TFileManager* files,
                                     Prompts* prompts)
    : Now([] { return QDateTime::currentDateTime(); }),
      DocumentsFolder(
          [] { return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation); }),
      FOptions(options), FFiles(files), FPrompts(prompts)
{
    // The file manager's writers, their failures handed back to be reported here.
    WriteSet = [this](const QString& path) {
        QString failure;
        FFiles->SaveAsSet(path, &failure);
        return failure;
    };
    WriteBin = [this](const QString& path, const TLineSeriesEXT& curve) {
        QString failure;
        FFiles->SaveAsBin(path, &curve, &failure);
        return failure;
    };
}

void TAutoSaveFunction::Save()
{
    // Runs inside the end-of-test handlers: nothing may escape from here.
    try {
        saveCurves();
    } catch (const std::exception& e) {
        noteUnwritten(newestCurve(), QString());
        report(Tr::tr("The automatic save failed: %1").arg(QString::fromLocal8Bit(e.what())));
    } catch (...) {
        noteUnwritten(newestCurve(), QString());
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

QStringList TAutoSaveFunction::NotAutoSaved()
{
    pruneUnwritten();
    QStringList names;
    for (const Unwritten& u : FUnwritten)
        names << u.Curve->SeriesName();
    return names;
}

void TAutoSaveFunction::CurveRemoved(const TLineSeriesEXT* curve)
{
    forgetUnwritten(curve);
    // A later curve at the same address is another test, with a file of its own.
    std::erase_if(FBinFiles, [curve](const auto& f) { return f.first == curve; });
    // Rewriting those files now would drop the curve from them.
    if (std::find(FInFiles.begin(), FInFiles.end(), curve) != FInFiles.end())
        closeSessionFiles();
}

void TAutoSaveFunction::forgetUnwritten(const TLineSeriesEXT* curve)
{
    std::erase_if(FUnwritten, [curve](const Unwritten& u) { return u.Curve == curve; });
}

QString TAutoSaveFunction::binFileOf(const TLineSeriesEXT* curve, const QString& folder) const
{
    for (const auto& [written, path] : FBinFiles) {
        if (written == curve && QFileInfo(path).dir() == QDir(folder))
            return path;
    }
    return QString();
}

bool TAutoSaveFunction::listed(const TLineSeriesEXT* curve) const
{
    const TSeriesManagerExt* series = FFiles ? FFiles->Series() : nullptr;
    if (!series)
        return false;
    for (int i = 0; i < series->SeriesCount(); ++i) {
        if (series->getExtSeries(i) == curve)
            return true;
    }
    return false;
}

void TAutoSaveFunction::noteCurvesInFiles()
{
    const TSeriesManagerExt* series = FFiles ? FFiles->Series() : nullptr;
    if (!series)
        return;
    for (int i = 0; i < series->SeriesCount(); ++i) {
        const TLineSeriesEXT* curve = series->getExtSeries(i);
        if (std::find(FInFiles.begin(), FInFiles.end(), curve) == FInFiles.end())
            FInFiles.push_back(curve);
    }
}

void TAutoSaveFunction::closeSessionFiles()
{
    FFilesName.clear();
    FInFiles.clear();
}

const TLineSeriesEXT* TAutoSaveFunction::newestCurve() const
{
    return FFiles && FFiles->Series() ? FFiles->Series()->LastExtSeries() : nullptr;
}

void TAutoSaveFunction::saveCurves()
{
    if (!FOptions || !FOptions->AutoSave() || !FFiles || !FFiles->Series())
        return;
    const TLineSeriesEXT* newest = newestCurve();
    if (!newest)
        return;  // no curve left: an empty file would only replace a good one
    pruneUnwritten();
    const bool binMode = FOptions->SavingMode() != 0;
    QString folder;
    if (!resolveFolder(folder)) {
        noteUnwritten(newest, binMode ? binName(*newest) : QString());
        return;
    }

    if (binMode) {
        saveBinFiles(folder, newest);
        return;
    }

    const QString path = QDir(folder).filePath(sessionFiles(folder) + QStringLiteral(".set"));
    const QString failure = WriteSet(path);
    if (!failure.isEmpty()) {
        noteUnwritten(newest, QString());
        report(failure);
        return;
    }
    // The file holds every curve, those of earlier failed saves too.
    FUnwritten.clear();
    noteCurvesInFiles();
    FLastCurvesFile = path;
}

void TAutoSaveFunction::saveBinFiles(const QString& folder, const TLineSeriesEXT* newest)
{
    // The curves of earlier failed saves first, each under the name its own save chose.
    std::vector<Unwritten> due = FUnwritten;
    if (std::none_of(due.begin(), due.end(), [newest](const Unwritten& u) { return u.Curve == newest; }))
        due.push_back({newest, binName(*newest)});
    QStringList failures;
    for (Unwritten& u : due) {
        if (u.BinName.isEmpty())
            u.BinName = binName(*u.Curve);  // its save failed in .set mode
        // Saved before (its comments came after the test): the same file again.
        QString path = binFileOf(u.Curve, folder);
        if (path.isEmpty())
            path = freeName(folder, u.BinName, QStringLiteral(".bin"));
        const QString failure = WriteBin(path, *u.Curve);
        if (!failure.isEmpty()) {
            noteUnwritten(u.Curve, u.BinName);
            failures << failure;
            continue;
        }
        forgetUnwritten(u.Curve);
        std::erase_if(FBinFiles, [&u](const auto& f) { return f.first == u.Curve; });
        FBinFiles.emplace_back(u.Curve, path);
        FLastCurvesFile = path;
    }
    if (!failures.isEmpty())
        report(failures.join(QStringLiteral("\n\n")));
}

QString TAutoSaveFunction::binName(const TLineSeriesEXT& curve) const
{
    const QString orderNo = curve.InfoCenter()->TestingSettings()->OrderNo();
    return sessionName() + u'_' + TFileManager::FileNameSafe(orderNo) + u'_' +
           Now().toString(QStringLiteral("yyMMddhhmm"));
}

void TAutoSaveFunction::noteUnwritten(const TLineSeriesEXT* curve, const QString& binName)
{
    if (!curve)
        return;
    const auto known = std::find_if(FUnwritten.begin(), FUnwritten.end(),
                                    [curve](const Unwritten& u) { return u.Curve == curve; });
    if (known == FUnwritten.end())
        FUnwritten.push_back({curve, binName});
    else if (known->BinName.isEmpty())
        known->BinName = binName;
}

void TAutoSaveFunction::pruneUnwritten()
{
    std::erase_if(FUnwritten, [this](const Unwritten& u) { return !listed(u.Curve); });
    std::erase_if(FBinFiles, [this](const auto& f) { return !listed(f.first); });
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
    const QString file = QDir(folder).filePath(sessionFiles(folder) + QStringLiteral("_Stats") +
                                               QLatin1String(kStatsExtensions[format]));
    // Nobody is there to look at the file when the program ends on a signal.
    const bool show = FOptions->showShortXLSReport() && FFailures == Failures::MessageBox;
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
    noteCurvesInFiles();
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

QString TAutoSaveFunction::sessionFiles(const QString& folder)
{
    const QString id = sessionName();
    const quint64 number = FSessionNumber ? FSessionNumber() : 0;
    // A curve of the files gone unannounced: the files stay as they are all the same.
    if (std::any_of(FInFiles.begin(), FInFiles.end(), [this](const TLineSeriesEXT* c) { return !listed(c); }))
        closeSessionFiles();
    if (FFilesName.isEmpty() || FFilesId != id || FFilesNumber != number || FFilesFolder != folder) {
        const QDir dir(folder);
        FFilesName = id;
        for (int n = 2; sessionFilesExist(dir, FFilesName); ++n)
            FFilesName = id + u'_' + QString::number(n);
        FFilesId = id;
        FFilesNumber = number;
        FFilesFolder = folder;
        FInFiles.clear();
    }
    return FFilesName;
}

void TAutoSaveFunction::report(const QString& text) const
{
    if (FFailures == Failures::ErrorOutput) {
        qCritical().noquote() << text;
        return;
    }
    if (!FPrompts)
        return;
    // The save runs at the end of a test whatever is open; its message waits for the open
    // question rather than opening on top of it.
    if (FPrompts->OpenQuestions() > 0) {
        Prompts* prompts = FPrompts;
        prompts->FromEventLoop(QCoreApplication::instance(),
                               [prompts, text] { prompts->inform(Tr::tr("Error"), text, PromptIcon::Error); });
        return;
    }
    FPrompts->inform(Tr::tr("Error"), text, PromptIcon::Error);
}
