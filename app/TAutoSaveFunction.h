#pragma once

#include "model/IAutoSave.h"

#include <QDateTime>
#include <QString>

#include <functional>

class IStatsFileWriter;
class Prompts;
class TFileManager;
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
// one minute keep both curves; the .set name is chosen that way once per session and folder
// (a file of another session of the same minute is never overwritten) and then rewritten.
// An empty "AUTOSAVE_FOLDER" means the user's documents folder; a missing folder is created.
// Nothing is written when no curve is left. The automatic save never marks curves saved.
//
// Failures (folder not creatable, write failed, anything thrown) are shown to the user and
// end only this save: Save and SaveStats never throw, so the rest of the end-of-test work
// still runs.
class TAutoSaveFunction : public IAutoSave {
public:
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

    void Save() override;
    void SaveStats();

private:
    void saveCurves();
    void saveStatsFile();
    // The automatic-save folder, created when missing; false (reported) when it cannot be.
    bool resolveFolder(QString& folder);
    QString sessionName() const;
    void report(const QString& text) const;

    TSoftwareOptions* FOptions = nullptr;
    TFileManager* FFiles = nullptr;
    Prompts* FPrompts = nullptr;
    IStatsFileWriter* FStatsWriter = nullptr;
    std::function<QString()> FSessionId;
    QString FSavingFolder;
    QString FFileName;
    QString FLastCurvesFile;
    // The .set chosen for the session of FSetSession in FSetFolder.
    QString FSetSession;
    QString FSetFolder;
    QString FSetPath;
};
