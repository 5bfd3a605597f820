#pragma once

#include "model/IAutoSave.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>
#include <vector>

class IStatsFileWriter;
class Prompts;
class TFileManager;
class TLineSeriesEXT;
class TSoftwareOptions;

// The automatic save after each test: the curves (Save) and the statistics file (SaveStats)
// into the folder of the option "AUTOSAVE_FOLDER", named after the test manager's session
// identifier. The curve manager owns the one instance; the machine link runs Save after the
// test window's end-of-test handler, the main window's end-of-test handler runs Save and then
// SaveStats.
//
// Names ("/" joins the folder and the name):
//   "SAVE_MODE" 0:     <session>.set, all curves; every test of the session rewrites it.
//   "SAVE_MODE" other: <session>_<order number>_<yyMMddhhmm>.bin, the newest curve.
//   statistics:        <session>_Stats.xlsx / .txt / .csv by "StatsFileFmt".
// A .bin name that exists already gets "_2", "_3", ... before its extension, so two saves in
// one minute keep both curves; a curve saved again (with the comments given after its test)
// rewrites the .bin it was written to, so each test stays one file. Each session (each new session number, even under the
// identifier of an earlier session) takes, at its first save in a folder, the first
// <session>, <session>_2, ... under which neither a .set nor a statistics file exists, and
// then rewrites only its own two files: no session ever overwrites another's.
// A save never drops a curve from a file that holds it: once a curve the session's files hold
// leaves the curve manager (Clear Chart, Delete Selected), the session's next save takes the
// next free name in the same way (<session>_2, ...), and the earlier files stay as they are.
// An empty "AUTOSAVE_FOLDER" means the user's documents folder; a missing folder is created.
// Nothing is written when no curve is left. The automatic save never marks curves saved.
//
// A curve whose save failed is not forgotten: the next save that works writes it (in .bin
// mode each such curve to its own name, chosen when its save failed), and until then
// NotAutoSaved names it for the questions asked before curves would be lost.
//
// Failures (folder not creatable, write failed, anything thrown) end only this save and are
// reported (a message box, or the error output while nobody is there to answer one): Save and
// SaveStats never throw, so the rest of the end-of-test work still runs.
class TAutoSaveFunction : public IAutoSave {
public:
    // Where failures are reported.
    enum class Failures {
        MessageBox,   // the prompts' error message
        ErrorOutput,  // the error output (and the log where one is installed); no box
    };

    // None of them owned. Without options or file manager nothing is saved.
    TAutoSaveFunction(TSoftwareOptions* options, TFileManager* files, Prompts* prompts);

    // Kept for the callers; the saves take the folder from "AUTOSAVE_FOLDER".
    QString SavingFolder() const { return FSavingFolder; }
    void setSavingFolder(const QString& v) { FSavingFolder = v; }
    // The statistics file SaveStats last wrote; empty when its last call wrote none.
    QString FileName() const { return FFileName; }
    void setFileName(const QString& v) { FFileName = v; }
    // The curves file last written by Save; empty before the first one.
    QString LastCurvesFile() const { return FLastCurvesFile; }

    // The test manager's session identifier, asked at every save. Without one (or with an
    // empty answer) the files are named "Autosave".
    void setSessionIdSource(std::function<QString()> source) { FSessionId = std::move(source); }
    // The test manager's session number, asked at every save: a new number is a new session.
    // Without one a session ends only when its identifier changes.
    void setSessionNumberSource(std::function<quint64()> source)
    {
        FSessionNumber = std::move(source);
    }
    // The writer of the statistics file (not owned); without one no statistics file is written,
    // and SaveStats says so through OnStatusMessage.
    void setStatsWriter(IStatsFileWriter* v) { FStatsWriter = v; }
    bool HasStatsWriter() const { return FStatsWriter != nullptr; }
    // A short note for the user that needs no answer (the main window's status line).
    std::function<void(const QString& text)> OnStatusMessage;

    // The clock of the .bin names; the local time by default.
    std::function<QDateTime()> Now;
    // The user's documents folder, used for an empty "AUTOSAVE_FOLDER".
    std::function<QString()> DocumentsFolder;
    // The writers of the curve files, the file manager's by default (tests put failing ones
    // in). Each answers an empty text, or the message naming the file it could not write.
    std::function<QString(const QString& path)> WriteSet;
    std::function<QString(const QString& path, const TLineSeriesEXT& curve)> WriteBin;

    Failures FailureReport() const { return FFailures; }
    void setFailureReport(Failures v) { FFailures = v; }

    // The names of the curves whose automatic save failed and that no save has written since,
    // oldest first.
    QStringList NotAutoSaved();
    // A curve left the curve manager (its OnListChange): it is no longer waited for, and when
    // the session's files hold it, the next save goes to new ones.
    void CurveRemoved(const TLineSeriesEXT* curve);

    void Save() override;
    void SaveStats();

private:
    // A curve whose save failed; BinName: the .bin name (without folder and extension) its
    // save chose, empty when it failed in .set mode.
    struct Unwritten {
        const TLineSeriesEXT* Curve = nullptr;
        QString BinName;
    };

    void saveCurves();
    void saveBinFiles(const QString& folder, const TLineSeriesEXT* newest);
    void saveStatsFile();
    // The automatic-save folder, created when missing; false (reported) when it cannot be.
    bool resolveFolder(QString& folder);
    QString sessionName() const;
    // The name of the current session's files in the folder, without extension.
    QString sessionFiles(const QString& folder);
    QString binName(const TLineSeriesEXT& curve) const;
    void noteUnwritten(const TLineSeriesEXT* curve, const QString& binName);
    void forgetUnwritten(const TLineSeriesEXT* curve);
    // The .bin in this folder that the curve was last written to; empty when none.
    QString binFileOf(const TLineSeriesEXT* curve, const QString& folder) const;
    // Drops the curves the curve manager no longer lists.
    void pruneUnwritten();
    // The session's files hold every curve listed now.
    void noteCurvesInFiles();
    // Leaves the session's files as they are: the next save chooses new ones.
    void closeSessionFiles();
    bool listed(const TLineSeriesEXT* curve) const;
    const TLineSeriesEXT* newestCurve() const;
    void report(const QString& text) const;

    TSoftwareOptions* FOptions = nullptr;
    TFileManager* FFiles = nullptr;
    Prompts* FPrompts = nullptr;
    IStatsFileWriter* FStatsWriter = nullptr;
    std::function<QString()> FSessionId;
    std::function<quint64()> FSessionNumber;
    Failures FFailures = Failures::MessageBox;
    QString FSavingFolder;
    QString FFileName;
    QString FLastCurvesFile;
    std::vector<Unwritten> FUnwritten;
    // The .bin each curve still listed was last written to (path), for its later saves.
    std::vector<std::pair<const TLineSeriesEXT*, QString>> FBinFiles;
    // The files chosen for the session (FFilesId, FFilesNumber) in FFilesFolder.
    QString FFilesName;
    QString FFilesId;
    quint64 FFilesNumber = 0;
    QString FFilesFolder;
    // The curves those files hold (the .set or the statistics file).
    std::vector<const TLineSeriesEXT*> FInFiles;
};
